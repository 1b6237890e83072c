// Progress of long searches on standard error, only when it is a terminal.
#ifndef NUMORA_TOOL_PROGRESS_H
#define NUMORA_TOOL_PROGRESS_H

#include <cstddef>
#include <string>

namespace tool {

class Progress {
public:
    Progress();
    ~Progress();
    void note(const std::string &text);   // replaces the line shown so far
    void clear();
private:
    bool on_;
    size_t shown_ = 0;
};

}  // namespace tool

#endif
