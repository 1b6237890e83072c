/*
 * Turns argument and file text into Num values, byte vectors and bounded counts, and turns numbers
 * and bytes back into printed digits. Number and hex parsing share one path: strip the sign or
 * prefix, bound the digit count, convert the digits to big-endian bytes, then hand those to
 * Num::from_bytes or to the caller. Bad input ends in usage(), and the code after such a call
 * relies on its not returning. No state is kept between calls.
 */
#include "text.h"

#include <string>

namespace tool {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool has_hex_prefix(std::string_view t) {
    return t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
}

// Hex digits (no prefix, no sign) into big-endian bytes; false on a stray
// character or no digit at all.
bool hex_to_bytes(std::string_view digits, std::vector<uint8_t> *out) {
    // A bare "0x" ends up here with nothing left after its prefix.
    if (digits.empty()) return false;
    // The zero fill matters because each digit is ORed into its half of a byte. "abc" needs two
    // bytes and becomes 0a bc.
    out->assign((digits.size() + 1) / 2, 0);
    size_t k = digits.size() % 2;   // an odd count puts one digit in the first byte
    for (size_t i = 0; i < digits.size(); ++i, ++k) {
        const int d = hex_digit(digits[i]);
        if (d < 0) return false;
        (*out)[k / 2] |= static_cast<uint8_t>(k % 2 ? d : d << 4);
    }
    return true;
}

// Decimal digits into little-endian 32-bit words, nine digits at a time.
bool decimal_to_words(std::string_view digits, std::vector<uint32_t> *words) {
    if (digits.empty()) return false;
    words->assign(1, 0);
    for (size_t i = 0; i < digits.size();) {
        // Each round computes words = words * scale + chunk, where scale is ten to the number of
        // digits taken, so a short last chunk works too: "12345678901" gives 123456789, then
        // 123456789 * 100 + 1.
        uint32_t chunk = 0, scale = 1;
        for (int k = 0; k < 9 && i < digits.size(); ++k, ++i) {
            if (digits[i] < '0' || digits[i] > '9') return false;
            chunk = chunk * 10 + static_cast<uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        uint64_t carry = chunk;
        for (uint32_t &w : *words) {
            // Cannot overflow: a 32-bit word times at most 10^9, plus a carry below 2^32, stays
            // under 2^64.
            const uint64_t t = static_cast<uint64_t>(w) * scale + carry;
            w = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) words->push_back(static_cast<uint32_t>(carry));
    }
    return true;
}

// Makes input fit for an error message: at most 60 characters, with control and non-ASCII bytes
// shown as '?'.
std::string quoted(std::string_view text) {
    std::string q = "'";
    for (char c : text.substr(0, 60)) q += (c >= 32 && c < 127) ? c : '?';
    if (text.size() > 60) q += "...";
    return q + "'";
}

// Must run before the conversion, since decimal_to_words passes over all its words for every nine
// digits and so takes quadratic time. Leading zeros count towards the limit.
void check_size(std::string_view text, size_t digits, double bits_per_digit, const char *what) {
    if (static_cast<double>(digits) * bits_per_digit > max_input_bits + 8)
        usage(std::string(what) + " is too large: numbers are limited to " +
              std::to_string(max_input_bits) + " bits (" + quoted(text) + ")");
}

}  // namespace

Num parse_number(std::string_view text, const char *what, Parsed *format) {
    if (text.empty()) usage(std::string("empty argument for ") + what);
    // Only body is cut down; text stays whole for the messages. The sign goes before the prefix,
    // so "-0x1f" is read and "0x-1f" is refused.
    std::string_view body = text;
    const bool negative = body[0] == '-';
    if (negative) body.remove_prefix(1);
    Num n;
    if (has_hex_prefix(body)) {
        // Decimal input leaves the flag untouched, so a Parsed used twice would keep an earlier
        // true.
        if (format) format->hex = true;
        body.remove_prefix(2);
        check_size(text, body.size(), 4, what);
        std::vector<uint8_t> bytes;
        if (!hex_to_bytes(body, &bytes))
            usage(std::string(what) + " is not a number: " + quoted(text));
        n = Num::from_bytes(bytes);
    } else {
        check_size(text, body.size(), 3.33, what);
        std::vector<uint32_t> words;
        if (!decimal_to_words(body, &words))
            usage(std::string(what) + " is not a number: " + quoted(text));
        // Reverses the order: byte k of word i lands 4 * i + k places before the last byte. Words
        // {1, 2} become 00 00 00 02 00 00 00 01.
        std::vector<uint8_t> bytes(words.size() * 4);
        for (size_t i = 0; i < words.size(); ++i)
            for (int k = 0; k < 4; ++k)
                bytes[bytes.size() - 1 - 4 * i - k] = static_cast<uint8_t>(words[i] >> (8 * k));
        n = Num::from_bytes(bytes);
    }
    // The earlier check only estimated the size from the digit count; this one uses the value's
    // real bit length.
    if (n.bits() > max_input_bits)
        usage(std::string(what) + " is too large: numbers are limited to " +
              std::to_string(max_input_bits) + " bits");
    return negative ? n.negated() : n;
}

namespace {

// The digits of a hexadecimal argument (0x optional) as bytes; *digits gets
// their count.
std::vector<uint8_t> hex_argument(std::string_view text, const char *what, std::size_t *digits) {
    if (text.empty()) usage(std::string("empty argument for ") + what);
    std::string_view body = text;
    if (has_hex_prefix(body)) body.remove_prefix(2);
    check_size(text, body.size(), 4, what);
    std::vector<uint8_t> bytes;
    if (!hex_to_bytes(body, &bytes))
        usage(std::string(what) + " is not hexadecimal: " + quoted(text));
    *digits = body.size();
    return bytes;
}

}  // namespace

std::vector<uint8_t> parse_hex_bytes(std::string_view text, const char *what) {
    std::size_t digits;
    std::vector<uint8_t> bytes = hex_argument(text, what, &digits);
    // The bytes cannot show an odd count, as "abc" and "0abc" both give 0a bc.
    if (digits % 2)
        usage(std::string(what) + " must have an even number of hex digits: " + quoted(text));
    return bytes;
}

std::vector<uint8_t> block_bytes(const std::vector<uint8_t> &data, size_t length) {
    // Length decides first, so binary data of the right size is never read as hex, even if it is
    // all hex digits.
    if (data.size() == length) return data;
    std::string_view text(reinterpret_cast<const char *>(data.data()), data.size());
    const size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) return data;
    text = text.substr(first, last + 1 - first);
    // An "0x" prefix fails this test too, because 'x' is not in the set.
    if (text.size() != 2 * length || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return data;
    return parse_hex_bytes(text, "the block");
}

// An odd digit count is fine for a number, so the count is ignored.
Num parse_hex(std::string_view text, const char *what) {
    std::size_t digits;
    return Num::from_bytes(hex_argument(text, what, &digits));
}

std::string hex_bytes(const std::vector<uint8_t> &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::string to_hex(const Num &n) {
    std::string s = hex_bytes(n.bytes());
    // Whole bytes can print a leading zero: 0a bc gives "0abc", shown as 0xabc. With no nonzero
    // digit the result is "0".
    const size_t first = s.find_first_not_of('0');
    s = first == std::string::npos ? "0" : s.substr(first);
    return (n.is_negative() ? "-0x" : "0x") + s;
}

std::string to_decimal(const Num &n) {
    const bignum *b = n.raw();
    // A copy, because the repeated division by 10^9 below consumes the words; each pass leaves the
    // next nine decimal digits as its remainder.
    std::vector<uint32_t> words(b->words, b->words + b->len);
    std::vector<uint32_t> chunks;   // base 10^9, least significant first
    while (!words.empty()) {
        uint64_t r = 0;
        for (size_t i = words.size(); i-- > 0;) {
            // r is below 10^9, so the quotient always fits in 32 bits.
            const uint64_t t = (r << 32) | words[i];
            words[i] = static_cast<uint32_t>(t / 1000000000u);
            r = t % 1000000000u;
        }
        chunks.push_back(static_cast<uint32_t>(r));
        while (!words.empty() && words.back() == 0) words.pop_back();
    }
    std::string s = n.is_negative() ? "-" : "";
    if (chunks.empty()) return "0";
    s += std::to_string(chunks.back());
    // Every chunk but the top one needs its leading zeros: chunks {5, 1} print as 1000000005.
    for (size_t i = chunks.size() - 1; i-- > 0;) {
        std::string c = std::to_string(chunks[i]);
        s += std::string(9 - c.size(), '0') + c;
    }
    return s;
}
int32_t parse_count(const std::string &text, const char *what, int32_t lo, int32_t hi) {
    const std::string range = std::string(what) + " must be from " + std::to_string(lo) +
                              " to " + std::to_string(hi);
    if (text.empty()) usage(std::string("empty argument for ") + what);
    // Nine digits at most keep std::stol and the int32_t cast in range. Signs and spaces are
    // refused, while leading zeros pass.
    if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        usage(range + ", not '" + text.substr(0, 20) + "'");
    const long v = std::stol(text);
    if (v < lo || v > hi) usage(range + ", not " + text);
    return static_cast<int32_t>(v);
}

}  // namespace tool
