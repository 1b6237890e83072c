// The decoders of decrypted blocks under valgrind memcheck, with the block's
// bytes marked undefined (they are secret: the RSA private operation's
// output). Memcheck reports every conditional jump and every address that
// depends on an undefined value, so a bad block, whatever is wrong with it,
// must cost exactly one report: the branch on the combined verdict. A scan
// that stops where the padding ends, a check that returns on its own or a
// table indexed by a secret byte shows up as more.
#include <gtest/gtest.h>
#include <valgrind/memcheck.h>

#include <functional>
#include <string>
#include <vector>

#include <numora/pk/rsa_padding.h>

#include "digest.h"

namespace pk = numora::pk;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int32_t kBits = 1024;
constexpr size_t kBytes = kBits / 8;

const pk::HashFunction &sha256() { return tool::hash_function(tool::Hash::sha256); }

// The reports memcheck makes while `decode` runs on `block`, its bytes
// undefined meanwhile.
unsigned errors_while_secret(Bytes &block, const std::function<pk::Status(const Bytes &)> &decode,
                             pk::Status *status) {
    VALGRIND_MAKE_MEM_UNDEFINED(block.data(), block.size());
    const unsigned before = VALGRIND_COUNT_ERRORS;
    *status = decode(block);
    const unsigned after = VALGRIND_COUNT_ERRORS;
    VALGRIND_MAKE_MEM_DEFINED(block.data(), block.size());
    return after - before;
}

struct BadBlock {
    const char *what;
    std::function<void(Bytes &)> spoil;
};

void expect_one_report_each(const std::vector<BadBlock> &rows, const Bytes &good,
                            const std::function<pk::Status(const Bytes &)> &decode) {
    ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind memcheck";
    for (const BadBlock &row : rows) {
        Bytes block = good;
        row.spoil(block);
        pk::Status status = pk::Status::ok;
        const unsigned reports = errors_while_secret(block, decode, &status);
        EXPECT_EQ(status, pk::Status::decryption_failed) << row.what;
        EXPECT_EQ(reports, 1u) << row.what << ": memcheck saw " << reports
                               << " branches or addresses on the secret block, expected only the verdict";
    }
}

TEST(ConstantTime, Pkcs1DecodingBranchesOnlyOnItsVerdict) {
    const Bytes message(20, 0x4d), padding(kBytes - 3 - message.size(), 0x77);
    Bytes good;
    ASSERT_EQ(pk::pkcs1_encrypt_encode_with_padding(message, padding, kBits, good), pk::Status::ok);
    Bytes got;
    ASSERT_EQ(pk::pkcs1_decrypt_decode(good, kBits, got), pk::Status::ok);
    ASSERT_EQ(got, message);
    const size_t end = kBytes - message.size() - 1;   // the zero byte after PS
    const std::vector<BadBlock> rows = {
        {"first byte not zero", [](Bytes &b) { b[0] = 0x01; }},
        {"block type 01", [](Bytes &b) { b[1] = 0x01; }},
        {"block type 00", [](Bytes &b) { b[1] = 0x00; }},
        {"PS of seven bytes", [](Bytes &b) { b[9] = 0x00; }},
        {"PS empty", [](Bytes &b) { b[2] = 0x00; }},
        {"no zero byte after PS", [end](Bytes &b) { b[end] = 0x01; }},
        {"no zero byte, bad type too", [end](Bytes &b) { b[end] = 0x01, b[1] = 0x03; }},
    };
    expect_one_report_each(rows, good, [](const Bytes &b) {
        Bytes m;
        return pk::pkcs1_decrypt_decode(b, kBits, m);
    });
}

// EM = 00 || maskedSeed || maskedDB from a DB given whole, so that each part
// of DB can be spoiled before masking.
Bytes oaep_block(Bytes db, const Bytes &seed, uint8_t y = 0) {
    const size_t h = sha256().length();
    Bytes mask(db.size()), seed_mask(h);
    EXPECT_EQ(pk::mgf1(sha256(), seed, mask), pk::Status::ok);
    for (size_t i = 0; i < db.size(); ++i) db[i] ^= mask[i];
    EXPECT_EQ(pk::mgf1(sha256(), db, seed_mask), pk::Status::ok);
    Bytes em{y};
    for (size_t i = 0; i < h; ++i) em.push_back(uint8_t(seed[i] ^ seed_mask[i]));
    em.insert(em.end(), db.begin(), db.end());
    return em;
}

TEST(ConstantTime, OaepDecodingBranchesOnlyOnItsVerdict) {
    const size_t h = sha256().length();
    const Bytes message(16, 0x6f), seed(h, 0x5e);
    Bytes good;
    ASSERT_EQ(pk::oaep_encode_with_seed({&sha256(), nullptr}, message, seed, kBits, good), pk::Status::ok);
    // DB = lHash || PS || 01 || M, as the encoder makes it.
    Bytes db(kBytes - h - 1, 0);
    Bytes label_hash(h);
    {
        auto ctx = sha256().start();
        ASSERT_TRUE(ctx->finish(label_hash));
    }
    std::copy(label_hash.begin(), label_hash.end(), db.begin());
    const size_t one = db.size() - message.size() - 1;
    db[one] = 0x01;
    std::copy(message.begin(), message.end(), db.begin() + long(one) + 1);
    ASSERT_EQ(oaep_block(db, seed), good);

    auto remade = [&](const std::function<void(Bytes &)> &change, uint8_t y = 0) {
        return [=](Bytes &b) {
            Bytes d = db;
            change(d);
            b = oaep_block(d, seed, y);
        };
    };
    const std::vector<BadBlock> rows = {
        {"Y not zero", remade([](Bytes &) {}, 0x01)},
        {"lHash wrong in its first byte", remade([](Bytes &d) { d[0] ^= 1; })},
        {"lHash wrong in its last byte", remade([h](Bytes &d) { d[h - 1] ^= 0x80; })},
        {"a nonzero byte in PS", remade([h](Bytes &d) { d[h + 3] = 0x02; })},
        {"PS ends in 02", remade([one](Bytes &d) { d[one] = 0x02; })},
        {"no 01 at all", remade([one](Bytes &d) { std::fill(d.begin() + long(one), d.end(), 0); })},
    };
    expect_one_report_each(rows, good, [](const Bytes &b) {
        Bytes m;
        return pk::oaep_decode({&sha256(), nullptr}, b, kBits, m);
    });
}

}  // namespace
