// Random numbers of an exact bit length from the host random service.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>

#include "bignumimpl.h"
#include "numora_random.h"

namespace {

// The service's handle, opened by the first call that finds it null and
// never closed. Once non-null it is only ever read, so the fast path is a
// single acquire load that pairs with the release store of the opener.
std::atomic<void *> rand_handle{nullptr};
// Held over the test, the lookup of the service and its opening, so that
// the service is opened once even when many threads make their first call
// at the same time. A plain pthread mutex keeps the library free of the
// C++ runtime library.
pthread_mutex_t rand_open_lock = PTHREAD_MUTEX_INITIALIZER;

class OpenLock {
public:
    OpenLock() { pthread_mutex_lock(&rand_open_lock); }
    ~OpenLock() { pthread_mutex_unlock(&rand_open_lock); }
    OpenLock(const OpenLock &) = delete;
    OpenLock &operator=(const OpenLock &) = delete;
};

// The service's functions: written under the lock before the handle is
// published, read only after it.
numora::RandomService service{nullptr, nullptr};

// The library of the service, its soname, and the version of its two names
// (lib/libnumora_random/libnumora_random.map).
constexpr const char kServiceLibrary[] = "libnumora_random.so.1";
constexpr const char kServiceVersion[] = "NUMORA_RANDOM_1";

// Finds crypto_init and crypto_random in libnumora_random.so.1 itself. A
// plain call would bind to the first definition in the process's global
// scope, which a program defining the same names would provide; a lookup in
// the library's own handle sees only the library and its dependencies.
// libnumora needs the library, so dlopen finds it loaded already and only
// hands out a handle, which is kept for the life of the process.
bool find_service() {
    if (service.init != nullptr) return true;
    void *library = dlopen(kServiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    void *init = dlvsym(library, "crypto_init", kServiceVersion);
    void *random = dlvsym(library, "crypto_random", kServiceVersion);
    if (init == nullptr || random == nullptr) {
        dlclose(library);
        return false;
    }
    service.init = reinterpret_cast<decltype(service.init)>(init);
    service.random = reinterpret_cast<decltype(service.random)>(random);
    return true;
}

// The handle, opening the service when the slot is still null. A failed
// lookup or opening keeps whatever the service left in the slot: a null
// slot makes the next call try again.
int open_service(void **handle) {
    *handle = rand_handle.load(std::memory_order_acquire);
    if (*handle != nullptr) return BIG_SUCCESS;
    OpenLock hold;
    *handle = rand_handle.load(std::memory_order_relaxed);
    if (*handle != nullptr) return BIG_SUCCESS;
    if (!find_service()) return BIG_RANDFAIL;
    // The service writes into a slot no other thread reads; the result is
    // published only once crypto_init has returned.
    void *opened = nullptr;
    int s = service.init(&opened);
    rand_handle.store(opened, std::memory_order_release);
    *handle = opened;
    return s == 0 ? BIG_SUCCESS : BIG_RANDFAIL;
}

}  // namespace

int randombignum(bignum *result, int32_t bits) {
    if (bits < 1) return BIG_BADARG;  // nothing written, the service not opened
    // A record without the room grows by the growth rule, before the
    // service is asked for anything.
    int32_t n = (bits - 1) / 32 + 1;
    if (int s = big_extend(result, n); s != BIG_SUCCESS) return s;
    void *handle;
    if (int s = open_service(&handle); s != BIG_SUCCESS) return s;

    result->len = n;
    uint64_t count = 4 * uint64_t(n);
    if (service.random(handle, NUMORA_RANDOM_MECHANISM, 0, result->words, &count, nullptr) != 0)
        return BIG_RANDFAIL;

    // Force the top bit, then move it down to bit r - 1 of the top word with
    // zeros above it: 2^(bits-1) <= value < 2^bits whatever the bytes were.
    result->words[n - 1] |= 0x80000000u;
    if (int32_t r = bits % 32; r != 0) result->words[n - 1] >>= 32 - r;
    result->sign = 1;
    return BIG_SUCCESS;
}

void numora::big_use_random_service(const RandomService &scripted) {
    OpenLock hold;
    service = scripted;
}
