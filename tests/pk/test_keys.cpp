// RSA and DSA key generation by the library's prime search, the checks of
// a key's numbers (each fault named), and PKCS#1 v1.5 signature blocks
// around raw data.
#include <gtest/gtest.h>

#include <numora/pk/dsa_keys.h>
#include <numora/pk/rsa_keys.h>

#include <bignum.h>

#include <string>
#include <vector>

namespace {

namespace pk = numora::pk;
using Bytes = std::vector<uint8_t>;

// Big-endian byte strings as numbers of the library, for the arithmetic of
// the checks below.
struct Number {
    bignum r{};
    explicit Number(const Bytes &b) {
        // Dividing by 4 rounds down, so one extra word holds a partial one and the other is
        // headroom: 64 bytes fill 16 words of 18, and a carry in plus has somewhere to go.
        EXPECT_EQ(big_init(&r, static_cast<int32_t>(b.size() / 4 + 2)), BIG_SUCCESS);
        zel2bignum(&r, b.data(), b.size());
    }
    ~Number() { big_finish(&r); }
    // Gives the shortest big-endian string, with no zero byte in front, as bit_length below needs.
    // Zero comes out empty.
    Bytes bytes() {
        int32_t bits = 0;
        // Looks for the highest word that is not zero; the test also keeps 0 away from
        // __builtin_clz, which is undefined for it. With 0x100 in word 1 as the top, bits is 32 +
        // 32 - 23 = 41, so 6 bytes.
        for (int32_t i = r.len - 1; i >= 0 && bits == 0; --i)
            if (r.words[i]) bits = 32 * i + 32 - __builtin_clz(r.words[i]);
        Bytes out(static_cast<size_t>(bits + 7) / 8);
        bignum2zel(out.data(), &r, out.size());
        return out;
    }
};

// Moves one number of a good key just off its right value. k is split into big-endian bytes
// because Number reads them in that order.
Bytes plus(const Bytes &a, uint32_t k) {
    Number x(a), y(Bytes{static_cast<uint8_t>(k >> 24), static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8),
                        static_cast<uint8_t>(k)});
    EXPECT_EQ(big_add(&x.r, &x.r, &y.r), BIG_SUCCESS);
    return x.bytes();
}

pk::RsaPrivateNumbers numbers_of(const pk::RsaKeyNumbers &k) { return {k.n, k.e, k.d, k.p, k.q, k.dp, k.dq, k.qinv}; }

// Needs a first byte that is not zero. __builtin_clz sees it widened to 32 bits and counts 24
// zeros too many, which the + 24 takes back: 01 00 01 gives 24 - 31 + 24 = 17.
int32_t bit_length(const Bytes &b) { return b.empty() ? 0 : 8 * static_cast<int32_t>(b.size()) - __builtin_clz(b[0]) + 24; }

TEST(RsaKeys, GeneratedKeysPassEveryCheckAndSign) {
    struct Row {
        int32_t bits;
        Bytes e;
    };
    // 777 is not a multiple of 8: the modulus takes 98 bytes and its first byte holds a single
    // bit.
    for (const Row &r : {Row{512, {0x01, 0x00, 0x01}}, Row{777, {0x03}}, Row{1024, {0x01, 0x00, 0x00, 0x01}}}) {
        SCOPED_TRACE(r.bits);
        pk::RsaKeyNumbers k;
        std::string heard;   // the factor of each random start
        int last = 0;
        ASSERT_EQ(pk::rsa_generate(r.bits, r.e, k, pk::library_random(),
                                   [&](char factor, int starts) {
                                       // The count of starts runs on from one factor to the next
                                       // without going back to 1.
                                       heard += factor;
                                       EXPECT_EQ(starts, last + 1);
                                       last = starts;
                                   }),
                  pk::Status::ok);
        EXPECT_GE(heard.size(), 2u);
        EXPECT_EQ(heard.back(), 'q');
        EXPECT_EQ(bit_length(k.n), r.bits);
        EXPECT_EQ(k.e, r.e);
        EXPECT_EQ(pk::rsa_key_problem(numbers_of(k), true), "");
        std::unique_ptr<const pk::RsaPrivateKey> key;
        ASSERT_EQ(pk::RsaPrivateKey::prepare(numbers_of(k), key), pk::Status::ok);
        Bytes block, s(key->bytes()), back(key->bytes());
        ASSERT_EQ(pk::pkcs1_signature_encode_raw(Bytes(36, 0x5a), r.bits, block), pk::Status::ok);
        // The private operation and then the public one must give the block back. The block starts
        // with 00, so it is below n even at 777 bits, where n starts with 01.
        ASSERT_EQ(key->apply(block, s), pk::Status::ok);
        ASSERT_EQ(key->public_key().apply(s, back), pk::Status::ok);
        EXPECT_EQ(back, block);
    }
    pk::RsaKeyNumbers k;
    // One bit below the 512 accepted above, then 16385 bits, an even e (it has no inverse modulo
    // the even lcm(p - 1, q - 1)), e = 1 (it would leave every message unchanged) and an e of 33
    // bytes.
    for (auto [bits, e] : {std::pair<int32_t, Bytes>{511, {0x03}}, {16385, {0x03}}, {1024, {0x01, 0x00, 0x00}},
                           {1024, {0x01}}, {1024, Bytes(33, 0xff)}})
        EXPECT_EQ(pk::rsa_generate(bits, e, k), pk::Status::bad_argument) << bits;
}

TEST(RsaKeys, EachFaultNamed) {
    pk::RsaKeyNumbers good;
    ASSERT_EQ(pk::rsa_generate(512, Bytes{0x01, 0x00, 0x01}, good), pk::Status::ok);
    struct Row {
        const char *problem;
        Bytes pk::RsaKeyNumbers::*field;
        Bytes value;
    };
    const Bytes one{0x01};
    // One changed number can break several rules, so each text is the fault that must be reported
    // first. n + 1 is no longer p*q either, but its row wants the evenness; q + 2 stays odd and so
    // fails on the product.
    const Row rows[] = {
        {"the modulus n is even", &pk::RsaKeyNumbers::n, plus(good.n, 1)},
        {"the public exponent e is not an odd number from 3 to n - 1", &pk::RsaKeyNumbers::e, one},
        {"p is not an odd number above 2", &pk::RsaKeyNumbers::p, plus(good.p, 1)},
        {"p*q is not n", &pk::RsaKeyNumbers::q, plus(good.q, 2)},
        {"d is not in [1, n - 1]", &pk::RsaKeyNumbers::d, good.n},
        {"exponent1 is not d mod (p - 1)", &pk::RsaKeyNumbers::dp, plus(good.dp, 2)},
        {"exponent2 is not d mod (q - 1)", &pk::RsaKeyNumbers::dq, plus(good.dq, 2)},
        {"the coefficient is not q^-1 mod p", &pk::RsaKeyNumbers::qinv, plus(good.qinv, 1)},
        // 65539 is prime, so almost surely prime to lcm(p - 1, q - 1) too.
        {"d*e is not 1 mod lcm(p - 1, q - 1)", &pk::RsaKeyNumbers::e, plus(good.e, 2)},
    };
    for (const Row &r : rows) {
        pk::RsaKeyNumbers k = good;
        k.*r.field = r.value;
        EXPECT_EQ(pk::rsa_key_problem(numbers_of(k), false), r.problem);
    }
}

TEST(RsaPadding, RawSignatureBlocks) {
    const int32_t bits = 1024;
    Bytes block, data;
    ASSERT_EQ(pk::pkcs1_signature_encode_raw(Bytes(117, 7), bits, block), pk::Status::ok);   // k - 11
    ASSERT_EQ(block.size(), 128u);
    EXPECT_EQ(block[0], 0x00);
    EXPECT_EQ(block[1], 0x01);
    // 117 bytes leave 128 - 3 - 117 = 8 bytes of FF, the fewest allowed, at indexes 2 to 9. One
    // more byte of data would leave seven, hence the refusal of 118 below.
    EXPECT_EQ(block[9], 0xff);
    EXPECT_EQ(block[10], 0x00);
    ASSERT_EQ(pk::pkcs1_signature_decode_raw(block, bits, data), pk::Status::ok);
    EXPECT_EQ(data, Bytes(117, 7));
    EXPECT_EQ(pk::pkcs1_signature_encode_raw(Bytes(118, 7), bits, block), pk::Status::message_too_long);
    ASSERT_EQ(pk::pkcs1_signature_encode_raw({}, bits, block), pk::Status::ok);
    ASSERT_EQ(pk::pkcs1_signature_decode_raw(block, bits, data), pk::Status::ok);
    EXPECT_TRUE(data.empty());
    // Blocks that break one rule each.
    ASSERT_EQ(pk::pkcs1_signature_encode_raw(Bytes(20, 7), bits, block), pk::Status::ok);
    // With 20 bytes of data the FF run covers indexes 2 to 106, the zero sits at 107 and the data
    // starts at 108.
    auto broken = [&](size_t at, uint8_t value) {
        Bytes b = block;
        b[at] = value;
        return b;
    };
    Bytes seven_ff = block;
    seven_ff.erase(seven_ff.begin() + 2, seven_ff.begin() + 101);   // 00 01 + 7 FF ...
    // Six FF bytes are left, at 2 to 7, with the zero at 8. The 99 bytes go in right after it as
    // more data, so the block is 128 bytes again and only its short padding can get it refused.
    seven_ff.insert(seven_ff.begin() + 9, 99, 0x07);
    for (const Bytes &b : {broken(0, 0x01), broken(1, 0x02), broken(5, 0xfe), broken(107, 0x01), seven_ff,
                           Bytes(block.begin(), block.end() - 1)})
        EXPECT_EQ(pk::pkcs1_signature_decode_raw(b, bits, data), pk::Status::bad_signature);
}

TEST(DsaKeys, GeneratedParametersAndEachFaultNamed) {
    pk::DsaKeyNumbers k;
    long candidates = 0;
    ASSERT_EQ(pk::dsa_generate_parameters(1024, 160, k, pk::library_random(),
                                          [&](long tried) { EXPECT_EQ(tried, ++candidates); }),
              pk::Status::ok);
    EXPECT_GE(candidates, 1);
    EXPECT_EQ(bit_length(k.p), 1024);
    EXPECT_EQ(bit_length(k.q), 160);
    EXPECT_TRUE(k.x.empty() && k.y.empty());
    ASSERT_EQ(pk::dsa_generate_key(k), pk::Status::ok);
    auto numbers = [](const pk::DsaKeyNumbers &n) { return pk::DsaNumbers{n.p, n.q, n.g, n.y, n.x}; };
    EXPECT_EQ(pk::dsa_key_problem(numbers(k), true), "");
    // An empty x stands for a key without its private part.
    EXPECT_EQ(pk::dsa_key_problem({k.p, k.q, k.g, k.y, {}}, true), "");   // the public key
    std::unique_ptr<const pk::DsaKey> key;
    ASSERT_EQ(pk::DsaKey::make(numbers(k), key), pk::Status::ok);
    Bytes r, s;
    // 32 bytes are more than the 20 of q, so signing and verifying have to reduce the digest in
    // the same way.
    const Bytes digest(32, 0x42);
    ASSERT_EQ(key->sign(digest, r, s), pk::Status::ok);
    EXPECT_EQ(key->verify(digest, r, s), pk::Status::ok);

    struct Row {
        const char *problem;
        Bytes pk::DsaKeyNumbers::*field;
        Bytes value;
    };
    // Adding 30030 keeps q odd and leaves its remainders modulo 3, 5, 7, 11 and 13 as they were,
    // so none of these becomes a factor. x = q is the first value above the range.
    const Row rows[] = {
        {"p is even", &pk::DsaKeyNumbers::p, plus(k.p, 1)},
        {"q is not prime", &pk::DsaKeyNumbers::q, plus(k.q, 2 * 3 * 5 * 7 * 11 * 13)},
        {"g is not in [2, p - 1]", &pk::DsaKeyNumbers::g, Bytes{0x01}},
        {"g^q is not 1 mod p", &pk::DsaKeyNumbers::g, plus(k.g, 1)},
        {"x is not in [1, q - 1]", &pk::DsaKeyNumbers::x, k.q},
        {"y is not g^x mod p", &pk::DsaKeyNumbers::y, plus(k.y, 1)},
    };
    for (const Row &row : rows) {
        pk::DsaKeyNumbers bad = k;
        bad.*row.field = row.value;
        const std::string problem = pk::dsa_key_problem(numbers(bad), false);
        // A q made composite may still be prime by chance; then it does not divide p - 1.
        if (row.field == &pk::DsaKeyNumbers::q && problem == "q does not divide p - 1") continue;
        EXPECT_EQ(problem, row.problem);
    }
    // FIPS 186-4's other sizes.
    for (auto [l, n] : {std::pair{2048, 224}, std::pair{2048, 256}, std::pair{3072, 256}}) {
        pk::DsaKeyNumbers other;
        ASSERT_EQ(pk::dsa_generate_parameters(l, n, other), pk::Status::ok);
        ASSERT_EQ(pk::dsa_generate_key(other), pk::Status::ok);
        EXPECT_EQ(bit_length(other.p), l);
        EXPECT_EQ(bit_length(other.q), n);
        EXPECT_EQ(pk::dsa_key_problem({other.p, other.q, other.g, other.y, other.x}, true), "") << l << ", " << n;
    }
    pk::DsaKeyNumbers none;
    // In the first three pairs each length is accepted in another pairing above, so L and N have
    // to be checked together.
    for (auto [l, n] : {std::pair{1024, 224}, std::pair{2048, 160}, std::pair{3072, 224}, std::pair{4096, 256}})
        EXPECT_EQ(pk::dsa_generate_parameters(l, n, none), pk::Status::bad_argument) << l << ", " << n;
    pk::DsaKeyNumbers broken = k;
    // With g = 1 every x would give y = 1, so key generation has to check the parameters it is
    // handed.
    broken.g = Bytes{0x01};
    EXPECT_EQ(pk::dsa_generate_key(broken), pk::Status::bad_key);
}

}  // namespace
