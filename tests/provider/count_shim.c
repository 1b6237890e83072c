/* Preloaded into an OpenSSL program (LD_PRELOAD), this reports how many
 * private-key operations the numora provider did in it: it appends the
 * provider's counters (RSA private-key operations, DSA signatures) to the
 * file named by NUMORA_COUNT_FILE, as a line "rsa N dsa M" each time a
 * provider named numora goes away. That is when the program unloads
 * it (the openssl program's -provider ones, through OSSL_PROVIDER_unload,
 * which this library interposes) or, for one a configuration file
 * activated, when OpenSSL cleans up at exit (a handler of OPENSSL_atexit,
 * which runs before the library context goes).
 *
 * A preference (-propquery '?provider=numora') falls back to OpenSSL's own
 * code without a word when the provider refuses a key or lacks an
 * operation; a count of zero after a signature shows that it did. A line
 * "none" says the provider was there but has no counter.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void report(OSSL_PROVIDER *prov) {
    const char *path = getenv("NUMORA_COUNT_FILE");
    if (path == NULL || strcmp(OSSL_PROVIDER_get0_name(prov), "numora") != 0) return;
    uint64_t rsa = 0, dsa = 0;
    OSSL_PARAM params[] = {OSSL_PARAM_construct_uint64("numora-rsa-private-operations", &rsa),
                           OSSL_PARAM_construct_uint64("numora-dsa-signatures", &dsa),
                           OSSL_PARAM_construct_end()};
    int got = OSSL_PROVIDER_get_params(prov, params) && OSSL_PARAM_modified(&params[0]) &&
              OSSL_PARAM_modified(&params[1]);
    FILE *f = fopen(path, "a");
    if (f == NULL) return;
    if (got)
        fprintf(f, "rsa %llu dsa %llu\n", (unsigned long long)rsa, (unsigned long long)dsa);
    else
        fputs("none\n", f);
    fclose(f);
}

int OSSL_PROVIDER_unload(OSSL_PROVIDER *prov) {
    static int (*real)(OSSL_PROVIDER *);
    if (real == NULL) real = (int (*)(OSSL_PROVIDER *))dlsym(RTLD_NEXT, "OSSL_PROVIDER_unload");
    if (prov != NULL) report(prov);
    return real(prov);
}

static int report_one(OSSL_PROVIDER *prov, void *unused) {
    (void)unused;
    report(prov);
    return 1;
}

static void report_at_exit(void) { OSSL_PROVIDER_do_all(NULL, report_one, NULL); }

__attribute__((constructor)) static void start(void) { OPENSSL_atexit(report_at_exit); }
