/*
 * Redraws one status line on standard error by returning to its start, and wipes it when the
 * object goes.
 */
#include "progress.h"

#include <unistd.h>

#include <cstdio>

namespace tool {

Progress::Progress(bool wanted) : on_(wanted && isatty(STDERR_FILENO) == 1) {}
Progress::~Progress() { clear(); }

void Progress::note(const std::string &text) {
    if (!on_) return;
    std::string line = "\r" + text;
    // Spaces cover the tail of a longer earlier text.
    if (text.size() < shown_) line += std::string(shown_ - text.size(), ' ');
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    shown_ = text.size();
}

void Progress::clear() {
    if (!on_ || shown_ == 0) return;
    std::fputs(("\r" + std::string(shown_, ' ') + "\r").c_str(), stderr);
    std::fflush(stderr);
    shown_ = 0;
}

}  // namespace tool
