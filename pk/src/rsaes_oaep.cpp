// RSAES-OAEP (RFC 8017, 7.1) with MGF1: EM = 00 || maskedSeed || maskedDB,
// DB = lHash || PS || 01 || M.
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

namespace {

// Packs a message into an OAEP block as long as the modulus and recovers it. The encoder fills DB,
// masks it from the seed, then masks the seed from the masked DB; the decoder undoes the two steps
// in reverse. oaep_encode only adds a random seed to oaep_encode_with_seed, and both directions
// take their size limit from oaep_max_message. MGF1 uses the label's hash unless the parameters
// name another, so params.hash must be set.
const HashFunction &mgf1_of(const OaepParams &p) { return p.mgf1 ? *p.mgf1 : *p.hash; }

}  // namespace

// The overhead is the seed, lHash, the leading 00 and the 01: a 2048-bit key with a 32-byte hash
// leaves 256 - 64 - 2 = 190 bytes. -1 means that not even an empty message fits, while 0 still
// allows one.
long oaep_max_message(const OaepParams &params, int32_t mod_bits) {
    const long k = static_cast<long>(modulus_bytes(mod_bits)), h = static_cast<long>(params.hash->length());
    return k >= 2 * h + 2 ? k - 2 * h - 2 : -1;
}

Status oaep_encode_with_seed(const OaepParams &params, std::span<const uint8_t> message,
                             std::span<const uint8_t> seed, int32_t mod_bits, Bytes &block) {
    return guard([&] {
        const HashFunction &hash = *params.hash;
        const size_t k = modulus_bytes(mod_bits), h_length = hash.length();
        if (seed.size() != h_length) return Status::bad_argument;
        const long most = oaep_max_message(params, mod_bits);
        if (most < 0) return Status::key_too_small;
        if (message.size() > static_cast<size_t>(most)) return Status::message_too_long;
        // The zero fill already supplies the leading 00 and the padding PS.
        Bytes out(k, 0);
        const std::span<uint8_t> masked_seed(out.data() + 1, h_length), db(out.data() + 1 + h_length, k - h_length - 1);
        const Bytes label_hash = hash_of(hash, {params.label});
        std::copy(label_hash.begin(), label_hash.end(), db.begin());
        // With k = 256 and a 32-byte hash, db has 223 bytes. A 10-byte message puts the 01 at
        // index 212 after 180 zero bytes; a 190-byte one puts it at 32, right behind lHash.
        db[db.size() - message.size() - 1] = 0x01;
        std::copy(message.begin(), message.end(), db.end() - static_cast<std::ptrdiff_t>(message.size()));
        mask_with_mgf1(mgf1_of(params), seed, db);
        std::copy(seed.begin(), seed.end(), masked_seed.begin());
        mask_with_mgf1(mgf1_of(params), db, masked_seed);
        block = std::move(out);
        return Status::ok;
    });
}

Status oaep_encode(const OaepParams &params, std::span<const uint8_t> message, int32_t mod_bits, Random &random,
                   Bytes &block) {
    return guard([&] {
        Bytes seed(params.hash->length());
        if (!random.fill(seed)) return Status::random_failed;
        return oaep_encode_with_seed(params, message, seed, mod_bits, block);
    });
}

Status oaep_decode(const OaepParams &params, std::span<const uint8_t> block, int32_t mod_bits, Bytes &message) {
    return guard([&] {
        // The sizes are public: the key's and the ciphertext's.
        const HashFunction &hash = *params.hash;
        const size_t k = modulus_bytes(mod_bits), h_length = hash.length();
        // Besides the length, this guarantees k >= 2 * h + 2, so the spans below fit and db has at
        // least one byte after lHash.
        if (block.size() != k || oaep_max_message(params, mod_bits) < 0) return Status::decryption_failed;
        const Bytes label_hash = hash_of(hash, {params.label});
        Bytes work(block.begin(), block.end());
        const std::span<uint8_t> seed(work.data() + 1, h_length), db(work.data() + 1 + h_length, k - h_length - 1);
        // The seed comes first, because its mask was made from the DB that is still masked here.
        mask_with_mgf1(mgf1_of(params), db, seed);
        mask_with_mgf1(mgf1_of(params), seed, db);
        // Y = 0, lHash' = lHash, and after lHash zero bytes up to the first 01.
        uint32_t good = mask_if_zero(work[0]);
        // Results are gathered as masks instead of returning early, so each failed check ends in
        // the same status.
        good &= mask_if_same(db.first(h_length), label_hash);
        uint32_t found = 0, one_at = 0;
        for (size_t i = h_length; i < db.size(); ++i) {
            const uint32_t is_one = mask_if_equal(db[i], 1), is_zero = mask_if_zero(db[i]);
            // Only the first 01 counts, as found is still zero there. After a 32-byte lHash, the
            // bytes 00 00 01 07 01 give one_at = 34 and the message 07 01.
            one_at = select(~found & is_one, static_cast<uint32_t>(i), one_at);
            good &= ~(~found & ~is_one & ~is_zero);
            // Updated last, so the two lines above judge this byte by what came before it.
            found |= is_one;
        }
        // Without any 01 there is no message start, even if every byte was zero.
        good &= found;
        Status result = Status::decryption_failed;
        if (good != 0) {
            message.assign(db.begin() + one_at + 1, db.end());
            result = Status::ok;
        }
        std::fill(work.begin(), work.end(), 0);
        return result;
    });
}

}  // namespace numora::pk
