// DSA (FIPS 186-4): domain parameters and keys, OpenSSL's DSA private key
// file, signatures over a given digest, and the dsa commands.
#include <memory>
#include <optional>

#include <numora/pk/dsa.h>
#include <numora/pk/dsa_keys.h>

#include "codec.h"
#include "digest.h"
#include "keys.h"
#include "tool.h"

namespace tool {

namespace {

// The field order of DSAPrivateKey, shared by writing and reading: dsa_private_file lists its
// values in this order, and numbers_from_der picks them out by index, so v[0] is the version and
// v[5] is x. Change all three together.
const std::vector<const char *> key_fields = {"version", "p", "q", "g", "publicKey", "privateKey"};

// FIPS 186-4 pairs L = 1024, 2048, 3072 with N = 160, 224, 256.
int32_t q_bits_for(int32_t l) { return l == 1024 ? 160 : l == 2048 ? 224 : 256; }

// g^k mod p for g of order q, with the exponent blinded: k + j q for a
// random 64-bit j gives the same power, and the exponentiation's time no
// longer follows the bits of k.
Num blinded_power(const Num &g, const Num &k, const Num &q, const Num &p) {
    // With p = 23, q = 11, g = 2 and k = 3, a j of 2 makes the exponent 25, and 2^25 mod 23 is 8,
    // the same as 2^3. This holds only because 2^11 mod 23 is 1; for a g of another order the
    // result would be wrong, so callers establish g^q = 1 first.
    const Num j = Num::random_bits(64);
    return modexp_odd(g, add(k, mul(j, q)), p);
}

// Divides by 2^bits and drops the remainder: 13 shifted by 2 is 13 / 4 = 3. A zero or negative
// count returns n unchanged instead of shifting left, which dsa_digest_number relies on for
// digests shorter than q.
Num shift_right(const Num &n, int32_t bits) {
    if (bits <= 0) return n;
    Num power;
    power.set_bit(bits);
    Num quotient;
    divmod_abs(n, power, &quotient, nullptr);
    return quotient;
}

}  // namespace

// Generates fresh domain parameters and then a key pair on them through dsa_key_from. A qbits of
// zero or less selects the usual partner of bits, such as 224 for 2048. The sizes are not checked
// for pairing here; the keygen command does that before calling.
DsaKey dsa_generate(int32_t bits, Progress &progress, KeygenStats *stats, int32_t qbits) {
    // The scheme library's generation, which the OpenSSL provider's
    // paramgen runs too.
    const int32_t n = qbits > 0 ? qbits : q_bits_for(bits);
    progress.note("DSA: searching for q (" + std::to_string(n) + " bits)");
    long candidates = 0;
    // Runs inside the parameter search with the running count of candidates for p. Each call
    // updates candidates, so the last count is what stats receives, but only counts 1, 65, 129 and
    // so on change the progress line.
    auto note = [&](long so_far) {
        candidates = so_far;
        if (so_far % 64 == 1)
            progress.note("DSA: q found; searching for p (" + std::to_string(bits) + " bits): " +
                          std::to_string(so_far) + " candidates so far");
    };
    numora::pk::DsaKeyNumbers made;
    const numora::pk::Status s =
        numora::pk::dsa_generate_parameters(bits, n, made, numora::pk::library_random(), note);
    // Clears the progress line before the status is looked at, so that an error message does not
    // land behind it.
    progress.clear();
    if (s != numora::pk::Status::ok) fail(std::string("DSA parameter generation: ") + numora::pk::status_text(s));
    if (stats) stats->candidates = candidates;
    return dsa_key_from(Num::from_bytes(made.p), Num::from_bytes(made.q), Num::from_bytes(made.g));
}

// Makes a new key pair on existing parameters: x is drawn below q, and y = g^x mod p follows from
// it. The parameters are taken as given, so they must already satisfy g^q = 1 mod p, or the
// blinded exponent would yield a wrong y. dsa_generate passes newly generated ones,
// key_from_parameters ones it has checked.
DsaKey dsa_key_from(const Num &p, const Num &q, const Num &g) {
    DsaKey k{p, q, g, Num(), random_below(q)};
    k.y = blinded_power(k.g, k.x, k.q, k.p);
    return k;
}

std::string dsa_private_pem(const DsaKey &k) { return dsa_private_file(k, false, false); }

// Writes the private key in one of two layouts. PKCS#8 puts p, q and g in the algorithm parameters
// and x alone in the key octets, so y is not stored and derive_y recomputes it on reading. The
// traditional layout holds a version of 0 and all five numbers.
std::string dsa_private_file(const DsaKey &k, bool pkcs8, bool der) {
    const Num version(0);
    const std::vector<uint8_t> key =
        pkcs8 ? pkcs8_encode(Pkcs8{dsa_oid, der_encode("DssParms", {"p", "q", "g"}, {&k.p, &k.q, &k.g}),
                                   der_integer_encode(k.x)})
              : der_encode("DSAPrivateKey", key_fields, {&version, &k.p, &k.q, &k.g, &k.y, &k.x});
    // The string is only a byte container here: DER may hold zero bytes, so it must be handled by
    // its length and not as a C string.
    if (der) return std::string(key.begin(), key.end());
    return pem_encode(pkcs8 ? "PRIVATE KEY" : "DSA PRIVATE KEY", key);
}

std::string dsa_public_pem(const DsaKey &k) { return dsa_public_file(k, false); }

std::string dsa_public_file(const DsaKey &k, bool der) {
    // The mirror of the PKCS#8 layout: the same parameters, with y as the lone INTEGER in the bit
    // string where the private form has x.
    const Spki spki{dsa_oid, der_encode("DssParms", {"p", "q", "g"}, {&k.p, &k.q, &k.g}), der_integer_encode(k.y)};
    const std::vector<uint8_t> key = spki_encode(spki);
    if (der) return std::string(key.begin(), key.end());
    return pem_encode("PUBLIC KEY", key);
}

namespace {

// y = g^x mod p from a PKCS#8 key, computed only where the checks before it
// hold (dsa_problem names the first that fails): g^q = 1 makes the
// blinded power right.
void derive_y(DsaKey &k) {
    // The order matters, since && stops at the first failure: modexp_odd needs an odd modulus, and
    // the size limit on p is tested before the costly power. When a condition fails, y keeps its
    // initial value and the caller's dsa_problem reports the key.
    if (k.p.is_odd() && compare(k.g, k.p) < 0 && !k.x.is_zero() && compare(k.x, k.q) < 0 &&
        k.p.bits() <= max_key_bits && modexp_odd(k.g, k.q, k.p) == Num(1))
        k.y = blinded_power(k.g, k.x, k.q, k.p);
}

// The numbers of a key file as pem_decode found it: a private key, or a
// public one (has_private false).
DsaKey numbers_from_der(const std::vector<uint8_t> &der, const std::string &label, const std::string &file) {
    // Turns one decoded block into numbers, with the label from pem_decode choosing the layout. It
    // checks the structure, the algorithm and the version, but not whether the numbers fit
    // together; that is left to the callers through dsa_problem or parameters_problem.
    DsaKey k;
    if (label == "PRIVATE KEY" || label == "PUBLIC KEY") {
        // PKCS#8 and X.509: p, q, g in the parameters, x or y alone.
        std::string algorithm;
        std::vector<uint8_t> parameters, key;
        if (label == "PRIVATE KEY") {
            Pkcs8 p8 = pkcs8_decode(der, file);
            algorithm = p8.algorithm, parameters = p8.parameters, key = p8.key;
        } else {
            Spki spki = spki_decode(der, file);
            algorithm = spki.algorithm, parameters = spki.parameters, key = spki.key;
        }
        // Tested before the parameters are decoded, because those of another algorithm have
        // another structure, and a decoding error would hide the real reason: the file holds a
        // different kind of key.
        if (algorithm != dsa_oid)
            fail(file + ": not a DSA " + (label == "PUBLIC KEY" ? "public" : "private") + " key but " +
                 algorithm_words(algorithm));
        // The parameters field is optional in both containers and arrives empty when absent.
        // Without p, q and g the lone x or y is of no use.
        if (parameters.empty()) fail(file + ": the DSA key has no parameters");
        std::vector<Num> v = der_decode("DssParms", {"p", "q", "g"}, parameters, file);
        k.p = v[0], k.q = v[1], k.g = v[2];
        if (label == "PRIVATE KEY") {
            k.x = der_integer(key, file);
            // A PKCS#8 key has no y, so it is computed from x; this needs p, q, g and x to be set
            // already.
            derive_y(k);
        } else {
            k.y = der_integer(key, file, "the public key y");
            // Marks x as absent, so that dsa_problem passes an empty x instead of reporting a zero
            // one.
            k.has_private = false;
        }
    } else {
        std::vector<Num> v = der_decode("DSAPrivateKey", key_fields, der, file);
        if (!v[0].is_zero()) fail(file + ": DSA key version " + to_decimal(v[0]) + " is not supported (only 0)");
        // Skips v[0], the version, and fills the key in member order p, q, g, y, x. The file has
        // publicKey before privateKey, so the indices run straight through.
        k = {v[1], v[2], v[3], v[4], v[5]};
    }
    return k;
}

DsaKey read_numbers(const std::string &path, bool want_private) {
    std::vector<std::string> labels = {"DSA PRIVATE KEY", "PRIVATE KEY"};
    // A private key file is accepted in both modes, since it contains or yields the public
    // numbers; a PUBLIC KEY block is accepted only when no private key is demanded.
    if (!want_private) labels.push_back("PUBLIC KEY");
    const std::string file = shown_name(path);
    std::string label;
    const std::vector<uint8_t> der = pem_decode(read_file(path), labels, file, &label);
    return numbers_from_der(der, label, file);
}

// The checks are the scheme library's (dsa_key_problem), which the OpenSSL
// provider's validate runs too; a zero y or x is passed as one zero byte,
// so that it is checked rather than taken for a number left out.
std::vector<uint8_t> checked_bytes(const Num &n) { return n.is_zero() ? std::vector<uint8_t>{0} : n.bytes(); }

// The checks of dsa_problem on the parameters p, q, g alone.
std::string parameters_problem(const DsaKey &k, bool primes) {
    const std::vector<uint8_t> p = k.p.bytes(), q = k.q.bytes(), g = k.g.bytes();
    // The two empty entries are y and x, which count as left out, so a file of bare parameters is
    // not rejected for lacking a key.
    return numora::pk::dsa_key_problem({p, q, g, {}, {}}, primes);
}

// The domain parameters p, q, g of OpenSSL's DSA PARAMETERS file (openssl
// dsaparam, genpkey -genparam) or of a DSA key file, with a new key of them,
// checked as dsa check checks a key (p and q prime, q | p - 1, g of order q).
DsaKey key_from_parameters(const std::string &path) {
    const std::string file = shown_name(path);
    std::string label;
    const std::vector<uint8_t> der =
        pem_decode(read_file(path, "--params"), {"DSA PARAMETERS", "DSA PRIVATE KEY", "PRIVATE KEY", "PUBLIC KEY"},
                   file, &label);
    DsaKey k;
    if (label == "DSA PARAMETERS") {
        const std::vector<Num> v = der_decode("DssParms", {"p", "q", "g"}, der, file);
        k.p = v[0], k.q = v[1], k.g = v[2];
    } else {
        // A key file serves only as a source of p, q and g: its own x and y are dropped, and the
        // returned key has a new pair.
        k = numbers_from_der(der, label, file);
    }
    // Must come before dsa_key_from, whose blinded power is right only for a g of order q.
    // Primality is requested as well, because these numbers come from a file and a new key is
    // about to depend on them.
    if (std::string p = parameters_problem(k, true); !p.empty()) fail(file + ": unusable DSA parameters: " + p);
    return dsa_key_from(k.p, k.q, k.g);
}

}  // namespace

// Reads a private key and refuses one whose numbers contradict each other, so signing and
// exporting the public key start from a consistent key. A file with only a public key fails
// earlier, in pem_decode, because its label is not among those asked for.
DsaKey dsa_read_private(const std::string &file) {
    DsaKey k = read_numbers(file, true);
    if (std::string p = dsa_problem(k); !p.empty()) fail(shown_name(file) + ": inconsistent DSA key: " + p);
    return k;
}

// Accepts private and public keys alike. With checked false the numbers come back untested, which
// the check command uses to run its own, fuller test and word the failure itself.
DsaKey dsa_read_key(const std::string &file, bool checked) {
    DsaKey k = read_numbers(file, false);
    if (checked)
        if (std::string p = dsa_problem(k); !p.empty()) fail(shown_name(file) + ": inconsistent DSA key: " + p);
    return k;
}

std::string dsa_problem(const DsaKey &k, bool primes) {
    // A zero y or x goes through checked_bytes and is tested, while a public key's x is truly
    // empty and is treated as absent. An empty result means that no problem was found.
    const std::vector<uint8_t> p = k.p.bytes(), q = k.q.bytes(), g = k.g.bytes(), y = checked_bytes(k.y),
                               x = k.has_private ? checked_bytes(k.x) : std::vector<uint8_t>{};
    return numora::pk::dsa_key_problem({p, q, g, y, x}, primes);
}

// Reduces a digest to its leftmost bits, as many as q has. A 32-byte digest with a 224-bit q is
// shifted right by 256 - 224 = 32 bits. A 20-byte digest with a 256-bit q gives -96, and
// shift_right then leaves the number whole. The result may still be equal to or larger than q,
// since only its length is cut.
Num dsa_digest_number(const std::vector<uint8_t> &digest, const Num &q) {
    const int32_t n = q.bits();
    const int32_t have = static_cast<int32_t>(8 * digest.size());
    return shift_right(Num::from_bytes(digest), have - n);
}

namespace {

// The key as the schemes take it; for a public key without x.
std::unique_ptr<const numora::pk::DsaKey> scheme_key(const DsaKey &k, bool with_private) {
    // Leaving x empty builds a key that can only verify, so checking a signature with a private
    // key file does not hand the private number to the scheme library.
    const std::vector<uint8_t> p = k.p.bytes(), q = k.q.bytes(), g = k.g.bytes(), y = k.y.bytes(),
                               x = with_private ? k.x.bytes() : std::vector<uint8_t>{};
    std::unique_ptr<const numora::pk::DsaKey> key;
    const numora::pk::Status s = numora::pk::DsaKey::make({p, q, g, y, x}, key);
    if (s == numora::pk::Status::out_of_memory) fail("DSA: out of memory");
    if (s != numora::pk::Status::ok) fail("DSA: the key is unusable (numora dsa check tells more)");
    return key;
}

}  // namespace

void dsa_sign(const DsaKey &k, const std::vector<uint8_t> &digest, Num *r, Num *s) {
    std::vector<uint8_t> rb, sb;
    // The failing cases have no break, because fail does not return. Thus *r and *s are written
    // only after Status::ok, and a caller sees no partial signature.
    switch (scheme_key(k, true)->sign(digest, rb, sb)) {
    case numora::pk::Status::ok: break;
    case numora::pk::Status::random_failed: fail("DSA: the random service failed");
    case numora::pk::Status::out_of_memory: fail("DSA: out of memory");
    case numora::pk::Status::bad_argument: fail("DSA: the digest is empty");
    default: fail("DSA: the new signature does not verify; the computation went wrong (memory or processor)");
    }
    *r = Num::from_bytes(rb);
    *s = Num::from_bytes(sb);
}

bool dsa_verify(const DsaKey &k, const std::vector<uint8_t> &digest, const Num &r, const Num &s) {
    // A valid r or s is below q and so cannot have more bits than q. This compares lengths only:
    // with q = 11, a 16 is refused here for its 5 bits, while a 15 has 4 like q and goes on to
    // verify.
    if (r.bits() > k.q.bits() || s.bits() > k.q.bits()) return false;
    // Any status but ok counts as a bad signature. A key the scheme library rejects is different:
    // scheme_key then ends in fail instead of returning false.
    return scheme_key(k, false)->verify(digest, r.bytes(), s.bytes()) == numora::pk::Status::ok;
}

std::vector<uint8_t> dsa_signature_der(const Num &r, const Num &s) {
    return numora::pk::dsa_signature_encode(r.bytes(), s.bytes());
}

namespace {

// Limits digests given in hex only; a message read with --in may have any length. The error text
// in read spells out 1024, so change both together.
constexpr size_t max_digest_bytes = 1024;

// The digest a DSA command signs or checks: a message file hashed with
// --hash, --digest HEX, or the positional digest in hex. `positional` is
// empty when the command line gave none.
struct DigestArgs {
    std::string in, digest, hash;
    // Set by add_options, which must run before given or read. Asking the options for their count
    // tells an argument that was given but empty from one that was not given at all.
    CLI::Option *in_option = nullptr, *digest_option = nullptr;
    void add_options(CLI::App *cmd) {
        in_option = cmd->add_option("--in", in, "hash the message in FILE ('-': standard input) with --hash");
        digest_option = cmd->add_option("--digest", digest, "the digest in hex (its leftmost bits are used)");
        cmd->add_option("--hash", hash, "sha256 (the default), sha384, sha512, or the legacy sha1 and sha224: the "
                                        "hash of --in; a digest in hex is taken as it is, whatever its length and "
                                        "--hash (its leftmost bits, as many as q has, are signed)");
    }
    bool given() const { return in_option->count() + digest_option->count() > 0; }
    // Returns the digest from the one source given, where positional is null when the command line
    // has no such argument. It refuses two sources but does not notice when there are none, so the
    // commands settle that first with given().
    std::vector<uint8_t> read(const std::string *positional) const {
        if (in_option->count() + digest_option->count() + (positional != nullptr) > 1)
            usage("give the digest one way: --in FILE, --digest HEX or DIGEST_HEX");
        std::optional<Hash> h = Hash::sha256;
        // The name is validated even when the digest comes in hex and no hashing follows, so a
        // mistyped --hash is reported and not silently ignored.
        if (!hash.empty()) {
            h = hash_named(hash);
            if (!h) usage("--hash must be sha1, sha224, sha256, sha384 or sha512, not '" + hash.substr(0, 20) + "'");
        }
        if (in_option->count() > 0) {
            Hasher hasher(*h);
            // Feeds the message to the hasher piece by piece, so a large file is not gathered in
            // one buffer here.
            read_chunks(in, "--in", [&](const uint8_t *data, size_t n) { hasher.update(data, n); });
            return hasher.finish();
        }
        const char *what = positional ? "DIGEST_HEX" : "--digest";
        const std::vector<uint8_t> d = parse_hex_bytes(positional ? *positional : digest, what);
        // DSA signs the digest's leftmost bits (FIPS 186-4, 4.6): the hash
        // that made it does not enter the signature, so any length is one.
        if (d.size() > max_digest_bytes) usage(std::string(what) + " is longer than 1024 bytes");
        return d;
    }
};

// DER only: one encoding per signature, so that nobody can change a
// signature's bytes without the key.
std::vector<Num> signature_numbers(const std::vector<uint8_t> &der, const std::string &what) {
    std::vector<uint8_t> r, s;
    // Starts as an empty string so that the message below can be built even if the decoder sets no
    // reason.
    const char *problem = "";
    const numora::pk::Status status = numora::pk::dsa_signature_decode(der, r, s, &problem);
    if (status == numora::pk::Status::out_of_memory) fail("DSA: out of memory");
    if (status != numora::pk::Status::ok) fail(what + ": " + problem);
    return {Num::from_bytes(r), Num::from_bytes(s)};
}

}  // namespace

// Registers the dsa subcommands. Parsing runs only the callback of the chosen one, which stores a
// lambda in action; the work happens when the caller later invokes it with an Output. Each
// command's arguments live in a shared_ptr captured by both lambdas, because CLI11 writes into
// them after this function has returned. The callbacks hold action by reference, so it must
// outlive the parsing.
void add_dsa_commands(CLI::App &app, Action &action) {
    auto *dsa = app.add_subcommand(
        "dsa", "DSA keys (OpenSSL's DSA PRIVATE KEY, PKCS#8 and X.509 public keys, PEM or DER) and signatures");
    dsa->require_subcommand(1, 1);
    const std::string key_help = "DSA private key (OpenSSL or PKCS#8, PEM or DER; '-': standard input)";
    const std::string any_key_help = "DSA public key (X.509, as openssl pkey -pubout) or private key, PEM or DER";
    {
        struct Args {
            std::string bits, qbits, params, format = "traditional";
            OutputFile out;
            bool der = false, quiet = false;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand(
            "keygen", "write a new DSA key (DSA PRIVATE KEY PEM), of new parameters (--bits) or given ones (--params)");
        cmd->add_option("--bits", a->bits,
                        "size L of p: 1024, 2048 or 3072, with q of 160, 224, 256 bits unless --qbits says otherwise");
        cmd->add_option("--qbits", a->qbits, "size N of q: 160 with L = 1024, 224 or 256 with 2048, 256 with 3072");
        cmd->add_option("--params", a->params,
                        "the parameters p, q, g of this file instead of new ones: OpenSSL's DSA PARAMETERS (openssl "
                        "genpkey -genparam, dsaparam) or a DSA key, PEM or DER ('-': standard input)");
        cmd->add_option("--format", a->format,
                        "traditional (DSA PRIVATE KEY, the default, as openssl dsa writes it) or pkcs8 (PRIVATE KEY, "
                        "as openssl genpkey)");
        cmd->add_flag("--der", a->der, "write DER, not PEM (binary: give --out FILE)");
        a->out.add_options(cmd, "the key", true);
        cmd->add_flag("--quiet", a->quiet, "no progress line on a terminal (shown for 3072 bits)");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // Checked first, so a wrong format is reported before a long parameter search and
                // not after it.
                if (a->format != "traditional" && a->format != "pkcs8")
                    usage("--format must be traditional or pkcs8, not '" + a->format.substr(0, 20) + "'");
                const auto write = [&](const DsaKey &k) {
                    a->out.write(dsa_private_file(k, a->format == "pkcs8", a->der), true, out);
                };
                // The sizes follow from the given p and q, so a size option next to --params could
                // only repeat or contradict them.
                if (!a->params.empty() && (!a->bits.empty() || !a->qbits.empty()))
                    usage("dsa keygen: --params gives the sizes; not with --bits or --qbits");
                if (!a->params.empty()) {
                    write(key_from_parameters(a->params));
                    return 0;
                }
                if (a->bits.empty()) usage("dsa keygen: --bits N or --params FILE is required");
                // The sizes stay strings until they match an allowed one exactly. That keeps
                // std::stoi from throwing on text or overflow, and refuses spellings such as
                // "02048".
                if (a->bits != "1024" && a->bits != "2048" && a->bits != "3072")
                    usage("--bits must be 1024, 2048 or 3072, not '" + a->bits.substr(0, 20) + "'");
                const int32_t bits = std::stoi(a->bits);
                int32_t qbits = q_bits_for(bits);
                if (!a->qbits.empty()) {
                    if (a->qbits != "160" && a->qbits != "224" && a->qbits != "256")
                        usage("--qbits must be 160, 224 or 256, not '" + a->qbits.substr(0, 20) + "'");
                    qbits = std::stoi(a->qbits);
                    // The first test ties 1024 and 160 together: 1024 with 224 gives true !=
                    // false, 2048 with 160 gives false != true, and both are refused. The second
                    // leaves 3072 only 256. What passes is 1024/160, 2048/224, 2048/256 and
                    // 3072/256.
                    if ((bits == 1024) != (qbits == 160) || (bits == 3072 && qbits != 256))
                        usage("--qbits " + a->qbits + " does not go with --bits " + a->bits +
                              " (FIPS 186-4 pairs L = 1024 with N = 160, 2048 with 224 or 256, 3072 with 256)");
                }
                Progress progress(!a->quiet && bits >= 3072);
                write(dsa_generate(bits, progress, nullptr, qbits));
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file;
            bool der = false;
            OutputFile out;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand("pub", "the public key of a private key file (X.509 PUBLIC KEY PEM)");
        cmd->add_option("FILE", a->file, key_help)->required();
        cmd->add_flag("--der", a->der, "write DER, not PEM (binary: give --out FILE)");
        a->out.add_options(cmd, "the public key");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // Goes through the checked read, so the y that gets published has been tested
                // against the private key first.
                a->out.write(dsa_public_file(dsa_read_private(a->file), a->der), false, out);
                return 0;
            };
        });
    }
    {
        auto file = std::make_shared<std::string>();
        auto *cmd = dsa->add_subcommand(
            "check", "check a DSA key: prints 'ok', or the check that failed on standard error (exit 1)");
        cmd->add_option("FILE", *file, any_key_help)->required();
        cmd->callback([file, &action] {
            action = [file](Output &out) {
                // Read unchecked, so that the test including primality below is the only one and
                // its result appears as "bad key". Errors in the file's structure still fail
                // during the read.
                const DsaKey k = dsa_read_key(*file, false);
                if (const std::string problem = dsa_problem(k, true); !problem.empty())
                    fail(shown_name(*file) + ": bad key: " + problem);
                out.line("ok");
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, first;
            DigestArgs digest;
            OutputFile out;
            CLI::Option *first_option = nullptr, *out_option = nullptr;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand(
            "sign", "sign a digest: prints the DER signature in hex, or writes it in binary with --out");
        cmd->add_option("FILE", a->file, key_help)->required();
        a->first_option = cmd->add_option("DIGEST_HEX", a->first, "the digest in hex, unless --in or --digest gives it");
        a->digest.add_options(cmd);
        // Registered here and not through OutputFile::add_options, because leaving out --out has
        // its own meaning: the signature is printed as a line of hex. With --out the raw DER bytes
        // are written, even for '-'.
        a->out_option =
            cmd->add_option("--out", a->out.path, "write the DER signature to FILE ('-': standard output, binary)");
        cmd->add_flag("--force", a->out.force, "replace FILE if it exists");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                const bool positional = a->first_option->count() > 0;
                if (!positional && !a->digest.given())
                    usage("dsa sign: the digest is required: --in FILE, --digest HEX or DIGEST_HEX");
                // The digest is settled before the key file is opened, so mistakes in the
                // arguments are reported first. Passing null for an absent positional lets read
                // count the sources correctly.
                const std::vector<uint8_t> digest = a->digest.read(positional ? &a->first : nullptr);
                const DsaKey k = dsa_read_private(a->file);
                Num r, s;
                dsa_sign(k, digest, &r, &s);
                const std::vector<uint8_t> der = dsa_signature_der(r, s);
                if (a->out_option->count() == 0) {
                    out.line(hex_bytes(der));
                } else {
                    a->out.write(std::string_view(reinterpret_cast<const char *>(der.data()), der.size()), false,
                                 out);
                }
                return 0;
            };
        });
    }
    {
        struct Args {
            std::string file, sigfile, first, second;
            DigestArgs digest;
            CLI::Option *first_option = nullptr, *second_option = nullptr, *sigfile_option = nullptr;
        };
        auto a = std::make_shared<Args>();
        auto *cmd = dsa->add_subcommand(
            "verify", "check a DER signature: prints 'ok' (exit 0), or 'bad signature' on standard error (exit 1)");
        cmd->add_option("FILE", a->file, any_key_help)->required();
        a->first_option = cmd->add_option("DIGEST_HEX", a->first, "the digest in hex, unless --in or --digest gives it");
        a->second_option = cmd->add_option("SIG_HEX", a->second, "the DER signature in hex, unless --sigfile gives it");
        a->digest.add_options(cmd);
        a->sigfile_option = cmd->add_option("--sigfile", a->sigfile, "the DER signature in FILE ('-': standard input)");
        cmd->callback([a, &action] {
            action = [a](Output &out) {
                // The hex arguments in order: the digest first when it is one of them.
                std::vector<std::string> rest;
                // CLI11 fills positionals from left to right, whatever they mean. In "verify KEY
                // --in FILE SIG" the signature therefore lands in DIGEST_HEX. Collecting the
                // values in order and assigning them below corrects for that.
                if (a->first_option->count() > 0) rest.push_back(a->first);
                if (a->second_option->count() > 0) rest.push_back(a->second);
                const bool sigfile = a->sigfile_option->count() > 0;
                // One hex argument is needed for each part that no option supplies. With --in and
                // --sigfile it is 0, with one of them 1, with neither 2. Requiring the exact
                // number also guarantees that rest[0] and rest.back() below exist when they are
                // used.
                const size_t need = (a->digest.given() ? 0 : 1) + (sigfile ? 0 : 1);
                if (rest.size() != need)
                    usage(std::string("dsa verify: give the digest (--in FILE, --digest HEX or DIGEST_HEX) and the "
                                      "signature (--sigfile FILE or SIG_HEX): ") +
                          std::to_string(rest.size()) + " hex argument(s) for " + std::to_string(need));
                const std::vector<uint8_t> digest = a->digest.read(a->digest.given() ? nullptr : &rest[0]);
                std::vector<uint8_t> der;
                std::string what = "SIG_HEX";
                if (sigfile) {
                    const std::string bytes = read_file(a->sigfile, "--sigfile");
                    der.assign(bytes.begin(), bytes.end());
                    what = shown_name(a->sigfile);
                } else {
                    // The signature is the last hex argument: the second when the digest is
                    // positional too, otherwise the only one.
                    der = parse_hex_bytes(rest.back(), "SIG_HEX");
                }
                const DsaKey k = dsa_read_key(a->file);
                // Malformed DER fails here with the decoder's reason and the name of its source,
                // distinct from the "bad signature" given for a well-formed signature that does
                // not match.
                const std::vector<Num> rs = signature_numbers(der, what);
                if (!dsa_verify(k, digest, rs[0], rs[1])) fail("bad signature");
                out.line("ok");
                return 0;
            };
        });
    }
}

}  // namespace tool
