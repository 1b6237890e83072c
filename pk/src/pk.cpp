// What the schemes share: status texts, DigestInfo prefixes, one-call
// hashing and the library's random source.
#include <array>

#include "number.h"

namespace numora::pk {

// Holds what the schemes share: texts for status codes, the DER bytes that go before a hash value
// in a DigestInfo, hashing in one call, and a random source fed by randombignum. These pieces keep
// no state in common. The prefix tables and the random object are function-local statics that live
// until the program exits, so the spans and the reference handed out stay valid.
const char *status_text(Status status) {
    switch (status) {
    case Status::ok: return "ok";
    case Status::bad_argument: return "bad argument";
    case Status::key_too_small: return "key too small";
    case Status::message_too_long: return "message too long";
    case Status::not_below_modulus: return "input not below the modulus";
    case Status::bad_key: return "bad key";
    case Status::bad_signature: return "bad signature";
    case Status::salt_length_mismatch: return "salt length mismatch";
    case Status::decryption_failed: return "decryption failed";
    case Status::bad_encoding: return "bad encoding";
    case Status::hash_failed: return "hash failed";
    case Status::random_failed: return "random source failed";
    case Status::out_of_memory: return "out of memory";
    case Status::computation_failed: return "computation failed";
    }
    // Reached only by a value that matches no case, such as an integer cast to Status. The switch
    // has no default, so a compiler can warn when a new status lacks its text.
    return "unknown status";
}

// Names match exactly, case included. An unknown name gives an empty span, so a caller has to test
// for that before using the prefix.
std::span<const uint8_t> HashFunction::digest_info_prefix(std::string_view name) {
    // SEQUENCE { SEQUENCE { OID, NULL }, OCTET STRING of hLen bytes }: the
    // OIDs of 1.3.14.3.2.26 (sha1), 2.16.840.1.101.3.4.2.n (SHA-2 and
    // SHA-3), 1.2.840.113549.2.5 (md5), 1.3.36.3.2.1 (ripemd160) and
    // 1.2.156.10197.1.401 (sm3).
    static const std::array<uint8_t, 15> sha1 = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x0e,
                                                 0x03, 0x02, 0x1a, 0x05, 0x00, 0x04, 0x14};
    static const std::array<uint8_t, 15> ripemd160 = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x24,
                                                      0x03, 0x02, 0x01, 0x05, 0x00, 0x04, 0x14};
    static const std::array<uint8_t, 18> md5 = {0x30, 0x20, 0x30, 0x0c, 0x06, 0x08, 0x2a, 0x86, 0x48,
                                                0x86, 0xf7, 0x0d, 0x02, 0x05, 0x05, 0x00, 0x04, 0x10};
    static const std::array<uint8_t, 18> sm3 = {0x30, 0x30, 0x30, 0x0c, 0x06, 0x08, 0x2a, 0x81, 0x1c,
                                                0xcf, 0x55, 0x01, 0x83, 0x11, 0x05, 0x00, 0x04, 0x20};
    struct Nist {
        std::string_view name;
        uint8_t arc, length;
    };
    // prefixes[i] is built from nist[i], and the lookup at the end relies on both arrays sharing
    // one index.
    static const Nist nist[] = {{"sha256", 1, 32}, {"sha384", 2, 48},     {"sha512", 3, 64},
                                {"sha224", 4, 28}, {"sha512-224", 5, 28}, {"sha512-256", 6, 32},
                                {"sha3-224", 7, 28}, {"sha3-256", 8, 32}, {"sha3-384", 9, 48},
                                {"sha3-512", 10, 64}};
    static const auto prefixes = [] {
        std::array<std::array<uint8_t, 19>, std::size(nist)> out{};
        // 0x11 is the 15 bytes of the inner SEQUENCE plus the 2 header bytes of the OCTET STRING;
        // with sha256 the outer length is 0x11 + 32 = 0x31. The largest, 0x11 + 64 = 0x51, still
        // fits DER's one-byte length form.
        for (size_t i = 0; i < std::size(nist); ++i)
            out[i] = {0x30, static_cast<uint8_t>(0x11 + nist[i].length), 0x30, 0x0d, 0x06, 0x09, 0x60,
                      0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, nist[i].arc, 0x05, 0x00, 0x04, nist[i].length};
        return out;
    }();
    if (name == "sha1") return sha1;
    if (name == "ripemd160") return ripemd160;
    if (name == "md5") return md5;
    if (name == "sm3") return sm3;
    for (size_t i = 0; i < std::size(nist); ++i)
        if (name == nist[i].name) return prefixes[i];
    return {};
}

Status hash_bytes(const HashFunction &hash, std::span<const uint8_t> data, std::span<uint8_t> out) {
    return guard([&] {
        if (out.size() != hash.length()) return Status::bad_argument;
        std::unique_ptr<HashContext> h = hash.start();
        // The chain stops at the first failure, so finish runs only after a successful update.
        if (!h || !h->update(data) || !h->finish(out)) return Status::hash_failed;
        return Status::ok;
    });
}

namespace {

class LibraryRandom final : public Random {
public:
    bool fill(std::span<uint8_t> out) override {
        // randombignum sets the top bit of what it makes; the byte above the
        // ones taken holds it.
        if (out.empty()) return true;
        bignum r;
        // One word more than the division needs for its remainder and one for the extra byte: 5
        // bytes get 5 / 4 + 2 = 3 words, while the 48 bits requested fill 2.
        if (big_init(&r, static_cast<int32_t>(out.size() / 4 + 2)) != BIG_SUCCESS) return false;
        const bool good = randombignum(&r, static_cast<int32_t>(8 * out.size() + 8)) == BIG_SUCCESS;
        if (good) bignum2zel(out.data(), &r, out.size());
        // Writing through a volatile pointer keeps the compiler from dropping stores to memory
        // about to be released. The loop covers the whole capacity, not just the words in use, and
        // runs after a failed draw too.
        volatile uint32_t *w = r.words;
        for (int32_t i = 0; i < r.capacity; ++i) w[i] = 0;
        big_finish(&r);
        return good;
    }
};

}  // namespace

Random &library_random() {
    static LibraryRandom random;
    return random;
}

}  // namespace numora::pk
