/*
 * Both functions are empty, so they register nothing and set no action.
 */
#include "tool.h"
namespace tool {
void add_demo_command(CLI::App &, Action &) {}
void add_speed_command(CLI::App &, Action &) {}
}
