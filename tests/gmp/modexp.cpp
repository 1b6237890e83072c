// Modular and CRT exponentiation against mpz_powm: every modulus length from
// 1 to 70 words and each size of the kernel registry with its neighbours,
// exponents up to 2100 bits, RSA-shaped keys whose halves are those sizes
// and others, and the public vectors too large for the emulated unit run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "gmp_bridge.h"
#include "registry.h"

using namespace numora;
using namespace testsupport;
using W = std::vector<uint32_t>;

namespace {

// Holds one GMP generator, seeded from test_seed() so that the same seed draws the same values
// again, and frees it in the destructor. Pass it by reference: a copy would share the generator's
// storage, and both destructors would clear it.
struct Rand {
    gmp_randstate_t state;
    Rand() {
        gmp_randinit_default(state);
        gmp_randseed_ui(state, static_cast<unsigned long>(test_seed()));
    }
    ~Rand() { gmp_randclear(state); }
};

std::string hex(const bignum *x) { return to_hex(x); }

// A bit string of the given length whose top bit is set, in one of several
// shapes that steer the window scan.
enum class Shape { Random, Sparse, ZeroRunInside, ZerosAtEnd, AllOnes };
const Shape kShapes[] = {Shape::Random, Shape::Sparse, Shape::ZeroRunInside, Shape::ZerosAtEnd,
                         Shape::AllOnes};
const char *shape_name(Shape s) {
    switch (s) {
    case Shape::Random: return "random";
    case Shape::Sparse: return "sparse";
    case Shape::ZeroRunInside: return "zero run inside";
    case Shape::ZerosAtEnd: return "zeros at the end";
    case Shape::AllOnes: return "all ones";
    }
    return "?";
}

// Builds an exponent of exactly bits bits: the loop fills positions 0 to bits - 2 by shape, then
// the top bit is set whatever the shape. With 5 bits and AllOnes, positions 0 to 3 and then 4 are
// set, which gives 31. A length of 1 skips the loop and gives 1; a length of 0 leaves the exponent
// 0.
void make_exponent(mpz_t e, int32_t bits, Shape shape, WordRng &rng) {
    mpz_set_ui(e, 0);
    if (bits == 0) return;
    for (int32_t i = 0; i < bits - 1; ++i) {
        bool set = false;
        switch (shape) {
        case Shape::Random: set = rng.below(2) != 0; break;
        case Shape::Sparse: set = rng.below(16) == 0; break;
        // Positions bits / 4 to 3 * bits / 4 stay clear, both ends included. For 160 bits that is
        // 40 to 120, a run of 81 zeros, with random bits on either side.
        case Shape::ZeroRunInside: set = (i < bits / 4 || i > 3 * bits / 4) && rng.below(2); break;
        // The lower half stays clear: for 160 bits, positions 0 to 79.
        case Shape::ZerosAtEnd: set = i >= bits / 2 && rng.below(2); break;
        case Shape::AllOnes: set = true; break;
        }
        if (set) mpz_setbit(e, mp_bitcnt_t(i));
    }
    mpz_setbit(e, mp_bitcnt_t(bits - 1));
}

// Every exponent length here is tried at every modulus length; the long
// ones at a few lengths only.
const int32_t kExponentBits[] = {0, 1, 2, 5, 31, 32, 33, 48, 49, 50, 51, 63, 64, 65, 96, 160};
const int32_t kLongExponentBits[] = {256, 512, 1024, 2048, 2100};
bool long_exponents_at(int32_t L) {
    for (int32_t x : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 66, 70, 127, 128, 129})
        if (L == x) return true;
    return false;
}
// The word counts of the moduli the radix-2^52 kernels take, one for each
// of their sizes (their neighbours take none).
std::vector<int32_t> digit_kernel_words() {
    std::vector<int32_t> words;
    for (int32_t D : digit52::kSizes)
        for (int32_t L = 16; L <= 512; L += 16)
            if (digit52::digits_for_words(L) == D) {
                words.push_back(L);
                break;
            }
    return words;
}

// The fixed limb counts of the registry's 64-bit kernels.
std::vector<int32_t> fixed_limbs() {
    std::vector<int32_t> limbs;
#if NUMORA_LIMB64
    for (const Limb64Kernel &e : registry().limb64)
        for (const limb64::FixedMont &f : e.fixed)
            if (std::find(limbs.begin(), limbs.end(), f.limbs) == limbs.end())
                limbs.push_back(f.limbs);
#endif
    return limbs;
}

// Every length from 1 to 70 words, and odd and even word counts around each
// size of the registry: the 64-bit kernels' fixed sizes (2 L words, a limb
// either side) and the radix-2^52 kernels' moduli (a word either side).
std::vector<int32_t> modulus_lengths() {
    std::vector<int32_t> lengths;
    auto add = [&](int32_t L) {
        if (L >= 1 && std::find(lengths.begin(), lengths.end(), L) == lengths.end())
            lengths.push_back(L);
    };
    for (int32_t L = 1; L <= 70; ++L) add(L);
    for (int32_t limbs : fixed_limbs())
        for (int32_t L = 2 * limbs - 2; L <= 2 * limbs + 2; ++L) add(L);
    for (int32_t words : digit_kernel_words())
        for (int32_t L = words - 1; L <= words + 1; ++L) add(L);
    return lengths;
}

// The result record starts as -0xBAD, so a call that leaves the old value or sign in place fails
// the comparisons that follow. EXPECT is used because gtest's ASSERT macros need a function that
// returns void.
Num power(bignum *base, bignum *e, bignum *n, bignum *rr) {
    Num r(W{0xBAD}, -1);
    EXPECT_EQ(big_modexp(r.get(), base, e, n, rr), BIG_SUCCESS);
    return r;
}

// One modulus is drawn for each length and pattern, and all the exponent lengths run against it.
// Shape, kind of base and whether R^2 is passed are drawn per exponent, so a single run covers a
// random sample of those combinations; another seed covers others.
TEST(ModexpVsGmp, EveryModulusLengthAndExponentShape) {
    WordRng rng(test_seed());
    Rand rand;
    const Pattern moduli[] = {Pattern::Random, Pattern::AllOnes, Pattern::PowerPlusOne,
                              Pattern::SparseRandom};
    for (int32_t L : modulus_lengths()) {
        for (Pattern mp : moduli) {
            auto nw = pattern_words(mp, L, rng);
            // The modulus must be odd: Montgomery arithmetic needs an inverse of n modulo a power
            // of two. A pattern may yield an even lowest word.
            nw[0] |= 1;
            Num n(nw);
            // R^2 depends only on the modulus, so it is computed once here and shared by the
            // exponents below that are run with it.
            Num rr(1);
            ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
            Mpz mn(n.get());
            std::vector<int32_t> lengths(std::begin(kExponentBits), std::end(kExponentBits));
            if (long_exponents_at(L) && mp != Pattern::SparseRandom)
                lengths.insert(lengths.end(), std::begin(kLongExponentBits),
                               std::end(kLongExponentBits));
            for (int32_t bits : lengths) {
                Shape shape = kShapes[rng.below(5)];
                Mpz me;
                make_exponent(me, bits, shape, rng);
                Num e = num_from_mpz(me);
                // A base below n, n - 1 (the largest digits), and one longer
                // than n (divided first).
                Mpz mb;
                // The default case draws L + 1 to L + 3 words, so for L = 16 the base has 17 to 19
                // words and has to be reduced before the exponentiation proper.
                switch (rng.below(3)) {
                case 0: mpz_urandomm(mb, rand.state, mn); break;
                case 1: mpz_sub_ui(mb, mn, 1); break;
                default: {
                    Num longer = pattern_num(Pattern::Random, L + 1 + int32_t(rng.below(3)), rng);
                    mb.set(longer.get());
                }
                }
                Num b = num_from_mpz(mb);
                Mpz expected;
                // GMP returns the residue in 0 to n - 1, so the comparison below also requires
                // big_modexp to return a fully reduced value. Exponent 0 is covered too and
                // expects 1 mod n.
                mpz_powm(expected, mb, me, mn);
                bool with_rr = rng.below(2) != 0;
                Num got = power(b.get(), e.get(), n.get(), with_rr ? rr.get() : nullptr);
                ASSERT_EQ(hex(got.get()), expected.hex())
                    << seed_note() << ", L " << L << " modulus " << pattern_name(mp) << " "
                    << mn.hex() << ", exponent " << bits << " bits " << shape_name(shape) << " "
                    << me.hex() << ", base " << mb.hex() << (with_rr ? ", R^2 given" : "");
                EXPECT_EQ(got.rec.sign, 1);
                // A result of one word is exempt because zero is held as a single zero word.
                if (got.rec.len > 1) {
                    EXPECT_NE(got.rec.words[got.rec.len - 1], 0u) << "untrimmed";
                }
            }
        }
    }
}

// Writes the result over the base, the exponent and the modulus in turn. The 300-bit exponent
// takes 10 words, so at L = 66 the result may need far more words than the exponent's record held,
// while at L = 1 it needs fewer.
TEST(ModexpVsGmp, ResultAliasingEachInput) {
    WordRng rng(test_seed() + 1);
    Rand rand;
    for (int32_t L : {1, 16, 32, 33, 65, 66}) {
        Num n = pattern_num(Pattern::Random, L, rng);
        n.rec.words[0] |= 1;
        Mpz mn(n.get()), mb, me, expected;
        mpz_urandomm(mb, rand.state, mn);
        make_exponent(me, 300, Shape::Random, rng);
        mpz_powm(expected, mb, me, mn);
        for (int alias = 0; alias < 3; ++alias) {
            // The inputs are built again for each alias, because the call overwrites one of them
            // and the next round needs all three intact.
            Num b = num_from_mpz(mb), e = num_from_mpz(me), nn(n);
            bignum *out = alias == 0 ? b.get() : alias == 1 ? e.get() : nn.get();
            ASSERT_EQ(big_modexp(out, b.get(), e.get(), nn.get(), nullptr), BIG_SUCCESS);
            EXPECT_EQ(hex(out), expected.hex())
                << seed_note() << ", L " << L << " alias " << alias << " base " << mb.hex();
        }
    }
}

// ---- CRT ----------------------------------------------------------------

struct Key {
    // The GMP values serve to compute the expected powers; the Num records below hold what
    // big_modexp_crt is given. The full exponent d is never passed to it, only its two residues.
    Mpz p, q, d, n;
    Num np, nq, dp, dq, coefficient, rr_p, rr_q;
    Key() : np(1), nq(1), dp(1), dq(1), coefficient(1), rr_p(1), rr_q(1) {}
};

// Primes of the given lengths up to kPrimeBits; above, where a prime takes
// GMP seconds to find, odd coprime factors of those lengths with d itself as
// the exponent modulo each (the recombination needs them coprime only), d of
// kShortExponentBits there, which keeps GMP's powers quick under an emulator.
constexpr int32_t kPrimeBits = 1024;
constexpr int32_t kShortExponentBits = 520;

void make_key(Key &k, int32_t pbits, int32_t qbits, Rand &rand) {
    const bool primes = pbits <= kPrimeBits && qbits <= kPrimeBits;
    Mpz g;
    do {
        mpz_urandomb(k.p, rand.state, mp_bitcnt_t(pbits));
        mpz_setbit(k.p, mp_bitcnt_t(pbits - 1));
        mpz_urandomb(k.q, rand.state, mp_bitcnt_t(qbits));
        mpz_setbit(k.q, mp_bitcnt_t(qbits - 1));
        if (primes) {
            mpz_nextprime(k.p, k.p);
            mpz_nextprime(k.q, k.q);
        } else {
            mpz_setbit(k.p, 0);
            mpz_setbit(k.q, 0);
        }
        mpz_gcd(g, k.p, k.q);
    } while (mpz_cmp_ui(g.v, 1) != 0);
    mpz_mul(k.n, k.p, k.q);
    if (primes)
        mpz_urandomm(k.d, rand.state, k.n);
    else
        mpz_urandomb(k.d, rand.state, mp_bitcnt_t(kShortExponentBits));
    Mpz pm1, qm1, t;
    if (primes) {
        mpz_sub_ui(pm1, k.p, 1);
        mpz_sub_ui(qm1, k.q, 1);
    } else {
        mpz_set(pm1, k.n);  // d mod n: d
        mpz_set(qm1, k.n);
    }
    auto set = [](Num &to, mpz_srcptr x) {
        Num v = num_from_mpz(x);
        ASSERT_EQ(big_copy(to.get(), v.get()), BIG_SUCCESS);
    };
    set(k.np, k.p);
    set(k.nq, k.q);
    mpz_mod(t, k.d, pm1);
    set(k.dp, t);
    mpz_mod(t, k.d, qm1);
    set(k.dq, t);
    ASSERT_NE(mpz_invert(t, k.p, k.q), 0);
    set(k.coefficient, t);
    ASSERT_EQ(big_mont_rr(k.rr_p.get(), k.np.get()), BIG_SUCCESS);
    ASSERT_EQ(big_mont_rr(k.rr_q.get(), k.nq.get()), BIG_SUCCESS);
}

struct Size {
    int32_t pbits, qbits;
    bool operator==(const Size &) const = default;
};

// Halves of a few sizes of no kernel's, and from the registry: halves of
// each fixed size of the 64-bit kernels and a limb either side, and halves
// of each radix-2^52 kernel's size (paired where the kernel has the pair
// product, one after the other where not) and a word either side, which it
// refuses.
std::vector<Size> crt_sizes() {
    std::vector<Size> sizes{{256, 256}, {520, 500}, {768, 800}};
    auto add = [&](Size s) {
        if (std::find(sizes.begin(), sizes.end(), s) == sizes.end()) sizes.push_back(s);
    };
    for (int32_t limbs : fixed_limbs()) {
        add({64 * limbs, 64 * limbs});
        add({64 * (limbs - 1), 64 * (limbs + 1)});
    }
    for (int32_t words : digit_kernel_words()) {
        add({32 * words, 32 * words});
        add({32 * (words + 1), 32 * (words - 1)});
    }
    return sizes;
}

TEST(ModexpCrtVsGmp, RsaKeysWithHalvesOfEveryKernelSize) {
    Rand rand;
    for (Size s : crt_sizes()) {
        Key k;
        make_key(k, s.pbits, s.qbits, rand);
        if (HasFatalFailure()) return;
        // Bases: random below n, zero, a multiple of p, n - 1, -1, a short
        // base with leading zero words, and one of more words than n.
        std::vector<std::function<void(mpz_t)>> bases = {
            [&](mpz_t b) { mpz_urandomm(b, rand.state, k.n); },
            [&](mpz_t b) { mpz_set_ui(b, 0); },
            [&](mpz_t b) { mpz_mul_ui(b, k.p, 977); },
            [&](mpz_t b) { mpz_sub_ui(b, k.n, 1); },
            [&](mpz_t b) { mpz_set_si(b, -1); },
            [&](mpz_t b) { mpz_set_ui(b, 0x12345); },
            [&](mpz_t b) { mpz_urandomb(b, rand.state, mpz_sizeinbase(k.n, 2) + 70); },
        };
        for (size_t i = 0; i < bases.size(); ++i) {
            Mpz mb, expected;
            bases[i](mb);
            mpz_powm(expected, mb, k.d, k.n);
            // Base #5 keeps leading zero words beyond len(p) + len(q) in len.
            W bw = num_from_mpz(mb).words();
            if (i == 5) bw.resize(size_t(k.np.rec.len + k.nq.rec.len + 3), 0);
            Num b(bw, mpz_sgn(mb.v) < 0 ? -1 : 1);
            for (bool with_rr : {true, false}) {
                Num r(W{0xBAD}, -1);
                ASSERT_EQ(big_modexp_crt(r.get(), b.get(), k.dp.get(), k.dq.get(), k.np.get(),
                                         k.nq.get(), k.coefficient.get(),
                                         with_rr ? k.rr_p.get() : nullptr,
                                         with_rr ? k.rr_q.get() : nullptr),
                          BIG_SUCCESS);
                EXPECT_EQ(hex(r.get()), expected.hex())
                    << seed_note() << ", primes of " << s.pbits << " and " << s.qbits
                    << " bits, p " << Mpz(k.np.get()).hex() << " q " << Mpz(k.nq.get()).hex()
                    << " d " << k.d.hex() << " base #" << i << " " << mb.hex()
                    << (with_rr ? ", R^2 given" : ", R^2 null");
                EXPECT_EQ(r.rec.sign, 1);
            }
        }
    }
}

// ---- Large public vectors -------------------------------------------------

TEST(ModexpVsGmp, LargeBoringsslModExpRecords) {
    // The records of 96 and 128 words that the emulated unit replay leaves out.
    int replayed = 0;
    for (const auto &rec : read_vector_file("boringssl/mod_exp_tests.txt")) {
        Num m = Num::hex(rec.at("m")), a = Num::hex(rec.at("a")), e = Num::hex(rec.at("e"));
        // Even moduli are skipped, and so is each record whose estimated work, exponent words
        // times modulus words squared, is at most 300000. 64 words for both gives 262144 and is
        // skipped; 96 for both gives 884736 and runs. The product is formed in 64 bits so that
        // large lengths do not overflow.
        if ((m.rec.words[0] & 1) == 0 || int64_t(e.rec.len) * m.rec.len * m.rec.len <= 300000)
            continue;
        ++replayed;
        Mpz ma(a.get()), me(e.get()), mm(m.get()), expected, file(Num::hex(rec.at("modexp")).get());
        mpz_powm(expected, ma, me, mm);
        // GMP is checked against the file first, so a misread record shows up here and is not
        // blamed on big_modexp.
        ASSERT_EQ(expected.hex(), file.hex()) << rec.file << ":" << rec.line;
        EXPECT_EQ(hex(power(a.get(), e.get(), m.get(), nullptr).get()), expected.hex())
            << rec.file << ":" << rec.line;
    }
    // Without this count the test would pass even if the filter let no record through.
    EXPECT_EQ(replayed, 2);
}

}  // namespace
