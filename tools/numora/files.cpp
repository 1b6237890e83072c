#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "num.h"

namespace tool {

std::string read_file(const std::string &path) {
    constexpr size_t limit = 1 << 20;   // a key file is a few kilobytes
    if (path.empty()) usage("empty argument for FILE");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path + ": " + std::strerror(errno));
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            const int e = errno;
            close(fd);
            fail(path + ": " + std::strerror(e));
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
        if (data.size() > limit) {
            close(fd);
            fail(path + ": too large for a key file (more than 1 MiB)");
        }
    }
    close(fd);
    return data;
}

void write_output(const std::string &path, const std::string &text, bool is_private, Output &out) {
    if (path.empty()) {
        out.text += text;
        return;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                        is_private ? 0600 : 0644);
    if (fd < 0) fail(path + ": " + std::strerror(errno));
    // An existing file keeps its mode when it is opened: make it private too.
    if (is_private && fchmod(fd, 0600) != 0) {
        const int e = errno;
        close(fd);
        fail(path + ": " + std::strerror(e));
    }
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            const int e = errno;
            close(fd);
            fail(path + ": " + std::strerror(e));
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0) fail(path + ": " + std::strerror(errno));
}

}  // namespace tool
