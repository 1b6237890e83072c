// Integer square root by bisection between two powers of two.
#include "bignumimpl.h"

namespace numora {

int big_sqrt_pos(bignum *result, bignum *n) {
    int32_t bits = big_numbits(n);
    if (bits == 0) {
        // No bracket exists for zero; its root is zero.
        if (int s = big_extend(result, 1); s != BIG_SUCCESS) return s;
        result->words[0] = 0;
        result->len = 1;
        result->sign = 1;
        return BIG_SUCCESS;
    }

    // Every value below fits in len(n) + 1 words: the bounds and the midpoint
    // have at most ceil(bits / 2) bits and a square at most bits + 1.
    int32_t count = n->len + 1;
    Temp low_temp, high_temp, mid_temp, square_temp;
    if (int s = low_temp.init(count); s != BIG_SUCCESS) return s;
    if (int s = high_temp.init(count); s != BIG_SUCCESS) return s;
    if (int s = mid_temp.init(count); s != BIG_SUCCESS) return s;
    if (int s = square_temp.init(count); s != BIG_SUCCESS) return s;
    bignum *low = low_temp.get(), *high = high_temp.get(), *mid = mid_temp.get();
    bignum *square = square_temp.get();

    // 2^(bits-1) <= n < 2^bits, so the root lies in [2^(g-1), 2^g - 1].
    int32_t g = (bits + 1) / 2;
    int32_t top = (g - 1) / 32;
    uint32_t top_bit = uint32_t(1) << ((g - 1) % 32);
    for (int32_t i = 0; i < top; ++i) {
        low->words[i] = 0;
        high->words[i] = 0xFFFFFFFFu;
    }
    low->words[top] = top_bit;
    high->words[top] = top_bit * 2 - 1;  // wraps to 0xFFFFFFFF for bit 31
    low->len = high->len = top + 1;

    bignum *root = nullptr;
    if (int s = big_mul(square, high, high); s != BIG_SUCCESS) return s;
    if (big_cmp_abs(square, n) <= 0) root = high;
    if (root == nullptr) {
        // Invariant from here on: low^2 <= n < high^2 and low < high.
        big_sub_pos(mid, high, low);
        if (big_cmp_abs(mid, &One) == 0) root = low;
    }
    while (root == nullptr) {
        // Both fit in the len(n) + 1 words every temporary has: no growth,
        // no failure.
        (void)big_add_abs(mid, high, low);
        (void)big_half_pos(mid, mid);
        if (int s = big_mul(square, mid, mid); s != BIG_SUCCESS) return s;
        int order = big_cmp_abs(square, n);
        if (order == 0) {
            root = mid;
            break;
        }
        bignum *freed;
        if (order > 0) {
            freed = high;
            high = mid;
        } else {
            freed = low;
            low = mid;
        }
        big_sub_pos(freed, high, low);
        if (big_cmp_abs(freed, &One) == 0) root = low;
        mid = freed;
    }
    return big_copy(result, root);
}

}  // namespace numora
