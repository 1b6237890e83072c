// The host random service, backed by getrandom(2).
#include <sys/random.h>

#include <cerrno>
#include <cstddef>

#pragma GCC visibility push(default)
#include "numora_random.h"
#pragma GCC visibility pop

namespace {
// The handle carries no state: the kernel is the source. Its address is
// stable for the life of the process.
char service_handle;
}  // namespace

int crypto_init(void **handle) {
    *handle = &service_handle;
    return 0;
}

int crypto_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved) {
    (void)flags;
    (void)reserved;
    if (handle != &service_handle || mechanism != NUMORA_RANDOM_MECHANISM) return 1;
    auto *out = static_cast<unsigned char *>(buffer);
    uint64_t left = *count;
    while (left > 0) {
        // getrandom returns at most 32 MiB - 1 per call; loop over short reads.
        std::size_t chunk = left > (1u << 24) ? (1u << 24) : std::size_t(left);
        ssize_t got = getrandom(out, chunk, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        out += got;
        left -= uint64_t(got);
    }
    return 0;
}
