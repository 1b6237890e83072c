// Progress of long searches on standard error: only when standard error is
// a terminal, and only for work that takes more than about a second (the
// caller says whether it will, from the sizes involved); --quiet silences it.
#ifndef NUMORA_TOOL_PROGRESS_H
#define NUMORA_TOOL_PROGRESS_H

#include <cstddef>
#include <string>

namespace tool {

class Progress {
public:
    explicit Progress(bool wanted = true);
    ~Progress();
    void note(const std::string &text);   // replaces the line shown so far
    void clear();
    bool shown() const { return on_; }   // whether notes reach a terminal
private:
    bool on_;
    size_t shown_ = 0;
};

}  // namespace tool

#endif
