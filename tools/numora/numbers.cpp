// Number commands: powmod, prime, gcd, random.
#include <memory>

#include "progress.h"
#include "tool.h"

namespace tool {

namespace {

// Output format of the number commands: hexadecimal when any input was,
// unless --hex or --dec says otherwise.
struct Format {
    // Parsing may leave both flags set; validate() refuses that pair, so operator() can take
    // force_hex first. The numbers read through read() leave their notation in inputs, so results
    // are formatted only after the last operand is read.
    bool force_hex = false, force_dec = false;
    Parsed inputs;
    void add_options(CLI::App *cmd) {
        cmd->add_flag("--hex", force_hex, "print hexadecimal with a 0x prefix");
        cmd->add_flag("--dec", force_dec, "print decimal (not with --hex)");
    }
    // First in every command, before any work.
    void validate() const {
        if (force_hex && force_dec) usage("--hex and --dec exclude each other");
    }
    std::string operator()(const Num &n) const {
        // A flag wins over the inputs: with B given as 0x10 and E and M in decimal the result is
        // hexadecimal, and --dec turns it back to decimal.
        const bool hex = force_hex || (!force_dec && inputs.hex);
        return hex ? to_hex(n) : to_decimal(n);
    }
    // An argument, or the next word of standard input for "-".
    Num read(const std::string &text, const char *what) {
        // Each "-" takes the next word of standard input, so commands must call read() in the
        // order in which their operands are documented.
        return parse_number(text == "-" ? stdin_word(what) : text, what, &inputs);
    }
};

// The search visits about ln(N)/2 odd numbers, each a modular
// exponentiation: beyond 8192 bits that takes minutes, from about 3072 bits
// more than a second.
constexpr int32_t max_next_bits = 8192, slow_next_bits = 3072;

}  // namespace

// Each block registers one command in two stages. CLI11 fills the Args while parsing and runs the
// callback, which only stores a function in `action`; main calls that function later, with the
// Output that collects the result. `action` is captured by reference and so must outlive the
// parse.
void add_number_commands(CLI::App &app, Action &action) {
    const std::string stdin_note = " ('-': read from standard input)";
    {
        struct Args {
            std::string b, e, m;
            Format format;
        };
        // The options are bound to fields of this object and are filled after this function has
        // returned, so the lambdas share its ownership and keep it alive.
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand("powmod", "B^E mod M (B may be negative, E >= 0, M >= 1; "
                                                 "numbers of at most 16384 bits)");
        cmd->add_option("B", a->b, "base" + stdin_note)->required();
        cmd->add_option("E", a->e, "exponent, at least 0")->required();
        cmd->add_option("M", a->m, "modulus, at least 1 (an even one works too)")->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                a->format.validate();
                // Three separate statements fix the reading order, which the arguments of a single
                // call would not: "2 10 1000" on standard input for `powmod - - -` is 2^10 mod
                // 1000 = 24.
                const Num b = a->format.read(a->b, "B");
                const Num e = a->format.read(a->e, "E");
                const Num m = a->format.read(a->m, "M");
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
            bool next = false, quiet = false;
            Format format;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = app.add_subcommand(
            "prime", "prints 'prime', 'composite', or 'neither' for 0 and 1 (the library's "
                     "probable-prime test); with --next, the smallest prime >= N");
        cmd->add_option("N", a->n, "the number, at least 0 (any sign with --next), of at most 16384 bits (8192 with --next)" +
                                       stdin_note)->required();
        cmd->add_flag("--next", a->next, "print the smallest prime >= N (2 for N <= 2); seconds from 3072 bits, "
                                         "minutes at 8192");
        cmd->add_flag("--quiet", a->quiet, "no progress line on a terminal");
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                a->format.validate();
                const Num n = a->format.read(a->n, "N");
                if (a->next) {
                    // bits() measures the magnitude, so the limit also holds for negative N.
                    if (n.bits() > max_next_bits)
                        usage("N is too large for --next: at most " + std::to_string(max_next_bits) + " bits");
                    Progress progress(!a->quiet && n.bits() >= slow_next_bits);
                    // ln(N)/2 is bits * 0.3466, taken here as 7/20: 3072 bits give 3072 * 7 / 20 =
                    // 1075. Multiplying first keeps the integer division from losing the fraction.
                    const std::string expected = std::to_string(n.bits() * 7 / 20);
                    const auto shown = [&](long count) {
                        // A note goes out at counts 1, 17, 33 and so on, so the line appears with
                        // the first candidate and is not redrawn for each one.
                        if (count % 16 == 1)
                            progress.note("prime --next: searching from a number of " + std::to_string(n.bits()) +
                                          " bits: " + std::to_string(count) + " odd candidates so far (about " +
                                          expected + " expected)");
                    };
                    // The callback is passed only when the progress line is really shown.
                    out.line(a->format(progress.shown() ? next_prime(n, shown) : next_prime(n)));
                } else {
                    if (n.is_negative()) fail("N must not be negative");
                    // 0 and 1 are units or zero: by definition neither prime nor composite.
                    out.line(n.bits() < 2 ? "neither" : is_prime(n) ? "prime" : "composite");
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
            "gcd", "G = gcd(A, B) with G = U A + V B, and the inverse of B mod A when G = 1 "
                   "(numbers of at most 16384 bits)");
        cmd->add_option("A", a->a, "first number" + stdin_note)->required();
        cmd->add_option("B", a->b, "second number" + stdin_note)->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                a->format.validate();
                const Num x = a->format.read(a->a, "A");
                const Num y = a->format.read(a->b, "B");
                Num g, u, v;
                ext_gcd(x, y, &g, &u, &v);
                out.line("gcd " + a->format(g));
                out.line("u " + a->format(u));
                out.line("v " + a->format(v));
                // G = U A + V B with G = 1 makes V the inverse of B modulo A. For A = 7 and B = 3,
                // 1 = 1 * 7 - 2 * 3 gives V = -2, which is 5 modulo 7, and 3 * 5 = 15 = 2 * 7 + 1.
                // When A is 1, 0 or negative the line is left out even if G is 1.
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
        cmd->add_option("BITS", a->bits, "bit length, 1 to 16384 (the size every command reads)")->required();
        a->format.add_options(cmd);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                a->format.validate();
                // BITS does not pass through format.read(), so its notation has no effect on the
                // base of the result. One bit leaves 1 as the only possible number.
                const int32_t bits = parse_count(a->bits, "BITS", 1, max_input_bits);
                out.line(a->format(Num::random_bits(bits)));
                return 0;
            };
        });
    }
}

}  // namespace tool
