// Test helpers: owned number records, hex conversion, word patterns and the
// reader of the public vector files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bignum.h"

namespace testsupport {

// A heap-backed record that releases itself; `rec` is what the library sees.
struct Num {
    bignum rec{};

    Num() : Num(1) {}
    explicit Num(int32_t capacity);
    // Value from words (least significant first); len = words.size(), so
    // leading zero words stay in len. Capacity is at least `capacity`.
    Num(const std::vector<uint32_t> &words, int32_t sign = 1, int32_t capacity = 0);
    Num(const Num &other);
    Num &operator=(const Num &) = delete;
    ~Num();

    static Num hex(const std::string &text, int32_t capacity = 0);  // "-1f", "00ab"

    bignum *operator&() { return &rec; }
    bignum *get() { return &rec; }
    std::vector<uint32_t> words() const;  // the len words in use
};

// A record over caller storage (owned 0): `capacity` words with guard words
// on both sides. intact() says whether a call wrote outside the record's
// words; check it after every call that is handed the record. The record
// may move to library storage when an operation grows it; big_finish runs
// at the end either way.
struct CallerRecord {
    static constexpr uint32_t kGuard = 0xC0FFEE5Au;
    static constexpr size_t kGuards = 4;
    std::vector<uint32_t> storage;
    bignum rec{};

    // Value from words (least significant first, len = words.size()).
    explicit CallerRecord(int32_t capacity, const std::vector<uint32_t> &words = {},
                          int32_t sign = 1);
    CallerRecord(const CallerRecord &) = delete;
    CallerRecord &operator=(const CallerRecord &) = delete;
    ~CallerRecord();

    bignum *operator&() { return &rec; }
    bignum *get() { return &rec; }
    uint32_t *own_words() { return storage.data() + kGuards; }
    const uint32_t *own_words() const { return storage.data() + kGuards; }
    bool moved() const { return rec.words != own_words(); }
    bool intact() const;
    // "word -1 = 0x..., word capacity + 2 = 0x...": the damaged guards.
    std::string damage() const;
};

// Signed hexadecimal of the value ("0", "-1f"); high zero words ignored.
std::string to_hex(const bignum *n);
// "{5, 0, ffffffff}": words least significant first, for failure messages.
std::string words_hex(const std::vector<uint32_t> &w);
// The len words in use (none for len <= 0).
std::vector<uint32_t> used(const bignum *n);
// Words of a hexadecimal magnitude (sign prefix allowed), least significant
// first, trimmed to at least one word. *negative receives the sign.
std::vector<uint32_t> hex_words(const std::string &text, bool *negative = nullptr);

// Deterministic pseudo-random words (splitmix64) for tests without GMP.
class WordRng {
public:
    explicit WordRng(uint64_t seed) : state_(seed) {}
    uint64_t next64();
    uint32_t next() { return uint32_t(next64() >> 32); }
    uint32_t below(uint32_t n) { return uint32_t((uint64_t(next()) * n) >> 32); }

private:
    uint64_t state_;
};

// Adversarial digit patterns of a number of `n` words.
enum class Pattern { Random, AllOnes, TopBitOnly, PowerPlusOne, PowerMinusOne, SparseRandom, RandomOnesRuns };
constexpr Pattern kAllPatterns[] = {Pattern::Random,        Pattern::AllOnes,
                                    Pattern::TopBitOnly,    Pattern::PowerPlusOne,
                                    Pattern::PowerMinusOne, Pattern::SparseRandom,
                                    Pattern::RandomOnesRuns};
const char *pattern_name(Pattern p);
// A number of exactly n significant words (top word non-zero) in pattern p.
std::vector<uint32_t> pattern_words(Pattern p, int32_t n, WordRng &rng);

// One record of a BoringSSL/OpenSSL style vector file: keys lower-cased.
struct VectorRecord {
    std::string file;
    int line = 0;  // line of the record's first key
    std::map<std::string, std::string> values;
    bool has(const std::string &key) const { return values.count(key) != 0; }
    const std::string &at(const std::string &key) const { return values.at(key); }
};
// Directory of the vector files (compiled in).
std::string vector_dir();
// Reads every record of a file relative to vector_dir(); Title lines skipped.
std::vector<VectorRecord> read_vector_file(const std::string &relative_path);
// Decimal lines (sprps files) as hexadecimal strings.
std::vector<std::string> read_decimal_lines(const std::string &relative_path);

}  // namespace testsupport
