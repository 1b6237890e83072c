// Jacobi symbol by halving and reciprocity (Cohen, Algorithm 1.4.10), which
// for an even denominator gives the Kronecker symbol.
#include "bignumimpl.h"

namespace numora {

namespace {

// Halves a non-zero even number in place; the top word is dropped when it
// becomes zero, so a trimmed number stays trimmed. In place the record
// already has its len words: nothing grows, so nothing can fail.
void halve(bignum *x) { (void)big_half_pos(x, x); }

bool odd(const bignum *x) { return (x->words[0] & 1) != 0; }

}  // namespace

int big_Jacobi_pos(int *symbol, bignum *a, bignum *b) {
    if (big_is_zero(a)) {
        *symbol = 0;
        return BIG_SUCCESS;
    }
    if (!odd(a) && !odd(b)) {
        *symbol = 0;
        return BIG_SUCCESS;
    }
    if (big_is_zero(b)) {
        // Halving a zero denominator would never end; (a/0) is 1 for a = 1
        // and 0 otherwise.
        *symbol = big_cmp_abs(a, &One) == 0 ? 1 : 0;
        return BIG_SUCCESS;
    }

    int32_t count = a->len > b->len ? a->len : b->len;
    Temp x_temp, y_temp, z_temp;
    if (int s = x_temp.init(count); s != BIG_SUCCESS) return s;
    if (int s = y_temp.init(count); s != BIG_SUCCESS) return s;
    if (int s = z_temp.init(count); s != BIG_SUCCESS) return s;
    bignum *x = x_temp.get(), *y = y_temp.get(), *z = z_temp.get();
    big_copy(x, a);
    big_copy(y, b);

    // Each pass keeps (x/y) * result equal to the symbol asked for.
    int result = 1;
    for (;;) {
        if (big_cmp_abs(y, &One) == 0) break;
        if (big_is_zero(x)) {
            result = 0;
            break;
        }
        uint32_t x8 = x->words[0] & 7, y8 = y->words[0] & 7;
        if (!odd(y)) {
            // Only while y has not yet been odd; x is odd then. (x/2) = (2/x).
            if (x8 == 3 || x8 == 5) result = -result;
            halve(y);
        } else if (!odd(x)) {
            if (y8 == 3 || y8 == 5) result = -result;
            halve(x);
        } else {
            if ((x8 & 3) == 3 && (y8 & 3) == 3) result = -result;
            if (int s = big_div_pos(nullptr, z, y, x); s != BIG_SUCCESS) return s;
            bignum *spare = y;
            y = x;
            x = z;
            z = spare;
        }
    }
    *symbol = result;
    return BIG_SUCCESS;
}

}  // namespace numora
