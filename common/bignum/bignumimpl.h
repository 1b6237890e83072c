// Internal interface of numora's integer code.
//
// Every routine below works on `bignum` records (see bignum.h) and follows
// the library's storage rules:
//   - growth: a record that needs more room is grown to exactly the count
//     asked for (big_extend); owned storage is realloc'ed, foreign storage
//     (owned == 0) is replaced by a fresh malloc'ed block and left alone;
//   - trimming: dropping high zero words while len > 1; never changes value;
//   - temporaries: a 65-word array in the caller's frame when the count fits,
//     an exact heap block otherwise (class Temp below), released on every
//     way out.
// Unless a contract says otherwise, a result record may be an operand record,
// operands need len >= 1, and a failing growth leaves the result unchanged.
#ifndef NUMORA_BIGNUMIMPL_H
#define NUMORA_BIGNUMIMPL_H

#include <cassert>
#include <cstdint>
#include <cstdlib>

// The public entry points keep default visibility; everything else in the
// library is hidden (-fvisibility=hidden) and the version script has the
// last word on what is exported.
#pragma GCC visibility push(default)
#include "bignum.h"
#pragma GCC visibility pop
#include "kernels.h"

namespace numora {

// Words in the frame array behind every temporary number.
constexpr int32_t BIG_STACK_WORDS = 65;

// The library's own 1, 2 and 4, read-only. One and Two hold the values of
// the exported records of the same names but are hidden, so that the
// library's uses bind to them at link time: the exported ones go through the
// dynamic symbol table, where a program's own global named One or Two would
// take their place. Code inside this namespace finds these by their plain
// names; at file scope, under `using namespace numora`, the two spellings
// are ambiguous and have to be qualified.
extern bignum One, Two, Four;

// ---- Records (records.cpp) ----------------------------------------------

// The temporaries' rule: buffer when count <= buflen (capacity = buflen,
// owned 0), else malloc(count) (capacity = count, owned 1). len 0, sign +1.
// On failure words = nullptr and nothing else is set.
[[nodiscard]] int big_init1(bignum *number, int32_t count, uint32_t *buffer, int32_t buflen);

// 1 when len <= 0 or all len words are zero, else 0.
int big_is_zero(const bignum *number);

// Trim in place. Stores len only when it changes: the shared constants are
// read by every thread, and an unchanged store would still be a data race.
// The words of a number without its leading zero words, at least one
// (len where len <= 1): the len big_trim leaves.
inline int32_t significant_words(const bignum *number) {
    int32_t n = number->len;
    while (n > 1 && number->words[n - 1] == 0) --n;
    return n;
}
inline void big_trim(bignum *number) {
    const int32_t n = significant_words(number);
    if (n != number->len) number->len = n;
}

// A temporary number: frame array of BIG_STACK_WORDS words, or an exact heap
// block beyond that; whatever it owns when it dies is freed, including a
// block that growth moved it to on the way. Create with init(); a failed
// init is a status, never an exception.
class Temp {
public:
    Temp() { rec_.owned = 0; rec_.words = nullptr; }
    Temp(const Temp &) = delete;
    Temp &operator=(const Temp &) = delete;
    ~Temp() { if (rec_.owned == 1) std::free(rec_.words); }

    [[nodiscard]] int init(int32_t count) {
        return big_init1(&rec_, count, frame_, BIG_STACK_WORDS);
    }
    bignum *get() { return &rec_; }
    bignum *operator->() { return &rec_; }

private:
    bignum rec_;
    uint32_t frame_[BIG_STACK_WORDS];
};

// A temporary number that always lives on the heap (exactly count words).
class HeapTemp {
public:
    HeapTemp() { rec_.owned = 0; rec_.words = nullptr; }
    HeapTemp(const HeapTemp &) = delete;
    HeapTemp &operator=(const HeapTemp &) = delete;
    ~HeapTemp() { if (rec_.owned == 1) std::free(rec_.words); }

    [[nodiscard]] int init(int32_t count) { return big_init1(&rec_, count, nullptr, 0); }
    bignum *get() { return &rec_; }
    bignum *operator->() { return &rec_; }

private:
    bignum rec_;
};

// A heap block of a fixed number of bytes, freed when it dies. Its users
// see it through a typed view, which checks (in debug builds) that what
// they keep there fits.
class HeapBlock {
public:
    HeapBlock() = default;
    HeapBlock(const HeapBlock &) = delete;
    HeapBlock &operator=(const HeapBlock &) = delete;
    ~HeapBlock() { std::free(data_); }

    [[nodiscard]] int init(std::size_t bytes) {
        data_ = std::malloc(bytes);
        bytes_ = bytes;
        return data_ ? BIG_SUCCESS : BIG_OUTOFMEM;
    }
    // The block as count elements of T.
    template <typename T>
    T *view([[maybe_unused]] std::size_t count) {
        assert(count * sizeof(T) <= bytes_);
        return static_cast<T *>(data_);
    }

private:
    void *data_ = nullptr;
    std::size_t bytes_ = 0;
};

// Reads an operand of len 0 (a record fresh from big_init, or an empty byte
// string) as zero: (*this)(x) is x itself when len >= 1, else a canonical
// one-word zero that lives as long as this object. The fast path is one test.
class EmptyAsZero {
public:
    EmptyAsZero() = default;
    EmptyAsZero(const EmptyAsZero &) = delete;
    EmptyAsZero &operator=(const EmptyAsZero &) = delete;
    bignum *operator()(bignum *x) {
        if (x->len > 0) return x;
        word_ = 0;
        zero_ = bignum{1, 1, 1, 0, &word_};
        return &zero_;
    }

private:
    uint32_t word_;
    bignum zero_;
};

// A window: views `of`'s words from word offset k up, with the given len,
// sign +1, owned 0. Arranged by its users so that it never needs to grow.
inline bignum window(bignum *of, int32_t k, int32_t len) {
    return bignum{of->capacity - k, len, 1, 0, of->words + k};
}

// ---- Random numbers (random.cpp) ------------------------------------------

// The host random service randombignum draws from: crypto_init and
// crypto_random of libnumora_random.so.1 itself, looked up under their
// version at the first call, never a definition that the program or another
// library brings under the same names.
struct RandomService {
    int (*init)(void **handle);
    int (*random)(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                  void *reserved);
};
// Puts a scripted service in that place for this process. Only for tests of
// the static archive, and only before the first randombignum call.
void big_use_random_service(const RandomService &service);

// ---- Addition and subtraction (addsub.cpp) ------------------------------

// result = |a| + |b|, sign +1. Grows result to max(len) + 1 first, always;
// len is the longer len, + 1 on a carry out. Not trimmed.
[[nodiscard]] int big_add_abs(bignum *result, bignum *a, bignum *b);

// result[0..count) = (a - b) mod 2^(32 count). result may be a or b.
void big_sub_vec(uint32_t *result, const uint32_t *a, const uint32_t *b, int32_t count);

// ---- Shifts and single-word helpers (words.cpp) -------------------------

// result = floor(|a| / 2); grows to len(a); len(a), minus 1 if the top word
// became zero (halving 1 gives len 0). sign untouched.
[[nodiscard]] int big_half_pos(bignum *result, bignum *a);
// result = 2|a|; grows to len(a) or len(a) + 1 (top bit carried). sign untouched.
[[nodiscard]] int big_double(bignum *result, bignum *a);
// result = |a| 2^s, 0 <= s <= 31; room len(a) + 1; len grows only on a carry
// word. sign = a's. s = 0: big_copy unless result is a.
void big_shiftleft(bignum *result, bignum *a, int32_t s);
// result = floor(|a| / 2^s); room len(a); len = len(a), untrimmed. sign = a's.
void big_shiftright(bignum *result, bignum *a, int32_t s);
// result = |a| d, d < 2^16; room len(a) + 1; len = len(a) + 1 always.
void big_mul16_low(bignum *result, bignum *a, uint32_t d);
// result = |a| d 2^16, d < 2^16; room len(a) + 1; len = len(a) + 1 always.
void big_mul16_high(bignum *result, bignum *a, uint32_t d);
// |a| mod d, 1 <= d <= 2^16; 0 for len 0. Masks when d is a power of two.
uint32_t big_mod16_pos(const bignum *a, uint32_t d);
// Significant bits of |a| (0 for zero); high zero words don't count.
int32_t big_numbits(const bignum *a);
// result = |a| - |b| 2^(32k), k = len(a) - len(b); room len(a); len = len(a).
// Needs the top len(b) words of a to be >= |b|. sign untouched.
void big_sub_pos_high(bignum *result, bignum *a, bignum *b);
// Compares the top len(b) words of a with |b|; len(a) >= len(b).
int big_cmp_abs_high(bignum *a, bignum *b);

// ---- Multiplication (mul.cpp) -------------------------------------------

// P += m Q over n words (n >= 1, P and Q disjoint); returns the carry word k
// with P + m Q = P' + k 2^(32 n).
uint32_t big_mul_add_vec(uint32_t *accumulator, const uint32_t *factor, int32_t n,
                         uint32_t multiplier);

#if NUMORA_LIMB64
// t[0 .. lx + ly) = x y over words, lx >= ly >= 2, t disjoint from both (its
// words need no initial value): the limb product of the even-length low
// parts over the given rows, and a word row for each odd top word.
void big_mul_words(const limb64::LimbRows &rows, uint32_t *t, const uint32_t *x, int32_t lx,
                   const uint32_t *y, int32_t ly);
// big_mul_words over the kernel table's rows: big_mul's product where the
// build has 64-bit limbs.
void big_mul_limb64(uint32_t *t, const uint32_t *x, int32_t lx, const uint32_t *y, int32_t ly);
#endif

// ---- Division (div.cpp) ---------------------------------------------------

// big_div_pos by half-word quotient digits, its method where the build has
// no 64-bit limbs (elsewhere it finds whole limbs); kept callable for
// comparison.
[[nodiscard]] int big_div_pos_halves(bignum *quotient, bignum *remainder, bignum *dividend,
                                     bignum *divisor);
#if NUMORA_LIMB64
// big_div_pos with whole-limb digits over the given rows.
[[nodiscard]] int big_div_pos_rows(const limb64::LimbRows &rows, bignum *quotient,
                                   bignum *remainder, bignum *dividend, bignum *divisor);
#endif

// ---- Montgomery arithmetic (mont.cpp) -----------------------------------

// -w^-1 mod 2^32 for odd w, bit-serially.
uint32_t big_n0(uint32_t w);
// -n^-1 mod 2^64 from n0 = big_n0(n's low word) and n's low 64 bits: one
// Newton step x <- x (2 - n x) doubles the correct low bits of an inverse.
inline uint64_t big_n0_64(uint32_t n0, uint64_t n_low) {
    uint64_t inv = uint32_t(uint64_t(0) - uint64_t(n0));  // n^-1 mod 2^32
    inv *= 2 - n_low * inv;
    return uint64_t(0) - inv;
}
// result = a b R^-1 mod n, R = 2^(32 len(n)); result needs capacity >= 2L + 1
// after big_mul (it never grows it beyond the product). result may be a.
[[nodiscard]] int big_mont_mul(bignum *result, bignum *a, bignum *b, bignum *n, uint32_t n0);
// result = a R mod n; rr = R^2 mod n or null (then computed here).
// result may be a; written only by the final copy.
[[nodiscard]] int big_mont_conv(bignum *result, bignum *a, bignum *n, uint32_t n0, bignum *rr);

// ---- Modular exponentiation (modexp.cpp) --------------------------------

// big_modexp with the scan on the given radix-2^52 kernel where it has the
// modulus's size (null, or another size: the kernel big_modexp would choose
// otherwise); modulus trimmed. big_modexp passes its own choice; the tests
// pass the model of the IFMA kernel, on any processor.
[[nodiscard]] int big_modexp_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr,
                  const digit52::MontKernel *digits);
// big_modexp(result, base, exponent, modulus, rr), then
// big_modexp(result2, base2, exponent2, modulus2, rr2), with the same
// values and statuses. Where one radix-2^52 kernel serves both moduli, the
// two scans run side by side on its pair product: the second
// exponentiation's records and arrays are made before the first's are
// freed (the same allocations, in another order). The two share no record
// but their exponents and moduli may be the same.
[[nodiscard]] int big_modexp2(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                              bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                              bignum *modulus2, bignum *rr2);
// big_modexp2 with each scan on the given radix-2^52 kernel, as
// big_modexp_on; side by side where both are the same kernel of the
// moduli's size.
[[nodiscard]] int big_modexp2_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                                 bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                                 bignum *modulus2, bignum *rr2, const digit52::MontKernel *digits,
                                 const digit52::MontKernel *digits2);

// ---- Number theory ------------------------------------------------------

// result = floor(sqrt(n)), n >= 0 (0 for 0). (sqrt.cpp)
[[nodiscard]] int big_sqrt_pos(bignum *result, bignum *n);
// *symbol = Jacobi (Kronecker for even b) symbol (a/b), b >= 1. (jacobi.cpp)
[[nodiscard]] int big_Jacobi_pos(int *symbol, bignum *a, bignum *b);
// v_prev = V_{k-1} mod n, v_k = V_k mod n for the Lucas sequence with
// parameters P and Q = 1; k >= 1 (k = 1: 2 and P, unreduced), n >= 2,
// P <= n. (lucas.cpp)
[[nodiscard]] int big_Lucas(bignum *v_prev, bignum *v_k, bignum *P, bignum *k, bignum *n);
// big_Lucas by products and long divisions at every size: its method
// everywhere but for odd n of up to 31 words where the build has 64-bit
// limbs, where Montgomery products replace them; kept callable for
// comparison. (lucas.cpp)
[[nodiscard]] int big_Lucas_divisions(bignum *v_prev, bignum *v_k, bignum *P, bignum *k,
                                      bignum *n);
// 1 probable prime, 0 composite (or 0, 1), negative status on failure.
// Strong base-2 test, perfect-square test, Lucas test. (prime.cpp)
[[nodiscard]] int big_isprime_pos(bignum *n);
// Odd candidates in one run of the next-prime search.
constexpr int32_t BIG_SIEVE_RUN = 1000;
// The sieve's bound for candidates of len words: 2^16, or 2^18 from 24
// words on, where the tests of the survivors cost the most.
constexpr uint32_t big_sieve_bound(int32_t len) {
    return len >= 24 ? uint32_t(1) << 18 : uint32_t(1) << 16;
}
// struck[j], j < BIG_SIEVE_RUN, is set when c0 + 2j (c0 odd, len >= 1) has an
// odd prime divisor below big_sieve_bound(len(c0)) other than itself;
// struck[0] never is, so a run's first candidate is always tested. (sieve.cpp)
void big_sieve_run(bool *struck, const bignum *c0);

}  // namespace numora

#endif  // NUMORA_BIGNUMIMPL_H
