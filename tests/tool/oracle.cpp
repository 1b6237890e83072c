// GMP's judgement of numora's answers. Reads one claim per line on standard
// input and prints "ok" or what is wrong with it, one line per claim:
//   powmod B E M R        R = B^E mod M, 0 <= R < M
//   prime N prime|composite|neither   (neither for 0 and 1)
//   next N R              R is the smallest prime >= N (2 for N <= 2)
//   gcd A B G U V [I]     G = gcd(A, B) = U A + V B; I = B^-1 mod A exactly
//                         when G = 1 and A > 1
//   random BITS R         R has exactly BITS bits
// Numbers are decimal or 0x-prefixed hexadecimal, optionally negative.
#include <gmp.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Z {
    mpz_t v;
    Z() { mpz_init(v); }
    explicit Z(const std::string &s) {
        mpz_init(v);
        std::string t = s;
        bool neg = !t.empty() && t[0] == '-';
        if (neg) t.erase(0, 1);
        if (t.empty() || mpz_set_str(v, t.c_str(), 0) != 0) throw std::runtime_error("bad number " + s);
        if (neg) mpz_neg(v, v);
    }
    ~Z() { mpz_clear(v); }
    Z(const Z &) = delete;
    Z &operator=(const Z &) = delete;
    std::string str() const {
        char *p = mpz_get_str(nullptr, 10, v);
        std::string s(p);
        void (*release)(void *, size_t);
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(p, s.size() + 1);
        return s;
    }
};

bool is_prime(const mpz_t n) { return mpz_probab_prime_p(n, 40) > 0; }

std::string judge(const std::vector<std::string> &w) {
    const std::string &op = w.at(0);
    if (op == "powmod" && w.size() == 5) {
        Z b(w[1]), e(w[2]), m(w[3]), r(w[4]), want;
        mpz_powm(want.v, b.v, e.v, m.v);
        if (mpz_cmp(want.v, r.v) != 0) return "expected " + want.str() + ", got " + r.str();
        return "ok";
    }
    if (op == "prime" && w.size() == 3) {
        Z n(w[1]);
        const bool p = mpz_sgn(n.v) > 0 && is_prime(n.v);
        const char *want = p ? "prime" : mpz_cmp_ui(n.v, 1) <= 0 ? "neither" : "composite";
        if (w[2] != want) return std::string("expected ") + want + ", got " + w[2];
        return "ok";
    }
    if (op == "next" && w.size() == 3) {
        Z n(w[1]), r(w[2]), want;
        if (mpz_cmp_ui(n.v, 2) <= 0) {
            mpz_set_ui(want.v, 2);
        } else {
            mpz_sub_ui(want.v, n.v, 1);   // the smallest prime > N - 1
            mpz_nextprime(want.v, want.v);
        }
        if (mpz_cmp(want.v, r.v) != 0) return "expected " + want.str() + ", got " + r.str();
        return "ok";
    }
    if (op == "gcd" && (w.size() == 6 || w.size() == 7)) {
        Z a(w[1]), b(w[2]), g(w[3]), u(w[4]), v(w[5]), want, sum, t;
        mpz_gcd(want.v, a.v, b.v);
        if (mpz_cmp(want.v, g.v) != 0) return "gcd: expected " + want.str() + ", got " + g.str();
        mpz_mul(sum.v, u.v, a.v);
        mpz_mul(t.v, v.v, b.v);
        mpz_add(sum.v, sum.v, t.v);
        if (mpz_cmp(sum.v, g.v) != 0) return "U A + V B = " + sum.str() + ", not G";
        const bool want_inverse = mpz_cmp_ui(g.v, 1) == 0 && mpz_cmp_ui(a.v, 1) > 0;
        if (want_inverse != (w.size() == 7)) return want_inverse ? "inverse missing" : "unexpected inverse";
        if (want_inverse) {
            Z i(w[6]), inv;
            mpz_invert(inv.v, b.v, a.v);
            if (mpz_sgn(inv.v) < 0) mpz_add(inv.v, inv.v, a.v);
            if (mpz_cmp(inv.v, i.v) != 0) return "inverse: expected " + inv.str() + ", got " + i.str();
        }
        return "ok";
    }
    if (op == "random" && w.size() == 3) {
        Z r(w[2]);
        const unsigned long bits = std::stoul(w[1]);
        if (mpz_sgn(r.v) <= 0 || mpz_sizeinbase(r.v, 2) != bits)
            return "expected a number of exactly " + w[1] + " bits, got " + r.str();
        return "ok";
    }
    return "malformed claim";
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        try {
            std::cout << judge(words) << '\n';
        } catch (const std::exception &e) {
            std::cout << "malformed claim: " << e.what() << '\n';
        }
    }
    return 0;
}
