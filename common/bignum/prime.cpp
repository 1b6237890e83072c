// Probable primes (Baillie-PSW: a strong test to base 2, a perfect-square
// test and a Lucas test with Q = 1) and the sieved search for the next one.
#include "bignumimpl.h"

namespace {

// Every odd prime below 100, and 51 and 91, which strike out nothing that
// their factors 3, 17, 7 and 13 do not.
const uint32_t smallprimes[26] = {3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,
                                  47, 51, 53, 59, 61, 67, 71, 73, 79, 83, 89, 91, 97};

constexpr int32_t kSieveRun = 1000;

}  // namespace

namespace numora {

int big_isprime_pos(bignum *n) {
    if (big_cmp_abs(n, &One) == 0) return 0;
    if (big_cmp_abs(n, &Two) == 0) return 1;
    if ((n->words[0] & 1) == 0) return 0;

    int32_t L = n->len;
    Temp first_temp, second_temp, third_temp, fourth_temp, fifth_temp;
    if (int st = first_temp.init(L); st != BIG_SUCCESS) return st;
    if (int st = second_temp.init(L); st != BIG_SUCCESS) return st;
    if (int st = third_temp.init(2 * L); st != BIG_SUCCESS) return st;
    if (int st = fourth_temp.init(L); st != BIG_SUCCESS) return st;
    if (int st = fifth_temp.init(L); st != BIG_SUCCESS) return st;
    bignum *first = first_temp.get(), *second = second_temp.get(), *third = third_temp.get();
    bignum *fourth = fourth_temp.get(), *fifth = fifth_temp.get();

    // The exponentiations want a modulus without leading zero words (the
    // first of them would trim n in place anyway) and a positive one: the
    // magnitude is tested, through a view of n's words with sign +1.
    big_trim(n);
    bignum modulus = window(n, 0, n->len);

    // Strong test to base 2 on n - 1 = d 2^s, d odd, s >= 1.
    big_sub_pos(first, &modulus, &One);
    big_copy(second, first);
    int32_t s = 0;
    while ((first->words[0] & 1) == 0) {
        big_half_pos(first, first);
        ++s;
    }
    if (int st = big_modexp(third, &Two, first, &modulus, nullptr); st != BIG_SUCCESS) return st;
    if (big_cmp_abs(third, &One) != 0 && big_cmp_abs(third, second) != 0) {
        // Up to s squarings; the s-th yields 2^(n-1), which is never n - 1,
        // so the verdict is that of the usual bound of s - 1.
        int32_t j = 0;
        do {
            if (int st = big_modexp(third, third, &Two, &modulus, nullptr); st != BIG_SUCCESS)
                return st;
            ++j;
        } while (j < s && big_cmp_abs(third, &One) != 0 && big_cmp_abs(third, second) != 0);
        if (big_cmp_abs(third, second) != 0) return 0;
    }

    // A square has no D with (D/n) = -1, so the search below needs them gone.
    if (int st = big_sqrt_pos(third, &modulus); st != BIG_SUCCESS) return st;
    if (int st = big_mul(third, third, third); st != BIG_SUCCESS) return st;
    if (big_cmp_abs(third, &modulus) == 0) return 0;

    // P = 3, 4, 5, ... until D = P^2 - 4 has (D/n) = -1. It exists for every
    // odd non-square n, and P <= n: P = n - 1 gives the same D mod n as
    // P = n + 1, and P = n + 2 gives D = 0 mod n.
    big_copy(first, &Two);
    for (;;) {
        big_add_abs(first, first, &One);
        if (int st = big_mul(third, first, first); st != BIG_SUCCESS) return st;
        big_sub_pos(third, third, &Four);
        int symbol;
        if (int st = big_Jacobi_pos(&symbol, third, &modulus); st != BIG_SUCCESS) return st;
        if (symbol == -1) break;
    }

    // Lucas test: V_n = P and V_{n+1} = 2 (mod n). P is at most n, so P mod n
    // is P, or 0 when P = n (as for n = 3).
    big_add_abs(third, &modulus, &One);
    if (int st = big_Lucas(fourth, fifth, first, third, &modulus); st != BIG_SUCCESS) return st;
    bool v_n_is_p = big_cmp_abs(first, &modulus) == 0 ? big_is_zero(fourth) == 1
                                                       : big_cmp_abs(fourth, first) == 0;
    return v_n_is_p && big_cmp_abs(fifth, &Two) == 0 ? 1 : 0;
}

}  // namespace numora

using namespace numora;

int big_nextprime_pos(bignum *result, bignum *start) {
    if (int st = big_copy(result, start); st != BIG_SUCCESS) return st;
    // The search works on the magnitude of start; an empty start reads as 0.
    result->sign = 1;
    if (result->len == 0) {
        if (int st = big_extend(result, 1); st != BIG_SUCCESS) return st;
        result->words[0] = 0;
        result->len = 1;
    }
    result->words[0] |= 1;

    bool struck[kSieveRun];
    for (;;) {
        // Flag j stands for c0 + 2j, c0 the current (odd) value of result.
        for (bool &flag : struck) flag = false;
        bool small = result->len == 1;
        uint32_t c0 = result->words[0];
        for (uint32_t p : smallprimes) {
            // t = the least even t >= 1 with c0 + t = 0 mod p; so index 0 is
            // never struck and c0 always gets the full test.
            uint32_t t = p - big_mod16_pos(result, p);
            if (t & 1) t += p;
            for (uint32_t h = t / 2; h < uint32_t(kSieveRun); h += p) {
                if (small && uint64_t(c0) + 2 * h == p) continue;  // p itself is prime
                struck[h] = true;
            }
        }
        for (int32_t j = 0; j < kSieveRun; ++j) {
            if (!struck[j]) {
                int verdict = big_isprime_pos(result);
                if (verdict < 0) return verdict;
                if (verdict == 1) return BIG_SUCCESS;
            }
            if (int st = big_add_abs(result, result, &Two); st != BIG_SUCCESS) return st;
        }
    }
}
