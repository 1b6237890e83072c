// The rows of the limb products in plain C++ over unsigned __int128: every
// processor's, and the reference the others are checked against.
#include "limb64.h"

namespace numora::limb64 {

namespace {

// (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1: product, limb and carry fit.
uint64_t portable_mul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 t = u128(load(u + 2 * i)) * v + carry;
        store(r + 2 * i, uint64_t(t));
        carry = uint64_t(t >> 64);
    }
    return carry;
}

uint64_t portable_addmul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 t = u128(load(u + 2 * i)) * v + load(r + 2 * i) + carry;
        store(r + 2 * i, uint64_t(t));
        carry = uint64_t(t >> 64);
    }
    return carry;
}

uint64_t portable_submul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 p = u128(load(u + 2 * i)) * v + borrow;
        uint64_t low = uint64_t(p), ri = load(r + 2 * i);
        store(r + 2 * i, ri - low);
        borrow = uint64_t(p >> 64) + (ri < low);
    }
    return borrow;
}

// Column by column (product scanning, Comba): limb k is the sum of the
// limb products u_i v_(k-i) plus what carried out of limb k - 1, held in
// 192 bits: at most 2^31 products below 2^128 each, so top stays below 2^31.
// Plain C++ keeps the column sum in registers, where rows would store and
// reload every limb.
void portable_basecase(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v, int32_t vn) {
    u128 acc = 0;
    uint64_t top = 0;
    for (int32_t k = 0; k < un + vn - 1; ++k) {
        const int32_t first = k < vn ? 0 : k - vn + 1, last = k < un ? k : un - 1;
        const uint32_t *ui = u + 2 * first, *vj = v + 2 * (k - first);
        for (int32_t i = first; i <= last; ++i, ui += 2, vj -= 2) {
            u128 p = u128(load(ui)) * load(vj);
            acc += p;
            top += acc < p;
        }
        store(r + 2 * k, uint64_t(acc));
        acc = (acc >> 64) | (u128(top) << 64);
        top = 0;
    }
    store(r + 2 * (un + vn - 1), uint64_t(acc));
}

}  // namespace

extern constexpr LimbRows kPortableRows{portable_mul_1,    portable_addmul_1, portable_submul_1,
                                        portable_basecase, nullptr,           nullptr,
                                        true,              "portable"};

}  // namespace numora::limb64
