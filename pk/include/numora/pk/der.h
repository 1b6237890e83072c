// A strict reader of DER's tag-length-value elements (X.690, 8.1 and
// 10.1): one-byte tags, definite lengths in their shortest form, contents
// within the data. DER gives every value exactly one encoding; a reader
// that took others would let anyone change a signature's or a key's bytes
// without changing what they mean.
#ifndef NUMORA_PK_DER_H
#define NUMORA_PK_DER_H

#include <cstdint>
#include <span>

namespace numora::pk {

// The element at the start of `in`: its tag and content, and `in` moved past
// it. Null on success; otherwise what is wrong ("truncated DER", "not DER
// (an indefinite length)", "not DER (a length with a leading zero byte)",
// "not DER (a length in long form where the short form fits)", "not DER (a
// tag of more than one byte)") with `in` unchanged.
const char *der_element(std::span<const uint8_t> &in, uint8_t &tag, std::span<const uint8_t> &content);

// Null when `der` is exactly one element whose constructed elements, at
// every depth, hold elements that der_element takes and nothing else;
// otherwise what is wrong, as der_element says it, or "not DER (data after
// the outer element)". Primitive contents (INTEGER, OCTET STRING, BIT
// STRING, ...) are not looked into.
const char *der_strict(std::span<const uint8_t> der);

}  // namespace numora::pk

#endif
