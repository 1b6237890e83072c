/*
 * Reads command input from files or standard input, and writes results so that a regular file
 * appears under its name complete or not at all. Input goes through one read loop, which either
 * gathers the data under a size cap or streams it to a callback; standard input can be claimed
 * once, and static state remembers the claim and any words split from it. Output is routed by what
 * the path turns out to be: buffered standard output, an open descriptor, a device, pipe or socket
 * written directly, or a temporary file renamed over the target. Errors end the operation through
 * fail or usage, so later code assumes success.
 */
#include "files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "num.h"

namespace tool {

namespace {

// Applies to read_fd only; read_chunks streams without a total limit.
constexpr size_t read_limit = 1 << 20;   // a key file is a few kilobytes

// stdin_taken marks the single claim on standard input. stdin_as_words marks that the claim was
// made by stdin_word, whose later calls then draw from stdin_words at stdin_next instead of
// claiming again.
bool stdin_taken = false, stdin_as_words = false;
std::vector<std::string> stdin_words;
size_t stdin_next = 0;

std::string error_text(int e) { return std::strerror(e); }

// Reads fd to its end, handing each piece to sink.
void drain(int fd, const std::string &name,
           const std::function<void(const uint8_t *, size_t)> &sink) {
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal may interrupt the read before any data arrives; that is no error, so the
            // read is retried.
            if (errno == EINTR) continue;
            fail(name + ": " + error_text(errno));
        }
        if (n == 0) break;
        sink(buf, static_cast<size_t>(n));
    }
}

std::string read_fd(int fd, const std::string &name) {
    std::string data;
    drain(fd, name, [&](const uint8_t *piece, size_t n) {
        data.append(reinterpret_cast<const char *>(piece), n);
        // Checked after each piece, so an endless input stops at the first piece past the limit
        // instead of filling memory. Exactly 1 MiB still passes.
        if (data.size() > read_limit) fail(name + ": too large (more than 1 MiB)");
    });
    return data;
}

// Standard input serves one argument of a command at most.
void take_stdin(const char *what) {
    if (stdin_taken)
        usage(std::string(what) + ": standard input ('-') is already used by another argument");
    stdin_taken = true;
}

std::string read_stdin(const char *what) {
    take_stdin(what);
    return read_fd(STDIN_FILENO, "standard input");
}

// Closes a file descriptor on every way out.
struct Fd {
    // -1 means nothing is owned. Code that needs the result of close resets this first, so the
    // destructor can't close the same number again. Don't copy an Fd: both copies would close it.
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// One write may accept only part of the data, as pipes and sockets often do, so the loop goes on
// from `done` until everything is out.
void write_all(int fd, std::string_view data, const std::string &name) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(name + ": " + error_text(errno));
        }
        done += static_cast<size_t>(n);
    }
}

// The directory of `path` and its last component.
void split_path(const std::string &path, std::string *dir, std::string *base) {
    // "key" gives "." and "key", "/key" gives "/" and "key", and "a/b/key" gives "a/b" and "key".
    // The root case is separate because the text before its slash is empty.
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        *dir = ".";
        *base = path;
    } else {
        *dir = slash == 0 ? "/" : path.substr(0, slash);
        *base = path.substr(slash + 1);
    }
}

// The temporary file: created beside the target, exclusively and with mode
// 0600 (mkostemp), written, synced and closed. The destructor removes it
// unless it was renamed into place.
class Temporary {
public:
    // Being in the target's own directory keeps the later rename within one file system, where it
    // can be atomic. For the target "key" the template is "./.key.numora-XXXXXX".
    Temporary(const std::string &target) : target_(target) {
        std::string dir, base;
        split_path(target, &dir, &base);
        name_ = (dir == "/" ? "/" : dir + "/") + "." + base + ".numora-XXXXXX";
        // mkostemp overwrites the X's in place, so it needs a writable, null-terminated buffer;
        // the name it chose is then copied back to name_.
        std::vector<char> buf(name_.begin(), name_.end());
        buf.push_back('\0');
        fd_.fd = mkostemp(buf.data(), O_CLOEXEC);
        if (fd_.fd < 0) fail(target + ": cannot create a file in " + dir + ": " + error_text(errno));
        name_ = buf.data();
        // Set only once the file exists, so a failed creation leaves the destructor nothing to
        // unlink.
        live_ = true;
    }
    ~Temporary() {
        if (live_) unlink(name_.c_str());
    }
    // Call once, before commit: it closes the descriptor. The mode is set before any data goes in,
    // and fsync puts the contents on disk before the rename can make them visible under the target
    // name.
    void write(std::string_view data, mode_t mode) {
        if (fchmod(fd_.fd, mode) != 0) fail(target_ + ": " + error_text(errno));
        write_all(fd_.fd, data, target_);
        if (fsync(fd_.fd) != 0) fail(target_ + ": " + error_text(errno));
        const int fd = fd_.fd;
        // Ownership is given up before close, whose error is still reported because some file
        // systems deliver write errors only then.
        fd_.fd = -1;
        if (close(fd) != 0) fail(target_ + ": " + error_text(errno));
    }
    // Renames the file over the target; without `replace`, fails when the
    // target exists (RENAME_NOREPLACE, or link and unlink where the file
    // system lacks it).
    void commit(bool replace) {
        if (replace) {
            if (rename(name_.c_str(), target_.c_str()) != 0) fail(target_ + ": " + error_text(errno));
        } else if (renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) exists_failure(target_);
            // These two errors mean the flag or the call is unsupported, and lead on to link; any
            // other error is final.
            if (errno != EINVAL && errno != ENOSYS) fail(target_ + ": " + error_text(errno));
            // link refuses an existing name atomically, so this path can't overwrite a file
            // either. Afterwards both names refer to the same file, and the temporary one is
            // dropped.
            if (link(name_.c_str(), target_.c_str()) != 0) {
                if (errno == EEXIST) exists_failure(target_);
                fail(target_ + ": " + error_text(errno));
            }
            unlink(name_.c_str());
        }
        // The temporary name is gone by now, so the destructor must not unlink it.
        live_ = false;
        // The rename itself reaches the disk with the directory.
        std::string dir, base;
        split_path(target_, &dir, &base);
        Fd d{open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (d.fd >= 0) fsync(d.fd);
    }
    [[noreturn]] static void exists_failure(const std::string &target) {
        fail(target + " exists; give --force to replace it");
    }

private:
    std::string target_, name_;
    Fd fd_;
    bool live_ = false;
};

mode_t public_mode() {
    // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
    // mask of 022 the result is 0644. The mask is applied by hand because fchmod ignores it.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string read_file(const std::string &path, const char *what) {
    if (path.empty()) usage(std::string("empty argument for ") + what);
    if (path == "-") return read_stdin(what);
    Fd f{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) fail(path + ": " + error_text(errno));
    return read_fd(f.fd, path);
}

// Pieces are at most 64 KiB and split at arbitrary points. The buffer is reused, so the sink must
// copy what it wants to keep; for empty input it is not called at all.
void read_chunks(const std::string &path, const char *what,
                 const std::function<void(const uint8_t *, size_t)> &sink) {
    if (path.empty()) usage(std::string("empty argument for ") + what);
    if (path == "-") {
        take_stdin(what);
        drain(STDIN_FILENO, "standard input", sink);
        return;
    }
    Fd f;
    f.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) fail(path + ": " + error_text(errno));
    drain(f.fd, path, sink);
}

// The first call reads and splits all of standard input; each call then returns the next word.
// From " 12  7\n" the calls give "12", then "7", and a third one ends in the usage error.
std::string stdin_word(const char *what) {
    if (!stdin_as_words) {
        const std::string text = read_stdin(what);
        stdin_as_words = true;
        size_t at = 0;
        for (;;) {
            // When the last word runs to the end of the text, `at` is npos here, and the search
            // returns npos again and ends the loop.
            at = text.find_first_not_of(" \t\r\n", at);
            if (at == std::string::npos) break;
            const size_t end = text.find_first_of(" \t\r\n", at);
            stdin_words.push_back(text.substr(at, end == std::string::npos ? end : end - at));
            at = end;
        }
    }
    if (stdin_next == stdin_words.size())
        usage(std::string(what) + ": no number left on standard input (given as '-')");
    return stdin_words[stdin_next++];
}

// Meaningful only after every '-' argument has taken its word. If stdin_word never ran, both sides
// are 0 and the check passes.
void check_stdin_used_up() {
    if (stdin_next < stdin_words.size())
        usage("standard input holds " + std::to_string(stdin_words.size() - stdin_next) +
              " more word(s) than the '-' arguments take");
}

namespace {

// The descriptor a name of the process's own descriptors stands for
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N, as bash's >(...) gives them), or
// -1 for any other name.
int descriptor_named(const std::string &path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const char *dir : {"/dev/fd/", "/proc/self/fd/"}) {
        const std::string prefix = dir;
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = path.substr(prefix.size());
        // At most nine digits keeps the value within int, so std::stoi can't throw out of range.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoi(digits);
    }
    return -1;
}

bool written_in_place(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode); }

[[noreturn]] void private_link_failure(const std::string &path) {
    fail(path + " is a symbolic link; numora never writes a private key through one");
}

// A terminal, /dev/null, a pipe or a socket: nothing to replace, so the data
// is written into it as it stands.
void write_in_place(const std::string &path, mode_t type, std::string_view data) {
    Fd f;
    // A Unix socket can't be opened by path with open, so it is connected to as a stream client.
    if (S_ISSOCK(type)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Uses >= because the terminating null must fit into sun_path as well.
        if (path.size() >= sizeof address.sun_path) fail(path + ": " + error_text(ENAMETOOLONG));
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        f.fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (f.fd < 0 || connect(f.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            fail(path + ": " + error_text(errno));
    } else {
        // O_NOCTTY keeps a terminal opened here from becoming the process's controlling terminal.
        f.fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (f.fd < 0) fail(path + ": " + error_text(errno));
    }
    write_all(f.fd, data, path);
    const int fd = f.fd;
    f.fd = -1;
    if (close(fd) != 0) fail(path + ": " + error_text(errno));
}

}  // namespace

// Creates and changes nothing, so it can reject a path before there is data to write. write_file
// calls it too, but looks at the path again itself, as the file may have changed in between.
void check_output(const std::string &path, bool force, const char *option, bool is_private) {
    if (path.empty()) usage(std::string("empty argument for ") + option + " (give '-' for standard output)");
    if (path == "-" || descriptor_named(path) >= 0) return;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return;   // nothing there yet, or a dangling link: told when written
    // stat has followed any link, so a link to a device or pipe is let through first; only then
    // does lstat look at the name itself, overwriting st.
    if (is_private && !written_in_place(st.st_mode) && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        private_link_failure(path);
    if (S_ISDIR(st.st_mode)) fail(path + ": " + error_text(EISDIR));
    if (S_ISREG(st.st_mode) && !force) Temporary::exists_failure(path);
}

void write_file(const std::string &path, std::string_view data, WriteMode mode, Output &out,
                const char *option) {
    check_output(path, mode.force, option);
    if (path == "-" || descriptor_named(path) == STDOUT_FILENO) {
        // Only buffered in `out` here; nothing reaches the descriptor in this function.
        out.text.append(data);
        return;
    }
    if (const int fd = descriptor_named(path); fd >= 0) {
        // The process's own descriptor, opened by whoever started it: written
        // as it is, whatever it is.
        if (fcntl(fd, F_GETFD) < 0) fail(path + ": " + error_text(errno));
        write_all(fd, data, path);
        return;
    }
    std::string target = path;
    struct stat st;
    bool exists = lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) fail(path + ": " + error_text(errno));
    if (exists && S_ISLNK(st.st_mode)) {
        // From here st describes what the link leads to, so the type checks below judge the file
        // and not the link.
        if (stat(path.c_str(), &st) != 0) fail(path + ": a symbolic link to nothing usable: " + error_text(errno));
        if (written_in_place(st.st_mode)) {
            write_in_place(path, st.st_mode, data);
            return;
        }
        // A link to a file may point anywhere, including into another
        // user's hands.
        if (mode.is_private) private_link_failure(path);
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) == nullptr)
            fail(path + ": a symbolic link to nothing usable: " + error_text(errno));
        // Renaming over `path` would replace the link itself. With the resolved name the link
        // stays and the file behind it is replaced.
        target = resolved;
    }
    if (exists && S_ISDIR(st.st_mode)) fail(path + ": " + error_text(EISDIR));
    if (exists && written_in_place(st.st_mode)) {
        write_in_place(path, st.st_mode, data);
        return;
    }
    if (exists && !mode.force) Temporary::exists_failure(path);
    // Without --force, a file that appears under the name meanwhile is not
    // replaced either (commit).
    Temporary tmp(target);
    tmp.write(data, mode.is_private ? 0600 : public_mode());
    tmp.commit(mode.force);
}

void flush_stdout() {
    // ferror also catches an earlier failed write that left nothing to flush; errno may then be 0,
    // hence the fallback text. Clearing the state keeps a later call from reporting the same error
    // again.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int e = errno;
        std::clearerr(stdout);
        fail(std::string("cannot write standard output: ") + (e ? error_text(e) : "write error"));
    }
}

}  // namespace tool
