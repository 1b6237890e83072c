// What the fuzz targets share: operands decoded from the fuzz input in the
// shapes that break carries, result records of every kind of storage, and
// the report that ends the run when the library and GMP disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gmp_bridge.h"

namespace fuzz {

using Words = std::vector<uint32_t>;

// Reads the fuzz input front to back; past its end every read gives 0.
class Input {
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint32_t word();
    uint32_t below(uint32_t n) { return n ? word() % n : 0; }
    bool flag() { return byte() & 1; }
    bool exhausted() const { return pos_ >= size_; }

    // Up to max_words significant words, then up to three leading zero
    // words kept in the length; at least one word (zero is {0}). Shapes:
    // words from the input, pseudo-random words seeded from it, all ones,
    // a lone top bit 2^k, 2^k + 1, 2^k - 1, and words each drawn from
    // {0, 1, 2^31, 2^32 - 1, random}.
    Words number(int32_t max_words, int32_t min_words = 0);
    // The same, odd and without leading zero words.
    Words odd_number(int32_t max_words, int32_t min_words = 1);

private:
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
};

// A record holding a value, in one of the storages a caller can hand over:
// the library's heap at exactly the length, the heap with spare room, or
// caller storage (owned 0) with guard words checked by check_guards.
class Record {
public:
    enum Kind { Exact, Roomy, Caller };
    Record(const Words &w, int32_t sign, Kind kind);
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;
    ~Record();
    bignum *get() { return caller_ ? caller_->get() : &rec_; }
    static Kind kind_from(Input &in) { return Kind(in.byte() % 3); }
    // Ends the run when a call wrote outside caller storage.
    void check_guards(const char *what);

private:
    bignum rec_{};
    std::unique_ptr<testsupport::CallerRecord> caller_;
};

// Hexadecimal of a value, for reports.
std::string hex(const bignum *n);
std::string hex(mpz_srcptr x);
std::string hex(const Words &w, int32_t sign = 1);

// Prints the report and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const std::string &report);
void check(bool ok, const std::string &report);
// Value and sign of a record against GMP (a zero counts as +1 or as
// zero_sign when given).
void expect_value(const char *what, bignum *got, mpz_srcptr want, const std::string &context);
void expect_status(const char *what, int got, int want, const std::string &context);

}  // namespace fuzz
