#include "num.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tool {

// Numbers read from the command line or a key file stay below this size, so
// that no command runs for minutes on an argument typed by mistake.
constexpr int32_t max_input_bits = 16384;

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

Num::Num(const Num &other) : Num() { check(big_copy(&record_, other.raw()), "big_copy"); }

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
    for (int32_t k = record_.len; k <= w; ++k) record_.words[k] = 0;
    record_.len = std::max(record_.len, w + 1);
    record_.words[w] |= 1u << (i % 32);
}

int compare_abs(const Num &a, const Num &b) { return big_cmp_abs(a.raw(), b.raw()); }

int compare(const Num &a, const Num &b) {
    const bool na = a.is_negative(), nb = b.is_negative();
    if (na != nb) return na ? -1 : 1;
    const int c = compare_abs(a, b);
    return na ? -c : c;
}

bool operator==(const Num &a, const Num &b) { return compare(a, b) == 0; }

namespace {

// Signed arithmetic may leave a zero carrying the sign -1.
Num &positive_zero(Num &n) {
    if (n.is_zero()) n.raw()->sign = 1;
    return n;
}

}  // namespace

Num add(const Num &a, const Num &b) {
    Num r;
    check(big_add(r.raw(), a.raw(), b.raw()), "big_add");
    return std::move(positive_zero(r));
}

Num sub(const Num &a, const Num &b) {
    Num r;
    check(big_sub(r.raw(), a.raw(), b.raw()), "big_sub");
    return std::move(positive_zero(r));
}

Num mul(const Num &a, const Num &b) {
    Num r;
    check(big_mul(r.raw(), a.raw(), b.raw()), "big_mul");
    return std::move(positive_zero(r));
}

Num minus_one(const Num &n) {
    Num r;
    check(big_sub_pos(r.raw(), n.raw(), &One), "big_sub_pos");
    r.raw()->sign = 1;
    return r;
}

void divmod_abs(const Num &a, const Num &b, Num *q, Num *r) {
    if (b.is_zero()) fail("division by zero");
    check(big_div_pos(q ? q->raw() : nullptr, r ? r->raw() : nullptr, a.raw(), b.raw()),
          "big_div_pos");
    if (q) q->raw()->sign = 1;
    if (r) r->raw()->sign = 1;
}

Num mod(const Num &a, const Num &m) {
    Num r;
    divmod_abs(a, m, nullptr, &r);
    if (a.is_negative() && !r.is_zero()) {
        // m - r, with 0 < r < m
        check(big_sub_pos(r.raw(), m.raw(), r.raw()), "big_sub_pos");
        r.raw()->sign = 1;
    }
    return r;
}

Num mulmod(const Num &a, const Num &b, const Num &m) { return mod(mul(a, b), m); }

Num modexp_odd(const Num &base, const Num &e, const Num &m, const Num *rr) {
    Num r;
    check(big_modexp(r.raw(), base.raw(), e.raw(), m.raw(), rr ? rr->raw() : nullptr),
          "big_modexp");
    return r;
}

Num powmod(const Num &b, const Num &e, const Num &m) {
    if (m.is_negative() || m.is_zero()) fail("the modulus must be at least 1");
    if (e.is_negative()) fail("the exponent must not be negative");
    const Num base = mod(b, m);
    if (m.is_odd()) return modexp_odd(base, e, m);
    // Even modulus: left-to-right square and multiply, reducing each step.
    Num r = mod(Num(1), m);
    for (int32_t i = e.bits() - 1; i >= 0; --i) {
        r = mulmod(r, r, m);
        if (e.bit(i)) r = mulmod(r, base, m);
    }
    return r;
}

Num mont_rr(const Num &m) {
    Num r;
    check(big_mont_rr(r.raw(), m.raw()), "big_mont_rr");
    return r;
}

void ext_gcd(const Num &a, const Num &b, Num *g, Num *u, Num *v) {
    const Num m = a.abs(), e = b.abs();
    Num gg, uu, vv;
    check(big_ext_gcd_pos(gg.raw(), uu.raw(), vv.raw(), m.raw(), e.raw()), "big_ext_gcd_pos");
    positive_zero(uu);
    positive_zero(vv);
    if (a.is_negative()) uu = uu.negated();
    if (b.is_negative()) vv = vv.negated();
    if (g) *g = std::move(gg);
    if (u) *u = std::move(uu);
    if (v) *v = std::move(vv);
}

Num gcd(const Num &a, const Num &b) {
    Num g;
    ext_gcd(a, b, &g, nullptr, nullptr);
    return g;
}

bool inverse(const Num &a, const Num &m, Num *inv) {
    const Num reduced = mod(a, m);
    Num g, v;
    ext_gcd(m, reduced, &g, nullptr, &v);
    if (!(g == Num(1))) return false;
    *inv = mod(v, m);
    return true;
}

Num random_below(const Num &bound) {
    const int32_t bits = bound.bits();
    // randombignum sets the top bit of what it makes: ask for one bit more
    // and clear that bit, which leaves `bits` uniform bits.
    for (int tries = 0; tries < 10000; ++tries) {
        Num x = Num::random_bits(bits + 1);
        x.clear_bit(bits);
        if (!x.is_zero() && compare_abs(x, bound) < 0) return x;
    }
    fail("the random service gives no usable numbers");
}

uint32_t mod_word(const Num &n, uint32_t d) {
    uint64_t r = 0;
    const bignum *b = n.raw();
    for (int32_t i = b->len - 1; i >= 0; --i) r = ((r << 32) | b->words[i]) % d;
    return static_cast<uint32_t>(r);
}

const std::vector<uint32_t> &small_primes() {
    static const std::vector<uint32_t> primes = [] {
        std::vector<uint32_t> p;
        std::vector<bool> composite(2000);
        for (uint32_t i = 3; i < 2000; i += 2) {
            if (composite[i]) continue;
            p.push_back(i);
            for (uint32_t j = i * i; j < 2000; j += 2 * i) composite[j] = true;
        }
        return p;
    }();
    return primes;
}

bool is_prime(const Num &n) {
    if (n.is_negative() || n.bits() < 2) return false;   // 0 and 1
    if (n.bits() == 2) return true;                       // 2 and 3
    if (!n.is_odd()) return false;
    const bool small = n.bits() <= 32;
    for (uint32_t p : small_primes()) {
        if (small && n.raw()->words[0] == p) return true;
        if (mod_word(n, p) == 0) return false;
    }
    // No factor below 2000: below 2000^2 that makes n prime.
    if (small && n.raw()->words[0] < 2000u * 2000u) return true;
    // 2^(n-1) != 1 mod n proves n composite.
    Num fermat;
    check(big_modexp(fermat.raw(), &Two, minus_one(n).raw(), n.raw(), nullptr), "big_modexp");
    if (!(fermat == Num(1))) return false;
    Num next;
    check(big_nextprime_pos(next.raw(), n.raw()), "big_nextprime_pos");
    return next == n;
}

Num next_prime(const Num &n) {
    if (compare(n, Num(2)) <= 0) return Num(2);
    Num r;
    check(big_nextprime_pos(r.raw(), n.raw()), "big_nextprime_pos");
    return r;
}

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
    if (digits.empty()) return false;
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
        uint32_t chunk = 0, scale = 1;
        for (int k = 0; k < 9 && i < digits.size(); ++k, ++i) {
            if (digits[i] < '0' || digits[i] > '9') return false;
            chunk = chunk * 10 + static_cast<uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        uint64_t carry = chunk;
        for (uint32_t &w : *words) {
            const uint64_t t = static_cast<uint64_t>(w) * scale + carry;
            w = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) words->push_back(static_cast<uint32_t>(carry));
    }
    return true;
}

std::string quoted(std::string_view text) {
    std::string q = "'";
    for (char c : text.substr(0, 60)) q += (c >= 32 && c < 127) ? c : '?';
    if (text.size() > 60) q += "...";
    return q + "'";
}

void check_size(std::string_view text, size_t digits, double bits_per_digit, const char *what) {
    if (static_cast<double>(digits) * bits_per_digit > max_input_bits + 8)
        usage(std::string(what) + " is too large: numbers are limited to " +
              std::to_string(max_input_bits) + " bits (" + quoted(text) + ")");
}

}  // namespace

Num parse_number(std::string_view text, const char *what, Parsed *format) {
    if (text.empty()) usage(std::string("empty argument for ") + what);
    std::string_view body = text;
    const bool negative = body[0] == '-';
    if (negative) body.remove_prefix(1);
    Num n;
    if (has_hex_prefix(body)) {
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
        std::vector<uint8_t> bytes(words.size() * 4);
        for (size_t i = 0; i < words.size(); ++i)
            for (int k = 0; k < 4; ++k)
                bytes[bytes.size() - 1 - 4 * i - k] = static_cast<uint8_t>(words[i] >> (8 * k));
        n = Num::from_bytes(bytes);
    }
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
    if (digits % 2)
        usage(std::string(what) + " must have an even number of hex digits: " + quoted(text));
    return bytes;
}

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
    const size_t first = s.find_first_not_of('0');
    s = first == std::string::npos ? "0" : s.substr(first);
    return (n.is_negative() ? "-0x" : "0x") + s;
}

std::string to_decimal(const Num &n) {
    const bignum *b = n.raw();
    std::vector<uint32_t> words(b->words, b->words + b->len);
    std::vector<uint32_t> chunks;   // base 10^9, least significant first
    while (!words.empty()) {
        uint64_t r = 0;
        for (size_t i = words.size(); i-- > 0;) {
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
    for (size_t i = chunks.size() - 1; i-- > 0;) {
        std::string c = std::to_string(chunks[i]);
        s += std::string(9 - c.size(), '0') + c;
    }
    return s;
}

}  // namespace tool
