/* A deployment's own random service, standing in for the stock one: the
 * same soname (libnumora_random.so.1), the same version of its two names
 * (the stock version script), the same calling convention. Every byte it
 * delivers is 0xa5, so that a test can tell whose bytes a number holds.
 * Built once more without the version script, it is a library that merely
 * has the names, which randombignum must not take for the service. */
#include <stdint.h>
#include <string.h>

#include "numora_random.h"

static char service_handle;

int crypto_init(void **handle) {
    *handle = &service_handle;
    return 0;
}

int crypto_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved) {
    (void)flags, (void)reserved;
    if (handle != &service_handle || mechanism != NUMORA_RANDOM_MECHANISM) return 1;
    memset(buffer, 0xa5, (size_t)*count);
    return 0;
}
