// The commands of the numora tool and what they share.
#ifndef NUMORA_TOOL_TOOL_H
#define NUMORA_TOOL_TOOL_H

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "arith.h"
#include "files.h"
#include "num.h"
#include "primes.h"
#include "text.h"

namespace tool {

// The command chosen on the command line; set by the subcommands' callbacks
// and run once parsing is complete. Its return value is the exit status.
using Action = std::function<int(Output &)>;

void add_number_commands(CLI::App &app, Action &action);
void add_rsa_commands(CLI::App &app, Action &action);
void add_dsa_commands(CLI::App &app, Action &action);
void add_demo_command(CLI::App &app, Action &action);
void add_speed_command(CLI::App &app, Action &action);

}  // namespace tool

#endif
