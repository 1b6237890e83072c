// Big-endian byte strings ("zel" format) to and from number records.
#include <climits>

#include "bignumimpl.h"

using namespace numora;

void zel2bignum(bignum *result, const uint8_t *bytes, uint64_t length) {
    // The record grows by the growth rule when it lacks the room. Having no
    // status to report a failed growth with, it is then left reading as
    // zero (len 0), its words untouched; so is a string whose words no
    // record can count.
    uint64_t need = length / 4 + (length % 4 != 0);
    if (need > uint64_t(result->capacity) &&
        (need > uint64_t(INT32_MAX) || big_extend(result, int32_t(need)) != BIG_SUCCESS)) {
        result->len = 0;
        return;
    }
    uint64_t whole = length / 4;
    uint32_t *w = result->words;
    for (uint64_t i = 0; i < whole; ++i) {
        const uint8_t *b = bytes + length - 4 * (i + 1);
        w[i] = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
    int32_t len = int32_t(whole);
    if (uint64_t r = length % 4; r != 0) {
        uint32_t top = 0;
        for (uint64_t i = 0; i < r; ++i) top = top << 8 | bytes[i];
        w[len++] = top;
    }
    while (len > 1 && w[len - 1] == 0) --len;
    result->len = len;
}

void bignum2zel(uint8_t *out, const bignum *number, uint64_t length) {
    uint64_t n = uint64_t(number->len);
    const uint32_t *w = number->words;
    // Whole words that fit, word 0 at the very end.
    uint64_t whole = length >= 4 * n ? n : length / 4;
    for (uint64_t i = 0; i < whole; ++i) {
        uint8_t *b = out + length - 4 * i - 4;
        b[0] = uint8_t(w[i] >> 24);
        b[1] = uint8_t(w[i] >> 16);
        b[2] = uint8_t(w[i] >> 8);
        b[3] = uint8_t(w[i]);
    }
    uint64_t front = length - 4 * whole;
    if (whole == n) {
        for (uint64_t i = 0; i < front; ++i) out[i] = 0;
    } else {
        // The field is narrower than the number: the r low-order bytes of the
        // next word fill the front, the rest is dropped.
        uint32_t part = w[whole];
        for (uint64_t i = front; i > 0; --i) {
            out[i - 1] = uint8_t(part);
            part >>= 8;
        }
    }
}
