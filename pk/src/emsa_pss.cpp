// EMSA-PSS (RFC 8017, 9.1) with MGF1, for a modulus of mod_bits bits:
// emBits = mod_bits - 1, emLen = ceil(emBits / 8).
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

namespace {

// A 2048-bit modulus has emBits = 2047 and needs 256 bytes; a 2049-bit one has emBits = 2048 and
// also needs 256, one fewer than the modulus itself.
size_t em_length(int32_t mod_bits) { return (static_cast<size_t>(mod_bits) - 1 + 7) / 8; }

// The bits of EM's first byte that are below 2^emBits.
uint8_t top_mask(int32_t mod_bits) {
    // For 2048 bits the shift is 2048 - 2047 = 1 and the mask 7f; for 2049 bits the shift is 0 and
    // the mask ff.
    return static_cast<uint8_t>(0xff >> (8 * em_length(mod_bits) - static_cast<size_t>(mod_bits - 1)));
}

const HashFunction &mgf1_of(const PssParams &p) { return p.mgf1 ? *p.mgf1 : *p.hash; }

// H = Hash(00 x 8 || mHash || salt).
Bytes pss_hash(const HashFunction &hash, std::span<const uint8_t> digest, std::span<const uint8_t> salt) {
    static const uint8_t zeros[8] = {};
    return hash_of(hash, {zeros, digest, salt});
}

}  // namespace

long pss_salt_length(const PssParams &params, int32_t mod_bits) {
    if (mod_bits < 2) return -1;
    // room is the longest salt that fits beside H, the 01 byte and the bc byte: 256 - 32 - 2 = 222
    // for 2048 bits and a 32-byte hash. It is negative when the modulus cannot hold even those,
    // and the result is then -1 for every salt setting.
    const long room = static_cast<long>(em_length(mod_bits)) - static_cast<long>(params.hash->length()) - 2;
    long salt = params.salt;
    if (salt == pss_salt_digest) salt = static_cast<long>(params.hash->length());
    else if (salt == pss_salt_max) salt = room;
    if (salt < 0 || salt > room) return -1;
    return salt;
}

int32_t pss_min_bits(const HashFunction &hash, size_t salt) {
    // EM needs hash + salt + 2 bytes, so emBits must exceed 8 (hash + salt + 1). Two 32-byte parts
    // give 8 x 65 + 2 = 522 bits, whose emBits of 521 just reach into the 66th byte.
    return static_cast<int32_t>(8 * (hash.length() + salt + 1) + 2);
}

Status pss_encode_with_salt(const PssParams &params, std::span<const uint8_t> digest,
                            std::span<const uint8_t> salt, int32_t mod_bits, Bytes &block) {
    return guard([&] {
        const HashFunction &hash = *params.hash;
        const size_t h_length = hash.length();
        if (digest.size() != h_length) return Status::bad_argument;
        // This bound also keeps db_length - salt.size() - 1 from wrapping further down.
        if (mod_bits < pss_min_bits(hash, salt.size())) return Status::key_too_small;
        const size_t k = modulus_bytes(mod_bits), em_len = em_length(mod_bits);
        const size_t db_length = em_len - h_length - 1;
        // EM fills the block's last em_len bytes (k - 1 when mod_bits - 1 is
        // a multiple of 8).
        Bytes out(k, 0);
        const std::span<uint8_t> em = std::span<uint8_t>(out).subspan(k - em_len);
        const Bytes h = pss_hash(hash, digest, salt);
        // DB = PS || 01 || salt, masked with MGF1(H).
        em[db_length - salt.size() - 1] = 0x01;
        std::copy(salt.begin(), salt.end(), em.begin() + static_cast<std::ptrdiff_t>(db_length - salt.size()));
        mask_with_mgf1(mgf1_of(params), h, em.first(db_length));
        // Has to follow the masking, which can set these bits. Clearing them keeps EM below
        // 2^emBits and so below a modulus of mod_bits bits.
        em[0] &= top_mask(mod_bits);
        std::copy(h.begin(), h.end(), em.begin() + static_cast<std::ptrdiff_t>(db_length));
        em[em_len - 1] = 0xbc;
        block = std::move(out);
        return Status::ok;
    });
}

Status pss_encode(const PssParams &params, std::span<const uint8_t> digest, int32_t mod_bits, Random &random,
                  Bytes &block) {
    return guard([&] {
        const long salt_length = pss_salt_length(params, mod_bits);
        // pss_salt_auto means taking the length found in a signature, so it has a use in
        // pss_verify but none when encoding.
        if (params.salt == pss_salt_auto || params.salt < pss_salt_auto) return Status::bad_argument;
        if (salt_length < 0) return Status::key_too_small;
        Bytes salt(static_cast<size_t>(salt_length));
        if (!random.fill(salt)) return Status::random_failed;
        return pss_encode_with_salt(params, digest, salt, mod_bits, block);
    });
}

Status pss_verify(const PssParams &params, std::span<const uint8_t> digest, std::span<const uint8_t> block,
                  int32_t mod_bits, size_t *carried) {
    return guard([&] {
        const HashFunction &hash = *params.hash;
        const size_t h_length = hash.length();
        if (digest.size() != h_length || params.salt < pss_salt_auto) return Status::bad_argument;
        if (mod_bits < 2) return Status::key_too_small;
        const size_t k = modulus_bytes(mod_bits), em_len = em_length(mod_bits);
        // The salt length is still unknown, so only H, 01 and bc are required. This also makes
        // db_length at least 1, so em[0] belongs to DB.
        if (em_len < h_length + 2) return Status::key_too_small;
        // When the block is one byte longer than EM, that extra leading byte must be zero.
        if (block.size() != k || (k > em_len && block[0] != 0)) return Status::bad_signature;
        Bytes em(block.end() - static_cast<std::ptrdiff_t>(em_len), block.end());
        const uint8_t top = top_mask(mod_bits);
        if (em[em_len - 1] != 0xbc || (em[0] & ~top) != 0) return Status::bad_signature;
        const size_t db_length = em_len - h_length - 1;
        // h points into em and stays valid, because the unmasking below changes only the db_length
        // bytes in front of it.
        const std::span<const uint8_t> h(em.data() + db_length, h_length);
        mask_with_mgf1(mgf1_of(params), h, std::span<uint8_t>(em).first(db_length));
        // The surplus bits were zero on arrival, but the mask may have set them; left alone, they
        // would look like the end of PS.
        em[0] &= top;
        // DB = PS || 01 || salt: the first non-zero byte ends PS.
        size_t one_at = 0;
        while (one_at < db_length && em[one_at] == 0) ++one_at;
        if (one_at == db_length || em[one_at] != 0x01) return Status::bad_signature;
        // With db_length = 223 and the 01 byte at 190, the salt is 32 bytes long.
        const size_t salt_length = db_length - one_at - 1;
        const std::span<const uint8_t> salt(em.data() + one_at + 1, salt_length);
        const Bytes expected = pss_hash(hash, digest, salt);
        // H' against H without an exit at the first difference.
        if (mask_if_same(expected, h) == 0) return Status::bad_signature;
        // The length is judged only after H has matched, so salt_length_mismatch means that
        // nothing but the salt length differs from what was asked. carried is written in this one
        // case.
        if (params.salt != pss_salt_auto) {
            const long wanted = pss_salt_length(params, mod_bits);
            if (wanted != static_cast<long>(salt_length)) {
                if (carried) *carried = salt_length;
                return Status::salt_length_mismatch;
            }
        }
        return Status::ok;
    });
}

}  // namespace numora::pk
