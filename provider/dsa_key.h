// A DSA key object of the provider: the numbers as OpenSSL exchanges them
// and the schemes' prepared key, immutable once made (see rsa_key.h).
#ifndef NUMORA_PROVIDER_DSA_KEY_H
#define NUMORA_PROVIDER_DSA_KEY_H

#include "numora/pk/dsa.h"
#include "prov.h"

namespace numora::provider {

struct DsaNumbers {
    // Big-endian, without leading zero bytes; y and x empty for domain
    // parameters alone, x empty for a public key.
    Bytes p, q, g, y, x;
    std::unique_ptr<const pk::DsaKey> key;   // null without y
    ~DsaNumbers();
};

struct DsaKeyObject {
    const ProviderContext *prov;
    std::shared_ptr<const DsaNumbers> numbers;
};

}  // namespace numora::provider

#endif
