// Primality in the numora tool: the library's probable-prime test behind
// cheap proofs of compositeness, the next-prime search, small divisors.
#ifndef NUMORA_TOOL_PRIMES_H
#define NUMORA_TOOL_PRIMES_H

#include <cstdint>
#include <functional>
#include <vector>

#include "num.h"

namespace tool {

// A probable prime by the library's test (big_nextprime_pos returns n
// itself), after trial division and a base-2 Fermat test that prove most
// composites cheaply.
bool is_prime(const Num &n);
// The smallest prime >= n (2 for n <= 2).
Num next_prime(const Num &n);
// The same prime, by a search that calls `candidate` with the count of odd
// numbers it has reached so far (1, 2, ...), for a progress line.
Num next_prime(const Num &n, const std::function<void(long)> &candidate);
// n mod a small divisor d >= 1.
uint32_t mod_word(const Num &n, uint32_t d);
const std::vector<uint32_t> &small_primes();   // the odd primes below 2000

}  // namespace tool

#endif
