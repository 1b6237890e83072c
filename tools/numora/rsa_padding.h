// The padded RSA encodings of PKCS#1 v2.2 (RFC 8017) on byte strings:
// EMSA-PKCS1-v1_5 and EMSA-PSS for signatures, RSAES-OAEP and
// RSAES-PKCS1-v1_5 for encryption, with MGF1 as mask generation function.
//
// A "block" is the k bytes of the number that goes into, or came out of,
// the RSA operation, k being the modulus' length in bytes; every block made
// here is below 2^(mod_bits - 1) and so below n. Random salts, seeds and
// padding strings are the caller's, so that fixed ones reproduce published
// vectors. The functions that make a block return an empty vector when the
// key is too small for it (see the *_fits functions); nothing else fails.
#ifndef NUMORA_TOOL_RSA_PADDING_H
#define NUMORA_TOOL_RSA_PADDING_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "digest.h"

namespace tool {

inline size_t modulus_bytes(int32_t mod_bits) { return (static_cast<size_t>(mod_bits) + 7) / 8; }

// MGF1 (RFC 8017, B.2.1): `length` bytes from seed.
std::vector<uint8_t> mgf1(Hash hash, const uint8_t *seed, size_t seed_length, size_t length);

// EMSA-PKCS1-v1_5 (9.2): 00 01 FF..FF 00 DigestInfo, with at least eight FF.
bool pkcs1_signature_fits(Hash hash, int32_t mod_bits);
std::vector<uint8_t> pkcs1_signature_block(Hash hash, const std::vector<uint8_t> &digest, int32_t mod_bits);

// EMSA-PSS (9.1) with MGF1 over the same hash, for a modulus of mod_bits
// bits (emBits = mod_bits - 1). The salt's length is the caller's choice;
// verification takes the length it expects.
bool pss_fits(Hash hash, size_t salt_length, int32_t mod_bits);
std::vector<uint8_t> pss_block(Hash hash, const std::vector<uint8_t> &digest,
                               const std::vector<uint8_t> &salt, int32_t mod_bits);
bool pss_verify(Hash hash, const std::vector<uint8_t> &digest, const std::vector<uint8_t> &block,
                size_t salt_length, int32_t mod_bits);

// RSAES-OAEP (7.1) with MGF1 over the same hash and an empty label unless
// one is given; the seed has the hash's length.
size_t oaep_max_message(Hash hash, int32_t mod_bits);   // 0 when the key is too small
std::vector<uint8_t> oaep_block(Hash hash, const std::vector<uint8_t> &message,
                                const std::vector<uint8_t> &seed, int32_t mod_bits,
                                const std::vector<uint8_t> &label = {});
// RSAES-PKCS1-v1_5 (7.2): 00 02 PS 00 M with PS of at least eight non-zero
// bytes, k - 3 - |M| of them, given by the caller.
size_t pkcs1_max_message(int32_t mod_bits);
std::vector<uint8_t> pkcs1_encryption_block(const std::vector<uint8_t> &message,
                                            const std::vector<uint8_t> &padding, int32_t mod_bits);

// Decoding a decrypted block. Every check runs over the whole block and
// their verdicts are combined with masks, so the time taken and the path
// through the code do not depend on which check failed or where the
// padding ends; the one branch is on the combined verdict. `message` is
// written only when the block is good.
bool oaep_decode(Hash hash, const std::vector<uint8_t> &block, int32_t mod_bits,
                 std::vector<uint8_t> *message, const std::vector<uint8_t> &label = {});
bool pkcs1_decode(const std::vector<uint8_t> &block, int32_t mod_bits, std::vector<uint8_t> *message);

}  // namespace tool

#endif
