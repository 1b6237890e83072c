// The schemes' RSA encodings against published vectors: NIST's CAVP
// files for PKCS#1 v1.5 and PSS signatures (SHA-1 and SHA-2), RSA
// Laboratories' PKCS#1 v2.1 files for PSS, OAEP and v1.5 encryption with
// their salts, seeds and padding strings, and pyca's OAEP file for SHA-256.
// The RSA operation comes from the library (big_modexp), so every record
// checks one encoding byte for byte, in both directions where the record
// has the private exponent. Then the decoders on blocks that each break one
// rule of the padding.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <numora/pk/rsa_padding.h>

#include "digest.h"
#include "numtest.h"

namespace {

namespace pk = numora::pk;
using tool::Hash;
using Bytes = std::vector<uint8_t>;

// The encodings with the hash named by the tool's Hash, MGF1 over the same
// hash, and blocks returned (empty on failure) or verdicts.
namespace enc {
const pk::HashFunction &fn(Hash h) { return tool::hash_function(h); }
Bytes mgf1(Hash h, const uint8_t *seed, size_t length, size_t out_length) {
    // The size of out decides how long the mask gets.
    Bytes out(out_length);
    EXPECT_EQ(pk::mgf1(fn(h), std::span<const uint8_t>(seed, length), out), pk::Status::ok);
    return out;
}
bool pkcs1_signature_fits(Hash h, int32_t bits) { return bits >= pk::pkcs1_signature_min_bits(fn(h)); }
Bytes pkcs1_signature_block(Hash h, const Bytes &digest, int32_t bits) {
    Bytes b;
    pk::pkcs1_signature_encode(fn(h), digest, bits, b);
    return b;
}
bool pss_fits(Hash h, size_t salt, int32_t bits) { return bits >= pk::pss_min_bits(fn(h), salt); }
// As in the other block makers here, the status is dropped and a refusal shows only as an empty
// block, which SmallestKeys and LongestMessages test for.
Bytes pss_block(Hash h, const Bytes &digest, const Bytes &salt, int32_t bits) {
    Bytes b;
    pk::pss_encode_with_salt({&fn(h), nullptr}, digest, salt, bits, b);
    return b;
}
// The salt length is demanded exactly; RsaLabsVectorsBothWays checks that one byte more is
// refused.
bool pss_verify(Hash h, const Bytes &digest, const Bytes &block, size_t salt, int32_t bits) {
    return pk::pss_verify({&fn(h), nullptr, static_cast<long>(salt)}, digest, block, bits) == pk::Status::ok;
}
// A key too small for even an empty message gives -1, which keeps it apart from a limit of 0.
long oaep_max_message(Hash h, int32_t bits) { return pk::oaep_max_message({&fn(h), nullptr}, bits); }
Bytes oaep_block(Hash h, const Bytes &message, const Bytes &seed, int32_t bits) {
    Bytes b;
    pk::oaep_encode_with_seed({&fn(h), nullptr}, message, seed, bits, b);
    return b;
}
// On failure *message has to stay as it was; the tests of broken rules check this with a marker
// byte.
bool oaep_decode(Hash h, const Bytes &block, int32_t bits, Bytes *message) {
    return pk::oaep_decode({&fn(h), nullptr}, block, bits, *message) == pk::Status::ok;
}
long pkcs1_max_message(int32_t bits) { return pk::pkcs1_max_message(bits); }
// padding is PS itself and fills what the message and the three fixed bytes leave. The encoder has
// to refuse one with a zero byte in it.
Bytes pkcs1_encryption_block(const Bytes &message, const Bytes &padding, int32_t bits) {
    Bytes b;
    pk::pkcs1_encrypt_encode_with_padding(message, padding, bits, b);
    return b;
}
bool pkcs1_decode(const Bytes &block, int32_t bits, Bytes *message) {
    return pk::pkcs1_decrypt_decode(block, bits, *message) == pk::Status::ok;
}
}  // namespace enc

// Keeps the hex digits and drops everything else, such as spaces between bytes. An odd count gets
// its 0 in front, which leaves the value unchanged: 10001 becomes 01 00 01.
Bytes bytes_of(const std::string &hex) {
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() % 2) digits = std::string(1, '0') + digits;   // pyca writes 10001
    Bytes out(digits.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return out;
}

// Comparing hex text instead of vectors lets a failed EXPECT_EQ print both blocks as plain hex
// strings.
std::string hex_of(const Bytes &b) {
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (uint8_t x : b) s += {d[x >> 4], d[x & 15]};
    return s;
}

// Skips zero bytes in front, so a modulus written with them still gets its true size: 00 01 ff
// stops at i = 1 and gives 16 - 31 + 24 = 9. An empty or all-zero string gives 0.
int32_t bit_length(const Bytes &n) {
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i]) return static_cast<int32_t>(8 * (n.size() - i)) - __builtin_clz(n[i]) + 24;
    return 0;
}

struct Record {
    bignum rec{};
    explicit Record(const Bytes &value) {
        // One word for a partial word at the top and one to spare.
        const int32_t words = static_cast<int32_t>(value.size() / 4 + 2);
        EXPECT_EQ(big_init(&rec, words), BIG_SUCCESS);
        rec.len = 1;
        rec.words[0] = 0;
        zel2bignum(&rec, value.data(), static_cast<uint32_t>(value.size()));
    }
    // A copy would lead to two destructors calling big_finish on the same storage.
    Record(const Record &) = delete;
    ~Record() { big_finish(&rec); }
};

// base^exponent mod n in the modulus' length, by the library.
Bytes power(const Bytes &base, const Bytes &exponent, const Bytes &n) {
    // r is built from n.size() zero bytes just to get room for a result as long as the modulus.
    Record b(base), e(exponent), m(n), r(Bytes(n.size(), 0));
    EXPECT_EQ(big_modexp(&r.rec, &b.rec, &e.rec, &m.rec, nullptr), BIG_SUCCESS);
    // The length comes from the bits of n, so zero bytes written in front of n do not lengthen the
    // block. A smaller result has to keep its own zeros in front, because the encoded blocks begin
    // with 00 and are compared and decoded at full length.
    Bytes out((bit_length(n) + 7) / 8);
    bignum2zel(out.data(), &r.rec, static_cast<uint32_t>(out.size()));
    return out;
}

// Look at *known before the result: a name that is not listed returns sha1 as well.
Hash nist_hash(const std::string &name, bool *known) {
    *known = true;
    if (name == "SHA1") return Hash::sha1;
    if (name == "SHA256") return Hash::sha256;
    if (name == "SHA384") return Hash::sha384;
    if (name == "SHA512") return Hash::sha512;
    if (name == "SHA224") return Hash::sha224;
    *known = false;
    return Hash::sha1;
}

// The records of a NIST response file with their key: n and e (and d)
// stand in records of their own before the signatures made with them.
struct NistCase {
    Bytes n, e, message, salt, signature;
    Hash hash;
    int line;
};
std::vector<NistCase> nist_cases(const std::string &file) {
    std::vector<NistCase> out;
    Bytes n, e;
    for (const testsupport::VectorRecord &r : testsupport::read_vector_file(file)) {
        if (r.has("n")) n = bytes_of(r.at("n"));
        if (r.has("e")) e = bytes_of(r.at("e"));
        // A record without a signature only updates the key held in n and e.
        if (!r.has("s")) continue;
        bool known;
        const Hash h = nist_hash(r.at("shaalg"), &known);
        // Records with a hash not listed in nist_hash are dropped without a word; the counts
        // asserted in the tests would show a loss.
        if (!known) continue;
        // The braces fill NistCase by position. A record without saltval gets an empty salt.
        out.push_back({n, e, bytes_of(r.at("msg")), r.has("saltval") ? bytes_of(r.at("saltval")) : Bytes{},
                       bytes_of(r.at("s")), h, r.line});
    }
    return out;
}

// RSA Laboratories' layout: "# Label:" lines, each followed by its bytes in
// hex. A key's public and private parts both give the modulus; a case
// starts with its message.
struct LabsCase {
    // Keyed by the label in the file, except for the message, which is always under "message".
    std::map<std::string, Bytes> fields;
    int line = 0;
};
struct LabsKey {
    Bytes n, e, d;
    std::vector<LabsCase> cases;
};
// The parser's state is the pointer into: the byte string that hex lines are appended to, or null
// while they are to be skipped. A recognised label sets it; a blank line or any other # line
// clears it.
std::vector<LabsKey> labs_keys(const std::string &file) {
    std::ifstream in(testsupport::vector_dir() + "/" + file);
    EXPECT_TRUE(in) << file;
    // Starts with one empty key, so keys.back() is valid before the first Modulus is read.
    std::vector<LabsKey> keys(1);
    Bytes *into = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) {
            into = nullptr;
            continue;
        }
        if (line[0] != '#') {
            if (into) {
                const Bytes b = bytes_of(line);
                // Appends, since a value may run over several lines.
                into->insert(into->end(), b.begin(), b.end());
            }
            continue;
        }
        // Cleared before the label is looked at, so the hex under a label not picked out below is
        // skipped, and no old pointer is used after emplace_back has moved the elements.
        into = nullptr;
        if (line.back() != ':') continue;
        // Cuts off the "# " and the colon: "# Modulus:" has 10 characters, and substr(2, 7) is
        // "Modulus".
        const std::string label = line.substr(2, line.size() - 3);
        LabsKey &key = keys.back();
        if (label == "Modulus") {
            // While d is empty, a second Modulus belongs to the same key and replaces the first;
            // once d is filled, it opens the next key. emplace_back may move the keys and leave
            // the reference key dangling, so the rest of this branch goes through keys.back().
            if (!key.d.empty()) keys.emplace_back();
            into = &keys.back().n;
            keys.back().n.clear();
        } else if (label == "Public exponent") {
            into = &key.e;
            // The public part may have filled e already; without the clear its bytes would be
            // appended a second time.
            key.e.clear();
        } else if (label == "Exponent") {
            // The same label gives e in the public part and d in the private one. They are told
            // apart by order alone: e has to be read before d.
            into = key.e.empty() ? &key.e : &key.d;
        } else if (label.rfind("Message", 0) == 0) {
            // The label is matched by its beginning, so longer ones that start with Message count
            // too. The fields that follow go into this case until the next message opens another.
            key.cases.emplace_back();
            key.cases.back().line = number;
            into = &key.cases.back().fields["message"];
        } else if (!key.cases.empty() && (label == "Salt" || label == "Seed" || label == "Signature" ||
                                          label == "Encryption")) {
            into = &key.cases.back().fields[label];
        }
    }
    return keys;
}

// labs_keys passes over what it does not recognise, and a loop over no cases would succeed, so the
// tests assert this total before they loop.
size_t count_cases(const std::vector<LabsKey> &keys) {
    size_t n = 0;
    for (const LabsKey &k : keys) n += k.cases.size();
    return n;
}

// ------------------------------------------------------------- signatures

TEST(Pkcs1Signature, NistSigGen15) {
    // Deterministic: s^e mod n is exactly the encoding of the message's digest.
    const std::vector<NistCase> cases = nist_cases("pyca/SigGen15_186-3.rsp");
    ASSERT_EQ(cases.size(), 250u);   // every hash, SHA-224 too
    for (const NistCase &c : cases) {
        const int32_t bits = bit_length(c.n);
        const Bytes digest = tool::digest(c.hash, c.message);
        EXPECT_EQ(hex_of(enc::pkcs1_signature_block(c.hash, digest, bits)), hex_of(power(c.signature, c.e, c.n)))
            << "SigGen15_186-3.rsp line " << c.line << ", " << tool::hash_name(c.hash) << ", " << bits << " bits";
    }
}

TEST(Pss, NistSigGenWithSalts) {
    const std::vector<NistCase> cases = nist_cases("pyca/SigGenPSS_186-2.txt");
    ASSERT_EQ(cases.size(), 250u);   // every hash, SHA-224 too
    for (const NistCase &c : cases) {
        const int32_t bits = bit_length(c.n);
        const Bytes digest = tool::digest(c.hash, c.message);
        const Bytes block = power(c.signature, c.e, c.n);
        // Only the salt is random in PSS, so with the salt from the file the encoding has to match
        // the opened signature byte for byte.
        EXPECT_EQ(hex_of(enc::pss_block(c.hash, digest, c.salt, bits)), hex_of(block))
            << "SigGenPSS_186-2.txt line " << c.line << ", " << tool::hash_name(c.hash);
        EXPECT_TRUE(enc::pss_verify(c.hash, digest, block, c.salt.size(), bits)) << "line " << c.line;
    }
}

TEST(Pss, RsaLabsVectorsBothWays) {
    // Keys of 1024 to 1031 bits, so EM fills k - 1 bytes for 1025 bits and
    // the top bits of maskedDB are cleared in every amount from 0 to 7.
    const std::vector<LabsKey> keys = labs_keys("pyca/pss-vect.txt");
    ASSERT_EQ(count_cases(keys), 60u);
    for (const LabsKey &k : keys) {
        const int32_t bits = bit_length(k.n);
        for (const LabsCase &c : k.cases) {
            const Bytes digest = tool::digest(Hash::sha1, c.fields.at("message"));
            const Bytes &salt = c.fields.at("Salt"), &signature = c.fields.at("Signature");
            // The two directions are checked separately: the block made here, signed with d, must
            // be the signature in the file, and that signature, opened with e, must pass the
            // verifier. A mistake shared by encoder and verifier therefore cannot cancel out.
            const Bytes block = enc::pss_block(Hash::sha1, digest, salt, bits);
            EXPECT_EQ(hex_of(power(block, k.d, k.n)), hex_of(signature)) << "pss-vect.txt line " << c.line;
            EXPECT_TRUE(enc::pss_verify(Hash::sha1, digest, power(signature, k.e, k.n), salt.size(), bits));
            // Any changed bit of the signature, or another digest, is refused.
            Bytes changed = signature;
            // After the public operation a single flipped bit changes the block throughout, so the
            // verifier meets a block without the expected structure.
            changed[changed.size() / 2] ^= 0x10;
            EXPECT_FALSE(enc::pss_verify(Hash::sha1, digest, power(changed, k.e, k.n), salt.size(), bits));
            Bytes other = digest;
            // Here the block is good and only the digest differs, so the refusal has to come from
            // the comparison of the hashes.
            other[0] ^= 1;
            EXPECT_FALSE(enc::pss_verify(Hash::sha1, other, block, salt.size(), bits));
            // The salt length fixes where the 01 in front of the salt must stand; one byte more
            // moves that place.
            EXPECT_FALSE(enc::pss_verify(Hash::sha1, digest, block, salt.size() + 1, bits));
        }
    }
}

TEST(Signatures, SmallestKeys) {
    // PKCS#1 v1.5: k >= |DigestInfo| + 11; PSS with a salt as long as the
    // digest: ceil((bits - 1) / 8) >= 2 hLen + 2.
    struct Row {
        Hash hash;
        int32_t pkcs1_bits, pss_bits;
    };
    // Each size is the least that fits, and one bit less must fail. For SHA-256 the DigestInfo is
    // 19 + 32 = 51 bytes, so v1.5 needs 62: 489 bits round up to 62 bytes, 488 to 61. PSS needs 66
    // bytes for bits - 1: 521 bits round up to 66, 520 to 65.
    for (const Row &r : {Row{Hash::sha256, 8 * 61 + 1, 8 * 65 + 2}, Row{Hash::sha384, 8 * 77 + 1, 8 * 97 + 2},
                         Row{Hash::sha512, 8 * 93 + 1, 8 * 129 + 2}}) {
        const size_t h = tool::hash_length(r.hash);
        EXPECT_TRUE(enc::pkcs1_signature_fits(r.hash, r.pkcs1_bits)) << tool::hash_name(r.hash);
        EXPECT_FALSE(enc::pkcs1_signature_fits(r.hash, r.pkcs1_bits - 1)) << tool::hash_name(r.hash);
        EXPECT_TRUE(enc::pss_fits(r.hash, h, r.pss_bits)) << tool::hash_name(r.hash);
        EXPECT_FALSE(enc::pss_fits(r.hash, h, r.pss_bits - 1)) << tool::hash_name(r.hash);
        // The encoder has to keep the same limit that pss_min_bits reports.
        EXPECT_TRUE(enc::pss_block(r.hash, Bytes(h, 7), Bytes(h, 9), r.pss_bits - 1).empty());
        EXPECT_EQ(enc::pss_block(r.hash, Bytes(h, 7), Bytes(h, 9), r.pss_bits).size(), (r.pss_bits + 7) / 8u);
    }
}

// ------------------------------------------------------------- encryption

TEST(Oaep, RsaLabsVectorsBothWays) {
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-vect.txt");
    ASSERT_EQ(count_cases(keys), 60u);
    for (const LabsKey &k : keys) {
        const int32_t bits = bit_length(k.n);
        for (const LabsCase &c : k.cases) {
            const Bytes &message = c.fields.at("message"), &ciphertext = c.fields.at("Encryption");
            // The seed in the file replaces the random one, which makes the encoding repeatable
            // and the ciphertext comparable.
            const Bytes block = enc::oaep_block(Hash::sha1, message, c.fields.at("Seed"), bits);
            EXPECT_EQ(hex_of(power(block, k.e, k.n)), hex_of(ciphertext)) << "oaep-vect.txt line " << c.line;
            Bytes decoded;
            EXPECT_TRUE(enc::oaep_decode(Hash::sha1, power(ciphertext, k.d, k.n), bits, &decoded));
            EXPECT_EQ(hex_of(decoded), hex_of(message)) << "oaep-vect.txt line " << c.line;
        }
    }
}

// Only decoding is tested here: no seed is read, and each message is recovered from its ciphertext
// with d.
TEST(Oaep, Sha256Decryption) {
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-sha256-sha256.txt");
    ASSERT_EQ(count_cases(keys), 60u);
    for (const LabsKey &k : keys)
        for (const LabsCase &c : k.cases) {
            Bytes decoded;
            EXPECT_TRUE(enc::oaep_decode(Hash::sha256, power(c.fields.at("Encryption"), k.d, k.n), bit_length(k.n),
                                          &decoded))
                << "oaep-sha256-sha256.txt line " << c.line;
            EXPECT_EQ(hex_of(decoded), hex_of(c.fields.at("message"))) << "line " << c.line;
        }
}

TEST(Pkcs1Encryption, RsaLabsVectorsBothWays) {
    const std::vector<LabsKey> keys = labs_keys("pyca/pkcs1v15crypt-vectors.txt");
    ASSERT_EQ(count_cases(keys), 300u);
    for (const LabsKey &k : keys) {
        const int32_t bits = bit_length(k.n);
        for (const LabsCase &c : k.cases) {
            const Bytes &message = c.fields.at("message"), &ciphertext = c.fields.at("Encryption");
            // For v1.5 the field called Seed is the padding string PS, used as it stands.
            const Bytes block = enc::pkcs1_encryption_block(message, c.fields.at("Seed"), bits);
            EXPECT_EQ(hex_of(power(block, k.e, k.n)), hex_of(ciphertext)) << "pkcs1v15crypt-vectors.txt line " << c.line;
            Bytes decoded;
            EXPECT_TRUE(enc::pkcs1_decode(power(ciphertext, k.d, k.n), bits, &decoded));
            EXPECT_EQ(hex_of(decoded), hex_of(message)) << "line " << c.line;
        }
    }
}

TEST(Encryption, LongestMessages) {
    // 2048 bits: OAEP with SHA-256 takes 256 - 66 = 190 bytes, v1.5 245.
    EXPECT_EQ(enc::oaep_max_message(Hash::sha256, 2048), 190);
    EXPECT_EQ(enc::oaep_max_message(Hash::sha512, 1024), -1);   // 128 < 2 * 64 + 2
    EXPECT_EQ(enc::pkcs1_max_message(2048), 245);
    const Bytes seed(32, 0x5a);
    // 190 bytes leave no zero padding at all: 1 + 32 + 32 + 1 + 190 = 256.
    for (size_t length : {size_t(0), size_t(1), size_t(190)}) {
        Bytes message(length, 0xab), decoded;
        const Bytes block = enc::oaep_block(Hash::sha256, message, seed, 2048);
        ASSERT_EQ(block.size(), 256u);
        EXPECT_TRUE(enc::oaep_decode(Hash::sha256, block, 2048, &decoded));
        EXPECT_EQ(decoded, message);
    }
    EXPECT_TRUE(enc::oaep_block(Hash::sha256, Bytes(191, 1), seed, 2048).empty());
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(246, 1), Bytes{}, 2048).empty());
    // 3 fixed bytes, 243 of padding and 10 of message make up the 256.
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(10, 1), Bytes(243, 0x11), 2048).size() == 256u);
    Bytes with_zero(243, 0x11);
    // This zero would land at index 102 of the block and be taken for the end of PS, so a decoder
    // would start the message at 103 instead of 246.
    with_zero[100] = 0;
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(10, 1), with_zero, 2048).empty());
}

// ------------------------------------------------------------- bad blocks

// An OAEP block built from its parts, for a 1024-bit key and SHA-256:
// Y || seed ^ MGF(maskedDB) || DB ^ MGF(seed).
Bytes oaep_from_parts(uint8_t y, const Bytes &db) {
    // Applies the masks without checking anything, so a DB that breaks a rule still reaches the
    // decoder correctly masked.
    const Bytes seed(32, 0x3c);
    Bytes block(1, y);
    Bytes masked_db = db;
    const Bytes db_mask = enc::mgf1(Hash::sha256, seed.data(), seed.size(), db.size());
    for (size_t i = 0; i < db.size(); ++i) masked_db[i] ^= db_mask[i];
    Bytes masked_seed = seed;
    // The mask for the seed comes from the DB already masked, because that is all the decoder has
    // to start from; a mask made from db could not be undone.
    const Bytes seed_mask = enc::mgf1(Hash::sha256, masked_db.data(), masked_db.size(), seed.size());
    for (size_t i = 0; i < seed.size(); ++i) masked_seed[i] ^= seed_mask[i];
    block.insert(block.end(), masked_seed.begin(), masked_seed.end());
    block.insert(block.end(), masked_db.begin(), masked_db.end());
    return block;
}

TEST(Oaep, EveryBrokenRuleIsRefused) {
    const Bytes label_hash = tool::digest(Hash::sha256, Bytes{});
    // DB = lHash || 00 .. 00 || 01 || "message", 128 - 33 bytes.
    auto db_with = [&](size_t one_at) {
        // With one_at = 80 the label hash fills 0 to 31, the zeros of PS 32 to 79 and the message
        // 81 to 94, which is 14 bytes.
        Bytes db(95, 0);
        std::copy(label_hash.begin(), label_hash.end(), db.begin());
        db[one_at] = 0x01;
        for (size_t i = one_at + 1; i < db.size(); ++i) db[i] = 0x6d;
        return db;
    };
    Bytes decoded;
    // The accepted blocks come first: they show that the masking above is right, so a refusal
    // further down is due to the spoiled part.
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(80)), 1024, &decoded));
    EXPECT_EQ(decoded, Bytes(14, 0x6d));
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(32)), 1024, &decoded));   // no PS
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(94)), 1024, &decoded));   // no M
    EXPECT_TRUE(decoded.empty());

    struct Row {
        const char *name;
        Bytes block;
    };
    const Bytes good = oaep_from_parts(0, db_with(80));
    Bytes wrong_label = db_with(80), stray = db_with(80), no_one = db_with(80), two = db_with(80);
    wrong_label[31] ^= 1;
    // Index 50 lies inside PS and the 01 is still at 80, so a decoder that merely looked for the
    // first 01 would accept this block.
    stray[50] = 0x02;
    no_one[80] = 0x00;
    // The message has to go too, or its first 6d would end the run of zeros; now the search
    // reaches the end of DB and finds nothing.
    for (size_t i = 81; i < no_one.size(); ++i) no_one[i] = 0;
    two[80] = 0x02;
    const Row rows[] = {
        {"Y is not zero", oaep_from_parts(1, db_with(80))},
        {"Y is 0x80", oaep_from_parts(0x80, db_with(80))},
        {"lHash differs in its last byte", oaep_from_parts(0, wrong_label)},
        {"a non-zero byte before the 01", oaep_from_parts(0, stray)},
        {"no 01 at all", oaep_from_parts(0, no_one)},
        {"02 where the 01 belongs", oaep_from_parts(0, two)},
        {"one byte short", Bytes(good.begin() + 1, good.end())},
    };
    for (const Row &r : rows) {
        // The marker byte shows whether a refused block still wrote to the output.
        Bytes untouched = {0xee};
        EXPECT_FALSE(enc::oaep_decode(Hash::sha256, r.block, 1024, &untouched)) << r.name;
        EXPECT_EQ(untouched, Bytes{0xee}) << r.name << ": the message was written";
    }
    // A block made with one hash does not decode with another.
    EXPECT_FALSE(enc::oaep_decode(Hash::sha384, good, 1024, &decoded));
}

TEST(Pkcs1Encryption, EveryBrokenRuleIsRefused) {
    // 00 02 PS 00 M for a 1024-bit key; the zero after PS at index `zero_at`.
    auto block_with = [](size_t zero_at) {
        // PS and message are both 77, so zero_at alone divides them: zero_at - 2 bytes of PS and
        // 127 - zero_at of message.
        Bytes b(128, 0x77);
        b[0] = 0x00;
        b[1] = 0x02;
        b[zero_at] = 0x00;
        return b;
    };
    Bytes decoded;
    ASSERT_TRUE(enc::pkcs1_decode(block_with(10), 1024, &decoded));   // eight bytes of PS, the least
    EXPECT_EQ(decoded.size(), 117u);
    ASSERT_TRUE(enc::pkcs1_decode(block_with(127), 1024, &decoded));   // empty message
    EXPECT_TRUE(decoded.empty());

    struct Row {
        const char *name;
        Bytes block;
    };
    const Bytes good = block_with(60);
    Bytes first = good, second = good, signature_type = good, no_zero(128, 0x77);
    first[0] = 0x01;
    second[1] = 0x03;
    signature_type[1] = 0x01;
    // The header is right and the 126 bytes after it are not zero, so the search for the end of PS
    // reaches the end of the block without a find.
    no_zero[0] = 0;
    no_zero[1] = 2;
    // block_with(9) and block_with(2) have a good header and a zero byte, so only the minimum of
    // eight bytes of PS can refuse them. The last row loses its first byte and is 127 bytes long.
    const Row rows[] = {
        {"first byte not zero", first},
        {"block type 3", second},
        {"block type 1 (a signature)", signature_type},
        {"PS of seven bytes", block_with(9)},
        {"PS of no bytes", block_with(2)},
        {"no zero after PS", no_zero},
        {"one byte short", Bytes(good.begin() + 1, good.end())},
    };
    for (const Row &r : rows) {
        Bytes untouched = {0xee};
        EXPECT_FALSE(enc::pkcs1_decode(r.block, 1024, &untouched)) << r.name;
        EXPECT_EQ(untouched, Bytes{0xee}) << r.name << ": the message was written";
    }
}

}  // namespace
