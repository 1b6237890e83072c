// RSAES-PKCS1-v1_5 (RFC 8017, 7.2): EM = 00 02 PS 00 M, PS of at least
// eight non-zero bytes.
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

// Builds and takes apart the padded block of RSA encryption, with the RSA operation itself left to
// the caller. Both encoders share one size limit, k - 11 for a modulus of k bytes (245 for k =
// 256), and the random one draws its padding and hands it to the one with given padding. A
// negative limit means that the modulus has no room even for an empty message.
long pkcs1_max_message(int32_t mod_bits) {
    const long k = static_cast<long>(modulus_bytes(mod_bits));
    return k >= 11 ? k - 11 : -1;
}

Status pkcs1_encrypt_encode_with_padding(std::span<const uint8_t> message, std::span<const uint8_t> padding,
                                         int32_t mod_bits, Bytes &block) {
    return guard([&] {
        const long most = pkcs1_max_message(mod_bits);
        if (most < 0) return Status::key_too_small;
        if (message.size() > static_cast<size_t>(most)) return Status::message_too_long;
        const size_t k = modulus_bytes(mod_bits);
        // The limit checked above keeps this subtraction from wrapping and leaves at least eight
        // padding bytes: k = 256 and a 32-byte message need exactly 221. A zero in the padding
        // would be read as the separator by the decoder.
        if (padding.size() != k - 3 - message.size() || std::find(padding.begin(), padding.end(), 0) != padding.end())
            return Status::bad_argument;
        // The zero fill supplies both the leading 00 and the 00 between padding and message.
        Bytes out(k, 0);
        out[1] = 0x02;
        std::copy(padding.begin(), padding.end(), out.begin() + 2);
        std::copy(message.begin(), message.end(), out.end() - static_cast<std::ptrdiff_t>(message.size()));
        block = std::move(out);
        return Status::ok;
    });
}

Status pkcs1_encrypt_encode(std::span<const uint8_t> message, int32_t mod_bits, Random &random, Bytes &block) {
    return guard([&] {
        const long most = pkcs1_max_message(mod_bits);
        if (most < 0) return Status::key_too_small;
        if (message.size() > static_cast<size_t>(most)) return Status::message_too_long;
        // Non-zero padding bytes: each zero drawn is replaced by a fresh draw.
        Bytes fill(modulus_bytes(mod_bits) - 3 - message.size());
        if (!random.fill(fill)) return Status::random_failed;
        for (uint8_t &b : fill)
            while (b == 0)
                if (!random.fill(std::span<uint8_t>(&b, 1))) return Status::random_failed;
        return pkcs1_encrypt_encode_with_padding(message, fill, mod_bits, block);
    });
}

Status pkcs1_decrypt_decode(std::span<const uint8_t> block, int32_t mod_bits, Bytes &message) {
    return guard([&] {
        const size_t k = modulus_bytes(mod_bits);
        if (block.size() != k || k < 11) return Status::decryption_failed;
        // 00 02, then at least eight non-zero bytes before the first 00.
        uint32_t good = mask_if_zero(block[0]) & mask_if_equal(block[1], 2);
        uint32_t found = 0, zero_at = 0;
        for (size_t i = 2; i < k; ++i) {
            const uint32_t is_zero = mask_if_zero(block[i]);
            // Taken at the first zero alone, since found is all ones afterwards. The loop still
            // runs to the end of the block.
            zero_at = select(~found & is_zero, static_cast<uint32_t>(i), zero_at);
            found |= is_zero;
        }
        // Index 10 is the earliest separator: bytes 2 to 9 are then the eight padding bytes.
        good &= found & mask_if_at_least(zero_at, 10);
        if (good == 0) return Status::decryption_failed;
        // A separator in the last byte gives an empty message, which is valid.
        message.assign(block.begin() + zero_at + 1, block.end());
        return Status::ok;
    });
}

}  // namespace numora::pk
