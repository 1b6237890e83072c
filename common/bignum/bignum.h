/* numora: multi-precision integers for public-key cryptography.
 *
 * Numbers are `bignum` records of 32-bit words, least significant first,
 * with a separate sign.  Every operation writes into records that the
 * caller has initialised and returns a status (BIG_SUCCESS or a negative
 * code) unless stated otherwise.  A record must not be used by two calls
 * at once, even as an operand only: several operations shorten an
 * operand's `len` in place to drop high zero words (the value never
 * changes).
 *
 * This header is valid C11 and C++. */
#ifndef NUMORA_BIGNUM_H
#define NUMORA_BIGNUM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    int32_t   capacity;   /* words that `words` can hold */
    int32_t   len;        /* words in use, 0 <= len <= capacity */
    int32_t   sign;       /* +1 or -1 */
    int32_t   owned;      /* 1: the library allocated `words` and frees it */
    uint32_t *words;      /* base 2^32 digits, least significant first */
} bignum;

typedef struct {
    int32_t size;
    bignum prime_p, prime_q, wide1, wide2, wide3, exp_p, exp_q,
           coefficient, rr_p, rr_q, wide4;
} rsa_key;

typedef struct {
    int32_t size;
    bignum short1, long1, long2, short2, long3, short3, short4, short5, short6;
} dsa_key;

#define BIG_SUCCESS     0
#define BIG_OUTOFMEM  (-1)
#define BIG_BADARG    (-2)
#define BIG_DIVZERO   (-3)
#define BIG_RANDFAIL  (-4)

extern bignum One, Two;

/* Records and storage. */
int  big_init(bignum *number, int32_t count);
void big_finish(bignum *number);
int  big_copy(bignum *dest, bignum *src);
int  big_extend(bignum *number, int32_t count);

/* Big-endian byte strings. */
void zel2bignum(bignum *result, const uint8_t *bytes, uint64_t length);
void bignum2zel(uint8_t *out, const bignum *number, uint64_t length);

/* Random numbers of an exact bit length; diagnostic listing on stdout. */
int  randombignum(bignum *result, int32_t bits);
void printbignum(const char *label, const bignum *number);

/* Storage of RSA and DSA key records. */
int  RSA_key_init(rsa_key *key, int32_t psize, int32_t qsize);
void RSA_key_finish(rsa_key *key);
int  DSA_key_init(dsa_key *key, int32_t size);
void DSA_key_finish(dsa_key *key);

/* Arithmetic. */
int  big_cmp_abs(bignum *a, bignum *b);
int  big_sub_pos(bignum *result, bignum *a, bignum *b);
int  big_add(bignum *result, bignum *a, bignum *b);
int  big_sub(bignum *result, bignum *a, bignum *b);
int  big_mul(bignum *result, bignum *a, bignum *b);
int  big_div_pos(bignum *quotient, bignum *remainder, bignum *dividend, bignum *divisor);

/* Modular exponentiation (odd moduli). */
int  big_mont_rr(bignum *result, bignum *n);
int  big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr);
int  big_modexp_crt(bignum *result, bignum *base, bignum *exp_p, bignum *exp_q,
                    bignum *p, bignum *q, bignum *coefficient, bignum *rr_p, bignum *rr_q);

/* Floating-point Montgomery kernel. */
void conv_i32_to_d32(double *out, const uint32_t *in, int32_t len);
void conv_i32_to_d16(double *out, const uint32_t *in, int32_t len);
void conv_i32_to_d32_and_d16(double *out32, double *out16, const uint32_t *in, int32_t len);
void mont_mulf_noconv(uint32_t *result, const double *a32, double *b16, double *work,
                      const double *mod32, const uint32_t *modwords, int32_t nwords,
                      double n0_low16);

/* Number theory. */
int  big_nextprime_pos(bignum *result, bignum *start);
int  big_ext_gcd_pos(bignum *g, bignum *u, bignum *v, bignum *m, bignum *e);

#ifdef __cplusplus
}
#endif

#endif /* NUMORA_BIGNUM_H */
