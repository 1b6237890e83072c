// The padded RSA encodings of PKCS#1 v2.2 (RFC 8017) on byte strings:
// EMSA-PKCS1-v1_5 and EMSA-PSS for signatures, RSAES-OAEP and
// RSAES-PKCS1-v1_5 for encryption, with MGF1 as mask generation function.
//
// A "block" is the k bytes of the number that goes into, or came out of,
// the RSA operation, k being the modulus' length in bytes; every block made
// here is below 2^(mod_bits - 1) and so below n. The functions that take a
// Random draw salts, seeds and padding strings from it; the *_with_*
// functions take them from the caller, so that fixed ones reproduce
// published vectors.
//
// Decoding a decrypted block (oaep_decode, pkcs1_decrypt_decode) runs every
// check over the whole block and combines the verdicts with masks, so the
// time taken and the path through the code do not depend on which check
// failed or where the padding ends; the one branch is on the combined
// verdict, and every bad block gives Status::decryption_failed. Signature
// verification works on public data and may return early, except at its
// final comparison: the block against the expected encoding (PKCS#1 v1.5)
// and H against H' (PSS) look at every byte before the one branch on the
// verdict.
#ifndef NUMORA_PK_RSA_PADDING_H
#define NUMORA_PK_RSA_PADDING_H

#include <vector>

#include "pk.h"

namespace numora::pk {

inline size_t modulus_bytes(int32_t mod_bits) { return (static_cast<size_t>(mod_bits) + 7) / 8; }

// MGF1 (B.2.1): out.size() bytes from seed.
Status mgf1(const HashFunction &hash, std::span<const uint8_t> seed, std::span<uint8_t> out);

// ------------------------------------------------------------ EMSA-PKCS1-v1_5

// 00 01 FF..FF 00 DigestInfo, with at least eight FF (9.2). The least
// modulus, in bits, that takes it; 0 when the hash has no DigestInfo.
int32_t pkcs1_signature_min_bits(const HashFunction &hash);
// bad_argument for a digest not of the hash's length or a hash without a
// DigestInfo, key_too_small below pkcs1_signature_min_bits.
Status pkcs1_signature_encode(const HashFunction &hash, std::span<const uint8_t> digest, int32_t mod_bits,
                              Bytes &block);
// ok when `block` (s^e mod n in k bytes) is the encoding of digest, else
// bad_signature (or the encoder's failure).
Status pkcs1_signature_check(const HashFunction &hash, std::span<const uint8_t> digest,
                             std::span<const uint8_t> block, int32_t mod_bits);

// The same padding around raw data in place of a DigestInfo and digest, as
// RSA_private_encrypt makes it (TLS 1.0's MD5 and SHA-1 pair, OpenSSL
// signatures with no digest set): 00 01 FF..FF 00 data, for data of up to
// k - 11 bytes (message_too_long beyond).
Status pkcs1_signature_encode_raw(std::span<const uint8_t> data, int32_t mod_bits, Bytes &block);
// The data of such a block: bad_signature unless the block is 00 01, at
// least eight FF, 00 and the data.
Status pkcs1_signature_decode_raw(std::span<const uint8_t> block, int32_t mod_bits, Bytes &data);

// ------------------------------------------------------------------ EMSA-PSS

// The salt length: a number of bytes, or one of these.
enum : long {
    pss_salt_digest = -1,   // as long as the digest (signing's default)
    pss_salt_max = -2,      // as long as the key allows: emLen - hLen - 2
    pss_salt_auto = -3,     // verifying: whatever the signature carries
};

struct PssParams {
    const HashFunction *hash;   // the message's hash
    const HashFunction *mgf1;   // MGF1's hash; null: the message's
    long salt = pss_salt_digest;
};

// The salt length a signature made with `params` has for a key of mod_bits
// bits (emBits = mod_bits - 1); -1 when the key is too small for it (also
// for max with no room) or for pss_salt_auto.
long pss_salt_length(const PssParams &params, int32_t mod_bits);
// The least modulus, in bits, that takes a salt of `salt` bytes with this hash.
int32_t pss_min_bits(const HashFunction &hash, size_t salt);

Status pss_encode(const PssParams &params, std::span<const uint8_t> digest, int32_t mod_bits, Random &random,
                  Bytes &block);
// The salt given: params.salt is ignored.
Status pss_encode_with_salt(const PssParams &params, std::span<const uint8_t> digest,
                            std::span<const uint8_t> salt, int32_t mod_bits, Bytes &block);
// ok when block is a PSS encoding of digest with the salt length params ask
// for. With a number, digest or max, a signature that is valid with another
// salt length gives salt_length_mismatch and that length in *carried (when
// not null); every other failure is bad_signature.
Status pss_verify(const PssParams &params, std::span<const uint8_t> digest, std::span<const uint8_t> block,
                  int32_t mod_bits, size_t *carried = nullptr);

// --------------------------------------------------------------- RSAES-OAEP

struct OaepParams {
    const HashFunction *hash;           // the label's hash
    const HashFunction *mgf1;           // MGF1's hash; null: the label's
    std::span<const uint8_t> label{};   // empty by default
};

// k - 2 hLen - 2, or -1 when the key has no room for OAEP with this hash.
long oaep_max_message(const OaepParams &params, int32_t mod_bits);
Status oaep_encode(const OaepParams &params, std::span<const uint8_t> message, int32_t mod_bits, Random &random,
                   Bytes &block);
// The seed has the hash's length.
Status oaep_encode_with_seed(const OaepParams &params, std::span<const uint8_t> message,
                             std::span<const uint8_t> seed, int32_t mod_bits, Bytes &block);
// `message` is written only when the block is good.
Status oaep_decode(const OaepParams &params, std::span<const uint8_t> block, int32_t mod_bits, Bytes &message);

// --------------------------------------------------------- RSAES-PKCS1-v1_5

// 00 02 PS 00 M with PS of at least eight non-zero bytes: k - 11, or -1
// for a key below 11 bytes.
long pkcs1_max_message(int32_t mod_bits);
Status pkcs1_encrypt_encode(std::span<const uint8_t> message, int32_t mod_bits, Random &random, Bytes &block);
// PS given: k - 3 - |M| non-zero bytes.
Status pkcs1_encrypt_encode_with_padding(std::span<const uint8_t> message, std::span<const uint8_t> padding,
                                         int32_t mod_bits, Bytes &block);
Status pkcs1_decrypt_decode(std::span<const uint8_t> block, int32_t mod_bits, Bytes &message);

}  // namespace numora::pk

#endif
