// Products and quotients against GMP and OpenSSL on the same operands:
// an n-bit by n-bit product, and a 2n-bit dividend by an n-bit divisor (the
// shape of a modular reduction), for n = 512 .. 8192.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <openssl/bn.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bignum.h"
#include "bench_common.h"

namespace {

// The same count and seed give the same words, so the three libraries' benchmarks and
// results_agree all work on equal operands. count must be at least 1, because back() needs an
// element.
std::vector<uint32_t> random_words(int32_t count, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<uint32_t> w(static_cast<size_t>(count));
    for (auto &x : w) x = uint32_t(rng());
    // The words run from least to most significant, so this sets the value's top bit: the number
    // has exactly 32 * count bits, and a divisor drawn here cannot be zero.
    w.back() |= 0x80000000u;
    return w;
}

// One operand in the three libraries' own forms.
struct Operand {
    std::vector<uint32_t> words;
    bignum rec;
    mpz_t z;
    BIGNUM *bn;
    Operand(int32_t count, uint64_t seed) : words(random_words(count, seed)) {
        // rec points into words and holds no copy, so it is valid only while this Operand lives;
        // the destructor has nothing to release for it.
        rec = bignum{count, count, 1, 0, words.data()};
        mpz_init(z);
        mpz_import(z, words.size(), -1, sizeof(uint32_t), 0, 0, words.data());
        std::vector<uint8_t> bytes(words.size() * 4);
        // BN_bin2bn reads the most significant byte first, hence order 1. Because the top bit is
        // set, the export fills the buffer exactly: 16 words give 64 bytes with no gap at the end.
        mpz_export(bytes.data(), nullptr, 1, 1, 1, 0, z);
        bn = BN_bin2bn(bytes.data(), int(bytes.size()), nullptr);
    }
    ~Operand() {
        mpz_clear(z);
        BN_free(bn);
    }
};

// The benchmark argument is in bits and must be a multiple of 32: 512 becomes 16 words.
int32_t words_of(const benchmark::State &state) { return int32_t(state.range(0) / 32); }

void mul_numora(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(n, 1), b(n, 2);
    bignum r;
    big_init(&r, 2 * n);
    for (auto _ : state) {
        big_mul(&r, &a.rec, &b.rec);
        benchmark::DoNotOptimize(r.words);
    }
    big_finish(&r);
}

void mul_gmp(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(n, 1), b(n, 2);
    mpz_t r;
    // A product of two n-word numbers needs up to 2n words, that is 64n bits (1024 for n = 16).
    // Reserving them here keeps reallocation out of the timed loop.
    mpz_init2(r, mp_bitcnt_t(64 * n));
    for (auto _ : state) {
        mpz_mul(r, a.z, b.z);
        benchmark::DoNotOptimize(r[0]._mp_d);
    }
    mpz_clear(r);
}

void mul_openssl(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(n, 1), b(n, 2);
    BIGNUM *r = BN_new();
    // BN_CTX holds OpenSSL's temporaries; one context serves all iterations, so creating it is not
    // timed.
    BN_CTX *ctx = BN_CTX_new();
    for (auto _ : state) {
        BN_mul(r, a.bn, b.bn, ctx);
        benchmark::DoNotOptimize(r);
    }
    BN_CTX_free(ctx);
    BN_free(r);
}

void div_numora(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(2 * n, 3), b(n, 4);
    bignum q, r;
    // With both top bits set, the quotient can be one bit longer than the divisor's size. For n =
    // 16, a dividend below 2^1024 over a divisor of at least 2^511 gives up to 513 bits, hence 17
    // words. The remainder is below the divisor and fits in n words.
    big_init(&q, n + 1);
    big_init(&r, n);
    for (auto _ : state) {
        big_div_pos(&q, &r, &a.rec, &b.rec);
        benchmark::DoNotOptimize(r.words);
    }
    big_finish(&q);
    big_finish(&r);
}

void div_gmp(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(2 * n, 3), b(n, 4);
    mpz_t q, r;
    mpz_init2(q, mp_bitcnt_t(32 * n + 64));
    mpz_init2(r, mp_bitcnt_t(32 * n));
    for (auto _ : state) {
        mpz_tdiv_qr(q, r, a.z, b.z);
        benchmark::DoNotOptimize(r[0]._mp_d);
    }
    mpz_clear(q);
    mpz_clear(r);
}

void div_openssl(benchmark::State &state) {
    int32_t n = words_of(state);
    Operand a(2 * n, 3), b(n, 4);
    BIGNUM *q = BN_new(), *r = BN_new();
    BN_CTX *ctx = BN_CTX_new();
    for (auto _ : state) {
        BN_div(q, r, a.bn, b.bn, ctx);
        benchmark::DoNotOptimize(r);
    }
    BN_CTX_free(ctx);
    BN_free(q);
    BN_free(r);
}

// Cases alternate between the libraries at each size, so that a change in
// the machine's load shows in all three.
void register_all() {
    for (int bits : {512, 1024, 2048, 4096, 8192}) {
        benchmark::RegisterBenchmark("numora/mul", mul_numora)->Arg(bits);
        benchmark::RegisterBenchmark("gmp/mul", mul_gmp)->Arg(bits);
        benchmark::RegisterBenchmark("openssl/mul", mul_openssl)->Arg(bits);
    }
    for (int bits : {512, 1024, 2048, 4096, 8192}) {
        benchmark::RegisterBenchmark("numora/div", div_numora)->Arg(bits);
        benchmark::RegisterBenchmark("gmp/div", div_gmp)->Arg(bits);
        benchmark::RegisterBenchmark("openssl/div", div_openssl)->Arg(bits);
    }
}

// Products and quotients of all three libraries must agree at every size.
bool results_agree() {
    BN_CTX *ctx = BN_CTX_new();
    BIGNUM *bn_r = BN_new(), *bn_q = BN_new(), *expected = nullptr;
    mpz_t z, zq;
    mpz_inits(z, zq, nullptr);
    bool ok = true;
    // Word counts for 512 to 8192 bits, with the seeds of the benchmarks: 1 and 2 for the factors,
    // 3 and 4 for dividend and divisor.
    for (int32_t n : {16, 32, 64, 128, 256}) {
        Operand a(n, 1), b(n, 2), c(2 * n, 3), d(n, 4);
        bignum r, q;
        big_init(&r, 1);
        big_init(&q, 1);
        // Once ok is false, the && skips the later library calls and comparisons in the chain,
        // while the cleanup at the end of each round still runs.
        ok = ok && big_mul(&r, &a.rec, &b.rec) == BIG_SUCCESS;
        mpz_import(z, size_t(r.len), -1, 4, 0, 0, r.words);
        mpz_mul(zq, a.z, b.z);
        ok = ok && mpz_cmp(z, zq) == 0;
        expected = to_bn(zq);
        ok = ok && BN_mul(bn_r, a.bn, b.bn, ctx) && BN_cmp(bn_r, expected) == 0;
        BN_free(expected);

        ok = ok && big_div_pos(&q, &r, &c.rec, &d.rec) == BIG_SUCCESS;
        // From here zq holds the expected quotient and z the expected remainder; the product they
        // held before has already been compared.
        mpz_tdiv_qr(zq, z, c.z, d.z);
        mpz_t ours;
        mpz_init(ours);
        mpz_import(ours, size_t(q.len), -1, 4, 0, 0, q.words);
        ok = ok && mpz_cmp(ours, zq) == 0;
        mpz_import(ours, size_t(r.len), -1, 4, 0, 0, r.words);
        ok = ok && mpz_cmp(ours, z) == 0;
        mpz_clear(ours);
        expected = to_bn(z);
        ok = ok && BN_div(bn_q, bn_r, c.bn, d.bn, ctx) && BN_cmp(bn_r, expected) == 0;
        BN_free(expected);
        big_finish(&r);
        big_finish(&q);
    }
    mpz_clears(z, zq, nullptr);
    BN_free(bn_q);
    BN_free(bn_r);
    BN_CTX_free(ctx);
    return ok;
}

}  // namespace

NUMORA_BENCH_SUITE("arith", register_all, results_agree)
