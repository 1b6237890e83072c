/* A program whose other unit (foreign_globals.c) defines globals named One
 * and Two of its own: the next-prime search, the exported operation whose
 * code reads the library's constants 1 and 2 (its probable-prime test, the
 * square root, Jacobi symbol and Lucas sequence inside it), still gives the
 * right primes through the shared library, and the program's globals stay
 * as they were. Had the library read its constants through the dynamic
 * symbol table, it would get the program's objects: a crash on the string,
 * a search that never ends on the array.
 *
 * The table's answers hold everywhere; with GMP (native builds) they are
 * checked against mpz_nextprime too, and so are random starts. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bignum.h"
#ifdef NUMORA_HAVE_GMP
#include <gmp.h>
#endif

/* foreign_globals.c: 1 when its One and Two hold what they were given. */
int program_globals_intact(void);

static int failures;

static void fail(const char *what, const char *detail) {
    fprintf(stderr, "FAILED: %s: %s\n", what, detail);
    ++failures;
}

/* 2^power + low as lowercase hexadecimal without leading zeros (power a
 * multiple of 4 above low's digits, or 0 for low alone). */
static char *hex_value(int power, const char *low) {
    size_t digits = power > 0 ? (size_t)power / 4 + 1 : strlen(low);
    char *hex = calloc(digits + 1, 1);
    if (hex == NULL) abort();
    memset(hex, '0', digits);
    if (power > 0) hex[0] = '1';
    memcpy(hex + digits - strlen(low), low, strlen(low));
    return hex;
}

static int digit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

/* A record holding the value of hex (room for one more word). */
static void load(bignum *n, const char *hex) {
    size_t digits = strlen(hex), bytes = (digits + 1) / 2;
    uint8_t *b = calloc(bytes + 1, 1);
    if (b == NULL || big_init(n, (int32_t)(bytes / 4 + 2)) != BIG_SUCCESS) abort();
    for (size_t i = 0; i < digits; ++i) {
        size_t from_end = digits - 1 - i;
        b[bytes - 1 - from_end / 2] |= (uint8_t)(digit(hex[i]) << (4 * (from_end % 2)));
    }
    zel2bignum(n, b, bytes);
    free(b);
}

static char *to_hex(const bignum *n) {
    uint64_t bytes = 4 * (uint64_t)n->len;
    uint8_t *b = malloc(bytes + 1);
    char *hex = malloc(2 * bytes + 2);
    if (b == NULL || hex == NULL) abort();
    bignum2zel(b, n, bytes);
    size_t k = 0;
    for (uint64_t i = 0; i < bytes; ++i) k += (size_t)sprintf(hex + k, "%02x", b[i]);
    free(b);
    size_t skip = strspn(hex, "0");
    if (hex[skip] == '\0') --skip;
    memmove(hex, hex + skip, strlen(hex + skip) + 1);
    return hex;
}

/* The search from start, as hexadecimal (NULL on a failed status). */
static char *next_prime(const char *start) {
    bignum s, r;
    load(&s, start);
    if (big_init(&r, 1) != BIG_SUCCESS) abort();
    char *found = big_nextprime_pos(&r, &s) == BIG_SUCCESS ? to_hex(&r) : NULL;
    big_finish(&r);
    big_finish(&s);
    return found;
}

#ifdef NUMORA_HAVE_GMP
/* The least prime not below start, but 3 for start <= 3. */
static char *gmp_next_prime(const char *start) {
    mpz_t s;
    mpz_init_set_str(s, start, 16);
    if (mpz_cmp_ui(s, 3) <= 0) mpz_set_ui(s, 3);
    mpz_sub_ui(s, s, 1);
    mpz_nextprime(s, s);
    char *hex = mpz_get_str(NULL, 16, s);
    mpz_clear(s);
    return hex;
}
#endif

static void check(const char *start, const char *expected) {
    char *got = next_prime(start);
    if (got == NULL || strcmp(got, expected) != 0) {
        char detail[4096];
        snprintf(detail, sizeof detail, "from 0x%.64s: got 0x%.64s, expected 0x%.64s", start,
                 got ? got : "(a failed status)", expected);
        fail("big_nextprime_pos", detail);
    }
    free(got);
}

int main(void) {
    static const struct {
        int power;
        const char *start, *prime;  /* 2^power + these */
    } rows[] = {
        {0, "0", "3"},
        {0, "5a", "61"},
        {0, "3e8", "3f1"},
        {64, "0", "d"},
        {0, "7fffffffffffffffffffffffffffffff", "7fffffffffffffffffffffffffffffff"},
        /* past a gap of 2160: a second sieve run */
        {0, "a4e3f3208c59cbcc82c634827cf68056308616d0bd82b7190faf348c",
         "a4e3f3208c59cbcc82c634827cf68056308616d0bd82b7190faf3cfb"},
        /* 21 and 33 words: on x86-64 the Lucas ladder on Montgomery
         * products, and on divisions */
        {640, "0", "73"},
        {1024, "0", "283"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        char *start = hex_value(rows[i].power, rows[i].start);
        char *prime = hex_value(rows[i].power, rows[i].prime);
#ifdef NUMORA_HAVE_GMP
        char *oracle = gmp_next_prime(start);
        if (strcmp(oracle, prime) != 0) fail("the table disagrees with GMP", start);
        free(oracle);
#endif
        check(start, prime);
        free(start);
        free(prime);
    }

#ifdef NUMORA_HAVE_GMP
    gmp_randstate_t state;
    gmp_randinit_default(state);
    gmp_randseed_ui(state, 0x6f6e6574776fu);
    mpz_t start;
    mpz_init(start);
    for (unsigned long bits = 8; bits <= 1100; bits += 137) {
        mpz_urandomb(start, state, bits);
        char *hex = mpz_get_str(NULL, 16, start);
        char *oracle = gmp_next_prime(hex);
        check(hex, oracle);
        free(oracle);
        free(hex);
    }
    mpz_clear(start);
    gmp_randclear(state);
#endif

    if (!program_globals_intact()) fail("the program's One and Two", "written");

    if (failures == 0) printf("next primes right beside a program's own globals One and Two\n");
    return failures == 0 ? 0 : 1;
}
