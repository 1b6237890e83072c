/*
 * Gives tests their number records, the words to fill them with and the text to compare them by.
 * Words run least significant first throughout. Hex text or a pattern becomes a word vector, which
 * is copied into a record allocated by the library or into one laid between guard words, and
 * to_hex turns a record back into text. Pattern words come from a generator whose state advances
 * on each draw, so the same seed and order of calls repeat them. The vector file readers resolve
 * paths against one directory and throw if a file cannot be opened.
 */
#include "numtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

Num::Num(int32_t capacity) {
    if (big_init(&rec, capacity < 1 ? 1 : capacity) != BIG_SUCCESS) throw std::bad_alloc();
}

Num::Num(const std::vector<uint32_t> &w, int32_t sign, int32_t capacity)
    : Num(std::max<int32_t>(int32_t(w.size()), capacity)) {
    std::copy(w.begin(), w.end(), rec.words);
    rec.len = int32_t(w.size());
    rec.sign = sign;
}

// Keeps len, leading zero words and capacity as they are, but gives the copy its own storage,
// since each destructor finishes its own record.
Num::Num(const Num &other) : Num(other.words(), other.rec.sign, other.rec.capacity) {}

Num::~Num() { big_finish(&rec); }

Num Num::hex(const std::string &text, int32_t capacity) {
    bool negative = false;
    auto w = hex_words(text, &negative);
    return Num(w, negative ? -1 : 1, capacity);
}

std::vector<uint32_t> Num::words() const {
    return std::vector<uint32_t>(rec.words, rec.words + rec.len);
}

CallerRecord::CallerRecord(int32_t capacity, const std::vector<uint32_t> &words, int32_t sign)
    : storage(size_t(std::max<int32_t>(capacity, int32_t(words.size()))) + 2 * kGuards, kGuard) {
    std::copy(words.begin(), words.end(), own_words());
    const int32_t room = int32_t(storage.size() - 2 * kGuards);
    rec = bignum{room, int32_t(words.size()), sign, 0, own_words()};
}

CallerRecord::~CallerRecord() { big_finish(&rec); }

bool CallerRecord::intact() const { return damage().empty(); }

std::string CallerRecord::damage() const {
    std::string out;
    const long room = long(storage.size() - 2 * kGuards);
    char buf[64];
    for (size_t i = 0; i < storage.size(); ++i) {
        // With capacity 3 the buffer has 11 words: indexes 0 to 3 and 7 to 10 are guards. Index 3
        // is reported as word -1 and index 7 as word capacity + 0.
        const bool guard = i < kGuards || i >= storage.size() - kGuards;
        if (!guard || storage[i] == kGuard) continue;
        const long index = long(i) - long(kGuards);
        std::snprintf(buf, sizeof buf, "%sword %s%ld = 0x%x", out.empty() ? "" : ", ",
                      index < 0 ? "" : "capacity + ", index < 0 ? index : index - room,
                      storage[i]);
        out += buf;
    }
    return out;
}

std::string to_hex(const bignum *n) {
    int32_t top = n->len - 1;
    while (top > 0 && n->words[top] == 0) --top;
    // A len of 0 makes top -1, which must be caught before words is read. A zero with negative
    // sign prints as "-0", so a comparison with "0" shows the wrong sign.
    if (top < 0 || (top == 0 && n->words[0] == 0)) return n->sign < 0 ? "-0" : "0";
    std::string out = n->sign < 0 ? "-" : "";
    char buf[16];
    snprintf(buf, sizeof buf, "%x", n->words[top]);
    out += buf;
    for (int32_t i = top - 1; i >= 0; --i) {
        // Lower words keep their leading zeros: words {5, 1} give "100000005", not "15".
        snprintf(buf, sizeof buf, "%08x", n->words[i]);
        out += buf;
    }
    return out;
}

std::string words_hex(const std::vector<uint32_t> &w) {
    std::string out = "{";
    char buf[16];
    for (size_t i = 0; i < w.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s%x", i ? ", " : "", w[i]);
        out += buf;
    }
    return out + "}";
}

std::vector<uint32_t> used(const bignum *n) {
    return std::vector<uint32_t>(n->words, n->words + (n->len > 0 ? n->len : 0));
}

std::vector<uint32_t> hex_words(const std::string &text, bool *negative) {
    std::string s = text;
    bool neg = false;
    if (!s.empty() && s[0] == '-') {
        neg = true;
        s = s.substr(1);
    }
    if (negative) *negative = neg;
    std::vector<uint32_t> w;
    int bits = 0;
    uint32_t cur = 0;
    // Read from the last digit, so each word fills from its low end: "123456789" gives {23456789,
    // 1} in hex.
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        int c = std::tolower(static_cast<unsigned char>(*it));
        uint32_t v;
        if (c >= '0' && c <= '9') v = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f') v = uint32_t(c - 'a' + 10);
        else throw std::invalid_argument("bad hex digit in '" + text + "'");
        cur |= v << bits;
        bits += 4;
        if (bits == 32) {
            w.push_back(cur);
            cur = 0;
            bits = 0;
        }
    }
    // Up to seven digits may be left over from the last full word.
    if (bits) w.push_back(cur);
    while (w.size() > 1 && w.back() == 0) w.pop_back();
    // Text without digits, such as "" or "-", becomes the value 0, so callers can rely on at least
    // one word.
    if (w.empty()) w.push_back(0);
    return w;
}

uint64_t WordRng::next64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const char *pattern_name(Pattern p) {
    switch (p) {
    case Pattern::Random: return "random";
    case Pattern::AllOnes: return "all-ones";
    case Pattern::TopBitOnly: return "top-bit-only";
    case Pattern::PowerPlusOne: return "2^k+1";
    case Pattern::PowerMinusOne: return "2^k-1";
    case Pattern::SparseRandom: return "sparse";
    case Pattern::RandomOnesRuns: return "runs";
    }
    return "?";
}

std::vector<uint32_t> pattern_words(Pattern p, int32_t n, WordRng &rng) {
    std::vector<uint32_t> w(size_t(n), 0);
    // Drawn for every pattern, even those that do not use it, because the fallback at the end may
    // need it.
    uint32_t topbit = 1u << rng.below(32);
    switch (p) {
    case Pattern::Random:
        for (auto &x : w) x = rng.next();
        break;
    case Pattern::AllOnes:
        std::fill(w.begin(), w.end(), 0xFFFFFFFFu);
        break;
    case Pattern::TopBitOnly:
        w.back() = topbit;
        break;
    case Pattern::PowerPlusOne:
        w.back() = topbit;
        // With n = 1 this is the same word as the top one, so the low bit is added with an OR that
        // keeps topbit.
        w[0] |= 1;
        break;
    case Pattern::PowerMinusOne:
        std::fill(w.begin(), w.end(), 0xFFFFFFFFu);
        // Sets topbit and every bit below it: a topbit of 8 gives 15, one less than the next power
        // of two.
        w.back() = topbit | (topbit - 1);
        break;
    case Pattern::SparseRandom:
        for (auto &x : w) x = rng.below(4) == 0 ? rng.next() : 0;
        break;
    case Pattern::RandomOnesRuns:
        for (auto &x : w) {
            uint32_t r = rng.below(3);
            x = r == 0 ? 0 : r == 1 ? 0xFFFFFFFFu : rng.next();
        }
        break;
    }
    // Random, sparse and runs can leave the top word zero, which would make the number shorter
    // than n words.
    if (w.back() == 0) w.back() = topbit;
    return w;
}

std::string vector_dir() { return NUMORA_VECTOR_DIR; }

namespace {
std::string trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
std::string lower(std::string s) {
    for (auto &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::vector<VectorRecord> read_vector_file(const std::string &relative_path) {
    std::string path = vector_dir() + "/" + relative_path;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open vector file " + path);
    std::vector<VectorRecord> out;
    VectorRecord cur;
    cur.file = relative_path;
    std::string line;
    int lineno = 0;
    auto flush = [&] {
        // A block holding nothing but a title is a heading, not a record. Repeated blank lines add
        // nothing, because values is then empty.
        if (!cur.values.empty() && !(cur.values.size() == 1 && cur.has("title")))
            out.push_back(cur);
        cur.values.clear();
    };
    while (std::getline(in, line)) {
        ++lineno;
        std::string t = trim(line);
        if (t.empty()) {
            flush();
            continue;
        }
        // A comment line does not end the record around it; only a blank line or the end of the
        // file does.
        if (t[0] == '#') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (cur.values.empty()) cur.line = lineno;
        // Splits at the first '=', so the value may contain more of them. Only the key is
        // lower-cased, and a key repeated within a record keeps its last value.
        cur.values[lower(trim(t.substr(0, eq)))] = trim(t.substr(eq + 1));
    }
    // The last record may have no blank line after it.
    flush();
    return out;
}

std::vector<std::string> read_decimal_lines(const std::string &relative_path) {
    std::string path = vector_dir() + "/" + relative_path;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open vector file " + path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty()) continue;
        // Decimal to base 2^32 by repeated multiply-add on a word vector.
        std::vector<uint32_t> w{0};
        for (char c : line) {
            // The new digit enters as the carry into the lowest word. For 4294967296 the last step
            // computes 429496729 * 10 + 6 = 2^32, which leaves 0 and carries 1 into a new word:
            // {0, 1}.
            uint64_t carry = uint64_t(c - '0');
            for (auto &x : w) {
                uint64_t v = uint64_t(x) * 10 + carry;
                x = uint32_t(v);
                carry = v >> 32;
            }
            if (carry) w.push_back(uint32_t(carry));
        }
        // Only borrows the words of w for to_hex, so it is not passed to big_finish.
        bignum b{int32_t(w.size()), int32_t(w.size()), 1, 0, w.data()};
        out.push_back(to_hex(&b));
    }
    return out;
}

}  // namespace testsupport
