// Modular exponentiation and CRT exponentiation against plain square and
// multiply (schoolbook products and long division, no Montgomery code).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "modexp_reference.h"
#include "numtest.h"

using namespace numora;
using modref::hex;
using testsupport::Num;
using testsupport::Pattern;
using testsupport::WordRng;
using W = std::vector<uint32_t>;

namespace {

// Runs big_modexp and hands the result back. Without a status pointer, success is expected here.
// With one, the status goes to the caller unchecked.
Num power(Num &base, Num &e, Num &n, bignum *rr = nullptr, int *status = nullptr) {
    // The result starts as a negative one-word number, so a call that forgets to set the sign or
    // leaves the old word in place shows up in the comparison.
    Num r(W{0xBAD}, -1);
    int s = big_modexp(r.get(), base.get(), e.get(), n.get(), rr);
    if (status) *status = s;
    else EXPECT_EQ(s, BIG_SUCCESS);
    return r;
}

// Spells the inputs out in hexadecimal for failure messages, so that a case drawn at random can be
// repeated by hand.
std::string operands(const Num &b, const Num &e, const Num &n) {
    return "base " + hex(b) + " exponent " + hex(e) + " modulus " + hex(n);
}

// 2^k - 1 as a record (a Mersenne number when k is prime).
Num mersenne(int32_t k) {
    // The word count is rounded up: for k = 89 it is (89 + 31) / 32 = 3 words, and the top one
    // keeps 89 mod 32 = 25 bits.
    W w(size_t((k + 31) / 32), 0xFFFFFFFF);
    // When k is a multiple of 32 the top word is already right. The test also keeps the mask away
    // from k = 0, where there is no last word.
    if (k % 32) w.back() = (1u << (k % 32)) - 1;
    return Num(w);
}

TEST(Modexp, SmallCases) {
    struct Row { const char *base, *e, *n, *expected; };
    // Every column is hexadecimal, the exponents too: "64" is 100. For that row 2^32 is 5 modulo
    // 2^32 - 5, so 2^96 is 125 and 2^100 is 16 * 125 = 2000 = 7d0. In the row after it the base is
    // -1 modulo n and the exponent odd, so the base itself comes back.
    const Row rows[] = {
        {"5", "0", "7", "1"},            // zero exponent: no product at all
        {"5", "0", "1", "0"},            // modulus 1
        {"12345", "3", "1", "0"},
        {"1d", "1", "b", "7"},           // exponent 1: the base reduced
        {"0", "5", "b", "0"},            // zero base
        {"b", "3", "b", "0"},            // base equal to the modulus
        {"b", "0", "b", "1"},
        {"1d", "3", "b", "2"},           // base above the modulus: 7^3 mod 11
        {"2", "64", "fffffffb", "7d0"},  // 2^100 mod (2^32 - 5)
        {"fffffffe", "ffffffff", "ffffffff", "fffffffe"},
        {"3", "ffffffffffffffff", "10000000000000001", "287cbedc41008ca6"},
    };
    for (const auto &r : rows) {
        Num b = Num::hex(r.base), e = Num::hex(r.e), n = Num::hex(r.n);
        Num got = power(b, e, n);
        EXPECT_EQ(hex(got), r.expected) << operands(b, e, n);
        EXPECT_EQ(got.rec.sign, 1);
        // A zero result must still be one zero word, as for modulus 1, and not a record of length
        // 0.
        EXPECT_GE(got.rec.len, 1);
    }
}

TEST(Modexp, AgreesWithSquareAndMultiply) {
    // Widths 1 and 6 on both sides of 50 bits, top bits at bit 31 of a word,
    // long zero runs inside and at the end; with and without R^2.
    WordRng rng(21);
    // Shapes are makers, not values: the random ones draw a new exponent from the shared generator
    // at each call. The order of the loops therefore decides which numbers a case gets, and adding
    // a shape or a length changes the inputs of the cases after it.
    struct Shape { const char *name; std::function<Num()> make; };
    const Shape shapes[] = {
        {"0 bits", [&] { return modref::exponent_of_bits(0, rng); }},
        {"1 bit", [&] { return modref::exponent_of_bits(1, rng); }},
        {"2 bits", [&] { return modref::exponent_of_bits(2, rng); }},
        {"17 bits", [&] { return modref::exponent_of_bits(17, rng); }},
        {"32 bits (top bit 31)", [&] { return modref::exponent_of_bits(32, rng); }},
        {"49 bits", [&] { return modref::exponent_of_bits(49, rng); }},
        {"50 bits", [&] { return modref::exponent_of_bits(50, rng); }},
        {"51 bits", [&] { return modref::exponent_of_bits(51, rng); }},
        {"64 bits (top bit 31)", [&] { return modref::exponent_of_bits(64, rng); }},
        {"97 bits", [&] { return modref::exponent_of_bits(97, rng); }},
        {"2^160 + 1 (zero run inside)", [&] { W w(6, 0); w[5] = 1; w[0] = 1; return Num(w); }},
        {"ones then 70 zeros", [&] { return Num(W{0, 0xFFFFFFC0, 0xFFFFFFFF, 0xF}); }},
        {"all ones, 96 bits", [&] { return Num(W{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}); }},
        {"alternating windows", [&] { return Num(W{0x82082082, 0x20820820, 0x08208208}); }},
        {"leading zero words", [&] { return Num(W{0x12345, 0x80000001, 0, 0}); }},
    };
    for (int32_t L : {1, 2, 3, 16, 17, 32, 33, 66}) {
        for (Pattern p : {Pattern::Random, Pattern::AllOnes}) {
            if (L == 66 && p == Pattern::Random) continue;  // keep qemu quick
            Num n = modref::odd_modulus(p, L, rng);
            Num rr(1);
            // R^2 is computed once for each modulus and reused for all its exponents and bases, so
            // a call that altered it would spoil the comparisons that follow.
            ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
            for (const auto &shape : shapes) {
                // The shape is picked out by its name, so this text has to change together with
                // the entry in the table.
                if (L >= 33 && std::string(shape.name) == "97 bits") continue;
                Num e = shape.make();
                // Base below the modulus, the modulus minus one, and one
                // longer than the modulus.
                Num nm1(1);
                ASSERT_EQ(big_sub_pos(nm1.get(), n.get(), &::One), BIG_SUCCESS);
                // L + 1 random words almost surely exceed the modulus, which makes big_modexp
                // reduce the base first.
                W long_words(size_t(L + 1));
                for (auto &w : long_words) w = rng.next();
                // The order matters: for longer moduli only the first entry is run, and that is
                // the base already below the modulus.
                Num bases[] = {modref::below(n, rng), nm1, Num(long_words)};
                // Past 17 words one base is enough (qemu time).
                for (auto &b : L <= 17 ? bases : std::span<Num>(bases, 1)) {
                    std::string where = std::string(shape.name) + ", " + operands(b, e, n);
                    // The expected value comes from the reference once, and both ways of getting
                    // R^2 are held against it.
                    std::string expected = hex(modref::pow_mod(b, e, n));
                    EXPECT_EQ(hex(power(b, e, n)), expected) << "rr null, " << where;
                    EXPECT_EQ(hex(power(b, e, n, rr.get())), expected) << "rr given, " << where;
                }
            }
        }
    }
}

TEST(Modexp, BaseWithLeadingZeroWordsIsNotDivided) {
    Num n = Num::hex("f0000000000000000000000000000001");
    // The base has more words than the modulus but the value 3, so the length of the record alone
    // says nothing about whether it needs reducing.
    Num b(W{3, 0, 0, 0, 0, 0}), e = Num::hex("10001");
    EXPECT_EQ(hex(power(b, e, n)), hex(modref::pow_mod(Num(W{3}), e, n)));
}

TEST(Modexp, ModulusWithLeadingZeroWordsActsAsItsValue) {
    // R and R^2 follow from the significant words, whoever computes R^2.
    WordRng rng(24);
    for (int32_t L : {1, 4, 33}) {
        Num n = modref::odd_modulus(Pattern::Random, L, rng);
        // Two zero words go on top. For L = 1 the record then has 3 words, but R^2 must stay 2^64
        // mod n; taken from the record's length it would be 2^192 mod n.
        W padded_words = n.words();
        padded_words.resize(size_t(L + 2), 0);
        Num b = modref::below(n, rng), e = modref::exponent_of_bits(60, rng);
        std::string expected = hex(modref::pow_mod(b, e, n));
        Num padded(padded_words), rr(1);
        EXPECT_EQ(hex(power(b, e, padded)), expected) << "R^2 null, L " << L;
        // Each call gets its own padded copy. Were one copy shared, a call that shortened the
        // record in place would hide the zero words from the next one.
        Num padded_again(padded_words);
        ASSERT_EQ(big_mont_rr(rr.get(), padded_again.get()), BIG_SUCCESS);
        Num padded_third(padded_words);
        EXPECT_EQ(hex(power(b, e, padded_third, rr.get())), expected) << "R^2 given, L " << L;
    }
}

TEST(Modexp, ResultMayBeAnyInput) {
    WordRng rng(22);
    Num n = modref::odd_modulus(Pattern::Random, 5, rng);
    Num b = modref::below(n, rng), e = modref::exponent_of_bits(70, rng);
    std::string expected = hex(modref::pow_mod(b, e, n));
    for (int alias = 0; alias < 3; ++alias) {
        // The call overwrites one of its own inputs, so each round starts from new copies; the
        // originals and the expected value stay intact.
        Num bb(b), ee(e), nn(n);
        bignum *out = alias == 0 ? bb.get() : alias == 1 ? ee.get() : nn.get();
        ASSERT_EQ(big_modexp(out, bb.get(), ee.get(), nn.get(), nullptr), BIG_SUCCESS);
        EXPECT_EQ(testsupport::to_hex(out), expected) << "alias " << alias;
    }
}

TEST(Modexp, ZeroModulusIsDivzeroAndLeavesTheResult) {
    // The bases are zero, one word and two words long, the last longer than the modulus record:
    // the refusal must come whether or not the base would need a reduction.
    for (const char *base : {"0", "5", "123456789abcdef"}) {
        Num b = Num::hex(base), e = Num::hex("3"), n(W{0});
        Num r(W{0x1111, 0x2222}, -1);
        // The address is kept as well as the words, to show that a refused call does not move the
        // result to another block either.
        uint32_t *before = r.rec.words;
        EXPECT_EQ(big_modexp(r.get(), b.get(), e.get(), n.get(), nullptr), BIG_DIVZERO) << base;
        EXPECT_EQ(r.words(), (W{0x1111, 0x2222}));
        EXPECT_EQ(r.rec.sign, -1);
        EXPECT_EQ(r.rec.words, before);
    }
}

TEST(Modexp, NegativeBaseUsesItsResidue) {
    // (-b)^e mod n is computed on -b mod n in [0, n); the result is never
    // negative, also for odd exponents and bases longer than the modulus.
    struct Row { const char *base, *e, *n, *expected; };
    // In the last row the magnitude is 2^100 + 7. Modulo 2^32 - 5 that is 2000 + 7 = 2007, so the
    // negative base has the residue fffffffb - 7d7 = fffff824. Where the base is a multiple of the
    // modulus the answer must be 0, not the modulus itself.
    const Row rows[] = {
        {"-2", "2", "5", "4"},  {"-2", "3", "5", "2"}, {"-5", "3", "5", "0"},
        {"-5", "0", "5", "1"},  {"-1", "3", "ffffffffffffffff1", "ffffffffffffffff0"},
        {"-10000000000000000000000007", "1", "fffffffb", "fffff824"},
    };
    for (const auto &r : rows) {
        Num b = Num::hex(r.base), e = Num::hex(r.e), n = Num::hex(r.n);
        Num got = power(b, e, n);
        EXPECT_EQ(hex(got), r.expected) << operands(b, e, n);
        EXPECT_EQ(got.rec.sign, 1) << operands(b, e, n);
    }
}

TEST(Modexp, EmptyRecordsReadAsZero) {
    Num b = Num::hex("7"), n = Num::hex("b"), e(W{}), empty_base(W{}), three(W{3});
    EXPECT_EQ(hex(power(b, e, n)), "1");
    EXPECT_EQ(hex(power(empty_base, three, n)), "0");
    // Zero to the power zero is 1 here: the empty exponent decides, whatever the base.
    EXPECT_EQ(hex(power(empty_base, e, n)), "1");
}

TEST(Modexp, HeapUseFollowsTheFrameRule) {
    // With R^2 given and a reduced base, what remains are the kernel arrays
    // (six, and one d16 table entry per odd power) and, from 33 words on,
    // the running power, two conversion temporaries and one product; the
    // base record follows from 66 words on. The kernel arrays come one after
    // another with the sizes of their floating-point formats, whichever
    // kernel runs.
    REQUIRE_ALLOC_HOOK();
    WordRng rng(23);
    struct Row { int32_t L, ebits; long allocations; };
    // The counts add up as follows. Below 50 exponent bits the window has width 1 and the table
    // one entry: 6 + 1 = 7. From 50 bits on the width is 6, with 32 odd powers: 6 + 32 = 38. At 33
    // words four record temporaries join, giving 11 and 42, and at 66 words the base record makes
    // it 12. A change to the window limit or to the size of the stack buffers has to be followed
    // here.
    for (Row row : {Row{32, 49, 7}, Row{32, 50, 38}, Row{33, 49, 11}, Row{33, 50, 42},
                    Row{65, 49, 11}, Row{66, 49, 12}}) {
        Num n = modref::odd_modulus(Pattern::Random, row.L, rng);
        Num b = modref::below(n, rng), e = modref::exponent_of_bits(row.ebits, rng);
        // The counts have no share for growing the result, which is why r is made with row.L
        // passed along.
        Num rr(1), r(W{0}, 1, row.L);
        // Done outside the measured block, so that the allocations made for R^2 are not counted.
        ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
        auto sizes = testsupport::allocation_sizes([&] {
            EXPECT_EQ(big_modexp(r.get(), b.get(), e.get(), n.get(), rr.get()), BIG_SUCCESS);
        });
        EXPECT_EQ(long(sizes.size()), row.allocations)
            << "L " << row.L << " exponent bits " << row.ebits;
        const std::size_t L = std::size_t(row.L), d = sizeof(double), w = sizeof(uint32_t);
        // The six fixed arrays in the order they are requested. For L = 32, with doubles of 8
        // bytes, they are 256, 1040, 128, 132, 520 and 256 bytes.
        std::vector<std::size_t> arrays{L * d, (4 * L + 2) * d, L * w, (L + 1) * w,
                                        (2 * L + 1) * d, L * d};
        // Growing the list from 6 to 7 or 38 entries appends the table, each entry (2L + 1)
        // doubles long.
        arrays.resize(row.ebits < 50 ? 7 : 38, (2 * L + 1) * d);
        // The search wants these sizes as one unbroken run, but lets other allocations come before
        // or after it.
        EXPECT_NE(std::search(sizes.begin(), sizes.end(), arrays.begin(), arrays.end()),
                  sizes.end())
            << "kernel arrays, L " << row.L << " exponent bits " << row.ebits;
    }
}

TEST(Modexp, RecordsAroundTheScanAreThoseOfTheConversions) {
    // The conversions into Montgomery form (the base, then one with rr) and
    // out of it (a product with one) may be formed on the scan's kernel, but
    // the records see what big_mont_conv and big_mont_mul do to them: the
    // value and sign, the operands trimmed, the result grown to its exact
    // length, and the heap blocks in number, size and order: the running
    // power, R^2 (big_mont_rr's own blocks), the base's division, each
    // conversion's temporary and the product big_mul makes unless a factor
    // is 0 or 1, the kernel arrays, the result's growth. Even and odd word
    // counts, 64 words one of the kernel's sizes, 33 and 64 words with the
    // temporaries on the heap; rr given (with a leading zero word), null, or
    // rr + n (n < R / 2 keeps rr + n and the base's product below n R).
    WordRng rng(25);
    for (int32_t L : {2, 33, 64}) {
        W nw = modref::odd_modulus(Pattern::Random, L, rng).words();
        nw.back() = (nw.back() >> 2) | 0x20000000;
        Num n(nw), rr(1);
        ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
        Num rr_plus_n(1);
        ASSERT_EQ(big_add(rr_plus_n.get(), rr.get(), n.get()), BIG_SUCCESS);
        W rr_padded = rr.words();
        rr_padded.push_back(0);
        Num low = modref::below(n, rng);
        W low_padded = low.words(), above(size_t(L + 1));
        low_padded.insert(low_padded.end(), {0, 0});
        for (auto &w : above) w = rng.next();
        above.back() |= 1;
        struct Base { const char *name; W words; int32_t sign; };
        const Base bases[] = {
            {"below n", low.words(), 1},  {"zero", W{0}, 1},         {"one", W{1}, 1},
            {"n", nw, 1},                 {"above n", above, 1},     {"negative", low.words(), -1},
            {"below n, two zero words above", low_padded, 1},
        };
        for (const Base &base : bases) {
            for (int32_t ebits : {0, 20, 60}) {
                Num e = modref::exponent_of_bits(ebits, rng);
                // The base's residue in [0, n).
                Num magnitude(base.words), residue(L + 2);
                ASSERT_EQ(big_div_pos(nullptr, residue.get(), magnitude.get(), n.get()),
                          BIG_SUCCESS);
                if (base.sign < 0 && !big_is_zero(residue.get())) {
                    ASSERT_EQ(big_sub_pos(residue.get(), n.get(), residue.get()), BIG_SUCCESS);
                }
                const std::string expected = hex(modref::pow_mod(residue, e, n));
                for (int rr_kind = 0; rr_kind < 3; ++rr_kind) {
                    SCOPED_TRACE("L " + std::to_string(L) + ", base " + base.name + ", " +
                                 std::to_string(ebits) + " exponent bits, rr " +
                                 (rr_kind == 0 ? "given" : rr_kind == 1 ? "null" : "+ n"));
                    Num b(base.words, base.sign), nn(nw), r(W{0xBAD}, -1);
                    Num given = rr_kind == 0 ? Num(rr_padded) : Num(rr_plus_n.words());
                    bignum *rr_arg = rr_kind == 1 ? nullptr : given.get();
                    const bool hook = testsupport::alloc_hook_available();
                    int status = BIG_OUTOFMEM;
                    auto run = [&] {
                        status = big_modexp(r.get(), b.get(), e.get(), nn.get(), rr_arg);
                    };
                    std::vector<std::size_t> sizes;
                    if (hook) sizes = testsupport::allocation_sizes(run);
                    else run();
                    ASSERT_EQ(status, BIG_SUCCESS);
                    EXPECT_EQ(hex(r), expected);
                    EXPECT_EQ(r.rec.sign, 1);
                    EXPECT_EQ(r.rec.len, significant_words(r.get()));
                    EXPECT_EQ(r.rec.capacity, std::max(r.rec.len, 1));
                    EXPECT_EQ(b.rec.len, significant_words(b.get()));
                    EXPECT_EQ(given.rec.len, significant_words(given.get()));
                    if (!hook) continue;

                    // The blocks, in order, each temporary on the heap
                    // from 66 words on (the frame holds 65).
                    std::vector<std::size_t> want;
                    auto temp = [&](int32_t words) {
                        if (words > 65) want.push_back(std::size_t(words) * 4);
                    };
                    auto splice = [&](const std::function<void()> &run) {
                        for (std::size_t size : testsupport::allocation_sizes(run))
                            want.push_back(size);
                    };
                    const bool divided = base.sign < 0 || big_cmp_abs(b.get(), n.get()) > 0;
                    temp(L);          // the base record
                    temp(2 * L + 1);  // the running power
                    Num r2(2 * L + 1), nn2(nw);
                    if (rr_kind == 1) {
                        temp(2 * L + 1);
                        splice([&] { ASSERT_EQ(big_mont_rr(r2.get(), nn2.get()), BIG_SUCCESS); });
                    }
                    const bignum *rr_used = rr_kind == 1 ? r2.get() : given.get();
                    Num b2(base.words, base.sign), rem(L > 65 ? L : 65);
                    if (divided)
                        splice([&] {
                            ASSERT_EQ(big_div_pos(nullptr, rem.get(), b2.get(), nn2.get()),
                                      BIG_SUCCESS);
                        });
                    temp(2 * L + 1);
                    const int32_t la = divided ? significant_words(residue.get())
                                               : significant_words(b.get());
                    auto small = [](const bignum *x) {  // 0 or 1: big_mul's shortcuts
                        return significant_words(x) == 1 && x->words[0] <= 1;
                    };
                    if (!small(divided ? residue.get() : b.get()) && !small(rr_used))
                        temp(significant_words(rr_used) + la);
                    temp(2 * L + 1);  // one's conversion: rr times one
                    const std::size_t d = 8, w = 4, l = std::size_t(L);
                    for (std::size_t size : {l * d, (4 * l + 2) * d, l * w, (l + 1) * w,
                                             (2 * l + 1) * d, l * d})
                        want.push_back(size);
                    want.resize(want.size() + (ebits < 50 ? 1 : 32), (2 * l + 1) * d);
                    if (r.rec.len > 1) want.push_back(std::size_t(r.rec.len) * 4);
                    EXPECT_EQ(sizes, want);
                }
            }
        }
    }
}

// ---- CRT exponentiation -------------------------------------------------

struct Key {
    // The coefficient is p^-1 mod q, in that direction, and rr_p and rr_q are the R^2 values of p
    // and q. A key mixing values of different primes would give wrong powers.
    Num p, q, coefficient, rr_p, rr_q;
};

// Both exponents must give Mersenne primes, and different ones, because the inverse rests on
// Fermat's theorem for q. With p = 7 and q = 31 it would be 7^29 mod 31 = 9, and indeed 7 * 9 = 63
// = 2 * 31 + 1.
Key make_key(int32_t kp, int32_t kq) {
    Key k{mersenne(kp), mersenne(kq), Num(1), Num(1), Num(1)};
    // p^-1 mod q = p^(q - 2) mod q for the prime q.
    Num qm2(1), two(W{2});
    EXPECT_EQ(big_sub_pos(qm2.get(), k.q.get(), two.get()), BIG_SUCCESS);
    EXPECT_EQ(big_modexp(k.coefficient.get(), k.p.get(), qm2.get(), k.q.get(), nullptr),
              BIG_SUCCESS);
    EXPECT_EQ(big_mont_rr(k.rr_p.get(), k.p.get()), BIG_SUCCESS);
    EXPECT_EQ(big_mont_rr(k.rr_q.get(), k.q.get()), BIG_SUCCESS);
    return k;
}

Num crt(Key &k, Num &base, Num &dp, Num &dq, bool with_rr, int *status = nullptr) {
    Num r(W{0xBAD}, -1);
    // dp belongs to p and dq to q. With null in place of the two R^2 values, big_modexp_crt has to
    // work them out itself, so both settings must give the same answer.
    int s = big_modexp_crt(r.get(), base.get(), dp.get(), dq.get(), k.p.get(), k.q.get(),
                           k.coefficient.get(), with_rr ? k.rr_p.get() : nullptr,
                           with_rr ? k.rr_q.get() : nullptr);
    if (status) *status = s;
    else EXPECT_EQ(s, BIG_SUCCESS);
    return r;
}

Num product(const Num &a, const Num &b) {
    Num x(a), y(b), r(1);
    EXPECT_EQ(big_mul(r.get(), x.get(), y.get()), BIG_SUCCESS);
    return r;
}

// The argument must be at least 1; from zero the subtraction would borrow and the expectation
// fail.
Num minus_one(const Num &a) {
    Num x(a), r(1);
    EXPECT_EQ(big_sub_pos(r.get(), x.get(), &::One), BIG_SUCCESS);
    return r;
}

// Mersenne primes 2^k - 1 as (p, q): unequal lengths both ways, equal lengths.
const int32_t kKeys[][2] = {{127, 89}, {89, 127}, {521, 607}, {607, 61}};

TEST(ModexpCrt, AgreesWithThePowerModuloPQ) {
    WordRng rng(31);
    for (auto kk : kKeys) {
        Key k = make_key(kk[0], kk[1]);
        Num pq = product(k.p, k.q);
        Num pm1 = minus_one(k.p), qm1 = minus_one(k.q);
        for (int i = 0; i < 4; ++i) {
            Num d = modref::below(pq, rng), base = modref::below(pq, rng);
            // By Fermat's theorem a base that p does not divide has the same power modulo p for d
            // and for d mod (p - 1), and likewise for q. So any d below pq will do; it need not be
            // invertible, as nothing is decrypted.
            Num dp = modref::mod(d, pm1), dq = modref::mod(d, qm1);
            std::string where = "p 2^" + std::to_string(kk[0]) + "-1 q 2^" +
                                std::to_string(kk[1]) + "-1 base " + hex(base) + " d " + hex(d);
            // The yardstick is big_modexp modulo the product, not the plain reference, so a
            // failure here may also stem from big_modexp; the Modexp tests tell the two apart.
            std::string expected = hex(power(base, d, pq));
            Num got = crt(k, base, dp, dq, i % 2 == 0);
            EXPECT_EQ(hex(got), expected) << where;
            EXPECT_EQ(got.rec.sign, 1) << where;
            // A single zero word is the proper form of zero, so the check for a nonzero top word
            // applies only to longer results.
            if (got.rec.len > 1) {
                EXPECT_NE(got.rec.words[got.rec.len - 1], 0u) << "untrimmed, " << where;
            }
        }
    }
}

TEST(ModexpCrt, EdgeCases) {
    Key k = make_key(127, 89);  // p > q
    Num pq = product(k.p, k.q), pqm1 = minus_one(pq);
    Num e1(W{1}), e3(W{3}), e5(W{5});
    // The exponents are held by reference, so e1, e3 and e5 have to outlive the rows, while each
    // base is a copy of its own.
    struct Row { const char *name; Num base; Num &dp; Num &dq; std::string expected; };
    // With exponents 1, q + 5 is below p = 2^127 - 1, so m1 = q + 5 while m2 = 5, and the
    // difference is exactly -q. The result is then m1 itself; an h of q in place of 0 would add pq
    // to it.
    Num q_plus_5(1);
    ASSERT_EQ(big_add(q_plus_5.get(), k.q.get(), Num(W{5}).get()), BIG_SUCCESS);
    // The result is put together as m1 + h p, with h = (m2 - m1) p^-1 mod q. For the bases -1 and
    // pq - 1 both residues are -1 under any odd exponents, so the answer is pq - 1 although dp and
    // dq differ.
    Row rows[] = {
        {"zero base", Num(W{0}), e3, e5, "0"},
        // m1 = 0: the result is h p.
        {"multiple of p", product(k.p, Num(W{12345})), e3, e3,
         hex(modref::pow_mod(product(k.p, Num(W{12345})), e3, pq))},
        // m1 = m2: h = 0.
        {"m1 = m2", Num(W{7}), e1, e1, "7"},
        // m2 < m1 with m2 - m1 = -q: |x| mod q = 0 gives h = 0, never q.
        {"m2 - m1 = -q", Num(q_plus_5), e1, e1, hex(q_plus_5)},
        {"base -1, odd exponents", Num(W{1}, -1), e3, e5, hex(pqm1)},
        {"base pq - 1", Num(pqm1), e3, e5, hex(pqm1)},
        {"base pq", Num(pq), e3, e5, "0"},
    };
    for (auto &r : rows) {
        for (bool with_rr : {false, true}) {
            EXPECT_EQ(hex(crt(k, r.base, r.dp, r.dq, with_rr)), r.expected)
                << r.name << (with_rr ? ", R^2 given" : ", R^2 null");
        }
    }
}

// A PKCS#1 private key holds qInv = q^-1 mod p: as the header says, its
// primes go in swapped and their exponents with them (p := q, q := p,
// exp_p := dQ, exp_q := dP, coefficient := qInv). The answer m is checked
// by m^e = c mod n; in file order the answer is wrong.
TEST(ModexpCrt, Pkcs1KeyGoesInWithItsPrimesSwapped) {
    struct Row { const char *n, *e, *p, *q, *dp, *dq, *qinv, *c; } rows[] = {
        {"ca1", "11", "3d", "35", "35", "31", "26", "ae6"},  // 61 53, e 17, c 2790
        {"97ca54cdea62f865c84893cd32f601c5a129c23c95f7", "10001",
         "b5c33744af929a91f4873115", "d5c945c7a738c84b75db", "442de8e25bd56b238a8cd78d",
         "aacd4bbadf97362f53d1", "18a791eea7eb09b9b627429f",
         "135916ca58fd9399c0c0d644210cf5ce20027fd9eb"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.n);
        Num n = Num::hex(r.n), e = Num::hex(r.e), c = Num::hex(r.c);
        Num file_p = Num::hex(r.p), file_q = Num::hex(r.q), dp = Num::hex(r.dp),
            dq = Num::hex(r.dq), qinv = Num::hex(r.qinv);
        Num swapped(1), in_file_order(1);
        // First row, with p := 53 and q := 61: the residues are m1 = 12 and m2 = 4, so h = (4 -
        // 12) * 38 mod 61 = 1 and m = 12 + 1 * 53 = 65. The coefficient fits, since 53 * 38 = 2014
        // = 33 * 61 + 1.
        ASSERT_EQ(big_modexp_crt(swapped.get(), c.get(), dq.get(), dp.get(), file_q.get(),
                                 file_p.get(), qinv.get(), nullptr, nullptr),
                  BIG_SUCCESS);
        EXPECT_EQ(hex(power(swapped, e, n)), hex(c)) << "m = " << hex(swapped);
        // Success is expected even though the coefficient does not belong to this order, so the
        // status does not warn a caller who forgot to swap. In the first row h becomes (12 - 4) *
        // 38 mod 53 = 39, and the result 4 + 39 * 61 = 2383 instead of 65.
        ASSERT_EQ(big_modexp_crt(in_file_order.get(), c.get(), dp.get(), dq.get(), file_p.get(),
                                 file_q.get(), qinv.get(), nullptr, nullptr),
                  BIG_SUCCESS);
        EXPECT_NE(hex(in_file_order), hex(swapped));
    }
}

TEST(ModexpCrt, ShortAndLongBasesOfTheSameValue) {
    // len(p) + len(q) = 7 words. A base of fewer significant words goes
    // through the addition of pq even when leading zero words make its len
    // larger; one of 7 or more significant words is reduced directly.
    Key k = make_key(127, 89);
    Num pq = product(k.p, k.q);
    WordRng rng(32);
    Num dp(W{0x10001}), dq(W{0x10003});
    W short_words = modref::below(pq, rng).words();
    W padded = short_words;
    padded.resize(9, 0);
    W long_words(8);
    for (auto &w : long_words) w = rng.next();
    // Reducing modulo pq keeps the residues modulo p and modulo q, and the result depends on the
    // base only through those. The eight random words and this shorter number must therefore give
    // the same power.
    Num reduced = modref::mod(Num(long_words), pq);
    struct Row { Num base; Num same_value; };
    Row rows[] = {{Num(padded), Num(short_words)}, {Num(long_words), reduced}};
    for (auto &r : rows) {
        std::string expected = hex(crt(k, r.same_value, dp, dq, true));
        EXPECT_EQ(hex(crt(k, r.base, dp, dq, true)), expected) << "base " << hex(r.base);
    }
}

TEST(ModexpCrt, FactorsWithLeadingZeroWordsActAsTheirValues) {
    Key k = make_key(127, 89);
    Num base = Num::hex("fedcba9876543210fedcba9876543210"), dp(W{65537}), dq(W{3});
    std::string expected = hex(crt(k, base, dp, dq, false));
    W pw = k.p.words(), qw = k.q.words();
    pw.resize(pw.size() + 2, 0);
    qw.resize(qw.size() + 1, 0);
    // p gets two extra words and q one, so the two lengths are wrong by different amounts. R^2 is
    // left null in the call so that it too has to be derived from the padded records.
    Num p(pw), q(qw), r(1);
    ASSERT_EQ(big_modexp_crt(r.get(), base.get(), dp.get(), dq.get(), p.get(), q.get(),
                             k.coefficient.get(), nullptr, nullptr),
              BIG_SUCCESS);
    EXPECT_EQ(hex(r), expected);
}

TEST(ModexpCrt, ResultMayBeAnyInput) {
    Key k = make_key(89, 127);
    Num base = Num::hex("123456789abcdef0123456789"), dp(W{65537}), dq(W{65539});
    std::string expected = hex(crt(k, base, dp, dq, true));
    for (int alias = 0; alias < 8; ++alias) {
        // A whole new key is needed for each round, since the output may land on a prime, the
        // coefficient or an R^2 value and destroy it.
        Key kk = make_key(89, 127);
        Num b(base), ep(dp), eq(dq);
        // The alias number in a failure message is the position in this list, which follows the
        // argument order of big_modexp_crt.
        bignum *inputs[] = {b.get(),  ep.get(),          eq.get(),      kk.p.get(),
                            kk.q.get(), kk.coefficient.get(), kk.rr_p.get(), kk.rr_q.get()};
        bignum *out = inputs[alias];
        ASSERT_EQ(big_modexp_crt(out, b.get(), ep.get(), eq.get(), kk.p.get(), kk.q.get(),
                                 kk.coefficient.get(), kk.rr_p.get(), kk.rr_q.get()),
                  BIG_SUCCESS);
        EXPECT_EQ(testsupport::to_hex(out), expected) << "alias " << alias;
    }
}

TEST(ModexpCrt, ZeroFactorIsDivzeroAndLeavesTheResult) {
    for (bool zero_p : {true, false}) {
        // One base is shorter than the two factors together and the other, of four words, is not.
        // These are prepared in different ways, and a zero factor must be refused in both.
        for (const char *base : {"7", "123456789abcdef0123456789abcdef"}) {
            Key k = make_key(89, 61);
            Num zero(W{0});
            Num b = Num::hex(base), e(W{3}), r(W{0x4444}, -1);
            int s = big_modexp_crt(r.get(), b.get(), e.get(), e.get(),
                                   zero_p ? zero.get() : k.p.get(), zero_p ? k.q.get() : zero.get(),
                                   k.coefficient.get(), nullptr, nullptr);
            EXPECT_EQ(s, BIG_DIVZERO) << (zero_p ? "p" : "q") << " zero, base " << base;
            EXPECT_EQ(r.words(), W{0x4444});
            EXPECT_EQ(r.rec.sign, -1);
        }
    }
}

// ---- Allocation failures ------------------------------------------------

TEST(ModexpAllocationFailures, EveryFailureIsOutOfMemoryAndLeavesTheResult) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(41);
    // 33 words put every record temporary on the heap; the base is longer
    // than the modulus so that it is divided.
    Num n = modref::odd_modulus(Pattern::Random, 33, rng);
    W bw(34);
    for (auto &w : bw) w = rng.next();
    Num b(bw), negative_b(bw, -1);
    Key k = make_key(521, 607);
    Num kb = modref::below(product(k.p, k.q), rng);
    // dp has 32 + 26 = 58 bits and dq only 2, so one CRT call takes the wide window for p and the
    // narrow one for q, and the sweep meets the allocations of both.
    Num dp(W{0x10001, 0x2000000}), dq(W{3}), small(W{5});
    // Each operation is run with the exponent stored beside it. The CRT entries take theirs from
    // dp and dq instead, and their e is only there to fill the field.
    struct Op { const char *name; Num e; std::function<int(bignum *, Num &)> run; };
    Op ops[] = {
        {"modexp, width 6, R^2 computed", modref::exponent_of_bits(60, rng),
         [&](bignum *out, Num &e) { return big_modexp(out, b.get(), e.get(), n.get(), nullptr); }},
        {"modexp, width 1", modref::exponent_of_bits(20, rng),
         [&](bignum *out, Num &e) { return big_modexp(out, b.get(), e.get(), n.get(), nullptr); }},
        {"modexp, negative base", modref::exponent_of_bits(20, rng),
         [&](bignum *out, Num &e) {
             return big_modexp(out, negative_b.get(), e.get(), n.get(), nullptr);
         }},
        {"crt, R^2 computed", Num(W{0}),
         [&](bignum *out, Num &) {
             return big_modexp_crt(out, kb.get(), dp.get(), dq.get(), k.p.get(), k.q.get(),
                                   k.coefficient.get(), nullptr, nullptr);
         }},
        {"crt, short base", Num(W{0}),
         [&](bignum *out, Num &) {
             return big_modexp_crt(out, small.get(), dp.get(), dq.get(), k.p.get(), k.q.get(),
                                   k.coefficient.get(), k.rr_p.get(), k.rr_q.get());
         }},
    };
    for (auto &op : ops) {
        SCOPED_TRACE(op.name);
        // The closures below capture this pointer by reference: setup makes a new result, run and
        // the checks use it, and teardown deletes it. It must stay in scope until the sweep has
        // returned.
        Num *res = nullptr;
        testsupport::SweepCase c;
        c.setup = [&] { res = new Num(W{77}, -1); };
        c.run = [&] { return op.run(res->get(), op.e); };
        // A failed run must leave both the word and the minus sign from setup, so the result may
        // be written only after the last allocation that can fail.
        c.check_failed = [&](int s) {
            EXPECT_EQ(s, BIG_OUTOFMEM);
            EXPECT_EQ(res->words(), W{77});
            EXPECT_EQ(res->rec.sign, -1);
        };
        c.check_success = [&](int s) { EXPECT_EQ(s, BIG_SUCCESS); };
        c.teardown = [&] { delete res; };
        // Demanding more than zero guards against a sweep in which no allocation ever failed,
        // which would pass without having tested anything.
        EXPECT_GT(testsupport::sweep_allocation_failures(c), 0);
    }
}

}  // namespace
