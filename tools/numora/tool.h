// The commands of the numora tool and what they share.
#ifndef NUMORA_TOOL_TOOL_H
#define NUMORA_TOOL_TOOL_H

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "arith.h"
#include "files.h"
#include "num.h"
#include "primes.h"
#include "text.h"

namespace tool {

// The command chosen on the command line; set by the subcommands' callbacks
// and run once parsing is complete. Its return value is the exit status.
using Action = std::function<int(Output &)>;

// --out FILE and --force, as every command that writes a file takes them;
// without --out the data goes to standard output.
struct OutputFile {
    std::string path = "-";
    bool force = false;
    // A private file (a key, a decrypted message) gets mode 0600; that it
    // would be written through a link to a regular file is refused as soon
    // as the command line is read, before any work.
    void add_options(CLI::App *cmd, const std::string &what, bool is_private = false) {
        cmd->add_option("--out", path, "write " + what + (is_private ? " (mode 0600)" : "") +
                                           " to FILE instead of standard output ('-')");
        if (is_private) cmd->parse_complete_callback([this] { check_output(path, force, "--out", true); });
        cmd->add_flag("--force", force, "replace FILE if it exists (devices, FIFOs, sockets, /dev/stdout and /dev/fd/N are written in place)");
    }
    void write(std::string_view data, bool is_private, Output &out) const {
        write_file(path, data, WriteMode{is_private, force}, out);
    }
};

void add_number_commands(CLI::App &app, Action &action);
void add_rsa_commands(CLI::App &app, Action &action);
void add_dsa_commands(CLI::App &app, Action &action);
void add_demo_command(CLI::App &app, Action &action);
void add_speed_command(CLI::App &app, Action &action);

}  // namespace tool

#endif
