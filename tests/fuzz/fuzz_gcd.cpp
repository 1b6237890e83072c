// big_ext_gcd_pos against GMP: g = gcd(m, e) and the identity g = u m + v e,
// with the coefficient bounds |u| <= max(1, e / g) and |v| <= max(1, m / g),
// the fixed answers when m or e is zero, and null outputs in every
// combination.
#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

// Draws m, e and a choice of outputs, calls big_ext_gcd_pos once, and checks g against GMP. The
// coefficients are not compared with GMP's own, because many pairs satisfy the identity; they are
// judged by the identity and their bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    // Bits 0, 1 and 2 ask for g, u and v; the higher bits have no effect.
    const uint8_t outputs = in.byte();
    const Words mw = in.number(140), ew = in.number(140);
    Record m(mw, 1, Record::kind_from(in)), e(ew, 1, Record::kind_from(in));
    // The 9s are markers: an output that was not asked for must still hold its 9 afterwards.
    Record g(Words{9}, -1, Record::kind_from(in)), u(Words{9}, 1, Record::kind_from(in)),
        v(Words{9}, 1, Record::kind_from(in));
    bignum *gp = outputs & 1 ? g.get() : nullptr;
    bignum *up = outputs & 2 ? u.get() : nullptr;
    bignum *vp = outputs & 4 ? v.get() : nullptr;
    const std::string context = "big_ext_gcd_pos m=" + hex(mw) + " (len " +
                                std::to_string(mw.size()) + ") e=" + hex(ew) + " (len " +
                                std::to_string(ew.size()) + "), outputs " + std::to_string(outputs & 7);
    // Copies from before the call, used both for the expected results and to show that the inputs
    // kept their values.
    Mpz M(m.get()), E(e.get()), G;
    mpz_gcd(G, M, E);

    const int status = big_ext_gcd_pos(gp, up, vp, m.get(), e.get());
    for (Record *r : {&m, &e, &g, &u, &v}) r->check_guards("big_ext_gcd_pos");
    expect_status("big_ext_gcd_pos", status, BIG_SUCCESS, context);
    {
        Mpz now_m(m.get()), now_e(e.get());
        check(mpz_cmp(now_m, M) == 0 && mpz_cmp(now_e, E) == 0, "an input changed; " + context);
    }
    // Unwanted outputs are not written.
    if (!gp) check(g.get()->len == 1 && g.get()->words[0] == 9 && g.get()->sign == -1, "g written; " + context);
    if (!up) check(u.get()->len == 1 && u.get()->words[0] == 9, "u written; " + context);
    if (!vp) check(v.get()->len == 1 && v.get()->words[0] == 9, "v written; " + context);
    if (gp) {
        expect_value("g", gp, G, context);
        check(gp->sign == 1, "g sign; " + context);
    }
    // The identity needs both coefficients, so it is tested only when u and v were both requested;
    // g itself may be absent, as G comes from GMP.
    if (up && vp) {
        Mpz U(up), V(vp), sum, t;
        mpz_mul(sum, U, M);
        mpz_mul(t, V, E);
        mpz_add(sum, sum, t);
        check(mpz_cmp(sum, G) == 0, "u m + v e = " + hex(sum) + " with u=" + hex(up) + " v=" +
                                        hex(vp) + ", expected g = " + hex(G) + "; " + context);
        // Tested before m = 0, so when both are zero the expected answer is u = 1, v = 0, which
        // fits g = 0.
        if (mpz_sgn(E.v) == 0) {
            check(mpz_cmp_ui(U.v, 1) == 0 && mpz_sgn(V.v) == 0, "e = 0 gives u = 1, v = 0; " + context);
        } else if (mpz_sgn(M.v) == 0) {
            check(mpz_sgn(U.v) == 0 && mpz_cmp_ui(V.v, 1) == 0, "m = 0 gives u = 0, v = 1; " + context);
        } else {
            Mpz bu, bv;
            // Both divisions are exact, as g divides m and e. For m = 12, e = 18, g is 6 and the
            // bounds are |u| <= 3 and |v| <= 2; u = -1, v = 1 meets them.
            mpz_tdiv_q(bu, E, G);
            mpz_tdiv_q(bv, M, G);
            if (mpz_cmp_ui(bu.v, 1) < 0) mpz_set_ui(bu, 1);
            if (mpz_cmp_ui(bv.v, 1) < 0) mpz_set_ui(bv, 1);
            // Compared by magnitude, since with m and e positive one coefficient is often
            // negative.
            check(mpz_cmpabs(U, bu) <= 0 && mpz_cmpabs(V, bv) <= 0,
                  "coefficients out of bounds: u=" + hex(up) + " v=" + hex(vp) + "; " + context);
        }
    }
    return 0;
}
