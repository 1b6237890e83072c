#include "primes.h"

#include "arith.h"

namespace tool {

uint32_t mod_word(const Num &n, uint32_t d) {
    uint64_t r = 0;
    const bignum *b = n.raw();
    // The remainder stays below d, so shifted up by 32 bits it still fits in 64 with the next
    // word.
    for (int32_t i = b->len - 1; i >= 0; --i) r = ((r << 32) | b->words[i]) % d;
    return static_cast<uint32_t>(r);
}

const std::vector<uint32_t> &small_primes() {
    static const std::vector<uint32_t> primes = [] {
        std::vector<uint32_t> p;
        std::vector<bool> composite(2000);
        for (uint32_t i = 3; i < 2000; i += 2) {
            if (composite[i]) continue;
            p.push_back(i);
            // Smaller multiples of i have a smaller odd factor and are crossed out already.
            for (uint32_t j = i * i; j < 2000; j += 2 * i) composite[j] = true;
        }
        return p;
    }();
    return primes;
}

namespace {

bool has_small_factor(const Num &n) {
    for (uint32_t p : small_primes())
        if (mod_word(n, p) == 0) return true;
    return false;
}

// 2^(n-1) != 1 mod n proves the odd n composite.
bool fermat_base2(const Num &n) {
    Num fermat;
    check(big_modexp(fermat.raw(), &Two, minus_one(n).raw(), n.raw(), nullptr), "big_modexp");
    return fermat == Num(1);
}

}  // namespace

bool is_prime(const Num &n) {
    if (n.is_negative() || n.bits() < 2) return false;   // 0 and 1
    if (n.bits() == 2) return true;                       // 2 and 3
    if (!n.is_odd()) return false;
    const bool small = n.bits() <= 32;
    for (uint32_t p : small_primes()) {
        if (small && n.raw()->words[0] == p) return true;
        if (mod_word(n, p) == 0) return false;
    }
    // No factor below 2000: below 2000^2 that makes n prime.
    if (small && n.raw()->words[0] < 2000u * 2000u) return true;
    if (!fermat_base2(n)) return false;
    Num next;
    check(big_nextprime_pos(next.raw(), n.raw()), "big_nextprime_pos");
    return next == n;
}

Num next_prime(const Num &n) {
    if (compare(n, Num(2)) <= 0) return Num(2);
    Num r;
    check(big_nextprime_pos(r.raw(), n.raw()), "big_nextprime_pos");
    return r;
}

Num next_prime(const Num &n, const std::function<void(long)> &candidate) {
    if (n.bits() <= 32 || n.is_negative()) return next_prime(n);
    // The odd numbers from n up, one by one: those with a factor below 2000
    // or failing a base-2 Fermat test are composite (the library's strong
    // base-2 test fails wherever Fermat's does), and the library's search
    // from the first other one finds the prime it finds from n.
    Num c = n.is_odd() ? n : add(n, Num(1));
    for (long count = 1;; ++count) {
        candidate(count);
        if (!has_small_factor(c) && fermat_base2(c)) return next_prime(c);
        c = add(c, Num(2));
    }
}

}  // namespace tool
