// The kernel kinds of the exponentiation's scan (modexp.cpp, which alone
// includes this): the heap blocks of one call, and for each kind of
// Montgomery kernel the class that lays its operands out in them and runs
// the scan's five operations on it (build_table, load, square, multiply,
// store, and start_from).
#ifndef NUMORA_MODEXP_KERNELS_H
#define NUMORA_MODEXP_KERNELS_H

#include <cstdint>
#include <span>

#include "bignumimpl.h"
#include "mont_limbs.h"

namespace numora {

namespace {

// The table's blocks: one for each odd power base^1 .. base^63 in the
// floating-point kernel's form (width 6 at most).
constexpr int32_t kTableEntries = 32;

// The heap blocks of one call, in the order they are allocated; members die
// in reverse, the table entries last to first. Their sizes are those of the
// floating-point kernel's arrays, named after them; every kernel kind lays
// its own operands out in them (FloatKernel::Layout, LimbKernel::Layout).
struct KernelArrays {
    HeapBlock mod32, work;           // L and 4L + 2 doubles
    HeapBlock modwords, words;       // L and L + 1 words
    HeapBlock power16, power32;      // 2L + 1 and L doubles
    HeapBlock table[kTableEntries];  // 2L + 1 doubles each

    [[nodiscard]] int init(int32_t L, int32_t entries) {
        const std::size_t n = std::size_t(L), d = sizeof(double), w = sizeof(uint32_t);
        if (int s = mod32.init(n * d); s != BIG_SUCCESS) return s;
        if (int s = work.init((4 * n + 2) * d); s != BIG_SUCCESS) return s;
        if (int s = modwords.init(n * w); s != BIG_SUCCESS) return s;
        if (int s = words.init((n + 1) * w); s != BIG_SUCCESS) return s;
        if (int s = power16.init((2 * n + 1) * d); s != BIG_SUCCESS) return s;
        if (int s = power32.init(n * d); s != BIG_SUCCESS) return s;
        for (int32_t k = 0; k < entries; ++k)
            if (int s = table[k].init((2 * n + 1) * d); s != BIG_SUCCESS) return s;
        return BIG_SUCCESS;
    }
};

void copy_extended(uint32_t *to, const bignum *from, int32_t count) {
    int32_t n = from->len < count ? from->len : count;
    for (int32_t i = 0; i < n; ++i) to[i] = from->words[i];
    for (int32_t i = n; i < count; ++i) to[i] = 0;
}

// The floating-point kernel: the running power as words, converted to d32
// (and to d16 for a squaring) before every product; the table in d16 form.
class FloatKernel {
public:
    // The arrays as their names say.
    struct Layout {
        double *mod32, *work;
        uint32_t *modwords, *words;
        double *power16, *power32;
        double *table[kTableEntries];

        Layout(KernelArrays &a, int32_t L, int32_t entries) {
            const std::size_t n = std::size_t(L);
            mod32 = a.mod32.view<double>(n);
            work = a.work.view<double>(4 * n + 2);
            modwords = a.modwords.view<uint32_t>(n);
            words = a.words.view<uint32_t>(n + 1);
            power16 = a.power16.view<double>(2 * n + 1);
            power32 = a.power32.view<double>(n);
            for (int32_t k = 0; k < entries; ++k) table[k] = a.table[k].view<double>(2 * n + 1);
        }
    };

    static constexpr int32_t kWidest = 6;  // a power a block

    // n0 & 0xFFFF as a double is exact: the kernel's low 16 bits of n0.
    FloatKernel(KernelArrays &arrays, int32_t L, int32_t entries, uint32_t n0)
        : a_(arrays, L, entries), L_(L), n0_low16_(double(n0 & 0xFFFF)) {}

    // Entry k := base^(2k + 1), and the modulus in both forms. The modulus
    // word array carries the base for its one conversion first.
    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        copy_extended(a_.modwords, base_m, L_);
        conv_i32_to_d32_and_d16(a_.power32, a_.table[0], a_.modwords, L_);
        copy_extended(a_.modwords, modulus, L_);
        conv_i32_to_d32(a_.mod32, a_.modwords, L_);
        if (entries == 1) return;
        product(a_.table[0]);
        conv_i32_to_d32(a_.power32, a_.words, L_);  // base^2 from here on
        for (int32_t j = 1; j < entries; ++j) {
            product(a_.table[j - 1]);
            conv_i32_to_d16(a_.table[j], a_.words, L_);
        }
    }
    // The running power := one, the Montgomery form of 1.
    void load(const bignum *one) { copy_extended(a_.words, one, L_ + 1); }
    void square() {
        conv_i32_to_d32_and_d16(a_.power32, a_.power16, a_.words, L_);
        product(a_.power16);
    }
    void multiply(int32_t k) {
        conv_i32_to_d32(a_.power32, a_.words, L_);
        product(a_.table[k]);
    }
    // The running power := entry k (back from its d16 digits), what the
    // product of one with it gives.
    void start_from(int32_t k) {
        const double *entry = a_.table[k];
        for (int32_t i = 0; i < L_; ++i)
            a_.words[i] = uint32_t(entry[2 * i]) | uint32_t(entry[2 * i + 1]) << 16;
    }
    // out[0 .. L) := the running power in Montgomery form.
    void store(uint32_t *out) {
        for (int32_t i = 0; i < L_; ++i) out[i] = a_.words[i];
    }

private:
    // running power := power32 b16 R^-1 mod n
    void product(double *b16) {
        mont_mulf_noconv(a_.words, a_.power32, b16, a_.work, a_.mod32, a_.modwords, L_,
                         n0_low16_);
    }

    Layout a_;
    int32_t L_;
    double n0_low16_;
};

// The radix-2^52 kernel (AVX-512 IFMA, or its model), for the sizes it has
// (even L, 1024 bits and up). The kernel's radix R52 = 2^(52 D) is R 2^e,
// e = 52 D - 32 L bits (12 to 48): values take the factor 2^e on the way in
// (build_table, load) and drop it in store, so R^2 and the conversions
// around the scan stay those of radix R. Values stay below 2n inside the
// scan and are reduced once, in store.
class DigitKernel {
public:
    // D digits a number, lanes(D) lanes from the block's first 64-byte
    // boundary, in the blocks large enough (lanes(D) + 7 <= L + 1 doubles
    // from 1024 bits on):
    //   mod32, L doubles           the modulus as L' = L / 2 limbs
    //   work, 4L + 2 doubles       the modulus's digits, then 2L' + 1 limbs of
    //                              scratch for the conversions
    //   power16, 2L + 1 doubles    the running power
    //   power32, L doubles         base^2 while the table is built
    //   table[k], 2L + 1 doubles   base^(2k + 1)
    // modwords and words stay unused.
    struct Layout {
        uint64_t *modulus_limbs, *modulus, *scratch, *power, *base2;
        uint64_t *table[kTableEntries];

        Layout(KernelArrays &a, int32_t L, int32_t D, int32_t entries) {
            const std::size_t n = std::size_t(L), lanes = digit52::lanes(D) + 7;
            modulus_limbs = a.mod32.view<uint64_t>(n / 2);
            modulus = digit52::aligned_digits(a.work.view<uint64_t>(lanes + n + 1));
            scratch = modulus + digit52::lanes(D);
            power = digit52::aligned_digits(a.power16.view<uint64_t>(lanes));
            base2 = digit52::aligned_digits(a.power32.view<uint64_t>(lanes));
            for (int32_t k = 0; k < entries; ++k)
                table[k] = digit52::aligned_digits(a.table[k].view<uint64_t>(lanes));
        }
    };

    static constexpr int32_t kWidest = 6;  // a power a block

    DigitKernel(KernelArrays &arrays, int32_t L, int32_t entries, uint32_t n0,
                const digit52::MontKernel &kernel)
        : a_(arrays, L, kernel.digits, entries), kernel_(kernel), limbs_(L / 2),
          D_(kernel.digits), extra_(52 * kernel.digits - 32 * L), n0_(n0) {}

    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        to_limbs(a_.modulus_limbs, modulus, limbs_);
        n0_64_ = big_n0_64(n0_, a_.modulus_limbs[0]);
        k0_ = n0_64_ & digit52::kDigitMask;
        digit52::to_digits(a_.modulus, D_, a_.modulus_limbs, limbs_);
        enter(a_.table[0], base_m);
        if (entries == 1) return;
        kernel_.sqr(a_.base2, a_.table[0], a_.modulus, k0_);
        for (int32_t j = 1; j < entries; ++j)
            kernel_.mul(a_.table[j], a_.table[j - 1], a_.base2, a_.modulus, k0_);
    }
    void load(const bignum *one) { enter(a_.power, one); }
    void square() { kernel_.sqr(a_.power, a_.power, a_.modulus, k0_); }
    void multiply(int32_t k) { kernel_.mul(a_.power, a_.power, a_.table[k], a_.modulus, k0_); }
    // The running power := entry k, which one times it gives (mod n).
    void start_from(int32_t k) {
        const uint64_t *entry = a_.table[k];
        for (std::size_t i = 0; i < digit52::lanes(D_); ++i) a_.power[i] = entry[i];
    }
    // A step of each of two scans as one pair product; both kernels have
    // the same size.
    static void pair(DigitKernel &x, int32_t kx, DigitKernel &y, int32_t ky) {
        x.kernel_.mul2(x.a_.power, x.a_.power, x.operand(kx), x.a_.modulus, x.k0_, y.a_.power,
                       y.a_.power, y.operand(ky), y.a_.modulus, y.k0_);
    }
    // out[0 .. L) := the running power in Montgomery form of radix R: below
    // n after one conditional subtraction (it was below 2n), then divided
    // by 2^e in one step of Montgomery reduction, (x + m n) / 2^e with m =
    // x (-n^-1) mod 2^e; x < n and m < 2^e keep that below n.
    void store(uint32_t *out) {
        const uint64_t *n = a_.modulus_limbs;
        uint64_t *x = a_.scratch, *less = x + limbs_ + 1;
        digit52::from_digits(x, limbs_ + 1, a_.power, D_);
        sub_unless_below(x, x, x[limbs_], n, limbs_, less);
        const uint64_t mask = extra_ < 64 ? (uint64_t(1) << extra_) - 1 : ~uint64_t(0);
        const uint64_t m = (x[0] * n0_64_) & mask;
        uint64_t carry = 0;
        for (int32_t i = 0; i < limbs_; ++i) {
            u128 s = u128(m) * n[i] + x[i] + carry;
            x[i] = uint64_t(s);
            carry = uint64_t(s >> 64);
        }
        for (int32_t i = 0; i < limbs_; ++i) {
            const uint64_t above = i + 1 < limbs_ ? x[i + 1] : carry;
            const uint64_t limb = extra_ < 64 ? x[i] >> extra_ | above << (64 - extra_) : above;
            out[2 * i] = uint32_t(limb);
            out[2 * i + 1] = uint32_t(limb >> 32);
        }
    }

private:
    const uint64_t *operand(int32_t k) const { return k < 0 ? a_.power : a_.table[k]; }

    // to := from 2^e mod n as digits (from < n, in the caller's form).
    void enter(uint64_t *to, const bignum *from) {
        uint64_t *x = a_.scratch;
        to_limbs(x, from, limbs_);
        double_mod(x, a_.modulus_limbs, limbs_, extra_, x + limbs_);
        digit52::to_digits(to, D_, x, limbs_);
    }

    Layout a_;
    const digit52::MontKernel &kernel_;
    int32_t limbs_, D_, extra_;
    uint32_t n0_;
    uint64_t n0_64_ = 0, k0_ = 0;
};

#if NUMORA_LIMB64

// The 64-bit integer kernel. The kernel's radix R' = 2^(64 L') is R 2^32
// for odd L: a value in the caller's Montgomery form takes one more factor
// 2^32 on the way in (build_table, load) and drops it in store, so R^2 and
// the conversions around the scan stay those of radix R.
class LimbKernel {
public:
    // Its limbs, L' = ceil(L / 2) per number, in the blocks that are large
    // enough (2 L' <= L + 1 words):
    //   mod32, L doubles           the modulus, L' limbs
    //   work, 4L + 2 doubles       the kernel's scratch, 2L' + 2 limbs
    //   words, L + 1 words         the running power, L' limbs (exactly, L odd)
    //   power32, L doubles         base^2 while the table is built
    //   table[k], 2L + 1 doubles   base^(2k + 1) and base^(2k + 65), L'
    //                              limbs each (2 L' <= L + 1 limbs)
    // modwords and power16 stay unused.
    struct Layout {
        uint64_t *modulus, *scratch, *power, *base2;
        uint64_t *table[2 * kTableEntries];

        Layout(KernelArrays &a, int32_t limbs, int32_t entries) {
            const std::size_t n = std::size_t(limbs);
            modulus = a.mod32.view<uint64_t>(n);
            scratch = a.work.view<uint64_t>(2 * n + 2);
            power = a.words.view<uint64_t>(n);
            base2 = a.power32.view<uint64_t>(n);
            for (int32_t k = 0; k < entries; ++k) {
                table[k] = a.table[k].view<uint64_t>(2 * n);
                table[k + kTableEntries] = table[k] + n;
            }
        }
    };

    static constexpr int32_t kWidest = 7;  // two powers a block

    // kernel, or at a limb count of fixed its code there, what kernel runs
    // at that count.
    LimbKernel(KernelArrays &arrays, int32_t L, int32_t entries, uint32_t n0,
               const limb64::MontKernel &kernel, std::span<const limb64::FixedMont> fixed)
        : a_(arrays, (L + 1) / 2, entries), mul_(kernel.mul), sqr_(kernel.sqr), L_(L),
          limbs_((L + 1) / 2), n0_(n0), modulus_(a_.modulus), scratch_(a_.scratch),
          power_(a_.power) {
        for (const limb64::FixedMont &f : fixed) {
            if (f.limbs != limbs_) continue;
            mul_ = f.mul;
            sqr_ = f.sqr;
            break;
        }
    }

    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        build_table(base_m, nullptr, modulus, entries);
    }
    // The same from the base itself where rr is not null: entry 0 := base rr
    // R'^-1, base R mod n for even L (R' = R) and rr = R^2 mod n, the one
    // product the conversion into Montgomery form makes (base, rr < n).
    void build_table(const bignum *base, const bignum *rr, const bignum *modulus,
                     int32_t entries) {
        to_limbs(modulus_, modulus, limbs_);
        n0_64_ = big_n0_64(n0_, modulus_[0]);
        uint64_t *first = entry(0);
        to_limbs(first, base, limbs_);
        if (rr != nullptr) {
            to_limbs(power_, rr, limbs_);  // the power is loaded or started later
            mul_(first, power_, first, modulus_, n0_64_, limbs_, scratch_);
        } else {
            shift_in(first);
        }
        if (entries == 1) return;
        uint64_t *base2 = a_.base2;
        sqr_(base2, first, modulus_, n0_64_, limbs_, scratch_);
        for (int32_t j = 1; j < entries; ++j)
            mul_(entry(j), entry(j - 1), base2, modulus_, n0_64_, limbs_, scratch_);
    }
    void load(const bignum *one) {
        to_limbs(power_, one, limbs_);
        shift_in(power_);
    }
    void square() { sqr_(power_, power_, modulus_, n0_64_, limbs_, scratch_); }
    void multiply(int32_t k) {
        mul_(power_, power_, entry(k), modulus_, n0_64_, limbs_, scratch_);
    }
    // The running power := entry k, what the product of one with it gives.
    void start_from(int32_t k) {
        const uint64_t *from = entry(k);
        for (int32_t i = 0; i < limbs_; ++i) power_[i] = from[i];
    }
    // out[0 .. L) := the running power in Montgomery form of radix R. For
    // odd L that is one word of Montgomery reduction, (x + m n) / 2^32 with
    // m = x n0 mod 2^32; x < n and m < 2^32 keep it below n.
    void store(uint32_t *out) {
        const uint64_t *x = power_;
        int32_t skip = 0;
        if (L_ % 2 == 1) {
            const uint64_t m = uint32_t(uint32_t(power_[0]) * n0_);
            uint64_t carry = 0;  // x + m n < 2^32 n < R': nothing leaves the top limb
            for (int32_t i = 0; i < limbs_; ++i) {
                u128 s = u128(m) * modulus_[i] + power_[i] + carry;
                scratch_[i] = uint64_t(s);
                carry = uint64_t(s >> 64);
            }
            x = scratch_;
            skip = 1;
        }
        for (int32_t j = 0; j < L_; ++j) {
            const int32_t w = j + skip;
            out[j] = uint32_t(x[w / 2] >> (32 * (w % 2)));
        }
    }

private:
    uint64_t *entry(int32_t k) { return a_.table[k]; }

    // x := x 2^32 mod n for odd L (x < n).
    void shift_in(uint64_t *x) {
        if (L_ % 2 == 1) double_mod(x, modulus_, limbs_, 32, scratch_);
    }

    Layout a_;
    limb64::MontMul mul_;
    limb64::MontSqr sqr_;
    int32_t L_, limbs_;
    uint32_t n0_;
    uint64_t n0_64_ = 0;
    uint64_t *modulus_, *scratch_, *power_;
};
#endif

}  // namespace

}  // namespace numora

#endif  // NUMORA_MODEXP_KERNELS_H
