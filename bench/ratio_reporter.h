// Console output as usual, plus the ratios of numora's time to its rivals'
// for each case once every run is in. Benchmarks are named
// "<library>/<case>" with library numora, gmp or openssl.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
