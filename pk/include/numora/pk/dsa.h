// DSA (FIPS 186-4) signatures over a digest: blinded signing with a check
// of each new signature, verification, and the DER encoding of a signature
// (SEQUENCE { r INTEGER, s INTEGER }), decoded strictly.
//
// Keys are prepared once and immutable afterwards, shared by threads as the
// RSA keys are (rsa.h). Numbers are big-endian byte strings; r and s come
// out minimal (no leading zero bytes).
#ifndef NUMORA_PK_DSA_H
#define NUMORA_PK_DSA_H

#include <memory>
#include <vector>

#include "pk.h"

namespace numora::pk {

struct DsaNumbers {
    std::span<const uint8_t> p, q, g, y;
    std::span<const uint8_t> x{};   // empty for a public key
};

class DsaKey {
public:
    // bad_key unless p is odd with 512 to 16384 bits, q has 160 to 512
    // bits, 2 <= g < p, 1 <= y < p and, for a private key, 1 <= x < q. The
    // rest (primality, q | p - 1, g^q = 1, y = g^x) is the caller's to
    // check once; sign() checks each signature it makes with y.
    static Status make(const DsaNumbers &numbers, std::unique_ptr<const DsaKey> &key);
    ~DsaKey();
    bool has_private() const;
    int32_t q_bits() const;

    // (r, s) for the leftmost q_bits() bits of digest (FIPS 186-4, 4.6),
    // with a fresh nonce k uniform in [1, q - 1]: r = (g^(k + j q) mod p)
    // mod q for a random 64-bit j (blinded_exponent), and k^-1 as
    // (k b)^-1 b for a random b. The signature is verified with y before it
    // is written: computation_failed otherwise. bad_argument for a public
    // key or an empty digest.
    Status sign(std::span<const uint8_t> digest, Bytes &r, Bytes &s, Random &random = library_random()) const;
    // ok or bad_signature (r or s not in [1, q - 1] included).
    Status verify(std::span<const uint8_t> digest, std::span<const uint8_t> r, std::span<const uint8_t> s) const;

    struct Numbers;   // opaque

private:
    DsaKey() = default;
    std::unique_ptr<const Numbers> numbers_;
};

// DER: SEQUENCE { INTEGER r, INTEGER s } for non-negative r and s.
Bytes dsa_signature_encode(std::span<const uint8_t> r, std::span<const uint8_t> s);
// The inverse, taking DER only: definite lengths in their shortest form,
// INTEGERs minimal and non-negative, nothing after the SEQUENCE;
// bad_encoding otherwise, with r and s untouched and, when `problem` is not
// null, a phrase naming what is wrong in *problem ("truncated DER", "not DER
// (an indefinite length)", "r is negative", ...). r and s come out minimal.
Status dsa_signature_decode(std::span<const uint8_t> der, Bytes &r, Bytes &s, const char **problem = nullptr);

}  // namespace numora::pk

#endif
