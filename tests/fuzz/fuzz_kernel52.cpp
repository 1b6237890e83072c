// The radix-2^52 Montgomery kernels against GMP: the scalar model of the
// AVX-512 IFMA instructions, and the instructions themselves where the
// processor has them (bit for bit the model's digits), product and square,
// the result in its own array or in a factor's. Moduli of every size with a
// kernel, from the input's words (with its shapes: all ones, 2^k +- 1,
// sparse words), factors anywhere below 2n, often at its top.
#include <iterator>
#include <string>
#include <vector>

#include "digits52.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora::digit52;
using testsupport::Digits52;
using testsupport::Mpz;
using testsupport::from_digits52;
using testsupport::to_digits52;

namespace {

// A factor below 2n: from the input, or 2n - 1, or 1.
void factor(Input &in, mpz_t x, mpz_srcptr twice, int32_t L) {
    switch (in.byte() % 4) {
    case 0: mpz_sub_ui(x, twice, 1); break;
    case 1: mpz_set_ui(x, 1); break;
    default: {
        Mpz v;
        const Words w = in.number(L + 1);
        mpz_import(v, w.size(), -1, sizeof(uint32_t), 0, 0, w.data());
        mpz_mod(x, v, twice);
    }
    }
}

// The words of the moduli of the kernel whose digit count the byte names:
// by its value where it is one of kSizes, else by its place in them.
int32_t modulus_words(uint8_t named) {
    int32_t D = kSizes[named % std::size(kSizes)];
    for (int32_t d : kSizes)
        if (d == named) D = d;
    int32_t L = 16;
    while (digits_for_words(L) != D) L += 16;
    return L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const int32_t L = modulus_words(in.byte());
    const int32_t D = digits_for_words(L);
    const uint8_t mode = in.byte();
    Mpz n, twice, a, b, radix, inverse, want, got, top, k0;
    {
        Words w = in.odd_number(L, L);
        mpz_import(n, w.size(), -1, sizeof(uint32_t), 0, 0, w.data());
    }
    if (mpz_sizeinbase(n, 2) > size_t(32 * L)) return 0;
    mpz_mul_2exp(twice, n, 1);
    factor(in, a, twice, L);
    factor(in, b, twice, L);
    const bool square = mode & 1;
    if (square) mpz_set(b, a);
    mpz_setbit(radix, mp_bitcnt_t(52 * D));
    if (mpz_cmp_ui(n.v, 1) <= 0 || !mpz_invert(inverse, radix, n)) return 0;
    mpz_mul(want, a, b);
    mpz_mul(want, want, inverse);
    mpz_mod(want, want, n);
    mpz_setbit(top, 52);
    mpz_invert(k0, n, top);
    mpz_sub(k0, top, k0);

    Digits52 an(D), bn(D), nn(D), r(D);
    to_digits52(an, D, a);
    to_digits52(bn, D, b);
    to_digits52(nn, D, n);
    const std::string context = "D=" + std::to_string(D) + " n=" + hex(n) + " a=" + hex(a) +
                                " b=" + hex(b) + (square ? " (square)" : "");
    std::vector<uint64_t> first;
    for (const MontKernel *k : {mont_kernel_model(D), mont_kernel_ifma(D)}) {
        if (k == nullptr) continue;
        // The result in its own array, or in a's.
        uint64_t *out = (mode & 2) ? r.d : an.d;
        Digits52 keep_a(D);
        for (size_t i = 0; i < lanes(D); ++i) keep_a.d[i] = an.d[i];
        if (square)
            k->sqr(out, an.d, nn.d, mpz_get_ui(k0));
        else
            k->mul(out, an.d, bn.d, nn.d, mpz_get_ui(k0));
        std::vector<uint64_t> digits(out, out + lanes(D));
        for (size_t i = 0; i < lanes(D); ++i) an.d[i] = keep_a.d[i];
        for (int32_t i = 0; i < D; ++i)
            check(digits[size_t(i)] >> 52 == 0, std::string(k->name) + ": digit not normalised; " + context);
        for (size_t i = size_t(D); i < lanes(D); ++i)
            check(digits[i] == 0, std::string(k->name) + ": lane above the digits set; " + context);
        from_digits52(got, digits.data(), D);
        check(mpz_cmp(got, twice) < 0, std::string(k->name) + ": result not below 2n; " + context);
        mpz_mod(got, got, n);
        check(mpz_cmp(got, want) == 0, std::string(k->name) + ": wrong product, got " + hex(got) +
                                           " want " + hex(want) + "; " + context);
        if (first.empty())
            first = digits;
        else
            check(digits == first, "IFMA and its model disagree; " + context);
    }
    return 0;
}
