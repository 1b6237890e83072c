// The sieve of the next-prime search: which of 1000 odd candidates have a
// small divisor and so need no probable-prime test.
//
// A run is struck first with the 26 entries of `smallprimes`, then with every
// prime from 101 to 65521, and for candidates of 24 words and more with the
// primes up to 2^18 as well, where a probable-prime test costs far more than
// the remainders: about 10% of the candidates (9% from 24 words) reach the
// test instead of 24%. A candidate is struck only when it has a divisor p
// below itself: it is composite, and the search returns what it returns with
// the first table alone unless the test would have accepted a composite with
// a prime factor from 101 up (no Baillie-PSW pseudoprime is known, and none
// exists below 2^64).
#include <array>

#include "bignumimpl.h"

namespace {

using numora::u128;

// Every odd prime below 100, and 51 and 91, which strike out nothing that
// their factors 3, 17, 7 and 13 do not.
const uint32_t smallprimes[26] = {3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,
                                  47, 51, 53, 59, 61, 67, 71, 73, 79, 83, 89, 91, 97};

// The primes 101 .. 65521 of the second table, packed in order into groups
// whose product m stays below 2^64: nine primes a group at first, four near
// 2^16. Each group divides by d, the largest multiple of m below 2^64 (so
// bit 63 of d is set): one remainder of the candidate by d, over 64-bit
// limbs, gives the remainders by the group's primes, which divide d.
constexpr uint32_t kFirstExtra = 101, kBound = 65536;

struct PrimeGroup {
    uint64_t divisor;     // the largest multiple of the primes' product below 2^64
    uint64_t reciprocal;  // floor((2^128 - 1) / divisor) - 2^64
    uint32_t first;       // index of the group's first prime in extra_primes
    uint32_t count;       // the group's number of primes
};

constexpr std::array<bool, kBound> composite_below_bound() {
    std::array<bool, kBound> composite{};
    composite[0] = composite[1] = true;
    for (uint32_t p = 2; p * p < kBound; ++p)
        if (!composite[p])
            for (uint32_t m = p * p; m < kBound; m += p) composite[m] = true;
    return composite;
}

constexpr std::array<bool, kBound> composite_small = composite_below_bound();

template <typename Visit>
constexpr void each_extra_prime(Visit visit) {
    for (uint32_t p = kFirstExtra; p < kBound; p += 2)
        if (!composite_small[p]) visit(p);
}

constexpr uint32_t count_extra_primes() {
    uint32_t count = 0;
    each_extra_prime([&](uint32_t) { ++count; });
    return count;
}

constexpr uint32_t kExtraCount = count_extra_primes();

constexpr std::array<uint16_t, kExtraCount> make_extra_primes() {
    std::array<uint16_t, kExtraCount> primes{};
    uint32_t i = 0;
    each_extra_prime([&](uint32_t p) { primes[i++] = uint16_t(p); });
    return primes;
}

constexpr std::array<uint16_t, kExtraCount> extra_primes = make_extra_primes();

// floor((2^64 - 1) / p) for each prime, for remainder64 below.
constexpr std::array<uint64_t, kExtraCount> make_prime_reciprocals() {
    std::array<uint64_t, kExtraCount> reciprocals{};
    for (uint32_t i = 0; i < kExtraCount; ++i) reciprocals[i] = ~uint64_t(0) / extra_primes[i];
    return reciprocals;
}

constexpr std::array<uint64_t, kExtraCount> prime_reciprocals = make_prime_reciprocals();

// Calls visit(first, count, product) for each group, greedily.
template <typename Visit>
constexpr void each_group(Visit visit) {
    uint32_t first = 0;
    while (first < kExtraCount) {
        u128 product = extra_primes[first];
        uint32_t count = 1;
        while (first + count < kExtraCount &&
               product * extra_primes[first + count] < (u128)1 << 64)
            product *= extra_primes[first + count++];
        visit(first, count, uint64_t(product));
        first += count;
    }
}

constexpr uint32_t count_groups() {
    uint32_t count = 0;
    each_group([&](uint32_t, uint32_t, uint64_t) { ++count; });
    return count;
}

constexpr uint32_t kGroupCount = count_groups();

constexpr std::array<PrimeGroup, kGroupCount> make_groups() {
    std::array<PrimeGroup, kGroupCount> groups{};
    uint32_t g = 0;
    each_group([&](uint32_t first, uint32_t count, uint64_t product) {
        uint64_t divisor = ~uint64_t(0) / product * product;  // above 2^64 - product
        uint64_t reciprocal = uint64_t(~(u128)0 / divisor);  // the 2^64 drops out
        groups[g++] = PrimeGroup{divisor, reciprocal, first, count};
    });
    return groups;
}

constexpr std::array<PrimeGroup, kGroupCount> groups = make_groups();

// The third table: the primes from 65537 to 2^18, as halves of the gaps
// between neighbours (every gap below 2^18 is at most 86), from 65521 on.
constexpr uint32_t kLargeBound = uint32_t(1) << 18;

// The odd numbers from 65537 up to kLargeBound: flag i, for 65537 + 2i, is
// set by the odd primes below 2^9 = sqrt(kLargeBound) that divide it.
constexpr uint32_t kLargeOdd = (kLargeBound - kBound) / 2;

constexpr std::array<bool, kLargeOdd> composite_above_bound() {
    std::array<bool, kLargeOdd> composite{};
    for (uint32_t p = 3; p * p < kLargeBound; p += 2) {
        if (composite_small[p]) continue;
        uint32_t first = (kBound + 1 + p - 1) / p * p;  // the least multiple above 2^16
        if (first % 2 == 0) first += p;
        for (uint32_t m = first; m < kLargeBound; m += 2 * p) composite[(m - kBound - 1) / 2] = true;
    }
    return composite;
}

constexpr std::array<bool, kLargeOdd> composite_large = composite_above_bound();

constexpr uint32_t count_large_primes() {
    uint32_t count = 0;
    for (uint32_t i = 0; i < kLargeOdd; ++i) count += !composite_large[i];
    return count;
}

constexpr uint32_t kLargeCount = count_large_primes();

constexpr std::array<uint8_t, kLargeCount> make_large_half_gaps() {
    std::array<uint8_t, kLargeCount> gaps{};
    uint32_t count = 0, last = 65521;
    for (uint32_t i = 0; i < kLargeOdd; ++i) {
        if (composite_large[i]) continue;
        uint32_t p = kBound + 1 + 2 * i;
        gaps[count++] = uint8_t((p - last) / 2);
        last = p;
    }
    return gaps;
}

constexpr std::array<uint8_t, kLargeCount> large_half_gaps = make_large_half_gaps();

// The third table's groups: three primes each (their product is below
// 2^54), divisors and reciprocals as for the second table.
struct LargeGroup {
    uint64_t divisor, reciprocal;
};

constexpr uint32_t kLargeGroupCount = (kLargeCount + 2) / 3;

constexpr std::array<LargeGroup, kLargeGroupCount> make_large_groups() {
    std::array<LargeGroup, kLargeGroupCount> table{};
    uint32_t prime = 65521;
    for (uint32_t g = 0; g < kLargeGroupCount; ++g) {
        uint64_t product = 1;
        for (uint32_t i = 3 * g; i < 3 * g + 3 && i < kLargeCount; ++i) {
            prime += 2 * large_half_gaps[i];
            product *= prime;
        }
        uint64_t divisor = ~uint64_t(0) / product * product;
        table[g] = LargeGroup{divisor, uint64_t(~(u128)0 / divisor)};
    }
    return table;
}

constexpr std::array<LargeGroup, kLargeGroupCount> large_groups = make_large_groups();

// (high 2^64 + low) mod d for high < d, d with bit 63 set and v its
// reciprocal: Moller and Granlund, "Improved division by invariant
// integers" (2011), Algorithm 4, without the quotient.
inline uint64_t remainder128(uint64_t high, uint64_t low, uint64_t d, uint64_t v) {
    u128 q = (u128)v * high + ((u128)high << 64 | low);
    uint64_t q1 = uint64_t(q >> 64) + 1, q0 = uint64_t(q);
    uint64_t r = low - q1 * d;
    r += d & (0 - uint64_t(r > q0));  // without branches: either way is as likely
    return r >= d ? r - d : r;
}

// x mod p for x < 2^64 and 2 <= p < 2^32, with reciprocal v = floor((2^64 -
// 1) / p). Since 2^64 - p <= v p < 2^64, the estimate q = floor(x v / 2^64)
// has x/p - 1 < q <= x/p: x - q p < 2p, and one correction finishes.
inline uint32_t remainder64(uint64_t x, uint32_t p, uint64_t v) {
    uint64_t q = uint64_t((u128)x * v >> 64);
    uint64_t r = x - q * p;
    return uint32_t(r >= p ? r - p : r);
}

// rest[k] = c0 mod divisor[k] for four divisors with bit 63 set, by Horner
// over c0's 64-bit limbs (limb i is words 2i and 2i + 1) from the top down;
// a lone top word is a remainder as it stands. The four chains are
// independent, so that their multiplications overlap.
inline void remainders4(uint64_t *rest, const bignum *c0, const uint64_t *divisor,
                        const uint64_t *reciprocal) {
    const uint32_t *w = c0->words;
    uint64_t r0, r1, r2, r3;
    r0 = r1 = r2 = r3 = c0->len % 2 ? w[c0->len - 1] : 0;
    for (int32_t i = c0->len / 2 - 1; i >= 0; --i) {
        uint64_t limb = w[2 * i] | uint64_t(w[2 * i + 1]) << 32;
        r0 = remainder128(r0, limb, divisor[0], reciprocal[0]);
        r1 = remainder128(r1, limb, divisor[1], reciprocal[1]);
        r2 = remainder128(r2, limb, divisor[2], reciprocal[2]);
        r3 = remainder128(r3, limb, divisor[3], reciprocal[3]);
    }
    rest[0] = r0, rest[1] = r1, rest[2] = r2, rest[3] = r3;
}

// Strikes c0 + 2h, c0 + 2(h + p), ... below the run's end, where h >= 1 is
// the first index whose candidate p divides (c0 mod p = r); the candidate
// equal to p itself is left (it can only be met when c0 < p, small_c0 then
// holding c0).
inline void strike(bool *struck, uint32_t p, uint32_t r, bool small, uint32_t small_c0) {
    // t = the least even t >= 1 with c0 + t = 0 mod p: index 0 is never
    // struck, and c0 always gets the full test.
    uint32_t t = p - r;
    if (t & 1) t += p;
    for (uint32_t h = t / 2; h < uint32_t(numora::BIG_SIEVE_RUN); h += p) {
        if (small && uint64_t(small_c0) + 2 * h == p) continue;  // p itself is prime
        struck[h] = true;
    }
}

}  // namespace

namespace numora {

void big_sieve_run(bool *struck, const bignum *c0) {
    for (int32_t j = 0; j < BIG_SIEVE_RUN; ++j) struck[j] = false;
    bool small = c0->len == 1;
    uint32_t small_c0 = c0->words[0];
    for (uint32_t p : smallprimes) strike(struck, p, big_mod16_pos(c0, p), small, small_c0);

    // A composite candidate has a prime factor no larger than its square
    // root, so for one-word runs the groups past that strike nothing new.
    uint32_t group_count = kGroupCount;
    if (small) {
        uint64_t largest = uint64_t(small_c0) + 2 * (BIG_SIEVE_RUN - 1);
        group_count = 0;
        while (group_count < kGroupCount) {
            uint64_t p = extra_primes[groups[group_count].first];
            if (p * p > largest) break;
            ++group_count;
        }
    }
    // Four groups at a time; a short last round repeats a group.
    for (uint32_t g = 0; g < group_count; g += 4) {
        uint32_t lanes = group_count - g < 4 ? group_count - g : 4;
        uint64_t divisor[4], reciprocal[4], rest[4];
        for (uint32_t k = 0; k < 4; ++k) {
            const PrimeGroup &x = groups[g + (k < lanes ? k : 0)];
            divisor[k] = x.divisor, reciprocal[k] = x.reciprocal;
        }
        remainders4(rest, c0, divisor, reciprocal);
        for (uint32_t k = 0; k < lanes; ++k) {
            const PrimeGroup &x = groups[g + k];
            for (uint32_t i = x.first; i < x.first + x.count; ++i)
                strike(struck, extra_primes[i], remainder64(rest[k], extra_primes[i], prime_reciprocals[i]),
                       small, small_c0);
        }
    }

    // The third table, for long candidates only: four groups of three
    // primes at a time.
    uint32_t large = big_sieve_bound(c0->len) > kBound ? kLargeCount : 0;
    uint32_t prime = 65521;
    for (uint32_t i = 0; i < large; i += 12) {
        uint32_t lanes = (large - i + 2) / 3 < 4 ? (large - i + 2) / 3 : 4;
        uint64_t divisor[4], reciprocal[4], rest[4];
        for (uint32_t k = 0; k < 4; ++k) {
            const LargeGroup &x = large_groups[i / 3 + (k < lanes ? k : 0)];
            divisor[k] = x.divisor, reciprocal[k] = x.reciprocal;
        }
        remainders4(rest, c0, divisor, reciprocal);
        for (uint32_t k = 0; k < 12 && i + k < large; ++k) {
            prime += 2 * large_half_gaps[i + k];
            strike(struck, prime, uint32_t(rest[k / 3] % prime), false, 0);
        }
    }
}

}  // namespace numora
