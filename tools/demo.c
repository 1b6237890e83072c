/* numora-demo: the library at work.
 *
 * Adds and subtracts a few numbers, then makes an RSA key (two random primes
 * found with the next-prime search, the private exponent by extended Euclid),
 * encrypts a message with big_modexp and decrypts it with big_modexp_crt. */
#include <bignum.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The do/while wrapper makes this a single statement, so it can stand unbraced after an if, as in
   inverse. The call is evaluated once, and its source text goes into the message. A failure ends
   the process, so code after a CHECK can rely on success. */
#define CHECK(call)                                                        \
    do {                                                                   \
        int status_ = (call);                                              \
        if (status_ != BIG_SUCCESS) {                                      \
            fprintf(stderr, "%s failed with status %d\n", #call, status_); \
            exit(1);                                                       \
        }                                                                  \
    } while (0)

/* Writes the value as big-endian hex through the byte-string interface. */
static void show(const char *what, const bignum *n) {
    uint8_t bytes[512];
    /* Starts from whole words, so up to three or more leading zero bytes are skipped before
       printing. The skip stops at the last byte, so that zero still prints as 00. A number above
       512 bytes is cut to its low 512. */
    size_t len = (size_t)n->len * 4, i = 0;
    if (len > sizeof bytes) len = sizeof bytes;
    bignum2zel(bytes, n, len);
    while (i + 1 < len && bytes[i] == 0) ++i;
    printf("  %-14s %s", what, n->sign < 0 ? "-" : "");
    for (int col = 0; i < len; ++i, ++col) {
        /* Starts a new line after 32 bytes, indented to stay under the first digit column. */
        if (col == 32) {
            printf("\n  %-14s ", "");
            col = 0;
        }
        printf("%02x", bytes[i]);
    }
    printf("\n");
}

static void arithmetic(void) {
    static const uint8_t a_bytes[] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    static const uint8_t b_bytes[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    bignum a, b, r;
    CHECK(big_init(&a, 4));
    CHECK(big_init(&b, 4));
    /* One word is too small for these results; big_add and big_sub grow r as needed. */
    CHECK(big_init(&r, 1));
    zel2bignum(&a, a_bytes, sizeof a_bytes);
    zel2bignum(&b, b_bytes, sizeof b_bytes);

    printf("Addition and subtraction\n");
    show("a = 2^72 - 1", &a);
    show("b", &b);
    CHECK(big_add(&r, &a, &b));
    show("a + b", &r);
    CHECK(big_sub(&r, &a, &b));
    show("a - b", &r);
    /* b is smaller than a, so the result is negative and show puts a minus sign before the
       magnitude. */
    CHECK(big_sub(&r, &b, &a));
    show("b - a", &r);
    /* r is both operand and result here. Adding a to the negative difference must print b again. */
    CHECK(big_add(&r, &r, &a));
    show("(b - a) + a", &r);

    big_finish(&a);
    big_finish(&b);
    big_finish(&r);
}

/* A random prime of exactly `bits` bits with its two top bits set, so that
 * the product of two of them has exactly 2 * bits bits. */
static void random_prime(bignum *p, int32_t bits) {
    CHECK(randombignum(p, bits));
    /* Sets bit bits - 2; the top bit has to come from randombignum. Both factors are then at least
       3/4 of 2^bits, and their product is at least 9/16 of 2^(2 * bits), which keeps its top bit.
       Word index and shift agree because bits is a multiple of 32 here. */
    p->words[(bits - 1) / 32] |= 1u << ((bits - 2) % 32);
    CHECK(big_nextprime_pos(p, p));
}

/* x = e^-1 mod m, for gcd(e, m) = 1. */
static void inverse(bignum *x, bignum *e, bignum *m) {
    bignum g, v;
    CHECK(big_init(&g, m->len));
    CHECK(big_init(&v, m->len));
    /* Of the two cofactors only the one belonging to e is wanted: v * e is g plus a multiple of m,
       so with g = 1, v is the inverse up to its sign. */
    CHECK(big_ext_gcd_pos(&g, NULL, &v, m, e));
    if (big_cmp_abs(&g, &One) != 0) {
        fprintf(stderr, "no inverse\n");
        exit(1);
    }
    /* Brings a negative cofactor into range. For e = 3 and m = 10, v is -3 because 10 - 3 * 3 = 1,
       and adding 10 gives 7, with 3 * 7 = 21 = 1 mod 10. */
    if (v.sign < 0) CHECK(big_add(&v, &v, m));
    CHECK(big_copy(x, &v));
    big_finish(&g);
    big_finish(&v);
}

static void rsa(int32_t bits) {
    rsa_key key;
    bignum n, e, d, phi, pm1, qm1, msg, cipher, plain;
    static const char text[] = "numora: exact, fast, small.";

    printf("\nRSA-%d\n", (int)bits);
    CHECK(RSA_key_init(&key, bits / 2, bits / 2));
    /* Equal primes must be drawn again: p would have no inverse mod q, and (p - 1)(q - 1) would
       not be phi of n. */
    do {
        random_prime(&key.prime_p, bits / 2);
        random_prime(&key.prime_q, bits / 2);
    } while (big_cmp_abs(&key.prime_p, &key.prime_q) == 0);
    show("p", &key.prime_p);
    show("q", &key.prime_q);

    CHECK(big_init(&n, 1));
    CHECK(big_init(&e, 1));
    CHECK(big_init(&d, 1));
    CHECK(big_init(&phi, 1));
    CHECK(big_init(&pm1, 1));
    CHECK(big_init(&qm1, 1));
    CHECK(big_mul(&n, &key.prime_p, &key.prime_q));
    show("n = p q", &n);
    /* Stored straight into the one word that big_init provided, so len must be set by hand. */
    e.words[0] = 65537;
    e.len = 1;
    CHECK(big_sub(&pm1, &key.prime_p, &One));
    CHECK(big_sub(&qm1, &key.prime_q, &One));
    CHECK(big_mul(&phi, &pm1, &qm1));
    inverse(&d, &e, &phi);
    show("d = e^-1", &d);

    /* The private key in CRT form. */
    CHECK(big_div_pos(NULL, &key.exp_p, &d, &pm1));
    CHECK(big_div_pos(NULL, &key.exp_q, &d, &qm1));
    /* The coefficient is p^-1 mod q, not q^-1 mod p; swapping the primes here would not match
       their order in the big_modexp_crt call. */
    inverse(&key.coefficient, &key.prime_p, &key.prime_q);
    CHECK(big_mont_rr(&key.rr_p, &key.prime_p));
    CHECK(big_mont_rr(&key.rr_q, &key.prime_q));

    CHECK(big_init(&msg, (int32_t)(sizeof text + 3) / 4));
    CHECK(big_init(&cipher, 1));
    CHECK(big_init(&plain, 1));
    /* Leaves out the terminating zero of the string, so the number holds 27 bytes. */
    zel2bignum(&msg, (const uint8_t *)text, sizeof text - 1);
    printf("  %-14s \"%s\"\n", "message", text);
    CHECK(big_modexp(&cipher, &msg, &e, &n, NULL));
    show("m^e mod n", &cipher);
    CHECK(big_modexp_crt(&plain, &cipher, &key.exp_p, &key.exp_q, &key.prime_p, &key.prime_q,
                         &key.coefficient, &key.rr_p, &key.rr_q));

    /* One byte longer than the field written into it, so the last zero stays and ends the string
       for printf. */
    char back[sizeof text] = {0};
    bignum2zel((uint8_t *)back, &plain, sizeof text - 1);
    printf("  %-14s \"%s\"\n", "c^d (CRT)", back);
    /* Kept until the records are released, then turned into the exit status. */
    int ok = big_cmp_abs(&plain, &msg) == 0;
    printf("  %s\n", ok ? "decryption gives the message back" : "DECRYPTION FAILED");

    big_finish(&n);
    big_finish(&e);
    big_finish(&d);
    big_finish(&phi);
    big_finish(&pm1);
    big_finish(&qm1);
    big_finish(&msg);
    big_finish(&cipher);
    big_finish(&plain);
    RSA_key_finish(&key);
    if (!ok) exit(1);
}

int main(int argc, char **argv) {
    int32_t bits = argc > 1 ? (int32_t)atoi(argv[1]) : 2048;
    /* atoi gives 0 for text that is not a number, which lands here too. A multiple of 64 makes
       each prime a whole number of 32-bit words. */
    if (bits < 64 || bits % 64 != 0) {
        fprintf(stderr, "usage: numora-demo [RSA modulus bits, a multiple of 64]\n");
        return 2;
    }
    arithmetic();
    rsa(bits);
    return 0;
}
