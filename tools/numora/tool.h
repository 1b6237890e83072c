// The commands of the numora tool and what they share.
#ifndef NUMORA_TOOL_TOOL_H
#define NUMORA_TOOL_TOOL_H

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "num.h"

namespace tool {

// What a command prints on standard output, written only once the command
// has succeeded, so that a failure leaves standard output empty.
struct Output {
    std::string text;
    void line(const std::string &s) { text += s + '\n'; }
};

// The command chosen on the command line; set by the subcommands' callbacks
// and run once parsing is complete. Its return value is the exit status.
using Action = std::function<int(Output &)>;

void add_number_commands(CLI::App &app, Action &action);
void add_rsa_commands(CLI::App &app, Action &action);
void add_dsa_commands(CLI::App &app, Action &action);
void add_demo_command(CLI::App &app, Action &action);
void add_speed_command(CLI::App &app, Action &action);

// A decimal count in [lo, hi]; the usage error names the range.
int32_t parse_count(const std::string &text, const char *what, int32_t lo, int32_t hi);

// Output format of the number commands: hexadecimal when any input was,
// unless --hex or --dec says otherwise.
struct Format {
    bool force_hex = false, force_dec = false;
    Parsed inputs;
    void add_options(CLI::App *cmd);
    std::string operator()(const Num &n) const;
};

// Files: the whole content (bounded), or a clear failure naming the file.
std::string read_file(const std::string &path);
// Writes `text` to `path` (mode 0600 when private) or appends it to the output.
void write_output(const std::string &path, const std::string &text, bool is_private, Output &out);

}  // namespace tool

#endif
