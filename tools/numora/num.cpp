/*
 * Gives the library's C records the behaviour of C++ values: a Num owns one record, and check()
 * turns a failing library status into a thrown Failure. Most constructors and factories begin with
 * the valid zero from make_record() and fill it; a move takes over the storage instead and clears
 * live_ in the source. Methods that change words in place must keep len and sign consistent, since
 * the queries rely on both.
 */
#include "num.h"

#include <algorithm>
#include <utility>

namespace tool {

void fail(std::string message) { throw Failure{1, std::move(message)}; }
void usage(std::string message) { throw Failure{2, std::move(message)}; }

void check(int status, const char *what) {
    switch (status) {
    case BIG_SUCCESS: return;
    case BIG_OUTOFMEM: fail(std::string(what) + ": out of memory");
    case BIG_DIVZERO: fail(std::string(what) + ": division by zero");
    case BIG_RANDFAIL: fail(std::string(what) + ": the random service failed");
    default: fail(std::string(what) + ": failed with status " + std::to_string(status));
    }
}

namespace {

// A record with room for `words` words holding zero.
bignum make_record(int32_t words) {
    bignum r;
    check(big_init(&r, std::max<int32_t>(words, 1)), "big_init");
    r.words[0] = 0;
    r.len = 1;
    r.sign = 1;
    return r;
}

}  // namespace

Num::Num() : record_(make_record(1)), live_(true) {}

Num::Num(uint32_t value) : Num() { record_.words[0] = value; }

// The delegated constructor has finished before big_copy runs, so if the copy throws, the
// destructor still releases the record.
Num::Num(const Num &other) : Num() { check(big_copy(&record_, other.raw()), "big_copy"); }

// The source keeps a stale pointer to the same words, so afterwards it may only be destroyed or
// move-assigned.
Num::Num(Num &&other) noexcept : record_(other.record_), live_(other.live_) {
    other.live_ = false;
}

Num &Num::operator=(const Num &other) {
    if (this != &other) check(big_copy(&record_, other.raw()), "big_copy");
    return *this;
}

Num &Num::operator=(Num &&other) noexcept {
    if (this != &other) {
        if (live_) big_finish(&record_);
        record_ = other.record_;
        live_ = other.live_;
        other.live_ = false;
    }
    return *this;
}

Num::~Num() {
    if (live_) big_finish(&record_);
}

Num Num::from_bytes(const uint8_t *bytes, size_t length) {
    // Leading zero bytes must not count towards the size: 00 00 01 02 03 04 05 is left with length
    // 5 and needs (5 + 3) / 4 = 2 words.
    while (length > 0 && bytes[0] == 0) {
        ++bytes;
        --length;
    }
    Num n;
    if (length == 0) return n;
    // zel2bignum would grow the record itself, but it has no status to
    // report a failed allocation with: the growth is made here.
    check(big_extend(&n.record_, static_cast<int32_t>((length + 3) / 4)), "big_extend");
    zel2bignum(&n.record_, bytes, length);
    n.record_.sign = 1;
    return n;
}

Num Num::random_bits(int32_t bits) {
    Num n;
    check(randombignum(&n.record_, bits), "randombignum");
    return n;
}

void Num::trim() {
    while (record_.len > 1 && record_.words[record_.len - 1] == 0) --record_.len;
}

bool Num::is_zero() const {
    for (int32_t i = 0; i < record_.len; ++i)
        if (record_.words[i] != 0) return false;
    return true;
}

int32_t Num::bits() const {
    // __builtin_clz is undefined for 0, so zero words are skipped first. With 5 in word 1 the
    // result is 32 + 32 - 29 = 35.
    for (int32_t i = record_.len - 1; i >= 0; --i)
        if (record_.words[i] != 0) return 32 * i + 32 - __builtin_clz(record_.words[i]);
    return 0;
}

bool Num::bit(int32_t i) const {
    if (i / 32 >= record_.len) return false;
    return (record_.words[i / 32] >> (i % 32)) & 1;
}

std::vector<uint8_t> Num::bytes(size_t length) const {
    std::vector<uint8_t> out(length);
    bignum2zel(out.data(), &record_, length);
    return out;
}

Num Num::abs() const {
    Num r(*this);
    r.record_.sign = 1;
    return r;
}

Num Num::negated() const {
    Num r(*this);
    r.record_.sign = is_zero() ? 1 : -record_.sign;
    return r;
}

void Num::clear_bit(int32_t i) {
    if (i / 32 < record_.len) record_.words[i / 32] &= ~(1u << (i % 32));
    trim();
    if (is_zero()) record_.sign = 1;
}

void Num::set_bit(int32_t i) {
    const int32_t w = i / 32;
    check(big_extend(&record_, w + 1), "big_extend");
    // New words are zeroed before len takes them in: setting bit 70 of a one-word number zeroes
    // words 1 and 2, then sets bit 6 of word 2.
    for (int32_t k = record_.len; k <= w; ++k) record_.words[k] = 0;
    record_.len = std::max(record_.len, w + 1);
    record_.words[w] |= 1u << (i % 32);
}

int compare_abs(const Num &a, const Num &b) { return big_cmp_abs(a.raw(), b.raw()); }

int compare(const Num &a, const Num &b) {
    const bool na = a.is_negative(), nb = b.is_negative();
    if (na != nb) return na ? -1 : 1;
    // Two negative numbers order against their magnitudes: for -5 and -3 the magnitudes give 1, so
    // the result is -1.
    const int c = compare_abs(a, b);
    return na ? -c : c;
}

bool operator==(const Num &a, const Num &b) { return compare(a, b) == 0; }

}  // namespace tool
