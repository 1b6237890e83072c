// Numbers of the schemes: an owning wrapper around libnumora's record, the
// arithmetic the schemes need, and Frozen, the words of a prepared key's
// number, which no library call ever sees (the library trims its operands
// in place, so a shared record would be written by every thread that used
// it): each operation thaws the numbers it needs into records of its own,
// Bigs or the records of a Frame.
//
// Failures inside are thrown as Error and turned into a Status at the
// public functions (guard); a Big's words are wiped before they are freed.
#ifndef NUMORA_PK_NUMBER_H
#define NUMORA_PK_NUMBER_H

#include <bignum.h>

#include <memory>
#include <utility>
#include <vector>

#include "numora/pk/pk.h"

namespace numora::pk {

struct Error {
    Status status;
};
[[noreturn]] void raise(Status status);
// BIG_SUCCESS passes; the others become Error (out_of_memory, random_failed,
// bad_argument).
void check(int big_status);

// Runs f, a callable returning Status, and turns what it throws into one.
template <typename F>
Status guard(F &&f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (const Error &e) {
        return e.status;
    } catch (const std::bad_alloc &) {
        return Status::out_of_memory;
    } catch (...) {
        return Status::computation_failed;
    }
}

// A non-negative number held in an initialised record with len >= 1.
class Big {
public:
    Big();                                  // zero
    explicit Big(uint32_t value);
    Big(const Big &other);
    Big(Big &&other) noexcept;
    Big &operator=(const Big &other);
    Big &operator=(Big &&other) noexcept;
    ~Big();

    static Big from_bytes(std::span<const uint8_t> bytes);
    bignum *raw() const { return &record_; }
    bool is_zero() const;
    bool is_odd() const { return (record_.words[0] & 1) != 0; }
    int32_t bits() const;
    // The value big-endian in exactly out.size() bytes (it must fit).
    void to_bytes(std::span<uint8_t> out) const;
    Bytes bytes() const;                    // minimal: no leading zero byte
    void set_bit(int32_t i);

private:
    void wipe();
    mutable bignum record_;
    bool live_ = false;
};

int compare(const Big &a, const Big &b);
inline bool operator==(const Big &a, const Big &b) { return compare(a, b) == 0; }
Big add(const Big &a, const Big &b);
Big mul(const Big &a, const Big &b);
Big minus_one(const Big &n);                // n >= 1
Big mod(const Big &a, const Big &m);        // m >= 1
Big mulmod(const Big &a, const Big &b, const Big &m);
// base^e mod m by big_modexp for odd m, base < m; rr = R^2 mod m or null.
Big modexp(const Big &base, const Big &e, const Big &m, const Big *rr = nullptr);
Big mont_rr(const Big &m);
// The inverse of a modulo m (m >= 2), or false when gcd(a, m) != 1.
bool inverse(const Big &a, const Big &m, Big *inv);
// gcd(a, b) for a, b >= 0.
Big gcd(const Big &a, const Big &b);
// A probable prime by the library's test (the next prime from n is n),
// after trial division by the odd primes below 2000 and a base-2 Fermat
// test, which prove most composites at a fraction of the cost.
bool is_probable_prime(const Big &n);

// `bits` random bits with the top one set; uniform in [1, bound - 1].
Big random_bits(int32_t bits, Random &random);
Big random_below(const Big &bound, Random &random);

// The blinded exponent: exponent + j order for a fresh random j of 64 bits
// with its top bit set (so that the exponent's length does not vary). For
// a DSA nonce (order q, g of order q) and an RSA half (order p - 1) the
// power stays the same; every exponent a private-key operation hands to
// big_modexp or big_modexp_crt comes out of this function or of
// blind_exponent below.
Big blinded_exponent(const Big &exponent, const Big &order, Random &random);
// The same on records, with j given (its top bit is set here): result =
// exponent + j order, product a record for j order. result, exponent, order
// and product are four records.
void blind_exponent(bignum *result, bignum *exponent, bignum *order, uint64_t j, bignum *product);

class Frozen {
public:
    Frozen() = default;
    explicit Frozen(const Big &value);
    Frozen(const Frozen &) = default;
    Frozen &operator=(const Frozen &) = default;
    ~Frozen();
    Big thaw() const;
    int32_t bits() const;
    int32_t words() const { return static_cast<int32_t>(words_.size()); }
    // The value into r, which has room for words() of them.
    void copy_to(bignum *r) const;

private:
    std::vector<uint32_t> words_;           // least significant first, trimmed
};

// The records of one operation, carved out of one block of words that is
// wiped when the frame ends: copies of a prepared key's numbers and the
// temporaries, each given room for the largest value it will hold so that
// no library call has to grow it (one allocation for the whole operation).
// A record that grows anyway moves to a block of the library's, which the
// frame wipes and frees as well. For one thread at a time.
class Frame {
public:
    static constexpr int max_records = 32;
    explicit Frame(size_t words);
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;
    ~Frame();
    // A record of value 0 (len 1) with room for `words` words.
    bignum *record(int32_t words);
    // A copy of a prepared number, with room for max(room, its words).
    bignum *copy(const Frozen &number, int32_t room = 0);

private:
    std::unique_ptr<uint32_t[]> block_;
    size_t size_ = 0, used_ = 0;
    bignum records_[max_records];
    int count_ = 0;
};

}  // namespace numora::pk

#endif
