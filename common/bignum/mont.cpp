// Montgomery arithmetic on records: the constant n0, the word-serial
// product, R^2 mod n and the move into Montgomery form.
#include "bignumimpl.h"

namespace numora {

namespace {

// t[0 .. 2L] += M n, M < R = 2^(32 L) the multiplier that clears words
// 0 .. L - 1 (M = -t n^-1 mod R), carries beyond word 2L dropped.
// Word-serial: one word of M per pass.
void reduce_words(uint32_t *t, const uint32_t *nw, int32_t L, uint32_t n0, int32_t first) {
    for (int32_t i = first; i < L; ++i) {
        uint32_t m = t[i] * n0;
        uint32_t carry = big_mul_add_vec(t + i, nw, L, m);
        int32_t k = i + L;
        uint32_t before = t[k];
        t[k] += carry;
        if (t[k] < before) {
            // Ripple upward while the incremented word wraps to zero; the
            // bound only matters for operands outside the contract.
            do ++t[++k];
            while (t[k] == 0 && k < 2 * L);
        }
    }
}

#if NUMORA_LIMB64
// t[k ..] += v, rippling up to word top at most.
void add_at(uint32_t *t, int32_t k, int32_t top, limb64::u128 v) {
    for (; v != 0 && k <= top; ++k) {
        v += t[k];
        t[k] = uint32_t(v);
        v >>= 32;
    }
}

// The same sum t + M n, with M found a limb (two words) at a time over the
// 64-bit rows and a last word-serial pass when L is odd. M is the one
// multiplier below R with t + M n = 0 mod R either way, so every word of t
// ends as the word-serial passes leave it.
void reduce(uint32_t *t, const uint32_t *nw, int32_t L, uint32_t n0) {
    const int32_t limbs = L / 2;  // whole limbs of n; an odd top word apart
    if (limbs == 0) return reduce_words(t, nw, L, n0, 0);
    const limb64::LimbRows &rows = *kernels().rows;
    const uint64_t n0_64 = big_n0_64(n0, limb64::load(nw));
    for (int32_t i = 0; i < limbs; ++i) {
        uint32_t *row = t + 2 * i;
        const uint64_t m = limb64::load(row) * n0_64;
        // m n's words above n's whole limbs start at word 2 limbs of the row.
        limb64::u128 above = rows.addmul_1(row, nw, limbs, m);
        if (L % 2 == 1) above += limb64::u128(m) * nw[L - 1];
        add_at(t, 2 * i + 2 * limbs, 2 * L, above);
    }
    if (L % 2 == 1) reduce_words(t, nw, L, n0, L - 1);
}
#else
void reduce(uint32_t *t, const uint32_t *nw, int32_t L, uint32_t n0) {
    reduce_words(t, nw, L, n0, 0);
}
#endif

}  // namespace

uint32_t big_n0(uint32_t w) {
    // Bit i of x is chosen so that (-1 - x w) becomes divisible by 2^(i+1);
    // t holds (-1 - x w) / 2^i in its low 32 - i bits, which is all the
    // later parity tests look at.
    uint32_t t = 0xFFFFFFFFu, x = 0;
    for (int i = 0; i < 32; ++i) {
        x >>= 1;
        if (t & 1) {
            x |= 0x80000000u;
            t = (t - w) >> 1;
        } else {
            t >>= 1;
        }
    }
    return x;
}

int big_mont_mul(bignum *result, bignum *a, bignum *b, bignum *n, uint32_t n0) {
    int32_t L = n->len;
    if (int s = big_mul(result, a, b); s != BIG_SUCCESS) return s;
    uint32_t *t = result->words;
    for (int32_t i = result->len; i <= 2 * L; ++i) t[i] = 0;

    // Words 0 .. L - 1 are cleared; with a b < n R the running value stays
    // below 2 n R < 2^(32 (2L + 1)), so the carries never leave word 2L.
    const uint32_t *nw = n->words;
    reduce(t, nw, L, n0);

    // U = t[L .. 2L] < 2n: one subtraction at most; its borrow cancels t[2L].
    const uint32_t *u = t + L;
    bool subtract = t[2 * L] != 0;
    if (!subtract) {
        subtract = true;  // equality subtracts too
        for (int32_t i = L - 1; i >= 0; --i) {
            if (u[i] != nw[i]) {
                subtract = u[i] > nw[i];
                break;
            }
        }
    }
    // Word i is written after word L + i was read; no later read reaches it.
    if (subtract) {
        big_sub_vec(t, u, nw, L);
    } else {
        for (int32_t i = 0; i < L; ++i) t[i] = u[i];
    }
    int32_t len = L;
    while (len > 1 && t[len - 1] == 0) --len;
    result->len = len;
    return BIG_SUCCESS;
}

namespace {

// tmp := 2^(64 L) mod n; tmp has room for 2L + 1 words.
int power_r2(bignum *tmp, bignum *n, int32_t L) {
    for (int32_t i = 0; i < 2 * L; ++i) tmp->words[i] = 0;
    tmp->words[2 * L] = 1;
    tmp->len = 2 * L + 1;
    tmp->sign = 1;
    return big_div_pos(nullptr, tmp, tmp, n);
}

}  // namespace

int big_mont_conv(bignum *result, bignum *a, bignum *n, uint32_t n0, bignum *rr) {
    int32_t L = n->len;
    Temp tmp;
    if (int s = tmp.init(2 * L + 1); s != BIG_SUCCESS) return s;
    if (rr == nullptr) {
        if (int s = power_r2(tmp.get(), n, L); s != BIG_SUCCESS) return s;
        rr = tmp.get();
    }
    // rr a R^-1 = a R mod n.
    if (int s = big_mont_mul(tmp.get(), rr, a, n, n0); s != BIG_SUCCESS) return s;
    return big_copy(result, tmp.get());
}

}  // namespace numora

using namespace numora;

int big_mont_rr(bignum *result, bignum *n) {
    // R follows from the significant words only, as in big_modexp.
    big_trim(n);
    int32_t L = n->len;
    Temp tmp;
    if (int s = tmp.init(2 * L + 1); s != BIG_SUCCESS) return s;
    if (int s = power_r2(tmp.get(), n, L); s != BIG_SUCCESS) return s;
    return big_copy(result, tmp.get());
}
