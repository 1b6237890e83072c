/*
 * Reads DER one element at a time and refuses encodings that DER does not allow. der_element
 * splits the header from the content and moves the caller's span past both; der_strict applies it
 * to a whole buffer and descends into constructed elements. Errors come back as text, and null
 * means success.
 */
#include "numora/pk/der.h"

namespace numora::pk {

const char *der_element(std::span<const uint8_t> &in, uint8_t &tag, std::span<const uint8_t> &content) {
    if (in.size() < 2) return "truncated DER";
    if ((in[0] & 0x1f) == 0x1f) return "not DER (a tag of more than one byte)";
    size_t length = in[1], header = 2;
    if (length & 0x80) {
        const size_t n = length & 0x7f;
        if (n == 0) return "not DER (an indefinite length)";
        if (n > 4) return "not DER (a length of more than four bytes)";
        if (in.size() < 2 + n) return "truncated DER";
        if (in[2] == 0) return "not DER (a length with a leading zero byte)";
        length = 0;
        // The length bytes are big-endian: 82 01 2c gives n = 2, length = 300 and header = 4.
        for (size_t i = 0; i < n; ++i) length = length << 8 | in[2 + i];
        if (length < 0x80) return "not DER (a length in long form where the short form fits)";
        header += n;
    }
    // header is at most in.size() here, so this subtraction cannot wrap, while header + length
    // could with a 32-bit size_t.
    if (in.size() - header < length) return "truncated DER";
    tag = in[0];
    content = in.subspan(header, length);
    in = in.subspan(header + length);
    return nullptr;
}

namespace {

const char *strict_contents(std::span<const uint8_t> in, int depth) {
    if (depth > 32) return "not DER (nested too deeply)";
    while (!in.empty()) {
        uint8_t tag;
        std::span<const uint8_t> content;
        if (const char *why = der_element(in, tag, content)) return why;
        // Bit 0x20 marks a constructed element; a primitive one's content is not looked into.
        if (tag & 0x20)
            if (const char *why = strict_contents(content, depth + 1)) return why;
    }
    return nullptr;
}

}  // namespace

const char *der_strict(std::span<const uint8_t> der) {
    uint8_t tag;
    std::span<const uint8_t> content;
    if (const char *why = der_element(der, tag, content)) return why;
    if (!der.empty()) return "not DER (data after the outer element)";
    return tag & 0x20 ? strict_contents(content, 1) : nullptr;
}

}  // namespace numora::pk
