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

// Console output as usual, plus the ratios of numora's time to its rivals'
// for each case once every run is in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        // One time per benchmark: the median when repetitions are asked for,
        // else the single run.
        for (const Run &run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            std::string name = run.run_name.str();
            std::size_t slash = name.find('/');
            std::string key = name.substr(slash + 1), library = name.substr(0, slash);
            if (!times_.count(key)) order_.push_back(key);
            if (median || !times_[key].count(library) || run.repetitions <= 1)
                times_[key][library] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %15s\n", "case", "numora/GMP", "numora/OpenSSL");
        for (const std::string &name : order_) {
            auto &by = times_[name];
            if (!by.count("numora")) continue;
            double ours = by["numora"];
            std::printf("%-24s %12.2f %15.2f\n", name.c_str(),
                        by.count("gmp") ? ours / by["gmp"] : 0.0,
                        by.count("openssl") ? ours / by["openssl"] : 0.0);
        }
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char **argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
