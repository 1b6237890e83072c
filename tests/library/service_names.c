/* A program that defines crypto_init and crypto_random itself, exported to
 * every library of the process (-rdynamic), still gets its random numbers
 * from libnumora_random.so.1: libnumora never calls the program's functions.
 * Linked against the shared library, as a user's program is.
 *
 * With the argument "a5" the process runs with a deployment's own
 * libnumora_random.so.1 (found through LD_LIBRARY_PATH), which delivers
 * only 0xa5 bytes: the numbers must hold exactly those. With "unversioned"
 * it runs with that library built without the version script, whose names
 * lack the version NUMORA_RANDOM_1: every randombignum is BIG_RANDFAIL. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "bignum.h"

static int program_calls;
static char program_handle;

int crypto_init(void **handle) {
    ++program_calls;
    *handle = &program_handle;
    return 0;
}

/* Zero bytes: 2^(bits-1) exactly, if they ever reached a number. */
int crypto_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved) {
    (void)handle, (void)mechanism, (void)flags, (void)reserved;
    ++program_calls;
    memset(buffer, 0, (size_t)*count);
    return 0;
}

static int failures;

static void check(int ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

int main(int argc, char **argv) {
    const int replaced = argc > 1 && strcmp(argv[1], "a5") == 0;
    const int unversioned = argc > 1 && strcmp(argv[1], "unversioned") == 0;

    /* Without this the test would show nothing: a plain lookup of the names
     * finds the program's definitions first. */
    void *found = dlsym(RTLD_DEFAULT, "crypto_init");
    int (*global_init)(void **);
    memcpy(&global_init, &found, sizeof global_init);
    check(global_init == crypto_init, "the program's crypto_init comes first in the global scope");

    enum { kWords = 8, kBits = 256 };
    uint32_t words[2][kWords];
    bignum numbers[2];
    if (unversioned) {
        /* Twice: a refused service is looked for again, and refused again. */
        for (int i = 0; i < 2; ++i) {
            numbers[i] = (bignum){kWords, 0, 1, 0, words[i]};
            check(randombignum(&numbers[i], kBits) == BIG_RANDFAIL,
                  "randombignum refuses a service whose names lack NUMORA_RANDOM_1");
        }
        check(program_calls == 0, "the program's crypto_init and crypto_random are never called");
        if (failures == 0) printf("an unversioned libnumora_random.so.1 refused\n");
        return failures == 0 ? 0 : 1;
    }
    for (int i = 0; i < 2; ++i) {
        numbers[i] = (bignum){kWords, 0, 1, 0, words[i]};
        check(randombignum(&numbers[i], kBits) == BIG_SUCCESS, "randombignum succeeds");
        check(numbers[i].len == kWords, "a 256-bit number has 8 words");
        int low_bits_zero = words[i][kWords - 1] == 0x80000000u;
        for (int w = 0; w < kWords - 1; ++w) low_bits_zero &= words[i][w] == 0;
        check(!low_bits_zero, "the bits below the forced top bit are not the program's zeros");
        if (replaced)
            for (int w = 0; w < kWords; ++w)
                check(words[i][w] == 0xa5a5a5a5u, "every word holds the replacement's bytes");
    }
    if (!replaced) check(memcmp(words[0], words[1], sizeof words[0]) != 0, "two draws differ");
    check(program_calls == 0, "the program's crypto_init and crypto_random are never called");

    if (failures == 0)
        printf("random numbers from %s libnumora_random.so.1, the program's names unused\n",
               replaced ? "the replacement" : "the stock");
    return failures == 0 ? 0 : 1;
}
