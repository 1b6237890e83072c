/*
 * Carries values between the library's sign-and-words records and GMP integers, and supplies the
 * sizes and operands for comparing the two. Both directions move the magnitude as 32-bit words,
 * least significant first, and handle the sign separately. The seed is chosen on first use and
 * then stays fixed for the process, so a reported seed can be used to repeat a run.
 */
#include "gmp_bridge.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

void Mpz::set(const bignum *n) {
    if (n->len <= 0) {
        mpz_set_ui(v, 0);
        return;
    }
    mpz_import(v, size_t(n->len), -1, sizeof(uint32_t), 0, 0, n->words);
    if (n->sign < 0) mpz_neg(v, v);
}

std::string Mpz::hex() const {
    char *s = mpz_get_str(nullptr, 16, v);
    std::string out = s;
    void (*freefunc)(void *, size_t);
    // GMP allocated the string, so GMP's own free function must release it; the size it expects
    // includes the terminating zero.
    mp_get_memory_functions(nullptr, nullptr, &freefunc);
    freefunc(s, out.size() + 1);
    return out;
}

Num num_from_mpz(mpz_srcptr x, int32_t capacity) {
    // Bits rounded up to words: 33 bits need 2. For zero GMP reports 1 bit and exports nothing,
    // leaving the single word 0.
    size_t count = (mpz_sizeinbase(x, 2) + 31) / 32;
    std::vector<uint32_t> w(count ? count : 1, 0);
    mpz_export(w.data(), nullptr, -1, sizeof(uint32_t), 0, 0, x);
    return Num(w, mpz_sgn(x) < 0 ? -1 : 1, capacity);
}

uint64_t test_seed() {
    static uint64_t seed = [] {
        uint64_t s;
        if (const char *env = std::getenv("NUMORA_TEST_SEED")) {
            s = std::strtoull(env, nullptr, 0);
        } else {
            s = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        }
        std::printf("differential test seed: %llu (set NUMORA_TEST_SEED to repeat)\n",
                    static_cast<unsigned long long>(s));
        return s;
    }();
    return seed;
}

std::string seed_note() { return "seed " + std::to_string(test_seed()); }

std::vector<int32_t> boundary_sizes() {
    std::vector<int32_t> sizes;
    for (int32_t n = 1; n <= 20; ++n) sizes.push_back(n);
    for (int32_t n : {24, 31, 32, 33, 34, 40, 48, 63, 64, 65, 66, 67, 80, 96, 127, 128, 129, 130})
        sizes.push_back(n);
    for (int32_t n = 131; n <= 140; ++n) sizes.push_back(n);
    return sizes;
}

Num pattern_num(Pattern p, int32_t n, WordRng &rng, int32_t zeros) {
    auto w = pattern_words(p, n, rng);
    // The top word is at the back, so zeros appended here are leading ones.
    w.insert(w.end(), size_t(zeros), 0u);
    return Num(w);
}

}  // namespace testsupport
