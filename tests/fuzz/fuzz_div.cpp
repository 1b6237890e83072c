// big_div_pos against GMP: quotient (sign +1) and remainder (the dividend's
// sign), both trimmed, for every aliasing the interface allows: either
// output the dividend or the divisor, either output absent. The half-word
// method that 64-bit-limb builds keep for comparison, and there the
// whole-limb method over every set of rows the machine runs, see the same
// operands.
#include "bignumimpl.h"
#include "fuzz.h"
#include "kernel_sets.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

namespace {

enum Out { None, Sep, A, B };
const char *kOut[] = {"null", "sep", "a", "b"};
// (quotient, remainder) pairs: distinct records, never the same one.
constexpr Out kPairs[][2] = {{Sep, Sep}, {A, Sep}, {Sep, A}, {B, Sep}, {Sep, B}, {A, B},
                             {B, A},     {Sep, None}, {None, Sep}, {None, A}, {A, None},
                             {None, B},  {B, None},  {None, None}};
constexpr int kPairCount = sizeof kPairs / sizeof kPairs[0];

// divide: int(bignum *q, bignum *r, bignum *a, bignum *b).
template <class Divide>
void run(const char *name, Divide divide, const Words &aw, int32_t as, const Words &bw,
         int32_t bs, int pair, Input &in) {
    const Out qo = kPairs[pair][0], ro = kPairs[pair][1];
    Record a(aw, as, Record::kind_from(in));
    Record b(bw, bs, Record::kind_from(in));
    Record q(Words{0xDEAD}, -1, Record::kind_from(in));
    Record r(Words{0xBEEF, 1}, -1, Record::kind_from(in));
    auto pick = [&](Out o, Record &own) -> bignum * {
        return o == None ? nullptr : o == Sep ? own.get() : o == A ? a.get() : b.get();
    };
    bignum *qp = pick(qo, q), *rp = pick(ro, r);
    const std::string context = std::string(name) + "(" + kOut[qo] + ", " + kOut[ro] +
                                ", a, b) a=" + hex(aw, as) + " (len " + std::to_string(aw.size()) +
                                ") b=" + hex(bw, bs) + " (len " + std::to_string(bw.size()) + ")";
    Mpz A_(a.get()), B_(b.get()), wq, wr;
    const bool zero = mpz_sgn(B_.v) == 0;
    const int status = divide(qp, rp, a.get(), b.get());
    a.check_guards(name);
    b.check_guards(name);
    q.check_guards(name);
    r.check_guards(name);
    if (zero) {
        expect_status(name, status, BIG_DIVZERO, context);
        return;
    }
    expect_status(name, status, BIG_SUCCESS, context);
    mpz_abs(A_, A_);
    mpz_abs(B_, B_);
    mpz_tdiv_qr(wq, wr, A_, B_);
    if (qp) {
        expect_value("quotient", qp, wq, context);
        check(qp->sign == 1, "quotient sign; " + context);
        check(qp->len == 1 || qp->words[qp->len - 1] != 0, "quotient not trimmed; " + context);
    }
    if (rp) {
        if (as < 0) mpz_neg(wr, wr);
        Mpz got(rp);
        check(mpz_cmpabs(got, wr) == 0, "remainder " + hex(rp) + ", expected " + hex(wr) + "; " + context);
        check(rp->sign == as, "remainder sign " + std::to_string(rp->sign) + "; " + context);
        check(rp->len == 1 || rp->words[rp->len - 1] != 0, "remainder not trimmed; " + context);
    }
    // An operand that is not an output keeps its value.
    for (Record *op : {&a, &b}) {
        bignum *p = op->get();
        if (p == qp || p == rp) continue;
        Mpz now(p);
        mpz_abs(now, now);
        check(mpz_cmp(now, op == &a ? A_ : B_) == 0, "an operand changed; " + context);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const int pair = in.byte() % kPairCount;
    const Words aw = in.number(140);
    const int32_t as = in.flag() ? -1 : 1;
    // Divisors up to the dividend's length and a little beyond.
    const Words bw = in.number(int32_t(aw.size()) + 2 < 140 ? int32_t(aw.size()) + 2 : 140);
    const int32_t bs = in.flag() ? -1 : 1;
    run("big_div_pos", big_div_pos, aw, as, bw, bs, pair, in);
    run("big_div_pos_halves", big_div_pos_halves, aw, as, bw, bs, pair, in);
#if NUMORA_LIMB64
    // The whole-limb division over each set of rows the machine runs.
    for (const limb64::LimbRows *rows : testsupport::limb_row_sets()) {
        const std::string name = std::string("big_div_pos_rows(") + rows->name + " rows)";
        run(name.c_str(),
            [rows](bignum *q, bignum *r, bignum *a, bignum *b) {
                return big_div_pos_rows(*rows, q, r, a, b);
            },
            aw, as, bw, bs, pair, in);
    }
#endif
    return 0;
}
