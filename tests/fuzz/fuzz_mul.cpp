// big_mul against GMP: value, sign (a zero product is +1), a trimmed result,
// factors trimmed but unchanged, every aliasing (into either factor, squares
// in place and from one record). With 64-bit limbs the limb products are
// compared on their own as well, over every set of rows the machine runs
// (portable, BMI2/ADX): schoolbook, Karatsuba and the squares.
#include <utility>

#include "bignumimpl.h"
#include "fuzz.h"
#include "kernel_sets.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

namespace {
constexpr size_t kGuards = 4;
constexpr uint32_t kGuard = 0x5A5A5A5Au;
bool guards_intact(const Words &w) {
    for (size_t i = 0; i < kGuards; ++i)
        if (w[i] != kGuard || w[w.size() - 1 - i] != kGuard) return false;
    return true;
}
enum Alias { Separate, IntoA, IntoB, SquareSeparate, SquareInPlace };
const char *kAliases[] = {"(r, a, b)", "(a, a, b)", "(b, a, b)", "(r, a, a)", "(a, a, a)"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const Alias alias = Alias(in.byte() % 5);
    const bool square = alias == SquareSeparate || alias == SquareInPlace;
    const Words aw = in.number(140);
    const int32_t as = in.flag() ? -1 : 1;
    const Words bw = square ? aw : in.number(140);
    const int32_t bs = square ? as : in.flag() ? -1 : 1;

    Record a(aw, as, Record::kind_from(in));
    Record b(bw, bs, Record::kind_from(in));
    Record sep(Words{7, 7}, -1, Record::kind_from(in));
    bignum *ra = a.get();
    bignum *rb = square ? ra : b.get();
    bignum *res = alias == Separate || alias == SquareSeparate ? sep.get() : alias == IntoB ? rb : ra;
    const std::string context = std::string("big_mul") + kAliases[alias] + " a=" + hex(aw, as) +
                                " (len " + std::to_string(aw.size()) + ") b=" + hex(bw, bs) +
                                " (len " + std::to_string(bw.size()) + ")";

    Mpz A(ra), B(rb), want;
    mpz_mul(want, A, B);
    expect_status("big_mul", big_mul(res, ra, rb), BIG_SUCCESS, context);
    a.check_guards("big_mul");
    b.check_guards("big_mul");
    sep.check_guards("big_mul");
    expect_value("big_mul", res, want, context);
    check(res->sign == (mpz_sgn(want.v) < 0 ? -1 : 1), "sign of the product; " + context);
    const int32_t want_len = int32_t((mpz_sizeinbase(want, 2) + 31) / 32);
    check(res->len == want_len, "len " + std::to_string(res->len) + ", expected " +
                                    std::to_string(want_len) + " (trimmed); " + context);
    for (bignum *f : {ra, rb}) {
        if (f == res) continue;
        Mpz now(f);
        check(mpz_cmp(now, f == ra ? A : B) == 0, "a factor changed its value; " + context);
        check(f->len == 1 || f->words[f->len - 1] != 0, "a factor was not trimmed; " + context);
    }

#if NUMORA_LIMB64
    // The limb product alone: t = x y for lx >= ly >= 2 significant words.
    Words x = aw, y = bw;
    while (x.size() > 1 && x.back() == 0) x.pop_back();
    while (y.size() > 1 && y.back() == 0) y.pop_back();
    if (x.size() < y.size()) std::swap(x, y);
    if (x.size() >= 2 && y.size() >= 2) {
        Words t(x.size() + y.size(), 0);
        big_mul_limb64(t.data(), x.data(), int32_t(x.size()), y.data(), int32_t(y.size()));
        Record tr(t, 1, Record::Exact);
        Mpz abs_want;
        mpz_abs(abs_want, want);
        expect_value("big_mul_limb64", tr.get(), abs_want, context);
        for (const limb64::LimbRows *rows : testsupport::limb_row_sets()) {
            // Guard words around the product: ASan does not see the rows'
            // assembly.
            Words u(x.size() + y.size() + 2 * kGuards, kGuard);
            big_mul_words(*rows, u.data() + kGuards, x.data(), int32_t(x.size()), y.data(),
                          int32_t(y.size()));
            check(guards_intact(u), std::string("mul_words wrote outside its product, rows ") +
                                        rows->name + "; " + context);
            Record ur(Words(u.begin() + kGuards, u.end() - kGuards), 1, Record::Exact);
            expect_value((std::string("mul_words, rows ") + rows->name).c_str(), ur.get(), abs_want,
                         context);
            // The square of x's even-length low part, every cross product once.
            const int32_t limbs = int32_t(x.size() / 2);
            Words sq(4 * size_t(limbs) + 2 * kGuards, kGuard);
            limb64::limbs_mul(*rows, sq.data() + kGuards, x.data(), limbs, x.data(), limbs);
            check(guards_intact(sq), std::string("limbs_mul wrote outside its square, rows ") +
                                         rows->name + "; " + context);
            Record sr(Words(sq.begin() + kGuards, sq.end() - kGuards), 1, Record::Exact);
            Record low(Words(x.begin(), x.begin() + 2 * limbs), 1, Record::Exact);
            Mpz square_want(low.get());
            mpz_mul(square_want, square_want, square_want);
            expect_value((std::string("limbs_mul square, rows ") + rows->name).c_str(), sr.get(),
                         square_want, context);
        }
    }
#endif
    return 0;
}
