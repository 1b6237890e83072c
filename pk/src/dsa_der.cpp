// DSA's signature in DER: SEQUENCE { r INTEGER, s INTEGER } (RFC 3279,
// 2.2.2), decoded strictly (X.690, 10.1 and 8.3.2): one encoding per value.
#include "numora/pk/dsa.h"

#include "numora/pk/der.h"

namespace numora::pk {

namespace {

// Lengths below 0x80 take one byte; longer ones take 0x80 | n and then n bytes. digits is filled
// low byte first and read backwards, so 300 comes out as 82 01 2c.
void put_length(Bytes &out, size_t length) {
    if (length < 0x80) {
        out.push_back(static_cast<uint8_t>(length));
        return;
    }
    uint8_t digits[sizeof length];
    size_t n = 0;
    for (size_t v = length; v > 0; v >>= 8) digits[n++] = static_cast<uint8_t>(v);
    out.push_back(static_cast<uint8_t>(0x80 | n));
    while (n > 0) out.push_back(digits[--n]);
}

// Strips leading zeros, then puts one 00 back in two cases: when the top bit is set, which would
// read as a negative number, and when nothing is left, since an INTEGER needs a content byte. The
// value 80 becomes 02 02 00 80, and zero becomes 02 01 00.
Bytes integer(std::span<const uint8_t> value) {
    while (!value.empty() && value.front() == 0) value = value.subspan(1);
    Bytes content;
    if (value.empty() || (value.front() & 0x80)) content.push_back(0x00);
    content.insert(content.end(), value.begin(), value.end());
    Bytes out{0x02};
    put_length(out, content.size());
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

// The content of the element with `tag` at the start of `in`, which then
// points past it; null, or what is wrong ("" for another tag).
const char *element(std::span<const uint8_t> &in, uint8_t tag, std::span<const uint8_t> &content) {
    // Parsing runs on a copy of the span, so in keeps its place when an error is returned.
    std::span<const uint8_t> rest = in;
    uint8_t found;
    if (in.empty() || in[0] != tag) return "";
    if (const char *why = der_element(rest, found, content)) return why;
    in = rest;
    return nullptr;
}

// A non-negative INTEGER in its minimal form.
const char *non_negative_integer(std::span<const uint8_t> &in, Bytes &value, const char *negative,
                                 const char *leading_zero) {
    std::span<const uint8_t> c;
    if (const char *why = element(in, 0x02, c)) return why;
    // Empty content is reported like a wrong tag, which leaves the wording to the caller.
    if (c.empty()) return "";
    if (c[0] & 0x80) return negative;
    // 00 7f is refused because 7f alone is already non-negative. 00 80 needs its zero, and a lone
    // 00 is the number zero, which ends up as an empty value.
    if (c.size() > 1 && c[0] == 0 && !(c[1] & 0x80)) return leading_zero;
    if (c[0] == 0) c = c.subspan(1);
    value.assign(c.begin(), c.end());
    return nullptr;
}

}  // namespace

Bytes dsa_signature_encode(std::span<const uint8_t> r, std::span<const uint8_t> s) {
    const Bytes ri = integer(r), si = integer(s);
    Bytes out{0x30};
    put_length(out, ri.size() + si.size());
    out.insert(out.end(), ri.begin(), ri.end());
    out.insert(out.end(), si.begin(), si.end());
    return out;
}

Status dsa_signature_decode(std::span<const uint8_t> der, Bytes &r, Bytes &s, const char **problem) {
    const char *why = nullptr;
    try {
        std::span<const uint8_t> rest = der, body;
        Bytes rv, sv;
        // Each step runs only while why is null, so the first problem found is the one reported.
        // An empty text is replaced by one that names the part that failed.
        why = element(rest, 0x30, body);
        if (why && !*why) why = "not a DER SEQUENCE";
        if (!why) why = non_negative_integer(body, rv, "r is negative", "not DER (r has a superfluous leading zero byte)");
        if (why && !*why) why = "malformed DER DSASignature (no r)";
        if (!why) why = non_negative_integer(body, sv, "s is negative", "not DER (s has a superfluous leading zero byte)");
        if (why && !*why) why = "malformed DER DSASignature (no s)";
        if (!why && !body.empty()) why = "malformed DER DSASignature (more than r and s)";
        if (!why && !rest.empty()) why = "not DER (data after the SEQUENCE)";
        if (!why) {
            // r and s are assigned only after the whole input has passed, so a failed decode
            // leaves them as they were.
            r = std::move(rv);
            s = std::move(sv);
            return Status::ok;
        }
    } catch (const std::bad_alloc &) {
        return Status::out_of_memory;
    }
    // problem may be null, and is written only together with bad_encoding.
    if (problem) *problem = why;
    return Status::bad_encoding;
}

}  // namespace numora::pk
