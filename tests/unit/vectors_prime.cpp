// Replays the public primality vectors through big_isprime_pos: Wycheproof's
// primes and composites, every strong base-2 pseudoprime below 2^32, the
// composites below 2^64 that pass the strong test to bases 2, 3, 5, 7 and 11,
// and the composite W values of BoringSSL's Miller-Rabin file.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"
#include "watchdog.h"

using namespace numora;
using namespace testsupport;

namespace {

// Broken, the probable-prime test or the search can loop forever: each
// test here is stopped, by name, when it overruns its bound.
const BoundEveryTest bound_every_test;

// Just enough JSON for the Wycheproof file: objects, arrays, strings
// (escapes \" \\ \/ and \uXXXX below 0x80), numbers, true, false, null.
struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    std::string text;  // String, and the spelling of a Number or Bool
    std::vector<Json> items;
    std::map<std::string, Json> members;

    const Json &operator[](const std::string &key) const {
        static const Json missing;
        auto it = members.find(key);
        return it == members.end() ? missing : it->second;
    }
};

class JsonReader {
public:
    explicit JsonReader(std::string text) : s_(std::move(text)) {}

    Json document() {
        Json v = value();
        skip_space();
        if (pos_ != s_.size()) fail("trailing characters");
        return v;
    }

private:
    void fail(const std::string &what) {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }
    void skip_space() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    char peek() {
        skip_space();
        if (pos_ >= s_.size()) fail("unexpected end");
        return s_[pos_];
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) fail("bad escape");
            char e = s_[pos_++];
            if (e == 'u') {
                unsigned code = std::stoul(s_.substr(pos_, 4), nullptr, 16);
                pos_ += 4;
                out += code < 0x80 ? char(code) : '?';
            } else {
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
        }
        expect('"');
        return out;
    }
    Json value() {
        Json v;
        char c = peek();
        if (c == '{') {
            v.kind = Json::Object;
            ++pos_;
            if (peek() == '}') return ++pos_, v;
            for (;;) {
                std::string key = string();
                expect(':');
                v.members[key] = value();
                if (peek() == ',') { ++pos_; continue; }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = Json::Array;
            ++pos_;
            if (peek() == ']') return ++pos_, v;
            for (;;) {
                v.items.push_back(value());
                if (peek() == ',') { ++pos_; continue; }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = Json::String;
            v.text = string();
            return v;
        }
        size_t begin = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '-' || s_[pos_] == '+' || s_[pos_] == '.'))
            ++pos_;
        v.text = s_.substr(begin, pos_ - begin);
        if (v.text == "true" || v.text == "false") v.kind = Json::Bool;
        else if (v.text == "null") v.kind = Json::Null;
        else if (!v.text.empty()) v.kind = Json::Number;
        else fail("unexpected character");
        return v;
    }

    std::string s_;
    size_t pos_ = 0;
};

Json read_json(const std::string &relative_path) {
    std::ifstream in(vector_dir() + "/" + relative_path);
    if (!in) throw std::runtime_error("cannot open " + relative_path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return JsonReader(buffer.str()).document();
}

// A Wycheproof BigInt: big-endian two's complement hex, even digit count.
Num wycheproof_bigint(const std::string &hex) {
    if (hex.empty()) return Num(std::vector<uint32_t>{0});
    if (std::isxdigit(static_cast<unsigned char>(hex[0])) && std::stoi(hex.substr(0, 1), nullptr, 16) >= 8) {
        // Negative: magnitude = 16^len - value = (~value) + 1 over len digits.
        std::string complement;
        for (char c : hex) {
            int d = std::stoi(std::string(1, c), nullptr, 16);
            complement += "0123456789abcdef"[15 - d];
        }
        Num magnitude = Num::hex(complement);
        Num result;
        EXPECT_EQ(big_add(&result, &magnitude, &::One), BIG_SUCCESS);
        return Num(result.words(), -1);
    }
    return Num::hex(hex);
}

// Under emulation on SPARC the values above 1100 bits (a Lucas test of a
// 2000-bit number costs seconds there) are left to the native run.
#if defined(__sparc__)
constexpr int32_t kMaxBits = 1100;
#else
constexpr int32_t kMaxBits = 1 << 30;
#endif

TEST(PrimalityVectors, Wycheproof) {
    Json doc = read_json("wycheproof/primality_test.json");
    int tested = 0, valid = 0, large = 0;
    for (const Json &group : doc["testGroups"].items) {
        for (const Json &test : group["tests"].items) {
            const std::string &result = test["result"].text;
            Num n = wycheproof_bigint(test["value"].text);
            if (big_numbits(&n) > kMaxBits) {
                ++large;
                continue;
            }
            std::string where = "tcId " + test["tcId"].text + " (" + test["comment"].text +
                                "), value " + test["value"].text;
            int verdict = big_isprime_pos(&n);
            ASSERT_GE(verdict, 0) << "status for " << where;
            if (result == "valid") {
                EXPECT_EQ(verdict, 1) << "prime called composite: " << where;
                ++valid;
            } else if (result == "invalid") {
                EXPECT_EQ(verdict, 0) << "composite called prime: " << where;
            } else {
                // Negatives of primes: the magnitude is tested.
                EXPECT_EQ(result, "acceptable") << where;
                EXPECT_EQ(verdict, 1) << "negative of a prime: " << where;
            }
            ++tested;
        }
    }
    EXPECT_EQ(tested + large, 317);
    if (large == 0) {
        EXPECT_EQ(valid, 66);
    }
}

void expect_all_composite(const std::string &file, size_t count) {
    auto values = read_decimal_lines(file);
    EXPECT_EQ(values.size(), count) << file;
    for (const std::string &hex : values) {
        Num n = Num::hex(hex);
        ASSERT_EQ(big_isprime_pos(&n), 0) << "composite 0x" << hex << " of " << file << " called prime";
    }
}

TEST(PrimalityVectors, StrongPseudoprimesToBase2Below2To32) {
    expect_all_composite("sprps/mr_base_2", 2314);
}

TEST(PrimalityVectors, StrongPseudoprimesToBases2To11Below2To64) {
    expect_all_composite("sprps/mr_base_2_3_5_7_11_2_to_64", 2393);
}

// A Composite record names a witness, so its W is composite.
TEST(PrimalityVectors, MillerRabinCompositeW) {
    std::set<std::string> composites;
    for (const VectorRecord &r : read_vector_file("boringssl/miller_rabin_tests.txt"))
        if (r.has("result") && r.at("result") == "Composite") composites.insert(r.at("w"));
    EXPECT_FALSE(composites.empty());
    for (const std::string &w : composites) {
        Num n = Num::hex(w);
        EXPECT_EQ(big_isprime_pos(&n), 0) << "W = " << w << " has a witness but was called prime";
    }
}

}  // namespace
