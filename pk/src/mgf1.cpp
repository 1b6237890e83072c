/*
 * Hashes a list of byte pieces as one message and builds MGF1 on top of it. mask_with_mgf1 XORs
 * the mask straight into its target, so the same call masks and unmasks, and mgf1 gets the bare
 * mask by running it over zeros.
 */
#include <algorithm>

#include "schemes.h"

namespace numora::pk {

Bytes hash_of(const HashFunction &hash, std::initializer_list<std::span<const uint8_t>> pieces) {
    std::unique_ptr<HashContext> h = hash.start();
    if (!h) raise(Status::hash_failed);
    for (std::span<const uint8_t> p : pieces)
        if (!h->update(p)) raise(Status::hash_failed);
    Bytes out(hash.length());
    if (!h->finish(out)) raise(Status::hash_failed);
    return out;
}

void mask_with_mgf1(const HashFunction &hash, std::span<const uint8_t> seed, std::span<uint8_t> to) {
    for (uint32_t counter = 0; !to.empty(); ++counter) {
        const uint8_t c[4] = {static_cast<uint8_t>(counter >> 24), static_cast<uint8_t>(counter >> 16),
                              static_cast<uint8_t>(counter >> 8), static_cast<uint8_t>(counter)};
        const Bytes block = hash_of(hash, {seed, c});
        // The last block may be cut short: 223 bytes with a 32-byte hash take seven blocks, the
        // last giving 31.
        const size_t n = std::min(block.size(), to.size());
        for (size_t i = 0; i < n; ++i) to[i] ^= block[i];
        to = to.subspan(n);
    }
}

Status mgf1(const HashFunction &hash, std::span<const uint8_t> seed, std::span<uint8_t> out) {
    return guard([&] {
        std::fill(out.begin(), out.end(), 0);
        mask_with_mgf1(hash, seed, out);
        return Status::ok;
    });
}

}  // namespace numora::pk
