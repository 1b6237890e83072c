// Files, standard input and standard output of the numora tool.
//
// The name "-" stands for standard input when read and for standard output
// when written. A regular file written by the tool appears whole or not at
// all: the data goes to a new file beside the target, is synced, then
// renamed over it, so a failed write leaves the old file as it was.
// Terminals, devices, pipes and sockets, and the process's own descriptors
// (/dev/stdout, /dev/fd/N), are written in place.
#ifndef NUMORA_TOOL_FILES_H
#define NUMORA_TOOL_FILES_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tool {

// What a command prints on standard output, written only once the command
// has succeeded, so that a failure leaves standard output empty.
struct Output {
    std::string text;
    void line(const std::string &s) { text += s + '\n'; }
};

// The whole content of a file or of standard input ("-"), at most 1 MiB;
// `what` names the argument in the usage error for an empty name. Standard
// input can be read once per command.
std::string read_file(const std::string &path, const char *what = "FILE");

// Every byte of a file or of standard input ("-"), of any size, handed to
// `sink` piece by piece (a message to hash).
void read_chunks(const std::string &path, const char *what,
                 const std::function<void(const uint8_t *, size_t)> &sink);

// How messages name a file argument: "standard input" for "-".
inline std::string shown_name(const std::string &path) { return path == "-" ? "standard input" : path; }

// The next word of standard input, for a number argument given as "-"
// (`what` names it in messages). Standard input is read whole the first
// time; check_stdin_used_up() fails when words are left over.
std::string stdin_word(const char *what);
void check_stdin_used_up();

struct WriteMode {
    bool is_private = false;   // mode 0600, and never through a symbolic link
    bool force = false;        // replace an existing file
};
// Writes `data` to the file `path`, or appends it to `out` for "-" and
// /dev/stdout. An existing regular file is replaced only with `force`, and
// without it a file that appears under the name meanwhile is not replaced
// either; a private file is never written through a symbolic link to a
// regular file. `option` names the argument in the usage error for "".
void write_file(const std::string &path, std::string_view data, WriteMode mode, Output &out,
                const char *option = "--out");

// The refusals write_file would give for the name as things stand (an empty
// name, a directory, an existing regular file without `force`, a private
// file through a link to a regular file), given before a command starts its
// work.
void check_output(const std::string &path, bool force, const char *option = "--out", bool is_private = false);

// Flushes standard output and fails when anything written to it was lost
// (a full disk, a closed pipe).
void flush_stdout();

}  // namespace tool

#endif
