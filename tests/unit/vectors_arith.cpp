// The public sum, product, quotient and shift vectors of BoringSSL and
// OpenSSL, replayed through every operation that can compute each record and
// through every aliasing of result and operands the operation allows.
//
// Signed division runs as division of magnitudes, the signs checked
// separately; shifts by more than 31 bits run as repeated shifts and as
// products by a power of two. A record of a kind the runner does not know is
// skipped and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using namespace testsupport;

namespace {

std::string where(const VectorRecord &r) { return r.file + ":" + std::to_string(r.line); }

// Signed value with a zero always written "0".
std::string value_hex(const bignum *n) {
    std::string h = to_hex(n);
    return h == "-0" ? "0" : h;
}
std::string value_hex(const std::string &text) {
    Num n = Num::hex(text);
    return value_hex(n.get());
}
std::string magnitude_hex(const std::string &text) {
    std::string h = value_hex(text);
    return h[0] == '-' ? h.substr(1) : h;
}
bool negative(const std::string &text) { return value_hex(text)[0] == '-'; }

// A fresh record holding the value of `key`, with `room` spare words; the
// generated files give some values a word count (key "<key>len") that
// includes leading zero words.
Num load(const VectorRecord &r, const std::string &key, int32_t room = 1) {
    bool neg = false;
    std::vector<uint32_t> w = hex_words(r.at(key), &neg);
    if (r.has(key + "len")) w.resize(std::max(w.size(), size_t(std::stoul(r.at(key + "len")))), 0);
    return Num(w, neg ? -1 : 1, int32_t(w.size()) + room);
}

// The len a result must have, when the record states it (-1: not stated).
int32_t stated_len(const VectorRecord &r, const std::string &key) {
    return r.has(key) ? int32_t(std::stol(r.at(key))) : -1;
}

struct Tally {
    std::map<std::string, int> run, skipped;
    int records = 0;
    void print(const std::string &file) const {
        std::string line = file + ":";
        for (auto &[k, n] : run) line += " " + k + " " + std::to_string(n);
        for (auto &[k, n] : skipped) line += " skipped(" + k + ") " + std::to_string(n);
        std::printf("%s\n", line.c_str());
    }
};

std::string keys_of(const VectorRecord &r) {
    std::string out;
    for (auto &[k, v] : r.values) out += (out.empty() ? "" : ",") + k;
    return out;
}

// ---- sums -------------------------------------------------------------------

// result = a op b into a separate record, into a and into b; a zero result
// carries the first operand's sign.
// A stated len (want_len >= 0) is checked too, and the sign of a result
// written "-0" when the operands are in the record's order (a zero takes
// the first operand's sign).
void check_signed(const VectorRecord &r, const char *name, int (*op)(bignum *, bignum *, bignum *),
                  const std::string &ka, const std::string &kb, const std::string &want,
                  int32_t want_len = -1) {
    const bool stated_sign = want[0] == '-' && (value_hex(want) != "0" || ka == "a");
    for (int alias = 0; alias < 3; ++alias) {
        Num a = load(r, ka), b = load(r, kb), sep(1);
        int32_t first_sign = a.rec.sign;
        bignum *res = alias == 0 ? sep.get() : alias == 1 ? a.get() : b.get();
        const char *how = alias == 0 ? "r" : alias == 1 ? "a" : "b";
        ASSERT_EQ(op(res, a.get(), b.get()), BIG_SUCCESS) << where(r);
        EXPECT_EQ(value_hex(res), value_hex(want))
            << where(r) << ": " << name << "(" << how << ", " << ka << ", " << kb << ")";
        if (value_hex(res) == "0") {
            EXPECT_EQ(res->sign, first_sign) << where(r) << ": zero sign";
        }
        if (stated_sign) {
            EXPECT_EQ(res->sign, -1) << where(r) << ": sign of " << name << "(" << how << ", ...)";
        }
        if (want_len >= 0) {
            EXPECT_EQ(res->len, want_len) << where(r) << ": len of " << name << "(" << how << ", "
                                          << ka << ", " << kb << ")";
        }
    }
    if (r.at(ka) == r.at(kb)) {
        Num a = load(r, ka);
        ASSERT_EQ(op(a.get(), a.get(), a.get()), BIG_SUCCESS);
        EXPECT_EQ(value_hex(a.get()), value_hex(want)) << where(r) << ": " << name << "(a, a, a)";
    }
}

void replay_sum(const VectorRecord &r) {
    check_signed(r, "big_add", big_add, "a", "b", r.at("sum"), stated_len(r, "sumlen"));
    check_signed(r, "big_add", big_add, "b", "a", r.at("sum"));
    check_signed(r, "big_sub", big_sub, "sum", "a", r.at("b"));
    check_signed(r, "big_sub", big_sub, "sum", "b", r.at("a"));
}

// Generated sums also state A - B and the len of both results.
void replay_sum_difference(const VectorRecord &r) {
    replay_sum(r);
    check_signed(r, "big_sub", big_sub, "a", "b", r.at("diff"), stated_len(r, "difflen"));
    check_signed(r, "big_add", big_add, "diff", "b", r.at("a"));
}

// ---- products ---------------------------------------------------------------

// The product's sign is exact: a zero product is +1. Distinct factors go
// into a separate record and into each factor; a square into a separate
// record, in place, and from two records of the same value.
void check_product(const VectorRecord &r, const std::string &ka, const std::string &kb,
                   const std::string &want) {
    const bool square = ka == kb;
    const char *names[] = {"r", square ? "a" : ka.c_str(), square ? "r" : kb.c_str()};
    for (int alias = 0; alias < 3; ++alias) {
        Num a = load(r, ka), b = load(r, kb), sep(1);
        bignum *y = square && alias < 2 ? a.get() : b.get();
        bignum *res = alias == 0 ? sep.get() : alias == 1 ? a.get() : square ? sep.get() : b.get();
        ASSERT_EQ(big_mul(res, a.get(), y), BIG_SUCCESS) << where(r);
        EXPECT_EQ(to_hex(res), value_hex(want))
            << where(r) << ": big_mul(" << names[alias] << ", " << ka << ", "
            << (y == a.get() ? ka : kb) << ")" << (square && alias == 2 ? " from two records" : "");
    }
}

void replay_product(const VectorRecord &r) {
    check_product(r, "a", "b", r.at("product"));
    check_product(r, "b", "a", r.at("product"));
}

void replay_square(const VectorRecord &r) { check_product(r, "a", "a", r.at("square")); }

// ---- quotients --------------------------------------------------------------

// big_div_pos gives |A| / |B| with sign +1 and the remainder with A's sign,
// which is the sign the truncating division gives it; the quotient's sign
// (A's times B's) is not the library's business.
void replay_quotient(const VectorRecord &r) {
    const std::string want_q = magnitude_hex(r.at("quotient"));
    const std::string want_r = value_hex(r.at("remainder"));
    const int32_t a_sign = negative(r.at("a")) ? -1 : 1;
    enum Out { None, Sep, A, B };
    const std::pair<Out, Out> aliasings[] = {{Sep, Sep}, {A, Sep}, {Sep, A}, {B, Sep}, {Sep, B},
                                             {A, B},     {B, A},   {Sep, None}, {None, Sep},
                                             {None, A}};
    static const char *names[] = {"null", "q", "a", "b"};
    for (auto [qo, ro] : aliasings) {
        Num a = load(r, "a"), b = load(r, "b"), q(1), rem(1);
        auto pick = [&](Out o, Num &sep) -> bignum * {
            return o == None ? nullptr : o == Sep ? sep.get() : o == A ? a.get() : b.get();
        };
        bignum *qp = pick(qo, q), *rp = pick(ro, rem);
        ASSERT_EQ(big_div_pos(qp, rp, a.get(), b.get()), BIG_SUCCESS) << where(r);
        std::string how = std::string("big_div_pos(") + names[qo] + ", " + names[ro] + ", a, b)";
        if (qp) {
            EXPECT_EQ(to_hex(qp), want_q) << where(r) << ": quotient of " << how;
        }
        if (rp) {
            EXPECT_EQ(value_hex(rp), want_r) << where(r) << ": remainder of " << how;
            EXPECT_EQ(rp->sign, a_sign) << where(r) << ": remainder sign of " << how;
        }
    }
}

// ---- shifts -----------------------------------------------------------------

int32_t shift_count(const VectorRecord &r) { return int32_t(std::stoul(r.at("n"), nullptr, 16)); }

// 2^n as a record.
Num power_of_two(int32_t n) {
    std::vector<uint32_t> w(size_t(n / 32) + 1, 0);
    w.back() = 1u << (n % 32);
    return Num(w);
}

void replay_lshift1(const VectorRecord &r) {
    const std::string want = value_hex(r.at("lshift1"));
    for (bool in_place : {false, true}) {
        Num a = load(r, "a", 2), sep(1);
        bignum *res = in_place ? a.get() : sep.get();
        res->sign = a.rec.sign;  // doubling leaves the result's sign alone
        ASSERT_EQ(big_double(res, a.get()), BIG_SUCCESS);
        EXPECT_EQ(value_hex(res), want) << where(r) << ": big_double" << (in_place ? " in place" : "");

        Num b = load(r, "a", 2), room(b.rec.len + 1);
        res = in_place ? b.get() : room.get();
        big_shiftleft(res, b.get(), 1);
        EXPECT_EQ(value_hex(res), want) << where(r) << ": big_shiftleft by 1"
                                        << (in_place ? " in place" : "");

        Num c = load(r, "a");
        ASSERT_EQ(big_add(c.get(), c.get(), c.get()), BIG_SUCCESS);
        EXPECT_EQ(value_hex(c.get()), want) << where(r) << ": big_add(a, a, a)";
    }
    // And back: halving the doubled magnitude.
    Num d = load(r, "lshift1");
    int32_t sign = d.rec.sign;
    ASSERT_EQ(big_half_pos(d.get(), d.get()), BIG_SUCCESS);
    EXPECT_EQ(d.rec.sign, sign) << where(r) << ": big_half_pos changed the sign";
    d.rec.sign = 1;
    EXPECT_EQ(value_hex(d.get()), magnitude_hex(r.at("a"))) << where(r) << ": big_half_pos of LShift1";
}

void replay_lshift(const VectorRecord &r) {
    const std::string want = value_hex(r.at("lshift"));
    const int32_t n = shift_count(r);
    // Repeated shifts of at most 31 bits, in place and from record to record.
    {
        Num a = load(r, "a", n / 32 + 2);
        for (int32_t left = n; left > 0; left -= 31) big_shiftleft(a.get(), a.get(), left < 31 ? left : 31);
        EXPECT_EQ(value_hex(a.get()), want) << where(r) << ": big_shiftleft in place, " << n << " bits";
        Num b = load(r, "a"), x(b.rec.len + n / 32 + 2), y(b.rec.len + n / 32 + 2);
        big_shiftleft(x.get(), b.get(), n % 32);
        for (int32_t words = n / 32; words > 0; --words) {  // a word is 16 + 16
            big_shiftleft(y.get(), x.get(), 16);
            big_shiftleft(x.get(), y.get(), 16);
        }
        EXPECT_EQ(value_hex(x.get()), want) << where(r) << ": big_shiftleft record to record, "
                                            << n << " bits";
    }
    // A product by 2^n, into a separate record and into either factor.
    for (int alias = 0; alias < 3; ++alias) {
        Num a = load(r, "a"), p = power_of_two(n), sep(1);
        bignum *res = alias == 0 ? sep.get() : alias == 1 ? a.get() : p.get();
        ASSERT_EQ(big_mul(res, a.get(), p.get()), BIG_SUCCESS);
        EXPECT_EQ(to_hex(res), want) << where(r) << ": big_mul by 2^" << n << ", alias " << alias;
    }
}

void replay_rshift(const VectorRecord &r) {
    const std::string want = magnitude_hex(r.at("rshift"));
    const int32_t n = shift_count(r);
    const int32_t a_sign = negative(r.at("a")) ? -1 : 1;
    {
        Num a = load(r, "a");
        for (int32_t left = n; left > 0; left -= 31) big_shiftright(a.get(), a.get(), left < 31 ? left : 31);
        EXPECT_EQ(a.rec.sign, a_sign) << where(r) << ": big_shiftright sign";
        a.rec.sign = 1;
        EXPECT_EQ(to_hex(a.get()), want) << where(r) << ": big_shiftright in place, " << n << " bits";
        Num b = load(r, "a"), x(b.rec.len), y(b.rec.len);
        big_shiftright(x.get(), b.get(), n % 32);
        for (int32_t words = n / 32; words > 0; --words) {
            big_shiftright(y.get(), x.get(), 16);
            big_shiftright(x.get(), y.get(), 16);
        }
        x.rec.sign = 1;
        EXPECT_EQ(to_hex(x.get()), want) << where(r) << ": big_shiftright record to record, "
                                         << n << " bits";
    }
    if (n == 1) {
        Num a = load(r, "a"), h(1);
        ASSERT_EQ(big_half_pos(h.get(), a.get()), BIG_SUCCESS);
        EXPECT_EQ(to_hex(h.get()), want) << where(r) << ": big_half_pos";
    }
    // Division by 2^n truncates the magnitude the same way.
    Num a = load(r, "a"), p = power_of_two(n), q(1), rem(1);
    ASSERT_EQ(big_div_pos(q.get(), rem.get(), a.get(), p.get()), BIG_SUCCESS);
    EXPECT_EQ(to_hex(q.get()), want) << where(r) << ": big_div_pos by 2^" << n;
}

// ---- the runner -------------------------------------------------------------

struct Kind {
    std::vector<std::string> keys;  // sorted
    const char *name;
    void (*replay)(const VectorRecord &);
};
const Kind kKinds[] = {
    {{"a", "b", "sum"}, "sum", replay_sum},
    {{"a", "b", "diff", "sum"}, "sum and difference", replay_sum_difference},
    {{"a", "b", "product"}, "product", replay_product},
    {{"a", "square"}, "square", replay_square},
    {{"a", "b", "quotient", "remainder"}, "quotient", replay_quotient},
    {{"a", "lshift1"}, "lshift1", replay_lshift1},
    {{"a", "lshift", "n"}, "lshift", replay_lshift},
    {{"a", "n", "rshift"}, "rshift", replay_rshift},
};

Tally replay_file(const std::string &file) {
    Tally t;
    for (const auto &r : read_vector_file(file)) {
        ++t.records;
        std::vector<std::string> keys;  // word counts aside
        for (auto &[k, v] : r.values)
            if (k.size() < 4 || k.compare(k.size() - 3, 3, "len") != 0) keys.push_back(k);
        const Kind *kind = nullptr;
        for (const auto &k : kKinds)
            if (k.keys == keys) kind = &k;
        if (!kind) {
            ++t.skipped[keys_of(r)];
            continue;
        }
        kind->replay(r);
        ++t.run[kind->name];
        if (::testing::Test::HasFatalFailure()) break;
    }
    t.print(file);
    return t;
}

TEST(Vectors, Sums) {
    Tally t = replay_file("boringssl/sum_tests.txt");
    EXPECT_EQ(t.run["sum"], 654);
    EXPECT_TRUE(t.skipped.empty());
}

TEST(Vectors, Products) {
    Tally b = replay_file("boringssl/product_tests.txt");
    EXPECT_EQ(b.run["product"], 170);
    EXPECT_EQ(b.run["square"], 107);
    Tally o = replay_file("openssl/bnmul.txt");
    EXPECT_EQ(o.run["product"], 150);
    EXPECT_EQ(o.run["square"], 102);
    EXPECT_EQ(o.run["quotient"], 351);
    EXPECT_TRUE(b.skipped.empty());
    EXPECT_TRUE(o.skipped.empty());
}

TEST(Vectors, Quotients) {
    Tally t = replay_file("boringssl/quotient_tests.txt");
    EXPECT_EQ(t.run["quotient"], 367);
    EXPECT_TRUE(t.skipped.empty());
}

TEST(Vectors, Shifts) {
    Tally b = replay_file("boringssl/shift_tests.txt");
    EXPECT_EQ(b.run["lshift1"], 401);
    EXPECT_EQ(b.run["lshift"], 200);
    EXPECT_EQ(b.run["rshift"], 100);
    Tally o = replay_file("openssl/bnshift.txt");
    EXPECT_EQ(o.run["lshift1"], 401);
    EXPECT_EQ(o.run["lshift"], 200);
    EXPECT_EQ(o.run["rshift"], 101);
    EXPECT_TRUE(b.skipped.empty());
    EXPECT_TRUE(o.skipped.empty());
}

// The files written by tests/generate/gen_vectors.cpp with GMP: operands
// with leading zero words, the len of sums and differences, the sign of
// zero results. Every record replays, on every processor.
TEST(Vectors, GeneratedSumsDifferencesProductsQuotients) {
    Tally s = replay_file("numora/sum.txt");
    EXPECT_EQ(s.run["sum and difference"], 368);
    Tally p = replay_file("numora/product.txt");
    EXPECT_EQ(p.run["product"], 230);
    Tally q = replay_file("numora/quotient.txt");
    EXPECT_EQ(q.run["quotient"], 324);
    EXPECT_TRUE(s.skipped.empty() && p.skipped.empty() && q.skipped.empty());
}

}  // namespace
