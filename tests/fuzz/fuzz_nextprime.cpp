// big_nextprime_pos and big_isprime_pos on starts of up to three words
// against GMP: the result is the smallest odd number not below the start
// that is prime (2 is never produced), so the sieve may skip no prime and
// keep no composite. Built with ASan, a write past the sieve's array ends
// the run.
#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using namespace numora;
using testsupport::Mpz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const Words sw = in.number(3);
    Record start(sw, 1, Record::kind_from(in));
    Record result(Words{1}, -1, Record::kind_from(in));
    const std::string context = "start " + hex(sw) + " (len " + std::to_string(sw.size()) + ")";
    Mpz S(start.get()), want;

    // The test itself on the start.
    const int is = big_isprime_pos(start.get());
    start.check_guards("big_isprime_pos");
    const bool gmp_prime = mpz_probab_prime_p(S, 30) != 0;
    check(is == (gmp_prime ? 1 : 0), "big_isprime_pos gave " + std::to_string(is) + "; " + context);

    if (mpz_cmp_ui(S.v, 2) <= 0) {
        mpz_set_ui(want, 3);
    } else {
        mpz_sub_ui(want, S, 1);
        mpz_nextprime(want, want);
    }
    const int status = big_nextprime_pos(result.get(), start.get());
    start.check_guards("big_nextprime_pos");
    result.check_guards("big_nextprime_pos");
    expect_status("big_nextprime_pos", status, BIG_SUCCESS, context);
    expect_value("big_nextprime_pos", result.get(), want, context);
    Mpz now(start.get());
    check(mpz_cmp(now, S) == 0, "the start changed; " + context);
    return 0;
}
