// Probable primes (Baillie-PSW: a strong test to base 2, a perfect-square
// test and a Lucas test with Q = 1) and the sieved search for the next one.
#include "bignumimpl.h"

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
        (void)big_half_pos(first, first);  // in place: no growth, no failure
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
        // P stays a word or two, within first's room (its frame of 65
        // words, or L > 65 words): no growth, no failure.
        (void)big_add_abs(first, first, &One);
        if (int st = big_mul(third, first, first); st != BIG_SUCCESS) return st;
        big_sub_pos(third, third, &Four);
        int symbol;
        if (int st = big_Jacobi_pos(&symbol, third, &modulus); st != BIG_SUCCESS) return st;
        if (symbol == -1) break;
    }

    // Lucas test: V_n = P and V_{n+1} = 2 (mod n). P is at most n, so P mod n
    // is P, or 0 when P = n (as for n = 3).
    (void)big_add_abs(third, &modulus, &One);  // third has 2L >= L + 1 words: no growth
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

    bool struck[BIG_SIEVE_RUN];
    for (;;) {
        // Flag j stands for c0 + 2j, c0 the current (odd) value of result.
        big_sieve_run(struck, result);
        for (int32_t j = 0; j < BIG_SIEVE_RUN; ++j) {
            if (!struck[j]) {
                int verdict = big_isprime_pos(result);
                if (verdict < 0) return verdict;
                if (verdict == 1) return BIG_SUCCESS;
            }
            if (int st = big_add_abs(result, result, &numora::Two); st != BIG_SUCCESS) return st;
        }
    }
}
