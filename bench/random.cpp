// Random numbers of an exact bit length: randombignum (one getrandom call
// per number through the host random service) against OpenSSL's BN_rand
// (its DRBG, reseeded rarely) and GMP's mpz_urandomb (a Mersenne twister, no
// cryptographic strength: the floor of what filling the words costs).
// Prints numora/GMP and numora/OpenSSL time ratios after the run.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <openssl/bn.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bignum.h"
#include "bench_common.h"

namespace {

constexpr int32_t kBits[] = {32, 256, 1024, 2048, 4096};

void numora_random(benchmark::State &state) {
    const auto bits = int32_t(state.range(0));
    bignum r;
    if (big_init(&r, (bits + 31) / 32) != BIG_SUCCESS) return state.SkipWithError("no memory");
    for (auto _ : state) {
        if (randombignum(&r, bits) != BIG_SUCCESS) return state.SkipWithError("service failed");
        benchmark::DoNotOptimize(r.words);
    }
    big_finish(&r);
}

void openssl_random(benchmark::State &state) {
    const auto bits = int(state.range(0));
    BIGNUM *r = BN_new();
    for (auto _ : state) {
        if (!BN_rand(r, bits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY))
            return state.SkipWithError("BN_rand failed");
        benchmark::DoNotOptimize(r);
    }
    BN_free(r);
}

void gmp_random(benchmark::State &state) {
    const auto bits = mp_bitcnt_t(state.range(0));
    gmp_randstate_t rng;
    gmp_randinit_default(rng);
    mpz_t r;
    mpz_init2(r, bits);
    for (auto _ : state) {
        mpz_urandomb(r, rng, bits);
        mpz_setbit(r, bits - 1);
        benchmark::DoNotOptimize(r->_mp_d);
    }
    mpz_clear(r);
    gmp_randclear(rng);
}

void register_all() {
    for (int32_t bits : kBits) {
        benchmark::RegisterBenchmark("numora/random", numora_random)->Arg(bits);
        benchmark::RegisterBenchmark("gmp/random", gmp_random)->Arg(bits);
        benchmark::RegisterBenchmark("openssl/random", openssl_random)->Arg(bits);
    }
}

}  // namespace

int main(int argc, char **argv) {
    return bench_main(argc, argv, register_all);
}
