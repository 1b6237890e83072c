// SHA-256 (FIPS 180-4, from libmd), for the digests the demo signs.
#ifndef NUMORA_TOOL_SHA256_H
#define NUMORA_TOOL_SHA256_H

#include <cstdint>
#include <string_view>
#include <vector>

namespace tool {

std::vector<uint8_t> sha256(std::string_view message);

}  // namespace tool

#endif
