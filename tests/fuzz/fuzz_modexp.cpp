// big_modexp and big_mont_rr against GMP: odd moduli of 1 to 70 words,
// exponents of up to 66 words (every window width, long zero runs), bases
// longer than the modulus, equal to it, negative; R^2 passed in or computed
// inside; the result in a record of its own or in the base, exponent or
// modulus record.
#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

namespace {
enum Alias { Separate, IntoBase, IntoExponent, IntoModulus };
const char *kAliases[] = {"(r, b, e, m)", "(b, b, e, m)", "(e, b, e, m)", "(m, b, e, m)"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const uint8_t mode = in.byte();
    const Alias alias = Alias(mode % 4);
    const bool give_rr = mode & 4;
    const bool base_is_modulus = (mode & 0x18) == 0x18;
    const Words mw = in.odd_number(70);
    Words bw = base_is_modulus ? mw : in.number(140);
    const int32_t bs = in.flag() ? -1 : 1;
    Words ew = in.number(66);

    Record m(mw, 1, Record::kind_from(in));
    Record b(bw, bs, Record::kind_from(in));
    Record e(ew, 1, Record::kind_from(in));
    Record sep(Words{3}, -1, Record::kind_from(in));
    Record rr(Words{0}, 1, Record::kind_from(in));
    const std::string context = std::string("big_modexp") + kAliases[alias] + " b=" + hex(bw, bs) +
                                " (len " + std::to_string(bw.size()) + ") e=" + hex(ew) +
                                " m=" + hex(mw) + (give_rr ? ", R^2 given" : ", R^2 computed");
    Mpz M(m.get()), B(b.get()), E(e.get()), want;
    mpz_powm(want, B, E, M);

    if (give_rr) {
        Mpz wrr;
        mpz_setbit(wrr, 64 * mw.size());
        mpz_mod(wrr, wrr, M);
        expect_status("big_mont_rr", big_mont_rr(rr.get(), m.get()), BIG_SUCCESS, context);
        rr.check_guards("big_mont_rr");
        m.check_guards("big_mont_rr");
        expect_value("big_mont_rr", rr.get(), wrr, context);
    }
    bignum *res = alias == Separate ? sep.get() : alias == IntoBase ? b.get()
                  : alias == IntoExponent ? e.get() : m.get();
    const int status = big_modexp(res, b.get(), e.get(), m.get(), give_rr ? rr.get() : nullptr);
    for (Record *r : {&m, &b, &e, &sep, &rr}) r->check_guards("big_modexp");
    expect_status("big_modexp", status, BIG_SUCCESS, context);
    expect_value("big_modexp", res, want, context);
    check(res->sign == 1, "result sign; " + context);
    check(res->len == 1 || res->words[res->len - 1] != 0, "result not trimmed; " + context);
    return 0;
}
