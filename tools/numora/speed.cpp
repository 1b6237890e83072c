// numora speed: modular exponentiation and the RSA private-key operation,
// numora against OpenSSL and GMP when the tool was built with them. Each
// implementation is timed in turn, round after round, so that noise on a
// shared machine touches all of them alike; the table shows medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "codec.h"
#include "digest.h"
#include "keys.h"
#include "tool.h"

#ifdef NUMORA_TOOL_OPENSSL
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#endif
#ifdef NUMORA_TOOL_GMP
#include <gmp.h>
#endif

namespace tool {

namespace {

using Clock = std::chrono::steady_clock;
// Odd, so that the middle index 5 / 2 = 2 of the sorted samples in measure() is a true median,
// with two samples on either side.
constexpr int rounds = 5;
// The least time, in milliseconds, that one sample covers. With five rounds, an implementation
// takes at least 100 ms per table row.
constexpr double round_ms = 20;

// An implementation of one operation: runs it once and returns the result
// as big-endian bytes, so that the implementations can be compared.
using Op = std::function<std::vector<uint8_t>()>;

// Mean milliseconds per call, found by repeating op until round_ms has passed. An op of 3 ms runs
// 7 times and gives 21 / 7 = 3; one slower than 20 ms runs just once. The test comes after the
// call, so count is at least 1 in the division.
double time_once(const Op &op) {
    const auto start = Clock::now();
    long count = 0;
    double elapsed = 0;
    do {
        op();
        ++count;
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } while (elapsed < round_ms);
    return elapsed / static_cast<double>(count);
}

// Medians of interleaved rounds, one per implementation (absent ones stay
// empty).
std::vector<std::optional<double>> measure(const std::vector<std::optional<Op>> &ops) {
    // One list of samples per implementation, at the same index as in ops, so that the medians
    // keep the column order that row() prints.
    std::vector<std::vector<double>> samples(ops.size());
    // The round is the outer loop. With the loops swapped, a burst of load could fall entirely on
    // one implementation and distort its ratio to the others.
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i]) samples[i].push_back(time_once(*ops[i]));
    std::vector<std::optional<double>> medians(ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        // An absent implementation has no samples. Its median stays empty, which cell() prints as
        // a dash; without this check the index below would read past an empty vector.
        if (samples[i].empty()) continue;
        std::sort(samples[i].begin(), samples[i].end());
        medians[i] = samples[i][samples[i].size() / 2];
    }
    return medians;
}

// Milliseconds and operations per second, and for OpenSSL and GMP their
// time over numora's.
std::string cell(const std::optional<double> &t, const std::optional<double> &base) {
    char buf[64];
    if (!t) return "-";
    const int digits = *t < 0.01 ? 5 : *t < 0.1 ? 4 : 3;   // three significant ones at least
    // No base means numora's own column, which has no ratio. With t = 3 and base = 2 the cell
    // shows 3.000 ms, 333/s and (1.50), so numora took two thirds of the other's time.
    if (!base) {
        std::snprintf(buf, sizeof buf, "%.*f %7.0f/s", digits, *t, 1000 / *t);
    } else {
        std::snprintf(buf, sizeof buf, "%.*f %7.0f/s (%.2f)", digits, *t, 1000 / *t, *t / *base);
    }
    return buf;
}

#ifdef NUMORA_TOOL_OPENSSL
// Lets unique_ptr release a BIGNUM through BN_free, since plain delete would be wrong for an
// object that OpenSSL allocated.
struct BnDeleter {
    void operator()(BIGNUM *b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;
Bn bn(const Num &n) {
    const std::vector<uint8_t> b = n.bytes();
    // The null third argument makes BN_bin2bn allocate a new BIGNUM, which the returned Bn owns.
    return Bn(BN_bin2bn(b.data(), static_cast<int>(b.size()), nullptr));
}
std::vector<uint8_t> bn_bytes(const BIGNUM *b) {
    // BN_bn2bin writes exactly BN_num_bytes bytes without leading zeros, so zero gives an empty
    // vector, as Mpz::bytes() does.
    std::vector<uint8_t> out(static_cast<size_t>(BN_num_bytes(b)));
    BN_bn2bin(b, out.data());
    return out;
}
#endif

#ifdef NUMORA_TOOL_GMP
// Owns an mpz_t from init to clear. The operations hold these through shared_ptr, because
// std::function needs a callable that can be copied and an Mpz cannot be.
struct Mpz {
    mpz_t v;
    explicit Mpz(const Num &n) {
        mpz_init(v);
        const std::vector<uint8_t> b = n.bytes();
        // The arguments after the count mean most significant word first, words of one byte,
        // big-endian, with no unused bits: a plain big-endian byte string.
        mpz_import(v, b.size(), 1, 1, 1, 0, b.data());
    }
    Mpz() { mpz_init(v); }
    ~Mpz() { mpz_clear(v); }
    // A member-wise copy would share the limb storage, and both destructors would then clear it.
    Mpz(const Mpz &) = delete;
    Mpz &operator=(const Mpz &) = delete;
    std::vector<uint8_t> bytes() const {
        // Base 2 makes mpz_sizeinbase exact, so the buffer has just the bytes needed. For zero it
        // returns 1, which gives a one-byte buffer.
        std::vector<uint8_t> out((mpz_sizeinbase(v, 2) + 7) / 8);
        size_t count = 0;
        mpz_export(out.data(), &count, 1, 1, 1, 0, v);
        // mpz_export reports zero words for the value zero, so the spare byte is dropped and the
        // result is empty.
        out.resize(count);
        return out;
    }
};
#endif

// Removes leading zero bytes, so that results of fixed length, such as a raw RSA block of k bytes,
// compare equal to shortest forms. Zero becomes the empty vector.
std::vector<uint8_t> trimmed(std::vector<uint8_t> b) {
    b.erase(b.begin(), std::find_if(b.begin(), b.end(), [](uint8_t x) { return x != 0; }));
    return b;
}

// Every implementation must give the same result before it is timed, or,
// where the results are random (signatures), one that `valid` accepts.
void row(const char *name, int32_t bits, const std::vector<std::optional<Op>> &ops,
         const std::function<bool(const std::vector<uint8_t> &)> &valid = {}) {
    // The result of ops[0], which the others must match. The callers always fill entry 0 with
    // numora and pass three entries, as the fixed columns below require.
    std::vector<uint8_t> first;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (!ops[i]) continue;
        std::vector<uint8_t> r = trimmed((*ops[i])());
        if (i == 0) first = r;
        // With `valid` the results are judged one by one and never compared with each other. It
        // receives the trimmed bytes, which leaves a DER signature intact because that starts with
        // 30.
        if (valid ? !valid(r) : r != first) fail(std::string("speed: the implementations disagree on ") + name);
    }
    const auto t = measure(ops);
    std::printf("%-22s %5d %20s %27s %27s\n", name, bits, cell(t[0], std::nullopt).c_str(),
                cell(t[1], t[0]).c_str(), cell(t[2], t[0]).c_str());
    // A row with three implementations takes at least 300 ms to measure, so each is flushed as
    // soon as it is ready.
    flush_stdout();
}

#ifdef NUMORA_TOOL_OPENSSL
std::shared_ptr<EVP_PKEY> openssl_key(const std::string &pem) {
    // The memory BIO reads from pem's own storage without copying it. That is sound here because
    // the BIO ends with this function, before the caller's string does.
    std::shared_ptr<BIO> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    std::shared_ptr<EVP_PKEY> pkey(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!pkey) fail("speed: OpenSSL does not take the key");
    return pkey;
}

// OpenSSL's RSA operation without padding on `in`, the private one
// (EVP_PKEY_decrypt: blinded, constant time, checked) or the public one.
Op openssl_raw_rsa(const std::shared_ptr<EVP_PKEY> &pkey, bool is_private, const std::vector<uint8_t> &in) {
    // The context is set up once, outside the timed call, and the returned closure shares it. It
    // holds its own reference to the key, so the closure need not capture pkey.
    std::shared_ptr<EVP_PKEY_CTX> pctx(EVP_PKEY_CTX_new(pkey.get(), nullptr), EVP_PKEY_CTX_free);
    // The order matters: the padding can be set only after the init call has chosen the operation.
    if (!pctx || (is_private ? EVP_PKEY_decrypt_init(pctx.get()) : EVP_PKEY_encrypt_init(pctx.get())) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx.get(), RSA_NO_PADDING) <= 0)
        fail("speed: OpenSSL does not take the key");
    return [=] {
        // Without padding OpenSSL wants an input exactly as long as the modulus, and the output is
        // no longer than that. Callers therefore pass `in` filled up to k bytes, and its size
        // serves for both.
        std::vector<uint8_t> out(in.size());
        size_t len = out.size();
        const int rc = is_private ? EVP_PKEY_decrypt(pctx.get(), out.data(), &len, in.data(), in.size())
                                  : EVP_PKEY_encrypt(pctx.get(), out.data(), &len, in.data(), in.size());
        if (rc <= 0) fail("speed: OpenSSL's RSA operation failed");
        out.resize(len);
        return out;
    };
}
#endif

#ifdef NUMORA_TOOL_GMP
// The DER SEQUENCE of two positive INTEGERs of at most 120 bytes together,
// as a DSA signature (r, s) is written, from their big-endian bytes.
std::vector<uint8_t> der_pair(const std::vector<uint8_t> &r, const std::vector<uint8_t> &s) {
    std::vector<uint8_t> body;
    for (const std::vector<uint8_t> *n : {&r, &s}) {
        // A DER INTEGER is signed, so a leading byte of 80 or more needs a zero before it to stay
        // positive. An empty number is zero and is written as 02 01 00.
        const bool pad = n->empty() || ((*n)[0] & 0x80);
        body.push_back(0x02);
        body.push_back(static_cast<uint8_t>(n->size() + pad));
        if (pad) body.push_back(0);
        body.insert(body.end(), n->begin(), n->end());
    }
    // Both values, two headers of two bytes and two pad bytes come to at most 120 + 4 + 2 = 126,
    // below 128, so one length byte is enough. The size is taken before the insertion: r = 80 and
    // s = 05 give 30 07 02 02 00 80 02 01 05.
    body.insert(body.begin(), {0x30, static_cast<uint8_t>(body.size())});
    return body;
}
#endif

// DSA signing and verification of a SHA-256 digest with a key of L = bits.
void dsa_rows(int32_t bits) {
    Progress progress(false);
    const DsaKey key = dsa_generate(bits, progress);
    const std::vector<uint8_t> digest = tool::digest(Hash::sha256, std::vector<uint8_t>{'n', 'u', 'm', 'o', 'r', 'a'});
    // Judges any implementation's signature with numora's own verification, after decoding r and s
    // from DER. Signatures differ from call to call, so they cannot be compared byte by byte.
    const auto verifies = [&key, &digest](const std::vector<uint8_t> &der) {
        const std::vector<Num> rs = der_decode("DSASignature", {"r", "s"}, der, "speed");
        return dsa_verify(key, digest, rs[0], rs[1]);
    };
    Num r0, s0;
    dsa_sign(key, digest, &r0, &s0);
    // One signature made in advance, so that every implementation verifies the same (r0, s0):
    // OpenSSL takes it as DER, the others as numbers.
    const std::vector<uint8_t> signature = dsa_signature_der(r0, s0);

    std::vector<std::optional<Op>> sign(3), verify(3);
    // Captures by reference, which holds because row() calls the operations before this function
    // returns.
    sign[0] = [&] {
        Num r, s;
        dsa_sign(key, digest, &r, &s);
        return dsa_signature_der(r, s);
    };
    verify[0] = [&] { return std::vector<uint8_t>{static_cast<uint8_t>(dsa_verify(key, digest, r0, s0))}; };
#ifdef NUMORA_TOOL_OPENSSL
    const std::shared_ptr<EVP_PKEY> pkey = openssl_key(dsa_private_pem(key));
    // Two contexts, since one is initialised for a single operation. Both are prepared here, so
    // the timed calls leave out their setup.
    std::shared_ptr<EVP_PKEY_CTX> sctx(EVP_PKEY_CTX_new(pkey.get(), nullptr), EVP_PKEY_CTX_free);
    std::shared_ptr<EVP_PKEY_CTX> vctx(EVP_PKEY_CTX_new(pkey.get(), nullptr), EVP_PKEY_CTX_free);
    if (!sctx || !vctx || EVP_PKEY_sign_init(sctx.get()) <= 0 || EVP_PKEY_verify_init(vctx.get()) <= 0)
        fail("speed: OpenSSL does not take the DSA key");
    sign[1] = [=, &digest] {
        // EVP_PKEY_get_size is an upper bound. The DER length varies with the leading bits of r
        // and s, so the call sets length and the vector is cut to it.
        std::vector<uint8_t> out(EVP_PKEY_get_size(pkey.get()));
        size_t length = out.size();
        if (EVP_PKEY_sign(sctx.get(), out.data(), &length, digest.data(), digest.size()) <= 0)
            fail("speed: OpenSSL's DSA signature failed");
        out.resize(length);
        return out;
    };
    verify[1] = [=, &digest, &signature] {
        // The result is 1 for a good signature, 0 for a bad one and possibly negative on error;
        // comparing with 1 turns the last two into a zero byte.
        const int ok = EVP_PKEY_verify(vctx.get(), signature.data(), signature.size(), digest.data(), digest.size());
        return std::vector<uint8_t>{static_cast<uint8_t>(ok == 1)};
    };
#endif
#ifdef NUMORA_TOOL_GMP
    auto p = std::make_shared<Mpz>(key.p), q = std::make_shared<Mpz>(key.q), g = std::make_shared<Mpz>(key.g);
    auto x = std::make_shared<Mpz>(key.x), y = std::make_shared<Mpz>(key.y);
    auto z = std::make_shared<Mpz>(dsa_digest_number(digest, key.q));
    auto r = std::make_shared<Mpz>(r0), s = std::make_shared<Mpz>(s0);
    // Scratch numbers, allocated once and shared by the signing and verifying closures. Each
    // closure writes them before reading them, and the operations run one after another, so
    // nothing carries over.
    auto k = std::make_shared<Mpz>(), t = std::make_shared<Mpz>(), u = std::make_shared<Mpz>();
    // The deleter calls gmp_randclear, so the state has to be initialised right after this, before
    // anything can release it.
    std::shared_ptr<__gmp_randstate_struct> state(new __gmp_randstate_struct, [](__gmp_randstate_struct *st) {
        gmp_randclear(st);
        delete st;
    });
    gmp_randinit_default(state.get());
    gmp_randseed_ui(state.get(), 20270103);
    sign[2] = [=] {
        // k uniform in [1, q - 1]; r = (g^k mod p) mod q, s = k^-1 (z + x r) mod q.
        do mpz_urandomm(k->v, state.get(), q->v);
        while (mpz_sgn(k->v) == 0);
        // mpz_powm_sec needs an exponent above zero and an odd modulus; the loop above ensures the
        // first, the prime p the second.
        mpz_powm_sec(t->v, g->v, k->v, p->v);
        mpz_mod(t->v, t->v, q->v);
        mpz_invert(u->v, k->v, q->v);
        // From here k->v holds the running value of s. The nonce is no longer needed, as its
        // inverse is already in u; the inversion must therefore come first.
        mpz_mul(k->v, x->v, t->v);
        mpz_add(k->v, k->v, z->v);
        mpz_mul(k->v, k->v, u->v);
        mpz_mod(k->v, k->v, q->v);
        return der_pair(t->bytes(), k->bytes());
    };
    auto w = std::make_shared<Mpz>(), v = std::make_shared<Mpz>();
    verify[2] = [=] {
        // w = s^-1; (g^(z w) y^(r w) mod p) mod q = r.
        mpz_invert(w->v, s->v, q->v);
        mpz_mul(t->v, z->v, w->v);
        mpz_mod(t->v, t->v, q->v);
        mpz_mul(u->v, r->v, w->v);
        mpz_mod(u->v, u->v, q->v);
        mpz_powm(v->v, g->v, t->v, p->v);
        // w is reused for the second power, which is possible only because both exponents, t and
        // u, have been computed from it by now.
        mpz_powm(w->v, y->v, u->v, p->v);
        mpz_mul(v->v, v->v, w->v);
        mpz_mod(v->v, v->v, p->v);
        mpz_mod(v->v, v->v, q->v);
        return std::vector<uint8_t>{static_cast<uint8_t>(mpz_cmp(v->v, r->v) == 0)};
    };
#endif
    row("DSA sign", bits, sign, verifies);
    // A check against 1 rather than mere agreement, since implementations that all rejected the
    // signature would agree too. A rejection is a zero byte, which trimmed() turns into an empty
    // vector.
    row("DSA verify", bits, verify, [](const std::vector<uint8_t> &r) { return r == std::vector<uint8_t>{1}; });
}

void run_speed(const std::vector<int32_t> &sizes) {
    std::printf("numora speed: milliseconds and operations per second, median of %d interleaved rounds;\n", rounds);
    std::printf("in brackets the other's time over numora's (above 1: numora is faster)\n\n");
    std::printf("%-22s %5s %20s %27s %27s\n", "operation", "bits", "numora", "OpenSSL", "GMP");
    for (int32_t bits : sizes) {
        // m^e mod n for a random odd modulus and a full-size exponent.
        Num n = Num::random_bits(bits);
        // Montgomery arithmetic, used by numora and OpenSSL here, works only for an odd modulus.
        n.set_bit(0);
        // rr is computed outside the timed call, just as OpenSSL's Montgomery context is below, so
        // neither side is charged for its setup.
        const Num e = Num::random_bits(bits), base = random_below(n), rr = mont_rr(n);
        std::vector<std::optional<Op>> ops(3);
        ops[0] = [&] { return modexp_odd(base, e, n, &rr).bytes(); };
#ifdef NUMORA_TOOL_OPENSSL
        std::shared_ptr<BN_CTX> ctx(BN_CTX_new(), BN_CTX_free);
        std::shared_ptr<BN_MONT_CTX> mont(BN_MONT_CTX_new(), BN_MONT_CTX_free);
        // Ownership passes from the unique_ptr to a shared_ptr, so that the closure can be copied
        // into a std::function.
        auto on = std::shared_ptr<BIGNUM>(bn(n).release(), BN_free);
        auto oe = std::shared_ptr<BIGNUM>(bn(e).release(), BN_free);
        auto ob = std::shared_ptr<BIGNUM>(bn(base).release(), BN_free);
        auto orr = std::shared_ptr<BIGNUM>(BN_new(), BN_free);
        BN_MONT_CTX_set(mont.get(), on.get(), ctx.get());
        ops[1] = [=] {
            BN_mod_exp_mont(orr.get(), ob.get(), oe.get(), on.get(), ctx.get(), mont.get());
            return bn_bytes(orr.get());
        };
#endif
#ifdef NUMORA_TOOL_GMP
        auto gn = std::make_shared<Mpz>(n), ge = std::make_shared<Mpz>(e), gb = std::make_shared<Mpz>(base);
        auto gr = std::make_shared<Mpz>();
        ops[2] = [=] {
            mpz_powm(gr->v, gb->v, ge->v, gn->v);
            return gr->bytes();
        };
#endif
        row("modexp", bits, ops);

        // The RSA private-key operation as each library offers it.
        Progress progress(false);
        const RsaKey key = rsa_generate(bits, progress);
        const Num m = random_below(key.n);
        std::vector<std::optional<Op>> rsa(3);
        auto priv = std::make_shared<RsaPrivate>(key);
        rsa[0] = [priv, &m] { return priv->apply(m).bytes(); };
#ifdef NUMORA_TOOL_OPENSSL
        const std::shared_ptr<EVP_PKEY> pkey = openssl_key(rsa_private_pem(key));
        // m is written with the full byte length of n, leading zeros included, because the
        // operation runs without padding.
        rsa[1] = openssl_raw_rsa(pkey, true, m.bytes(key.n.byte_length()));
#endif
#ifdef NUMORA_TOOL_GMP
        {
            auto p = std::make_shared<Mpz>(key.p), q = std::make_shared<Mpz>(key.q);
            auto dp = std::make_shared<Mpz>(key.dp), dq = std::make_shared<Mpz>(key.dq);
            auto qinv = std::make_shared<Mpz>(key.qinv), gm = std::make_shared<Mpz>(m);
            auto m1 = std::make_shared<Mpz>(), m2 = std::make_shared<Mpz>(), hh = std::make_shared<Mpz>();
            rsa[2] = [=] {
                // Garner: m2 + q ((m1 - m2) qinv mod p), exponentiations in constant time.
                mpz_powm_sec(m1->v, gm->v, dp->v, p->v);
                mpz_powm_sec(m2->v, gm->v, dq->v, q->v);
                // The difference may be negative; mpz_mod below brings it into [0, p - 1]. With p
                // = 7, q = 3, qinv = 5, m1 = 1 and m2 = 2: -1 * 5 = -5, mod 7 is 2, and 2 * 3 + 2
                // = 8, which is 1 mod 7 and 2 mod 3.
                mpz_sub(hh->v, m1->v, m2->v);
                mpz_mul(hh->v, hh->v, qinv->v);
                mpz_mod(hh->v, hh->v, p->v);
                mpz_mul(hh->v, hh->v, q->v);
                mpz_add(hh->v, hh->v, m2->v);
                return hh->bytes();
            };
        }
#endif
        row("RSA private (CRT)", bits, rsa);

        // The public-key operation of a verification, s^e mod n.
        const Num sig = priv->apply(m);
        std::vector<std::optional<Op>> pub(3);
        pub[0] = [&key, &sig] { return rsa_public(key.n, key.e, sig).bytes(); };
#ifdef NUMORA_TOOL_OPENSSL
        pub[1] = openssl_raw_rsa(pkey, false, sig.bytes(key.n.byte_length()));
#endif
#ifdef NUMORA_TOOL_GMP
        {
            // These names hide the outer modexp n and e inside this block; here they are the RSA
            // key's modulus and public exponent.
            auto n = std::make_shared<Mpz>(key.n), e = std::make_shared<Mpz>(key.e), s = std::make_shared<Mpz>(sig);
            auto out = std::make_shared<Mpz>();
            pub[2] = [=] {
                mpz_powm(out->v, s->v, e->v, n->v);
                return out->bytes();
            };
        }
#endif
        row("RSA public (e = 65537)", bits, pub);
        // DSA rows appear just for these three sizes, so the default list gives them for 1024 and
        // 2048 but not for 4096.
        if (bits == 1024 || bits == 2048 || bits == 3072) dsa_rows(bits);
    }
    std::printf("\nmodexp: numora big_modexp with R^2 given, OpenSSL BN_mod_exp_mont with its\n"
                "Montgomery context, GMP mpz_powm. RSA private: numora as the tool runs it\n"
                "(big_modexp_crt, blinded, checked with e); OpenSSL EVP_PKEY_decrypt without\n"
                "padding (blinded, constant time, checked); GMP mpz_powm_sec twice and Garner.\n"
                "RSA public: s^e mod n as a verification runs it; OpenSSL EVP_PKEY_encrypt without\n"
                "padding; GMP mpz_powm. DSA (for L = 1024, 2048, 3072; q of 160, 224, 256 bits),\n"
                "a SHA-256 digest: numora as the tool runs it (blinded; each signature verified\n"
                "before it is returned); OpenSSL EVP_PKEY_sign and EVP_PKEY_verify; GMP with\n"
                "mpz_powm_sec for g^k, mpz_powm for verification.\n");
#if !defined(NUMORA_TOOL_OPENSSL) || !defined(NUMORA_TOOL_GMP)
    std::printf("A '-' marks a library the tool was built without.\n");
#endif
}

}  // namespace

void add_speed_command(CLI::App &app, Action &action) {
    // Shared with the callback and the action, because the option writes into this string and both
    // run after this function has returned.
    auto sizes = std::make_shared<std::string>("1024,2048,4096");
    auto *cmd = app.add_subcommand("speed", "time modexp, the RSA private and public operations and DSA signing and verification against OpenSSL and GMP");
    cmd->add_option("--bits", *sizes, "comma-separated sizes, each 512 to 8192 (default 1024,2048,4096)")
        ->type_name("N,...");
    cmd->callback([sizes, &action] {
        // Parsing only stores the action; the sizes are read and the timing starts when the caller
        // runs it. `action` is held by reference and must still exist when the callback fires.
        action = [sizes](Output &) {
            std::vector<int32_t> list;
            std::stringstream in(*sizes);
            for (std::string item; std::getline(in, item, ',');)
                list.push_back(parse_count(item, "--bits: each size", 512, 8192));
            // getline yields no item after a final comma, so "1024," would pass as "1024" without
            // the second test. An empty string leaves the list empty, and the first test then
            // keeps back() from being called on it.
            if (list.empty() || sizes->back() == ',') usage("--bits: a comma-separated list of sizes, such as 1024,2048");
            run_speed(list);
            return 0;
        };
    });
}

}  // namespace tool
