/* A C11 caller of the installed library: 2^64 - 1 + 1, then back down. */
#include <numora/bignum.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    static const uint8_t max64[8] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    bignum a, sum, back;
    uint8_t out[9];
    if (big_init(&a, 2) || big_init(&sum, 1) || big_init(&back, 1)) return 1;
    zel2bignum(&a, max64, sizeof max64);
    /* 2^64 takes three 32-bit words and sum was initialised for one, so this addition also has to
       enlarge its result. */
    if (big_add(&sum, &a, &One) != BIG_SUCCESS) return 1;
    bignum2zel(out, &sum, sizeof out);
    /* The nine bytes come most significant first: 2^64 is 01 followed by eight zero bytes. */
    if (out[0] != 1 || out[8] != 0) return 1;
    if (big_sub(&back, &sum, &One) != BIG_SUCCESS || big_cmp_abs(&back, &a) != 0) return 1;
    big_finish(&a);
    big_finish(&sum);
    big_finish(&back);
    puts("c11 consumer: ok");
    return 0;
}
