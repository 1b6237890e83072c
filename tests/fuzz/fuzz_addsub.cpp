// big_add, big_sub, big_sub_pos, big_add_abs and big_cmp_abs against GMP:
// value, sign (a zero carries the first operand's sign), the untrimmed len,
// and every aliasing of result and operands.
#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

namespace {

// The order is shared with kNames, which is indexed by the same value, and with the low two bits
// of the mode byte, so a new operation has to be added to both and to the modulus that decodes it.
enum Op { Add, Sub, SubPos, AddAbs };
const char *kNames[] = {"big_add", "big_sub", "big_sub_pos", "big_add_abs"};
// Read from bits 2 and 3 of the mode byte, and also the index into kAliases.
enum Alias { Separate, IntoA, IntoB, SameOperand };
const char *kAliases[] = {"(r, a, b)", "(a, a, b)", "(b, a, b)", "(a, a, a)"};

// Length without leading zero words, but at least 1: {5, 0, 0} and {0, 0} both give 1.
int32_t significant(const Words &w) {
    int32_t n = int32_t(w.size());
    while (n > 1 && w[size_t(n) - 1] == 0) --n;
    return n;
}

}  // namespace

// Decodes two operands, an operation and an aliasing, works out the expected value, sign, len and
// status with GMP, then makes the one call and compares. The reads from the input have a fixed
// order, so moving one changes what a saved input means.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const Words aw = in.number(140);
    const int32_t as = in.flag() ? -1 : 1;
    const uint8_t mode = in.byte();
    const Op op = Op(mode % 4);
    const Alias alias = Alias((mode >> 2) % 4);
    // With one record as both operands, b takes no bytes from the input and must mirror a, since
    // the expectations below use bw and bs.
    const Words bw = alias == SameOperand ? aw : in.number(140);
    const int32_t bs = alias == SameOperand ? as : in.flag() ? -1 : 1;

    Record a(aw, as, Record::kind_from(in));
    Record b(bw, bs, Record::kind_from(in));
    // Starts with a non-zero value and a negative sign, so a call that leaves the result unwritten
    // shows up.
    Record sep(Words{0x5EED}, -1, Record::kind_from(in));
    bignum *ra = a.get();
    bignum *rb = alias == SameOperand ? ra : b.get();
    bignum *res = alias == Separate ? sep.get() : alias == IntoB ? rb : ra;

    // Taken before the call, because the result may overwrite either operand.
    Mpz A(ra), B(rb), want, absA, absB;
    mpz_abs(absA, A);
    mpz_abs(absB, B);
    const std::string context = std::string(kNames[op]) + kAliases[alias] + " a=" + hex(aw, as) +
                                " (len " + std::to_string(aw.size()) + ") b=" + hex(bw, bs) +
                                " (len " + std::to_string(bw.size()) + ")";

    // big_cmp_abs first, on the untouched operands.
    const int cmp = big_cmp_abs(ra, rb);
    const int gmp_cmp = mpz_cmpabs(A, B);
    check(cmp == (gmp_cmp > 0) - (gmp_cmp < 0), "big_cmp_abs gave " + std::to_string(cmp) + "; " + context);
    check(ra->len == int32_t(aw.size()) && rb->len == int32_t(bw.size()),
          "big_cmp_abs changed an operand's len; " + context);

    const int32_t la = int32_t(aw.size()), lb = int32_t(bw.size());
    const int32_t longer = la > lb ? la : lb;
    int32_t want_len = 0, want_sign = 1, want_status = BIG_SUCCESS;
    bool check_len = true;
    int status = 0;
    switch (op) {
    case Add:
    case Sub: {
        if (op == Add) mpz_add(want, A, B);
        else mpz_sub(want, A, B);
        // True when the magnitudes add up: a + b with equal signs, or a - b with different ones.
        // For 5 - (-3), as == bs and op == Add are both false, hence equal, and the magnitude is 5
        // + 3.
        const bool same_signs = (as == bs) == (op == Add);
        if (same_signs) {
            // One word more than the longer operand only on a carry out of its top word: with one
            // word each, 2^32 - 1 plus 1 needs 33 bits, so len 2. Leading zero words count towards
            // the length and can absorb the carry.
            want_len = mpz_sizeinbase(want, 2) > size_t(32) * size_t(longer) ? longer + 1 : longer;
        } else {
            // The len follows the operand of larger magnitude, not the longer one, and a tie takes
            // that of a: {3, 0} against {5} gives 1.
            want_len = cmp >= 0 ? la : lb;
        }
        want_sign = mpz_sgn(want.v) != 0 ? mpz_sgn(want.v) : as;
        status = op == Add ? big_add(res, ra, rb) : big_sub(res, ra, rb);
        break;
    }
    // Operand signs are ignored, so want_sign stays 1.
    case AddAbs:
        mpz_add(want, absA, absB);
        want_len = mpz_sizeinbase(want, 2) > size_t(32) * size_t(longer) ? longer + 1 : longer;
        status = big_add_abs(res, ra, rb);
        break;
    case SubPos:
        if (cmp >= 0) {
            mpz_sub(want, absA, absB);
        } else {
            // The words of b above len(a) are not read: a defined result
            // only when b has no significant word there.
            if (significant(bw) > la) return 0;
            // A larger b is reported, yet the result is still defined: the difference modulo 2^(32
            // la). With la = 1, 3 - 5 leaves 2^32 - 2.
            want_status = BIG_BADARG;
            Mpz wrap;
            mpz_ui_pow_ui(wrap, 2, 32 * unsigned(la));
            mpz_sub(want, absA, absB);
            mpz_add(want, want, wrap);
        }
        want_len = la;
        status = big_sub_pos(res, ra, rb);
        break;
    }
    expect_status(kNames[op], status, want_status, context);
    a.check_guards(kNames[op]);
    b.check_guards(kNames[op]);
    sep.check_guards(kNames[op]);
    // Magnitude and sign are compared apart, since GMP has no negative zero and the sign of a zero
    // result is part of what is tested.
    Mpz got_abs(res);
    mpz_abs(got_abs, got_abs);
    Mpz want_abs;
    mpz_abs(want_abs, want);
    check(mpz_cmp(got_abs, want_abs) == 0,
          "magnitude " + hex(res) + ", expected " + hex(want) + "; " + context);
    check(res->sign == want_sign, "sign " + std::to_string(res->sign) + ", expected " +
                                      std::to_string(want_sign) + "; " + context);
    check(!check_len || res->len == want_len, "len " + std::to_string(res->len) + ", expected " +
                                                  std::to_string(want_len) + "; " + context);
    check(res->len <= res->capacity, "len above capacity; " + context);
    // Operands that are not the result keep value and len (nothing trims).
    if (res != ra) {
        Mpz now(ra);
        check(mpz_cmp(now, A) == 0 && ra->len == la, "operand a changed; " + context);
    }
    if (res != rb) {
        Mpz now(rb);
        check(mpz_cmp(now, B) == 0 && rb->len == lb, "operand b changed; " + context);
    }
    return 0;
}
