// EMSA-PKCS1-v1_5 (RFC 8017, 9.2).
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

// Counts 00 01, eight ff bytes, 00, the prefix and the digest. A 19-byte prefix with a 32-byte
// digest gives 8 x 61 + 1 = 489 bits, the shortest modulus that takes 62 bytes. Zero means that
// the hash has no prefix to encode.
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
        // t is where the prefix starts. With k = 256, a 19-byte prefix and a 32-byte digest, t is
        // 205, the separator sits at 204 and 202 bytes of ff remain between.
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

// Builds the one acceptable block and compares, so the received padding and prefix are not parsed
// at all.
Status pkcs1_signature_check(const HashFunction &hash, std::span<const uint8_t> digest,
                             std::span<const uint8_t> block, int32_t mod_bits) {
    Bytes expected;
    if (const Status s = pkcs1_signature_encode(hash, digest, mod_bits, expected); s != Status::ok) return s;
    // The whole block against the whole encoding: the verdict is the one branch.
    if (mask_if_same(expected, block) == 0) return Status::bad_signature;
    return Status::ok;
}

Status pkcs1_signature_encode_raw(std::span<const uint8_t> data, int32_t mod_bits, Bytes &block) {
    return guard([&] {
        const size_t k = modulus_bytes(mod_bits);
        // k < 11 is tested first because k - 11 is unsigned and would wrap to a huge limit.
        if (k < 11 || data.size() > k - 11) return Status::message_too_long;
        Bytes out(k, 0xff);
        out[0] = 0x00;
        out[1] = 0x01;
        out[k - data.size() - 1] = 0x00;
        std::copy(data.begin(), data.end(), out.end() - static_cast<std::ptrdiff_t>(data.size()));
        block = std::move(out);
        return Status::ok;
    });
}

Status pkcs1_signature_decode_raw(std::span<const uint8_t> block, int32_t mod_bits, Bytes &data) {
    return guard([&] {
        const size_t k = modulus_bytes(mod_bits);
        if (block.size() != k || k < 11 || block[0] != 0x00 || block[1] != 0x01) return Status::bad_signature;
        size_t i = 2;
        while (i < k && block[i] == 0xff) ++i;
        // i - 2 is the number of ff bytes, of which at least eight are required. i == k means that
        // no separator was found, and must be ruled out before block[i] is read.
        if (i - 2 < 8 || i == k || block[i] != 0x00) return Status::bad_signature;
        // A separator in the last place is accepted and gives empty data.
        data.assign(block.begin() + static_cast<std::ptrdiff_t>(i + 1), block.end());
        return Status::ok;
    });
}

}  // namespace numora::pk
