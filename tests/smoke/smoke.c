/* A short check of a build of the library, against answers known without
 * another library: Fermat's little theorem for primes 2^bits - k at the
 * sizes of the fixed Montgomery kernels and at an odd word count, exact
 * squares, and products undone by division at the sizes of the schoolbook
 * and Karatsuba products.  Prints "smoke: N passed, N failed". */
#include <numora/bignum.h>
#include <stdio.h>
#include <string.h>

enum { MAX_BYTES = 4 * 1200 };

/* Bytes of a fixed xorshift stream: the same operands on every build. */
static uint64_t state = 0x9e3779b97f4a7c15u;
static void fill(uint8_t *bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        bytes[i] = (uint8_t)(state >> 32);
    }
}

static int load(bignum *x, const uint8_t *bytes, size_t length) {
    if (big_init(x, (int32_t)(length / 4 + 1)) != BIG_SUCCESS) return 0;
    zel2bignum(x, bytes, length);
    return 1;
}

/* p = 2^bits - k prime, b < p: b^(p-1) = 1 (R^2 computed inside) and
 * b^p = b (R^2 from big_mont_rr) modulo p. */
static int fermat(int bits, unsigned k) {
    uint8_t bytes[MAX_BYTES];
    size_t length = (size_t)bits / 8;
    bignum p, p1, b, rr, x;
    memset(bytes, 0xff, length);
    bytes[length - 1] = (uint8_t)(0xffffu - k);
    bytes[length - 2] = (uint8_t)((0xffffu - k) >> 8);
    if (!load(&p1, bytes, length)) return 0;
    fill(bytes, length - 1);
    if (!load(&b, bytes, length - 1) || big_init(&p, 1) || big_init(&rr, 1) || big_init(&x, 1))
        return 0;
    int ok = big_add(&p, &p1, &One) == BIG_SUCCESS &&
             big_modexp(&x, &b, &p1, &p, NULL) == BIG_SUCCESS && big_cmp_abs(&x, &One) == 0 &&
             big_mont_rr(&rr, &p) == BIG_SUCCESS &&
             big_modexp(&x, &b, &p, &p, &rr) == BIG_SUCCESS && big_cmp_abs(&x, &b) == 0;
    big_finish(&p);
    big_finish(&p1);
    big_finish(&b);
    big_finish(&rr);
    big_finish(&x);
    return ok;
}

/* (2^(32 n) - 1)^2 = ff..fe 00..01: n - 1 words of ones, 0xfffffffe,
 * n - 1 zero words, 1. */
static int square(int words) {
    uint8_t bytes[MAX_BYTES], want[2 * MAX_BYTES], got[2 * MAX_BYTES];
    size_t length = 4 * (size_t)words;
    bignum a, r;
    memset(bytes, 0xff, length);
    memset(want, 0xff, length);
    memset(want + length, 0, length);
    want[length - 1] = 0xfe;
    want[2 * length - 1] = 1;
    if (!load(&a, bytes, length) || big_init(&r, 1)) return 0;
    int ok = big_mul(&r, &a, &a) == BIG_SUCCESS && r.len == 2 * words;
    if (ok) bignum2zel(got, &r, 2 * length);
    big_finish(&a);
    big_finish(&r);
    return ok && memcmp(got, want, 2 * length) == 0;
}

/* (a b + c) / b = a remainder c, for c < b. */
static int mul_div(int words_a, int words_b) {
    uint8_t bytes[MAX_BYTES];
    bignum a, b, c, ab, q, r;
    fill(bytes, 4 * (size_t)words_a);
    if (!load(&a, bytes, 4 * (size_t)words_a)) return 0;
    fill(bytes, 4 * (size_t)words_b);
    bytes[0] |= 0x80;
    if (!load(&b, bytes, 4 * (size_t)words_b)) return 0;
    fill(bytes, 4 * (size_t)words_b - 1);
    if (!load(&c, bytes, 4 * (size_t)words_b - 1) || big_init(&ab, 1) || big_init(&q, 1) ||
        big_init(&r, 1))
        return 0;
    int ok = big_mul(&ab, &a, &b) == BIG_SUCCESS && big_add(&ab, &ab, &c) == BIG_SUCCESS &&
             big_div_pos(&q, &r, &ab, &b) == BIG_SUCCESS && big_cmp_abs(&q, &a) == 0 &&
             big_cmp_abs(&r, &c) == 0;
    big_finish(&a);
    big_finish(&b);
    big_finish(&c);
    big_finish(&ab);
    big_finish(&q);
    big_finish(&r);
    return ok;
}

static int passed, failed;
static void check(int ok, const char *what, int size) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        fprintf(stderr, "smoke: %s %d failed\n", what, size);
    }
}

int main(void) {
    /* The largest primes below 2^bits: 6, 16, 17, 32, 48, 64, 96 and 128 words. */
    static const struct {
        int bits;
        unsigned k;
    } primes[] = {{192, 237},   {512, 569},   {544, 759}, {1024, 105},
                  {1536, 3453}, {2048, 1557}, {3072, 47}, {4096, 2549}};
    static const int squares[] = {1, 7, 64, 300};
    static const int products[][2] = {{3, 2}, {40, 17}, {64, 64}, {150, 150}, {1200, 400}};
    for (size_t i = 0; i < sizeof primes / sizeof primes[0]; ++i)
        check(fermat(primes[i].bits, primes[i].k), "Fermat's theorem at bits", primes[i].bits);
    for (size_t i = 0; i < sizeof squares / sizeof squares[0]; ++i)
        check(square(squares[i]), "(2^32n - 1)^2 at words", squares[i]);
    for (size_t i = 0; i < sizeof products / sizeof products[0]; ++i)
        check(mul_div(products[i][0], products[i][1]), "(a b + c) / b at words", products[i][0]);
    printf("smoke: %d passed, %d failed\n", passed, failed);
    return failed != 0;
}
