// The message digests of the tool, from libmd: SHA-1, SHA-224, SHA-256,
// SHA-384 and SHA-512, and each as the hash interface of the schemes.
#ifndef NUMORA_TOOL_DIGEST_H
#define NUMORA_TOOL_DIGEST_H

#include <numora/pk/pk.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tool {

enum class Hash { sha1, sha224, sha256, sha384, sha512 };

// sha1, sha224, sha256, sha384 or sha512; nothing otherwise.
std::optional<Hash> hash_named(std::string_view name);
const char *hash_name(Hash hash);        // "sha256", ...
size_t hash_length(Hash hash);           // the digest's bytes
// The hash as the schemes take it (static, shared).
const numora::pk::HashFunction &hash_function(Hash hash);

// A digest fed in pieces.
class Hasher {
public:
    explicit Hasher(Hash hash);
    ~Hasher();
    Hasher(const Hasher &) = delete;
    Hasher &operator=(const Hasher &) = delete;
    void update(const uint8_t *data, size_t length);
    void update(const std::vector<uint8_t> &data) { update(data.data(), data.size()); }
    std::vector<uint8_t> finish();       // once
private:
    struct State;
    std::unique_ptr<State> state_;
};

std::vector<uint8_t> digest(Hash hash, const uint8_t *data, size_t length);
inline std::vector<uint8_t> digest(Hash hash, const std::vector<uint8_t> &data) {
    return digest(hash, data.data(), data.size());
}

}  // namespace tool

#endif
