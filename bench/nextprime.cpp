// The next-prime search from random starts of 512, 1024 and 2048 bits. Each
// iteration runs the whole set of starts (the same starts for every library):
// numora's big_nextprime_pos against GMP's mpz_nextprime (from start - 1, so
// that both give the least prime not below the start) and against OpenSSL's
// BN_check_prime on the primes found, which OpenSSL's own search ends with.
// A second case times the primality test alone on those primes:
// big_isprime_pos, mpz_probab_prime_p with 24 rounds (GMP's own choice in
// mpz_nextprime) and BN_check_prime. Prints numora/GMP and numora/OpenSSL
// time ratios after the run.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <openssl/bn.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bignumimpl.h"
#include "bench_common.h"

namespace {

// Starts per size: the searches cost about (bits / 512)^3 each.
int starts_for(int bits) { return bits <= 512 ? 16 : bits <= 1024 ? 6 : 2; }

// An mpz_t that can sit in a vector.
struct Big {
    mpz_t v;
    Big() { mpz_init(v); }
    ~Big() { mpz_clear(v); }
    Big(const Big &) = delete;
    Big &operator=(const Big &) = delete;
};

// Random starts of exactly `bits` bits from a fixed seed, and the least
// probable prime not below each (by GMP).
struct Starts {
    std::vector<std::vector<uint32_t>> start_words;
    std::vector<std::unique_ptr<Big>> starts, before, primes;

    explicit Starts(int bits) {
        gmp_randstate_t state;
        gmp_randinit_default(state);
        gmp_randseed_ui(state, unsigned(bits) * 7919u);
        for (int i = 0; i < starts_for(bits); ++i) {
            auto start = std::make_unique<Big>(), b = std::make_unique<Big>(), p = std::make_unique<Big>();
            mpz_urandomb(start->v, state, mp_bitcnt_t(bits));
            mpz_setbit(start->v, mp_bitcnt_t(bits - 1));
            mpz_sub_ui(b->v, start->v, 1);
            mpz_nextprime(p->v, b->v);
            start_words.push_back(words_of(start->v));
            starts.push_back(std::move(start));
            before.push_back(std::move(b));
            primes.push_back(std::move(p));
        }
        gmp_randclear(state);
    }
};

const Starts &starts_of(int bits) {
    static std::unique_ptr<Starts> cache[3];
    int slot = bits <= 512 ? 0 : bits <= 1024 ? 1 : 2;
    if (!cache[slot]) cache[slot] = std::make_unique<Starts>(bits);
    return *cache[slot];
}

void numora_nextprime(benchmark::State &state) {
    const Starts &s = starts_of(int(state.range(0)));
    bignum result;
    big_init(&result, 1);
    for (auto _ : state) {
        for (const auto &w : s.start_words) {
            Record start(w);
            if (big_nextprime_pos(&result, &start.rec) != BIG_SUCCESS)
                state.SkipWithError("big_nextprime_pos failed");
            benchmark::DoNotOptimize(result.words);
        }
    }
    big_finish(&result);
    state.counters["operations"] = double(s.start_words.size());
}

void gmp_nextprime(benchmark::State &state) {
    const Starts &s = starts_of(int(state.range(0)));
    mpz_t r;
    mpz_init(r);
    for (auto _ : state) {
        for (const auto &b : s.before) {
            mpz_nextprime(r, b->v);
            benchmark::DoNotOptimize(r);
        }
    }
    mpz_clear(r);
    state.counters["operations"] = double(s.before.size());
}

void openssl_check_found(benchmark::State &state) {
    const Starts &s = starts_of(int(state.range(0)));
    BN_CTX *ctx = BN_CTX_new();
    std::vector<BIGNUM *> primes;
    for (const auto &p : s.primes) primes.push_back(to_bn(p->v));
    for (auto _ : state) {
        for (BIGNUM *p : primes)
            if (BN_check_prime(p, ctx, nullptr) != 1) state.SkipWithError("BN_check_prime");
    }
    for (BIGNUM *p : primes) BN_free(p);
    BN_CTX_free(ctx);
    state.counters["operations"] = double(s.primes.size());
}

void numora_isprime(benchmark::State &state) {
    const Starts &s = starts_of(int(state.range(0)));
    std::vector<std::vector<uint32_t>> primes;
    for (const auto &p : s.primes) primes.push_back(words_of(p->v));
    for (auto _ : state) {
        for (const auto &w : primes) {
            Record p(w);
            if (numora::big_isprime_pos(&p.rec) != 1) state.SkipWithError("big_isprime_pos");
        }
    }
    state.counters["operations"] = double(primes.size());
}

void gmp_isprime(benchmark::State &state) {
    const Starts &s = starts_of(int(state.range(0)));
    for (auto _ : state) {
        for (const auto &p : s.primes)
            if (mpz_probab_prime_p(p->v, 24) == 0) state.SkipWithError("mpz_probab_prime_p");
    }
    state.counters["operations"] = double(s.primes.size());
}

// All three must agree on every start before the times mean anything.
bool results_agree(int bits) {
    const Starts &s = starts_of(bits);
    BN_CTX *ctx = BN_CTX_new();
    bool ok = true;
    bignum result;
    big_init(&result, 1);
    for (size_t i = 0; i < s.starts.size(); ++i) {
        Record start(s.start_words[i]);
        ok = ok && big_nextprime_pos(&result, &start.rec) == BIG_SUCCESS;
        mpz_t ours;
        mpz_init(ours);
        mpz_import(ours, size_t(result.len), -1, 4, 0, 0, result.words);
        ok = ok && mpz_cmp(ours, s.primes[i]->v) == 0;
        BIGNUM *p = to_bn(s.primes[i]->v);
        ok = ok && BN_check_prime(p, ctx, nullptr) == 1;
        BN_free(p);
        mpz_clear(ours);
    }
    big_finish(&result);
    BN_CTX_free(ctx);
    return ok;
}

void register_all() {
    for (int bits : {512, 1024, 2048}) {
        int64_t iterations = bits <= 1024 ? 3 : 1;
        benchmark::RegisterBenchmark("numora/nextprime", numora_nextprime)->Arg(bits)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("gmp/nextprime", gmp_nextprime)->Arg(bits)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("openssl/nextprime", openssl_check_found)->Arg(bits)->Unit(benchmark::kMillisecond)->Iterations(iterations);
        benchmark::RegisterBenchmark("numora/isprime", numora_isprime)->Arg(bits)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("gmp/isprime", gmp_isprime)->Arg(bits)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("openssl/isprime", openssl_check_found)->Arg(bits)->Unit(benchmark::kMillisecond);
    }
}

bool all_results_agree() { return results_agree(512) && results_agree(1024) && results_agree(2048); }

}  // namespace

NUMORA_BENCH_SUITE("nextprime", register_all, all_results_agree)
