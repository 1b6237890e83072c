// An RSA key object of the provider: the numbers as OpenSSL exchanges them
// and the schemes' prepared keys, made once when the key is imported or
// generated and immutable afterwards, so that the threads of a server share
// one key object without locks.
#ifndef NUMORA_PROVIDER_RSA_KEY_H
#define NUMORA_PROVIDER_RSA_KEY_H

#include <mutex>

#include "numora/pk/rsa.h"
#include "prov.h"

namespace numora::provider {

struct RsaNumbers {
    // Big-endian, without leading zero bytes, as OpenSSL names them:
    // factor1 = p, factor2 = q, exponent1 = d mod (p - 1), exponent2 =
    // d mod (q - 1), coefficient1 = q^-1 mod p (RFC 8017's qInv). The
    // private ones are empty for a public key.
    Bytes n, e, d, p, q, dp, dq, qinv;
    std::unique_ptr<const pk::RsaPublicKey> public_key;
    std::unique_ptr<const pk::RsaPrivateKey> private_key;   // null for a public key
    ~RsaNumbers();

    // The one mutable part: blinding pairs left by finished operations for
    // the next ones (each pair serves one operation at a time; a fresh one
    // costs an inverse modulo n), taken and given back under the lock.
    mutable std::mutex pool_lock;
    mutable std::vector<std::unique_ptr<pk::RsaBlinding>> pool;
};

// out = in^d mod n by the prepared private key, blinded with a pair from
// the key's pool, and counted when it succeeds.
pk::Status rsa_private(const RsaNumbers &key, std::span<const uint8_t> in, std::span<uint8_t> out);

// keydata of the RSA key management: null numbers until a key is imported
// or generated. Operation contexts keep the numbers they were given alive.
struct RsaKeyObject {
    const ProviderContext *prov;
    std::shared_ptr<const RsaNumbers> numbers;
};

// The numbers made into a key: the public key always, the private one when
// d is there (which needs p and q, and none beyond them). False, with an
// error naming the fault, for numbers numora does not take.
bool rsa_prepare(const ProviderContext *prov, RsaNumbers &numbers);

// The RSA padding mode of a parameter, as OpenSSL's number
// (RSA_PKCS1_PADDING, ...) or its name ("pkcs1", "pss", ...); false, with
// an error, for an unknown name or another type. set_pad_mode writes the
// mode in the type the caller's parameter has.
bool get_pad_mode(const ProviderContext *prov, const OSSL_PARAM *p, int &mode);
bool set_pad_mode(OSSL_PARAM *p, int mode);

}  // namespace numora::provider

#endif
