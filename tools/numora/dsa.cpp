// DSA (FIPS 186-4): domain parameters and keys, OpenSSL's DSA private key
// file, signatures over a given digest, and the dsa commands.
#include <memory>

#include "codec.h"
#include "keys.h"
#include "tool.h"

namespace tool {

namespace {

const std::vector<const char *> key_fields = {"version", "p", "q", "g", "publicKey", "privateKey"};
const std::vector<const char *> signature_fields = {"r", "s"};

// FIPS 186-4 pairs L = 1024, 2048, 3072 with N = 160, 224, 256.
int32_t q_bits_for(int32_t l) { return l == 1024 ? 160 : l == 2048 ? 224 : 256; }

// g^k mod p for g of order q, with the exponent blinded: k + j q for a
// random 64-bit j gives the same power, and the exponentiation's time no
// longer follows the bits of k.
Num blinded_power(const Num &g, const Num &k, const Num &q, const Num &p) {
    const Num j = Num::random_bits(64);
    return modexp_odd(g, add(k, mul(j, q)), p);
}

// k^-1 mod q through a random multiple: (k b)^-1 b, so that the extended
// Euclid never runs on k itself.
Num blinded_inverse(const Num &k, const Num &q) {
    const Num b = random_below(q);
    Num inv;
    if (!inverse(mulmod(k, b, q), q, &inv)) fail("DSA: no inverse of k modulo q (q is not prime)");
    return mulmod(inv, b, q);
}

Num shift_right(const Num &n, int32_t bits) {
    if (bits <= 0) return n;
    Num power;
    power.set_bit(bits);
    Num quotient;
    divmod_abs(n, power, &quotient, nullptr);
    return quotient;
}

}  // namespace

DsaKey dsa_generate(int32_t bits, Progress &progress, KeygenStats *stats) {
    const int32_t n = q_bits_for(bits);
    DsaKey k;
    do {
        progress.note("DSA: searching for q (" + std::to_string(n) + " bits)");
        k.q = next_prime(Num::random_bits(n));
    } while (k.q.bits() != n);

    // p = X - (X mod 2q) + 1 for random X of L bits: p - 1 is a multiple
    // of 2q. Small factors and a base-2 Fermat test weed out the composite
    // candidates cheaply; the library's test decides.
    const Num two_q = add(k.q, k.q);
    long candidates = 0;
    for (;;) {
        ++candidates;
        if (candidates % 64 == 1)
            progress.note("DSA: q found; searching for p (" + std::to_string(bits) + " bits): " +
                          std::to_string(candidates) + " candidates so far");
        const Num x = Num::random_bits(bits);
        Num c;
        divmod_abs(x, two_q, nullptr, &c);
        k.p = add(sub(x, c), Num(1));
        if (k.p.bits() != bits) continue;
        bool small_factor = false;
        for (uint32_t d : small_primes())
            if (mod_word(k.p, d) == 0) {
                small_factor = true;
                break;
            }
        if (small_factor) continue;
        if (is_prime(k.p)) break;
    }
    progress.clear();
    if (stats) stats->candidates = candidates;

    Num e;
    divmod_abs(minus_one(k.p), k.q, &e, nullptr);
    for (uint32_t h = 2;; ++h) {
        k.g = modexp_odd(Num(h), e, k.p);
        if (!(k.g == Num(1))) break;
    }
    k.x = random_below(k.q);
    k.y = blinded_power(k.g, k.x, k.q, k.p);
    return k;
}

std::string dsa_private_pem(const DsaKey &k) {
    const Num version(0);
    return pem_encode("DSA PRIVATE KEY",
                      der_encode("DSAPrivateKey", key_fields, {&version, &k.p, &k.q, &k.g, &k.y, &k.x}));
}

DsaKey dsa_read_private(const std::string &file) {
    std::string label;
    const std::vector<uint8_t> der =
        pem_decode(read_file(file), {"DSA PRIVATE KEY", "PRIVATE KEY"}, file, &label);
    DsaKey k;
    if (label == "PRIVATE KEY") {
        // PKCS#8: p, q, g in the parameters, x alone; y follows from them.
        const Pkcs8 p8 = pkcs8_decode(der, file);
        if (p8.algorithm != dsa_oid) fail(file + ": not a DSA private key (algorithm " + p8.algorithm + ")");
        if (p8.parameters.empty()) fail(file + ": the DSA key has no parameters");
        std::vector<Num> v = der_decode("DssParms", {"p", "q", "g"}, p8.parameters, file);
        k = {v[0], v[1], v[2], Num(), der_integer(p8.key, file)};
        // y only where the checks before it hold (dsa_problem names the first
        // that fails): g^q = 1 makes the blinded power right.
        if (k.p.is_odd() && compare(k.g, k.p) < 0 && !k.x.is_zero() && compare(k.x, k.q) < 0 &&
            k.p.bits() <= 16384 && modexp_odd(k.g, k.q, k.p) == Num(1))
            k.y = blinded_power(k.g, k.x, k.q, k.p);
    } else {
        std::vector<Num> v = der_decode("DSAPrivateKey", key_fields, der, file);
        if (!v[0].is_zero()) fail(file + ": DSA key version " + to_decimal(v[0]) + " is not supported (only 0)");
        k = {v[1], v[2], v[3], v[4], v[5]};
    }
    if (std::string p = dsa_problem(k); !p.empty()) fail(file + ": inconsistent DSA key: " + p);
    return k;
}

std::string dsa_problem(const DsaKey &k) {
    if (k.p.bits() < 512 || k.p.bits() > 16384)
        return "p has " + std::to_string(k.p.bits()) + " bits; numora takes 512 to 16384";
    if (k.q.bits() < 160 || k.q.bits() > 512)
        return "q has " + std::to_string(k.q.bits()) + " bits; numora takes 160 to 512";
    if (!k.p.is_odd()) return "p is even";
    if (!is_prime(k.q)) return "q is not prime";
    Num rest;
    divmod_abs(minus_one(k.p), k.q, nullptr, &rest);
    if (!rest.is_zero()) return "q does not divide p - 1";
    if (compare(k.g, Num(2)) < 0 || compare(k.g, k.p) >= 0) return "g is not in [2, p - 1]";
    if (!(modexp_odd(k.g, k.q, k.p) == Num(1))) return "g^q is not 1 mod p";
    if (k.x.is_zero() || compare(k.x, k.q) >= 0) return "x is not in [1, q - 1]";
    if (!(blinded_power(k.g, k.x, k.q, k.p) == k.y)) return "y is not g^x mod p";
    return "";
}

Num dsa_digest_number(const std::vector<uint8_t> &digest, const Num &q) {
    const int32_t n = q.bits();
    const int32_t have = static_cast<int32_t>(8 * digest.size());
    return shift_right(Num::from_bytes(digest), have - n);
}

void dsa_sign(const DsaKey &k, const std::vector<uint8_t> &digest, Num *r, Num *s) {
    const Num z = dsa_digest_number(digest, k.q);
    for (;;) {
        const Num nonce = random_below(k.q);   // uniform in [1, q - 1]
        *r = mod(blinded_power(k.g, nonce, k.q, k.p), k.q);
        if (r->is_zero()) continue;
        *s = mulmod(blinded_inverse(nonce, k.q), add(z, mul(k.x, *r)), k.q);
        if (s->is_zero()) continue;
        break;
    }
    if (!dsa_verify(k, digest, *r, *s)) fail("DSA: the signature does not verify (a fault)");
}

bool dsa_verify(const DsaKey &k, const std::vector<uint8_t> &digest, const Num &r, const Num &s) {
    if (r.is_zero() || compare(r, k.q) >= 0 || s.is_zero() || compare(s, k.q) >= 0) return false;
    Num w;
    if (!inverse(s, k.q, &w)) return false;
    const Num z = dsa_digest_number(digest, k.q);
    const Num u1 = mulmod(z, w, k.q), u2 = mulmod(r, w, k.q);
    const Num v = mod(mulmod(modexp_odd(k.g, u1, k.p), modexp_odd(k.y, u2, k.p), k.p), k.q);
    return v == r;
}

std::vector<uint8_t> dsa_signature_der(const Num &r, const Num &s) {
    return der_encode("DSASignature", signature_fields, {&r, &s});
}

namespace {

std::vector<uint8_t> parse_digest(const std::string &text) {
    std::vector<uint8_t> d = parse_hex_bytes(text, "DIGESTHEX");
    if (d.size() > 1024) usage("DIGESTHEX is longer than 1024 bytes");
    return d;
}

}  // namespace

void add_dsa_commands(CLI::App &app, Action &action) {
    auto *dsa = app.add_subcommand("dsa", "DSA keys (OpenSSL's DSA private key PEM) and signatures over a digest");
    dsa->require_subcommand(1, 1);
    {
        struct Args {
            std::string bits, out;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand("keygen", "write new DSA parameters and key (DSA PRIVATE KEY PEM)");
        cmd->add_option("--bits", a->bits, "size L of p: 1024, 2048 or 3072 (q of 160, 224, 256 bits)")->required();
        cmd->add_option("--out", a->out, "write the key to FILE (mode 0600) instead of standard output");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                if (a->bits.empty()) usage("empty argument for --bits");
                if (a->bits != "1024" && a->bits != "2048" && a->bits != "3072")
                    usage("--bits must be 1024, 2048 or 3072, not '" + a->bits.substr(0, 20) + "'");
                Progress progress;
                const DsaKey k = dsa_generate(std::stoi(a->bits), progress);
                write_output(a->out, dsa_private_pem(k), true, out);
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, digest;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand("sign", "sign a digest: prints the DER signature in hex");
        cmd->add_option("FILE", a->file, "DSA private key (OpenSSL or PKCS#8 PEM)")->required();
        cmd->add_option("DIGESTHEX", a->digest, "the digest in hex (its leftmost bits are used)")->required();
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const std::vector<uint8_t> digest = parse_digest(a->digest);
                const DsaKey k = dsa_read_private(a->file);
                Num r, s;
                dsa_sign(k, digest, &r, &s);
                out.line(hex_bytes(dsa_signature_der(r, s)));
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, digest, sig;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand("verify", "check a DER signature: prints 'ok' (exit 0) or 'bad signature' (exit 1)");
        cmd->add_option("FILE", a->file, "DSA private key (OpenSSL or PKCS#8 PEM)")->required();
        cmd->add_option("DIGESTHEX", a->digest, "the digest in hex")->required();
        cmd->add_option("SIGHEX", a->sig, "the DER signature in hex")->required();
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const std::vector<uint8_t> digest = parse_digest(a->digest);
                const std::vector<uint8_t> der = parse_hex_bytes(a->sig, "SIGHEX");
                const DsaKey k = dsa_read_private(a->file);
                std::vector<Num> rs = der_decode("DSASignature", signature_fields, der, "SIGHEX");
                const bool good = dsa_verify(k, digest, rs[0], rs[1]);
                out.line(good ? "ok" : "bad signature");
                return good ? 0 : 1;
            };
        });
    }
}

}  // namespace tool
