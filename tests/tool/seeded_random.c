/* A random service for tests of the tool: the stock service's soname,
 * version and calling convention (put first with LD_LIBRARY_PATH), its bytes
 * a splitmix64 stream seeded by NUMORA_RANDOM_SEED (a decimal number, 1 when
 * unset), so that a run is repeatable and two seeds give two runs apart. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "numora_random.h"

static uint64_t state;
static char service_handle;

int crypto_init(void **handle) {
    const char *seed = getenv("NUMORA_RANDOM_SEED");
    state = seed != NULL ? strtoull(seed, NULL, 10) : 1;
    *handle = &service_handle;
    return 0;
}

int crypto_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved) {
    (void)flags, (void)reserved;
    if (handle != &service_handle || mechanism != NUMORA_RANDOM_MECHANISM) return 1;
    unsigned char *out = buffer;
    for (uint64_t i = 0; i < *count; i += 8) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const uint64_t n = *count - i < 8 ? *count - i : 8;
        memcpy(out + i, &z, (size_t)n);
    }
    return 0;
}
