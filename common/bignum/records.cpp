// Number records: creation, growth, copying, release, and the constants.
#include <cstring>

#include "bignumimpl.h"

namespace {
uint32_t onearr[1] = {1};
uint32_t twoarr[1] = {2};
uint32_t hidden_onearr[1] = {1};
uint32_t hidden_twoarr[1] = {2};
uint32_t fourarr[1] = {4};
}  // namespace

// The callers' One and Two. The library never reads them: a program may
// bring globals of its own under these names, which then take their place
// in the dynamic symbol table. For the same reason AddressSanitizer, which
// registers each global it guards through that table, leaves them out: it
// would otherwise lay these records' bounds over the program's objects.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMORA_UNGUARDED __attribute__((no_sanitize("address")))
#endif
#endif
#ifndef NUMORA_UNGUARDED
#define NUMORA_UNGUARDED
#endif
NUMORA_UNGUARDED bignum One = {1, 1, 1, 0, onearr};
NUMORA_UNGUARDED bignum Two = {1, 1, 1, 0, twoarr};

namespace numora {

bignum One = {1, 1, 1, 0, hidden_onearr};
bignum Two = {1, 1, 1, 0, hidden_twoarr};
bignum Four = {1, 1, 1, 0, fourarr};

int big_init1(bignum *number, int32_t count, uint32_t *buffer, int32_t buflen) {
    if (buffer != nullptr && count <= buflen) {
        number->words = buffer;
        number->capacity = buflen;
        number->owned = 0;
    } else {
        number->words = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * count));
        if (number->words == nullptr) return BIG_OUTOFMEM;
        number->capacity = count;
        number->owned = 1;
    }
    number->len = 0;
    number->sign = 1;
    return BIG_SUCCESS;
}

int big_is_zero(const bignum *number) {
    for (int32_t i = 0; i < number->len; ++i)
        if (number->words[i] != 0) return 0;
    return 1;
}

}  // namespace numora

using namespace numora;

int big_init(bignum *number, int32_t count) {
    number->words = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * count));
    if (number->words == nullptr) return BIG_OUTOFMEM;
    number->capacity = count;
    number->len = 0;
    number->sign = 1;
    number->owned = 1;
    return BIG_SUCCESS;
}

void big_finish(bignum *number) {
    if (number->owned == 1) std::free(number->words);
}

int big_extend(bignum *number, int32_t count) {
    if (number->capacity >= count) return BIG_SUCCESS;
    uint32_t *block;
    if (number->owned != 0) {
        block = static_cast<uint32_t *>(std::realloc(number->words, sizeof(uint32_t) * count));
        if (block == nullptr) return BIG_OUTOFMEM;
    } else {
        block = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * count));
        if (block == nullptr) return BIG_OUTOFMEM;
        // Foreign storage stays with its owner; every old word comes along,
        // not only the ones in use.
        if (number->capacity > 0)
            std::memcpy(block, number->words, sizeof(uint32_t) * number->capacity);
    }
    number->words = block;
    number->capacity = count;
    number->owned = 1;
    return BIG_SUCCESS;
}

int big_copy(bignum *dest, bignum *src) {
    big_trim(src);
    if (dest == src) return BIG_SUCCESS;
    int32_t n = src->len;
    if (dest->capacity < n) {
        if (dest->owned != 0) {
            if (int s = big_extend(dest, n); s != BIG_SUCCESS) return s;
        } else {
            // Every word in use is about to be overwritten: nothing to carry.
            auto *block = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * n));
            if (block == nullptr) return BIG_OUTOFMEM;
            dest->words = block;
            dest->capacity = n;
            dest->owned = 1;
        }
    }
    dest->len = n;
    dest->sign = src->sign;
    for (int32_t i = 0; i < n; ++i) dest->words[i] = src->words[i];
    return BIG_SUCCESS;
}
