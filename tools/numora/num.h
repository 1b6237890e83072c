// Numbers of the numora tool: an owning wrapper around the library's number
// record, and the failures that end a command. The arithmetic is in arith.h,
// primality in primes.h, text in text.h.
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

}  // namespace tool

#endif
