// numora demo: an RSA key, encryption, decryption and a signature, then a
// DSA key and signature, every step checked and timed.
#include <chrono>
#include <cstdio>
#include <memory>

#include "keys.h"
#include "digest.h"
#include "tool.h"

namespace tool {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> sha256(const std::string &message) {
    return digest(Hash::sha256, reinterpret_cast<const uint8_t *>(message.data()), message.size());
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One line of the report: the text, then a time or a verdict at the right.
void say(const std::string &text, const std::string &right = "") {
    const int width = 78;
    std::string line = text;
    if (!right.empty()) {
        // A text of 30 characters and a verdict of 5 get 43 spaces between them. When both do not
        // fit into 78 columns the padding falls to one space and the line runs longer.
        const int pad = width - static_cast<int>(text.size()) - static_cast<int>(right.size());
        line += std::string(pad > 1 ? pad : 1, ' ') + right;
    }
    std::printf("%s\n", line.c_str());
    flush_stdout();   // a lost line stops the demo with an error
}

std::string ms(double t) {
    char buf[32];
    // Short times keep two decimals: 3.14159 prints as "3.14 ms" and 12.6 as "13 ms".
    std::snprintf(buf, sizeof buf, t < 10 ? "%.2f ms" : "%.0f ms", t);
    return buf;
}

// Turns a check into the word printed at the right, or ends the demo through fail. A failed step
// therefore never shows up as a line of the report.
std::string ok(bool good, const std::string &what) {
    if (!good) fail("demo: " + what + " failed");
    return "ok";
}

// The first and last digits of a long hexadecimal number.
std::string glimpse(const Num &n) {
    // Drops the prefix of to_hex before counting digits. Up to 20 digits are shown whole, longer
    // numbers as the first and last eight.
    const std::string h = to_hex(n).substr(2);
    if (h.size() <= 20) return "0x" + h;
    return "0x" + h.substr(0, 8) + "..." + h.substr(h.size() - 8);
}

std::string bits_of(const Num &n) { return std::to_string(n.bits()) + " bits"; }

// The DSA key held in the library's dsa_key record, as a caller keeps it.
class DsaRecord {
public:
    DsaRecord(const DsaKey &k, int32_t bits) {
        check(DSA_key_init(&key_, bits), "DSA_key_init");
        // The record's fields do not carry the usual names: long1 is p, short1 is q, long2 is g,
        // long3 is y and short2 is x. numbers() reads them back by the same pairing, so the two
        // must change together.
        copy(&key_.long1, k.p);
        copy(&key_.short1, k.q);
        copy(&key_.long2, k.g);
        copy(&key_.long3, k.y);
        copy(&key_.short2, k.x);
    }
    ~DsaRecord() { DSA_key_finish(&key_); }
    // Points into the record, so it must not be used after the record is gone.
    const bignum *raw_q() const { return &key_.short1; }
    DsaKey numbers() const {
        DsaKey k;
        k.p = from(&key_.long1);
        k.q = from(&key_.short1);
        k.g = from(&key_.long2);
        k.y = from(&key_.long3);
        k.x = from(&key_.short2);
        return k;
    }

private:
    static void copy(bignum *to, const Num &from) { check(big_copy(to, from.raw()), "big_copy"); }
    static Num from(const bignum *b) {
        Num n;
        check(big_copy(n.raw(), const_cast<bignum *>(b)), "big_copy");
        return n;
    }
    // from() casts const away for big_copy, while run_demo holds the record as const. A mutable
    // member is not a const object, so the cast pointer refers to memory that may lawfully be
    // written.
    mutable dsa_key key_;
};

// Runs the stages in sequence, with t restarted before each timed step. Later stages use the keys
// and numbers of earlier ones, and ok stops the run at the first wrong result.
void run_demo(int32_t bits, bool quiet) {
    const std::string message = "numora: exact, fast, small.";
    say("numora " NUMORA_VERSION " demo: RSA-" + std::to_string(bits) + " and DSA on libnumora");
    say("");

    // RSA key.
    Progress progress(!quiet && bits >= 4096);
    // dsa_generate later receives the same object, so the RSA figures are printed before that
    // call.
    KeygenStats stats;
    auto t = Clock::now();
    const RsaKey key = rsa_generate(bits, progress, &stats);
    say("RSA key of " + std::to_string(bits) + " bits", ms(ms_since(t)));
    say("  p, q: primes of " + bits_of(key.p) + " and " + bits_of(key.q) + " from " +
        std::to_string(stats.starts) + " random starts");
    say("        (randombignum with the top two bits set, then big_nextprime_pos;");
    say("        gcd(p - 1, e) = 1 and gcd(q - 1, e) = 1)");
    say("  n = p q: " + bits_of(key.n) + ", " + glimpse(key.n));
    say("  e = 65537, d = e^-1 mod lcm(p - 1, q - 1) by big_ext_gcd_pos: " + bits_of(key.d));
    say("  CRT: d mod (p - 1), d mod (q - 1), q^-1 mod p (big_ext_gcd_pos),");
    say("       R^2 mod p and R^2 mod q (big_mont_rr)");
    t = Clock::now();
    const std::string problem = rsa_problem(key, true);
    say("  check: p q = n, e d = 1 mod lcm, the CRT values, p and q prime",
        ok(problem.empty(), "the RSA key check (" + problem + ")") + ", " + ms(ms_since(t)));
    // Called only for its failure; the returned word is not printed.
    ok(key.n.bits() == bits, "the modulus size");

    // Encryption and decryption.
    say("");
    // The 27 bytes of the message make a number below 2^216, well under the smallest modulus of
    // 512 bits. Its first byte is not zero, so back.bytes() can give the same text again.
    const Num m = Num::from_bytes(reinterpret_cast<const uint8_t *>(message.data()), message.size());
    say("Encryption of \"" + message + "\" (raw, as a number below n)");
    t = Clock::now();
    const Num c = rsa_public(key.n, key.e, m);
    say("  c = m^e mod n with big_modexp: " + glimpse(c), ms(ms_since(t)));
    t = Clock::now();
    // The set-up is timed apart from apply, so that crt_ms covers one private operation alone. The
    // same object makes the signature further down.
    RsaPrivate private_key(key);
    say("  set-up once per key: an rsa_key record, R^2 values, a blinding pair", ms(ms_since(t)));
    t = Clock::now();
    const Num back = private_key.apply(c);
    const double crt_ms = ms_since(t);
    say("  c^d mod n with big_modexp_crt, blinded", ms(crt_ms));
    t = Clock::now();
    // Computes the same power without the CRT, both as a cross-check of the result and as the base
    // of the speed ratio. c is a residue of the odd modulus n, as modexp_odd requires.
    const Num plain = modexp_odd(c, key.d, key.n);
    const double plain_ms = ms_since(t);
    char speedup[64];
    std::snprintf(speedup, sizeof speedup, " (CRT %.1fx faster)", plain_ms / crt_ms);
    say(std::string("  c^d mod n with big_modexp and all of d") + speedup, ms(plain_ms));
    const std::vector<uint8_t> text = back.bytes();
    say("  decrypted: \"" + std::string(text.begin(), text.end()) + "\"",
        ok(back == m && plain == m, "decryption"));

    // Signature over a SHA-256 digest.
    say("");
    // This local name hides the function digest for the rest of run_demo, so later hashes go
    // through sha256.
    const std::vector<uint8_t> digest = sha256(message);
    say("RSA signature of the SHA-256 digest " + hex_bytes(digest).substr(0, 16) + "...");
    // The digest has at most 256 bits as a number, so it is below n even for a 512-bit key and
    // needs no reduction.
    const Num h = Num::from_bytes(digest);
    t = Clock::now();
    const Num s = private_key.apply(h);
    say("  s = h^d mod n (raw RSA, blinded CRT): " + glimpse(s), ms(ms_since(t)));
    t = Clock::now();
    const bool verified = rsa_public(key.n, key.e, s) == h;
    say("  verification: s^e mod n = h", ok(verified, "RSA verification") + ", " + ms(ms_since(t)));
    const Num other = Num::from_bytes(sha256(message + "!"));
    say("  the digest of a changed message does not verify",
        ok(!(rsa_public(key.n, key.e, s) == other), "RSA rejection"));

    // DSA.
    say("");
    // The DSA size follows the RSA size in steps: 512 gives 1024, 2048 stays 2048, and 8192 gives
    // 3072.
    const int32_t dsa_bits = bits >= 3072 ? 3072 : bits >= 2048 ? 2048 : 1024;
    t = Clock::now();
    const DsaKey generated = dsa_generate(dsa_bits, progress, &stats);
    const DsaRecord record(generated, dsa_bits);
    // Everything from here on uses the numbers read back from the record, so the checks and the
    // signature also cover the way through dsa_key.
    const DsaKey dsa = record.numbers();
    say("DSA key: p of " + bits_of(dsa.p) + ", q of " + bits_of(dsa.q), ms(ms_since(t)));
    say("  q from big_nextprime_pos; p = k q + 1 prime after " + std::to_string(stats.candidates) +
        " candidates");
    say("  g = h^((p - 1)/q) mod p = " + glimpse(dsa.g) + "; x in [1, q - 1], y = g^x mod p");
    say("  held in a dsa_key record (DSA_key_init, DSA_key_finish); q as printbignum lists it:");
    printbignum("  q", record.raw_q());
    say("");
    t = Clock::now();
    const std::string dsa_trouble = dsa_problem(dsa);
    say("  check: q prime, q divides p - 1, g^q = 1, y = g^x",
        ok(dsa_trouble.empty(), "the DSA key check (" + dsa_trouble + ")") + ", " + ms(ms_since(t)));
    Num r, sig;
    t = Clock::now();
    dsa_sign(dsa, digest, &r, &sig);
    say("  signature of the digest (its leftmost " + bits_of(dsa.q) + "): r, s", ms(ms_since(t)));
    say("    r = " + glimpse(r) + ", s = " + glimpse(sig));
    t = Clock::now();
    const bool dsa_ok = dsa_verify(dsa, digest, r, sig);
    say("  verification", ok(dsa_ok, "DSA verification") + ", " + ms(ms_since(t)));
    // The check is inverted: the step succeeds when dsa_verify refuses the signature for the
    // changed message.
    say("  the digest of a changed message does not verify",
        ok(!dsa_verify(dsa, sha256(message + "!"), r, sig), "DSA rejection"));
    say("");
    say("Every step checked. Try: numora rsa keygen --bits 2048 --out key.pem");
}

}  // namespace

void add_demo_command(CLI::App &app, Action &action) {
    struct Args {
        std::string bits = "2048";
        bool quiet = false;
    };
    // CLI11 writes the parsed options through references into this object after the function has
    // returned. The callback and the action each hold the shared pointer, which keeps it alive
    // until the demo has run.
    auto a = std::make_shared<Args>();
    auto *cmd = app.add_subcommand("demo", "an RSA key, encryption and signatures, then DSA, checked and timed");
    cmd->add_option("--bits", a->bits, "RSA modulus size, 512 to 8192 (default 2048)");
    cmd->add_flag("--quiet", a->quiet, "no progress line on a terminal (shown from 4096 bits)");
    // Parsing only stores the action; the caller runs it later. `action` is captured by reference
    // and must still exist when the command line is parsed.
    cmd->callback([a, &action] {
        action = [a](Output &) {
            // The size stays text until now, so parse_count alone applies the range of 512 to
            // 8192.
            run_demo(parse_count(a->bits, "--bits", 512, 8192), a->quiet);
            return 0;
        };
    });
}

}  // namespace tool
