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
 * Unless a function says otherwise, a result may be the same record as any
 * operand, and results grow as they need: storage the library owns
 * (owned 1) by realloc, the caller's own storage (owned 0) by moving to a
 * new library block, the caller's array left as it was; call big_finish on
 * every record in any case.  A record of len 0 (fresh from big_init, or
 * loaded from an empty byte string) reads as zero wherever an operand is
 * read.
 *
 * What stays with the caller (none of it is tested):
 *   - record pointers are never null, except the optional ones named below;
 *   - every record is initialised (big_init, or caller storage with owned
 *     0), and big_finish is called once per initialisation, never more;
 *   - values as each function states them: non-negative where it says so,
 *     R^2 values and the CRT coefficient belonging to their moduli, an odd
 *     modulus for the kernel (big_modexp and big_modexp_crt refuse even
 *     ones with BIG_BADARG), lengths of at least 1 for the kernel's arrays;
 *   - One and Two are read-only: never pass them as a result.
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

/* Key records: storage for a caller's numbers, nothing more.  Only the
 * init and finish operations below take a whole key record, to make and
 * release its numbers' storage; the library gives none of the numbers a
 * role and never reads one on its own: the names are the caller's to fill,
 * only the sizes are the library's.
 *
 * An RSA key's numbers, sized by RSA_key_init from the bit sizes of p and
 * q (cp = ceil(psize/32), cq = ceil(qsize/32) words): prime_p, exp_p and
 * rr_p get cp words; prime_q, exp_q, coefficient and rr_q cq; the four
 * wide numbers cp + cq.  size is psize + qsize.  The seven named numbers
 * fit the arguments of big_modexp_crt (see there for a PKCS#1 key); wide1
 * to wide4 are numbers of the modulus's length for whatever the caller
 * keeps there. */
typedef struct {
    int32_t size;
    bignum prime_p, prime_q, wide1, wide2, wide3, exp_p, exp_q,
           coefficient, rr_p, rr_q, wide4;
} rsa_key;

/* A DSA key's numbers, all of them the caller's to assign (p, q, g, x, y,
 * k, r, s or anything else): the short ones short1 to short6 get 5 words
 * (160 bits), the long ones long1 to long3 floor(size/32) words, one less
 * than size bits need when size is not a multiple of 32 (operations that
 * write them grow them as they need). */
typedef struct {
    int32_t size;
    bignum short1, long1, long2, short2, long3, short3, short4, short5, short6;
} dsa_key;

/* Statuses: success, malloc or realloc failed, an argument the operation
 * refuses, a zero divisor or modulus, the random service failed. */
#define BIG_SUCCESS     0
#define BIG_OUTOFMEM  (-1)
#define BIG_BADARG    (-2)
#define BIG_DIVZERO   (-3)
#define BIG_RANDFAIL  (-4)

/* The numbers 1 and 2 (one word each, owned 0): read-only operands. */
extern bignum One, Two;

/* Records and storage. */
/* Gives number a heap block of count words: capacity count, len 0, sign
 * +1, owned 1.  BIG_OUTOFMEM sets only words (null): nothing to finish. */
int  big_init(bignum *number, int32_t count);
/* Frees the words when owned is 1; no field changes.  Once per
 * initialisation; the record needs a new one before it is used again. */
void big_finish(bignum *number);
/* dest = src, with len as src's after trimming src in place; a src of len 0
 * gives len 0.  dest may be src.  BIG_OUTOFMEM leaves dest unchanged. */
int  big_copy(bignum *dest, bignum *src);
/* Grows number to exactly count words unless capacity >= count already;
 * value, len and sign unchanged.  BIG_OUTOFMEM leaves the record as it was. */
int  big_extend(bignum *number, int32_t count);

/* Big-endian byte strings. */
/* Loads bytes[0 .. length) into result's words and len, trimmed (len 0 for
 * length 0); sign stays.  A result without room for ceil(length/4) words
 * grows first; since nothing reports a failed growth, result is then left
 * reading as zero (len 0) with its words untouched: callers that must tell
 * give it the room beforehand with big_extend. */
void zel2bignum(bignum *result, const uint8_t *bytes, uint64_t length);
/* Writes |number| into out[0 .. length), big-endian, right-aligned behind
 * zero bytes; a wider value keeps its low-order bytes. */
void bignum2zel(uint8_t *out, const bignum *number, uint64_t length);

/* Random numbers of an exact bit length; diagnostic listing on stdout. */
/* result = a number of exactly bits bits from libnumora_random.so.1, sign
 * +1; a result without room for ceil(bits/32) words grows first.
 * BIG_BADARG for bits < 1 and BIG_OUTOFMEM for a failed growth (nothing
 * written); BIG_RANDFAIL when the service fails (the value is then
 * undefined). */
int  randombignum(bignum *result, int32_t bits);
/* Prints label, sign * len and the len words in hexadecimal, most
 * significant first, on standard output. */
void printbignum(const char *label, const bignum *number);

/* Storage of RSA and DSA key records. */
/* Gives every number of key its own block (see rsa_key), each as big_init
 * leaves it; psize, qsize >= 1.  BIG_OUTOFMEM: every number is left empty
 * and owns nothing (words null, owned 0), so RSA_key_finish does nothing. */
int  RSA_key_init(rsa_key *key, int32_t psize, int32_t qsize);
/* Frees each number whose owned is 1, the last first; once per init. */
void RSA_key_finish(rsa_key *key);
/* The same for a DSA key of size >= 32 bits (see dsa_key). */
int  DSA_key_init(dsa_key *key, int32_t size);
void DSA_key_finish(dsa_key *key);

/* Arithmetic. */
/* -1, 0 or +1 as |a| is below, equal to or above |b|; high zero words do
 * not count.  Writes nothing. */
int  big_cmp_abs(bignum *a, bignum *b);
/* result = |a| - |b|, sign +1, len = len(a), untrimmed.  BIG_BADARG when
 * |a| < |b|, a longer b included (the result is then meaningless). */
int  big_sub_pos(bignum *result, bignum *a, bignum *b);
/* result = a + b and a - b, signed, untrimmed (a zero result may carry
 * sign -1).  Only BIG_OUTOFMEM can fail them. */
int  big_add(bignum *result, bignum *a, bignum *b);
int  big_sub(bignum *result, bignum *a, bignum *b);
/* result = a * b, trimmed; a zero product has sign +1.  Trims a and b in
 * place; result may be a, b or both. */
int  big_mul(bignum *result, bignum *a, bignum *b);
/* quotient = floor(|a| / |b|) with sign +1, remainder = |a| mod |b| with
 * a's sign; either output may be null, or a or b, but not the other output.
 * Trims a and b in place.  BIG_DIVZERO for a zero divisor (no output written). */
int  big_div_pos(bignum *quotient, bignum *remainder, bignum *dividend, bignum *divisor);

/* Modular exponentiation (odd moduli).  The time both exponentiations take
 * depends on the exponent's bits: callers holding private keys blind. */
/* result = R^2 mod n, R = 2^(32 len(n)) after trimming n in place, for any
 * non-zero n, odd or even.  BIG_DIVZERO for a zero n (nothing written). */
int  big_mont_rr(bignum *result, bignum *n);
/* result = base^exponent mod modulus, for an odd modulus (trimmed in place)
 * and exponent >= 0; a negative base counts by its residue.  rr is
 * big_mont_rr(modulus) or null (then computed here).  result may be any
 * input.  BIG_DIVZERO for a zero modulus, BIG_BADARG for an even one, both
 * before anything is written. */
int  big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr);
/* result = the x in [0, p q) with x = base^exp_p mod p and x = base^exp_q
 * mod q (RSA's private operation), for odd p and q without leading zero
 * words, exponents >= 0, coefficient = p^-1 mod q, rr_p and rr_q from
 * big_mont_rr or null.  result may be any input.  BIG_DIVZERO for a zero p
 * or q, BIG_BADARG for an even one, both before anything is made or
 * written.
 *
 * A PKCS#1 private key (RFC 8017: p, q, dP = d mod (p-1), dQ = d mod (q-1),
 * qInv = q^-1 mod p) holds the coefficient the other way round: pass the
 * file's primes swapped, and their exponents with them.  p := the file's q,
 * q := the file's p, exp_p := dQ, exp_q := dP, coefficient := qInv (which
 * is then p^-1 mod q).  Passed in file order instead, the result is in
 * general wrong, and the status BIG_SUCCESS all the same.  With the key's
 * byte strings in an rsa_key k (RSA_key_init(&k, bits of q, bits of p)),
 * m = c^d mod n is:
 *
 *     zel2bignum(&k.prime_p, q, q_len);    zel2bignum(&k.exp_p, dQ, dQ_len);
 *     zel2bignum(&k.prime_q, p, p_len);    zel2bignum(&k.exp_q, dP, dP_len);
 *     zel2bignum(&k.coefficient, qInv, qInv_len);
 *     big_modexp_crt(&m, &c, &k.exp_p, &k.exp_q, &k.prime_p, &k.prime_q, &k.coefficient, 0, 0);
 */
int  big_modexp_crt(bignum *result, bignum *base, bignum *exp_p, bignum *exp_q,
                    bignum *p, bignum *q, bignum *coefficient, bignum *rr_p, bignum *rr_q);

/* Floating-point Montgomery kernel. */
/* out[i] = in[i] as a double (32-bit digits), i < len; nothing for len <= 0. */
void conv_i32_to_d32(double *out, const uint32_t *in, int32_t len);
/* out[2i] and out[2i + 1] = the low and high 16 bits of in[i], i < len. */
void conv_i32_to_d16(double *out, const uint32_t *in, int32_t len);
/* Both of the above at once: out32 (len doubles) and out16 (2 len). */
void conv_i32_to_d32_and_d16(double *out32, double *out16, const uint32_t *in, int32_t len);
/* result[0 .. nwords) = a b R^-1 mod n, R = 2^(32 nwords), for odd n (mod32
 * as d32, modwords as words) and a (a32, d32), b (b16, d16 of 2 nwords + 1
 * elements) below n; work has 4 nwords + 2 doubles; n0_low16 is -n^-1 mod
 * 2^16.  result has nwords + 1 words; result[nwords] and b16[2 nwords] are
 * written too.  result may be the words a32 and b16 came from; no other
 * arrays overlap. */
void mont_mulf_noconv(uint32_t *result, const double *a32, double *b16, double *work,
                      const double *mod32, const uint32_t *modwords, int32_t nwords,
                      double n0_low16);

/* Number theory. */
/* result = the smallest odd probable prime not below |start| (3 for
 * |start| <= 3, never 2), sign +1; trims start in place.  result may be
 * start.  A negative status when a step fails.
 *
 * Each candidate n that a sieve of small primes leaves is put to the
 * Baillie-PSW test, and the first to pass is the answer: a strong
 * (Miller-Rabin) test to base 2; a test that n is not a perfect square; and
 * a Lucas test with Q = 1, P the least of 3, 4, 5, ... with Jacobi symbol
 * ((P^2 - 4)/n) = -1, which n passes when V_n = P and V_(n+1) = 2 (mod n),
 * and so U_(n+1) = 0 as well.  Its error: no composite number is known to
 * pass, nor is it proven that none does (heuristics suggest infinitely
 * many).  The library's tests check that it rejects
 * every strong pseudoprime to base 2 below 2^32 and every composite below
 * 2^64 that is a strong pseudoprime to bases 2, 3, 5, 7 and 11.  The search
 * is deterministic: a given start always gives the same answer. */
int  big_nextprime_pos(bignum *result, bignum *start);
/* g = gcd(m, e) = u m + v e for m, e >= 0, with signed u and v; any of g,
 * u, v may be null (not wanted) or m or e.  Trims m and e in place. */
int  big_ext_gcd_pos(bignum *g, bignum *u, bignum *v, bignum *m, bignum *e);

#ifdef __cplusplus
}
#endif

#endif /* NUMORA_BIGNUM_H */
