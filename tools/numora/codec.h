// Key files: PEM armour around DER, the DER structures of keys.asn encoded
// and decoded by libtasn1.
#ifndef NUMORA_TOOL_CODEC_H
#define NUMORA_TOOL_CODEC_H

#include <string>
#include <vector>

#include "num.h"

namespace tool {

std::string pem_encode(const std::string &label, const std::vector<uint8_t> &der);

// The DER of a key file: inside the first PEM block whose label is one of
// `labels` (text outside the block is ignored; lines may end in LF, CR LF or
// CR), or the whole file when it is DER, whose label is told by its
// structure. Fails naming `file` when there is no such key, or when the
// block is truncated, encrypted or not base64. `found` receives the label.
std::vector<uint8_t> pem_decode(const std::string &text, const std::vector<std::string> &labels,
                                const std::string &file, std::string *found = nullptr);

// A SEQUENCE of INTEGERs of keys.asn (`type` is its name there, the fields
// in its order).
std::vector<uint8_t> der_encode(const char *type, const std::vector<const char *> &fields,
                                const std::vector<const Num *> &values);
// Decodes exactly one such SEQUENCE filling `der` entirely; every INTEGER
// must be non-negative and of at most max_key_bits bits. `what` names the
// source in messages.
constexpr int32_t max_key_bits = 16384;
std::vector<Num> der_decode(const char *type, const std::vector<const char *> &fields,
                            const std::vector<uint8_t> &der, const std::string &what);

// An unencrypted PKCS#8 PrivateKeyInfo: the algorithm's object identifier
// (dotted), the DER of its parameters (empty when absent) and the contents
// of the private key's octet string.
struct Pkcs8 {
    std::string algorithm;
    std::vector<uint8_t> parameters, key;
};
Pkcs8 pkcs8_decode(const std::vector<uint8_t> &der, const std::string &what);
std::vector<uint8_t> pkcs8_encode(const Pkcs8 &key);
// A lone DER INTEGER, non-negative, filling `der`; `name` names it in
// messages.
Num der_integer(const std::vector<uint8_t> &der, const std::string &what,
                const std::string &name = "the private key");
std::vector<uint8_t> der_integer_encode(const Num &n);
// The number of further primes (otherPrimeInfos) of an RSAPrivateKey.
size_t rsa_other_primes(const std::vector<uint8_t> &der);

constexpr const char *rsa_oid = "1.2.840.113549.1.1.1";
constexpr const char *dsa_oid = "1.2.840.10040.4.1";

// The algorithm of a key by name ("RSA", "EC", "Ed25519", ...), for
// messages: "a DSA key (1.2.840.10040.4.1)", or the bare identifier.
std::string algorithm_words(const std::string &oid);

// An X.509 SubjectPublicKeyInfo: the algorithm (dotted), the DER of its
// parameters (empty when absent) and the contents of the key's bit string.
struct Spki {
    std::string algorithm;
    std::vector<uint8_t> parameters, key;
};
Spki spki_decode(const std::vector<uint8_t> &der, const std::string &what);
std::vector<uint8_t> spki_encode(const Spki &spki);
// The RSAPublicKey inside an X.509 SubjectPublicKeyInfo of an RSA key.
std::vector<uint8_t> spki_rsa_key(const std::vector<uint8_t> &der, const std::string &what);

}  // namespace tool

#endif
