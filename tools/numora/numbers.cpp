// Number commands: powmod, prime, gcd, random.
#include <memory>

#include "tool.h"

namespace tool {

namespace {

// Output format of the number commands: hexadecimal when any input was,
// unless --hex or --dec says otherwise.
struct Format {
    bool force_hex = false, force_dec = false;
    Parsed inputs;
    void add_options(CLI::App *cmd);
    std::string operator()(const Num &n) const;
};

void Format::add_options(CLI::App *cmd) {
    auto *hex = cmd->add_flag("--hex", force_hex, "print hexadecimal with a 0x prefix");
    auto *dec = cmd->add_flag("--dec", force_dec, "print decimal");
    hex->excludes(dec);
}

std::string Format::operator()(const Num &n) const {
    const bool hex = force_hex || (!force_dec && inputs.hex);
    return hex ? to_hex(n) : to_decimal(n);
}

}  // namespace

void add_number_commands(CLI::App &app, Action &action) {
    {
        struct Args {
            std::string b, e, m;
            Format format;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand("powmod", "B^E mod M (B may be negative, E >= 0, M >= 1)");
        cmd->add_option("B", a->b, "base")->required();
        cmd->add_option("E", a->e, "exponent, at least 0")->required();
        cmd->add_option("M", a->m, "modulus, at least 1 (an even one works too)")->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const Num b = parse_number(a->b, "B", &a->format.inputs);
                const Num e = parse_number(a->e, "E", &a->format.inputs);
                const Num m = parse_number(a->m, "M", &a->format.inputs);
                if (e.is_negative()) fail("E must not be negative");
                if (m.is_zero()) fail("the modulus M is zero");
                if (m.is_negative()) fail("the modulus M must be at least 1");
                out.line(a->format(powmod(b, e, m)));
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string n;
            bool next = false;
            Format format;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand(
            "prime", "prints 'prime' or 'composite'; with --next, the smallest prime >= N");
        cmd->add_option("N", a->n, "the number, at least 0 (any with --next)")->required();
        cmd->add_flag("--next", a->next, "print the smallest prime >= N (2 for N <= 2)");
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const Num n = parse_number(a->n, "N", &a->format.inputs);
                if (a->next) {
                    // The search visits about ln(N)/2 odd numbers: beyond 8192 bits that
                    // takes minutes.
                    if (n.bits() > 8192) usage("N is too large for --next: at most 8192 bits");
                    out.line(a->format(next_prime(n)));
                } else {
                    if (n.is_negative()) fail("N must not be negative");
                    out.line(is_prime(n) ? "prime" : "composite");
                }
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string a, b;
            Format format;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand(
            "gcd", "G = gcd(A, B) with G = U A + V B, and the inverse of B mod A when G = 1");
        cmd->add_option("A", a->a, "first number")->required();
        cmd->add_option("B", a->b, "second number")->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const Num x = parse_number(a->a, "A", &a->format.inputs);
                const Num y = parse_number(a->b, "B", &a->format.inputs);
                Num g, u, v;
                ext_gcd(x, y, &g, &u, &v);
                out.line("gcd " + a->format(g));
                out.line("u " + a->format(u));
                out.line("v " + a->format(v));
                if (g == Num(1) && compare(x, Num(1)) > 0) out.line("inverse " + a->format(mod(v, x)));
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string bits;
            Format format;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand("random", "a random number of exactly BITS bits");
        cmd->add_option("BITS", a->bits, "bit length, 1 to 65536")->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const int32_t bits = parse_count(a->bits, "BITS", 1, 65536);
                out.line(a->format(Num::random_bits(bits)));
                return 0;
            };
        });
    }
}

}  // namespace tool
