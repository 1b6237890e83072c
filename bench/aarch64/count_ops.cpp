// One kind of operation, one library, a given number of times: the program
// that scripts/count-aarch64 runs under qemu with the instruction-counting
// plugin. Two runs that differ only in the count differ by exactly that
// many operations, so their difference divided by the count is one
// operation's instructions, set-up and checks left out.
//
//     count_ops LIBRARY OPERATION BITS COUNT
//
// LIBRARY numora, openssl or gmp; OPERATION modexp (an odd modulus of BITS
// bits, a base below it and an exponent of BITS bits, the operands of
// bench/modexp.cpp) or rsa (the private operation of a BITS-bit RSA key by
// the Chinese remainder theorem: big_modexp_crt, RSA_private_decrypt without
// padding and with blinding off, or two mpz_powm and Garner's recombination),
// mul (two factors of BITS bits: big_mul, BN_mul, mpz_mul) or div (a
// dividend of 2 BITS bits by a divisor of BITS bits, quotient and remainder:
// big_div_pos, BN_div, mpz_tdiv_qr).
// numora gets R^2 and OpenSSL its BN_MONT_CTX before the operations, as in
// the benchmarks. The result is checked against GMP once at the end; the
// program prints "ok" or fails.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level RSA calls that turn blinding off
#include <gmp.h>
#include <openssl/bn.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "../operands.h"

namespace {

void from_bn(mpz_ptr x, const BIGNUM *b) {
    std::vector<unsigned char> be(size_t(BN_num_bytes(b)));
    BN_bn2bin(b, be.data());
    mpz_import(x, be.size(), 1, 1, 0, 0, be.data());
}

void from_bignum(mpz_ptr x, const bignum &b) { mpz_import(x, size_t(b.len), -1, 4, 0, 0, b.words); }

bool modexp(const std::string &library, int bits, long count, mpz_ptr got, mpz_ptr want) {
    ModexpOperands op(bits);
    mpz_powm(want, op.base, op.e, op.n);
    if (library == "numora") {
        Record n(op.n), base(op.base), e(op.e);
        bignum rr, result;
        big_init(&rr, 1);
        big_init(&result, n.rec.len);
        big_mont_rr(&rr, &n.rec);
        for (long i = 0; i < count; ++i)
            if (big_modexp(&result, &base.rec, &e.rec, &n.rec, &rr) != BIG_SUCCESS) return false;
        from_bignum(got, result);
        big_finish(&rr);
        big_finish(&result);
    } else if (library == "openssl") {
        BN_CTX *ctx = BN_CTX_new();
        BN_MONT_CTX *mont = BN_MONT_CTX_new();
        BIGNUM *n = to_bn(op.n), *base = to_bn(op.base), *e = to_bn(op.e), *r = BN_new();
        BN_MONT_CTX_set(mont, n, ctx);
        for (long i = 0; i < count; ++i)
            if (!BN_mod_exp_mont(r, base, e, n, ctx, mont)) return false;
        from_bn(got, r);
        BN_free(r), BN_free(e), BN_free(base), BN_free(n);
        BN_MONT_CTX_free(mont);
        BN_CTX_free(ctx);
    } else {
        for (long i = 0; i < count; ++i) mpz_powm(got, op.base, op.e, op.n);
    }
    return true;
}

bool rsa(const std::string &library, int bits, long count, mpz_ptr got, mpz_ptr want) {
    RsaKey key(bits);
    mpz_powm(want, key.message, key.d, key.n);
    if (library == "numora") {
        Record p(key.p), q(key.q), dp(key.dp), dq(key.dq), coefficient(key.p_inv_q),
            message(key.message);
        bignum rr_p, rr_q, result;
        big_init(&rr_p, 1);
        big_init(&rr_q, 1);
        big_init(&result, 1);
        big_mont_rr(&rr_p, &p.rec);
        big_mont_rr(&rr_q, &q.rec);
        for (long i = 0; i < count; ++i)
            if (big_modexp_crt(&result, &message.rec, &dp.rec, &dq.rec, &p.rec, &q.rec,
                               &coefficient.rec, &rr_p, &rr_q) != BIG_SUCCESS)
                return false;
        from_bignum(got, result);
        big_finish(&rr_p);
        big_finish(&rr_q);
        big_finish(&result);
    } else if (library == "openssl") {
        RSA *r = RSA_new();
        RSA_set0_key(r, to_bn(key.n), to_bn(key.e), to_bn(key.d));
        RSA_set0_factors(r, to_bn(key.p), to_bn(key.q));
        RSA_set0_crt_params(r, to_bn(key.dp), to_bn(key.dq), to_bn(key.q_inv_p));
        RSA_blinding_off(r);
        RSA_set_flags(r, RSA_FLAG_NO_BLINDING);
        const int size = RSA_size(r);
        std::vector<unsigned char> in(size_t(size), 0), out(in.size());
        size_t written = 0;
        mpz_export(in.data(), &written, 1, 1, 0, 0, key.message);
        std::memmove(in.data() + (in.size() - written), in.data(), written);
        std::memset(in.data(), 0, in.size() - written);
        for (long i = 0; i < count; ++i)
            if (RSA_private_decrypt(size, in.data(), out.data(), r, RSA_NO_PADDING) != size)
                return false;
        mpz_import(got, out.size(), 1, 1, 0, 0, out.data());
        RSA_free(r);
    } else {
        mpz_t mp, mq, h;
        mpz_inits(mp, mq, h, nullptr);
        for (long i = 0; i < count; ++i) {
            mpz_powm(mp, key.message, key.dp, key.p);
            mpz_powm(mq, key.message, key.dq, key.q);
            mpz_sub(h, mp, mq);
            mpz_mul(h, h, key.q_inv_p);
            mpz_mod(h, h, key.p);
            mpz_mul(h, h, key.q);
            mpz_add(got, h, mq);
        }
        mpz_clears(mp, mq, h, nullptr);
    }
    return true;
}

// Two numbers of the given bits, top bit set, seeded by the operation and
// size.
struct Pair {
    mpz_t a, b;
    Pair(int a_bits, int b_bits, unsigned seed) {
        gmp_randstate_t state;
        gmp_randinit_default(state);
        gmp_randseed_ui(state, seed);
        mpz_inits(a, b, nullptr);
        mpz_urandomb(a, state, mp_bitcnt_t(a_bits));
        mpz_setbit(a, mp_bitcnt_t(a_bits - 1));
        mpz_urandomb(b, state, mp_bitcnt_t(b_bits));
        mpz_setbit(b, mp_bitcnt_t(b_bits - 1));
        gmp_randclear(state);
    }
    ~Pair() { mpz_clears(a, b, nullptr); }
};

// The outputs' records are made large enough once, so that no operation
// allocates for its result.
bool mul(const std::string &library, int bits, long count, mpz_ptr got, mpz_ptr want) {
    Pair op(bits, bits, unsigned(bits) + 2);
    mpz_mul(want, op.a, op.b);
    if (library == "numora") {
        Record a(op.a), b(op.b);
        bignum result;
        big_init(&result, a.rec.len + b.rec.len);
        for (long i = 0; i < count; ++i)
            if (big_mul(&result, &a.rec, &b.rec) != BIG_SUCCESS) return false;
        from_bignum(got, result);
        big_finish(&result);
    } else if (library == "openssl") {
        BN_CTX *ctx = BN_CTX_new();
        BIGNUM *a = to_bn(op.a), *b = to_bn(op.b), *r = BN_new();
        for (long i = 0; i < count; ++i)
            if (!BN_mul(r, a, b, ctx)) return false;
        from_bn(got, r);
        BN_free(r), BN_free(b), BN_free(a);
        BN_CTX_free(ctx);
    } else {
        for (long i = 0; i < count; ++i) mpz_mul(got, op.a, op.b);
    }
    return true;
}

// got and want are q 2^(2 bits) + r, which tells a wrong quotient from a
// wrong remainder (r < 2^bits).
bool div(const std::string &library, int bits, long count, mpz_ptr got, mpz_ptr want) {
    Pair op(2 * bits, bits, unsigned(bits) + 3);
    mpz_t q, r;
    mpz_inits(q, r, nullptr);
    mpz_tdiv_qr(q, r, op.a, op.b);
    mpz_mul_2exp(want, q, mp_bitcnt_t(2 * bits));
    mpz_add(want, want, r);
    if (library == "numora") {
        Record a(op.a), b(op.b);
        bignum quotient, remainder;
        big_init(&quotient, a.rec.len);
        big_init(&remainder, b.rec.len);
        for (long i = 0; i < count; ++i)
            if (big_div_pos(&quotient, &remainder, &a.rec, &b.rec) != BIG_SUCCESS) return false;
        from_bignum(q, quotient);
        from_bignum(r, remainder);
        big_finish(&quotient);
        big_finish(&remainder);
    } else if (library == "openssl") {
        BN_CTX *ctx = BN_CTX_new();
        BIGNUM *a = to_bn(op.a), *b = to_bn(op.b), *bq = BN_new(), *br = BN_new();
        for (long i = 0; i < count; ++i)
            if (!BN_div(bq, br, a, b, ctx)) return false;
        from_bn(q, bq);
        from_bn(r, br);
        BN_free(br), BN_free(bq), BN_free(b), BN_free(a);
        BN_CTX_free(ctx);
    } else {
        for (long i = 0; i < count; ++i) mpz_tdiv_qr(q, r, op.a, op.b);
    }
    mpz_mul_2exp(got, q, mp_bitcnt_t(2 * bits));
    mpz_add(got, got, r);
    mpz_clears(q, r, nullptr);
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: count_ops numora|openssl|gmp modexp|rsa|mul|div BITS COUNT\n");
        return 2;
    }
    const std::string library = argv[1], operation = argv[2];
    const int bits = std::atoi(argv[3]);
    const long count = std::atol(argv[4]);
    if ((library != "numora" && library != "openssl" && library != "gmp") ||
        (operation != "modexp" && operation != "rsa" && operation != "mul" && operation != "div") ||
        bits < 64 || count < 1) {
        std::fprintf(stderr, "count_ops: bad arguments\n");
        return 2;
    }
    mpz_t got, want;
    mpz_inits(got, want, nullptr);
    const bool ran = operation == "modexp" ? modexp(library, bits, count, got, want)
                     : operation == "rsa"  ? rsa(library, bits, count, got, want)
                     : operation == "mul"  ? mul(library, bits, count, got, want)
                                           : div(library, bits, count, got, want);
    const bool ok = ran && mpz_cmp(got, want) == 0;
    std::printf("%s\n", ok ? "ok" : "wrong result");
    mpz_clears(got, want, nullptr);
    return ok ? 0 : 1;
}
