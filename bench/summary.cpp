// The speed summary: every case of the x86-64 speed targets in one run, the
// three libraries interleaved on the same operands, and one table at the end
// (operation, size, the three times, numora's time over each rival's, the
// target and whether it is met), headed by the processor and the date.
//
// The cases are those of arith.cpp, modexp.cpp and nextprime.cpp, built into
// this program; by default it runs only the sizes the targets name, each
// case five times in random order (Google Benchmark's interleaving), and
// takes the median. Set-up is outside the timed loop for every library:
// R^2 for numora, the BN_MONT_CTX for OpenSSL.
//
//   bench_summary [--csv=FILE] [--markdown=FILE] [--source=TEXT]
//                 [Google Benchmark flags]
//       writes the table to standard output (and to FILE as Markdown), the
//       times to FILE as CSV for scripts/plot-bench, TEXT (the commit
//       measured) into the table's head; any --benchmark_filter,
//       --benchmark_repetitions or --benchmark_min_time given replaces the
//       default.
//   bench_summary --once-modexp=BITS
//       one big_modexp at BITS bits with R^2 given, on the benchmark's
//       operands, and nothing else: for instruction counts under callgrind
//       (--toggle-collect=big_modexp).
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_common.h"
#include "bignum.h"
#if defined(__x86_64__)
#include <x86intrin.h>

#include "kernels.h"
#endif

#ifndef NUMORA_BENCH_KERNEL
#define NUMORA_BENCH_KERNEL "default"
#endif

namespace {

// One target of the speed work: the benchmark case behind it, the sizes,
// and the bounds on numora's time over each rival's (0: no bound).
struct Target {
    const char *benchmark;  // case name in the benchmark files
    const char *operation;  // the numora entry point it times
    std::vector<int> sizes;
    double vs_openssl, vs_gmp;
    bool openssl_comparable;  // false: OpenSSL has no such operation
};

// Whether numora runs its AVX-512 IFMA kernels here: the targets are set
// against the processor's best, so they differ with and without it.
bool ifma_chosen() {
#if defined(__x86_64__)
    return numora::kernels().scan == numora::ScanKind::Digit52;
#else
    return false;
#endif
}

const std::vector<Target> &targets() {
    static const std::vector<Target> with_ifma = {
        {"modexp", "big_modexp", {1024, 2048, 4096}, 0.5, 0, true},
        {"modexp_short", "big_modexp (256-bit exponent)", {2048, 3072}, 0.6, 0, true},
        {"rsa_private_crt", "big_modexp_crt", {2048}, 0.75, 0, true},
        {"rsa_private_crt", "big_modexp_crt", {3072, 4096}, 0.5, 0, true},
        {"nextprime", "big_nextprime_pos", {512, 1024, 2048}, 0, 1.0, false},
        {"mul", "big_mul", {512, 1024, 2048, 4096}, 0, 1.0, true},
        {"div", "big_div_pos", {512, 1024, 2048, 4096}, 0, 1.5, true},
    };
    static const std::vector<Target> without = {
        {"modexp", "big_modexp", {1024, 2048, 4096}, 0.8, 0.75, true},
        {"modexp_short", "big_modexp (256-bit exponent)", {2048, 3072}, 0.85, 0, true},
        {"rsa_private_crt", "big_modexp_crt", {2048, 3072, 4096}, 0.72, 0, true},
        // OpenSSL searches from random starts of its own (BN_generate_prime_ex),
        // not from a given one: no OpenSSL column.
        {"nextprime", "big_nextprime_pos", {512, 1024, 2048}, 0, 1.0, false},
        {"mul", "big_mul", {512, 1024}, 0, 1.0, true},
        {"mul", "big_mul", {2048}, 0, 0.9, true},
        {"mul", "big_mul", {4096}, 0, 1.0, true},
        {"div", "big_div_pos", {512, 1024, 2048, 4096}, 0, 1.0, true},
    };
    return ifma_chosen() ? with_ifma : without;
}

std::string size_label(const Target &t, int bits) {
    std::string b = std::to_string(bits);
    if (!std::strcmp(t.benchmark, "rsa_private_crt")) return "RSA-" + b;
    if (!std::strcmp(t.benchmark, "mul")) return b + " x " + b;
    if (!std::strcmp(t.benchmark, "div")) return std::to_string(2 * bits) + " / " + b;
    return b;
}

// The filter that selects exactly the targets' cases.
std::string target_filter() {
    std::string filter;
    for (const Target &t : targets()) {
        std::string sizes;
        for (int bits : t.sizes) {
            if (!sizes.empty()) sizes += '|';
            sizes += std::to_string(bits);
        }
        if (!filter.empty()) filter += "|";
        filter += std::string("^(numora|gmp") + (t.openssl_comparable ? "|openssl" : "") + ")/" +
                  t.benchmark + "/(" + sizes + ")(/|$)";
    }
    return filter;
}

std::string cpu_model() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::string cpu_features() {
    std::string features;
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("bmi2")) features += " bmi2";
    if (__builtin_cpu_supports("adx")) features += " adx";
    if (__builtin_cpu_supports("avx2")) features += " avx2";
    if (__builtin_cpu_supports("avx512f")) features += " avx512f";
    if (__builtin_cpu_supports("avx512ifma")) features += " avx512ifma";
#endif
    return features.empty() ? "" : features.substr(1);
}

#if defined(__x86_64__)
// The moduli the radix-2^52 kernels take, from their table: "1024, 1536,
// 2048, 3072 and 4096 bits".
std::string digit_kernel_bits() {
    std::vector<std::string> bits;
    for (int32_t D : numora::digit52::kSizes)
        for (int32_t L = 16; L <= 512; L += 16)
            if (numora::digit52::digits_for_words(L) == D) {
                bits.push_back(std::to_string(32 * L));
                break;
            }
    std::string text;
    for (size_t i = 0; i < bits.size(); ++i)
        text += (i == 0 ? "" : i + 1 == bits.size() ? " and " : ", ") + bits[i];
    return text + " bits";
}
#endif

std::string kernel_choice() {
    std::string choice = NUMORA_BENCH_KERNEL;
#if defined(__x86_64__)
    if (choice != "float") {
        choice += std::string(" (") + numora::kernels().mont->name;
        if (ifma_chosen())
            choice += std::string("; radix 2^52, ") + numora::kernels().digit52->name + ", for " +
                      digit_kernel_bits();
        choice += ")";
    }
#endif
    return choice;
}

// The time-stamp counter's rate, and the core's clock from a chain of
// dependent adds (one a cycle), both in GHz: cycle counts in time-stamp
// ticks convert to core cycles by their ratio.
std::string clocks() {
#if defined(__x86_64__)
    auto c0 = std::chrono::steady_clock::now();
    uint64_t t0 = __rdtsc();
    while (std::chrono::steady_clock::now() - c0 < std::chrono::milliseconds(200)) {
    }
    double tsc = double(__rdtsc() - t0) /
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    double ticks_per_add = 1e300;
    uint64_t x = 0;
    for (int round = 0; round < 10; ++round) {
        constexpr int kLoops = 1000000;
        uint64_t start = __rdtsc();
        for (int i = 0; i < kLoops; ++i)
            __asm__ volatile(
                "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\t"
                "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0"
                : "+r"(x));
        ticks_per_add = std::min(ticks_per_add, double(__rdtsc() - start) / (10.0 * kLoops));
    }
    char text[96];
    std::snprintf(text, sizeof text, "time-stamp counter %.2f GHz, core about %.2f GHz", tsc / 1e9,
                  tsc / 1e9 / ticks_per_add);
    return text;
#else
    return "";
#endif
}

std::string utc_now() {
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    return text;
}

std::string format_time(double seconds) {
    char text[32];
    if (seconds <= 0) return "";
    // Three significant digits (four from 1000 up) in the largest unit
    // that keeps one digit before the point.
    const char *unit = "s";
    if (seconds < 1e-6) seconds *= 1e9, unit = "ns";
    else if (seconds < 1e-3) seconds *= 1e6, unit = "µs";
    else if (seconds < 1) seconds *= 1e3, unit = "ms";
    std::snprintf(text, sizeof text, "%.*f %s", seconds < 10 ? 2 : seconds < 100 ? 1 : 0, seconds,
                  unit);
    return text;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Collects the time per operation of every repetition, prints them on
// standard error as each case completes, and the table once all are in.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    SummaryReporter(std::string csv, std::string markdown, std::string source)
        : csv_(std::move(csv)), markdown_(std::move(markdown)), source_(std::move(source)) {}

    bool ReportContext(const Context &context) override {
        cpus_ = context.cpu_info.num_cpus;
        return true;
    }

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(),
                             run.error_message.c_str());
                continue;
            }
            double operations = 1;
            if (auto c = run.counters.find("operations"); c != run.counters.end())
                operations = c->second.value;
            double seconds = run.real_accumulated_time / double(run.iterations) / operations;
            const std::string &name = run.run_name.function_name;
            size_t slash = name.find('/');
            std::string library = name.substr(0, slash), key = name.substr(slash + 1);
            int bits = std::atoi(run.run_name.args.c_str());
            times_[key][bits][library].push_back(seconds);
            std::fprintf(stderr, "  %-40s %s\n", run.benchmark_name().c_str(),
                         format_time(seconds).c_str());
        }
    }

    void Finalize() override {
        std::ostringstream table;
        table << "numora speed summary, " << utc_now() << "\n\n"
              << "- CPU: " << cpu_model() << " (" << cpus_ << " logical CPUs; " << cpu_features()
              << "; " << clocks() << ")\n"
              << "- numora Montgomery kernel: " << kernel_choice() << "\n"
              << (source_.empty() ? "" : "- source: " + source_ + "\n")
              << "- times per operation, median of " << repetitions() << " interleaved runs\n\n"
              << "| operation | size (bits) | numora | OpenSSL | GMP | numora/OpenSSL | numora/GMP "
                 "| target | met |\n"
              << "|---|---|---:|---:|---:|---:|---:|---|---|\n";
        std::ofstream csv;
        if (!csv_.empty()) {
            csv.open(csv_);
            csv << "# cpu: " << cpu_model() << "\n# date: " << utc_now()
                << "\n# kernel: " << kernel_choice()
                << "\noperation,bits,size,numora_s,openssl_s,gmp_s\n";
        }
        for (const Target &t : targets()) {
            for (int bits : t.sizes) {
                auto &by = times_[t.benchmark][bits];
                double ours = median(by["numora"]), openssl = median(by["openssl"]),
                       gmp = median(by["gmp"]);
                if (ours <= 0) continue;
                std::string vs_openssl = ratio(ours, openssl), vs_gmp = ratio(ours, gmp);
                std::string bound, met = "yes";
                check(bound, met, "OpenSSL", t.vs_openssl, ours, openssl);
                check(bound, met, "GMP", t.vs_gmp, ours, gmp);
                table << "| " << t.operation << " | " << size_label(t, bits) << " | "
                      << format_time(ours) << " | " << (t.openssl_comparable ? format_time(openssl) : "—")
                      << " | " << format_time(gmp) << " | "
                      << (t.openssl_comparable ? vs_openssl : "—") << " | " << vs_gmp << " | "
                      << bound << " | " << met << " |\n";
                if (csv.is_open())
                    csv << t.operation << ',' << bits << ",\"" << size_label(t, bits) << "\","
                        << number(ours) << ',' << number(openssl) << ',' << number(gmp) << '\n';
            }
        }
        std::fputs(("\n" + table.str()).c_str(), stdout);
        if (!markdown_.empty()) std::ofstream(markdown_) << table.str();
    }

private:
    static std::string number(double seconds) {
        if (seconds <= 0) return "";
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", seconds);
        return text;
    }

    static std::string ratio(double ours, double theirs) {
        if (theirs <= 0) return "";
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", ours / theirs);
        return text;
    }

    // Adds "rival <= bound" to the target text and clears `met` when the
    // ratio is above it.
    static void check(std::string &bound, std::string &met, const char *rival, double limit,
                      double ours, double theirs) {
        if (limit <= 0) return;
        char text[32];
        std::snprintf(text, sizeof text, "%s%s <= %.2f", bound.empty() ? "" : ", ", rival, limit);
        bound += text;
        if (theirs <= 0) met = "?";
        else if (ours / theirs > limit && met != "?") met = "no";
    }

    size_t repetitions() {
        size_t most = 0;
        for (auto &[name, sizes] : times_)
            for (auto &[bits, libraries] : sizes)
                for (auto &[library, runs] : libraries) most = std::max(most, runs.size());
        return most;
    }

    std::string csv_, markdown_, source_;
    int cpus_ = 0;
    std::map<std::string, std::map<int, std::map<std::string, std::vector<double>>>> times_;
};

// One big_modexp, R^2 computed first, for instruction counts.
int once_modexp(int bits) {
    ModexpOperands op(bits);
    std::vector<uint32_t> n = words_of(op.n), base = words_of(op.base), e = words_of(op.e);
    bignum nrec{int32_t(n.size()), int32_t(n.size()), 1, 0, n.data()};
    bignum brec{int32_t(base.size()), int32_t(base.size()), 1, 0, base.data()};
    bignum erec{int32_t(e.size()), int32_t(e.size()), 1, 0, e.data()};
    bignum rr, result;
    big_init(&rr, 1);
    big_init(&result, nrec.len);
    int status = big_mont_rr(&rr, &nrec);
    if (status == BIG_SUCCESS) status = big_modexp(&result, &brec, &erec, &nrec, &rr);
    mpz_t ours, expected;
    mpz_inits(ours, expected, nullptr);
    mpz_import(ours, size_t(result.len), -1, 4, 0, 0, result.words);
    mpz_powm(expected, op.base, op.e, op.n);
    bool ok = status == BIG_SUCCESS && mpz_cmp(ours, expected) == 0;
    mpz_clears(ours, expected, nullptr);
    big_finish(&rr);
    big_finish(&result);
    std::printf("one %d-bit big_modexp, Montgomery kernel %s: %s\n", bits, kernel_choice().c_str(),
                ok ? "agrees with GMP" : "WRONG");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    std::string csv, markdown, source;
    std::vector<std::string> args{argv[0]};
    bool filter = false, repetitions = false, min_time = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--once-modexp=", 0) == 0) return once_modexp(std::atoi(a.c_str() + 14));
        if (a.rfind("--csv=", 0) == 0) { csv = a.substr(6); continue; }
        if (a.rfind("--markdown=", 0) == 0) { markdown = a.substr(11); continue; }
        if (a.rfind("--source=", 0) == 0) { source = a.substr(9); continue; }
        filter |= a.rfind("--benchmark_filter=", 0) == 0;
        repetitions |= a.rfind("--benchmark_repetitions=", 0) == 0;
        min_time |= a.rfind("--benchmark_min_time=", 0) == 0;
        args.push_back(a);
    }
    if (!filter) args.push_back("--benchmark_filter=" + target_filter());
    if (!repetitions) args.push_back("--benchmark_repetitions=5");
    if (!min_time) args.push_back("--benchmark_min_time=0.2");
    args.push_back("--benchmark_enable_random_interleaving=true");

    for (const BenchSuite &suite : bench_suites()) {
        if (!suite.agree()) {
            std::fprintf(stderr, "%s: numora, GMP and OpenSSL disagree\n", suite.name);
            return 1;
        }
        suite.register_all();
    }
    std::vector<char *> cargs;
    for (std::string &a : args) cargs.push_back(a.data());
    int count = int(cargs.size());
    benchmark::Initialize(&count, cargs.data());
    if (benchmark::ReportUnrecognizedArguments(count, cargs.data())) return 1;
    SummaryReporter reporter(csv, markdown, source);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
