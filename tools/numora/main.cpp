// numora: RSA and DSA keys that interoperate with OpenSSL, number commands
// and a speed table, all on libnumora.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tool.h"

#ifndef NUMORA_VERSION
#error "NUMORA_VERSION must be defined by the build"
#endif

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
