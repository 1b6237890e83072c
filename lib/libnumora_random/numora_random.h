/* numora's host random service: cryptographically strong random bytes from
 * the kernel (getrandom(2)).
 *
 *   crypto_init(&handle)       stores a handle valid for the life of the
 *                              process; 0 on success.
 *   crypto_random(handle, 49, 0, buffer, &count, 0)
 *                              writes *count random bytes into buffer;
 *                              0 on success, non-zero on failure or for any
 *                              other mechanism than 49. */
#ifndef NUMORA_RANDOM_H
#define NUMORA_RANDOM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NUMORA_RANDOM_MECHANISM 49

int crypto_init(void **handle);
int crypto_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved);

#ifdef __cplusplus
}
#endif

#endif /* NUMORA_RANDOM_H */
