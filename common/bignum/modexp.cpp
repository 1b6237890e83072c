// Modular exponentiation: left-to-right sliding window over Montgomery
// products, every product inside the loop made by one kind of kernel, the
// one the kernel table names: the floating-point kernel, or where the build
// has 64-bit limbs the integer kernel over them (unless the build asks for
// the floating-point one there as well), or where the processor has
// AVX-512 IFMA the radix-2^52 kernel for the sizes it has.
#include <bit>
#include <cstdint>

#include "bignumimpl.h"

using namespace numora;

namespace {

constexpr int32_t kWideWindowBits = 50;  // exponents from here on use width 6
constexpr int32_t kTableEntries = 32;    // odd powers base^1 .. base^63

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

using digit52::u128;

// out[0 .. limbs) := from, zero-extended: limb i is words 2i and 2i + 1.
void to_limbs(uint64_t *out, const bignum *from, int32_t limbs) {
    auto word = [from](int32_t j) -> uint64_t { return j < from->len ? from->words[j] : 0; };
    for (int32_t i = 0; i < limbs; ++i) out[i] = word(2 * i) | word(2 * i + 1) << 32;
}

// x := x 2^bits mod n over limbs (x < n), by doublings. doubled has room
// for limbs.
void double_mod(uint64_t *x, const uint64_t *n, int32_t limbs, int32_t bits, uint64_t *doubled) {
    for (int32_t step = 0; step < bits; ++step) {
        uint64_t carry = 0;
        for (int32_t i = 0; i < limbs; ++i) {
            doubled[i] = x[i] << 1 | carry;
            carry = x[i] >> 63;
        }
        // 2x < 2n: subtract n unless that borrows from a doubled value that
        // stayed within the limbs.
        uint64_t borrow = 0;
        for (int32_t i = 0; i < limbs; ++i) {
            u128 d = u128(doubled[i]) - n[i] - borrow;
            x[i] = uint64_t(d);
            borrow = uint64_t(d >> 64) & 1;
        }
        const uint64_t keep = uint64_t(0) - (borrow & ~carry);
        for (int32_t i = 0; i < limbs; ++i) x[i] = (doubled[i] & keep) | (x[i] & ~keep);
    }
}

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
        uint64_t borrow = 0;
        for (int32_t i = 0; i < limbs_; ++i) {
            u128 d = u128(x[i]) - n[i] - borrow;
            less[i] = uint64_t(d);
            borrow = uint64_t(d >> 64) & 1;
        }
        const uint64_t keep = uint64_t(0) - uint64_t(x[limbs_] < borrow);  // x < n
        for (int32_t i = 0; i < limbs_; ++i) x[i] = (x[i] & keep) | (less[i] & ~keep);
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
    //   table[k], 2L + 1 doubles   base^(2k + 1), L' limbs
    // modwords and power16 stay unused.
    struct Layout {
        uint64_t *modulus, *scratch, *power, *base2;
        uint64_t *table[kTableEntries];

        Layout(KernelArrays &a, int32_t limbs, int32_t entries) {
            const std::size_t n = std::size_t(limbs);
            modulus = a.mod32.view<uint64_t>(n);
            scratch = a.work.view<uint64_t>(2 * n + 2);
            power = a.words.view<uint64_t>(n);
            base2 = a.power32.view<uint64_t>(n);
            for (int32_t k = 0; k < entries; ++k) table[k] = a.table[k].view<uint64_t>(n);
        }
    };

    LimbKernel(KernelArrays &arrays, int32_t L, int32_t entries, uint32_t n0,
               const limb64::MontKernel &kernel)
        : a_(arrays, (L + 1) / 2, entries), kernel_(kernel), L_(L), limbs_((L + 1) / 2), n0_(n0),
          modulus_(a_.modulus), scratch_(a_.scratch), power_(a_.power) {}

    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        to_limbs(modulus_, modulus, limbs_);
        n0_64_ = big_n0_64(n0_, modulus_[0]);
        uint64_t *first = entry(0);
        to_limbs(first, base_m, limbs_);
        shift_in(first);
        if (entries == 1) return;
        uint64_t *base2 = a_.base2;
        kernel_.sqr(base2, first, modulus_, n0_64_, limbs_, scratch_);
        for (int32_t j = 1; j < entries; ++j)
            kernel_.mul(entry(j), entry(j - 1), base2, modulus_, n0_64_, limbs_, scratch_);
    }
    void load(const bignum *one) {
        to_limbs(power_, one, limbs_);
        shift_in(power_);
    }
    void square() { kernel_.sqr(power_, power_, modulus_, n0_64_, limbs_, scratch_); }
    void multiply(int32_t k) {
        kernel_.mul(power_, power_, entry(k), modulus_, n0_64_, limbs_, scratch_);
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
    const limb64::MontKernel &kernel_;
    int32_t L_, limbs_;
    uint32_t n0_;
    uint64_t n0_64_ = 0;
    uint64_t *modulus_, *scratch_, *power_;
};
#endif

// Bits lo .. lo + count - 1 of the exponent words (count <= 6), as a number.
uint32_t exponent_bits(const uint32_t *words, int32_t lo, int32_t count) {
    uint64_t pair = words[lo >> 5];
    if ((lo & 31) + count > 32) pair |= uint64_t(words[(lo >> 5) + 1]) << 32;
    return uint32_t(pair >> (lo & 31)) & ((1u << count) - 1);
}

// Left-to-right scan of the exponent, one product a step: kSquare, an entry
// k >= 0 of the table (a product with base^(2k + 1)), and kDone at the end.
// A 0 bit outside a window is one squaring. A window opens on a 1 bit and
// takes `width` bits (or those that are left, at the end): of its value v,
// the bits up to the last 1 are p = k - z squarings, then entry v >> (z + 1)
// holds base^(v >> z) (v >> z is odd), then the z trailing zeros are
// squarings.
class ExponentScan {
public:
    static constexpr int32_t kSquare = -1, kDone = -2;

    ExponentScan(const bignum *exponent, int32_t ebits, int32_t width)
        : words_(exponent->words), bit_(ebits - 1), width_(width) {}

    int32_t next() {
        if (before_ > 0) {
            --before_;
            return kSquare;
        }
        if (entry_ >= 0) {
            const int32_t k = entry_;
            entry_ = -1;
            return k;
        }
        if (after_ > 0) {
            --after_;
            return kSquare;
        }
        if (bit_ < 0) return kDone;
        if (((words_[bit_ >> 5] >> (bit_ & 31)) & 1) == 0) {
            --bit_;
            return kSquare;
        }
        const int32_t k = bit_ + 1 < width_ ? bit_ + 1 : width_;
        const uint32_t v = exponent_bits(words_, bit_ - k + 1, k);
        const int32_t z = std::countr_zero(v);
        before_ = k - z - 1;  // the first of the k - z squarings is this step
        entry_ = int32_t(v >> (z + 1));
        after_ = z;
        bit_ -= k;
        return kSquare;
    }

private:
    const uint32_t *words_;
    int32_t bit_, width_;
    int32_t before_ = 0, entry_ = -1, after_ = 0;
};

// One step of a scan on a kernel.
template <class Kernel>
void apply(Kernel &kernel, int32_t step) {
    if (step == ExponentScan::kSquare) kernel.square();
    else kernel.multiply(step);
}

// The scan's first steps, on a running power of one: the squarings before
// the first window leave it one and the window's product makes it the
// table entry, so the power starts from that entry. Returns the step after
// it (kDone for a zero exponent, whose power stays one).
template <class Kernel>
int32_t start(Kernel &kernel, ExponentScan &steps) {
    int32_t step = steps.next();
    while (step == ExponentScan::kSquare) step = steps.next();
    if (step == ExponentScan::kDone) return step;
    kernel.start_from(step);
    return steps.next();
}

// base_m := base R mod n. A negative base is first brought into [0, n), so
// the power is that of the base's residue whatever its sign.
int base_into_montgomery(bignum *base_m, bignum *base, bignum *modulus, uint32_t n0,
                         bignum *rr) {
    if (base->sign < 0) {
        if (int s = big_div_pos(nullptr, base_m, base, modulus); s != BIG_SUCCESS) return s;
        if (!big_is_zero(base_m)) {
            // |base| mod n < n and base_m has room for len(n) words: no growth.
            if (int s = big_sub_pos(base_m, modulus, base_m); s != BIG_SUCCESS) return s;
        }
        base_m->sign = 1;
        return big_mont_conv(base_m, base_m, modulus, n0, rr);
    }
    // A base equal to the modulus is not divided: its Montgomery form is 0.
    if (big_cmp_abs(base, modulus) > 0) {
        if (int s = big_div_pos(nullptr, base_m, base, modulus); s != BIG_SUCCESS) return s;
        return big_mont_conv(base_m, base_m, modulus, n0, rr);
    }
    return big_mont_conv(base_m, base, modulus, n0, rr);
}

// One exponentiation, in the phases a caller may run apart: prepare (the
// checks, the records, R mod n and the base in Montgomery form, the kernel
// arrays), the scan on a kernel laid out in the arrays, and finish (out of
// Montgomery form into the result). Destruction runs in reverse: the kernel
// arrays (table entries last to first), then the R^2, running-power and
// base records.
class Exponentiation {
public:
    // The modulus trimmed.
    [[nodiscard]] int prepare(bignum *base, bignum *exponent, bignum *modulus, bignum *rr) {
        L_ = modulus->len;
        // A zero modulus divides nothing and an even one has no Montgomery
        // constant: both are refused before anything is made or written.
        if (L_ <= 0 || (L_ == 1 && modulus->words[0] == 0)) return BIG_DIVZERO;
        if ((modulus->words[0] & 1) == 0) return BIG_BADARG;
        // Empty records (from empty byte strings) read as zero.
        if (base->len <= 0) base = &zero_;
        exponent_ = exponent;
        modulus_ = modulus;
        ebits_ = exponent->len > 0 ? big_numbits(exponent) : 0;
        width_ = ebits_ < kWideWindowBits ? 1 : 6;
        entries_ = ebits_ < kWideWindowBits ? 1 : kTableEntries;

        if (int s = base_m_.init(L_); s != BIG_SUCCESS) return s;
        if (int s = running_.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
        if (rr == nullptr) {
            if (int s = r2_.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
            if (int s = big_mont_rr(r2_.get(), modulus); s != BIG_SUCCESS) return s;
            rr = r2_.get();
        }
        n0_ = big_n0(modulus->words[0]);

        if (int s = base_into_montgomery(base_m_.get(), base, modulus, n0_, rr); s != BIG_SUCCESS)
            return s;
        running_->words[0] = 1;
        running_->len = 1;
        if (int s = big_mont_conv(running_.get(), running_.get(), modulus, n0_, rr);
            s != BIG_SUCCESS)
            return s;  // running now holds R mod n
        return arrays_.init(L_, entries_);
    }

    // The kernel of one kind (a class like the three above, with its Layout
    // of the arrays) over this exponentiation's arrays.
    template <class Kernel, class... Args>
    Kernel kernel(Args &&...args) {
        return Kernel(arrays_, L_, entries_, n0_, args...);
    }
    template <class Kernel>
    void begin(Kernel &kernel) {
        kernel.build_table(base_m_.get(), modulus_, entries_);
        kernel.load(running_.get());
    }
    ExponentScan scan() const { return ExponentScan(exponent_, ebits_, width_); }
    template <class Kernel>
    void end(Kernel &kernel) {
        kernel.store(running_->words);
    }
    template <class Kernel>
    void exponentiate(Kernel &&kernel) {
        begin(kernel);
        ExponentScan steps = scan();
        for (int32_t step = start(kernel, steps); step != ExponentScan::kDone;
             step = steps.next())
            apply(kernel, step);
        end(kernel);
    }

    // result := the power, out of Montgomery form by one integer product
    // with 1.
    [[nodiscard]] int finish(bignum *result) {
        base_m_->words[0] = 1;
        base_m_->len = 1;
        running_->len = L_;
        big_trim(running_.get());
        if (int s = big_mont_mul(running_.get(), running_.get(), base_m_.get(), modulus_, n0_);
            s != BIG_SUCCESS)
            return s;
        return big_copy(result, running_.get());
    }

    int32_t words() const { return L_; }

private:
    uint32_t zero_word_ = 0;
    bignum zero_{1, 1, 1, 0, &zero_word_};
    bignum *exponent_ = nullptr, *modulus_ = nullptr;
    int32_t L_ = 0, ebits_ = 0, width_ = 1, entries_ = 1;
    uint32_t n0_ = 0;
    Temp base_m_, running_, r2_;
    KernelArrays arrays_;
};

// Two exponentiations' scans side by side on one radix-2^52 kernel: while
// both have steps left, each step is one pair product (a square being the
// product of the power with itself), then the longer scan runs on alone.
void scan_pair(DigitKernel &x, ExponentScan sx, DigitKernel &y, ExponentScan sy) {
    int32_t a = start(x, sx), b = start(y, sy);
    for (; a != ExponentScan::kDone && b != ExponentScan::kDone; a = sx.next(), b = sy.next())
        DigitKernel::pair(x, a, y, b);
    for (; a != ExponentScan::kDone; a = sx.next()) apply(x, a);
    for (; b != ExponentScan::kDone; b = sy.next()) apply(y, b);
}

// The radix-2^52 kernel the kernel table names for a modulus of L words, or
// null.
const digit52::MontKernel *digit_kernel(int32_t L) {
#if NUMORA_LIMB64
    if (kernels().scan == ScanKind::Digit52)
        return digit52::find(kernels().digit52, digit52::digits_for_words(L));
#endif
    (void)L;
    return nullptr;
}

}  // namespace

int big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr) {
    // R = 2^(32 L) over the significant words: a modulus carried with leading
    // zero words (a fixed-size byte string) would otherwise get R^2 for one
    // radix and its products for another.
    big_trim(modulus);
    return big_modexp_on(result, base, exponent, modulus, rr, digit_kernel(modulus->len));
}

int numora::big_modexp_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                          bignum *rr, const digit52::MontKernel *digits) {
    big_trim(modulus);
    Exponentiation x;
    if (int s = x.prepare(base, exponent, modulus, rr); s != BIG_SUCCESS) return s;
    // The kind of kernel the table names (or the caller's radix-2^52 kernel,
    // where it has this size), one case each.
    const int32_t L = x.words();
    if (digits != nullptr && digits->digits == digit52::digits_for_words(L)) {
        x.exponentiate(x.kernel<DigitKernel>(*digits));
    } else {
#if NUMORA_LIMB64
        const Kernels &kernel_table = kernels();
        switch (kernel_table.scan) {
        case ScanKind::Limb64:
        case ScanKind::Digit52:  // a size without a radix-2^52 kernel
            x.exponentiate(x.kernel<LimbKernel>(*kernel_table.mont));
            break;
        case ScanKind::Float:
            x.exponentiate(x.kernel<FloatKernel>());
            break;
        }
#else
        x.exponentiate(x.kernel<FloatKernel>());
#endif
    }
    return x.finish(result);
}

int numora::big_modexp2(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                        bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                        bignum *modulus2, bignum *rr2) {
    big_trim(modulus);
    return big_modexp2_on(result, base, exponent, modulus, rr, result2, base2, exponent2, modulus2,
                          rr2, digit_kernel(modulus->len),
                          digit_kernel(significant_words(modulus2)));
}

int numora::big_modexp2_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                           bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                           bignum *modulus2, bignum *rr2, const digit52::MontKernel *digits,
                           const digit52::MontKernel *digits2) {
    big_trim(modulus);
    const int32_t D = digit52::digits_for_words(modulus->len);
    if (digits == nullptr || digits != digits2 || digits->mul2 == nullptr || digits->digits != D ||
        digit52::digits_for_words(significant_words(modulus2)) != D) {
        // One after the other, as two big_modexp calls: the second modulus
        // is trimmed only when its turn comes.
        if (int s = big_modexp_on(result, base, exponent, modulus, rr, digits); s != BIG_SUCCESS)
            return s;
        return big_modexp_on(result2, base2, exponent2, modulus2, rr2, digits2);
    }
    Exponentiation x, y;
    if (int s = x.prepare(base, exponent, modulus, rr); s != BIG_SUCCESS) return s;
    big_trim(modulus2);
    if (int s = y.prepare(base2, exponent2, modulus2, rr2); s != BIG_SUCCESS) return s;
    DigitKernel kx = x.kernel<DigitKernel>(*digits), ky = y.kernel<DigitKernel>(*digits);
    x.begin(kx);
    y.begin(ky);
    scan_pair(kx, x.scan(), ky, y.scan());
    x.end(kx);
    y.end(ky);
    if (int s = x.finish(result); s != BIG_SUCCESS) return s;
    return y.finish(result2);
}
