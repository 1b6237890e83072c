// numora: RSA and DSA keys that interoperate with OpenSSL, number commands
// and a speed table, all on libnumora.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tool.h"

#ifndef NUMORA_VERSION
#error "NUMORA_VERSION must be defined by the build"
#endif

namespace tool {

int32_t parse_count(const std::string &text, const char *what, int32_t lo, int32_t hi) {
    const std::string range = std::string(what) + " must be from " + std::to_string(lo) +
                              " to " + std::to_string(hi);
    if (text.empty()) usage(std::string("empty argument for ") + what);
    if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        usage(range + ", not '" + text.substr(0, 20) + "'");
    const long v = std::stol(text);
    if (v < lo || v > hi) usage(range + ", not " + text);
    return static_cast<int32_t>(v);
}

void Format::add_options(CLI::App *cmd) {
    auto *hex = cmd->add_flag("--hex", force_hex, "print hexadecimal with a 0x prefix");
    auto *dec = cmd->add_flag("--dec", force_dec, "print decimal");
    hex->excludes(dec);
}

std::string Format::operator()(const Num &n) const {
    const bool hex = force_hex || (!force_dec && inputs.hex);
    return hex ? to_hex(n) : to_decimal(n);
}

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

namespace {

// Every message is one line: control characters (from an argument or a file
// name) become '?', and a very long message is cut.
std::string one_line(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = c == '\n' ? ' ' : '?';
    if (s.size() > 400) s = s.substr(0, 400) + "...";
    return s;
}

}  // namespace

int main(int argc, char **argv) {
    CLI::App app{"numora: RSA and DSA keys, number commands and a speed table on libnumora"};
    app.name("numora");
    app.set_version_flag("--version", std::string("numora ") + NUMORA_VERSION);
    app.require_subcommand(1, 1);
    app.footer("Run 'numora COMMAND --help' for the options of one command.");

    tool::Action action;
    tool::add_demo_command(app, action);
    tool::add_rsa_commands(app, action);
    tool::add_dsa_commands(app, action);
    tool::add_number_commands(app, action);
    tool::add_speed_command(app, action);

    for (auto *sub : app.get_subcommands([](CLI::App *) { return true; })) sub->footer("");

    try {
        // CLI11 reads an unknown command word as a stray argument; name it.
        CLI::App *level = &app;
        for (int i = 1; i < argc; ++i) {
            const auto subs = level->get_subcommands([](CLI::App *) { return true; });
            if (subs.empty()) break;
            const std::string word = argv[i];
            if (!word.empty() && word[0] == '-') {
                if (level == &app && word != "-h" && word != "--help" && word != "--version")
                    tool::usage("unknown option '" + word + "' (see numora --help)");
                break;
            }
            CLI::App *next = nullptr;
            for (auto *sub : subs)
                if (sub->check_name(word)) next = sub;
            if (next == nullptr) {
                const std::string where = level == &app ? "" : level->get_name() + " ";
                tool::usage("unknown " + where + "command '" + word + "' (see numora " + where + "--help)");
            }
            level = next;
        }
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp &) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion &e) {
        std::cout << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError &e) {
        std::cerr << "numora: " << one_line(e.what()) << '\n';
        return 2;
    } catch (const tool::Failure &f) {
        std::cerr << "numora: " << one_line(f.message) << '\n';
        return f.status;
    }

    try {
        tool::Output out;
        const int status = action ? action(out) : 2;
        std::fwrite(out.text.data(), 1, out.text.size(), stdout);
        if (std::fflush(stdout) != 0) {
            std::cerr << "numora: cannot write standard output: " << std::strerror(errno) << '\n';
            return 1;
        }
        return status;
    } catch (const tool::Failure &f) {
        std::cerr << "numora: " << one_line(f.message) << '\n';
        return f.status;
    } catch (const std::bad_alloc &) {
        std::cerr << "numora: out of memory\n";
        return 1;
    }
}
