// Numbers as text in the numora tool: decimal and 0x-hexadecimal arguments,
// plain hexadecimal byte strings, counts, and the printed forms.
#ifndef NUMORA_TOOL_TEXT_H
#define NUMORA_TOOL_TEXT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "num.h"

namespace tool {

// Numbers read from the command line or a key file stay below this size, so
// that no command runs for minutes on an argument typed by mistake.
constexpr int32_t max_input_bits = 16384;

// Text: decimal, or hexadecimal with a 0x prefix, an optional leading '-'.
struct Parsed {
    bool hex = false;
};
Num parse_number(std::string_view text, const char *what, Parsed *format = nullptr);
// Plain hexadecimal digits (an optional 0x prefix), unsigned.
Num parse_hex(std::string_view text, const char *what);
std::vector<uint8_t> parse_hex_bytes(std::string_view text, const char *what);
// A block of `length` bytes (a signature or a ciphertext) as a file holds it:
// in binary, those bytes, or in hex, 2 length digits with white space around
// them (a line the tool printed). The two differ in length, so nothing else
// tells them apart; other data comes back as it is, for the caller's error.
std::vector<uint8_t> block_bytes(const std::vector<uint8_t> &data, size_t length);
std::string to_decimal(const Num &n);
std::string to_hex(const Num &n);                // 0x prefix, '-' before it when negative
std::string hex_bytes(const std::vector<uint8_t> &bytes);

// A decimal count in [lo, hi]; the usage error names the range.
int32_t parse_count(const std::string &text, const char *what, int32_t lo, int32_t hi);

}  // namespace tool

#endif
