// Products over 64-bit limbs: schoolbook rows, a squaring that forms each
// cross product once, and Karatsuba's split above a threshold (Knuth vol. 2,
// 4.3.3), with its working storage in this frame.
#include <cstring>

#include "limb64.h"

namespace numora::limb64 {

namespace {

// Word offset of limb i.
inline uint32_t *limb(uint32_t *p, int32_t i) { return p + 2 * i; }
inline const uint32_t *limb(const uint32_t *p, int32_t i) { return p + 2 * i; }

// r[0 .. n) += c, returns the carry out.
uint64_t add_1(uint32_t *r, int32_t n, uint64_t c) {
    for (int32_t i = 0; i < n && c != 0; ++i) {
        uint64_t s = load(limb(r, i)) + c;
        store(limb(r, i), s);
        c = s < c;
    }
    return c;
}

void copy_limbs(uint32_t *r, const uint32_t *a, int32_t n) {
    std::memcpy(r, a, sizeof(uint32_t) * 2 * std::size_t(n));
}

// d = |a - b|, a of an limbs, b of bn limbs, an - bn in {0, 1}; true when a < b.
bool abs_diff(uint32_t *d, const uint32_t *a, int32_t an, const uint32_t *b, int32_t bn) {
    bool below = false;
    if (an == bn || load(limb(a, bn)) == 0) {
        for (int32_t i = bn - 1; i >= 0; --i) {
            uint64_t x = load(limb(a, i)), y = load(limb(b, i));
            if (x != y) {
                below = x < y;
                break;
            }
        }
    }
    if (below) {
        sub_n(d, b, a, bn);
        if (an > bn) store(limb(d, bn), 0);
    } else {
        uint64_t borrow = sub_n(d, a, b, bn);
        if (an > bn) store(limb(d, bn), load(limb(a, bn)) - borrow);
    }
    return below;
}

// Longest u that the windowed basecase takes (its scratch is in the frame).
constexpr int32_t kWindowMaxLimbs = 2 * kKaratsubaMaxLimbs;

// r[0 .. un + vn) = u v, un >= vn >= 1: 16 limbs by 16 in one piece where
// the rows have that product; otherwise v in pieces of 8 or 4 limbs, each
// piece's product made in a window of accumulators and added onto what the
// pieces before it left (the first is written in place); a last 1 .. 3
// limbs of v go row by row, as does all of a product with a shorter v or a
// longer u.
// The pieces of v from limb k on, the first piece written already; the
// scratch for their products is in this frame, apart from basecase's, so
// that products of one piece need none.
__attribute__((noinline)) void later_pieces(const LimbRows &rows, uint32_t *r, const uint32_t *u,
                                            int32_t un, const uint32_t *v, int32_t vn, int32_t k) {
    alignas(16) uint32_t piece[2 * (kWindowMaxLimbs + 8)];
    while (vn - k >= 4) {
        const int32_t w = vn - k >= 8 ? 8 : 4;
        (w == 8 ? rows.window8 : rows.window4)(piece, u, un, limb(v, k));
        uint64_t c = add_n(limb(r, k), limb(r, k), piece, un);
        copy_limbs(limb(r, k + un), limb(piece, un), w);
        add_1(limb(r, k + un), w, c);
        k += w;
    }
    for (; k < vn; ++k) store(limb(r, un + k), rows.addmul_1(limb(r, k), u, un, load(limb(v, k))));
}

void basecase(const LimbRows &rows, uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
              int32_t vn) {
    if (un == vn && un == 16 && rows.mul16 != nullptr) return rows.mul16(r, u, v);
    if (vn < 4 || un > kWindowMaxLimbs || rows.window8 == nullptr) {
        rows.basecase(r, u, un, v, vn);
        return;
    }
    const int32_t w = vn >= 8 ? 8 : 4;
    (w == 8 ? rows.window8 : rows.window4)(r, u, un, v);
    if (vn > w) later_pieces(rows, r, u, un, v, vn, w);
}

// r[0 .. 2n) = u u: the cross products u_i u_j, i < j, once, doubled, and
// the squares u_i^2 added on the diagonal.
void sqr_basecase(const LimbRows &rows, uint32_t *r, const uint32_t *u, int32_t n) {
    if (n == 1) {
        u128 p = u128(load(u)) * load(u);
        store(r, uint64_t(p));
        store(limb(r, 1), uint64_t(p >> 64));
        return;
    }
    // Row i adds u_i u[i + 1 .. n) at limb 2i + 1; its carry lands on limb
    // i + n, which no earlier row reached.
    store(r, 0);
    store(limb(r, n), rows.mul_1(limb(r, 1), limb(u, 1), n - 1, load(u)));
    for (int32_t i = 1; i < n - 1; ++i)
        store(limb(r, n + i),
              rows.addmul_1(limb(r, 2 * i + 1), limb(u, i + 1), n - 1 - i, load(limb(u, i))));
    store(limb(r, 2 * n - 1), 0);
    // 2 C + sum u_i^2 2^(128 i) < 2^(128 n): the last shifted-out bit and
    // the last carry are zero.
    uint64_t bit = 0, c = 0;
    for (int32_t i = 0; i < n; ++i) {
        uint64_t lo = load(limb(r, 2 * i)), hi = load(limb(r, 2 * i + 1));
        uint64_t lo2 = lo << 1 | bit, hi2 = hi << 1 | lo >> 63;
        bit = hi >> 63;
        u128 sq = u128(load(limb(u, i))) * load(limb(u, i));
        u128 s = u128(lo2) + uint64_t(sq) + c;
        store(limb(r, 2 * i), uint64_t(s));
        s = u128(hi2) + uint64_t(sq >> 64) + uint64_t(s >> 64);
        store(limb(r, 2 * i + 1), uint64_t(s));
        c = uint64_t(s >> 64);
    }
}

// Squares have the cheaper basecase, so they split later.
constexpr int32_t kKaratsubaSquareLimbs = 32;

// Scratch words of kmul for n limbs: the product of the differences and,
// after the recursive calls, the sum of the outer products, each 2 hh limbs.
constexpr int32_t kmul_scratch_words(int32_t n) {
    if (n < kKaratsubaLimbs) return 0;
    const int32_t hh = n - n / 2, deeper = kmul_scratch_words(hh);
    return 4 * hh + (deeper > 4 * hh ? deeper : 4 * hh);
}

constexpr int32_t max_kmul_scratch_words() {
    int32_t most = 0;
    for (int32_t n = 1; n <= kKaratsubaMaxLimbs; ++n)
        if (kmul_scratch_words(n) > most) most = kmul_scratch_words(n);
    return most;
}

constexpr int32_t kKmulScratchWords = max_kmul_scratch_words();

// r[0 .. 2n) = x y, both n limbs (the square when x == y), r disjoint from
// both. With x = x0 + x1 B^h, y = y0 + y1 B^h (B = 2^64, h = n / 2):
// x y = z0 + (z0 + z2 - (x1 - x0)(y1 - y0)) B^h + z2 B^(2h), z0 = x0 y0,
// z2 = x1 y1; the middle term is x0 y1 + x1 y0 >= 0.
void kmul(const LimbRows &rows, uint32_t *r, const uint32_t *x, const uint32_t *y, int32_t n,
          uint32_t *scratch) {
    const bool square = x == y;
    if (n < (square ? kKaratsubaSquareLimbs : kKaratsubaLimbs)) {
        if (square && rows.square_by_rows)
            sqr_basecase(rows, r, x, n);
        else
            basecase(rows, r, x, n, y, n);
        return;
    }
    const int32_t h = n / 2, hh = n - h;
    const uint32_t *x1 = limb(x, h), *y1 = limb(y, h);
    // |x1 - x0| and |y1 - y0| in r until z0 overwrites them.
    uint32_t *dx = r, *dy = limb(r, hh);
    bool negative = abs_diff(dx, x1, hh, x, h);
    if (square) {
        dy = dx;
        negative = false;  // (x1 - x0)^2 is never negative
    } else {
        negative ^= abs_diff(dy, y1, hh, y, h);
    }
    uint32_t *t = scratch, *rest = limb(scratch, 2 * hh);
    kmul(rows, t, dx, dy, hh, rest);
    kmul(rows, r, x, y, h, rest);
    kmul(rows, limb(r, 2 * h), x1, y1, hh, rest);

    // w = z0 + z2 (+ or -) t, with the carry limb cw: the middle term,
    // never negative.
    uint32_t *w = rest;
    const uint32_t *z2 = limb(r, 2 * h);
    uint64_t cw = add_n(w, z2, r, 2 * h);
    if (hh > h) {
        copy_limbs(limb(w, 2 * h), limb(z2, 2 * h), 2 * (hh - h));
        cw = add_1(limb(w, 2 * h), 2 * (hh - h), cw);
    }
    if (negative)
        cw += add_n(w, w, t, 2 * hh);
    else
        cw -= sub_n(w, w, t, 2 * hh);
    uint64_t c = add_n(limb(r, h), limb(r, h), w, 2 * hh);
    add_1(limb(r, h + 2 * hh), h, c + cw);
}

}  // namespace

namespace {

// limbs_mul from the Karatsuba split on, with its scratch in this frame.
__attribute__((noinline)) void karatsuba_mul(const LimbRows &rows, uint32_t *r, const uint32_t *u,
                                             int32_t un, const uint32_t *v, int32_t vn) {
    alignas(16) uint32_t scratch[kKmulScratchWords + 4 * kKaratsubaMaxLimbs];
    kmul(rows, r, u, v, vn, scratch);
    // A longer u in pieces of vn limbs; each piece's product is added onto
    // the high half its predecessor left, and the last, shorter piece is a
    // schoolbook product.
    uint32_t *piece = scratch + kKmulScratchWords;
    for (int32_t k = vn; k < un; k += vn) {
        const int32_t len = un - k < vn ? un - k : vn;
        if (len == vn)
            kmul(rows, piece, limb(u, k), v, vn, scratch);
        else
            basecase(rows, piece, v, vn, limb(u, k), len);
        uint64_t c = add_n(limb(r, k), limb(r, k), piece, vn);
        copy_limbs(limb(r, k + vn), limb(piece, vn), len);
        add_1(limb(r, k + vn), len, c);
    }
}

}  // namespace

void limbs_mul(const LimbRows &rows, uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
               int32_t vn) {
    if (vn >= kKaratsubaLimbs && vn <= kKaratsubaMaxLimbs) {
        karatsuba_mul(rows, r, u, un, v, vn);
    } else if (u == v && un == vn && rows.square_by_rows) {
        sqr_basecase(rows, r, u, un);
    } else {
        basecase(rows, r, u, un, v, vn);
    }
}

}  // namespace numora::limb64
