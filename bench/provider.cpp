// The numora provider against OpenSSL's default provider, through EVP in
// one process on the same keys: RSA-2048/3072/4096 sign (PKCS#1 v1.5 and
// PSS, SHA-256) and verify, OAEP decryption (SHA-256), DSA-2048 sign and
// verify, and the server's side of full TLS 1.3 handshakes with an RSA-2048
// certificate over memory BIOs. Each side runs in a library context of its
// own: numora preferred beside the default provider, or the default provider
// alone. The two sides alternate in short batches, round after round (the
// order swapped every round), and each row reports the medians of the
// rounds' times and of their ratios, which a busy machine moves less than
// the times. The glue row sets the provider's RSA-2048 signature against
// the same work done by the scheme library directly (the encoding, then the
// blinded, checked big_modexp_crt).
//
// usage: bench_provider MODULES [--rounds N] [--markdown FILE] [--quick]
//   MODULES is the directory holding numora.so; "-" puts OpenSSL's default
//   provider in numora's place (both sides the same), to check the program.
#include "tls_memory.h"

#include <openssl/core_names.h>
#include <openssl/dsa.h>
#include <openssl/rsa.h>

#ifdef NUMORA_BENCH_PK
#include "bignum.h"
#include "numora/pk/rsa.h"
#include "numora/pk/rsa_padding.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace tls_memory;

namespace {

using Clock = std::chrono::steady_clock;
using Operation = std::function<bool(double &seconds)>;  // one operation; seconds it took, for the timer

// One contestant in a row. run adds the seconds it measured to its argument and returns false when
// the operation failed, so a Side may time a whole call or just a part of it.
struct Side {
    std::string name;
    Operation run;
};

// One row of the results. ok starts false, so a row abandoned half way counts as failed without
// further bookkeeping, while left_out marks a row skipped on purpose, which main does not turn
// into a failing exit status.
struct Measured {
    std::string row;
    // ratio is the median of the per-round ratios, so it need not equal numora / other, which are
    // medians taken separately.
    double numora = 0, other = 0, ratio = 0;  // seconds per operation; numora / other
    bool ok = false;
    bool left_out = false;  // the provider does not offer the operation
};

// Takes its argument by value because sorting reorders it. An even count gives the mean of the
// middle two: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and yields 2.5. An empty vector gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The seconds per operation of `count` operations, or -1 when one fails.
double batch(const Operation &op, int count) {
    double seconds = 0;
    // The operation adds to the running total, so the loop's own cost stays out of it. count must
    // be positive for the division below; interleave passes 3 or at least 1.
    for (int i = 0; i < count; ++i)
        if (!op(seconds)) return -1;
    return seconds / count;
}

// Operations timed as a whole (each op adds its own wall time).
Operation timed(std::function<bool()> op) {
    // The callable is copied into the returned closure, but whatever that callable captured by
    // reference must still outlive the Operation. The time is added, not assigned, because batch
    // sums several calls in one variable.
    return [op](double &seconds) {
        auto began = Clock::now();
        bool ok = op();
        seconds += std::chrono::duration<double>(Clock::now() - began).count();
        return ok;
    };
}

// Measures a and b side by side: a warm-up of three operations each fixes one batch size for both,
// then each round runs one batch of each and records both times and their quotient. A failure at
// any point returns m with ok still false, and the table line is printed just for a complete row.
Measured interleave(const std::string &row, const Side &a, const Side &b, int rounds, double batch_seconds) {
    Measured m{row};
    // Warm-up, and the batch size from it.
    double ta = batch(a.run, 3), tb = batch(b.run, 3);
    // batch reports failure as -1, so a negative time is an error and not a measurement. If both
    // sides failed, a is the one named.
    if (ta < 0 || tb < 0) {
        std::fprintf(stderr, "%s: %s failed: %s\n", row.c_str(), ta < 0 ? a.name.c_str() : b.name.c_str(),
                     errors().c_str());
        return m;
    }
    // The slower side sets the count, so neither batch should run much beyond batch_seconds. With
    // 0.02 s and a slower side at 0.0015 s the count is 13; at 0.05 s the quotient truncates to 0
    // and max raises it to 1.
    int count = std::max(1, static_cast<int>(batch_seconds / std::max(ta, tb)));
    std::vector<double> as, bs, ratios;
    for (int r = 0; r < rounds; ++r) {
        double x, y;
        // Even rounds run a first and odd rounds b first, so neither side always gets the place
        // after the other. x belongs to a and y to b in both branches.
        if (r % 2 == 0) {
            x = batch(a.run, count);
            y = batch(b.run, count);
        } else {
            y = batch(b.run, count);
            x = batch(a.run, count);
        }
        if (x < 0 || y < 0) {
            std::fprintf(stderr, "%s: an operation failed in round %d: %s\n", row.c_str(), r, errors().c_str());
            return m;
        }
        as.push_back(x);
        bs.push_back(y);
        // Dividing within the round cancels a slowdown that hits both batches: rounds of 10
        // against 20 and 30 against 60 both give 0.5, though the times themselves tripled.
        ratios.push_back(x / y);
    }
    m.numora = median(as);
    m.other = median(bs);
    m.ratio = median(ratios);
    m.ok = true;
    std::printf("%-34s %12.1f %12.1f %8.3f\n", row.c_str(), m.numora * 1e6, m.other * 1e6, m.ratio);
    std::fflush(stdout);
    return m;
}

// An EVP_PKEY_CTX for one kind of operation on a key, set up once and
// reused by every operation (as a server signs with one key).
struct KeyOperation {
    Ptr<EVP_PKEY> key;
    EVP_PKEY_CTX *ctx = nullptr;
    // The roles depend on the Kind. For signing, in is the digest (or the message for
    // digest_sign_fresh) and out receives the signature; for verification, in is the digest and
    // out holds the signature to check; for decryption, in is the ciphertext.
    std::vector<unsigned char> in, out;
    // The destructor body runs before the members are destroyed, so the context goes before the
    // key it was made from. ctx is an owning raw pointer: a copied KeyOperation would free it
    // twice, so pass it by reference.
    ~KeyOperation() { EVP_PKEY_CTX_free(ctx); }
};

// The operation of a row. set_up, prepare_input and perform each branch on it, so a new kind needs
// a look at all three.
enum class Kind { sign_pkcs1, sign_pss, verify_pkcs1, decrypt_oaep, dsa_sign, dsa_verify, digest_sign_fresh };

// Loads the DER key into lib and leaves k.ctx initialised for the kind, so that perform repeats
// the bare operation without paying for the setup. On false, whatever was made stays in k and is
// released by its destructor.
bool set_up(KeyOperation &k, OSSL_LIB_CTX *lib, const std::string &der, int type, Kind kind) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.data());
    k.key.reset(d2i_PrivateKey_ex(type, nullptr, &p, static_cast<long>(der.size()), lib, nullptr));
    if (!k.key || !(k.ctx = EVP_PKEY_CTX_new_from_pkey(lib, k.key.get(), nullptr))) return false;
    EVP_MD *sha256 = EVP_MD_fetch(lib, "SHA256", nullptr);
    bool ok = sha256 != nullptr;
    size_t size = static_cast<size_t>(EVP_PKEY_get_size(k.key.get()));
    // 32 bytes is the length of a SHA-256 digest, and the signing calls take them as a finished
    // digest, so a constant filling serves. The signers further down use the same bytes, which
    // lets their signatures be compared.
    k.in.assign(32, 0x5a);
    k.out.assign(size, 0);
    switch (kind) {
    // No initialisation here: perform makes a new digest context for each signature and takes just
    // the library context from k.ctx.
    case Kind::digest_sign_fresh:
        break;
    case Kind::sign_pkcs1:
    case Kind::verify_pkcs1:
    case Kind::sign_pss:
        // The init call has to come first, since the digest and padding settings apply to an
        // operation already chosen on the context. The && chain keeps a later setting from being
        // tried after a failure.
        ok = ok && (kind == Kind::verify_pkcs1 ? EVP_PKEY_verify_init(k.ctx) : EVP_PKEY_sign_init(k.ctx)) > 0 &&
             EVP_PKEY_CTX_set_signature_md(k.ctx, sha256) > 0 &&
             EVP_PKEY_CTX_set_rsa_padding(k.ctx, kind == Kind::sign_pss ? RSA_PKCS1_PSS_PADDING
                                                                         : RSA_PKCS1_PADDING) > 0;
        // The salt is as long as the digest, 32 bytes here, so both sides sign with the same salt
        // length instead of each provider's default.
        if (ok && kind == Kind::sign_pss) ok = EVP_PKEY_CTX_set_rsa_pss_saltlen(k.ctx, RSA_PSS_SALTLEN_DIGEST) > 0;
        break;
    case Kind::decrypt_oaep:
        // The OAEP digest and the MGF1 digest must both match those prepare_input encrypts with,
        // or the decryption fails.
        ok = ok && EVP_PKEY_decrypt_init(k.ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(k.ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
             EVP_PKEY_CTX_set_rsa_oaep_md(k.ctx, sha256) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(k.ctx, sha256) > 0;
        break;
    case Kind::dsa_sign:
    case Kind::dsa_verify:
        ok = ok && (kind == Kind::dsa_verify ? EVP_PKEY_verify_init(k.ctx) : EVP_PKEY_sign_init(k.ctx)) > 0 &&
             EVP_PKEY_CTX_set_signature_md(k.ctx, sha256) > 0;
        break;
    }
    EVP_MD_free(sha256);
    return ok;
}

// The input of a verification or a decryption: a signature or ciphertext
// made by OpenSSL's default provider with the same parameters.
bool prepare_input(KeyOperation &k, OSSL_LIB_CTX *plain, const std::string &der, int type, Kind kind) {
    // Signing kinds need nothing more than set_up provided. For the others this must run after
    // set_up, which fills k.in with the digest signed here and would overwrite the results stored
    // below.
    if (kind != Kind::verify_pkcs1 && kind != Kind::decrypt_oaep && kind != Kind::dsa_verify) return true;
    KeyOperation maker;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.data());
    maker.key.reset(d2i_PrivateKey_ex(type, nullptr, &p, static_cast<long>(der.size()), plain, nullptr));
    if (!maker.key || !(maker.ctx = EVP_PKEY_CTX_new_from_pkey(plain, maker.key.get(), nullptr))) return false;
    EVP_MD *sha256 = EVP_MD_fetch(plain, "SHA256", nullptr);
    std::vector<unsigned char> out(static_cast<size_t>(EVP_PKEY_get_size(maker.key.get())));
    size_t len = out.size();
    bool ok;
    if (kind == Kind::decrypt_oaep) {
        // perform checks that the decrypted length is 32, so this size and that check must change
        // together.
        std::vector<unsigned char> message(32, 0x42);
        ok = EVP_PKEY_encrypt_init(maker.ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(maker.ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
             EVP_PKEY_CTX_set_rsa_oaep_md(maker.ctx, sha256) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(maker.ctx, sha256) > 0 &&
             EVP_PKEY_encrypt(maker.ctx, out.data(), &len, message.data(), message.size()) > 0;
    } else {
        ok = EVP_PKEY_sign_init(maker.ctx) > 0 && EVP_PKEY_CTX_set_signature_md(maker.ctx, sha256) > 0 &&
             (type != EVP_PKEY_RSA || EVP_PKEY_CTX_set_rsa_padding(maker.ctx, RSA_PKCS1_PADDING) > 0) &&
             EVP_PKEY_sign(maker.ctx, out.data(), &len, k.in.data(), k.in.size()) > 0;
    }
    EVP_MD_free(sha256);
    // len went in as the capacity and came back as the length written. A DER-encoded DSA signature
    // can be shorter than EVP_PKEY_get_size, and perform passes out.size() to the verification, so
    // leftover bytes would become part of the signature.
    out.resize(len);
    if (kind == Kind::decrypt_oaep)
        k.in = out;
    else
        k.out = out;
    return ok;
}

// Runs one operation on a context prepared by set_up and, where needed, prepare_input. This is the
// part that gets timed, so work added here shows up in the row.
bool perform(KeyOperation &k, Kind kind) {
    std::vector<unsigned char> &out = k.out;
    size_t len;
    switch (kind) {
    case Kind::sign_pkcs1:
    case Kind::sign_pss:
    case Kind::dsa_sign:
        // The signing call overwrites len with the actual length, so it is reset to the full
        // capacity each time. out is not shrunk, which keeps it large enough for the next
        // signature.
        len = out.size();
        return EVP_PKEY_sign(k.ctx, out.data(), &len, k.in.data(), k.in.size()) > 0;
    case Kind::verify_pkcs1:
    case Kind::dsa_verify:
        // Only 1 means a valid signature: 0 is a mismatch and a negative value an error, and both
        // fail the row.
        return EVP_PKEY_verify(k.ctx, out.data(), out.size(), k.in.data(), k.in.size()) == 1;
    case Kind::digest_sign_fresh: {
        // As TLS and `openssl dgst` sign: a new digest-sign context each
        // time, over a message.
        EVP_MD_CTX *md = EVP_MD_CTX_new();
        len = out.size();
        bool ok = md && EVP_DigestSignInit_ex(md, nullptr, "SHA256", EVP_PKEY_CTX_get0_libctx(k.ctx), nullptr,
                                              k.key.get(), nullptr) > 0 &&
                  EVP_DigestSign(md, out.data(), &len, k.in.data(), k.in.size()) > 0;
        EVP_MD_CTX_free(md);
        return ok;
    }
    case Kind::decrypt_oaep: {
        // A 4096-bit modulus is 512 bytes, the largest among the rows; a longer RSA key would need
        // a larger buffer, as OpenSSL wants room for a modulus-sized output. The length is
        // checked, the plaintext's contents are not.
        unsigned char plain[512];
        len = sizeof plain;
        return EVP_PKEY_decrypt(k.ctx, plain, &len, k.in.data(), k.in.size()) > 0 && len == 32;
    }
    }
    return false;
}

// Returns the key as DER so that each library context can decode its own copy of the same key. An
// empty string means generation failed. The free calls below accept null, so a failure at any
// stage still releases what was made.
std::string make_key(OSSL_LIB_CTX *plain, int type, int bits) {
    EVP_PKEY *key = nullptr;
    if (type == EVP_PKEY_RSA) {
        key = EVP_PKEY_Q_keygen(plain, nullptr, "RSA", static_cast<size_t>(bits));
    } else {
        // DSA needs two stages: domain parameters first (a p of the given bits and a 256-bit q, as
        // long as the SHA-256 digest), then a key pair on them. If either fails, key stays null.
        EVP_PKEY_CTX *pctx = EVP_PKEY_CTX_new_from_name(plain, "DSA", nullptr);
        EVP_PKEY *params = nullptr;
        if (pctx && EVP_PKEY_paramgen_init(pctx) > 0 && EVP_PKEY_CTX_set_dsa_paramgen_bits(pctx, bits) > 0 &&
            EVP_PKEY_CTX_set_dsa_paramgen_q_bits(pctx, 256) > 0 && EVP_PKEY_paramgen(pctx, &params) > 0) {
            EVP_PKEY_CTX *kctx = EVP_PKEY_CTX_new_from_pkey(plain, params, nullptr);
            if (kctx && EVP_PKEY_keygen_init(kctx) > 0) EVP_PKEY_keygen(kctx, &key);
            EVP_PKEY_CTX_free(kctx);
        }
        EVP_PKEY_free(params);
        EVP_PKEY_CTX_free(pctx);
    }
    std::string der = key ? private_der(key) : "";
    EVP_PKEY_free(key);
    return der;
}

// A snapshot of the provider's running totals of private-key operations. main reads before and
// after a trial operation; a total that moved shows that the operation ran in numora and not in
// the default provider beside it.
struct Counters {
    const Context *numora;
    uint64_t rsa = 0, dsa = 0;
    void read() {
        uint64_t r = 0, d = 0;
        if (numora->numora == nullptr) return;
        // The parameters hold the addresses of r and d, and the provider writes through them. A
        // counter it does not report stays 0.
        OSSL_PARAM params[] = {OSSL_PARAM_construct_uint64("numora-rsa-private-operations", &r),
                               OSSL_PARAM_construct_uint64("numora-dsa-signatures", &d), OSSL_PARAM_construct_end()};
        OSSL_PROVIDER_get_params(numora->numora, params);
        rsa = r;
        dsa = d;
    }
};

#ifdef NUMORA_BENCH_PK
class Sha256 final : public numora::pk::HashFunction {
public:
    std::string_view name() const override { return "sha256"; }
    size_t length() const override { return 32; }
    size_t block_length() const override { return 64; }
    // With no hash context this class can only describe SHA-256, not compute it, so its users must
    // hand over a finished digest.
    std::unique_ptr<numora::pk::HashContext> start() const override { return nullptr; }  // digests are given
};

// The scheme library's RSA signature of a SHA-256 digest: the encoding and
// the private-key operation the provider calls, with a blinding pair kept
// for the key as the provider keeps them, without the provider.
struct SchemeSigner {
    std::unique_ptr<const numora::pk::RsaPrivateKey> key;
    numora::pk::RsaBlinding blinding;
    Sha256 hash;
    std::vector<unsigned char> digest = std::vector<unsigned char>(32, 0x5a), sig;

    bool set_up(EVP_PKEY *pkey) {
        // The order fixes the meaning: bytes[i] is passed by position to RsaPrivateNumbers below,
        // so names and initialiser must be reordered together.
        const char *names[] = {OSSL_PKEY_PARAM_RSA_N, OSSL_PKEY_PARAM_RSA_E, OSSL_PKEY_PARAM_RSA_D,
                               OSSL_PKEY_PARAM_RSA_FACTOR1, OSSL_PKEY_PARAM_RSA_FACTOR2,
                               OSSL_PKEY_PARAM_RSA_EXPONENT1, OSSL_PKEY_PARAM_RSA_EXPONENT2,
                               OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
        std::vector<unsigned char> bytes[8];
        for (int i = 0; i < 8; ++i) {
            // A null pointer makes EVP_PKEY_get_bn_param allocate the number, which is then this
            // loop's to free.
            BIGNUM *bn = nullptr;
            if (!EVP_PKEY_get_bn_param(pkey, names[i], &bn)) return false;
            bytes[i].resize(static_cast<size_t>(BN_num_bytes(bn)));
            BN_bn2bin(bn, bytes[i].data());
            BN_free(bn);
        }
        // OpenSSL's factor1, factor2 and coefficient1 are PKCS#1's p, q and
        // qInv = q^-1 mod p.
        numora::pk::RsaPrivateNumbers n{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]};
        if (numora::pk::RsaPrivateKey::prepare(n, key) != numora::pk::Status::ok) return false;
        sig.resize(key->bytes());
        return true;
    }
    // Encodes the digest to a block, then applies the private key to it, writing into sig.
    // blinding goes in by address because the pair is kept from one signature to the next.
    bool sign() {
        numora::pk::Bytes block;
        return numora::pk::pkcs1_signature_encode(hash, digest, key->bits(), block) == numora::pk::Status::ok &&
               key->apply(block, sig, numora::pk::library_random(), &blinding) == numora::pk::Status::ok;
    }
};

// The library alone: the same encoding, then big_modexp_crt on the key's
// records with R^2 computed once, without blinding or a check: the floor
// of any signature made on numora.
struct BareSigner {
    // Zeroed so that words is null until big_init has run; the destructor relies on this when
    // set_up stopped part way.
    bignum p{}, q{}, dp{}, dq{}, qinv{}, rr_p{}, rr_q{}, base{}, result{};
    int32_t bits = 0;
    size_t bytes = 0;
    Sha256 hash;
    std::vector<unsigned char> digest = std::vector<unsigned char>(32, 0x5a), sig;

    ~BareSigner() {
        for (bignum *b : {&p, &q, &dp, &dq, &qinv, &rr_p, &rr_q, &base, &result})
            if (b->words) big_finish(b);
    }
    bool set_up(EVP_PKEY *pkey) {
        // PKCS#1's numbers in big_modexp_crt's order: its p is the key's q
        // (OpenSSL's factor2), its exponent dQ, and the coefficient qInv
        // = q^-1 mod p is then p^-1 mod q as the call wants it.
        struct { const char *name; bignum *to; } numbers[] = {
            {OSSL_PKEY_PARAM_RSA_FACTOR2, &p}, {OSSL_PKEY_PARAM_RSA_FACTOR1, &q},
            {OSSL_PKEY_PARAM_RSA_EXPONENT2, &dp}, {OSSL_PKEY_PARAM_RSA_EXPONENT1, &dq},
            {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &qinv}};
        // For 2048 bits this gives 256 bytes, and 66 words for the full-size numbers below: 64 for
        // the modulus and two to spare.
        bits = EVP_PKEY_get_bits(pkey);
        bytes = static_cast<size_t>((bits + 7) / 8);
        for (auto &n : numbers) {
            BIGNUM *bn = nullptr;
            if (!EVP_PKEY_get_bn_param(pkey, n.name, &bn)) return false;
            std::vector<unsigned char> be(static_cast<size_t>(BN_num_bytes(bn)));
            BN_bn2bin(bn, be.data());
            BN_free(bn);
            // Dividing by 4 rounds down, and the extra 2 covers the remainder: a 128-byte prime
            // gets 34 words and needs 32, while 129 bytes also get 34 and need 33.
            if (big_init(n.to, static_cast<int32_t>(be.size() / 4 + 2)) != BIG_SUCCESS) return false;
            zel2bignum(n.to, be.data(), be.size());
        }
        int32_t words = static_cast<int32_t>(bytes / 4 + 2);
        // p and q must be loaded by now, as the R^2 values are derived from them. They are
        // computed once here and reused by every sign call, so their cost stays out of the timing.
        if (big_init(&rr_p, words) || big_init(&rr_q, words) || big_init(&base, words) || big_init(&result, words) ||
            big_mont_rr(&rr_p, &p) || big_mont_rr(&rr_q, &q))
            return false;
        sig.resize(bytes);
        return true;
    }
    bool sign() {
        numora::pk::Bytes block;
        if (numora::pk::pkcs1_signature_encode(hash, digest, bits, block) != numora::pk::Status::ok) return false;
        zel2bignum(&base, block.data(), block.size());
        if (big_modexp_crt(&result, &base, &dp, &dq, &p, &q, &qinv, &rr_p, &rr_q) != BIG_SUCCESS) return false;
        bignum2zel(sig.data(), &result, sig.size());
        return true;
    }
};
#endif

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MODULES [--rounds N] [--markdown FILE] [--quick]\n", argv[0]);
        return 2;
    }
    // strcmp gives 0 for "-", which leaves modules null. That also turns off the checks below that
    // the work ran on numora.
    const char *modules = std::strcmp(argv[1], "-") ? argv[1] : nullptr;
    int rounds = 15;
    double batch_seconds = 0.02;
    const char *markdown = nullptr;
    for (int i = 2; i < argc; ++i) {
        // An option missing its value as the last argument falls through to the unknown-argument
        // error.
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--markdown") && i + 1 < argc)
            markdown = argv[++i];
        else if (!std::strcmp(argv[i], "--quick")) {
            // Arguments apply in order: "--quick --rounds 9" runs 9 rounds of 5 ms batches, while
            // "--rounds 9 --quick" ends with 3 rounds.
            rounds = 3;
            batch_seconds = 0.005;
        } else {
            std::fprintf(stderr, "%s: unknown argument %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    Context numora(modules), plain(nullptr);
    if (!numora.error.empty() || !plain.error.empty()) {
        std::fprintf(stderr, "%s%s\n", numora.error.c_str(), plain.error.c_str());
        return 1;
    }
    Counters counters{&numora};
    std::printf("%-34s %12s %12s %8s\n", "row (us per operation)", "numora", "OpenSSL", "ratio");
    std::vector<Measured> results;
    auto failed = [&](const char *what) {
        std::fprintf(stderr, "%s: %s\n", what, errors().c_str());
        return 1;
    };

    struct KeyRow {
        const char *name;
        int type, bits;
        Kind kind;
    };
    const KeyRow rows[] = {
        {"RSA-2048 sign PKCS#1 v1.5 SHA-256", EVP_PKEY_RSA, 2048, Kind::sign_pkcs1},
        {"RSA-2048 sign PSS SHA-256", EVP_PKEY_RSA, 2048, Kind::sign_pss},
        {"RSA-2048 sign, new context each", EVP_PKEY_RSA, 2048, Kind::digest_sign_fresh},
        {"RSA-2048 verify PKCS#1 v1.5", EVP_PKEY_RSA, 2048, Kind::verify_pkcs1},
        {"RSA-2048 decrypt OAEP SHA-256", EVP_PKEY_RSA, 2048, Kind::decrypt_oaep},
        {"RSA-3072 sign PKCS#1 v1.5 SHA-256", EVP_PKEY_RSA, 3072, Kind::sign_pkcs1},
        {"RSA-3072 sign PSS SHA-256", EVP_PKEY_RSA, 3072, Kind::sign_pss},
        {"RSA-3072 verify PKCS#1 v1.5", EVP_PKEY_RSA, 3072, Kind::verify_pkcs1},
        {"RSA-3072 decrypt OAEP SHA-256", EVP_PKEY_RSA, 3072, Kind::decrypt_oaep},
        {"RSA-4096 sign PKCS#1 v1.5 SHA-256", EVP_PKEY_RSA, 4096, Kind::sign_pkcs1},
        {"RSA-4096 sign PSS SHA-256", EVP_PKEY_RSA, 4096, Kind::sign_pss},
        {"RSA-4096 verify PKCS#1 v1.5", EVP_PKEY_RSA, 4096, Kind::verify_pkcs1},
        {"RSA-4096 decrypt OAEP SHA-256", EVP_PKEY_RSA, 4096, Kind::decrypt_oaep},
        {"DSA-2048 sign SHA-256", EVP_PKEY_DSA, 2048, Kind::dsa_sign},
        {"DSA-2048 verify SHA-256", EVP_PKEY_DSA, 2048, Kind::dsa_verify},
    };
    std::string keys[2][3];  // RSA 2048/3072/4096, DSA 2048
    auto key_for = [&](int type, int bits) -> std::string & {
        // 2048, 3072 and 4096 bits map to 0, 1 and 2, since (3072 - 2048) / 1024 is 1; another RSA
        // size would need a different table. A key is made on first use and shared by later rows.
        std::string &k = type == EVP_PKEY_RSA ? keys[0][(bits - 2048) / 1024] : keys[1][0];
        if (k.empty()) k = make_key(plain.ctx.get(), type, bits);
        return k;
    };
    for (const KeyRow &row : rows) {
        const std::string &der = key_for(row.type, row.bits);
        if (der.empty()) return failed("key generation");
        KeyOperation on_numora, on_openssl;
        // Both sides use one key, but each gets its own input: OAEP and DSA are randomised, so
        // ciphertexts and DSA signatures differ in bytes between the sides.
        if (!set_up(on_numora, numora.ctx.get(), der, row.type, row.kind) ||
            !set_up(on_openssl, plain.ctx.get(), der, row.type, row.kind) ||
            !prepare_input(on_numora, plain.ctx.get(), der, row.type, row.kind) ||
            !prepare_input(on_openssl, plain.ctx.get(), der, row.type, row.kind))
            return failed(row.name);
        // The numora side must do its private-key operations on numora.
        counters.read();
        uint64_t rsa = counters.rsa, dsa = counters.dsa;
        double unused = 0;
        if (!timed([&] { return perform(on_numora, row.kind); })(unused)) return failed(row.name);
        counters.read();
        // Verification uses the public key and moves neither counter, so it is exempt from the
        // check.
        bool private_op = row.kind != Kind::verify_pkcs1 && row.kind != Kind::dsa_verify;
        if (modules && private_op && counters.rsa == rsa && counters.dsa == dsa) {
            std::fprintf(stderr, "%s: left out: the operation did not run on numora\n", row.name);
            Measured m{row.name};
            m.left_out = true;
            results.push_back(m);
            continue;
        }
        results.push_back(interleave(row.name, {"numora", timed([&] { return perform(on_numora, row.kind); })},
                                     {"OpenSSL", timed([&] { return perform(on_openssl, row.kind); })}, rounds,
                                     batch_seconds));
    }

    // TLS 1.3: the server's time in full handshakes, RSA-2048 certificate.
    {
        const std::string &der = key_for(EVP_PKEY_RSA, 2048);
        auto plain_key = key_in(plain.ctx.get(), der), numora_key = key_in(numora.ctx.get(), der);
        auto cert = self_signed(plain.ctx.get(), plain_key.get());
        if (!plain_key || !numora_key || !cert) return failed("TLS key and certificate");
        auto numora_server = server_context(numora.ctx.get(), cert.get(), numora_key.get(), TLS1_3_VERSION,
                                            TLS1_3_VERSION);
        auto plain_server = server_context(plain.ctx.get(), cert.get(), plain_key.get(), TLS1_3_VERSION,
                                           TLS1_3_VERSION);
        // One client on the default provider serves both sides, so the server is all that changes
        // between them.
        auto client = client_context(plain.ctx.get(), cert.get(), TLS1_3_VERSION, TLS1_3_VERSION);
        if (!numora_server || !plain_server || !client) return failed("TLS contexts");
        auto server_side = [&](SSL_CTX *server) -> Operation {
            // server is copied because it is a parameter of the outer lambda and is gone when that
            // returns; client is captured by reference and lives to the end of the block. Only the
            // server's seconds are added, which is why timed is not used.
            return [&, server](double &seconds) {
                Handshake h = handshake(server, client.get());
                if (!h.ok) std::fprintf(stderr, "handshake: %s\n", h.error.c_str());
                seconds += h.server_seconds;
                return h.ok;
            };
        };
        counters.read();
        uint64_t rsa = counters.rsa;
        double unused = 0;
        if (!server_side(numora_server.get())(unused)) return 1;
        counters.read();
        if (modules && counters.rsa == rsa) {
            std::fprintf(stderr, "TLS 1.3: the server's signature did not run on numora\n");
            return 1;
        }
        // The batches are three times as long, 0.06 s or 0.015 s with --quick, counted in server
        // time alone, so the client's share makes them longer on the clock.
        results.push_back(interleave("TLS 1.3 handshake, server, RSA-2048", {"numora", server_side(numora_server.get())},
                                     {"OpenSSL", server_side(plain_server.get())}, rounds, batch_seconds * 3));
    }

    // Declared outside the #ifdef so that the report compiles either way; left untouched, ok is
    // false and their paragraphs are skipped. They are not in results, so a failure has to return
    // here.
    Measured glue, bare_glue;
#ifdef NUMORA_BENCH_PK
    // The glue: the provider's signature against the scheme library's.
    {
        const std::string &der = key_for(EVP_PKEY_RSA, 2048);
        KeyOperation on_numora;
        SchemeSigner scheme;
        auto plain_key = key_in(plain.ctx.get(), der);
        if (!set_up(on_numora, numora.ctx.get(), der, EVP_PKEY_RSA, Kind::sign_pkcs1) || !plain_key ||
            !scheme.set_up(plain_key.get()))
            return failed("glue row");
        glue = interleave("RSA-2048 sign: provider / schemes",
                          {"provider", timed([&] { return perform(on_numora, Kind::sign_pkcs1); })},
                          {"schemes", timed([&] { return scheme.sign(); })}, rounds, batch_seconds);
        if (!glue.ok) return 1;
        // The same signature, bytes for bytes, from the library alone.
        BareSigner bare;
        // PKCS#1 v1.5 signatures are deterministic, so the same key and digest must give identical
        // bytes. The comparison runs before the timing, so a row is not measured on a wrong
        // result.
        if (!bare.set_up(plain_key.get()) || !bare.sign() || !scheme.sign() || bare.sig != scheme.sig)
            return failed("RSA-2048 big_modexp_crt and padding: not the scheme library's signature");
        bare_glue = interleave("RSA-2048 sign: provider / big_modexp_crt",
                               {"provider", timed([&] { return perform(on_numora, Kind::sign_pkcs1); })},
                               {"big_modexp_crt", timed([&] { return bare.sign(); })}, rounds, batch_seconds);
        if (!bare_glue.ok) return 1;
    }
#endif

    if (markdown) {
        FILE *f = std::fopen(markdown, "w");
        if (!f) return failed(markdown);
        std::fprintf(f, "| operation | numora provider | OpenSSL default provider | ratio | numora per second |\n");
        std::fprintf(f, "|---|---:|---:|---:|---:|\n");
        for (const Measured &m : results) {
            // A left-out row also has ok false, so it prints this line and is then passed over by
            // the next test.
            if (m.left_out) std::fprintf(f, "| %s | not on numora | | | |\n", m.row.c_str());
            if (!m.ok) continue;
            // Times are kept in seconds: 0.0005 prints as 500.0 µs and 2000 per second.
            std::fprintf(f, "| %s | %.1f µs | %.1f µs | %.3f | %.0f |\n", m.row.c_str(), m.numora * 1e6, m.other * 1e6,
                         m.ratio, 1 / m.numora);
        }
        if (glue.ok)
            std::fprintf(f, "\nThe provider's RSA-2048 PKCS#1 v1.5 signature takes %.3f of the time of the same "
                            "encoding and blinded, checked `big_modexp_crt` (a blinding pair kept for the key) "
                            "called from the scheme library directly (%.1f µs against %.1f µs).\n",
                         glue.ratio, glue.numora * 1e6, glue.other * 1e6);
        if (bare_glue.ok)
            std::fprintf(f, "Against the same encoding and `big_modexp_crt` alone (R² given; no blinding, no "
                            "check), the floor of a signature on numora: %.3f (%.1f µs against %.1f µs).\n",
                         bare_glue.ratio, bare_glue.numora * 1e6, bare_glue.other * 1e6);
        std::fclose(f);
    }
    for (const Measured &m : results)
        if (!m.ok && !m.left_out) return 1;
    return 0;
}
