// Numbers of the numora tool: an owning wrapper around the library's number
// record, text conversion, and the arithmetic the commands are built from.
//
// Every Num holds an initialised record with len >= 1 (zero is one zero
// word), so no library call ever sees an empty operand; the destructor
// calls big_finish exactly once. The library shortens operands' len in
// place without changing their values, so operands are passed as const Num
// and the record is mutable.
#ifndef NUMORA_TOOL_NUM_H
#define NUMORA_TOOL_NUM_H

#include <bignum.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// A failure that ends the command: one line for standard error and the exit
// status (2 for usage errors, 1 for everything else).
struct Failure {
    int status;
    std::string message;
};
[[noreturn]] void fail(std::string message);        // exit status 1
[[noreturn]] void usage(std::string message);       // exit status 2
// Turns a library status into a Failure naming the operation.
void check(int status, const char *what);

class Num {
public:
    Num();                                       // zero
    explicit Num(uint32_t value);
    Num(const Num &other);
    Num(Num &&other) noexcept;
    Num &operator=(const Num &other);
    Num &operator=(Num &&other) noexcept;
    ~Num();

    static Num from_bytes(const uint8_t *bytes, size_t length);   // big-endian, unsigned
    static Num from_bytes(const std::vector<uint8_t> &bytes) {
        return from_bytes(bytes.data(), bytes.size());
    }
    // A random number of exactly `bits` bits, from randombignum.
    static Num random_bits(int32_t bits);

    bignum *raw() const { return &record_; }
    bool is_zero() const;
    bool is_negative() const { return record_.sign < 0 && !is_zero(); }
    bool is_odd() const { return (record_.words[0] & 1) != 0; }
    int32_t bits() const;                        // bit length of the magnitude, 0 for zero
    bool bit(int32_t i) const;
    size_t byte_length() const { return (static_cast<size_t>(bits()) + 7) / 8; }
    // The magnitude big-endian in exactly `length` bytes (the value must fit).
    std::vector<uint8_t> bytes(size_t length) const;
    std::vector<uint8_t> bytes() const { return bytes(byte_length()); }
    Num abs() const;
    Num negated() const;
    // Clears bit i, which must be below the current length, and trims.
    void clear_bit(int32_t i);
    void set_bit(int32_t i);

private:
    void trim();
    mutable bignum record_;
    bool live_ = false;
};

// Signed comparison and magnitude comparison (-1, 0, +1).
int compare(const Num &a, const Num &b);
int compare_abs(const Num &a, const Num &b);
bool operator==(const Num &a, const Num &b);

Num add(const Num &a, const Num &b);
Num sub(const Num &a, const Num &b);
Num mul(const Num &a, const Num &b);
// n - 1 for n >= 1, by big_sub_pos with the library's One.
Num minus_one(const Num &n);
// |a| = q |b| + r with 0 <= r < |b|; b must not be zero.
void divmod_abs(const Num &a, const Num &b, Num *q, Num *r);
// a mod m in [0, m) for any sign of a; m >= 1.
Num mod(const Num &a, const Num &m);
Num mulmod(const Num &a, const Num &b, const Num &m);
// b^e mod m for e >= 0 and m >= 1, any sign of b. An odd m goes to
// big_modexp; an even one is done by square and multiply over big_mul and
// big_div_pos.
Num powmod(const Num &b, const Num &e, const Num &m);
// Odd modulus only, base already reduced and non-negative: big_modexp with
// an optional R^2 mod m.
Num modexp_odd(const Num &base, const Num &e, const Num &m, const Num *rr = nullptr);
Num mont_rr(const Num &m);
// g = u a + v b with g = gcd(|a|, |b|), for any signs of a and b.
void ext_gcd(const Num &a, const Num &b, Num *g, Num *u, Num *v);
// The inverse of a modulo m (m >= 2), or false when gcd(a, m) != 1.
bool inverse(const Num &a, const Num &m, Num *inv);
Num gcd(const Num &a, const Num &b);

// Uniform in [1, bound - 1], from randombignum; bound >= 2.
Num random_below(const Num &bound);
// A probable prime by the library's test (big_nextprime_pos returns n
// itself), after trial division and a base-2 Fermat test that prove most
// composites cheaply.
bool is_prime(const Num &n);
// The smallest prime >= n (2 for n <= 2).
Num next_prime(const Num &n);
// n mod a small divisor d >= 1.
uint32_t mod_word(const Num &n, uint32_t d);
const std::vector<uint32_t> &small_primes();   // the odd primes below 2000

// Text: decimal, or hexadecimal with a 0x prefix, an optional leading '-'.
struct Parsed {
    bool hex = false;
};
Num parse_number(std::string_view text, const char *what, Parsed *format = nullptr);
// Plain hexadecimal digits (an optional 0x prefix), unsigned.
Num parse_hex(std::string_view text, const char *what);
std::vector<uint8_t> parse_hex_bytes(std::string_view text, const char *what);
std::string to_decimal(const Num &n);
std::string to_hex(const Num &n);                // 0x prefix, '-' before it when negative
std::string hex_bytes(const std::vector<uint8_t> &bytes);

}  // namespace tool

#endif
