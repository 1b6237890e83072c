// numora's public-key schemes over libnumora: what every scheme shares.
//
// The schemes (rsa_padding.h, rsa.h, dsa.h) are built on three things of
// this header: the Status every operation returns, the hash interface
// through which the caller supplies its message digests (the numora tool
// hashes with libmd, an OpenSSL provider with the EVP_MD it is handed), and
// the random source from which salts, seeds, padding strings and blinding
// factors are drawn (by default libnumora's random service, through
// randombignum).
//
// No function of the schemes throws: each catches what it raises inside,
// including std::bad_alloc, and returns a Status. Byte strings are
// big-endian and passed as spans; outputs are vectors that a successful call
// replaces and a failing one leaves as they were unless said otherwise.
#ifndef NUMORA_PK_PK_H
#define NUMORA_PK_PK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace numora::pk {

using Bytes = std::vector<uint8_t>;

enum class Status {
    ok = 0,
    bad_argument,          // a length or parameter the operation does not take
    key_too_small,         // the modulus has no room for the encoding
    message_too_long,      // the message does not fit the encoding
    not_below_modulus,     // an input to an RSA operation is not below n
    bad_key,               // numbers that do not make a key of this kind
    bad_signature,         // the signature does not verify
    salt_length_mismatch,  // a valid PSS signature, but not with the salt length asked for
    decryption_failed,     // one failure for every bad padding
    bad_encoding,          // not the one DER encoding of the value
    hash_failed,           // the caller's hash reported a failure
    random_failed,         // the random source reported a failure
    out_of_memory,
    computation_failed,    // a private-key result did not check out (fault, or a bad key)
};

// A short lower-case phrase for the status ("bad signature", ...).
const char *status_text(Status status);

// One running hash computation. update and finish return false when the
// underlying implementation fails; finish writes exactly length() bytes of
// the function that started it, and is called at most once.
class HashContext {
public:
    virtual ~HashContext() = default;
    virtual bool update(std::span<const uint8_t> data) = 0;
    virtual bool finish(std::span<uint8_t> out) = 0;
};

// A hash function. Implementations are immutable and may be used by many
// threads at once; each start() gives a context of its own (null on
// failure).
class HashFunction {
public:
    virtual ~HashFunction() = default;
    virtual std::string_view name() const = 0;   // "sha256", ...
    virtual size_t length() const = 0;           // output bytes
    virtual size_t block_length() const = 0;     // input block bytes
    virtual std::unique_ptr<HashContext> start() const = 0;
    // The DER DigestInfo of EMSA-PKCS1-v1_5 up to the digest itself
    // (SEQUENCE { AlgorithmIdentifier { OID, NULL }, OCTET STRING header });
    // empty when the function has none. The default takes it from
    // digest_info_prefix(name()).
    virtual std::span<const uint8_t> digest_info() const { return digest_info_prefix(name()); }

    // The prefixes of RFC 8017, 9.2, note 1, for sha1, sha224, sha256,
    // sha384, sha512, sha512-224 and sha512-256, and those of sha3-224,
    // sha3-256, sha3-384, sha3-512, md5, ripemd160 and sm3 (as OpenSSL
    // writes them); empty for other names.
    static std::span<const uint8_t> digest_info_prefix(std::string_view name);
};

// The hash of `data` in one call.
Status hash_bytes(const HashFunction &hash, std::span<const uint8_t> data, std::span<uint8_t> out);

// A source of uniform random bytes. fill returns false when it cannot give
// them. The source must be safe for the threads that share it.
class Random {
public:
    virtual ~Random() = default;
    virtual bool fill(std::span<uint8_t> out) = 0;
};

// libnumora's random service: bytes drawn through randombignum (the host
// service libnumora_random.so.1, or its replacement). Stateless.
Random &library_random();

}  // namespace numora::pk

#endif
