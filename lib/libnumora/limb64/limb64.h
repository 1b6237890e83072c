// Products and quotients over 64-bit limbs, behind big_mul and big_div_pos
// on every 64-bit processor that builds them (NUMORA_LIMB64). A limb is two
// 32-bit words, least significant first, which on the little-endian
// processors this code serves is the limb's own byte order; the arrays below
// are word arrays read and written a limb at a time, so they need no
// alignment beyond that of a word. Nothing here allocates: the working
// storage of the products lives in the frame of limbs_mul.
#ifndef NUMORA_LIMB64_H
#define NUMORA_LIMB64_H

#include <bit>
#include <cstdint>
#include <cstring>

#include "u128.h"

namespace numora::limb64 {

static_assert(std::endian::native == std::endian::little,
              "a word array is read as limbs in place: low word first");

using numora::u128;

// Limb k of a word array: words 2k and 2k + 1.
inline uint64_t load(const uint32_t *p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(uint32_t *p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

// One row of a schoolbook product, n >= 1 limbs; r and u are the same
// array or disjoint.
//   mul_1:    r = u v,       returns the limb above (u v div 2^(64 n));
//   addmul_1: r = r + u v,   returns the carry limb c: r + u v = r' + c 2^(64 n);
//   submul_1: r = r - u v,   returns the borrow limb b: r - u v = r' - b 2^(64 n).
using RowOp = uint64_t (*)(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);

// r[0 .. un + vn) = u v by rows, un >= vn >= 1, r disjoint from u and v.
using Basecase = void (*)(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
                          int32_t vn);

// r[0 .. un + w) = u v[0 .. w), un >= 1, for a short factor of w = 8 or 4
// limbs; r disjoint from u and v. Null where the rows have no such kernel
// (the basecase then takes every product whole).
using Window = void (*)(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v);

// r[0 .. 2n) = u v for u and v of a fixed n limbs (u may be v); r disjoint
// from both.
using FixedProduct = void (*)(uint32_t *r, const uint32_t *u, const uint32_t *v);

// r = a + b or a - b over n >= 1 limbs (r may be a or b); returns the
// carry or the borrow. The portable C++ ones are in limb64/carry64.cpp; a
// processor folder may build its own in their place (amd64/carry64.cpp).
uint64_t add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);
uint64_t sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);

// (hi 2^64 + lo) / d for hi < d, which keeps the quotient below 2^64; the
// remainder goes to *rem. Called once per division, for the reciprocal of
// the divisor; a processor folder may build its own with its division
// instruction (amd64/carry64.cpp).
uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem);

// floor((2^192 - 1) / (d1 2^64 + d0)) - 2^64 for d1 >= 2^63: the reciprocal
// of a normalised divisor's top two limbs (with d0 = 0, of d1 alone) that
// limbs_divide forms once per division.
uint64_t reciprocal_3by2(uint64_t d1, uint64_t d0);

struct LimbRows {
    RowOp mul_1;
    RowOp addmul_1;
    RowOp submul_1;
    Basecase basecase;
    Window window8;
    Window window4;
    // Squares below the Karatsuba split form each cross product once (half
    // the products, in short rows); false where the window's full product
    // is the faster of the two (measured: 5 to 20 % with mulx on Zen 3).
    bool square_by_rows;
    const char *name;
    // The product of 16 limbs by 16 in one piece (the Montgomery kernel's
    // product rows), where the rows have it: the basecase takes it in place
    // of the window's pieces.
    FixedProduct mul16 = nullptr;
};

// The rows in plain C++ over unsigned __int128: every processor's, and the
// reference the others are checked against. The rows in use are the kernel
// table's (kernels.h).
extern const LimbRows kPortableRows;
inline const LimbRows &limb_rows_portable() { return kPortableRows; }

// Products at or above this many limbs (both factors) split by Karatsuba,
// up to kKaratsubaMaxLimbs; beyond that they stay schoolbook, so the frame
// scratch is bounded.
constexpr int32_t kKaratsubaLimbs = 28;
constexpr int32_t kKaratsubaMaxLimbs = 160;

// r[0 .. un + vn) = u v over limbs, un >= vn >= 1, r disjoint from both.
// u and v may be the same array with un = vn: then the square is formed
// with every cross product once.
void limbs_mul(const LimbRows &rows, uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
               int32_t vn);

// Knuth vol. 2, 4.3.1, Algorithm D over limbs. u holds ul limbs and utop
// the limb above them, v holds n >= 1 limbs with its top bit set, utop <
// v's top limb, ul >= n. The ul - n + 1 quotient limbs go to q, written as
// words from the lowest up and only below q_words (the words above must be
// zero by the caller's bounds); the remainder is left in u[0 .. n).
void limbs_divide(const LimbRows &rows, uint32_t *q, int32_t q_words, uint32_t *u, int32_t ul,
                  uint64_t utop, const uint32_t *v, int32_t n);

}  // namespace numora::limb64

#endif  // NUMORA_LIMB64_H
