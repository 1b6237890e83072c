// The decoders of decrypted blocks under valgrind memcheck, with the block's
// bytes marked undefined (they are secret: the RSA private operation's
// output). Memcheck reports every conditional jump and every address that
// depends on an undefined value, so a bad block, whatever is wrong with it,
// must cost exactly one report: the branch on the combined verdict. A scan
// that stops where the padding ends, a check that returns on its own or a
// table indexed by a secret byte shows up as more. The final comparisons of
// signature verification are held to the same: the PKCS#1 v1.5 block against
// its expected encoding, and PSS's H against H' (made undefined through the
// digest it is hashed from), good or bad, with one report each.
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
// undefined meanwhile. The verdict counts once whether the code branches on
// it or hands it back in a status made without a branch (then undefined).
unsigned errors_while_secret(Bytes &block, const std::function<pk::Status(const Bytes &)> &decode,
                             pk::Status *status) {
    VALGRIND_MAKE_MEM_UNDEFINED(block.data(), block.size());
    const unsigned before = VALGRIND_COUNT_ERRORS;
    *status = decode(block);
    (void)VALGRIND_CHECK_VALUE_IS_DEFINED(*status);
    const unsigned after = VALGRIND_COUNT_ERRORS;
    VALGRIND_MAKE_MEM_DEFINED(block.data(), block.size());
    VALGRIND_MAKE_MEM_DEFINED(status, sizeof *status);
    return after - before;
}

struct BadBlock {
    const char *what;
    std::function<void(Bytes &)> spoil;
};

void expect_one_report(const char *what, Bytes block, const std::function<pk::Status(const Bytes &)> &decode,
                       pk::Status expected) {
    pk::Status status = pk::Status::ok;
    const unsigned reports = errors_while_secret(block, decode, &status);
    EXPECT_EQ(status, expected) << what;
    EXPECT_EQ(reports, 1u) << what << ": memcheck saw " << reports
                           << " branches or addresses on the secret bytes, expected only the verdict";
}

void expect_one_report_each(const std::vector<BadBlock> &rows, const Bytes &good,
                            const std::function<pk::Status(const Bytes &)> &decode,
                            pk::Status failure = pk::Status::decryption_failed) {
    ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind memcheck";
    for (const BadBlock &row : rows) {
        Bytes block = good;
        row.spoil(block);
        expect_one_report(row.what, block, decode, failure);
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

TEST(ConstantTime, Pkcs1SignatureCheckComparesTheWholeBlock) {
    const Bytes digest(sha256().length(), 0x3c);
    Bytes good;
    ASSERT_EQ(pk::pkcs1_signature_encode(sha256(), digest, kBits, good), pk::Status::ok);
    const auto check = [&digest](const Bytes &b) { return pk::pkcs1_signature_check(sha256(), digest, b, kBits); };
    ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind memcheck";
    expect_one_report("the good block", good, check, pk::Status::ok);
    const size_t info = kBytes - sha256().digest_info().size() - digest.size();   // DigestInfo's first byte
    const std::vector<BadBlock> rows = {
        {"first byte not zero", [](Bytes &b) { b[0] = 0x01; }},
        {"block type 02", [](Bytes &b) { b[1] = 0x02; }},
        {"an FF of the padding changed", [](Bytes &b) { b[40] = 0xfe; }},
        {"no zero byte before DigestInfo", [info](Bytes &b) { b[info - 1] = 0xff; }},
        {"DigestInfo's first byte changed", [info](Bytes &b) { b[info] ^= 0x20; }},
        {"the digest's last byte changed", [](Bytes &b) { b[kBytes - 1] ^= 0x01; }},
    };
    expect_one_report_each(rows, good, check, pk::Status::bad_signature);
}

// PSS's checks before H' exists work on public data and may return early;
// H' = Hash(00 x 8 || mHash || salt) is made undefined by marking the digest,
// so that only the comparison of H' with H and what follows is counted.
TEST(ConstantTime, PssComparesHWithoutAnEarlyExit) {
    const size_t h = sha256().length();
    const Bytes digest(h, 0x2a), salt(h, 0x51);
    const pk::PssParams params{&sha256(), nullptr, pk::pss_salt_digest};
    Bytes block;
    ASSERT_EQ(pk::pss_encode_with_salt(params, digest, salt, kBits, block), pk::Status::ok);
    ASSERT_EQ(pk::pss_verify(params, digest, block, kBits), pk::Status::ok);
    const auto verify = [&block, &params](const Bytes &d) { return pk::pss_verify(params, d, block, kBits); };
    ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind memcheck";
    expect_one_report("the signed digest", digest, verify, pk::Status::ok);
    const std::vector<BadBlock> rows = {
        {"another digest", [h](Bytes &d) { d[h - 1] ^= 0x80; }},
    };
    expect_one_report_each(rows, digest, verify, pk::Status::bad_signature);
}

}  // namespace
