// Storage of the RSA and DSA key records.
#include "bignumimpl.h"

namespace {

// The embedded numbers of each key record, in record order.
constexpr bignum rsa_key::*kRsaNumbers[] = {
    &rsa_key::prime_p, &rsa_key::prime_q, &rsa_key::wide1,       &rsa_key::wide2,
    &rsa_key::wide3,   &rsa_key::exp_p,   &rsa_key::exp_q,       &rsa_key::coefficient,
    &rsa_key::rr_p,    &rsa_key::rr_q,    &rsa_key::wide4};
constexpr bignum dsa_key::*kDsaNumbers[] = {
    &dsa_key::short1, &dsa_key::long1,  &dsa_key::long2,  &dsa_key::short2, &dsa_key::long3,
    &dsa_key::short3, &dsa_key::short4, &dsa_key::short5, &dsa_key::short6};
constexpr int kRsaCount = sizeof kRsaNumbers / sizeof kRsaNumbers[0];
constexpr int kDsaCount = sizeof kDsaNumbers / sizeof kDsaNumbers[0];

// The short DSA numbers hold 160 bits whatever the key size.
constexpr int32_t kDsaShortWords = 5;

// Releases the first `count` numbers of the key, from the last back to the
// first, each whose storage the library owns at this moment.
template <typename Key, int N>
void release_numbers(Key *key, bignum Key::*const (&numbers)[N], int count) {
    for (int i = count - 1; i >= 0; --i) {
        bignum &number = key->*numbers[i];
        if (number.owned == 1) std::free(number.words);
    }
}

// Gives every number its own heap block of words[i] words, in record order,
// as big_init does. When an allocation fails, the numbers before it are
// released and then every number becomes an empty record that owns nothing
// (words null, owned 0), so that the key's finish after it does nothing.
template <typename Key, int N>
int init_numbers(Key *key, bignum Key::*const (&numbers)[N], const int32_t (&words)[N]) {
    for (int i = 0; i < N; ++i) {
        bignum &number = key->*numbers[i];
        number.words = static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * words[i]));
        if (number.words == nullptr) {
            release_numbers(key, numbers, i);
            for (bignum Key::*member : numbers) key->*member = bignum{0, 0, 1, 0, nullptr};
            return BIG_OUTOFMEM;
        }
        number.capacity = words[i];
        number.len = 0;
        number.sign = 1;
        number.owned = 1;
    }
    return BIG_SUCCESS;
}

}  // namespace

int RSA_key_init(rsa_key *key, int32_t psize, int32_t qsize) {
    key->size = psize + qsize;
    int32_t cp = (psize + 31) / 32;
    int32_t cq = (qsize + 31) / 32;
    int32_t cn = cp + cq;
    const int32_t words[kRsaCount] = {cp, cq, cn, cn, cn, cp, cq, cq, cp, cq, cn};
    return init_numbers(key, kRsaNumbers, words);
}

void RSA_key_finish(rsa_key *key) { release_numbers(key, kRsaNumbers, kRsaCount); }

int DSA_key_init(dsa_key *key, int32_t size) {
    key->size = size;
    // Truncating: a size that is not a multiple of 32 gets one word less than
    // it needs; the operations that grow their results enlarge such a number
    // when they write it.
    int32_t s = size / 32;
    constexpr int32_t t = kDsaShortWords;
    const int32_t words[kDsaCount] = {t, s, s, t, s, t, t, t, t};
    return init_numbers(key, kDsaNumbers, words);
}

void DSA_key_finish(dsa_key *key) { release_numbers(key, kDsaNumbers, kDsaCount); }
