// Cycles per Montgomery product and per squaring at each fixed size of the
// registry's 64-bit limb kernels (registry.h; 512 to 4096 bits on x86-64):
// one column for each kernel of the registry, family by family (the limb
// kernels, the floating-point kernel with the conversions an exponentiation
// makes around it, the radix-2^52 kernels of the same modulus, 1024 bits and
// up), against OpenSSL's BN_mod_mul_montgomery with a prepared BN_MONT_CTX
// (a a for the square). A kernel that this processor does not run keeps an
// empty column; the exact model of the radix-2^52 instructions has one only
// in a build that runs big_modexp on it.
// Time-stamp counter ticks over many calls, the least of several rounds
// taken in turn by every contender; the counter runs at a fixed rate, which
// is printed, and may differ from the core's clock. The program keeps to
// the processor it starts on and measures the core's cycles a tick there
// (a chain of dependent adds, one cycle each), and gives the preferred limb
// kernel's and OpenSSL's times once more in core cycles, beside the floor.
#include <openssl/bn.h>
#include <sched.h>
#include <x86intrin.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bignum.h"
#include "bignumimpl.h"
#include "registry.h"

using namespace numora::limb64;

namespace {

struct Operands {
    int32_t limbs;
    std::vector<uint64_t> n, a, b;
    std::vector<uint32_t> n32, a32, b32;
    uint64_t n0;
    explicit Operands(int32_t l) : limbs(l), n(size_t(l)), a(size_t(l)), b(size_t(l)) {
        std::mt19937_64 rng{uint64_t(l)};
        for (auto &w : n) w = rng();
        for (auto &w : a) w = rng();
        for (auto &w : b) w = rng();
        n[0] |= 1;
        n.back() |= uint64_t(1) << 63;
        a.back() >>= 1;
        b.back() >>= 1;
        uint64_t inv = 1;
        for (int i = 0; i < 6; ++i) inv *= 2 - n[0] * inv;
        n0 = uint64_t(0) - inv;
        for (auto pair : {std::make_pair(&n, &n32), std::make_pair(&a, &a32),
                           std::make_pair(&b, &b32)}) {
            for (uint64_t w : *pair.first) {
                pair.second->push_back(uint32_t(w));
                pair.second->push_back(uint32_t(w >> 32));
            }
        }
    }
};

// Ticks per call of `step`, the least over rounds of `calls` calls.
struct Timer {
    std::function<void()> step;
    double best = 1e300;
    void round(int calls) {
        step();
        uint64_t t0 = __rdtsc();
        for (int i = 0; i < calls; ++i) step();
        uint64_t t1 = __rdtsc();
        best = std::min(best, double(t1 - t0) / calls);
    }
};

std::function<void()> kernel_step(const MontKernel *k, Operands &op, bool square,
                                  std::vector<uint64_t> &r, std::vector<uint64_t> &scratch) {
    r = op.a;
    scratch.assign(4 * size_t(op.limbs) + 2, 0);
    if (square)
        return [k, &op, &r, &scratch] {
            k->sqr(r.data(), r.data(), op.n.data(), op.n0, op.limbs, scratch.data());
        };
    return [k, &op, &r, &scratch] {
        k->mul(r.data(), r.data(), op.b.data(), op.n.data(), op.n0, op.limbs, scratch.data());
    };
}

// The floating-point kernel as big_modexp runs it: the running value
// converted to d32 (and d16 for a square) before each product.
struct FloatState {
    int32_t L;
    std::vector<double> a32, a16, b16, mod32, work;
    std::vector<uint32_t> value;
    double n0_low16;
    explicit FloatState(Operands &op)
        : L(2 * op.limbs), a32(size_t(L)), a16(2 * size_t(L) + 1), b16(2 * size_t(L) + 1),
          mod32(size_t(L)), work(4 * size_t(L) + 2), value(op.a32) {
        value.resize(size_t(L) + 1);
        conv_i32_to_d32(mod32.data(), op.n32.data(), L);
        conv_i32_to_d16(b16.data(), op.b32.data(), L);
        n0_low16 = double(numora::big_n0(op.n32[0]) & 0xFFFF);
    }
};

// The operands in 52-bit digits for the radix-2^52 kernel (when D > 0).
struct DigitOperands {
    std::vector<uint64_t> storage;
    uint64_t *a = nullptr, *b = nullptr, *n = nullptr, k0 = 0;
    DigitOperands(const Operands &op, int32_t D) {
        if (D == 0) return;
        const size_t lanes = numora::digit52::lanes(D) + 8;
        storage.assign(3 * lanes, 0);
        a = numora::digit52::aligned_digits(storage.data());
        b = numora::digit52::aligned_digits(storage.data() + lanes);
        n = numora::digit52::aligned_digits(storage.data() + 2 * lanes);
        numora::digit52::to_digits(a, D, op.a.data(), op.limbs);
        numora::digit52::to_digits(b, D, op.b.data(), op.limbs);
        numora::digit52::to_digits(n, D, op.n.data(), op.limbs);
        k0 = op.n0 & numora::digit52::kDigitMask;  // -n^-1 mod 2^52
    }
};

// Core cycles a tick: the least over rounds of the ticks a chain of adds
// takes, each add waiting for the one before (one cycle); the empty asm
// keeps the compiler from folding the chain.
double cycles_per_tick() {
    double best = 1e300;
    for (int round = 0; round < 10; ++round) {
        uint64_t x = 0;
        constexpr int kBlocks = 200000, kAdds = 16;
        const uint64_t t0 = __rdtsc();
        for (int i = 0; i < kBlocks; ++i) {
#pragma GCC unroll 16
            for (int k = 0; k < kAdds; ++k) {
                x += 1;
                asm volatile("" : "+r"(x));
            }
        }
        const uint64_t t1 = __rdtsc();
        best = std::min(best, double(t1 - t0) / (double(kBlocks) * kAdds));
    }
    return 1 / best;
}

// The floor: a row of mulx, adcx and adox runs at about this many core
// cycles a mulx, and a product needs 2 L^2 mulx, a square L (L + 1) / 2 + L^2.
constexpr double kFloorCycles = 1.05;

double mulx_count(int32_t limbs, bool square) {
    const double L = limbs;
    return square ? L * (L + 1) / 2 + L * L : 2 * L * L;
}

// One row of the table in core cycles.
struct CycleRow {
    int32_t limbs;
    bool square;
    double kernel, openssl;  // ticks, 0 where the kernel is missing
};

// A column of the table: one kernel of the registry, with what this
// processor runs of it.
struct Column {
    std::string name;
    const MontKernel *limb = nullptr;                 // a 64-bit limb kernel
    const numora::FloatKernel *floating = nullptr;    // the floating-point kernel
    const numora::Digit52Kernels *digit52 = nullptr;  // radix-2^52 kernels, one a size
    bool runs = false;
};

// Every kernel of the registry, family by family, each in its order of
// preference; the exact model only where the build runs big_modexp on it.
std::vector<Column> registry_columns() {
    const numora::Registry &r = numora::registry();
    std::vector<Column> columns;
    for (const numora::Limb64Kernel &e : r.limb64) {
        const bool seen = std::any_of(columns.begin(), columns.end(),
                                      [&e](const Column &c) { return c.limb == e.mont; });
        if (!seen)
            columns.push_back(
                {e.mont->name, e.mont, nullptr, nullptr, numora::runs_here(e.needs)});
    }
    for (const numora::FloatKernel &e : r.floating)
        columns.push_back({e.name, nullptr, &e, nullptr, numora::runs_here(e.needs)});
    for (const numora::Digit52Kernels &e : r.digit52)
        if (!e.model || numora::kForced == numora::Forced::IfmaModel)
            columns.push_back({e.name, nullptr, nullptr, &e, numora::runs_here(e.needs)});
    return columns;
}

// The limb counts that some limb kernel of the registry has code of its own
// for, in increasing order: the rows.
std::vector<int32_t> fixed_sizes() {
    std::vector<int32_t> sizes;
    for (const numora::Limb64Kernel &e : numora::registry().limb64)
        for (const FixedMont &fixed : e.fixed)
            if (std::find(sizes.begin(), sizes.end(), fixed.limbs) == sizes.end())
                sizes.push_back(fixed.limbs);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The radix-2^52 kernel of a column for a modulus of limbs limbs, or null.
const numora::digit52::MontKernel *digit_kernel(const Column &c, int32_t limbs) {
    if (!c.digit52 || !c.runs) return nullptr;
    return numora::digit52::find(c.digit52->kernels,
                                 numora::digit52::digits_for_words(2 * limbs));
}

int width(const std::string &name, int least) { return std::max(least, int(name.size()) + 1); }

double tsc_hz() {
    auto c0 = std::chrono::steady_clock::now();
    uint64_t t0 = __rdtsc();
    while (std::chrono::steady_clock::now() - c0 < std::chrono::milliseconds(200)) {
    }
    uint64_t t1 = __rdtsc();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    return double(t1 - t0) / s;
}

}  // namespace

int main() {
    // One processor throughout, the one the calibration ran on.
    if (const int cpu = sched_getcpu(); cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    const double per_tick_start = cycles_per_tick();
    std::printf("time-stamp counter: %.2f GHz\n", tsc_hz() / 1e9);
    std::vector<CycleRow> cycle_rows;
    const std::vector<Column> columns = registry_columns();
    // The preferred limb kernel that runs here (the registry's order), for
    // the table in core cycles.
    const Column *preferred = nullptr;
    for (const Column &c : columns) {
        if (!c.runs)
            std::printf("this processor does not run the %s kernel: its column stays empty\n",
                        c.name.c_str());
        if (!preferred && c.limb && c.runs) preferred = &c;
    }
    std::printf("\n%-6s %-4s", "limbs", "op");
    for (const Column &c : columns) std::printf(" %*s", width(c.name, 9), c.name.c_str());
    std::printf(" %9s", "openssl");
    for (const Column &c : columns) {
        const std::string ratio = c.name + "/openssl";
        std::printf(" %*s", width(ratio, 9), ratio.c_str());
    }
    std::printf("\n");
    for (const int32_t limbs : fixed_sizes()) {
        Operands op(limbs);
        for (bool square : {false, true}) {
            const size_t k = columns.size();  // timers[k]: OpenSSL
            std::vector<Timer> timers(k + 1);
            std::vector<std::vector<uint64_t>> results(k), scratch(k);
            std::vector<FloatState> floats;
            std::vector<DigitOperands> digits;
            floats.reserve(k);
            digits.reserve(k);
            for (size_t i = 0; i < k; ++i) {
                const Column &c = columns[i];
                if (c.limb && c.runs)
                    timers[i].step = kernel_step(c.limb, op, square, results[i], scratch[i]);
                if (c.floating && c.runs) {
                    FloatState &fs = floats.emplace_back(op);
                    const auto mont = c.floating->mont;
                    timers[i].step = [&fs, &op, square, mont] {
                        if (square) {
                            conv_i32_to_d32_and_d16(fs.a32.data(), fs.a16.data(), fs.value.data(),
                                                    fs.L);
                            mont(fs.value.data(), fs.a32.data(), fs.a16.data(), fs.work.data(),
                                 fs.mod32.data(), op.n32.data(), fs.L, fs.n0_low16);
                        } else {
                            conv_i32_to_d32(fs.a32.data(), fs.value.data(), fs.L);
                            mont(fs.value.data(), fs.a32.data(), fs.b16.data(), fs.work.data(),
                                 fs.mod32.data(), op.n32.data(), fs.L, fs.n0_low16);
                        }
                    };
                }
                // The radix-2^52 kernel of the same modulus, where the
                // processor runs the column's kernels and the size has one.
                if (const numora::digit52::MontKernel *d = digit_kernel(c, limbs)) {
                    DigitOperands &dop = digits.emplace_back(op, d->digits);
                    timers[i].step = [d, &dop, square] {
                        if (square)
                            d->sqr(dop.a, dop.a, dop.n, dop.k0);
                        else
                            d->mul(dop.a, dop.a, dop.b, dop.n, dop.k0);
                    };
                }
            }

            BN_CTX *ctx = BN_CTX_new();
            BN_MONT_CTX *mont = BN_MONT_CTX_new();
            auto bn = [](const std::vector<uint32_t> &w) {
                return BN_lebin2bn(reinterpret_cast<const unsigned char *>(w.data()),
                                   int(4 * w.size()), nullptr);
            };
            BIGNUM *n = bn(op.n32), *r = bn(op.a32), *b = bn(op.b32);
            BN_MONT_CTX_set(mont, n, ctx);
            timers[k].step = [=] { BN_mod_mul_montgomery(r, r, square ? r : b, mont, ctx); };

            const int calls = 200000 / limbs;
            for (int round = 0; round < 15; ++round)
                for (Timer &t : timers)
                    if (t.step) t.round(calls);
            std::printf("%-6d %-4s", limbs, square ? "sqr" : "mul");
            for (size_t i = 0; i < k; ++i) {
                const std::string cell =
                    timers[i].step ? std::to_string(int(timers[i].best + 0.5)) : "-";
                std::printf(" %*s", width(columns[i].name, 9), cell.c_str());
            }
            std::printf(" %9d", int(timers[k].best + 0.5));
            for (size_t i = 0; i < k; ++i) {
                const int w = width(columns[i].name + "/openssl", 9);
                if (timers[i].step)
                    std::printf(" %*.2f", w, timers[i].best / timers[k].best);
                else
                    std::printf(" %*s", w, "-");
            }
            std::printf("\n");
            double kernel_ticks = 0;
            if (preferred) kernel_ticks = timers[size_t(preferred - columns.data())].best;
            cycle_rows.push_back({limbs, square, kernel_ticks, timers[k].best});
            BN_free(n), BN_free(r), BN_free(b);
            BN_MONT_CTX_free(mont);
            BN_CTX_free(ctx);
        }
    }
    // The pair product of the radix-2^52 kernels that have one (two
    // products side by side, as big_modexp_crt runs the halves of an RSA key
    // of twice the size), against one product after the other.
    for (const Column &c : columns) {
        for (const int32_t limbs : fixed_sizes()) {
            const numora::digit52::MontKernel *d = digit_kernel(c, limbs);
            if (!d || !d->mul2) continue;
            Operands op(limbs), op2(limbs);
            DigitOperands x(op, d->digits), y(op2, d->digits);
            Timer pair, one;
            pair.step = [d, &x, &y] {
                d->mul2(x.a, x.a, x.b, x.n, x.k0, y.a, y.a, y.b, y.n, y.k0);
            };
            one.step = [d, &x] { d->mul(x.a, x.a, x.b, x.n, x.k0); };
            const int calls = 200000 / limbs;
            for (int round = 0; round < 15; ++round) {
                pair.round(calls);
                one.round(calls);
            }
            std::printf("\n%d limbs, %s pair product: %.0f ticks for two products side by side, "
                        "%.2f of two one after the other\n",
                        limbs, c.name.c_str(), pair.best, pair.best / (2 * one.best));
        }
    }
    // A processor taken from the program for a while makes a calibration
    // read low, so it runs again at the end and the larger one counts.
    const double per_tick_end = cycles_per_tick();
    const double per_tick = std::max(per_tick_start, per_tick_end);
    const std::string name = preferred ? preferred->name : std::string("-");
    std::printf("\ncore cycles: %.3f a tick (a chain of dependent adds; %.3f at the start, %.3f "
                "at the end),\nthe core at about %.2f GHz\n\n",
                per_tick, per_tick_start, per_tick_end, tsc_hz() * per_tick / 1e9);
    const std::string per_mulx = name + "/mulx", per_floor = name + "/floor";
    const int w = width(name, 9), wm = width(per_mulx, 11), wf = width(per_floor, 11);
    std::printf("%-6s %-4s %*s %9s %9s %*s %11s %*s\n", "limbs", "op", w, name.c_str(), "openssl",
                "floor", wm, per_mulx.c_str(), "openssl/mulx", wf, per_floor.c_str());
    for (const CycleRow &row : cycle_rows) {
        const double mulx = mulx_count(row.limbs, row.square);
        const double kernel = row.kernel * per_tick, openssl = row.openssl * per_tick;
        std::printf("%-6d %-4s %*.0f %9.0f %9.0f %*.2f %11.2f %*.2f\n", row.limbs,
                    row.square ? "sqr" : "mul", w, kernel, openssl, kFloorCycles * mulx, wm,
                    kernel / mulx, openssl / mulx, wf, kernel / (kFloorCycles * mulx));
    }
    std::printf("\nfloor: %.2f core cycles a mulx, the rate of a row of mulx, adcx and adox; "
                "2 L^2 mulx for a product,\nL (L + 1) / 2 + L^2 for a square (16 limbs: 512 / "
                "392)\n",
                kFloorCycles);
    std::printf("floor of the ifma kernel at two 8-lane vpmadd52 a cycle: D^2 / 4 for a product,\n"
                "3 D^2 / 16 for a square with each cross product once (D = 20, 40, 79 digits\n"
                "at 1024, 2048, 4096 bits: 100 / 75, 400 / 300, 1560 / 1170)\n");
    return 0;
}
