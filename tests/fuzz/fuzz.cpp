/*
 * Turns fuzzer bytes into big-number operands and compares results with GMP's, ending the process
 * at the first mismatch. Input draws the bytes and shapes them into word arrays, least significant
 * word first. Record then places such an array in a bignum, either initialised here or backed by
 * guarded caller storage that check_guards inspects after an operation. The expect helpers add
 * both values and the caller's context to the report they pass to fail, which does not return.
 */
#include "fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

uint32_t Input::word() {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
    return w;
}

Words Input::number(int32_t max_words, int32_t min_words) {
    const int32_t span = max_words - min_words + 1;
    // Both bounds are included: for 2 to 5 words span is 4, and a byte of 7 gives 2 + 3 = 5.
    // min_words must not exceed max_words, or span could be a zero divisor.
    const int32_t n = min_words + int32_t(byte() % uint32_t(span));
    const uint8_t shape = byte();
    Words w(size_t(n > 0 ? n : 1), 0);
    if (n > 0) {
        const uint32_t top = 1u << (byte() % 32);  // the top word's bit for 2^k shapes
        uint64_t state = 0;
        switch (shape % 8) {
        case 0:  // words from the input
            for (auto &x : w) x = word();
            break;
        case 1:  // pseudo-random words from a seed in the input (splitmix64)
        case 2:
            state = uint64_t(word()) << 32 | word();
            for (auto &x : w) {
                uint64_t z = (state += 0x9E3779B97F4A7C15ull);
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                x = uint32_t((z ^ (z >> 31)) >> 32);
            }
            break;
        case 3:  // all ones
            for (auto &x : w) x = 0xFFFFFFFFu;
            break;
        case 4:  // 2^k
            w.back() = top;
            break;
        case 5:  // 2^k + 1
            w.back() = top;
            w[0] |= 1;
            break;
        case 6:  // 2^k - 1 over n words
            for (auto &x : w) x = 0xFFFFFFFFu;
            w.back() = top | (top - 1);
            break;
        case 7: {  // each word one of 0, 1, 2^31, 2^32 - 1 or from the input
            static constexpr uint32_t kEdge[] = {0, 1, 0x80000000u, 0xFFFFFFFFu};
            for (auto &x : w) {
                const uint8_t pick = byte();
                x = pick % 5 < 4 ? kEdge[pick % 5] : word();
            }
            break;
        }
        }
        // Two bits of the shape byte flip the lowest and the top word's
        // top bit, so each shape comes in near variants (2^k - 1 + 2^31...).
        if (shape & 0x40) w[0] ^= 1;
        if (shape & 0x80) w.back() ^= 0x80000000u;
        // The flip above can clear the top word: shape 0x84 with top = 2^31 has just that bit
        // there, and it is put back.
        if (w.back() == 0) w.back() = top;  // n significant words
    }
    const int32_t zeros = (shape >> 3) & 3;
    // Zero, one or two high zero words make the operand unnormalised; a field of 3 adds none.
    w.insert(w.end(), size_t(zeros == 3 ? 0 : zeros), 0u);
    return w;
}

Words Input::odd_number(int32_t max_words, int32_t min_words) {
    Words w = number(max_words, min_words);
    while (w.size() > 1 && w.back() == 0) w.pop_back();
    // With the high zeros stripped, a zero number is the single word 0 and becomes 1 here.
    w[0] |= 1;
    return w;
}

Record::Record(const Words &w, int32_t sign, Kind kind) {
    const int32_t len = int32_t(w.size());
    if (kind == Caller) {
        caller_ = std::make_unique<testsupport::CallerRecord>(len + 2, w, sign);
        return;
    }
    // Exact leaves no spare word, so a longer result has to grow the record; otherwise four words
    // get a capacity of 11.
    const int32_t capacity = kind == Exact ? len : 2 * len + 3;
    if (big_init(&rec_, capacity) != BIG_SUCCESS) fail("big_init failed");
    std::memcpy(rec_.words, w.data(), w.size() * sizeof(uint32_t));
    rec_.len = len;
    rec_.sign = sign;
}

Record::~Record() {
    // rec_ went through big_init only when caller_ is unset.
    if (!caller_) big_finish(&rec_);
}

void Record::check_guards(const char *what) {
    if (caller_ && !caller_->intact())
        fail(std::string(what) + ": wrote outside caller storage: " + caller_->damage());
}

std::string hex(const bignum *n) { return testsupport::to_hex(n); }
std::string hex(mpz_srcptr x) {
    char *s = mpz_get_str(nullptr, 16, x);
    std::string out = s;
    void (*freefunc)(void *, size_t);
    mp_get_memory_functions(nullptr, nullptr, &freefunc);
    // GMP's allocator made the string, so its own free function takes it back, with the
    // terminating zero counted in the size.
    freefunc(s, out.size() + 1);
    return out;
}
std::string hex(const Words &w, int32_t sign) {
    // The temporary record borrows w's words without copying them; the cast is sound only while
    // they are just read.
    bignum n{int32_t(w.size()), int32_t(w.size()), sign, 0, const_cast<uint32_t *>(w.data())};
    return hex(&n);
}

void fail(const std::string &report) {
    std::fprintf(stderr, "\n*** numora fuzz mismatch: %s\n", report.c_str());
    std::fflush(stderr);
    std::abort();
}

void check(bool ok, const std::string &report) {
    if (!ok) fail(report);
}

void expect_value(const char *what, bignum *got, mpz_srcptr want, const std::string &context) {
    testsupport::Mpz value(got);
    if (mpz_cmp(value, want) != 0)
        fail(std::string(what) + ": got " + hex(got) + ", expected " + hex(want) + "; " + context);
}

void expect_status(const char *what, int got, int want, const std::string &context) {
    if (got != want)
        fail(std::string(what) + ": status " + std::to_string(got) + ", expected " +
             std::to_string(want) + "; " + context);
}

}  // namespace fuzz
