// RSA: key generation, PKCS#1 files, key checks, the blinded private-key
// operation, and the rsa commands.
#include <cctype>
#include <memory>
#include <optional>

#include "codec.h"
#include "digest.h"
#include "keys.h"
#include <numora/pk/rsa.h>
#include <numora/pk/rsa_keys.h>

#include "padded_rsa.h"
#include "tool.h"

namespace tool {

namespace {

// Generates, reads, writes and checks RSA keys, and builds the rsa subcommands on top of that. A
// key file is decoded from PEM or DER into big numbers, which are checked and then used for the
// public power or the blinded private operation; results leave as blocks as long as the modulus.
// Generation, consistency checks and the private operation are done by numora::pk, so the
// functions here convert between its byte strings and Num and turn its statuses into failures. A
// subcommand's callback does no work itself: it stores a closure in the shared `action`, to be run
// after parsing. The field tables fix the order in which numbers are encoded and decoded values
// are indexed.
const std::vector<const char *> private_fields = {
    "version", "modulus", "publicExponent", "privateExponent", "prime1",
    "prime2", "exponent1", "exponent2", "coefficient"};
// The order matters to callers of der_decode, which take the result by position: v[0] is the
// modulus and v[1] the exponent.
const std::vector<const char *> public_fields = {"modulus", "publicExponent"};

// Both ends are inclusive and apply to keys that are read, public or private. Key generation has a
// lower ceiling of its own, 8192 bits, and encrypt derives its message read limit from the
// maximum.
constexpr int32_t min_modulus_bits = 512, max_modulus_bits = 16384;

}  // namespace

// Runs the library's generator and converts its byte strings to a RsaKey. `stats` may be null; it
// is filled only after success, with the count from the last progress report, or 0 if none came.
RsaKey rsa_generate(int32_t bits, Progress &progress, KeygenStats *stats, const Num &e) {
    // The scheme library's generation, which the OpenSSL provider's keygen
    // runs too: p and q from random starts by the library's prime search.
    int starts = 0;
    // Called by the generator during the search. It captures locals by reference, so it must not
    // be kept beyond this call. The count is stored even when the progress line is not shown,
    // because the stats need it.
    auto note = [&](char factor, int so_far) {
        starts = so_far;
        // The two halves add up to `bits` even when that is odd: 4097 bits give 2049 for p and
        // 2048 for q.
        const int32_t factor_bits = factor == 'p' ? (bits + 1) / 2 : bits / 2;
        progress.note(std::string(factor == 'q' ? "RSA: p found; " : "RSA: ") + "searching for " + factor + " (" +
                      std::to_string(factor_bits) + " bits): " + std::to_string(so_far) + " random starts so far");
    };
    numora::pk::RsaKeyNumbers made;
    const numora::pk::Status s = numora::pk::rsa_generate(bits, e.bytes(), made, numora::pk::library_random(), note);
    // The line is removed before the status is looked at, so that a failure message does not end
    // up behind leftover progress text.
    progress.clear();
    if (s != numora::pk::Status::ok) fail(std::string("RSA key generation: ") + numora::pk::status_text(s));
    if (stats) stats->starts = starts;
    // Positional initialisation: the order n, e, d, p, q, dp, dq, qinv has to match RsaKey's
    // members, and a swap would still compile because they all have the same type.
    return RsaKey{Num::from_bytes(made.n), Num::from_bytes(made.e),  Num::from_bytes(made.d),
                  Num::from_bytes(made.p), Num::from_bytes(made.q),  Num::from_bytes(made.dp),
                  Num::from_bytes(made.dq), Num::from_bytes(made.qinv)};
}

std::string rsa_private_pem(const RsaKey &k) { return rsa_private_file(k, false, false); }

// Builds the PKCS#1 structure first and, for PKCS#8, wraps those bytes as the inner key, so both
// forms carry the same numbers. The string returned for DER is binary and may contain zero bytes;
// use its size, not a terminator.
std::string rsa_private_file(const RsaKey &k, bool pkcs8, bool der) {
    // Version 0 stands for a two-prime key, the one kind private_from_der accepts back.
    const Num version(0);
    std::vector<uint8_t> key = der_encode("RSAPrivateKey", private_fields,
                                          {&version, &k.n, &k.e, &k.d, &k.p, &k.q, &k.dp, &k.dq, &k.qinv});
    // The bytes 05 00 are a DER NULL, the parameters that go with the RSA algorithm identifier.
    // The public form in rsa_spki_der uses the same pair.
    if (pkcs8) key = pkcs8_encode(Pkcs8{rsa_oid, {0x05, 0x00}, key});
    if (der) return std::string(key.begin(), key.end());
    return pem_encode(pkcs8 ? "PRIVATE KEY" : "RSA PRIVATE KEY", key);
}

namespace {

// Wraps the PKCS#1 public key in a SubjectPublicKeyInfo. Both the x509 output and the fingerprint
// of rsa show are made from this encoding, so a change here alters the fingerprints as well.
std::vector<uint8_t> rsa_spki_der(const Num &n, const Num &e) {
    return spki_encode(Spki{rsa_oid, {0x05, 0x00}, der_encode("RSAPublicKey", public_fields, {&n, &e})});
}

// PKCS#1 (RSA PUBLIC KEY) or X.509 (PUBLIC KEY), PEM or DER.
std::string rsa_public_file(const Num &n, const Num &e, bool x509, bool der) {
    // The PEM label chosen below must agree with this choice, since read_any decides from the
    // label whether there is a wrapper to remove.
    const std::vector<uint8_t> key = x509 ? rsa_spki_der(n, e) : der_encode("RSAPublicKey", public_fields, {&n, &e});
    if (der) return std::string(key.begin(), key.end());
    return pem_encode(x509 ? "PUBLIC KEY" : "RSA PUBLIC KEY", key);
}

}  // namespace

std::string rsa_public_pem(const Num &n, const Num &e) { return rsa_public_file(n, e, false, false); }

std::string rsa_public_x509_pem(const Num &n, const Num &e) { return rsa_public_file(n, e, true, false); }

namespace {

// PKCS#1, or PKCS#8 around an RSAPrivateKey, as pem_decode found it.
RsaKey private_from_der(std::vector<uint8_t> der, const std::string &label, const std::string &file) {
    // Only the PKCS#8 form has an outer layer. Once it is removed, `der` holds an RSAPrivateKey in
    // either case and the rest of the function is common to both.
    if (label == "PRIVATE KEY") {
        Pkcs8 p = pkcs8_decode(der, file);
        if (p.algorithm != rsa_oid) fail(file + ": not an RSA private key but " + algorithm_words(p.algorithm));
        der = p.key;
    }
    // Tested before the nine fields are decoded, so that a multi-prime key is reported as such and
    // not as a malformed structure. `more` counts the primes beyond two: 1 gives "3 primes" in the
    // message.
    if (const size_t more = rsa_other_primes(der); more > 0)
        fail(file + ": multi-prime RSA keys (" + std::to_string(2 + more) + " primes) are not supported");
    // The values come back in the order of private_fields, so v[0] is the version and v[1] to v[8]
    // fill RsaKey from n to qinv.
    std::vector<Num> v = der_decode("RSAPrivateKey", private_fields, der, file);
    if (!v[0].is_zero()) fail(file + ": RSA key version " + to_decimal(v[0]) + " is not supported (only 0, two primes)");
    RsaKey k{v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    // The size limit is applied here so that both ways of reading a private key get it before any
    // arithmetic with its numbers. Whether the numbers fit each other is left to the callers,
    // through rsa_problem.
    if (k.n.bits() < min_modulus_bits || k.n.bits() > max_modulus_bits)
        fail(file + ": RSA modulus of " + std::to_string(k.n.bits()) + " bits; numora takes " +
             std::to_string(min_modulus_bits) + " to " + std::to_string(max_modulus_bits) + " bits");
    return k;
}

}  // namespace

// Reads and decodes without testing consistency. rsa check depends on that: it wants to report the
// failed check itself, while commands that use the key go through read_consistent or read_any.
RsaKey rsa_read_private(const std::string &path) {
    const std::string file = shown_name(path);
    std::string label;
    // `label` receives the kind of key found, which tells private_from_der whether to unwrap
    // PKCS#8. Public key labels are not in the list, so such a file is not accepted here.
    const std::vector<uint8_t> der = pem_decode(read_file(path), {"RSA PRIVATE KEY", "PRIVATE KEY"}, file, &label);
    return private_from_der(der, label, file);
}

namespace {

// The public numbers alone: n odd and of a usable size, 3 <= e < n, e odd.
std::string public_problem(const Num &n, const Num &e) {
    // An empty result means no problem was found. The size comes first, so the later comparison of
    // e with n is made against a modulus of at least 512 bits.
    if (n.bits() < min_modulus_bits || n.bits() > max_modulus_bits)
        return "the modulus has " + std::to_string(n.bits()) + " bits; numora takes " +
               std::to_string(min_modulus_bits) + " to " + std::to_string(max_modulus_bits);
    if (!n.is_odd()) return "the modulus n is even";
    // As n is odd here, n - 1 is even and the largest exponent that passes is n - 2. The
    // comparison with 3 also turns away 0, 1 and negative values.
    if (compare(e, Num(3)) < 0 || compare(e, n) >= 0 || !e.is_odd())
        return "the public exponent e is not an odd number from 3 to n - 1";
    return "";
}

}  // namespace

// Returns the first problem as text, or an empty string. `primes` is passed on to the library: rsa
// check sets it, while loading a key for use leaves it false, and RsaPrivate::apply tests p and q
// itself if a result turns out wrong.
std::string rsa_problem(const RsaKey &k, bool primes) {
    // The checks are the scheme library's (rsa_key_problem), which the
    // OpenSSL provider's validate runs too.
    const std::vector<uint8_t> n = k.n.bytes(), e = k.e.bytes(), d = k.d.bytes(), p = k.p.bytes(), q = k.q.bytes(),
                               dp = k.dp.bytes(), dq = k.dq.bytes(), qinv = k.qinv.bytes();
    return numora::pk::rsa_key_problem({n, e, d, p, q, dp, dq, qinv}, primes);
}

// Computes m^e mod n with a routine for odd moduli, so n must be odd. The commands get that from
// public_problem, by way of read_any.
Num rsa_public(const Num &n, const Num &e, const Num &m) { return modexp_odd(m, e, n); }

struct RsaPrivate::State {
    // A reference, not a copy: the RsaKey given to the constructor must outlive the RsaPrivate,
    // because apply still looks at p and q when it has to explain a failure.
    const RsaKey &key;
    std::unique_ptr<const numora::pk::RsaPrivateKey> prepared;
    // Kept between operations and handed to the library by a non-const pointer on each apply.
    // Nothing here locks it, so calls on one object should not overlap.
    numora::pk::RsaBlinding blinding;
    explicit State(const RsaKey &k) : key(k) {
        const std::vector<uint8_t> n = k.n.bytes(), e = k.e.bytes(), d = k.d.bytes(), p = k.p.bytes(), q = k.q.bytes(),
                                   dp = k.dp.bytes(), dq = k.dq.bytes(), qinv = k.qinv.bytes();
        // The one place where the key is prepared; apply can then rely on `prepared` being set,
        // since every status other than ok ends in a failure before the constructor finishes.
        const numora::pk::Status s = numora::pk::RsaPrivateKey::prepare({n, e, d, p, q, dp, dq, qinv}, prepared);
        if (s == numora::pk::Status::out_of_memory) fail("RSA: out of memory");
        if (s != numora::pk::Status::ok) fail("RSA: the key is unusable (numora rsa check tells more)");
    }
};

// The constructor and destructor are defined here because a unique_ptr needs the complete State to
// create and delete it, and State is defined only above.
RsaPrivate::RsaPrivate(const RsaKey &key) : state_(std::make_unique<State>(key)) {}
RsaPrivate::~RsaPrivate() = default;

// Runs the private operation for an m below n and returns the number. A status not named in the
// switch means the result could not be accepted; the code after the switch then looks for the
// cause, and no result is returned.
Num RsaPrivate::apply(const Num &m) {
    State &st = *state_;
    // The library writes into this buffer, so it gets its full size beforehand, the prepared key's
    // byte length.
    std::vector<uint8_t> out(st.prepared->bytes());
    switch (st.prepared->apply(m.bytes(), out, numora::pk::library_random(), &st.blinding)) {
    case numora::pk::Status::ok: return Num::from_bytes(out);
    // These cases have no break: they depend on fail not returning. If it did, control would run
    // into the next case and on to the slow primality tests.
    case numora::pk::Status::not_below_modulus: fail("RSA: the input is not below the modulus n");
    case numora::pk::Status::random_failed: fail("RSA: the random service failed");
    case numora::pk::Status::out_of_memory: fail("RSA: out of memory");
    default: break;
    }
    // A key whose numbers agree with each other gives a wrong result only
    // when a factor is not prime; say which, since that is the usual cause,
    // before blaming the computation.
    if (!is_prime(st.key.p)) fail("RSA: the key is unusable: p is not prime (numora rsa check tells more)");
    // Reached only when p passed. If q passes too, neither factor explains the wrong result and
    // the computation itself is blamed.
    if (!is_prime(st.key.q)) fail("RSA: the key is unusable: q is not prime (numora rsa check tells more)");
    fail("RSA: the private-key result does not verify with e, though the key checks out; "
         "the computation went wrong (memory or processor), so nothing was printed");
}

// Prepares the key anew for one operation and discards it afterwards. Code that applies the same
// key repeatedly should keep a RsaPrivate, which also keeps its blinding state.
Num rsa_private(const RsaKey &k, const Num &m) { return RsaPrivate(k).apply(m); }

namespace {

struct PublicKey {
    Num n, e;
};

// Either key file, a private one checked for consistency; `is_private`
// tells which it was (a public key fills n and e alone).
RsaKey read_any(const std::string &file, bool *is_private) {
    // The label drives everything that follows: which decoder runs, whether a wrapper is removed,
    // and what `is_private` reports.
    std::string label;
    const std::vector<uint8_t> der =
        pem_decode(read_file(file), {"RSA PRIVATE KEY", "PRIVATE KEY", "RSA PUBLIC KEY", "PUBLIC KEY"}, file, &label);
    RsaKey k;
    *is_private = label != "RSA PUBLIC KEY" && label != "PUBLIC KEY";
    // For a public key, n and e are the only members set, so callers must consult `is_private`
    // before they use d, the primes or the CRT numbers.
    if (!*is_private) {
        // A PUBLIC KEY first loses its SubjectPublicKeyInfo wrapper through spki_rsa_key; an RSA
        // PUBLIC KEY already is the inner structure.
        std::vector<Num> v = der_decode("RSAPublicKey", public_fields,
                                        label == "PUBLIC KEY" ? spki_rsa_key(der, file) : der, file);
        k.n = v[0], k.e = v[1];
    } else {
        k = private_from_der(der, label, shown_name(file));
        // Checked without the primality option, so that commands which need just n and e do not
        // pay for it.
        if (std::string p = rsa_problem(k, false); !p.empty()) fail(file + ": inconsistent RSA key: " + p);
    }
    // Applied to both kinds. For a private key the size was already tested while decoding, and
    // this adds the rules that n is odd and e is an odd number below n.
    if (std::string p = public_problem(k.n, k.e); !p.empty()) fail(file + ": unusable RSA key: " + p);
    return k;
}

// Either key file: a private key gives its public numbers.
PublicKey read_public(const std::string &file) {
    bool is_private;
    const RsaKey k = read_any(file, &is_private);
    return {k.n, k.e};
}

// For the commands that use the private key: it accepts private files only and stops at numbers
// that do not fit together, before the private operation is prepared.
RsaKey read_consistent(const std::string &file) {
    RsaKey k = rsa_read_private(file);
    if (std::string p = rsa_problem(k, false); !p.empty()) fail(file + ": inconsistent RSA key: " + p);
    return k;
}

// Parses hex and fails unless the value is below n. Equality is refused too: n itself would reduce
// to 0 and stand for the same residue as another input.
Num below_n(const std::string &text, const char *what, const Num &n) {
    Num v = parse_hex(text, what);
    if (compare(v, n) >= 0) fail(std::string(what) + " is not below the modulus n");
    return v;
}

// The scheme options of the padded commands, as CLI11 fills them.
struct SchemeArgs {
    std::string padding, hash, mgf1_hash, saltlen, label;
    // An option that a command does not register keeps its null pointer, for instance --label for
    // signatures or --saltlen for encryption, and given() then reports it as not given.
    CLI::Option *padding_option = nullptr, *hash_option = nullptr, *mgf1_option = nullptr, *saltlen_option = nullptr,
                *label_option = nullptr;
    // `verifying` changes only the help text here. The matching default is chosen through the flag
    // of the same name passed to given(), so both calls of a command must agree.
    void add_signature_options(CLI::App *cmd, bool verifying) {
        padding_option = cmd->add_option("--padding", padding, "pkcs1 (PKCS#1 v1.5, the default), pss or none");
        hash_option = cmd->add_option("--hash", hash, "sha256 (the default), sha384, sha512, or the legacy sha1 and sha224");
        mgf1_option = cmd->add_option("--mgf1-hash", mgf1_hash, "PSS: MGF1's hash (the default: --hash)");
        saltlen_option = cmd->add_option(
            "--saltlen", saltlen,
            verifying ? "PSS: the salt length, auto (the default: any, as the signature carries it), digest (as long "
                        "as the hash), max (as long as the key allows) or a number of bytes"
                      : "PSS: the salt length, digest (the default: as long as the hash), max (as long as the key "
                        "allows, OpenSSL's default) or a number of bytes");
    }
    void add_encryption_options(CLI::App *cmd) {
        padding_option = cmd->add_option("--padding", padding, "oaep (with MGF1, the default) or pkcs1 (PKCS#1 v1.5)");
        hash_option = cmd->add_option("--hash", hash,
                                      "OAEP's hash: sha256 (the default), sha384, sha512, or the legacy sha1 "
                                      "(OpenSSL's default) and sha224");
        mgf1_option = cmd->add_option("--mgf1-hash", mgf1_hash, "OAEP: MGF1's hash (the default: --hash)");
        label_option = cmd->add_option("--label", label, "OAEP: the label in hex (the default: empty)");
    }
    // Turns the parsed options into pointers, null where the user gave nothing, so that an option
    // given as an empty string still differs from an absent one. The pointers refer to this
    // object's own strings and are valid only as long as it lives.
    PaddingOptions given(bool raw, bool verifying) const {
        auto opt = [](CLI::Option *o, const std::string &v) { return o && o->count() ? &v : nullptr; };
        // Positional again: the order must follow PaddingOptions, where the five pointers share
        // one type and a swap would go unnoticed by the compiler.
        return {opt(padding_option, padding), opt(hash_option, hash), opt(mgf1_option, mgf1_hash),
                opt(saltlen_option, saltlen), opt(label_option, label), raw, verifying};
    }
};

}  // namespace

// Each block below registers one subcommand. The callbacks hold `action` by reference, so it must
// outlive the parsing of `app`; the stored closures hold their arguments through a shared pointer
// and do not depend on this function's locals.
void add_rsa_commands(CLI::App &app, Action &action) {
    auto *rsa = app.add_subcommand("rsa", "RSA keys (PKCS#1 and PKCS#8, PEM or DER, as OpenSSL writes them; moduli of 512 "
                                          "to 16384 bits), signatures and encryption");
    // Exactly one subcommand is demanded, since each callback assigns the same `action` and a
    // second one would replace the first.
    rsa->require_subcommand(1, 1);
    {
        struct Args {
            std::string bits, exponent = "65537", format = "pkcs1";
            bool der = false, quiet = false;
            OutputFile out;
        };
        // Shared ownership is needed because CLI11 fills the fields after this function has
        // returned, and the closure reads them later still.
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("keygen", "write a new RSA private key (PKCS#1 PEM unless --format and --der say "
                                                  "otherwise), e = 65537 unless --exponent gives it");
        cmd->add_option("--bits", a->bits, "modulus size in bits, 512 to 8192 (8192 takes seconds)")->required();
        cmd->add_option("--exponent", a->exponent,
                        "the public exponent e: odd, from 3 to 2^256 - 1, decimal or 0x-hex (default 65537); OpenSSL "
                        "verifies and encrypts with e of more than 64 bits only for moduli of up to 3072 bits");
        cmd->add_option("--format", a->format,
                        "pkcs1 (RSA PRIVATE KEY, the default, as openssl genrsa -traditional) or pkcs8 (PRIVATE KEY, "
                        "as openssl genpkey)");
        cmd->add_flag("--der", a->der, "write DER, not PEM (binary: give --out FILE)");
        a->out.add_options(cmd, "the key", true);
        cmd->add_flag("--quiet", a->quiet, "no progress line on a terminal (shown from 4096 bits)");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // The number is kept as text until here, so parse_count can check the range and
                // name the option in its error.
                const int32_t bits = parse_count(a->bits, "--bits", 512, 8192);
                const Num e = parse_number(a->exponent, "--exponent");
                // The bit count sets the upper limit: 2^256 - 1 has 256 bits and passes, 2^256 + 1
                // has 257 and fails. The error repeats at most 80 characters, enough for the 78
                // decimal digits of the largest value allowed.
                if (e.is_negative() || compare(e, Num(3)) < 0 || !e.is_odd() || e.bits() > 256)
                    usage("--exponent must be an odd number from 3 to 2^256 - 1, not '" + a->exponent.substr(0, 80) +
                          "'");
                // Tested before generation, so that a mistyped format does not cost the user a
                // long prime search.
                if (a->format != "pkcs1" && a->format != "pkcs8")
                    usage("--format must be pkcs1 or pkcs8, not '" + a->format.substr(0, 20) + "'");
                Progress progress(!a->quiet && bits >= 4096);
                const RsaKey k = rsa_generate(bits, progress, nullptr, e);
                a->out.write(rsa_private_file(k, a->format == "pkcs8", a->der), true, out);
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, format = "pkcs1";
            bool der = false;
            OutputFile out;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("pub", "the public key of a key file, or a public key file in the other form");
        cmd->add_option("FILE", a->file,
                        "RSA private or public key (PKCS#1, PKCS#8 or X.509, PEM or DER; '-': standard input)")
            ->required();
        cmd->add_option("--format", a->format,
                        "pkcs1 (RSA PUBLIC KEY, the default, as openssl rsa -RSAPublicKey_out) or x509 (PUBLIC KEY, "
                        "as openssl rsa -pubout)");
        cmd->add_flag("--der", a->der, "write DER, not PEM (binary: give --out FILE)");
        a->out.add_options(cmd, "the public key");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                if (a->format != "pkcs1" && a->format != "x509")
                    usage("--format must be pkcs1 or x509, not '" + a->format.substr(0, 20) + "'");
                bool is_private;
                // A private key is accepted too, but only its n and e go into the output.
                // `is_private` is not needed here; read_any requires the argument.
                const RsaKey k = read_any(a->file, &is_private);
                a->out.write(rsa_public_file(k.n, k.e, a->format == "x509", a->der), false, out);
                return 0;
            };
        });
    }
    {
        struct Args {
            bool raw = false;
            std::string file, hex, in, digest;
            SchemeArgs scheme;
            OutputFile out;
            // Kept because an option's count() tells whether it was given, which the string alone
            // cannot: an empty value and an absent option look the same.
            CLI::Option *hex_option, *in_option, *digest_option, *out_option;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("sign", "sign a message or its digest (PKCS#1 v1.5 or PSS), or a number (--raw), blinded");
        cmd->add_option("FILE", a->file, "RSA private key (PKCS#1 or PKCS#8, PEM or DER)")->required();
        a->hex_option = cmd->add_option("HEX", a->hex, "with --raw: the number to sign, big-endian hex below n");
        a->in_option = cmd->add_option("--in", a->in, "sign the digest of this file ('-': standard input)");
        a->digest_option = cmd->add_option("--digest", a->digest, "sign this digest (hex, as long as the hash's)");
        a->scheme.add_signature_options(cmd, false);
        cmd->add_flag("--raw", a->raw, "unpadded RSA, HEX^d mod n: the same as --padding none");
        a->out_option = cmd->add_option("--out", a->out.path, "write the signature to FILE in binary ('-': standard output), not in hex");
        cmd->add_flag("--force", a->out.force, "replace FILE if it exists");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // The first entry of the list is the default, so PKCS#1 v1.5 is used without
                // --padding. --raw and --padding none both arrive at Padding::none, the only value
                // tested below.
                const PaddingChoice c = padding_option("rsa sign", a->scheme.given(a->raw, false),
                                                       {Padding::pkcs1, Padding::pss, Padding::none});
                const std::string *in = a->in_option->count() ? &a->in : nullptr;
                const std::string *digest_hex = a->digest_option->count() ? &a->digest : nullptr;
                std::vector<uint8_t> signature;
                if (c.padding == Padding::none) {
                    if (in || digest_hex) usage("rsa sign: --raw signs the number HEX; --in and --digest are for padded signatures");
                    // HEX cannot be declared required to CLI11, because only the unpadded form
                    // takes it; each branch therefore checks by hand what it needs and what it
                    // refuses.
                    if (!a->hex_option->count()) usage("HEX is required with --raw");
                    const RsaKey k = read_consistent(a->file);
                    const Num m = below_n(a->hex, "HEX", k.n);
                    // The explicit length keeps leading zero bytes: with a 2048-bit key the
                    // signature has 256 bytes even when its number would fit in 255.
                    signature = rsa_private(k, m).bytes(k.n.byte_length());
                } else {
                    if (a->hex_option->count())
                        usage("rsa sign: to sign the number HEX, give --raw; a padded signature signs --in FILE or --digest HEX");
                    // The call also enforces that exactly one of --in and --digest is given, and
                    // it comes before the key is read, so a usage error shows up first.
                    const std::vector<uint8_t> digest = message_digest("rsa sign", c.hash, in, digest_hex);
                    const RsaKey k = read_consistent(a->file);
                    // The padded block is read as one big-endian number. It depends on the bit
                    // length of n, not just its byte length, which is why the key has to be loaded
                    // before the block is built.
                    const Num m = Num::from_bytes(signature_block(c, digest, k.n.bits()));
                    signature = rsa_private(k, m).bytes(k.n.byte_length());
                }
                write_block(a->out, a->out_option->count() > 0, signature, out);
                return 0;
            };
        });
    }
    {
        struct Args {
            bool raw = false;
            std::string file, hex, sig, in, digest, sigfile;
            SchemeArgs scheme;
            CLI::Option *hex_option, *sig_option, *in_option, *digest_option, *sigfile_option;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("verify", "check a signature: prints 'ok' (exit 0) or says 'bad signature' (exit 1)");
        cmd->add_option("FILE", a->file, "RSA private or public key (PKCS#1, PKCS#8 or X.509, PEM or DER)")->required();
        a->hex_option = cmd->add_option("HEX", a->hex,
                                        "with --raw, the signed number (big-endian hex below n); without --raw, "
                                        "the signature in hex (SIGHEX) unless --sigfile gives it");
        a->sig_option = cmd->add_option("SIGHEX", a->sig, "with --raw, the signature in hex, unless --sigfile gives it");
        a->in_option = cmd->add_option("--in", a->in, "the signed file ('-': standard input)");
        a->digest_option = cmd->add_option("--digest", a->digest, "the signed digest (hex)");
        a->sigfile_option = cmd->add_option("--sigfile", a->sigfile, "the signature in binary, as --out or openssl writes it, or in hex as rsa sign prints it");
        a->scheme.add_signature_options(cmd, true);
        cmd->add_flag("--raw", a->raw, "unpadded RSA, SIG^e mod n = HEX: the same as --padding none");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // The second argument marks verification, so a PSS signature with no --saltlen is
                // taken with whatever salt length it carries, while sign uses the hash's length.
                const PaddingChoice c = padding_option("rsa verify", a->scheme.given(a->raw, true),
                                                       {Padding::pkcs1, Padding::pss, Padding::none});
                const bool from_file = a->sigfile_option->count() > 0;
                // The positional arguments: HEX and SIGHEX with --raw, only
                // SIGHEX (which CLI11 hands to HEX, the first) otherwise.
                std::optional<std::string> number, sig_hex;
                if (a->hex_option->count()) number = a->hex;
                if (a->sig_option->count()) sig_hex = a->sig;
                if (c.padding != Padding::none) {
                    // At this point a filled SIGHEX means two positional arguments were given,
                    // which only the raw form takes.
                    if (sig_hex)
                        usage("rsa verify: to verify the number HEX, give --raw; a padded signature is checked "
                              "against --in FILE or --digest HEX");
                    // For `verify KEY AB --in FILE`, CLI11 puts AB into HEX; it is moved here, so
                    // that from now on `sig_hex` is the signature and `number` the signed value,
                    // whatever the padding.
                    sig_hex = number;
                    number.reset();
                } else {
                    if (a->in_option->count() || a->digest_option->count())
                        usage("rsa verify: --raw checks the number HEX; --in and --digest are for padded signatures");
                    if (!number) usage("HEX is required with --raw");
                }
                // Together with the next line this leaves exactly one source of the signature, so
                // *sig_hex can be read below whenever `from_file` is false.
                if (sig_hex && from_file) usage("rsa verify: give SIGHEX or --sigfile FILE, not both");
                if (!sig_hex && !from_file) usage("SIGHEX is required (or --sigfile FILE)");
                // Stays empty for the unpadded form, which compares numbers and does not use it.
                std::vector<uint8_t> digest;
                if (c.padding != Padding::none)
                    digest = message_digest("rsa verify", c.hash, a->in_option->count() ? &a->in : nullptr,
                                            a->digest_option->count() ? &a->digest : nullptr);
                const PublicKey k = read_public(a->file);
                const size_t length = k.n.byte_length();
                // A signature has the modulus' length and is below n
                // (RFC 8017, 8.1.2 and 8.2.2); with --raw, as before, a
                // hex number not below n is an error.
                bool good = true;
                Num s;
                if (from_file) {
                    // block_bytes is given the modulus length to sort out whether the file holds
                    // binary or hex. The read limit leaves ample room: a 16384-bit key has
                    // signatures of 2048 bytes, or 4096 hex digits.
                    const std::vector<uint8_t> bytes = block_bytes(read_bytes(a->sigfile, 65536, "--sigfile"), length);
                    s = Num::from_bytes(bytes);
                    // A wrong length or a value not below n counts as a bad signature and not as
                    // an input error, so it ends in the same message as a failed comparison.
                    good = bytes.size() == length && compare(s, k.n) < 0;
                } else if (c.padding == Padding::none) {
                    s = below_n(*sig_hex, "SIGHEX", k.n);
                } else {
                    s = parse_hex(*sig_hex, "SIGHEX");
                    good = compare(s, k.n) < 0;
                }
                // The public power is computed only for a value that passed the range test above.
                if (good) {
                    const Num v = rsa_public(k.n, k.e, s);
                    // Only the chosen branch is evaluated, so *number is read just for the
                    // unpadded form, where its presence was checked earlier. The padded form needs
                    // v at full modulus length, because a number loses the leading zeros of its
                    // block.
                    good = c.padding == Padding::none
                               ? v == below_n(*number, "HEX", k.n)
                               : signature_block_matches(c, digest, v.bytes(length), k.n.bits());
                }
                if (!good) fail("bad signature");
                out.line("ok");
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, in;
            SchemeArgs scheme;
            OutputFile out;
            CLI::Option *out_option;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("encrypt", "encrypt a short message (OAEP or PKCS#1 v1.5)");
        cmd->add_option("FILE", a->file, "RSA public or private key (PKCS#1, PKCS#8 or X.509, PEM or DER)")->required();
        cmd->add_option("--in", a->in, "the message ('-': standard input)")->required();
        a->scheme.add_encryption_options(cmd);
        a->out_option = cmd->add_option("--out", a->out.path, "write the ciphertext to FILE in binary ('-': standard output), not in hex");
        cmd->add_flag("--force", a->out.force, "replace FILE if it exists");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const PaddingChoice c =
                    padding_option("rsa encrypt", a->scheme.given(false, false), {Padding::oaep, Padding::pkcs1});
                const PublicKey k = read_public(a->file);
                // 16384 / 8 = 2048 bytes is the length of the largest modulus accepted, and no
                // message longer than its modulus can fit. The exact limit for this key and
                // padding is applied by encryption_block.
                const std::vector<uint8_t> message = read_bytes(a->in, max_modulus_bits / 8, "--in");
                const Num m = Num::from_bytes(encryption_block(c, message, k.n.bits()));
                // Written at full modulus length, which decrypt insists on: a ciphertext with its
                // leading zeros dropped would be refused there.
                write_block(a->out, a->out_option->count() > 0, rsa_public(k.n, k.e, m).bytes(k.n.byte_length()), out);
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, hex, in;
            SchemeArgs scheme;
            OutputFile out;
            CLI::Option *hex_option, *in_option;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand("decrypt", "decrypt a ciphertext (OAEP or PKCS#1 v1.5), blinded");
        cmd->add_option("FILE", a->file, "RSA private key (PKCS#1 or PKCS#8, PEM or DER)")->required();
        a->hex_option = cmd->add_option("HEX", a->hex, "the ciphertext in hex, unless --in gives it ('-': as --in -)");
        a->in_option = cmd->add_option("--in", a->in,
                                       "the ciphertext ('-': standard input), in binary as --out and openssl write it, "
                                       "or in hex as rsa encrypt prints it (told apart by their length)");
        a->scheme.add_encryption_options(cmd);
        a->out.add_options(cmd, "the message", true);
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const PaddingChoice c =
                    padding_option("rsa decrypt", a->scheme.given(false, false), {Padding::oaep, Padding::pkcs1});
                const bool from_file = a->in_option->count() > 0;
                // Equality catches both mistakes at once: neither source given (false == false)
                // and both given (true == true).
                if (from_file == (a->hex_option->count() > 0))
                    usage("rsa decrypt: give the ciphertext as --in FILE or as HEX (one of them)");
                // A HEX of "-" is treated as --in -, and from here on it follows the same path as
                // a file.
                const bool from_stdin = !from_file && a->hex == "-";
                std::vector<uint8_t> ciphertext = from_file || from_stdin
                                                      ? read_bytes(from_file ? a->in : "-", 65536, "--in")
                                                      : parse_hex_bytes(a->hex, "HEX");
                const RsaKey k = read_consistent(a->file);
                const size_t length = k.n.byte_length();
                // Input from a file or standard input may be binary or hex, and telling them apart
                // takes the modulus length, so it has to wait for the key. HEX from the command
                // line has already been decoded.
                if (from_file || from_stdin) ciphertext = block_bytes(ciphertext, length);
                // For a 2048-bit key exactly 256 bytes are accepted; a 2047-bit key also needs
                // 256, since the length is rounded up to whole bytes.
                if (ciphertext.size() != length)
                    fail("rsa decrypt: the ciphertext has " + std::to_string(ciphertext.size()) + " bytes; those of a " +
                         std::to_string(k.n.bits()) + "-bit key have " + std::to_string(length));
                const Num c_number = Num::from_bytes(ciphertext);
                // The private operation has its own check for this; testing here gives a message
                // that speaks of the ciphertext.
                if (compare(c_number, k.n) >= 0) fail("rsa decrypt: the ciphertext is not below the modulus n");
                // The block is expanded to full length again because the encodings begin with a
                // zero byte, which a number cannot hold, and decrypted_message works on positions
                // within the block.
                const std::vector<uint8_t> block = rsa_private(k, c_number).bytes(length);
                const std::vector<uint8_t> message = decrypted_message(c, block, k.n.bits());
                // The view refers to `message` without copying and carries its size, so a message
                // with zero bytes is written whole.
                a->out.write(std::string_view(reinterpret_cast<const char *>(message.data()), message.size()), true, out);
                return 0;
            };
        });
    }
    {
        auto file = std::make_shared<std::string>();
        auto *cmd = rsa->add_subcommand(
            "check", "check an RSA private key: prints 'ok', or the check that failed on standard error (exit 1)");
        cmd->add_option("FILE", *file, "RSA private key (PKCS#1 or PKCS#8, PEM or DER; '-': standard input)")
            ->required();
        cmd->callback([file, &action] {
            action = [file](Output &out) {
                // Read without the consistency check on purpose: read_consistent would stop with
                // its own wording, and the check below, with the primality option on, covers more.
                const RsaKey k = rsa_read_private(*file);
                if (const std::string problem = rsa_problem(k, true); !problem.empty())
                    fail(shown_name(*file) + ": bad key: " + problem);
                out.line("ok");
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file;
            bool modulus = false;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = rsa->add_subcommand(
            "show", "the numbers of a key, one 'name value' line each, in hex: bits, modulus, publicExponent, for a "
                    "private key privateExponent, prime1, prime2, exponent1, exponent2, coefficient (as openssl rsa "
                    "-text -noout), then fingerprint: the SHA-256 of the public key's DER X.509 "
                    "SubjectPublicKeyInfo (as openssl pkey -pubout -outform DER | sha256sum)");
        cmd->add_option("FILE", a->file,
                        "RSA private or public key (PKCS#1, PKCS#8 or X.509, PEM or DER; '-': standard input)")
            ->required();
        cmd->add_flag("--modulus", a->modulus, "print only Modulus=HEX, as openssl rsa -modulus -noout");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                bool is_private;
                const RsaKey k = read_any(a->file, &is_private);
                if (a->modulus) {
                    // Two digits are made per byte, so a modulus whose top byte is below 0x10
                    // starts with a 0: 516 bits take 65 bytes, or 130 digits, of which 129 are
                    // printed. One digit is the most there is to drop.
                    std::string hex = hex_bytes(k.n.bytes());
                    // The cast to unsigned char keeps toupper's argument in its defined range;
                    // digits pass through unchanged.
                    for (char &c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    out.line("Modulus=" + hex.substr(hex[0] == '0' ? 1 : 0));
                    return 0;
                }
                out.line(std::string("type ") + (is_private ? "private" : "public"));
                out.line("bits " + std::to_string(k.n.bits()));
                // Holds pointers into `k`, so nothing is copied, and the order here is the order
                // of the printed lines.
                const std::pair<const char *, const Num *> numbers[] = {
                    {"modulus", &k.n},    {"publicExponent", &k.e}, {"privateExponent", &k.d},
                    {"prime1", &k.p},     {"prime2", &k.q},         {"exponent1", &k.dp},
                    {"exponent2", &k.dq}, {"coefficient", &k.qinv}};
                // For a public key the filter compares addresses, not values, to pick out n and e;
                // the other members were never filled and must not be printed.
                for (const auto &[name, value] : numbers)
                    if (is_private || value == &k.n || value == &k.e) out.line(std::string(name) + " " + to_hex(*value));
                // Computed from n and e in the X.509 form whatever the input was, so a private key
                // and its public key file show the same fingerprint.
                out.line("fingerprint " + hex_bytes(digest(Hash::sha256, rsa_spki_der(k.n, k.e))));
                return 0;
            };
        });
    }
}

}  // namespace tool
