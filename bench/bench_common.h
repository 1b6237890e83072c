// What the benchmark programs share: the ratio reporter, the main loop, the
// suite hook of the summary program, and (operands.h) the operands and the
// conversions of GMP values for the other libraries.
//
// Benchmarks are named "<library>/<case>" with library numora, gmp or
// openssl; besides the usual console output the reporter prints, for each
// case, the ratios of numora's time to its rivals' once every run is in.
// A benchmark that times several operations per iteration sets the counter
// "operations" to their number, so that the summary reports one operation.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "operands.h"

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

// Registers the benchmarks, runs them with the ratio reporter.
inline int bench_main(int argc, char **argv, void (*register_all)()) {
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// A benchmark file's cases, and the check that the three libraries agree on
// its operands, which must pass before the times mean anything. Each file
// ends with NUMORA_BENCH_SUITE: built on its own, that is the program's main;
// built into the summary program (NUMORA_BENCH_SUMMARY), it adds the suite to
// the list that program runs in one go.
struct BenchSuite {
    const char *name;
    void (*register_all)();
    bool (*agree)();
};

inline std::vector<BenchSuite> &bench_suites() {
    static std::vector<BenchSuite> suites;
    return suites;
}

#ifdef NUMORA_BENCH_SUMMARY
#define NUMORA_BENCH_SUITE(name, register_all, agree) \
    static const bool numora_bench_suite_added = \
        (bench_suites().push_back(BenchSuite{name, register_all, agree}), true);
#else
#define NUMORA_BENCH_SUITE(name, register_all, agree)                          \
    int main(int argc, char **argv) {                                          \
        if (!agree()) {                                                        \
            std::fprintf(stderr, "%s: numora, GMP and OpenSSL disagree\n", name); \
            return 1;                                                          \
        }                                                                      \
        return bench_main(argc, argv, register_all);                           \
    }
#endif
