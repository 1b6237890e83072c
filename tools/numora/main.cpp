// numora: RSA and DSA keys that interoperate with OpenSSL, number commands
// and a speed table, all on libnumora.
//
// Exit status: 0 for success, 2 for a usage error (the command line itself
// is wrong), 1 for everything else (bad input files, a signature that does
// not verify, a key that fails its check, a failed write).
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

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

std::vector<CLI::App *> commands_of(CLI::App *level) {
    return level->get_subcommands([](CLI::App *) { return true; });
}

// "rsa keygen" for the command `level`.
std::string path_of(CLI::App *level) {
    std::string path;
    for (CLI::App *a = level; a != nullptr && a->get_parent() != nullptr; a = a->get_parent())
        path = a->get_name() + (path.empty() ? "" : " " + path);
    return path;
}

std::string see(CLI::App *level) {
    const std::string path = path_of(level);
    return " (see numora help" + (path.empty() ? "" : " " + path) + ")";
}

std::string names_of(const std::vector<CLI::App *> &subs) {
    std::string list;
    for (auto *s : subs)
        if (s->get_name() != "help" || s->get_parent()->get_parent() == nullptr)
            list += (list.empty() ? "" : ", ") + s->get_name();
    return list;
}

// The value names shown in help (--bits N, --out FILE): options leave them
// to this table by name unless they set their own.
void name_values(CLI::App *level) {
    static const std::map<std::string, std::string> names = {
        {"--bits", "N"},       {"--out", "FILE"},   {"--in", "FILE"},    {"--sigfile", "FILE"},
        {"--digest", "HEX"},   {"--hash", "NAME"},  {"--padding", "NAME"}, {"--format", "NAME"},
        {"--exponent", "E"},   {"--qbits", "N"},    {"--params", "FILE"},  {"--mgf1-hash", "NAME"},
        {"--label", "HEX"},    {"--saltlen", "LENGTH"}};
    for (CLI::Option *opt : level->get_options()) {
        if (opt->get_positional()) {
            opt->type_name("");
        } else if (opt->get_type_size_min() > 0 && opt->get_type_name() == "TEXT") {
            const auto it = names.find(opt->get_name());
            opt->type_name(it != names.end() ? it->second : "VALUE");
        }
    }
    for (CLI::App *sub : commands_of(level)) name_values(sub);
}

// Walks the command words of the command line before CLI11 parses it, so
// that every mistake is named in the tool's own words: an unknown command,
// an unknown or abbreviated option (CLI11 would report a missing required
// option first), --version with company. Returns the command reached.
CLI::App *check_words(CLI::App &app, int argc, char **argv) {
    CLI::App *level = &app;
    int i = 1;
    for (; i < argc; ++i) {
        const auto subs = commands_of(level);
        if (subs.empty()) break;
        const std::string word = argv[i];
        if (!word.empty() && word[0] == '-') break;
        CLI::App *next = nullptr;
        for (auto *sub : subs)
            if (sub->check_name(word)) next = sub;
        if (next == nullptr) {
            const std::string where = path_of(level);
            tool::usage("unknown " + (where.empty() ? "" : where + " ") + "command '" + word +
                        "'; the commands are " + names_of(subs) + see(level));
        }
        level = next;
    }
    for (; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") break;
        if (word.size() < 2 || word[0] != '-') continue;           // "-" is standard input
        if (word[1] >= '0' && word[1] <= '9') continue;             // a negative number
        if (word == "--version" || word == "--help-all") {
            if (argc != 2) tool::usage(word + " takes no other arguments");
            continue;
        }
        const std::string name = word.substr(0, word.find('='));
        CLI::Option *opt = level->get_option_no_throw(name);
        if (opt == nullptr && word[1] != '-' && word.size() > 2)   // -b2048
            opt = level->get_option_no_throw(word.substr(0, 2));
        if (opt == nullptr) {
            const std::string where = path_of(level);
            tool::usage("unknown option '" + name + "'" + (where.empty() ? "" : " for '" + where + "'") +
                        see(level));
        }
        if (opt->get_type_size_min() > 0 && name == word && opt->get_name() == name) ++i;   // its value
    }
    return level;
}

// The help of a command, its usage line naming the whole command
// ("Usage: numora rsa keygen [OPTIONS]").
std::string help_of(CLI::App *level) {
    if (level->get_parent() == nullptr) return level->help();
    const std::string parent = path_of(level->get_parent());
    return level->help("numora" + (parent.empty() ? "" : " " + parent));
}

// --help-all, the source of the manual page: the tool's help, then that of
// every command.
std::string all_help(CLI::App *level) {
    std::string text = help_of(level);
    // A blank line after the description keeps it a paragraph of its own.
    if (const size_t at = text.find("\nUsage:"); at != std::string::npos && level->get_parent() != nullptr)
        text.insert(at, "\n");
    for (CLI::App *sub : commands_of(level))
        if (sub->get_name() != "help") text += "\n" + all_help(sub);
    return text;
}

// `numora help [COMMAND...]`: the help of the command named.
std::string run_help(CLI::App &app, int argc, char **argv) {
    CLI::App *level = &app;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        CLI::App *next = nullptr;
        for (auto *sub : commands_of(level))
            if (sub->check_name(word)) next = sub;
        if (next == nullptr && commands_of(level).empty())
            tool::usage("help: '" + path_of(level) + "' has no commands" + see(level));
        if (next == nullptr)
            tool::usage("help: no command '" + word + "'" + (path_of(level).empty() ? "" : " in '" + path_of(level) + "'") +
                        "; the commands are " + names_of(commands_of(level)));
        level = next;
    }
    return help_of(level);
}

// CLI11's own messages, said the way the rest of the tool speaks.
std::string parse_message(const CLI::ParseError &e, CLI::App *level) {
    const std::string what = e.what();
    const std::string where = path_of(level);
    const std::string cmd = where.empty() ? "numora" : where;
    if (dynamic_cast<const CLI::RequiredError *>(&e) != nullptr) {
        if (what.find("subcommand") != std::string::npos)
            return cmd + ": a command is required: " + names_of(commands_of(level)) + see(level);
        const size_t is = what.find(" is required");
        if (is != std::string::npos) {
            std::string name = what.substr(0, is);
            if (CLI::Option *opt = level->get_option_no_throw(name); opt != nullptr && !opt->get_positional())
                name += " " + opt->get_type_name();
            return cmd + ": " + name + " is required" + see(level);
        }
    }
    if (dynamic_cast<const CLI::ExtrasError *>(&e) != nullptr) {
        // CLI11 lists the extra words last first.
        const size_t colon = what.find(": ");
        std::vector<std::string> words;
        std::istringstream in(colon == std::string::npos ? "" : what.substr(colon + 2));
        for (std::string w; in >> w;) words.insert(words.begin(), w);
        std::string list;
        for (const auto &w : words) list += (list.empty() ? "'" : ", '") + w + "'";
        return cmd + ": unexpected argument" + (words.size() > 1 ? "s " : " ") + list + see(level);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&e) != nullptr) {
        const std::string name = what.substr(0, what.find(':'));
        if (what.find("At Most") != std::string::npos || what.find("received") != std::string::npos)
            return cmd + ": " + name + " is given more than once" + see(level);
        return cmd + ": " + name + " needs a value" + see(level);
    }
    if (dynamic_cast<const CLI::ExcludesError *>(&e) != nullptr) {
        const size_t ex = what.find(" excludes ");
        if (ex != std::string::npos)
            return cmd + ": " + what.substr(0, ex) + " and " + what.substr(ex + 10) + " exclude each other";
    }
    return cmd + ": " + what + see(level);
}

// An --out FILE the command would refuse (an existing file without --force)
// is refused before the command starts its work, not after a key search.
void refuse_output_early(CLI::App *level) {
    CLI::Option *out = level->get_option_no_throw("--out");
    if (out == nullptr || out->count() == 0) return;
    const CLI::Option *force = level->get_option_no_throw("--force");
    tool::check_output(out->as<std::string>(), force != nullptr && force->count() > 0);
}

}  // namespace

int main(int argc, char **argv) {
    // A file-size limit makes write() fail with EFBIG instead of killing
    // the process, so that a partial file is removed and reported.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app{"numora: RSA and DSA keys, number commands and a speed table on libnumora.\n"
                 "Numbers have at most 16384 bits. The name '-' means standard input or output."};
    app.name("numora");
    app.set_version_flag("--version", std::string("numora ") + NUMORA_VERSION);
    app.require_subcommand(1, 1);
    app.footer("Run 'numora help COMMAND' (or numora COMMAND --help) for the options of one command.\n"
               "Exit status: 0 success, 1 failure (files, keys, signatures, writes), 2 usage error.");

    tool::Action action;
    tool::add_demo_command(app, action);
    tool::add_rsa_commands(app, action);
    tool::add_dsa_commands(app, action);
    tool::add_number_commands(app, action);
    tool::add_speed_command(app, action);
    app.add_subcommand("help", "the help of a command: numora help [COMMAND [SUBCOMMAND]]")
        ->allow_extras();
    name_values(&app);
    // Set after the commands are added, so that only the tool itself has it.
    app.set_help_all_flag("--help-all", "print the help of every command");

    const std::function<void(CLI::App *)> footers = [&](CLI::App *level) {
        for (auto *sub : commands_of(level)) {
            sub->footer("Exit status: 0 success, 1 failure, 2 usage error.");
            footers(sub);
        }
    };
    footers(&app);

    // What the command prints goes to standard output only once it has
    // succeeded; help and version text the same way, so that a lost write is
    // reported whatever the command.
    tool::Output out;
    int status = 0;
    CLI::App *level = &app;
    try {
        try {
            if (argc == 1) {
                std::cerr << app.help();
                return 2;
            }
            if (std::strcmp(argv[1], "help") == 0) {
                out.text = run_help(app, argc, argv);
            } else {
                level = check_words(app, argc, argv);
                app.parse(argc, argv);
                refuse_output_early(level);
                status = action ? action(out) : 2;
                tool::check_stdin_used_up();
            }
        } catch (const CLI::CallForHelp &) {
            out.text = help_of(level);
        } catch (const CLI::CallForAllHelp &) {
            out.text = all_help(&app);
        } catch (const CLI::CallForVersion &e) {
            out.text = std::string(e.what()) + "\n";
        } catch (const CLI::ParseError &e) {
            std::cerr << "numora: " << one_line(parse_message(e, level)) << '\n';
            return 2;
        }
        std::fwrite(out.text.data(), 1, out.text.size(), stdout);
        tool::flush_stdout();
        return status;
    } catch (const tool::Failure &f) {
        std::cerr << "numora: " << one_line(f.message) << '\n';
        return f.status;
    } catch (const std::bad_alloc &) {
        std::cerr << "numora: out of memory\n";
        return 1;
    }
}
