/*
 * Computes message digests through libmd, selected at run time by a Hash value. Hasher does the
 * work: its constructor prepares a context, update feeds it and finish extracts the result, once,
 * because libmd's Final calls end the context. The free function digest runs those three steps
 * over a single buffer. Context and Function wrap the same Hasher behind the scheme library's
 * interfaces, so numora::pk code can start its own digests from the shared objects that
 * hash_function returns.
 */
#include "digest.h"

#include <sha1.h>
#include <sha2.h>

#include <algorithm>

namespace tool {

// Compares against hash_name itself, so both directions share one spelling. The match is exact:
// "SHA256" or "sha-256" gives nullopt.
std::optional<Hash> hash_named(std::string_view name) {
    for (Hash h : {Hash::sha1, Hash::sha224, Hash::sha256, Hash::sha384, Hash::sha512})
        if (name == hash_name(h)) return h;
    return std::nullopt;
}

const char *hash_name(Hash hash) {
    switch (hash) {
    case Hash::sha1: return "sha1";
    case Hash::sha224: return "sha224";
    case Hash::sha256: return "sha256";
    case Hash::sha384: return "sha384";
    case Hash::sha512: return "sha512";
    }
    return "?";
}

size_t hash_length(Hash hash) {
    switch (hash) {
    case Hash::sha1: return SHA1_DIGEST_LENGTH;
    case Hash::sha224: return 28;
    case Hash::sha256: return SHA256_DIGEST_LENGTH;
    case Hash::sha384: return SHA384_DIGEST_LENGTH;
    case Hash::sha512: return SHA512_DIGEST_LENGTH;
    }
    return 0;
}

struct Hasher::State {
    Hash hash;
    // Only the context that belongs to hash is initialised for use: sha1 for SHA-1, sha2 for the
    // other four.
    SHA1_CTX sha1;
    SHA2_CTX sha2;
};

Hasher::Hasher(Hash hash) : state_(std::make_unique<State>()) {
    state_->hash = hash;
    switch (hash) {
    case Hash::sha1: SHA1Init(&state_->sha1); break;
    case Hash::sha224: {
        // libmd has no SHA-224: it is SHA-256 from these initial values
        // (FIPS 180-4, 5.3.2), cut to 28 bytes.
        static const uint32_t iv[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                       0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};
        SHA256Init(&state_->sha2);
        // Must follow SHA256Init, which would overwrite these words with SHA-256's own; its zeroed
        // length counter is still needed.
        std::copy(iv, iv + 8, state_->sha2.state.st32);
        break;
    }
    case Hash::sha256: SHA256Init(&state_->sha2); break;
    case Hash::sha384: SHA384Init(&state_->sha2); break;
    case Hash::sha512: SHA512Init(&state_->sha2); break;
    }
}

Hasher::~Hasher() = default;

void Hasher::update(const uint8_t *data, size_t length) {
    // An empty vector may have a null data(), so libmd is not called for it.
    if (length == 0) return;
    switch (state_->hash) {
    case Hash::sha1: SHA1Update(&state_->sha1, data, length); break;
    case Hash::sha224:
    case Hash::sha256: SHA256Update(&state_->sha2, data, length); break;
    case Hash::sha384: SHA384Update(&state_->sha2, data, length); break;
    case Hash::sha512: SHA512Update(&state_->sha2, data, length); break;
    }
}

std::vector<uint8_t> Hasher::finish() {
    std::vector<uint8_t> out(hash_length(state_->hash));
    switch (state_->hash) {
    case Hash::sha1: SHA1Final(out.data(), &state_->sha1); break;
    case Hash::sha224: {
        // SHA256Final writes 32 bytes while out has room for 28, hence the detour through a
        // full-size buffer.
        uint8_t full[SHA256_DIGEST_LENGTH];
        SHA256Final(full, &state_->sha2);
        std::copy(full, full + out.size(), out.begin());
        break;
    }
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

namespace {

class Context final : public numora::pk::HashContext {
public:
    explicit Context(Hash hash) : hasher_(hash) {}
    bool update(std::span<const uint8_t> data) override {
        hasher_.update(data.data(), data.size());
        return true;
    }
    bool finish(std::span<uint8_t> out) override {
        const std::vector<uint8_t> d = hasher_.finish();
        // The hasher is already finished here, so a wrong output size cannot be retried on the
        // same context; out is left untouched.
        if (out.size() != d.size()) return false;
        std::copy(d.begin(), d.end(), out.begin());
        return true;
    }

private:
    Hasher hasher_;
};

class Function final : public numora::pk::HashFunction {
public:
    explicit Function(Hash hash) : hash_(hash) {}
    std::string_view name() const override { return hash_name(hash_); }
    size_t length() const override { return hash_length(hash_); }
    size_t block_length() const override {
        // SHA-384 and SHA-512 work on 128-byte blocks; SHA-1 shares the 64 bytes of SHA-224 and
        // SHA-256.
        return hash_ == Hash::sha384 || hash_ == Hash::sha512 ? SHA512_BLOCK_LENGTH : SHA256_BLOCK_LENGTH;
    }
    std::unique_ptr<numora::pk::HashContext> start() const override { return std::make_unique<Context>(hash_); }

private:
    Hash hash_;
};

}  // namespace

const numora::pk::HashFunction &hash_function(Hash hash) {
    static const Function functions[] = {Function(Hash::sha1), Function(Hash::sha224), Function(Hash::sha256),
                                         Function(Hash::sha384), Function(Hash::sha512)};
    // The enum value is the index, so the table must keep the order of Hash: sha384 is 3 and picks
    // the fourth entry.
    return functions[static_cast<int>(hash)];
}

}  // namespace tool
