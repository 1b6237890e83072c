/*
 * Hashes a byte string in one go with libmd's init, update and final calls, returning the 32-byte
 * digest.
 */
#include "sha256.h"

#include <sha2.h>

namespace tool {

std::vector<uint8_t> sha256(std::string_view message) {
    SHA2_CTX ctx;
    SHA256Init(&ctx);
    SHA256Update(&ctx, reinterpret_cast<const uint8_t *>(message.data()), message.size());
    std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256Final(digest.data(), &ctx);
    return digest;
}

}  // namespace tool
