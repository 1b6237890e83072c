// Modular exponentiation: left-to-right sliding window over Montgomery
// products, every product inside the loop made by the floating-point kernel.
#include <cstdint>
#include <cstring>

#include "bignumimpl.h"

using namespace numora;

namespace {

constexpr int32_t kWideWindowBits = 50;  // exponents from here on use width 6
constexpr int32_t kTableEntries = 32;    // odd powers base^1 .. base^63

// The double whose value is v (v < 2^32): the bit pattern of 2^52 with v in
// its low half is exactly 2^52 + v.
double biased(uint32_t v) {
    uint64_t bits = 0x4330000000000000ull | v;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x - 4503599627370496.0;
}

// Everything the squarings and window products share.
struct Kernel {
    uint32_t *words;     // running power, L + 1 words (the kernel's result)
    double *power32;     // its d32 form
    double *power16;     // its d16 form, 2L + 1 elements
    double *work;
    const double *mod32;
    const uint32_t *modwords;
    int32_t L;
    double n0_low16;

    void square() const {
        conv_i32_to_d32_and_d16(power32, power16, words, L);
        mont_mulf_noconv(words, power32, power16, work, mod32, modwords, L, n0_low16);
    }
    void multiply(double *entry) const {
        conv_i32_to_d32(power32, words, L);
        mont_mulf_noconv(words, power32, entry, work, mod32, modwords, L, n0_low16);
    }
    void square_times(int32_t count) const {
        for (int32_t i = 0; i < count; ++i) square();
    }
};

void copy_extended(uint32_t *to, const bignum *from, int32_t count) {
    int32_t n = from->len < count ? from->len : count;
    for (int32_t i = 0; i < n; ++i) to[i] = from->words[i];
    for (int32_t i = n; i < count; ++i) to[i] = 0;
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

    // Destruction runs in reverse: table entries last to first, the kernel
    // arrays, then the R^2, running-power and base records.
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

    HeapArray<double> mod32, work;
    HeapArray<uint32_t> modwords, words;
    HeapArray<double> power16, power32;
    HeapArray<double> table[kTableEntries];
    if (int s = mod32.init(L); s != BIG_SUCCESS) return s;
    if (int s = work.init(4 * std::size_t(L) + 2); s != BIG_SUCCESS) return s;
    if (int s = modwords.init(L); s != BIG_SUCCESS) return s;
    if (int s = words.init(std::size_t(L) + 1); s != BIG_SUCCESS) return s;
    if (int s = power16.init(2 * std::size_t(L) + 1); s != BIG_SUCCESS) return s;
    if (int s = power32.init(L); s != BIG_SUCCESS) return s;
    for (int32_t k = 0; k < entries; ++k)
        if (int s = table[k].init(2 * std::size_t(L) + 1); s != BIG_SUCCESS) return s;

    const Kernel kernel{words.get(), power32.get(), power16.get(), work.get(),
                        mod32.get(), modwords.get(), L, biased(n0 & 0xFFFF)};

    // Table of odd powers in d16 form: entry k = base^(2k + 1). The modulus
    // word array carries the base for its one conversion first.
    copy_extended(modwords.get(), base_m.get(), L);
    conv_i32_to_d32_and_d16(power32.get(), table[0].get(), modwords.get(), L);
    copy_extended(modwords.get(), modulus, L);
    conv_i32_to_d32(mod32.get(), modwords.get(), L);
    if (entries == kTableEntries) {
        mont_mulf_noconv(words.get(), power32.get(), table[0].get(), work.get(), mod32.get(),
                         modwords.get(), L, kernel.n0_low16);
        conv_i32_to_d32(power32.get(), words.get(), L);  // base^2 from here on
        for (int32_t j = 1; j < kTableEntries; ++j) {
            mont_mulf_noconv(words.get(), power32.get(), table[j - 1].get(), work.get(),
                             mod32.get(), modwords.get(), L, kernel.n0_low16);
            conv_i32_to_d16(table[j].get(), words.get(), L);
        }
    }

    copy_extended(words.get(), running.get(), L + 1);

    // Left-to-right scan. An open window holds k bits of value v; p of them
    // reach up to its last 1 bit, z zeros follow. Windows open on a 1 bit,
    // so v >> z is odd and entry v >> (z + 1) holds base^(v >> z).
    int32_t k = 0, v = 0, p = 0, z = 0;
    for (int32_t bit = ebits - 1; bit >= 0; --bit) {
        int32_t b = int32_t((exponent->words[bit >> 5] >> (bit & 31)) & 1);
        if (k == 0 && b == 0) {
            kernel.square();
            continue;
        }
        ++k;
        v = 2 * v + b;
        if (b == 1) {
            p += z + 1;
            z = 0;
        } else {
            ++z;
        }
        if (k == width) {
            kernel.square_times(p);
            kernel.multiply(table[v >> (z + 1)].get());
            kernel.square_times(z);
            k = v = p = z = 0;
        }
    }
    kernel.square_times(p);
    if (v != 0) {
        kernel.multiply(table[v >> (z + 1)].get());
        kernel.square_times(z);
    }

    // Out of Montgomery form: one integer product with 1.
    base_m->words[0] = 1;
    base_m->len = 1;
    for (int32_t i = 0; i < L; ++i) running->words[i] = words[i];
    int32_t len = L;
    while (len > 1 && running->words[len - 1] == 0) --len;
    running->len = len;
    if (int s = big_mont_mul(running.get(), running.get(), base_m.get(), modulus, n0);
        s != BIG_SUCCESS)
        return s;
    return big_copy(result, running.get());
}
