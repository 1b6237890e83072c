/* Preloaded into the tool (LD_PRELOAD): the tool calls libnumora's exported
 * big_modexp and big_modexp_crt through its procedure linkage table, so
 * these definitions take the calls, write one line for each into the file
 * named by NUMORA_TRACE (the exponents and moduli in hexadecimal) and hand
 * the call on to the library. A test sees which exponents a private-key
 * operation really used. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "bignum.h"

static void put(FILE *f, const bignum *x) {
    int32_t n = x->len;
    while (n > 1 && x->words[n - 1] == 0) --n;
    fputc(' ', f);
    if (n <= 0) {
        fputc('0', f);
        return;
    }
    fprintf(f, "%x", x->words[n - 1]);
    for (int32_t i = n - 2; i >= 0; --i) fprintf(f, "%08x", x->words[i]);
}

static void note(const char *what, const bignum *a, const bignum *b, const bignum *c,
                 const bignum *d) {
    const char *path = getenv("NUMORA_TRACE");
    if (path == NULL) return;
    const int saved = errno;
    FILE *f = fopen(path, "a");
    if (f != NULL) {
        fputs(what, f);
        put(f, a);
        put(f, b);
        put(f, c);
        if (d != NULL) put(f, d);
        fputc('\n', f);
        fclose(f);
    }
    errno = saved;
}

/* modexp BASE EXPONENT MODULUS */
int big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr) {
    note("modexp", base, exponent, modulus, NULL);
    int (*next)(bignum *, bignum *, bignum *, bignum *, bignum *) =
        (int (*)(bignum *, bignum *, bignum *, bignum *, bignum *))dlsym(RTLD_NEXT, "big_modexp");
    return next(result, base, exponent, modulus, rr);
}

/* crt EXP_P EXP_Q P Q */
int big_modexp_crt(bignum *result, bignum *base, bignum *exp_p, bignum *exp_q, bignum *p,
                   bignum *q, bignum *coefficient, bignum *rr_p, bignum *rr_q) {
    note("crt", exp_p, exp_q, p, q);
    int (*next)(bignum *, bignum *, bignum *, bignum *, bignum *, bignum *, bignum *, bignum *,
                bignum *) =
        (int (*)(bignum *, bignum *, bignum *, bignum *, bignum *, bignum *, bignum *, bignum *,
                 bignum *))dlsym(RTLD_NEXT, "big_modexp_crt");
    return next(result, base, exp_p, exp_q, p, q, coefficient, rr_p, rr_q);
}
