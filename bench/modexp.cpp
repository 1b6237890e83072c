// Modular exponentiation with full-length exponents and with the 256-bit
// exponents of DSA (modexp_short: 2048- and 3072-bit moduli), and the RSA private
// operation by the Chinese remainder theorem. numora gets R^2 precomputed as
// OpenSSL gets its BN_MONT_CTX (BN_mod_exp_mont); the RSA rival is OpenSSL's
// private operation without padding and with blinding off, and GMP's is two
// mpz_powm calls joined by the same recombination. Prints numora/GMP and
// numora/OpenSSL time ratios after the run.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level RSA calls that turn blinding off
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <openssl/bn.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bignumimpl.h"
#include "bench_common.h"

namespace {

// The first argument is the modulus size in bits and the second the exponent size, where 0 stands
// for the full-length case. The records, R^2 and a result already sized to the modulus are
// prepared before the loop, so only big_modexp is timed.
void numora_modexp(benchmark::State &state) {
    ModexpOperands op(int(state.range(0)), int(state.range(1)));
    Record n(op.n), base(op.base), e(op.e);
    bignum rr, result;
    big_init(&rr, 1);
    big_init(&result, n.rec.len);
    big_mont_rr(&rr, &n.rec);
    for (auto _ : state) {
        // A failure marks the run as an error, and RatioReporter leaves such a run out of its
        // ratios.
        if (big_modexp(&result, &base.rec, &e.rec, &n.rec, &rr) != BIG_SUCCESS)
            state.SkipWithError("big_modexp failed");
        benchmark::DoNotOptimize(result.words);
    }
    big_finish(&rr);
    big_finish(&result);
}

void openssl_modexp(benchmark::State &state) {
    ModexpOperands op(int(state.range(0)), int(state.range(1)));
    BN_CTX *ctx = BN_CTX_new();
    BN_MONT_CTX *mont = BN_MONT_CTX_new();
    BIGNUM *n = to_bn(op.n), *base = to_bn(op.base), *e = to_bn(op.e), *r = BN_new();
    BN_MONT_CTX_set(mont, n, ctx);
    for (auto _ : state) {
        if (!BN_mod_exp_mont(r, base, e, n, ctx, mont)) state.SkipWithError("BN_mod_exp_mont");
        benchmark::DoNotOptimize(r);
    }
    BN_free(r), BN_free(e), BN_free(base), BN_free(n);
    BN_MONT_CTX_free(mont);
    BN_CTX_free(ctx);
}

void gmp_modexp(benchmark::State &state) {
    ModexpOperands op(int(state.range(0)), int(state.range(1)));
    mpz_t r;
    mpz_init(r);
    for (auto _ : state) {
        // mpz_powm has no parameter for precomputed values, so whatever it derives from the
        // modulus is timed in each iteration, unlike R^2 and the BN_MONT_CTX of the rivals.
        mpz_powm(r, op.base, op.e, op.n);
        benchmark::DoNotOptimize(r);
    }
    mpz_clear(r);
}

void numora_rsa_private(benchmark::State &state) {
    RsaKey key(int(state.range(0)));
    Record p(key.p), q(key.q), dp(key.dp), dq(key.dq), coefficient(key.p_inv_q),
        message(key.message);
    bignum rr_p, rr_q, result;
    big_init(&rr_p, 1);
    big_init(&rr_q, 1);
    big_init(&result, 1);
    // R^2 depends on the modulus, so each prime needs its own; rr_p and rr_q must be passed in the
    // same order as p and q.
    big_mont_rr(&rr_p, &p.rec);
    big_mont_rr(&rr_q, &q.rec);
    for (auto _ : state) {
        if (big_modexp_crt(&result, &message.rec, &dp.rec, &dq.rec, &p.rec, &q.rec,
                           &coefficient.rec, &rr_p, &rr_q) != BIG_SUCCESS)
            state.SkipWithError("big_modexp_crt failed");
        benchmark::DoNotOptimize(result.words);
    }
    big_finish(&rr_p);
    big_finish(&rr_q);
    big_finish(&result);
}

void openssl_rsa_private(benchmark::State &state) {
    RsaKey key(int(state.range(0)));
    RSA *rsa = RSA_new();
    // The set0 calls take ownership of the BIGNUMs that to_bn returns. They must not be freed
    // here; RSA_free releases them with the key.
    RSA_set0_key(rsa, to_bn(key.n), to_bn(key.e), to_bn(key.d));
    RSA_set0_factors(rsa, to_bn(key.p), to_bn(key.q));
    // OpenSSL's last CRT parameter is the inverse of q modulo p, hence q_inv_p, while
    // big_modexp_crt and the GMP loop are given p_inv_q. The two are not interchangeable.
    RSA_set0_crt_params(rsa, to_bn(key.dp), to_bn(key.dq), to_bn(key.q_inv_p));
    // With blinding on, the time would also cover masking the input and unmasking the output, work
    // that the GMP loop does not have.
    RSA_blinding_off(rsa);
    RSA_set_flags(rsa, RSA_FLAG_NO_BLINDING);
    const int size = RSA_size(rsa);
    std::vector<unsigned char> in(static_cast<size_t>(size), 0), out(static_cast<size_t>(size));
    size_t count = 0;
    // mpz_export writes no leading zero bytes, so the big-endian message is copied to the end of a
    // zeroed buffer as long as the modulus. For a 2048-bit key the buffer has 256 bytes, and a
    // 255-byte message fills in[1] to in[255]. Aligned to the front it would be a different
    // number.
    std::vector<unsigned char> m((mpz_sizeinbase(key.message, 2) + 7) / 8);
    mpz_export(m.data(), &count, 1, 1, 0, 0, key.message);
    std::copy(m.begin(), m.begin() + long(count), in.end() - long(count));
    for (auto _ : state) {
        // Without padding the output has the full length of the modulus, leading zeros included,
        // so success means a return value of exactly size.
        if (RSA_private_decrypt(size, in.data(), out.data(), rsa, RSA_NO_PADDING) != size)
            state.SkipWithError("RSA_private_decrypt failed");
        benchmark::DoNotOptimize(out.data());
    }
    RSA_free(rsa);
}

void gmp_rsa_private(benchmark::State &state) {
    RsaKey key(int(state.range(0)));
    mpz_t m1, m2, h;
    mpz_inits(m1, m2, h, nullptr);
    for (auto _ : state) {
        mpz_powm(m1, key.message, key.dp, key.p);
        mpz_powm(m2, key.message, key.dq, key.q);
        // Garner's recombination: h = (m2 - m1) p^-1 mod q, and the result is m1 + h p. With p =
        // 5, q = 7, p^-1 mod q = 3, m1 = 4 and m2 = 1, h is -9 mod 7 = 5 and the result 4 + 25 =
        // 29, which is 4 mod 5 and 1 mod 7.
        mpz_sub(h, m2, m1);
        mpz_mul(h, h, key.p_inv_q);
        // The difference may be negative, but mpz_mod returns a value from 0 to q - 1. The sum is
        // therefore at most (p - 1) + (q - 1) p = n - 1 and needs no reduction by n.
        mpz_mod(h, h, key.q);
        // This overwrites m1, so it has to follow the subtraction that reads it; the next
        // iteration computes m1 afresh.
        mpz_addmul(m1, h, key.p);
        benchmark::DoNotOptimize(m1);
    }
    mpz_clears(m1, m2, h, nullptr);
}

// The three libraries must agree before their times mean anything.
bool rsa_results_agree(int bits) {
    RsaKey key(bits);
    Record p(key.p), q(key.q), dp(key.dp), dq(key.dq), coefficient(key.p_inv_q),
        message(key.message);
    bignum result;
    big_init(&result, 1);
    bool ok = big_modexp_crt(&result, &message.rec, &dp.rec, &dq.rec, &p.rec, &q.rec,
                             &coefficient.rec, nullptr, nullptr) == BIG_SUCCESS;
    mpz_t ours, expected;
    mpz_inits(ours, expected, nullptr);
    // The words are 32 bits each, least significant first: the words 1, 2 stand for 1 + 2 * 2^32 =
    // 8589934593.
    mpz_import(ours, size_t(result.len), -1, 4, 0, 0, result.words);
    // The reference uses the whole exponent d modulo n and none of the CRT values, so a wrong dp,
    // dq or coefficient shows up as a mismatch.
    mpz_powm(expected, key.message, key.d, key.n);
    ok = ok && mpz_cmp(ours, expected) == 0;

    RSA *rsa = RSA_new();
    RSA_set0_key(rsa, to_bn(key.n), to_bn(key.e), to_bn(key.d));
    RSA_set0_factors(rsa, to_bn(key.p), to_bn(key.q));
    RSA_set0_crt_params(rsa, to_bn(key.dp), to_bn(key.dq), to_bn(key.q_inv_p));
    RSA_blinding_off(rsa);
    std::vector<unsigned char> in(size_t(RSA_size(rsa)), 0), out(in.size());
    size_t count = 0;
    // The offset is the buffer size less the message's length in bytes, rounded up: in 256 bytes,
    // a 2040-bit message takes 255 and starts at offset 1.
    mpz_export(in.data() + in.size() - (mpz_sizeinbase(key.message, 2) + 7) / 8, &count, 1, 1,
               0, 0, key.message);
    // Once ok is false the decryption is skipped, but the code still runs on to the clean-up
    // below.
    ok = ok && RSA_private_decrypt(int(in.size()), in.data(), out.data(), rsa,
                                   RSA_NO_PADDING) == int(in.size());
    mpz_import(ours, out.size(), 1, 1, 0, 0, out.data());
    ok = ok && mpz_cmp(ours, expected) == 0;
    RSA_free(rsa);
    mpz_clears(ours, expected, nullptr);
    big_finish(&result);
    return ok;
}

void register_all() {
    for (int bits : {512, 1024, 2048, 3072, 4096}) {
        // RatioReporter cuts the name at its first slash and uses the rest, arguments included, as
        // the row: numora/modexp/512/0 falls in row modexp/512/0. The three libraries therefore
        // need the same case name and arguments to meet in one row, and the same unit, because the
        // times it divides are already scaled to that unit.
        benchmark::RegisterBenchmark("numora/modexp", numora_modexp)->Args({bits, 0})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("gmp/modexp", gmp_modexp)->Args({bits, 0})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("openssl/modexp", openssl_modexp)->Args({bits, 0})->Unit(benchmark::kMicrosecond);
    }
    for (int bits : {2048, 3072}) {
        benchmark::RegisterBenchmark("numora/modexp_short", numora_modexp)->Args({bits, 256})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("gmp/modexp_short", gmp_modexp)->Args({bits, 256})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("openssl/modexp_short", openssl_modexp)->Args({bits, 256})->Unit(benchmark::kMicrosecond);
    }
    for (int bits : {2048, 3072, 4096}) {
        benchmark::RegisterBenchmark("numora/rsa_private_crt", numora_rsa_private)->Arg(bits)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("gmp/rsa_private_crt", gmp_rsa_private)->Arg(bits)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("openssl/rsa_private_crt", openssl_rsa_private)->Arg(bits)->Unit(benchmark::kMicrosecond);
    }
}

// The three libraries must agree before their times mean anything.
bool results_agree() {
    for (int bits : {512, 1024, 2048, 3072, 4096}) {
        ModexpOperands op(bits);
        Record n(op.n), base(op.base), e(op.e);
        bignum rr, result;
        big_init(&rr, 1);
        big_init(&result, 1);
        // big_modexp reads rr, so it runs only if big_mont_rr succeeded.
        bool ok = big_mont_rr(&rr, &n.rec) == BIG_SUCCESS &&
                  big_modexp(&result, &base.rec, &e.rec, &n.rec, &rr) == BIG_SUCCESS;
        mpz_t ours, expected;
        mpz_inits(ours, expected, nullptr);
        mpz_import(ours, size_t(result.len), -1, 4, 0, 0, result.words);
        mpz_powm(expected, op.base, op.e, op.n);
        ok = ok && mpz_cmp(ours, expected) == 0;
        BN_CTX *ctx = BN_CTX_new();
        // GMP's value is the common reference: numora's result is compared with it as an mpz, and
        // OpenSSL's as a BIGNUM converted from it.
        BIGNUM *bn_n = to_bn(op.n), *bn_base = to_bn(op.base), *bn_e = to_bn(op.e), *r = BN_new(),
               *bn_expected = to_bn(expected);
        ok = ok && BN_mod_exp(r, bn_base, bn_e, bn_n, ctx) && BN_cmp(r, bn_expected) == 0;
        BN_free(bn_expected), BN_free(r), BN_free(bn_e), BN_free(bn_base), BN_free(bn_n);
        BN_CTX_free(ctx);
        mpz_clears(ours, expected, nullptr);
        big_finish(&rr);
        big_finish(&result);
        // The return comes after everything of this size has been released; the first disagreement
        // ends the check.
        if (!ok) return false;
    }
    return rsa_results_agree(2048) && rsa_results_agree(3072) && rsa_results_agree(4096);
}

}  // namespace

// Both functions have internal linkage and reach the summary program only as pointers in the suite
// list. Built on its own, the program exits with 1 before timing anything if results_agree fails.
NUMORA_BENCH_SUITE("modexp", register_all, results_agree)
