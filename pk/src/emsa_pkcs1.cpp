// EMSA-PKCS1-v1_5 (RFC 8017, 9.2).
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

int32_t pkcs1_signature_min_bits(const HashFunction &hash) {
    const size_t prefix = hash.digest_info().size();
    if (prefix == 0) return 0;
    return static_cast<int32_t>(8 * (prefix + hash.length() + 10) + 1);
}

Status pkcs1_signature_encode(const HashFunction &hash, std::span<const uint8_t> digest, int32_t mod_bits,
                              Bytes &block) {
    return guard([&] {
        const std::span<const uint8_t> prefix = hash.digest_info();
        if (prefix.empty() || digest.size() != hash.length()) return Status::bad_argument;
        if (mod_bits < pkcs1_signature_min_bits(hash)) return Status::key_too_small;
        const size_t k = modulus_bytes(mod_bits), t = k - prefix.size() - digest.size();
        Bytes out(k, 0xff);
        out[0] = 0x00;
        out[1] = 0x01;
        out[t - 1] = 0x00;
        std::copy(prefix.begin(), prefix.end(), out.begin() + static_cast<std::ptrdiff_t>(t));
        std::copy(digest.begin(), digest.end(), out.begin() + static_cast<std::ptrdiff_t>(t + prefix.size()));
        block = std::move(out);
        return Status::ok;
    });
}

Status pkcs1_signature_check(const HashFunction &hash, std::span<const uint8_t> digest,
                             std::span<const uint8_t> block, int32_t mod_bits) {
    Bytes expected;
    if (const Status s = pkcs1_signature_encode(hash, digest, mod_bits, expected); s != Status::ok) return s;
    return std::equal(expected.begin(), expected.end(), block.begin(), block.end()) ? Status::ok
                                                                                     : Status::bad_signature;
}

}  // namespace numora::pk
