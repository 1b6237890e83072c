// Files and standard output of the numora tool.
#ifndef NUMORA_TOOL_FILES_H
#define NUMORA_TOOL_FILES_H

#include <string>

namespace tool {

// What a command prints on standard output, written only once the command
// has succeeded, so that a failure leaves standard output empty.
struct Output {
    std::string text;
    void line(const std::string &s) { text += s + '\n'; }
};

// Files: the whole content (bounded), or a clear failure naming the file.
std::string read_file(const std::string &path);
// Writes `text` to `path` (mode 0600 when private) or appends it to the output.
void write_output(const std::string &path, const std::string &text, bool is_private, Output &out);

}  // namespace tool

#endif
