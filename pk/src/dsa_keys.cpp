// DSA domain parameters, keys and their checks.
#include "numora/pk/dsa_keys.h"

#include "number.h"

namespace numora::pk {

namespace {

// g^x mod p with the exponent blinded (x + j q for a random 64-bit j).
Big blinded_power(const Big &g, const Big &x, const Big &q, const Big &p, Random &random) {
    // Correct only when g^q = 1 mod p, since g^(x + j q) = g^x (g^q)^j. Both callers establish
    // that before they come here.
    return modexp(g, blinded_exponent(x, q, random), p);
}

}  // namespace

bool dsa_sizes_allowed(int32_t l, int32_t n) {
    return (l == 1024 && n == 160) || (l == 2048 && (n == 224 || n == 256)) || (l == 3072 && n == 256);
}

Status dsa_generate_parameters(int32_t l, int32_t n, DsaKeyNumbers &key, Random &random,
                               const DsaParamgenProgress &progress) {
    return guard([&] {
        if (!dsa_sizes_allowed(l, n)) return Status::bad_argument;
        Big q;
        // random_bits sets the top bit, so start has exactly n bits, but the next prime may lie
        // above 2^n; such a q is drawn again.
        do {
            Big start = random_bits(n, random);
            check(big_nextprime_pos(q.raw(), start.raw()));
        } while (q.bits() != n);
        // p = X - (X mod 2q) + 1: p - 1 is a multiple of 2q.
        const Big two_q = add(q, q);
        Big p;
        for (long candidates = 1;; ++candidates) {
            // Called before each candidate is tried, with the first counted as 1.
            if (progress) progress(candidates);
            const Big x = random_bits(l, random);
            // With q = 11 and x = 100, c = 100 mod 22 = 12, so candidate is 88 and p is 89. Using
            // 2q rather than q also makes p odd.
            Big c = mod(x, two_q), candidate;
            check(big_sub(candidate.raw(), x.raw(), c.raw()));
            p = add(candidate, Big(1));
            // Taking c away can push the number below 2^(l - 1), so the length is checked again,
            // before the costly primality test.
            if (p.bits() == l && is_probable_prime(p)) break;
        }
        Big e;
        Big p1 = minus_one(p), qq = q;
        check(big_div_pos(e.raw(), nullptr, p1.raw(), qq.raw()));
        Big g;
        for (uint32_t h = 2;; ++h) {
            // g^q = h^(p - 1) = 1 mod p, so a g other than 1 has order exactly q, q being prime.
            // With p = 23 and q = 11, e is 2 and h = 2 gives g = 4.
            g = modexp(Big(h), e, p);
            if (!(g == Big(1))) break;
        }
        // The whole struct is replaced: an earlier y and x are gone until dsa_generate_key fills
        // them.
        key = DsaKeyNumbers{p.bytes(), q.bytes(), g.bytes(), {}, {}};
        return Status::ok;
    });
}

Status dsa_generate_key(DsaKeyNumbers &key, Random &random) {
    // Passing y and x as empty makes the check ignore old values in key, and false means that p is
    // not tested for primality.
    if (!dsa_key_problem({key.p, key.q, key.g, {}, {}}, false).empty()) return Status::bad_key;
    return guard([&] {
        const Big p = Big::from_bytes(key.p), q = Big::from_bytes(key.q), g = Big::from_bytes(key.g);
        const Big x = random_below(q, random);
        key.y = blinded_power(g, x, q, p, random).bytes();
        key.x = x.bytes();
        return Status::ok;
    });
}

// The order of the chain matters. Sizes are bounded before the expensive tests, q is known to be
// non-zero before it divides, p is odd before it serves as a modulus, and g^q = 1 is known before
// blinded_power depends on it. With x present, y must equal g^x; with y alone, its range and order
// are tested.
std::string dsa_key_problem(const DsaNumbers &k, bool primes) {
    std::string problem;
    const Status s = guard([&] {
        const Big p = Big::from_bytes(k.p), q = Big::from_bytes(k.q), g = Big::from_bytes(k.g);
        const Big y = Big::from_bytes(k.y), x = Big::from_bytes(k.x);
        if (p.bits() < 512 || p.bits() > 16384)
            problem = "p has " + std::to_string(p.bits()) + " bits; numora takes 512 to 16384";
        else if (q.bits() < 160 || q.bits() > 512)
            problem = "q has " + std::to_string(q.bits()) + " bits; numora takes 160 to 512";
        else if (!p.is_odd())
            problem = "p is even";
        else if (!is_probable_prime(q))
            problem = "q is not prime";
        else if (!mod(minus_one(p), q).is_zero())
            problem = "q does not divide p - 1";
        else if (compare(g, Big(2)) < 0 || compare(g, p) >= 0)
            problem = "g is not in [2, p - 1]";
        else if (!(modexp(g, q, p) == Big(1)))
            problem = "g^q is not 1 mod p";
        else if (primes && !is_probable_prime(p))
            problem = "p is not prime";
        else if (!k.x.empty() && (x.is_zero() || compare(x, q) >= 0))
            problem = "x is not in [1, q - 1]";
        else if (!k.x.empty() && !(blinded_power(g, x, q, p, library_random()) == y))
            problem = "y is not g^x mod p";
        else if (k.x.empty() && !k.y.empty() && (compare(y, Big(2)) < 0 || compare(y, p) >= 0))
            problem = "y is not in [2, p - 1]";
        else if (k.x.empty() && !k.y.empty() && !(modexp(y, q, p) == Big(1)))
            problem = "y^q is not 1 mod p";
        return Status::ok;
    });
    // A failure inside the tests also becomes a problem text, so an empty result means that the
    // tests ran to the end.
    if (s != Status::ok && problem.empty()) problem = status_text(s);
    return problem;
}

}  // namespace numora::pk
