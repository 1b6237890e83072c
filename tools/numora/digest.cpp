/*
 * Computes SHA-1 and SHA-2 digests through libmd, with one Hash value choosing the algorithm. A
 * Hasher sets up its context when built, takes the data through update in one or more pieces and
 * gives the digest from finish; the free digest runs these three steps over data already in
 * memory. hash_length sizes the buffer that finish fills, so it has to agree with the libmd Final
 * call picked for the same hash.
 */
#include "digest.h"

#include <sha1.h>
#include <sha2.h>

namespace tool {

// "sha1" gives nothing here although hash_name can print it, so a name looked up this way cannot
// select SHA-1. The match is exact: "SHA256" gives nothing either.
std::optional<Hash> hash_named(std::string_view name) {
    if (name == "sha256") return Hash::sha256;
    if (name == "sha384") return Hash::sha384;
    if (name == "sha512") return Hash::sha512;
    return std::nullopt;
}

const char *hash_name(Hash hash) {
    switch (hash) {
    case Hash::sha1: return "sha1";
    case Hash::sha256: return "sha256";
    case Hash::sha384: return "sha384";
    case Hash::sha512: return "sha512";
    }
    return "?";
}

size_t hash_length(Hash hash) {
    switch (hash) {
    case Hash::sha1: return SHA1_DIGEST_LENGTH;
    case Hash::sha256: return SHA256_DIGEST_LENGTH;
    case Hash::sha384: return SHA384_DIGEST_LENGTH;
    case Hash::sha512: return SHA512_DIGEST_LENGTH;
    }
    return 0;
}

// The tables are function-local statics, so the returned reference stays valid after the call and
// needs no copy.
const std::vector<uint8_t> &digest_info_prefix(Hash hash) {
    // RFC 8017, 9.2, note 1.
    static const std::vector<uint8_t> sha1 = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x0e,
                                              0x03, 0x02, 0x1a, 0x05, 0x00, 0x04, 0x14};
    static const std::vector<uint8_t> sha256 = {0x30, 0x31, 0x30, 0x0d, 0x06, 0x09, 0x60,
                                                0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02,
                                                0x01, 0x05, 0x00, 0x04, 0x20};
    static const std::vector<uint8_t> sha384 = {0x30, 0x41, 0x30, 0x0d, 0x06, 0x09, 0x60,
                                                0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02,
                                                0x02, 0x05, 0x00, 0x04, 0x30};
    static const std::vector<uint8_t> sha512 = {0x30, 0x51, 0x30, 0x0d, 0x06, 0x09, 0x60,
                                                0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02,
                                                0x03, 0x05, 0x00, 0x04, 0x40};
    switch (hash) {
    case Hash::sha1: return sha1;
    case Hash::sha256: return sha256;
    case Hash::sha384: return sha384;
    case Hash::sha512: break;
    }
    return sha512;
}

// The three SHA-2 variants share one context type; hash tells which context, and which libmd
// calls, belong to this object.
struct Hasher::State {
    Hash hash;
    SHA1_CTX sha1;
    SHA2_CTX sha2;
};

Hasher::Hasher(Hash hash) : state_(std::make_unique<State>()) {
    state_->hash = hash;
    switch (hash) {
    case Hash::sha1: SHA1Init(&state_->sha1); break;
    case Hash::sha256: SHA256Init(&state_->sha2); break;
    case Hash::sha384: SHA384Init(&state_->sha2); break;
    case Hash::sha512: SHA512Init(&state_->sha2); break;
    }
}

Hasher::~Hasher() = default;

void Hasher::update(const uint8_t *data, size_t length) {
    // An empty vector may have a null data(), which this return keeps away from libmd.
    if (length == 0) return;
    switch (state_->hash) {
    case Hash::sha1: SHA1Update(&state_->sha1, data, length); break;
    case Hash::sha256: SHA256Update(&state_->sha2, data, length); break;
    case Hash::sha384: SHA384Update(&state_->sha2, data, length); break;
    case Hash::sha512: SHA512Update(&state_->sha2, data, length); break;
    }
}

std::vector<uint8_t> Hasher::finish() {
    // The Final calls take no length and write a whole digest, so the buffer needs its full size
    // first: 48 bytes for sha384.
    std::vector<uint8_t> out(hash_length(state_->hash));
    switch (state_->hash) {
    case Hash::sha1: SHA1Final(out.data(), &state_->sha1); break;
    case Hash::sha256: SHA256Final(out.data(), &state_->sha2); break;
    case Hash::sha384: SHA384Final(out.data(), &state_->sha2); break;
    case Hash::sha512: SHA512Final(out.data(), &state_->sha2); break;
    }
    return out;
}

std::vector<uint8_t> digest(Hash hash, const uint8_t *data, size_t length) {
    Hasher h(hash);
    h.update(data, length);
    return h.finish();
}

}  // namespace tool
