/*
 * Builds and checks the padded byte blocks that go into and come out of the raw RSA operation. The
 * block makers test the sizes first, then lay fixed fields, padding and payload into a buffer of
 * the modulus' length; the PSS and OAEP ones mask parts of it with mgf1. pss_verify and
 * oaep_decode undo that masking on a copy, while pkcs1_decode only reads its input. The two
 * decoders gather their verdict in 32-bit masks, whereas pss_verify returns at the first mismatch.
 */
#include "rsa_padding.h"

#include <algorithm>

namespace tool {

namespace {

// Masks for the decoders: all ones for true, zero for false, made without a
// branch on their arguments.
uint32_t mask_if_zero(uint32_t x) { return 0u - ((~x & (x - 1)) >> 31); }
// a ^ b is zero exactly when the two are equal: 5 and 5 give ffffffff, 5 and 4 give 0.
uint32_t mask_if_equal(uint32_t a, uint32_t b) { return mask_if_zero(a ^ b); }
// a >= b for a, b below 2^31.
uint32_t mask_if_at_least(uint32_t a, uint32_t b) { return ((a - b) >> 31) - 1u; }
// The mask must be all ones or zero; mixed bits would blend a and b.
uint32_t select(uint32_t mask, uint32_t a, uint32_t b) { return (mask & a) | (~mask & b); }

// XOR undoes itself, so the same call masks and unmasks. `to` must have room for mask.size()
// bytes.
void xor_into(uint8_t *to, const std::vector<uint8_t> &mask) {
    for (size_t i = 0; i < mask.size(); ++i) to[i] ^= mask[i];
}

// emLen of EMSA-PSS: the bytes of mod_bits - 1 bits.
size_t pss_length(int32_t mod_bits) { return (static_cast<size_t>(mod_bits) - 1 + 7) / 8; }

// H = Hash(00 x 8 || mHash || salt).
std::vector<uint8_t> pss_hash(Hash hash, const std::vector<uint8_t> &digest, const uint8_t *salt,
                              size_t salt_length) {
    static const uint8_t zeros[8] = {};
    Hasher h(hash);
    h.update(zeros, sizeof zeros);
    h.update(digest);
    h.update(salt, salt_length);
    return h.finish();
}

}  // namespace

// Concatenates Hash(seed || counter) for counter 0, 1, 2 and so on, then cuts the surplus. With a
// 32-byte hash and length 223 it makes 7 blocks, 224 bytes, and drops one.
std::vector<uint8_t> mgf1(Hash hash, const uint8_t *seed, size_t seed_length, size_t length) {
    std::vector<uint8_t> out;
    out.reserve(length + hash_length(hash));
    for (uint32_t counter = 0; out.size() < length; ++counter) {
        // The counter is hashed as four bytes, most significant first, whatever the machine's byte
        // order.
        const uint8_t c[4] = {static_cast<uint8_t>(counter >> 24), static_cast<uint8_t>(counter >> 16),
                              static_cast<uint8_t>(counter >> 8), static_cast<uint8_t>(counter)};
        Hasher h(hash);
        h.update(seed, seed_length);
        h.update(c, sizeof c);
        const std::vector<uint8_t> block = h.finish();
        out.insert(out.end(), block.begin(), block.end());
    }
    out.resize(length);
    return out;
}

// The 11 bytes are 00 01, eight FF and the closing 00. A 19-byte prefix with a 32-byte digest
// needs k of at least 62.
bool pkcs1_signature_fits(Hash hash, int32_t mod_bits) {
    return modulus_bytes(mod_bits) >= digest_info_prefix(hash).size() + hash_length(hash) + 11;
}

std::vector<uint8_t> pkcs1_signature_block(Hash hash, const std::vector<uint8_t> &digest, int32_t mod_bits) {
    if (!pkcs1_signature_fits(hash, mod_bits) || digest.size() != hash_length(hash)) return {};
    const std::vector<uint8_t> &prefix = digest_info_prefix(hash);
    const size_t k = modulus_bytes(mod_bits);
    std::vector<uint8_t> block(k, 0xff);
    block[0] = 0x00;
    block[1] = 0x01;
    // Start of the prefix. For k = 256, 19 prefix and 32 digest bytes it is 205, so the 00 lands
    // at 204 and FF remains in 2 to 203.
    const size_t t = k - prefix.size() - digest.size();
    block[t - 1] = 0x00;
    std::copy(prefix.begin(), prefix.end(), block.begin() + static_cast<std::ptrdiff_t>(t));
    std::copy(digest.begin(), digest.end(), block.begin() + static_cast<std::ptrdiff_t>(t + prefix.size()));
    return block;
}

// The 2 counts the 01 before the salt and the final bc. mod_bits is tested first because a
// negative value would become huge in pss_length's unsigned arithmetic.
bool pss_fits(Hash hash, size_t salt_length, int32_t mod_bits) {
    return mod_bits >= 2 && pss_length(mod_bits) >= hash_length(hash) + salt_length + 2;
}

std::vector<uint8_t> pss_block(Hash hash, const std::vector<uint8_t> &digest,
                               const std::vector<uint8_t> &salt, int32_t mod_bits) {
    if (!pss_fits(hash, salt.size(), mod_bits) || digest.size() != hash_length(hash)) return {};
    const size_t k = modulus_bytes(mod_bits), em_length = pss_length(mod_bits);
    const size_t h_length = hash_length(hash), db_length = em_length - h_length - 1;
    // The block is k bytes; EM fills its last em_length (k - 1 when
    // mod_bits - 1 is a multiple of 8).
    std::vector<uint8_t> block(k, 0);
    // For mod_bits = 2049, k is 257 and em_length 256, so em starts at block[1] and block[0] stays
    // zero.
    uint8_t *em = block.data() + (k - em_length);
    const std::vector<uint8_t> h = pss_hash(hash, digest, salt.data(), salt.size());
    // DB = PS || 01 || salt, masked with MGF1(H).
    em[db_length - salt.size() - 1] = 0x01;
    std::copy(salt.begin(), salt.end(), em + (db_length - salt.size()));
    xor_into(em, mgf1(hash, h.data(), h.size(), db_length));
    // The leftmost 8 emLen - emBits bits are zero, so EM < 2^emBits.
    em[0] &= static_cast<uint8_t>(0xff >> (8 * em_length - static_cast<size_t>(mod_bits - 1)));
    std::copy(h.begin(), h.end(), em + db_length);
    em[em_length - 1] = 0xbc;
    return block;
}

bool pss_verify(Hash hash, const std::vector<uint8_t> &digest, const std::vector<uint8_t> &block,
                size_t salt_length, int32_t mod_bits) {
    const size_t k = modulus_bytes(mod_bits), em_length = pss_length(mod_bits);
    // pss_fits must hold before the subtractions below, which would otherwise wrap around.
    if (block.size() != k || !pss_fits(hash, salt_length, mod_bits) || digest.size() != hash_length(hash))
        return false;
    if (k > em_length && block[0] != 0) return false;
    std::vector<uint8_t> em(block.end() - static_cast<std::ptrdiff_t>(em_length), block.end());
    const size_t h_length = hash_length(hash), db_length = em_length - h_length - 1;
    const uint8_t top = static_cast<uint8_t>(0xff >> (8 * em_length - static_cast<size_t>(mod_bits - 1)));
    // These top bits were cleared after masking, so they are tested before unmasking, which fills
    // them with mask bits again; hence the second clearing below.
    if (em[em_length - 1] != 0xbc || (em[0] & ~top) != 0) return false;
    const uint8_t *h = em.data() + db_length;
    // Only the first db_length bytes change, so h, which points just behind them, still reads the
    // hash as received.
    xor_into(em.data(), mgf1(hash, h, h_length, db_length));
    em[0] &= top;
    // For 2048 bits, a 32-byte hash and a 32-byte salt this is 223 - 32 - 1 = 190. A block made
    // with another salt length has its 01 elsewhere and is rejected.
    const size_t ps_length = db_length - salt_length - 1;
    for (size_t i = 0; i < ps_length; ++i)
        if (em[i] != 0) return false;
    if (em[ps_length] != 0x01) return false;
    const std::vector<uint8_t> expected = pss_hash(hash, digest, em.data() + ps_length + 1, salt_length);
    return std::equal(expected.begin(), expected.end(), h);
}

// For k = 256 and a 32-byte hash this is 190. It is also 0 when k is exactly 2h + 2, where an
// empty message still fits, so oaep_block tests k itself.
size_t oaep_max_message(Hash hash, int32_t mod_bits) {
    const size_t k = modulus_bytes(mod_bits), h = hash_length(hash);
    return k >= 2 * h + 2 ? k - 2 * h - 2 : 0;
}

std::vector<uint8_t> oaep_block(Hash hash, const std::vector<uint8_t> &message,
                                const std::vector<uint8_t> &seed, int32_t mod_bits,
                                const std::vector<uint8_t> &label) {
    const size_t k = modulus_bytes(mod_bits), h_length = hash_length(hash);
    if (k < 2 * h_length + 2 || message.size() > oaep_max_message(hash, mod_bits) || seed.size() != h_length)
        return {};
    // 00 || maskedSeed || maskedDB, DB = lHash || PS || 01 || M.
    std::vector<uint8_t> block(k, 0);
    uint8_t *masked_seed = block.data() + 1, *db = block.data() + 1 + h_length;
    const size_t db_length = k - h_length - 1;
    const std::vector<uint8_t> label_hash = digest(hash, label);
    std::copy(label_hash.begin(), label_hash.end(), db);
    // With db_length 223 and a 5-byte message the 01 goes to 217 and the message to 218 to 222;
    // the bytes between label hash and 01 stay zero.
    db[db_length - message.size() - 1] = 0x01;
    std::copy(message.begin(), message.end(), db + (db_length - message.size()));
    // DB is masked with the plain seed first, then the seed with the masked DB. The decoder
    // depends on this order.
    xor_into(db, mgf1(hash, seed.data(), seed.size(), db_length));
    std::copy(seed.begin(), seed.end(), masked_seed);
    xor_into(masked_seed, mgf1(hash, db, db_length, h_length));
    return block;
}

size_t pkcs1_max_message(int32_t mod_bits) {
    const size_t k = modulus_bytes(mod_bits);
    return k >= 11 ? k - 11 : 0;
}

std::vector<uint8_t> pkcs1_encryption_block(const std::vector<uint8_t> &message,
                                            const std::vector<uint8_t> &padding, int32_t mod_bits) {
    const size_t k = modulus_bytes(mod_bits);
    // k < 11 comes first so that k - 11 cannot wrap. A zero in the padding would be taken by
    // pkcs1_decode for the separator.
    if (k < 11 || message.size() > k - 11 || padding.size() != k - 3 - message.size() ||
        std::find(padding.begin(), padding.end(), 0) != padding.end())
        return {};
    std::vector<uint8_t> block(k, 0);
    block[1] = 0x02;
    std::copy(padding.begin(), padding.end(), block.begin() + 2);
    std::copy(message.begin(), message.end(), block.end() - static_cast<std::ptrdiff_t>(message.size()));
    return block;
}

bool oaep_decode(Hash hash, const std::vector<uint8_t> &block, int32_t mod_bits,
                 std::vector<uint8_t> *message, const std::vector<uint8_t> &label) {
    // The sizes are public: the key's and the ciphertext's.
    const size_t k = modulus_bytes(mod_bits), h_length = hash_length(hash);
    if (block.size() != k || k < 2 * h_length + 2) return false;
    std::vector<uint8_t> work(block);
    uint8_t *seed = work.data() + 1, *db = work.data() + 1 + h_length;
    const size_t db_length = k - h_length - 1;
    // The reverse of oaep_block: the still masked DB gives back the seed, which then unmasks DB.
    xor_into(seed, mgf1(hash, db, db_length, h_length));
    xor_into(db, mgf1(hash, seed, h_length, db_length));
    // Y = 0, lHash' = lHash, and after lHash zero bytes up to the first 01.
    uint32_t good = mask_if_zero(work[0]);
    const std::vector<uint8_t> label_hash = digest(hash, label);
    for (size_t i = 0; i < h_length; ++i) good &= mask_if_equal(db[i], label_hash[i]);
    uint32_t found = 0, one_at = 0;
    for (size_t i = h_length; i < db_length; ++i) {
        const uint32_t is_one = mask_if_equal(db[i], 1), is_zero = mask_if_zero(db[i]);
        // Records only the first 01; later ones belong to the message. found must be updated after
        // this line, or the position would never be stored.
        one_at = select(~found & is_one, static_cast<uint32_t>(i), one_at);
        // Before the first 01, a byte that is neither 00 nor 01 clears the verdict.
        good &= ~(~found & ~is_one & ~is_zero);
        found |= is_one;
    }
    good &= found;
    if (good == 0) return false;
    // When the 01 is the last byte of DB, the range is empty and so is the message.
    message->assign(db + one_at + 1, db + db_length);
    return true;
}

bool pkcs1_decode(const std::vector<uint8_t> &block, int32_t mod_bits, std::vector<uint8_t> *message) {
    const size_t k = modulus_bytes(mod_bits);
    if (block.size() != k || k < 11) return false;
    // 00 02, then at least eight non-zero bytes before the first 00.
    uint32_t good = mask_if_zero(block[0]) & mask_if_equal(block[1], 2);
    uint32_t found = 0, zero_at = 0;
    for (size_t i = 2; i < k; ++i) {
        const uint32_t is_zero = mask_if_zero(block[i]);
        zero_at = select(~found & is_zero, static_cast<uint32_t>(i), zero_at);
        found |= is_zero;
    }
    // Index 10 leaves 2 to 9, eight bytes, for the padding. A first zero at 9 fails, and so does a
    // block without one.
    good &= found & mask_if_at_least(zero_at, 10);
    if (good == 0) return false;
    message->assign(block.begin() + zero_at + 1, block.end());
    return true;
}

}  // namespace tool
