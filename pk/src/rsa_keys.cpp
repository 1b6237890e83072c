// RSA key generation and the checks of a key's numbers.
#include "numora/pk/rsa_keys.h"

#include "number.h"

namespace numora::pk {

namespace {

// Generates RSA keys and checks the numbers of existing ones. Generation draws two primes, inverts
// e modulo lcm(p - 1, q - 1) to get d, starts over with a new pair when a condition fails, and
// then derives the CRT values. The check recomputes the same relations and returns a text for the
// first one that does not hold, or an empty string. Both run inside guard, so a thrown Error
// becomes a Status, which the check turns into text. The bounds here serve the check; generation
// has its own.
constexpr int32_t min_modulus_bits = 512, max_modulus_bits = 16384;

// Uses lcm(a, b) = a b / gcd(a, b): for p = 7 and q = 11 that is 60 / 2 = 30. The division is
// exact, so no remainder is requested.
Big carmichael_lambda(const Big &p, const Big &q) {
    const Big p1 = minus_one(p), q1 = minus_one(q), product = mul(p1, q1), divisor = gcd(p1, q1);
    // The library trims operands in place, so the division works on copies and the const numbers
    // stay as they are.
    Big quotient, p1q1 = product, g = divisor;
    check(big_div_pos(quotient.raw(), nullptr, p1q1.raw(), g.raw()));
    return quotient;
}

// A prime of exactly `bits` bits with its top two bits set and p - 1 prime
// to e.
Big rsa_prime(int32_t bits, const Big &e, char name, int &starts, Random &random,
              const RsaKeygenProgress &progress) {
    for (;;) {
        // The caller passes one counter for both primes and all retries, so progress sees a number
        // that keeps rising over the whole generation.
        ++starts;
        if (progress) progress(name, starts);
        Big start = random_bits(bits, random);
        // With only the top bit set a product could fall one bit short: for 4-bit factors 8 * 8 =
        // 64 has 7 bits, while 12 * 12 = 144 has the full 8.
        start.set_bit(bits - 2);
        Big p;
        check(big_nextprime_pos(p.raw(), start.raw()));
        if (p.bits() != bits) continue;   // the search ran past 2^bits
        // e can be inverted modulo the lcm only if it shares no factor with p - 1 or q - 1. For e
        // = 3, p = 7 is dropped since 6 is divisible by 3, while p = 11 passes.
        if (gcd(minus_one(p), e) == Big(1)) return p;
    }
}

}  // namespace

Status rsa_generate(int32_t bits, std::span<const uint8_t> e_bytes, RsaKeyNumbers &key, Random &random,
                    const RsaKeygenProgress &progress) {
    return guard([&] {
        const Big e = Big::from_bytes(e_bytes);
        if (bits < rsa_generate_min_bits || bits > rsa_generate_max_bits || !e.is_odd() || compare(e, Big(3)) < 0 ||
            e.bits() > 256)
            return Status::bad_argument;
        Big p, q, d;
        int starts = 0;
        for (;;) {
            // An odd size gives p the extra bit: 2049 splits into 1025 and 1024.
            p = rsa_prime((bits + 1) / 2, e, 'p', starts, random, progress);
            q = rsa_prime(bits / 2, e, 'q', starts, random, progress);
            if (p == q) continue;
            // Both primes have their top two bits set, so n has exactly `bits` bits.
            if (!inverse(e, carmichael_lambda(p, q), &d)) continue;
            // A private exponent below 2^(bits/2) would be weak (and OpenSSL
            // rejects it); it comes up with a negligible probability.
            if (d.bits() <= bits / 2) continue;
            break;
        }
        Big qinv;
        // Distinct primes always have this inverse, so a failure means that at least one of the
        // two is composite after all.
        if (!inverse(q, p, &qinv)) return Status::bad_key;
        const Big n = mul(p, q);
        // key is assigned only here, so a failed generation leaves the caller's numbers untouched.
        key = RsaKeyNumbers{n.bytes(), e.bytes(), d.bytes(), p.bytes(), q.bytes(), mod(d, minus_one(p)).bytes(),
                            mod(d, minus_one(q)).bytes(), qinv.bytes()};
        return Status::ok;
    });
}

// The order of the tests matters: p and q are known to be at least 3 before p - 1 and q - 1 serve
// as moduli, and the costly primality tests come last and only on request.
std::string rsa_key_problem(const RsaPrivateNumbers &k, bool primes) {
    std::string problem;
    const Status s = guard([&] {
        const Big n = Big::from_bytes(k.n), e = Big::from_bytes(k.e), d = Big::from_bytes(k.d);
        const Big p = Big::from_bytes(k.p), q = Big::from_bytes(k.q), dp = Big::from_bytes(k.dp);
        const Big dq = Big::from_bytes(k.dq), qinv = Big::from_bytes(k.qinv), three(3);
        if (n.bits() < min_modulus_bits || n.bits() > max_modulus_bits)
            problem = "the modulus has " + std::to_string(n.bits()) + " bits; numora takes " +
                      std::to_string(min_modulus_bits) + " to " + std::to_string(max_modulus_bits);
        else if (!n.is_odd())
            problem = "the modulus n is even";
        else if (compare(e, three) < 0 || compare(e, n) >= 0 || !e.is_odd())
            problem = "the public exponent e is not an odd number from 3 to n - 1";
        else if (compare(p, three) < 0 || !p.is_odd())
            problem = "p is not an odd number above 2";
        else if (compare(q, three) < 0 || !q.is_odd())
            problem = "q is not an odd number above 2";
        else if (!(mul(p, q) == n))
            problem = "p*q is not n";
        else if (p == q)
            problem = "p equals q";
        else if (d.is_zero() || compare(d, n) >= 0)
            problem = "d is not in [1, n - 1]";
        else if (!(dp == mod(d, minus_one(p))))
            problem = "exponent1 is not d mod (p - 1)";
        else if (!(dq == mod(d, minus_one(q))))
            problem = "exponent2 is not d mod (q - 1)";
        else if (compare(qinv, p) >= 0 || !(mulmod(qinv, q, p) == Big(1)))
            problem = "the coefficient is not q^-1 mod p";
        else if (const Big lambda = carmichael_lambda(p, q); !(gcd(e, lambda) == Big(1)))
            problem = "e has no inverse mod lcm(p - 1, q - 1)";
        else if (!(mulmod(d, e, lambda) == Big(1)))
            problem = "d*e is not 1 mod lcm(p - 1, q - 1)";
        else if (primes && !is_probable_prime(p))
            problem = "p is not prime";
        else if (primes && !is_probable_prime(q))
            problem = "q is not prime";
        return Status::ok;
    });
    // The lambda returns ok even when it has found a problem; another status means that a
    // calculation threw, and its text then stands in for the missing finding.
    if (s != Status::ok && problem.empty()) problem = status_text(s);
    return problem;
}

}  // namespace numora::pk
