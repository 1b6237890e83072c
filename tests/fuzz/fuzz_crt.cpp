// big_modexp_crt against GMP: odd moduli p and q of up to 40 words with
// gcd(p, q) = 1 (not necessarily prime), coefficient p^-1 mod q, exponents
// of either size, bases shorter and longer than p q, negative bases of
// smaller magnitude, R^2 values given or not; the result in a record of its
// own or in any input record.
#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const uint8_t mode = in.byte();
    const Words pw = in.odd_number(40), qw = in.odd_number(40);
    Words bw = in.number(82);
    int32_t bs = in.flag() ? -1 : 1;
    const Words ep = in.number(42), eq = in.number(42);

    Mpz P, Q, C, B, N;
    {
        Record pr(pw, 1, Record::Exact), qr(qw, 1, Record::Exact), br(bw, 1, Record::Exact);
        P.set(pr.get());
        Q.set(qr.get());
        B.set(br.get());
    }
    if (mpz_invert(C, P, Q) == 0) return 0;  // no coefficient: outside the domain
    mpz_mul(N, P, Q);
    // A negative base only with a magnitude below p q (the only kind defined).
    if (bs < 0 && mpz_cmp(B, N) >= 0) bs = 1;
    if (bs < 0) mpz_neg(B, B);

    Record p(pw, 1, Record::kind_from(in)), q(qw, 1, Record::kind_from(in));
    Record b(bw, bs, Record::kind_from(in));
    Record xp(ep, 1, Record::kind_from(in)), xq(eq, 1, Record::kind_from(in));
    Record c(testsupport::num_from_mpz(C).words(), 1, Record::kind_from(in));
    Record rrp(Words{0}, 1, Record::Roomy), rrq(Words{0}, 1, Record::Roomy);
    Record sep(Words{5, 5}, -1, Record::kind_from(in));
    const bool give_rr = mode & 8;
    if (give_rr) {
        expect_status("big_mont_rr", big_mont_rr(rrp.get(), p.get()), BIG_SUCCESS, "p");
        expect_status("big_mont_rr", big_mont_rr(rrq.get(), q.get()), BIG_SUCCESS, "q");
    }
    bignum *targets[] = {sep.get(), b.get(), xp.get(), xq.get(), p.get(), q.get(), c.get()};
    const char *names[] = {"r", "base", "exp_p", "exp_q", "p", "q", "coefficient"};
    const int alias = mode % 7;
    const std::string context = std::string("big_modexp_crt into ") + names[alias] + " b=" +
                                hex(bw, bs) + " ep=" + hex(ep) + " eq=" + hex(eq) + " p=" + hex(pw) +
                                " q=" + hex(qw) + (give_rr ? ", R^2 given" : ", R^2 computed");

    // x = b^ep mod p, x = b^eq mod q, 0 <= x < p q.
    Mpz Ep(xp.get()), Eq(xq.get()), mp, mq, h, want;
    mpz_powm(mp, B, Ep, P);
    mpz_powm(mq, B, Eq, Q);
    mpz_sub(h, mq, mp);
    mpz_mul(h, h, C);
    mpz_mod(h, h, Q);
    mpz_mul(want, h, P);
    mpz_add(want, want, mp);

    const int status = big_modexp_crt(targets[alias], b.get(), xp.get(), xq.get(), p.get(),
                                      q.get(), c.get(), give_rr ? rrp.get() : nullptr,
                                      give_rr ? rrq.get() : nullptr);
    for (Record *r : {&p, &q, &b, &xp, &xq, &c, &sep}) r->check_guards("big_modexp_crt");
    expect_status("big_modexp_crt", status, BIG_SUCCESS, context);
    expect_value("big_modexp_crt", targets[alias], want, context);
    check(targets[alias]->sign == 1, "result sign; " + context);
    return 0;
}
