// RSA keys and the RSA operations: the public operation, and the private
// one by big_modexp_crt with base blinding, exponent blinding and a check
// of the result with the public exponent before it is released.
//
// Keys are prepared once and immutable afterwards: many threads may use one
// key at once, since every operation copies what it hands to libnumora into
// records of its own (the library trims its operands in place) and keeps
// its working state on its own stack and heap.
#ifndef NUMORA_PK_RSA_H
#define NUMORA_PK_RSA_H

#include <memory>
#include <vector>

#include "pk.h"

namespace numora::pk {

class Big;

// The numbers of a PKCS#1 private key (RFC 8017, 3.2, two primes), each
// big-endian without or with leading zero bytes: dp = d mod (p - 1),
// dq = d mod (q - 1), qinv = q^-1 mod p.
struct RsaPrivateNumbers {
    std::span<const uint8_t> n, e, d, p, q, dp, dq, qinv;
};

class RsaPublicKey {
public:
    // bad_key unless n is odd of 512 to 16384 bits, and e odd in [3, n - 1].
    static Status make(std::span<const uint8_t> n, std::span<const uint8_t> e,
                       std::unique_ptr<const RsaPublicKey> &key);
    ~RsaPublicKey();
    int32_t bits() const { return bits_; }
    size_t bytes() const { return (static_cast<size_t>(bits_) + 7) / 8; }
    // out (bytes() of them) = in^e mod n; not_below_modulus for in >= n,
    // bad_argument for an output of another length.
    Status apply(std::span<const uint8_t> in, std::span<uint8_t> out) const;

private:
    friend class RsaPrivateKey;
    RsaPublicKey() = default;
    struct Numbers;
    std::unique_ptr<const Numbers> numbers_;
    int32_t bits_ = 0;
};

class RsaPrivateKey;

// The base blinding of a sequence of private-key operations made by one
// thread at a time (an OpenSSL operation context, a tool's loop): the pair
// (r^e mod n, r^-1 mod n) is drawn at its first use, squared after each
// use and drawn afresh every 32 uses and whenever another key uses it, as
// OpenSSL does. A fresh pair needs an inverse modulo n, more than the price
// of a private-key operation at 2048 bits: the fresh pairs of a key are made
// in batches of 1, 2, 4, ... up to 16 pairs (each of its own random r) with
// one inverse for the batch, the spare ones kept for the next renewals.
// Without a RsaBlinding each operation pays a whole inverse. Not for two
// threads at once.
class RsaBlinding {
public:
    RsaBlinding();
    ~RsaBlinding();
    RsaBlinding(const RsaBlinding &) = delete;
    RsaBlinding &operator=(const RsaBlinding &) = delete;

private:
    friend class RsaPrivateKey;
    struct State;
    std::unique_ptr<State> state_;
};

class RsaPrivateKey {
public:
    // Checks the numbers' consistency that the operation relies on (n = p q,
    // odd p != q, dp, dq below p - 1 and q - 1, qinv < p with qinv q = 1 mod
    // p, e as for the public key; bad_key otherwise, without saying which:
    // callers that want to tell check the key themselves) and computes
    // R^2 mod p and mod q once. The primality of p and q is not tested; a
    // composite factor shows as computation_failed.
    static Status prepare(const RsaPrivateNumbers &numbers, std::unique_ptr<const RsaPrivateKey> &key);
    ~RsaPrivateKey();
    const RsaPublicKey &public_key() const { return *public_; }
    int32_t bits() const { return public_->bits(); }
    size_t bytes() const { return public_->bytes(); }

    // out (bytes() of them) = in^d mod n, for in < n:
    //   - the base is blinded: the exponentiation sees in r^e for a random r
    //     prime to n, fresh on every call or from `blinding` when given,
    //     and its result is multiplied by r^-1;
    //   - the exponents are d mod (p - 1) + j (p - 1) and d mod (q - 1) +
    //     j' (q - 1) for fresh random 64-bit j, j' with their top bit set
    //     (blinded_exponent), so that the sequence of squarings and
    //     multiplications is new on every call;
    //   - the result is raised to e and compared with in before it is
    //     written: computation_failed (and out untouched) when they differ.
    // not_below_modulus for in >= n, random_failed when `random` fails.
    Status apply(std::span<const uint8_t> in, std::span<uint8_t> out, Random &random = library_random(),
                 RsaBlinding *blinding = nullptr) const;

private:
    RsaPrivateKey() = default;
    struct Numbers;
    std::unique_ptr<const Numbers> numbers_;
    std::unique_ptr<const RsaPublicKey> public_;
    uint64_t id_ = 0;   // tells a RsaBlinding which key made its pair
};

}  // namespace numora::pk

#endif
