// One Montgomery product per iteration, as an exponentiation makes it: numora
// converts the running value to d32 and d16 and calls the floating-point
// kernel; OpenSSL multiplies with a precomputed BN_MONT_CTX; GMP, which has
// no public Montgomery product, multiplies and divides. Prints numora/GMP
// and numora/OpenSSL time ratios after the run.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <openssl/bn.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bignumimpl.h"
#include "bench_common.h"

namespace {

// The word count is also the seed, so the three benchmarks of one size start from the same modulus
// and the same value.
struct Operands {
    std::vector<uint32_t> n, a;
    explicit Operands(int32_t words) : n(size_t(words)), a(size_t(words)) {
        std::mt19937 rng{uint32_t(words)};
        for (auto &w : n) w = rng();
        for (auto &w : a) w = rng();
        // Montgomery reduction needs an odd modulus, since n must have an inverse modulo a power
        // of two.
        n[0] |= 1;
        n.back() |= 0x80000000;
        // With n's top bit set and a's clear, a < n holds without a division: at 16 words, n is at
        // least 2^511 and a is below it.
        a.back() &= 0x7FFFFFFF;
    }
};

void numora_product(benchmark::State &state) {
    const int32_t L = int32_t(state.range(0)) / 32;
    Operands op(L);
    const size_t l = size_t(L);
    std::vector<double> a32(l), a16(2 * l + 1), mod32(l), work(4 * l + 2);
    std::vector<uint32_t> value(op.a), result(l + 1);
    value.resize(l + 1);
    conv_i32_to_d32(mod32.data(), op.n.data(), L);
    const double n0_low16 = double(numora::big_n0(op.n[0]) & 0xFFFF);
    for (auto _ : state) {
        // Both forms come from the same running value, so each iteration is a squaring. The kernel
        // writes its result back to value, so both must be rebuilt before the next product.
        conv_i32_to_d32_and_d16(a32.data(), a16.data(), value.data(), L);
        mont_mulf_noconv(value.data(), a32.data(), a16.data(), work.data(), mod32.data(),
                         op.n.data(), L, n0_low16);
        benchmark::DoNotOptimize(value.data());
    }
}

BIGNUM *to_bn(const std::vector<uint32_t> &w) {
    std::vector<unsigned char> le;
    // Shifting out the low byte first gives little-endian bytes on any host: 0x01020304 becomes 04
    // 03 02 01.
    for (uint32_t x : w)
        for (int b = 0; b < 4; ++b) le.push_back(uint8_t(x >> (8 * b)));
    return BN_lebin2bn(le.data(), int(le.size()), nullptr);
}

void openssl_product(benchmark::State &state) {
    Operands op(int32_t(state.range(0)) / 32);
    BN_CTX *ctx = BN_CTX_new();
    BN_MONT_CTX *mont = BN_MONT_CTX_new();
    BIGNUM *n = to_bn(op.n), *a = to_bn(op.a), *r = BN_new();
    // The context for n is prepared once, outside the timed loop; r then serves as both factors
    // and result, as the running value does above.
    BN_MONT_CTX_set(mont, n, ctx);
    BN_copy(r, a);
    for (auto _ : state) {
        BN_mod_mul_montgomery(r, r, r, mont, ctx);
        benchmark::DoNotOptimize(r);
    }
    BN_free(r), BN_free(a), BN_free(n);
    BN_MONT_CTX_free(mont);
    BN_CTX_free(ctx);
}

void gmp_product(benchmark::State &state) {
    Operands op(int32_t(state.range(0)) / 32);
    mpz_t n, r, t;
    mpz_inits(n, r, t, nullptr);
    mpz_import(n, op.n.size(), -1, 4, 0, 0, op.n.data());
    mpz_import(r, op.a.size(), -1, 4, 0, 0, op.a.data());
    for (auto _ : state) {
        mpz_mul(t, r, r);
        // The remainder brings the double-length square back below n, so operands keep their size.
        // This is a plain square modulo n, without Montgomery's factor R^-1, so the running values
        // differ from those of the other two.
        mpz_tdiv_r(r, t, n);
        benchmark::DoNotOptimize(r);
    }
    mpz_clears(n, r, t, nullptr);
}

void register_all() {
    for (int bits : {512, 1024, 2048, 4096}) {
        benchmark::RegisterBenchmark("numora/montgomery_product", numora_product)->Arg(bits);
        benchmark::RegisterBenchmark("gmp/montgomery_product", gmp_product)->Arg(bits);
        benchmark::RegisterBenchmark("openssl/montgomery_product", openssl_product)->Arg(bits);
    }
}

}  // namespace

int main(int argc, char **argv) {
    return bench_main(argc, argv, register_all);
}
