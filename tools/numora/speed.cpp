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
// Odd, so that the sorted samples have a true middle one.
constexpr int rounds = 5;
// Least time one sample runs. Three implementations over five rounds thus take at least 300 ms a
// row.
constexpr double round_ms = 20;

// An implementation of one operation: runs it once and returns the result
// as big-endian bytes, so that the implementations can be compared.
using Op = std::function<std::vector<uint8_t>()>;

// Repeats op until round_ms has passed and returns the mean milliseconds per call. An operation of
// 0.3 ms runs about 67 times, one of 50 ms just once.
double time_once(const Op &op) {
    const auto start = Clock::now();
    long count = 0;
    double elapsed = 0;
    do {
        op();
        ++count;
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } while (elapsed < round_ms);
    // Divides by the time really taken, since the last call usually runs past round_ms.
    return elapsed / static_cast<double>(count);
}

// Medians of interleaved rounds, one per implementation (absent ones stay
// empty).
std::vector<std::optional<double>> measure(const std::vector<std::optional<Op>> &ops) {
    // samples and medians keep the index of ops, so a result stays in its implementation's column.
    std::vector<std::vector<double>> samples(ops.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i]) samples[i].push_back(time_once(*ops[i]));
    std::vector<std::optional<double>> medians(ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        if (samples[i].empty()) continue;
        std::sort(samples[i].begin(), samples[i].end());
        // With five samples this is index 2, the third smallest, so a single slow round does not
        // move it.
        medians[i] = samples[i][samples[i].size() / 2];
    }
    return medians;
}

// Without a base only the time is printed. With t = 3 and base = 2 the cell reads "3.000 (1.50)".
std::string cell(const std::optional<double> &t, const std::optional<double> &base) {
    char buf[48];
    if (!t) return "-";
    if (!base) {
        std::snprintf(buf, sizeof buf, "%.3f", *t);
    } else {
        std::snprintf(buf, sizeof buf, "%.3f (%.2f)", *t, *t / *base);
    }
    return buf;
}

#ifdef NUMORA_TOOL_OPENSSL
struct BnDeleter {
    void operator()(BIGNUM *b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;
// The null last argument makes BN_bin2bn allocate the number, which the returned Bn then owns.
Bn bn(const Num &n) {
    const std::vector<uint8_t> b = n.bytes();
    return Bn(BN_bin2bn(b.data(), static_cast<int>(b.size()), nullptr));
}
// BN_bn2bin writes no leading zeros, and a zero value gives an empty vector.
std::vector<uint8_t> bn_bytes(const BIGNUM *b) {
    std::vector<uint8_t> out(static_cast<size_t>(BN_num_bytes(b)));
    BN_bn2bin(b, out.data());
    return out;
}
#endif

#ifdef NUMORA_TOOL_GMP
// Pairs mpz_init with mpz_clear. Copying is deleted because two copies would clear the same limbs.
struct Mpz {
    mpz_t v;
    explicit Mpz(const Num &n) {
        mpz_init(v);
        const std::vector<uint8_t> b = n.bytes();
        // The arguments after the size mean most significant word first, one-byte words,
        // big-endian, no unused bits.
        mpz_import(v, b.size(), 1, 1, 1, 0, b.data());
    }
    Mpz() { mpz_init(v); }
    ~Mpz() { mpz_clear(v); }
    Mpz(const Mpz &) = delete;
    Mpz &operator=(const Mpz &) = delete;
    std::vector<uint8_t> bytes() const {
        // For zero mpz_sizeinbase returns 1 but mpz_export writes nothing, so the buffer is cut to
        // the count reported.
        std::vector<uint8_t> out((mpz_sizeinbase(v, 2) + 7) / 8);
        size_t count = 0;
        mpz_export(out.data(), &count, 1, 1, 1, 0, v);
        out.resize(count);
        return out;
    }
};
#endif

// Drops leading zeros so that results of different widths compare equal: OpenSSL's unpadded RSA
// output is as long as the modulus, GMP's export is minimal. Zero becomes an empty vector.
std::vector<uint8_t> trimmed(std::vector<uint8_t> b) {
    b.erase(b.begin(), std::find_if(b.begin(), b.end(), [](uint8_t x) { return x != 0; }));
    return b;
}

// ops must have three slots in the order of the table's columns. Slot 0 must be filled, as it is
// the reference for both the comparison and the ratios.
void row(const char *name, int32_t bits, const std::vector<std::optional<Op>> &ops) {
    // Every implementation must give the same number before it is timed.
    std::vector<uint8_t> first;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (!ops[i]) continue;
        std::vector<uint8_t> r = trimmed((*ops[i])());
        if (i == 0) first = r;
        else if (r != first) fail(std::string("speed: the implementations disagree on ") + name);
    }
    const auto t = measure(ops);
    std::printf("%-26s %5d %11s %17s %17s\n", name, bits, cell(t[0], std::nullopt).c_str(),
                cell(t[1], t[0]).c_str(), cell(t[2], t[0]).c_str());
    flush_stdout();
}

void run_speed(const std::vector<int32_t> &sizes) {
    std::printf("numora speed: milliseconds per operation, median of %d interleaved rounds;\n", rounds);
    std::printf("in brackets the other's time over numora's (above 1: numora is faster)\n\n");
    std::printf("%-26s %5s %11s %17s %17s\n", "operation", "bits", "numora", "OpenSSL", "GMP");
    for (int32_t bits : sizes) {
        // m^e mod n for a random odd modulus and a full-size exponent.
        Num n = Num::random_bits(bits);
        // Montgomery arithmetic needs an odd modulus. The bit is set before base and rr are
        // derived from n.
        n.set_bit(0);
        // rr is computed here, outside the timed call, just as OpenSSL's Montgomery context is set
        // up beforehand.
        const Num e = Num::random_bits(bits), base = random_below(n), rr = mont_rr(n);
        std::vector<std::optional<Op>> ops(3);
        // Capturing by reference works because ops is used and destroyed within this pass of the
        // loop.
        ops[0] = [&] { return modexp_odd(base, e, n, &rr).bytes(); };
#ifdef NUMORA_TOOL_OPENSSL
        // Shared pointers, because std::function needs a copyable callable and a captured
        // unique_ptr would make the lambda move-only.
        std::shared_ptr<BN_CTX> ctx(BN_CTX_new(), BN_CTX_free);
        std::shared_ptr<BN_MONT_CTX> mont(BN_MONT_CTX_new(), BN_MONT_CTX_free);
        auto on = std::shared_ptr<BIGNUM>(bn(n).release(), BN_free);
        auto oe = std::shared_ptr<BIGNUM>(bn(e).release(), BN_free);
        auto ob = std::shared_ptr<BIGNUM>(bn(base).release(), BN_free);
        auto orr = std::shared_ptr<BIGNUM>(BN_new(), BN_free);
        BN_MONT_CTX_set(mont.get(), on.get(), ctx.get());
        // Each run overwrites the same result number, so only the conversion to bytes allocates a
        // fresh vector here.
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
        // The raw RSA operation takes numbers below the modulus only.
        const Num m = random_below(key.n);
        std::vector<std::optional<Op>> rsa(3);
        // Built once, so that its construction stays out of the timing.
        auto priv = std::make_shared<RsaPrivate>(key);
        rsa[0] = [priv, &m] { return priv->apply(m).bytes(); };
#ifdef NUMORA_TOOL_OPENSSL
        {
            const std::string pem = rsa_private_pem(key);
            std::shared_ptr<BIO> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
            std::shared_ptr<EVP_PKEY> pkey(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr),
                                           EVP_PKEY_free);
            // A key that failed to parse leaves pctx null too, so the one test below covers both
            // cases.
            std::shared_ptr<EVP_PKEY_CTX> pctx(pkey ? EVP_PKEY_CTX_new(pkey.get(), nullptr) : nullptr,
                                               EVP_PKEY_CTX_free);
            if (!pctx || EVP_PKEY_decrypt_init(pctx.get()) <= 0 ||
                EVP_PKEY_CTX_set_rsa_padding(pctx.get(), RSA_NO_PADDING) <= 0)
                fail("speed: OpenSSL does not take the key");
            const size_t k = key.n.byte_length();
            // Without padding OpenSSL expects input as long as the modulus, hence the explicit
            // width.
            const std::vector<uint8_t> in = m.bytes(k);
            // pkey and bio may go at the end of this block: the context holds its own reference to
            // the key.
            rsa[1] = [=] {
                std::vector<uint8_t> out(k);
                // Passed in as the buffer's size and overwritten with the length written, so it is
                // set anew for each run.
                size_t len = k;
                if (EVP_PKEY_decrypt(pctx.get(), out.data(), &len, in.data(), in.size()) <= 0)
                    fail("speed: OpenSSL's RSA operation failed");
                out.resize(len);
                return out;
            };
        }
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
                // The difference may be negative; mpz_mod below still gives a value from 0 to p -
                // 1. With p = 11, q = 7, qinv = 8, m1 = 2 and m2 = 6: -4 * 8 = -32, which is 1 mod
                // 11, and 6 + 7 * 1 = 13.
                mpz_sub(hh->v, m1->v, m2->v);
                mpz_mul(hh->v, hh->v, qinv->v);
                mpz_mod(hh->v, hh->v, p->v);
                mpz_mul(hh->v, hh->v, q->v);
                // At most (p - 1) q + q - 1 = n - 1, so no final reduction is needed.
                mpz_add(hh->v, hh->v, m2->v);
                return hh->bytes();
            };
        }
#endif
        row("RSA private (CRT)", bits, rsa);
    }
    std::printf("\nmodexp: numora big_modexp with R^2 given, OpenSSL BN_mod_exp_mont with its\n"
                "Montgomery context, GMP mpz_powm. RSA private: numora as the tool runs it\n"
                "(big_modexp_crt, blinded, checked with e); OpenSSL EVP_PKEY_decrypt without\n"
                "padding (blinded, constant time, checked); GMP mpz_powm_sec twice and Garner.\n");
#if !defined(NUMORA_TOOL_OPENSSL) || !defined(NUMORA_TOOL_GMP)
    std::printf("A '-' marks a library the tool was built without.\n");
#endif
}

}  // namespace

void add_speed_command(CLI::App &app, Action &action) {
    // Shared, because the option's parser writes to it and the action reads it after this function
    // has returned.
    auto sizes = std::make_shared<std::string>("1024,2048,4096");
    auto *cmd = app.add_subcommand("speed", "time modexp and the RSA private operation against OpenSSL and GMP");
    cmd->add_option("--bits", *sizes, "comma-separated sizes, each 512 to 8192 (default 1024,2048,4096)")
        ->type_name("N,...");
    // Parsing only stores the action; sizes are checked and timed when it is run. action is held
    // by reference and must outlive the callback.
    cmd->callback([sizes, &action] {
        action = [sizes](Output &) {
            std::vector<int32_t> list;
            std::stringstream in(*sizes);
            for (std::string item; std::getline(in, item, ',');)
                list.push_back(parse_count(item, "--bits: each size", 512, 8192));
            // getline yields no empty item after a final comma, so "1024," needs this extra test.
            // An empty string leaves the list empty, which keeps back() from being called on it.
            if (list.empty() || sizes->back() == ',') usage("--bits: a comma-separated list of sizes, such as 1024,2048");
            run_speed(list);
            return 0;
        };
    });
}

}  // namespace tool
