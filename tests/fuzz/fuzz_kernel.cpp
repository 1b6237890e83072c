// The Montgomery products against GMP and against each other: the
// floating-point kernel mont_mulf_noconv, the integer big_mont_mul, and on
// x86-64 every 64-bit-limb kernel the machine can run (portable, the one
// big_modexp chose, BMI2/ADX unrolled and looped), product and square, with
// the result in its own array or in either factor's. Moduli are odd, of 1
// to 70 words (for the 64-bit kernels also with a zero top limb); factors
// below the modulus, often at its edge (n - 1, 1). Half the inputs run the
// 64-bit kernels instead at a fixed size of a limb kernel of the registry or
// a neighbour of one (the size named by value), with a modulus of their own
// of that many limbs.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "bignumimpl.h"
#include "fuzz.h"
#include "registry.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

namespace {

// x mod n, with the edge values the mode asks for.
Words factor(Input &in, mpz_srcptr n, int32_t L, uint8_t edge) {
    Mpz x;
    if (edge == 1) {
        mpz_sub_ui(x, n, 1);
    } else if (edge == 2) {
        mpz_set_ui(x, 1);
    } else {
        Record r(in.number(L), 1, Record::Exact);
        x.set(r.get());
        mpz_mod(x, x, n);
    }
    Words w(size_t(L), 0);
    mpz_export(w.data(), nullptr, -1, sizeof(uint32_t), 0, 0, x);
    return w;
}

// a b 2^-bits mod n.
void montgomery(mpz_ptr out, mpz_srcptr a, mpz_srcptr b, mpz_srcptr n, unsigned long bits) {
    Mpz r_inv;
    mpz_setbit(r_inv, bits);
    mpz_invert(r_inv, r_inv, n);
    mpz_mul(out, a, b);
    mpz_mul(out, out, r_inv);
    mpz_mod(out, out, n);
}

Words words_of(const uint32_t *w, int32_t count) { return Words(w, w + count); }

void expect_words(const char *what, const Words &got, mpz_srcptr want, const std::string &context) {
    Record r(got, 1, Record::Exact);
    expect_value(what, r.get(), want, context);
}

#if NUMORA_LIMB64
// An array of limbs between guard limbs. ASan does not see the assembly
// kernels' loads and stores (nor does valgrind run them: it hides ADX), so
// the guards are what catches a kernel writing outside its arrays; inputs
// that are not the result must come back unchanged.
class Limbs {
public:
    static constexpr size_t kGuards = 4;
    static constexpr uint64_t kGuard = 0xD1CEB0A7C0DEF00Dull;
    Limbs(size_t count, const Words &value, uint64_t fill = 0)
        : v_(count + 2 * kGuards, kGuard), count_(count) {
        std::fill(data(), data() + count, fill);
        if (!value.empty()) std::memcpy(data(), value.data(), value.size() * sizeof(uint32_t));
    }
    uint64_t *data() { return v_.data() + kGuards; }
    bool guards_intact() const {
        for (size_t i = 0; i < kGuards; ++i)
            if (v_[i] != kGuard || v_[kGuards + count_ + i] != kGuard) return false;
        return true;
    }
    std::vector<uint64_t> inner() const {
        return std::vector<uint64_t>(v_.begin() + kGuards, v_.end() - kGuards);
    }

private:
    std::vector<uint64_t> v_;
    size_t count_;
};

// Each fixed size of the registry's limb kernels with the counts on either
// side, where a dispatcher changes code.
const std::vector<int32_t> &fixed_and_neighbours() {
    static const std::vector<int32_t> counts = [] {
        std::vector<int32_t> all;
        for (const Limb64Kernel &e : registry().limb64)
            for (const limb64::FixedMont &fixed : e.fixed)
                for (int32_t step : {-1, 0, 1})
                    if (std::find(all.begin(), all.end(), fixed.limbs + step) == all.end())
                        all.push_back(fixed.limbs + step);
        return all;
    }();
    return counts;
}

void set_words(mpz_ptr x, const Words &w) {
    mpz_import(x, w.size(), -1, sizeof(uint32_t), 0, 0, w.data());
}

// limbs: ceil(L / 2), or one more (a modulus whose top limb is zero); the
// operands have at most 2 limbs words.
void run_kernel(const limb64::MontKernel &k, const Words &aw, const Words &bw, const Words &nw,
                int32_t limbs, uint32_t n0, mpz_srcptr want_mul, mpz_srcptr want_sqr, int alias,
                const std::string &context) {
    const size_t count = size_t(limbs);
    const std::string where = context + ", limbs " + std::to_string(limbs) + ", alias " +
                              std::to_string(alias);
    Limbs n(count, nw);
    const uint64_t n0_64 = big_n0_64(n0, n.data()[0]);
    auto check_arrays = [&](const char *op, std::initializer_list<const Limbs *> arrays,
                            std::initializer_list<std::pair<const Limbs *, Words>> unchanged) {
        for (const Limbs *x : arrays)
            check(x->guards_intact(), std::string(k.name) + " " + op +
                                          " wrote outside its arrays; " + where);
        for (const auto &[x, w] : unchanged) {
            Limbs original(count, w);
            check(x->inner() == original.inner(),
                  std::string(k.name) + " " + op + " changed an input; " + where);
        }
    };
    {
        Limbs a(count, aw), b(count, bw), r(count, {}, 0x5A5A5A5A5A5A5A5Aull);
        Limbs scratch(2 * count + 2, {}, 0xA5A5A5A5A5A5A5A5ull);
        Limbs &out = alias == 1 ? a : alias == 2 ? b : r;
        k.mul(out.data(), a.data(), b.data(), n.data(), n0_64, limbs, scratch.data());
        Words got(2 * count);
        std::memcpy(got.data(), out.data(), got.size() * sizeof(uint32_t));
        expect_words((std::string(k.name) + " mul").c_str(), got, want_mul, where);
        check_arrays("mul", {&a, &b, &r, &n, &scratch}, {{&n, nw}});
        if (alias != 1) check_arrays("mul", {}, {{&a, aw}});
        if (alias != 2) check_arrays("mul", {}, {{&b, bw}});
    }
    {
        Limbs s(count, aw), r(count, {}, 0x5A5A5A5A5A5A5A5Aull);
        Limbs scratch(2 * count + 2, {}, 0xA5A5A5A5A5A5A5A5ull);
        Limbs &out = alias == 0 ? r : s;
        k.sqr(out.data(), s.data(), n.data(), n0_64, limbs, scratch.data());
        Words got(2 * count);
        std::memcpy(got.data(), out.data(), got.size() * sizeof(uint32_t));
        expect_words((std::string(k.name) + " sqr").c_str(), got, want_sqr, where);
        check_arrays("sqr", {&s, &r, &n, &scratch}, {{&n, nw}});
        if (alias == 0) check_arrays("sqr", {}, {{&s, aw}});
    }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const uint8_t mode = in.byte();
    const Words nw = in.odd_number(70);
    const int32_t L = int32_t(nw.size());
    Mpz N;
    {
        Record nr(nw, 1, Record::Exact);
        N.set(nr.get());
    }
    const Words aw = factor(in, N, L, mode % 4);
    const Words bw = (mode & 0x10) ? aw : factor(in, N, L, (mode >> 2) % 4);
    Mpz A, B, want;
    {
        Record ar(aw, 1, Record::Exact), br(bw, 1, Record::Exact);
        A.set(ar.get());
        B.set(br.get());
    }
    montgomery(want, A, B, N, 32ul * unsigned(L));
    const std::string context = "L=" + std::to_string(L) + " a=" + hex(aw) + " b=" + hex(bw) +
                                " n=" + hex(nw);
    const uint32_t n0 = big_n0(nw[0]);

    // The floating-point kernel, exactly as big_modexp calls it.
    {
        const size_t l = size_t(L);
        std::vector<double> a32(l), b16(2 * l + 1), mod32(l), work(4 * l + 2);
        std::vector<uint32_t> result(l + 1);
        conv_i32_to_d32(a32.data(), aw.data(), L);
        conv_i32_to_d16(b16.data(), bw.data(), L);
        conv_i32_to_d32(mod32.data(), nw.data(), L);
        mont_mulf_noconv(result.data(), a32.data(), b16.data(), work.data(), mod32.data(),
                         nw.data(), L, double(n0 & 0xFFFF));
        expect_words("mont_mulf_noconv", words_of(result.data(), L), want, context);
        check(b16[2 * l] == 0.0, "mont_mulf_noconv left b16[2 nwords] non-zero; " + context);
    }
    // The integer Montgomery product, into a record of its own and into a.
    for (bool into_a : {false, true}) {
        Record a(aw, 1, Record::kind_from(in)), b(bw, 1, Record::kind_from(in));
        Record n(nw, 1, Record::kind_from(in));
        testsupport::CallerRecord r(2 * L + 1, Words{0});
        bignum *res = into_a ? a.get() : r.get();
        if (into_a) expect_status("big_extend", big_extend(a.get(), 2 * L + 1), BIG_SUCCESS, context);
        expect_status("big_mont_mul", big_mont_mul(res, a.get(), b.get(), n.get(), n0), BIG_SUCCESS,
                      context);
        for (Record *x : {&a, &b, &n}) x->check_guards("big_mont_mul");
        check(r.intact(), "big_mont_mul wrote outside its result: " + r.damage() + "; " + context);
        expect_value(into_a ? "big_mont_mul(a, a, b)" : "big_mont_mul", res, want, context);
    }

#if NUMORA_LIMB64
    // The 64-bit kernels: at the limbs of n (one more: a zero top limb), or
    // for half the inputs at a fixed size or a neighbour of one, with a
    // modulus and factors of their own (a zero top limb again on bit 0).
    const uint8_t pick = in.byte();
    int32_t limbs = (L + 1) / 2 + (pick & 1);
    Words kn = nw, ka = aw, kb = bw;
    std::string kernel_context = context;
    if (const std::vector<int32_t> &fixed = fixed_and_neighbours(); (pick & 2) && !fixed.empty()) {
        // The next byte names the count; one that is not in the list stands
        // for an entry by its place.
        const int32_t named = in.byte();
        limbs = std::find(fixed.begin(), fixed.end(), named) != fixed.end()
                    ? named
                    : fixed[size_t(named) % fixed.size()];
        const int32_t words = 2 * (limbs - (pick & 1));
        kn = in.odd_number(words, words - 1);
        set_words(N, kn);
        const uint8_t edges = in.byte();
        ka = factor(in, N, int32_t(kn.size()), edges % 4);
        kb = (edges & 0x10) ? ka : factor(in, N, int32_t(kn.size()), (edges >> 2) % 4);
        set_words(A, ka);
        set_words(B, kb);
        kernel_context = "a=" + hex(ka) + " b=" + hex(kb) + " n=" + hex(kn);
    }
    const uint32_t kernel_n0 = big_n0(kn[0]);
    const unsigned long kernel_bits = 64ul * unsigned(limbs);
    Mpz want_mul, want_sqr;
    montgomery(want_mul, A, B, N, kernel_bits);
    montgomery(want_sqr, A, A, N, kernel_bits);
    const int alias = (mode >> 5) % 3;
    auto run = [&](const limb64::MontKernel &k) {
        run_kernel(k, ka, kb, kn, limbs, kernel_n0, want_mul, want_sqr, alias, kernel_context);
    };
    run(*kernels().mont);
    for (const Limb64Kernel &e : registry().limb64)
        if (runs_here(e.needs)) run(*e.mont);
#endif
    return 0;
}
