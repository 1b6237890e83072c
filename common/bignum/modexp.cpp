// Modular exponentiation: left-to-right sliding window over Montgomery
// products, every product inside the loop made by one kernel: the
// floating-point kernel, or on x86-64 the 64-bit integer kernel (unless the
// build asks for the floating-point one there as well).
#include <bit>
#include <cstdint>
#include <cstring>

#include "bignumimpl.h"

#if defined(__x86_64__) && !defined(NUMORA_MONT_KERNEL_FLOAT)
#define NUMORA_LIMB_KERNEL 1
#include "mont64.h"
#else
#define NUMORA_LIMB_KERNEL 0
#endif

using namespace numora;

namespace {

constexpr int32_t kWideWindowBits = 50;  // exponents from here on use width 6
constexpr int32_t kTableEntries = 32;    // odd powers base^1 .. base^63

// The heap arrays of one call, in the order they are allocated; members die
// in reverse, the table entries last to first. The floating-point kernel
// uses them as their names say; the integer kernel keeps its limbs in some
// of them (LimbKernel), each large enough for what it holds.
struct KernelArrays {
    HeapArray<double> mod32, work;
    HeapArray<uint32_t> modwords, words;
    HeapArray<double> power16, power32;
    HeapArray<double> table[kTableEntries];

    int init(int32_t L, int32_t entries) {
        if (int s = mod32.init(L); s != BIG_SUCCESS) return s;
        if (int s = work.init(4 * std::size_t(L) + 2); s != BIG_SUCCESS) return s;
        if (int s = modwords.init(L); s != BIG_SUCCESS) return s;
        if (int s = words.init(std::size_t(L) + 1); s != BIG_SUCCESS) return s;
        if (int s = power16.init(2 * std::size_t(L) + 1); s != BIG_SUCCESS) return s;
        if (int s = power32.init(L); s != BIG_SUCCESS) return s;
        for (int32_t k = 0; k < entries; ++k)
            if (int s = table[k].init(2 * std::size_t(L) + 1); s != BIG_SUCCESS) return s;
        return BIG_SUCCESS;
    }
};

void copy_extended(uint32_t *to, const bignum *from, int32_t count) {
    int32_t n = from->len < count ? from->len : count;
    for (int32_t i = 0; i < n; ++i) to[i] = from->words[i];
    for (int32_t i = n; i < count; ++i) to[i] = 0;
}

// The double whose value is v (v < 2^32): the bit pattern of 2^52 with v in
// its low half is exactly 2^52 + v.
double biased(uint32_t v) {
    uint64_t bits = 0x4330000000000000ull | v;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x - 4503599627370496.0;
}

// The floating-point kernel: the running power as words, converted to d32
// (and to d16 for a squaring) before every product; the table in d16 form.
class FloatKernel {
public:
    FloatKernel(KernelArrays &arrays, int32_t L, uint32_t n0)
        : a_(arrays), L_(L), n0_low16_(biased(n0 & 0xFFFF)) {}

    // Entry k := base^(2k + 1), and the modulus in both forms. The modulus
    // word array carries the base for its one conversion first.
    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        copy_extended(a_.modwords.get(), base_m, L_);
        conv_i32_to_d32_and_d16(a_.power32.get(), a_.table[0].get(), a_.modwords.get(), L_);
        copy_extended(a_.modwords.get(), modulus, L_);
        conv_i32_to_d32(a_.mod32.get(), a_.modwords.get(), L_);
        if (entries == 1) return;
        product(a_.table[0].get());
        conv_i32_to_d32(a_.power32.get(), a_.words.get(), L_);  // base^2 from here on
        for (int32_t j = 1; j < entries; ++j) {
            product(a_.table[j - 1].get());
            conv_i32_to_d16(a_.table[j].get(), a_.words.get(), L_);
        }
    }
    // The running power := one, the Montgomery form of 1.
    void load(const bignum *one) { copy_extended(a_.words.get(), one, L_ + 1); }
    void square() {
        conv_i32_to_d32_and_d16(a_.power32.get(), a_.power16.get(), a_.words.get(), L_);
        product(a_.power16.get());
    }
    void multiply(int32_t k) {
        conv_i32_to_d32(a_.power32.get(), a_.words.get(), L_);
        product(a_.table[k].get());
    }
    // out[0 .. L) := the running power in Montgomery form.
    void store(uint32_t *out) {
        for (int32_t i = 0; i < L_; ++i) out[i] = a_.words[i];
    }

private:
    // running power := power32 b16 R^-1 mod n
    void product(double *b16) {
        mont_mulf_noconv(a_.words.get(), a_.power32.get(), b16, a_.work.get(), a_.mod32.get(),
                         a_.modwords.get(), L_, n0_low16_);
    }

    KernelArrays &a_;
    int32_t L_;
    double n0_low16_;
};

#if NUMORA_LIMB_KERNEL
using u128 = unsigned __int128;

uint64_t *limbs_of(void *storage) { return static_cast<uint64_t *>(storage); }

// out[0 .. limbs) := from, zero-extended: limb i is words 2i and 2i + 1.
void to_limbs(uint64_t *out, const bignum *from, int32_t limbs) {
    auto word = [from](int32_t j) -> uint64_t { return j < from->len ? from->words[j] : 0; };
    for (int32_t i = 0; i < limbs; ++i) out[i] = word(2 * i) | word(2 * i + 1) << 32;
}

// The 64-bit integer kernel of x86-64. Its limbs, L' = ceil(L / 2) per
// number, live in the floating-point kernel's arrays, each large enough:
//   mod32, L doubles           the modulus, L' limbs
//   work, 4L + 2 doubles       the kernel's scratch, 2L' + 2 limbs
//   words, L + 1 words         the running power, L' limbs (exactly, L odd)
//   power32, L doubles         base^2 while the table is built
//   table[k], 2L + 1 doubles   base^(2k + 1), L' limbs
// modwords and power16 stay unused. The kernel's radix R' = 2^(64 L') is
// R 2^32 for odd L: a value in the caller's Montgomery form takes one more
// factor 2^32 on the way in (build_table, load) and drops it in store, so
// R^2 and the conversions around the scan stay those of radix R.
class LimbKernel {
public:
    LimbKernel(KernelArrays &arrays, int32_t L, uint32_t n0, const amd64::MontKernel &kernel)
        : a_(arrays), kernel_(kernel), L_(L), limbs_((L + 1) / 2), n0_(n0),
          modulus_(limbs_of(arrays.mod32.get())), scratch_(limbs_of(arrays.work.get())),
          power_(limbs_of(arrays.words.get())) {}

    void build_table(const bignum *base_m, const bignum *modulus, int32_t entries) {
        to_limbs(modulus_, modulus, limbs_);
        n0_64_ = amd64::mont_n0_64(n0_, modulus_[0]);
        uint64_t *first = entry(0);
        to_limbs(first, base_m, limbs_);
        shift_in(first);
        if (entries == 1) return;
        uint64_t *base2 = limbs_of(a_.power32.get());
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
    uint64_t *entry(int32_t k) { return limbs_of(a_.table[k].get()); }

    // x := x 2^32 mod n for odd L (x < n), by 32 doublings. n < 2^(32 L)
    // leaves the top half of the top limb free for a doubled value.
    void shift_in(uint64_t *x) {
        if (L_ % 2 == 0) return;
        uint64_t *doubled = scratch_;
        for (int32_t step = 0; step < 32; ++step) {
            uint64_t carry = 0;
            for (int32_t i = 0; i < limbs_; ++i) {
                doubled[i] = x[i] << 1 | carry;
                carry = x[i] >> 63;
            }
            // doubled < 2n: subtract n unless that borrows.
            uint64_t borrow = 0;
            for (int32_t i = 0; i < limbs_; ++i) {
                u128 d = u128(doubled[i]) - modulus_[i] - borrow;
                x[i] = uint64_t(d);
                borrow = uint64_t(d >> 64) & 1;
            }
            const uint64_t keep = uint64_t(0) - borrow;
            for (int32_t i = 0; i < limbs_; ++i) x[i] = (doubled[i] & keep) | (x[i] & ~keep);
        }
    }

    KernelArrays &a_;
    const amd64::MontKernel &kernel_;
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

// Left-to-right scan of the exponent over the running power. A 0 bit outside
// a window is one squaring. A window opens on a 1 bit and takes `width` bits
// (or those that are left, at the end): of its value v, the bits up to the
// last 1 are p = k - z squarings, then entry v >> (z + 1) holds
// base^(v >> z) (v >> z is odd), then the z trailing zeros are squarings.
template <class Kernel>
void scan_exponent(Kernel &kernel, const bignum *exponent, int32_t ebits, int32_t width) {
    const uint32_t *words = exponent->words;
    for (int32_t bit = ebits - 1; bit >= 0;) {
        if (((words[bit >> 5] >> (bit & 31)) & 1) == 0) {
            kernel.square();
            --bit;
            continue;
        }
        const int32_t k = bit + 1 < width ? bit + 1 : width;
        const uint32_t v = exponent_bits(words, bit - k + 1, k);
        const int32_t z = std::countr_zero(v);
        for (int32_t i = z; i < k; ++i) kernel.square();
        kernel.multiply(int32_t(v >> (z + 1)));
        for (int32_t i = 0; i < z; ++i) kernel.square();
        bit -= k;
    }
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

}  // namespace

int big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr) {
    // R = 2^(32 L) over the significant words: a modulus carried with leading
    // zero words (a fixed-size byte string) would otherwise get R^2 for one
    // radix and its products for another.
    big_trim(modulus);
    const int32_t L = modulus->len;
    // A zero modulus divides nothing and an even one has no Montgomery
    // constant: both are refused before anything is made or written.
    if (L <= 0 || (L == 1 && modulus->words[0] == 0)) return BIG_DIVZERO;
    if ((modulus->words[0] & 1) == 0) return BIG_BADARG;
    // Empty records (from empty byte strings) read as zero.
    uint32_t zero_word = 0;
    bignum zero{1, 1, 1, 0, &zero_word};
    if (base->len <= 0) base = &zero;
    const int32_t ebits = exponent->len > 0 ? big_numbits(exponent) : 0;
    const int32_t width = ebits < kWideWindowBits ? 1 : 6;
    const int32_t entries = ebits < kWideWindowBits ? 1 : kTableEntries;

    // Destruction runs in reverse: the kernel arrays (table entries last to
    // first), then the R^2, running-power and base records.
    Temp base_m, running, r2;
    if (int s = base_m.init(L); s != BIG_SUCCESS) return s;
    if (int s = running.init(2 * L + 1); s != BIG_SUCCESS) return s;
    if (rr == nullptr) {
        if (int s = r2.init(2 * L + 1); s != BIG_SUCCESS) return s;
        if (int s = big_mont_rr(r2.get(), modulus); s != BIG_SUCCESS) return s;
        rr = r2.get();
    }
    const uint32_t n0 = big_n0(modulus->words[0]);

    if (int s = base_into_montgomery(base_m.get(), base, modulus, n0, rr); s != BIG_SUCCESS)
        return s;
    running->words[0] = 1;
    running->len = 1;
    if (int s = big_mont_conv(running.get(), running.get(), modulus, n0, rr); s != BIG_SUCCESS)
        return s;  // running now holds R mod n

    KernelArrays arrays;
    if (int s = arrays.init(L, entries); s != BIG_SUCCESS) return s;
#if NUMORA_LIMB_KERNEL
    LimbKernel kernel(arrays, L, n0, amd64::mont_kernel());
#else
    FloatKernel kernel(arrays, L, n0);
#endif
    kernel.build_table(base_m.get(), modulus, entries);
    kernel.load(running.get());
    scan_exponent(kernel, exponent, ebits, width);

    // Out of Montgomery form: one integer product with 1.
    base_m->words[0] = 1;
    base_m->len = 1;
    kernel.store(running->words);
    int32_t len = L;
    while (len > 1 && running->words[len - 1] == 0) --len;
    running->len = len;
    if (int s = big_mont_mul(running.get(), running.get(), base_m.get(), modulus, n0);
        s != BIG_SUCCESS)
        return s;
    return big_copy(result, running.get());
}
