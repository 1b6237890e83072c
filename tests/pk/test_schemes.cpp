// The schemes against published vectors, and their parameters, keys and
// encodings. The RSA encodings against published vectors: NIST's CAVP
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

#include <numora/pk/der.h>
#include <numora/pk/dsa.h>
#include <numora/pk/rsa.h>
#include <numora/pk/rsa_padding.h>

#include <thread>

#include "digest.h"
#include "numtest.h"

namespace {

namespace pk = numora::pk;
using tool::Hash;
using Bytes = std::vector<uint8_t>;

// The encodings with the hash named by the tool's Hash, MGF1 over the same
// hash, and blocks returned (empty on failure) or verdicts.
namespace enc {
// The reference must stay valid while a parameter struct holds its address: the wrappers below
// build their params from &fn(h) on the spot. A null second member there selects MGF1 over the
// same hash.
const pk::HashFunction &fn(Hash h) { return tool::hash_function(h); }
// The caller picks the mask length through the size of out. A failed status is recorded as a test
// failure but the buffer is still returned, so the test goes on and reports the mismatch too.
Bytes mgf1(Hash h, const uint8_t *seed, size_t length, size_t out_length) {
    Bytes out(out_length);
    EXPECT_EQ(pk::mgf1(fn(h), std::span<const uint8_t>(seed, length), out), pk::Status::ok);
    return out;
}
bool pkcs1_signature_fits(Hash h, int32_t bits) { return bits >= pk::pkcs1_signature_min_bits(fn(h)); }
// The status is dropped on purpose of brevity: b starts empty, so a refused encoding shows up as
// an empty or different block in the caller's comparison.
Bytes pkcs1_signature_block(Hash h, const Bytes &digest, int32_t bits) {
    Bytes b;
    pk::pkcs1_signature_encode(fn(h), digest, bits, b);
    return b;
}
bool pss_fits(Hash h, size_t salt, int32_t bits) { return bits >= pk::pss_min_bits(fn(h), salt); }
// The salt comes from the caller, so the result is deterministic and can be compared with a
// published block. The tests for keys that are too small rely on b staying empty when the encoder
// refuses.
Bytes pss_block(Hash h, const Bytes &digest, const Bytes &salt, int32_t bits) {
    Bytes b;
    pk::pss_encode_with_salt({&fn(h), nullptr}, digest, salt, bits, b);
    return b;
}
// The salt size goes in as a fixed length, not as the automatic setting, so a block carrying a
// salt of another length is refused even when the digest matches.
bool pss_verify(Hash h, const Bytes &digest, const Bytes &block, size_t salt, int32_t bits) {
    return pk::pss_verify({&fn(h), nullptr, static_cast<long>(salt)}, digest, block, bits) == pk::Status::ok;
}
long oaep_max_message(Hash h, int32_t bits) { return pk::oaep_max_message({&fn(h), nullptr}, bits); }
// No label is given, which means the empty label; its hash opens DB. The seed must be as long as
// the digest, 20 bytes for SHA-1 and 32 for SHA-256.
Bytes oaep_block(Hash h, const Bytes &message, const Bytes &seed, int32_t bits) {
    Bytes b;
    pk::oaep_encode_with_seed({&fn(h), nullptr}, message, seed, bits, b);
    return b;
}
// The message is written through the pointer only on success. The tests of broken blocks depend on
// this and pass a marked buffer to check it.
bool oaep_decode(Hash h, const Bytes &block, int32_t bits, Bytes *message) {
    return pk::oaep_decode({&fn(h), nullptr}, block, bits, *message) == pk::Status::ok;
}
long pkcs1_max_message(int32_t bits) { return pk::pkcs1_max_message(bits); }
// The padding string must fill the block exactly: k - 3 - |message| bytes, none of them zero. A
// wrong length or a zero byte gives an empty block back.
Bytes pkcs1_encryption_block(const Bytes &message, const Bytes &padding, int32_t bits) {
    Bytes b;
    pk::pkcs1_encrypt_encode_with_padding(message, padding, bits, b);
    return b;
}
bool pkcs1_decode(const Bytes &block, int32_t bits, Bytes *message) {
    return pk::pkcs1_decrypt_decode(block, bits, *message) == pk::Status::ok;
}
}  // namespace enc

// Reads hex leniently: anything that is not a hex digit, such as spaces between bytes, is dropped
// first. An odd count gets a leading zero, so "10001" becomes "010001" and then the bytes 01 00
// 01. Empty input gives empty bytes.
Bytes bytes_of(const std::string &hex) {
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() % 2) digits = std::string(1, '0') + digits;   // pyca writes 10001
    Bytes out(digits.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return out;
}

// Comparisons go through this so that a failing EXPECT_EQ prints two readable hex strings instead
// of byte vectors.
std::string hex_of(const Bytes &b) {
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (uint8_t x : b) s += {d[x >> 4], d[x & 15]};
    return s;
}

// Skips leading zero bytes, then counts from the first non-zero one. __builtin_clz works on 32
// bits, so a byte always shows 24 zeros too many, which the + 24 gives back. For 00 01 ff: 8 * 2 -
// 31 + 24 = 9 bits. The zero test is needed because clz of 0 is undefined; a value of zero gives
// 0.
int32_t bit_length(const Bytes &n) {
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i]) return static_cast<int32_t>(8 * (n.size() - i)) - __builtin_clz(n[i]) + 24;
    return 0;
}

// Owns one library bignum for the length of a scope: the constructor allocates and loads it, the
// destructor releases it.
struct Record {
    bignum rec{};
    explicit Record(const Bytes &value) {
        // One word for every four bytes, plus two, which covers a partial group and leaves room to
        // spare: 128 bytes give 34 words, and an empty value still gets 2.
        const int32_t words = static_cast<int32_t>(value.size() / 4 + 2);
        EXPECT_EQ(big_init(&rec, words), BIG_SUCCESS);
        // Gives the number a defined value of zero, one word long, before the bytes are loaded.
        rec.len = 1;
        rec.words[0] = 0;
        zel2bignum(&rec, value.data(), static_cast<uint32_t>(value.size()));
    }
    // A copy would share the same storage and have it released twice, so copying is ruled out.
    Record(const Record &) = delete;
    ~Record() { big_finish(&rec); }
};

// base^exponent mod n in the modulus' length, by the library.
Bytes power(const Bytes &base, const Bytes &exponent, const Bytes &n) {
    // r is built from zero bytes of the modulus' length just to get storage large enough for any
    // residue mod n.
    Record b(base), e(exponent), m(n), r(Bytes(n.size(), 0));
    EXPECT_EQ(big_modexp(&r.rec, &b.rec, &e.rec, &m.rec, nullptr), BIG_SUCCESS);
    // The length follows the bits of n, not n.size(), because the vector files may write the
    // modulus with a leading zero byte. A 1025-bit modulus gives (1025 + 7) / 8 = 129 bytes, the
    // length the encoders use for their blocks, so both sides compare byte for byte.
    Bytes out((bit_length(n) + 7) / 8);
    bignum2zel(out.data(), &r.rec, static_cast<uint32_t>(out.size()));
    return out;
}

// The result means something only when *known is true. For another name the returned sha1 is just
// a filler, and the caller has to skip the record.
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
    // Where the record starts in the response file, kept for the failure messages.
    int line;
};
// Walks the records in file order and carries the latest n and e along, since the signatures that
// follow a key do not repeat it. A record becomes a case once it has a signature.
std::vector<NistCase> nist_cases(const std::string &file) {
    std::vector<NistCase> out;
    Bytes n, e;
    for (const testsupport::VectorRecord &r : testsupport::read_vector_file(file)) {
        if (r.has("n")) n = bytes_of(r.at("n"));
        if (r.has("e")) e = bytes_of(r.at("e"));
        // A record that only introduces a key has updated n or e above and ends here.
        if (!r.has("s")) continue;
        bool known;
        const Hash h = nist_hash(r.at("shaalg"), &known);
        // Records with a hash the tests do not cover are left out without a failure; the tests
        // compare the number of cases with a fixed count, so a loss does not pass unnoticed.
        if (!known) continue;
        // The values follow the member order of NistCase. A file without salts, as for PKCS#1
        // v1.5, leaves the salt empty.
        out.push_back({n, e, bytes_of(r.at("msg")), r.has("saltval") ? bytes_of(r.at("saltval")) : Bytes{},
                       bytes_of(r.at("s")), h, r.line});
    }
    return out;
}

// RSA Laboratories' layout: "# Label:" lines, each followed by its bytes in
// hex. A key's public and private parts both give the modulus; a case
// starts with its message.
struct LabsCase {
    // Keyed by the labels the parser stores: "message" in lower case, then "Salt", "Seed",
    // "Signature" and "Encryption" as the file writes them. The tests read them with at(), so an
    // absent field throws instead of passing as empty.
    std::map<std::string, Bytes> fields;
    int line = 0;
};
// One key with the cases that follow it in the file. The CRT members p to qinv stay empty when the
// file does not give them.
struct LabsKey {
    Bytes n, e, d, p, q, dp, dq, qinv;
    std::vector<LabsCase> cases;
};
// A small state machine over lines: a label selects the field that `into` points at, the hex lines
// below it are appended there, and a blank line or another '#' line ends the field.
std::vector<LabsKey> labs_keys(const std::string &file) {
    std::ifstream in(testsupport::vector_dir() + "/" + file);
    EXPECT_TRUE(in) << file;
    // Starting with one empty key keeps keys.back() valid from the first line. A file that does
    // not open leaves that key without cases, and the count checks in the tests fail.
    std::vector<LabsKey> keys(1);
    // Null means that hex lines are ignored. The pointer leads into elements of vectors that can
    // grow and move, so it is reset at every '#' line and set again only after the new element is
    // in place.
    Bytes *into = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) {
            into = nullptr;
            continue;
        }
        // A value may span several lines, hence the append; the bytes of a field without a known
        // label are passed over because `into` is null.
        if (line[0] != '#') {
            if (into) {
                const Bytes b = bytes_of(line);
                into->insert(into->end(), b.begin(), b.end());
            }
            continue;
        }
        into = nullptr;
        // Headings and remarks also start with '#' but do not end in a colon.
        if (line.back() != ':') continue;
        // Cuts the leading "# " and the final colon, three characters together: "# Modulus:" has
        // 10 characters and gives the 7 of "Modulus".
        const std::string label = line.substr(2, line.size() - 3);
        LabsKey &key = keys.back();
        if (label == "Modulus") {
            // The modulus appears twice for each key, so it alone does not mark a new one. The
            // private part's modulus comes while d is still empty and rewrites n; the next one
            // that finds d filled starts another key. After emplace_back the reference `key` may
            // dangle, which is why this branch goes through keys.back().
            if (!key.d.empty()) keys.emplace_back();
            into = &keys.back().n;
            // Without the clear, the second copy of the modulus would be appended to the first and
            // double its length.
            keys.back().n.clear();
        } else if (label == "Public exponent") {
            // The private part repeats e under this label, so the copy read from the public part
            // is replaced.
            into = &key.e;
            key.e.clear();
        } else if (label == "Exponent") {
            // The same label stands for two values. In the public part e is still empty and takes
            // the bytes; by the private part e is known, so they go to d.
            into = key.e.empty() ? &key.e : &key.d;
        } else if (label == "Prime 1" || label == "Prime 2" || label == "Prime exponent 1" ||
                   label == "Prime exponent 2" || label == "Coefficient") {
            // A pointer to member lets the five CRT values share one branch: it names the field,
            // and key.*field picks it in the current key.
            Bytes LabsKey::*field = label == "Prime 1" ? &LabsKey::p
                                    : label == "Prime 2" ? &LabsKey::q
                                    : label == "Prime exponent 1" ? &LabsKey::dp
                                    : label == "Prime exponent 2" ? &LabsKey::dq
                                                                  : &LabsKey::qinv;
            into = &(key.*field);
            into->clear();
        } else if (label.rfind("Message", 0) == 0) {
            // The label is matched by its prefix, so text after "Message" does not matter. The
            // case opens here, and later fields go to the newest case.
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

// The tests assert this total before they loop, because a parser that found nothing would
// otherwise let them pass without checking a single vector.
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
        // Raising the signature to e undoes the private operation and uncovers the block that was
        // signed, so the encoder is checked without the private exponent.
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
        // The block recovered from the signature serves twice: the encoder must rebuild it from
        // the published salt, and the verifier must accept it as it is.
        const Bytes block = power(c.signature, c.e, c.n);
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
            const Bytes block = enc::pss_block(Hash::sha1, digest, salt, bits);
            // With the published salt the encoding is fixed, so applying d must reproduce the
            // published signature exactly. The next check runs the other way, from signature to
            // verified block.
            EXPECT_EQ(hex_of(power(block, k.d, k.n)), hex_of(signature)) << "pss-vect.txt line " << c.line;
            EXPECT_TRUE(enc::pss_verify(Hash::sha1, digest, power(signature, k.e, k.n), salt.size(), bits));
            // Any changed bit of the signature, or another digest, is refused.
            Bytes changed = signature;
            // One flipped bit before the public operation changes the recovered block throughout,
            // unlike a flip in the block itself.
            changed[changed.size() / 2] ^= 0x10;
            EXPECT_FALSE(enc::pss_verify(Hash::sha1, digest, power(changed, k.e, k.n), salt.size(), bits));
            Bytes other = digest;
            other[0] ^= 1;
            EXPECT_FALSE(enc::pss_verify(Hash::sha1, other, block, salt.size(), bits));
            // The digest and block are right here; just the expected salt length is one too many.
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
    // For SHA-256 the DigestInfo has 51 bytes, so k must be 62 and the smallest key has 8 * 61 + 1
    // = 489 bits. For PSS, EM needs 2 * 32 + 2 = 66 bytes, so bits - 1 must reach 521 and the
    // smallest key has 522 bits.
    for (const Row &r : {Row{Hash::sha256, 8 * 61 + 1, 8 * 65 + 2}, Row{Hash::sha384, 8 * 77 + 1, 8 * 97 + 2},
                         Row{Hash::sha512, 8 * 93 + 1, 8 * 129 + 2}}) {
        const size_t h = tool::hash_length(r.hash);
        EXPECT_TRUE(enc::pkcs1_signature_fits(r.hash, r.pkcs1_bits)) << tool::hash_name(r.hash);
        EXPECT_FALSE(enc::pkcs1_signature_fits(r.hash, r.pkcs1_bits - 1)) << tool::hash_name(r.hash);
        EXPECT_TRUE(enc::pss_fits(r.hash, h, r.pss_bits)) << tool::hash_name(r.hash);
        EXPECT_FALSE(enc::pss_fits(r.hash, h, r.pss_bits - 1)) << tool::hash_name(r.hash);
        // The size predicates and the encoder must agree: one bit below the limit gives no block,
        // and the limit itself gives one of full key length.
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
            // OAEP is random through its seed alone, so the published seed makes the ciphertext
            // comparable byte for byte.
            const Bytes block = enc::oaep_block(Hash::sha1, message, c.fields.at("Seed"), bits);
            EXPECT_EQ(hex_of(power(block, k.e, k.n)), hex_of(ciphertext)) << "oaep-vect.txt line " << c.line;
            Bytes decoded;
            EXPECT_TRUE(enc::oaep_decode(Hash::sha1, power(ciphertext, k.d, k.n), bits, &decoded));
            EXPECT_EQ(hex_of(decoded), hex_of(message)) << "oaep-vect.txt line " << c.line;
        }
    }
}

TEST(Oaep, Sha256Decryption) {
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-sha256-sha256.txt");
    ASSERT_EQ(count_cases(keys), 60u);
    for (const LabsKey &k : keys)
        for (const LabsCase &c : k.cases) {
            // This set is checked in the decrypting direction only. The one hash serves for both
            // the label and MGF1.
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
            // In this file the "Seed" field holds the padding string PS itself, not an input from
            // which padding is derived.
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
    // The empty message, the shortest real one and the longest that fits: at 190 bytes no zero
    // padding is left between the label hash and the 01.
    for (size_t length : {size_t(0), size_t(1), size_t(190)}) {
        Bytes message(length, 0xab), decoded;
        const Bytes block = enc::oaep_block(Hash::sha256, message, seed, 2048);
        ASSERT_EQ(block.size(), 256u);
        EXPECT_TRUE(enc::oaep_decode(Hash::sha256, block, 2048, &decoded));
        EXPECT_EQ(decoded, message);
    }
    // One byte over the limit for each scheme, 191 against 190 and 246 against 245.
    EXPECT_TRUE(enc::oaep_block(Hash::sha256, Bytes(191, 1), seed, 2048).empty());
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(246, 1), Bytes{}, 2048).empty());
    // The padding for a 10-byte message is 256 - 3 - 10 = 243 bytes long. With that length right,
    // the next case fails just for the zero inside it.
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(10, 1), Bytes(243, 0x11), 2048).size() == 256u);
    Bytes with_zero(243, 0x11);
    // A decoder would take the first zero after the header as the end of PS and return part of the
    // padding as message, so the encoder must not accept it.
    with_zero[100] = 0;
    EXPECT_TRUE(enc::pkcs1_encryption_block(Bytes(10, 1), with_zero, 2048).empty());
}

// ------------------------------------------------------------- bad blocks

// An OAEP block built from its parts, for a 1024-bit key and SHA-256:
// Y || seed ^ MGF(maskedDB) || DB ^ MGF(seed).
Bytes oaep_from_parts(uint8_t y, const Bytes &db) {
    // Nothing here checks y or db, so a test can mask a malformed DB properly and reach the rule
    // it wants to break. With 32 bytes of seed and 95 of DB the block has 1 + 32 + 95 = 128 bytes.
    const Bytes seed(32, 0x3c);
    Bytes block(1, y);
    Bytes masked_db = db;
    const Bytes db_mask = enc::mgf1(Hash::sha256, seed.data(), seed.size(), db.size());
    for (size_t i = 0; i < db.size(); ++i) masked_db[i] ^= db_mask[i];
    Bytes masked_seed = seed;
    // The seed's mask is taken over the masked DB, so DB has to be masked first. The decoder goes
    // backwards: it recovers the seed, then DB.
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
        // one_at must lie from 32 to 94. At 32 the 01 directly follows the 32-byte hash, at 94 it
        // is the last byte, and at 80 it leaves indices 81 to 94, a message of 14 bytes.
        Bytes db(95, 0);
        std::copy(label_hash.begin(), label_hash.end(), db.begin());
        db[one_at] = 0x01;
        for (size_t i = one_at + 1; i < db.size(); ++i) db[i] = 0x6d;
        return db;
    };
    Bytes decoded;
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(80)), 1024, &decoded));
    EXPECT_EQ(decoded, Bytes(14, 0x6d));
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(32)), 1024, &decoded));   // no PS
    // decoded still holds the message of the call before, so the emptiness check below also shows
    // that a successful decode replaces old content.
    ASSERT_TRUE(enc::oaep_decode(Hash::sha256, oaep_from_parts(0, db_with(94)), 1024, &decoded));   // no M
    EXPECT_TRUE(decoded.empty());

    struct Row {
        const char *name;
        Bytes block;
    };
    const Bytes good = oaep_from_parts(0, db_with(80));
    // Each of these starts as a valid DB and is then broken in one place, so a refusal can be
    // traced to that one rule.
    Bytes wrong_label = db_with(80), stray = db_with(80), no_one = db_with(80), two = db_with(80);
    wrong_label[31] ^= 1;
    stray[50] = 0x02;
    no_one[80] = 0x00;
    // The message is cleared as well. Left in place, its first 0x6d would be refused as a stray
    // byte and the case without any 01 would not be reached.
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
        // A marker byte that a refused decode must leave alone: a caller must not receive part of
        // a message from a block that failed.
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
        // The filler is non-zero, so the byte at zero_at is the first zero after the header and
        // alone decides where PS ends.
        Bytes b(128, 0x77);
        b[0] = 0x00;
        b[1] = 0x02;
        b[zero_at] = 0x00;
        return b;
    };
    Bytes decoded;
    // PS takes indices 2 to 9, and the message is what follows index 10: 128 - 11 = 117 bytes.
    ASSERT_TRUE(enc::pkcs1_decode(block_with(10), 1024, &decoded));   // eight bytes of PS, the least
    EXPECT_EQ(decoded.size(), 117u);
    ASSERT_TRUE(enc::pkcs1_decode(block_with(127), 1024, &decoded));   // empty message
    EXPECT_TRUE(decoded.empty());

    struct Row {
        const char *name;
        Bytes block;
    };
    const Bytes good = block_with(60);
    // good has its zero at index 60, far from the least padding length, so the altered header byte
    // is the sole reason for a refusal.
    Bytes first = good, second = good, signature_type = good, no_zero(128, 0x77);
    first[0] = 0x01;
    second[1] = 0x03;
    signature_type[1] = 0x01;
    no_zero[0] = 0;
    no_zero[1] = 2;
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

// ------------------------------------------------------- scheme parameters

// A deterministic random source (xorshift), counting what it gives; it
// fails once `limit` bytes have been drawn.
class StreamRandom final : public pk::Random {
public:
    // A xorshift state of zero would stay zero forever, so the lowest bit is set. As a result
    // seeds 2 and 3 give the same stream; streams that must differ need seeds that differ above
    // that bit.
    explicit StreamRandom(uint64_t seed, size_t limit = SIZE_MAX) : state_(seed | 1), limit_(limit) {}
    bool fill(std::span<uint8_t> out) override {
        // A request is granted whole or refused before anything is written or counted. With a
        // limit of 8, a first request for 9 bytes fails and drawn() stays 0.
        if (drawn_ + out.size() > limit_) return false;
        for (uint8_t &b : out) {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 7;
            state_ ^= state_ << 17;
            b = static_cast<uint8_t>(state_ >> 24);
        }
        drawn_ += out.size();
        return true;
    }
    // Lets a test check how much randomness an operation took, and from that which steps it went
    // through.
    size_t drawn() const { return drawn_; }

private:
    uint64_t state_;
    size_t drawn_ = 0, limit_;
};

TEST(Pss, SaltLengthsAndMgf1) {
    // Blocks for a 1025-bit key (EM one byte shorter than the block): every
    // salt length the options name, each verified by auto and by its own
    // length, and refused by another fixed length naming the one it carries.
    const pk::HashFunction &sha256 = enc::fn(Hash::sha256), &sha1 = enc::fn(Hash::sha1);
    const Bytes digest(32, 0x42);
    const int32_t bits = 1025;   // emLen 128: max salt 128 - 32 - 2 = 94
    struct Row {
        long salt;
        size_t length;
    };
    for (const Row &r : {Row{pk::pss_salt_digest, 32}, Row{pk::pss_salt_max, 94}, Row{0, 0}, Row{20, 20}}) {
        StreamRandom random(r.length + 1);
        const pk::PssParams params{&sha256, &sha1, r.salt};
        // Turns the named options into a number for this key size: the digest option gives 32 and
        // the maximum gives 94, while a plain length passes through.
        ASSERT_EQ(pk::pss_salt_length(params, bits), static_cast<long>(r.length));
        Bytes block;
        ASSERT_EQ(pk::pss_encode(params, digest, bits, random, block), pk::Status::ok) << r.length;
        // Exactly the salt is drawn. A salt of length 0 must not touch the source at all.
        EXPECT_EQ(random.drawn(), r.length);
        // 129 bytes for 1025 bits although EM fills 128: the block has the modulus' length, with a
        // zero byte in front.
        EXPECT_EQ(block.size(), 129u);
        EXPECT_EQ(pk::pss_verify({&sha256, &sha1, pk::pss_salt_auto}, digest, block, bits), pk::Status::ok);
        EXPECT_EQ(pk::pss_verify({&sha256, &sha1, static_cast<long>(r.length)}, digest, block, bits), pk::Status::ok);
        // A value that no row carries, so the later comparison shows that the verifier really
        // wrote the length it found.
        size_t carried = 999;
        // Any fixed length other than the row's own will do: the row with 20 asks for 32, the
        // others ask for 20.
        const long other = r.length == 20 ? 32 : 20;
        EXPECT_EQ(pk::pss_verify({&sha256, &sha1, other}, digest, block, bits, &carried),
                  pk::Status::salt_length_mismatch);
        EXPECT_EQ(carried, r.length);
        // MGF1 over the message's hash is another encoding.
        EXPECT_EQ(pk::pss_verify({&sha256, nullptr, pk::pss_salt_auto}, digest, block, bits), pk::Status::bad_signature);
        Bytes other_digest = digest;
        other_digest[31] ^= 1;
        EXPECT_EQ(pk::pss_verify({&sha256, &sha1, static_cast<long>(r.length)}, other_digest, block, bits),
                  pk::Status::bad_signature);
    }
    // No room: a salt longer than the key takes, or a key below hLen + 2.
    Bytes block;
    StreamRandom random(1);
    // One byte more than the 94 that fit.
    EXPECT_EQ(pk::pss_encode({&sha256, nullptr, 95}, digest, bits, random, block), pk::Status::key_too_small);
    // The automatic length is an option for verifying, where the block shows its salt length. An
    // encoder has nothing to read it from.
    EXPECT_EQ(pk::pss_encode({&sha256, nullptr, pk::pss_salt_auto}, digest, bits, random, block),
              pk::Status::bad_argument);
    // 265 bits leave 264 for EM, which is 33 bytes, one fewer than the 32 + 2 that even an empty
    // salt needs. The block itself has the right length, 34 bytes.
    EXPECT_EQ(pk::pss_verify({&sha256, nullptr, pk::pss_salt_auto}, digest, Bytes(34, 0), 8 * 33 + 1),
              pk::Status::key_too_small);
}

TEST(Oaep, LabelAndMgf1) {
    const pk::HashFunction &sha256 = enc::fn(Hash::sha256), &sha1 = enc::fn(Hash::sha1);
    const Bytes message = {'h', 'i'}, label = {1, 2, 3}, seed(32, 0x5c);
    Bytes block, decoded;
    ASSERT_EQ(pk::oaep_encode_with_seed({&sha256, &sha1, label}, message, seed, 1024, block), pk::Status::ok);
    EXPECT_EQ(pk::oaep_decode({&sha256, &sha1, label}, block, 1024, decoded), pk::Status::ok);
    EXPECT_EQ(decoded, message);
    // Each set differs from the right one in a single setting: no label, MGF1 over SHA-256, or the
    // label hashed with SHA-1. They share one status, so the caller does not learn which part
    // disagreed.
    for (const pk::OaepParams &wrong : {pk::OaepParams{&sha256, &sha1}, pk::OaepParams{&sha256, nullptr, label},
                                        pk::OaepParams{&sha1, &sha1, label}}) {
        Bytes untouched = {0xee};
        EXPECT_EQ(pk::oaep_decode(wrong, block, 1024, untouched), pk::Status::decryption_failed);
        EXPECT_EQ(untouched, Bytes{0xee});
    }
}

// ------------------------------------------------------------ RSA keys

std::unique_ptr<const pk::RsaPrivateKey> prepared(const LabsKey &k) {
    // Stays null when prepare refuses the numbers, so the tests assert the pointer before they use
    // the key.
    std::unique_ptr<const pk::RsaPrivateKey> key;
    // The order must be that of RsaPrivateNumbers: n, e, d, p, q, dp, dq, qinv.
    EXPECT_EQ(pk::RsaPrivateKey::prepare({k.n, k.e, k.d, k.p, k.q, k.dp, k.dq, k.qinv}, key), pk::Status::ok);
    return key;
}

TEST(RsaPrivateKey, VectorsThroughTheKey) {
    // The private-key operation decrypts the published ciphertexts and makes
    // the published signatures, blinded, whatever the random bytes.
    for (const char *file : {"pyca/oaep-vect.txt", "pyca/pkcs1v15crypt-vectors.txt", "pyca/pss-vect.txt"}) {
        const bool signatures = std::string(file).find("pss") != std::string::npos;
        for (const LabsKey &k : labs_keys(file)) {
            const std::unique_ptr<const pk::RsaPrivateKey> key = prepared(k);
            ASSERT_TRUE(key) << file;
            const int32_t bits = bit_length(k.n);
            for (const LabsCase &c : k.cases) {
                // Seeding with the case's line number varies the blinding from case to case and
                // still lets a failure be repeated.
                StreamRandom random(static_cast<uint64_t>(c.line));
                // apply wants an output of exactly the modulus' length in bytes; a shorter one is
                // refused as a bad argument, as the test below shows.
                Bytes out(key->bytes());
                if (signatures) {
                    const Bytes block = enc::pss_block(Hash::sha1, tool::digest(Hash::sha1, c.fields.at("message")),
                                                       c.fields.at("Salt"), bits);
                    ASSERT_EQ(key->apply(block, out, random), pk::Status::ok);
                    EXPECT_EQ(hex_of(out), hex_of(c.fields.at("Signature"))) << file << " line " << c.line;
                } else {
                    ASSERT_EQ(key->apply(c.fields.at("Encryption"), out, random), pk::Status::ok);
                    Bytes message;
                    const bool oaep = std::string(file).find("oaep") != std::string::npos;
                    EXPECT_TRUE(oaep ? enc::oaep_decode(Hash::sha1, out, bits, &message)
                                     : enc::pkcs1_decode(out, bits, &message));
                    EXPECT_EQ(hex_of(message), hex_of(c.fields.at("message"))) << file << " line " << c.line;
                }
                // r (k bytes with rejection), and two 64-bit exponent factors.
                EXPECT_GE(random.drawn(), key->bytes() + 16);
            }
        }
    }
}

TEST(RsaPrivateKey, RefusesWhatItCannotUse) {
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-vect.txt");
    const LabsKey &k = keys.at(0);
    std::unique_ptr<const pk::RsaPrivateKey> key = prepared(k);
    ASSERT_TRUE(key);
    Bytes out(key->bytes());
    StreamRandom random(7);
    // The modulus itself is the smallest input out of range.
    EXPECT_EQ(key->apply(k.n, out, random), pk::Status::not_below_modulus);
    EXPECT_EQ(key->apply(Bytes{1}, std::span<uint8_t>(out).first(10), random), pk::Status::bad_argument);
    // Eight bytes are fewer than the blinding needs, so the operation must report the failure and
    // not go on unblinded.
    StreamRandom dry(7, 8);
    EXPECT_EQ(key->apply(Bytes{1}, out, dry), pk::Status::random_failed);

    Bytes even_p = k.p, other_qinv = k.qinv, big_dp = k.p;
    const Bytes even_e = {1, 0, 0}, tiny_n = {0xff};
    // p is an odd prime, so flipping its lowest bit makes it even. For qinv the second bit is
    // flipped instead, which changes the value and keeps its parity.
    even_p.back() ^= 1;
    other_qinv.back() ^= 2;
    struct Row {
        const char *name;
        pk::RsaPrivateNumbers numbers;
    };
    const Row rows[] = {
        {"p even", {k.n, k.e, k.d, even_p, k.q, k.dp, k.dq, k.qinv}},
        {"p and q swapped: qinv is not q^-1 mod p", {k.n, k.e, k.d, k.q, k.p, k.dq, k.dp, k.qinv}},
        {"qinv changed", {k.n, k.e, k.d, k.p, k.q, k.dp, k.dq, other_qinv}},
        {"dp = p", {k.n, k.e, k.d, k.p, k.q, big_dp, k.dq, k.qinv}},
        {"e even", {k.n, even_e, k.d, k.p, k.q, k.dp, k.dq, k.qinv}},
        {"n of 8 bits", {tiny_n, k.e, k.d, k.p, k.q, k.dp, k.dq, k.qinv}},
    };
    for (const Row &r : rows) {
        std::unique_ptr<const pk::RsaPrivateKey> bad;
        EXPECT_EQ(pk::RsaPrivateKey::prepare(r.numbers, bad), pk::Status::bad_key) << r.name;
        EXPECT_FALSE(bad) << r.name;
    }
    // Numbers that agree but with a wrong d mod (p - 1): the check with e
    // keeps the wrong result back.
    Bytes wrong_dp = k.dp;
    // Flipping the second bit moves dp by 2 and leaves it odd and in range, so prepare accepts it
    // and the fault appears only when the key is used.
    wrong_dp.back() ^= 2;
    std::unique_ptr<const pk::RsaPrivateKey> faulty;
    ASSERT_EQ(pk::RsaPrivateKey::prepare({k.n, k.e, k.d, k.p, k.q, wrong_dp, k.dq, k.qinv}, faulty), pk::Status::ok);
    // The marked buffer shows that the wrong result is not handed out. A faulty CRT result could
    // reveal a factor of n, which is why it must not leave the operation.
    Bytes kept(out.size(), 0xee);
    EXPECT_EQ(faulty->apply(Bytes{5}, kept, random), pk::Status::computation_failed);
    EXPECT_EQ(kept, Bytes(out.size(), 0xee));
}

TEST(RsaPrivateKey, BlindingPairKeptAndRenewed) {
    // With a RsaBlinding, an operation takes a fresh pair on the first use,
    // every 32nd and for another key; the fresh pairs come in batches made
    // with one inverse (r takes k bytes or more each), of 1, 2, 4, ...
    // pairs, the spare ones used at the next renewals; the other operations
    // draw only the two 8-byte exponent factors. The results stay the
    // published ones: a pair made wrong fails the check with e.
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-vect.txt");
    pk::RsaBlinding blinding;
    StreamRandom random(5);
    struct Run {
        const LabsKey *key;
        int uses;
        std::map<int, size_t> batches;   // use -> pairs made there at least
    };
    // Renewals fall on uses 0, 32, 64 and so on, but draw r only when the spare pairs run out. The
    // batch of 2 made at 32 serves 32 and 64, the 4 made at 96 serve up to 192, so the next batch,
    // of 8, comes at 224; 230 uses get just past it.
    const Run runs[] = {
        {&keys.at(0), 230, {{0, 1}, {32, 2}, {96, 4}, {224, 8}}},
        {&keys.at(1), 34, {{0, 1}, {32, 2}}},   // another key: its own pairs, from a batch of one again
        {&keys.at(0), 34, {{0, 1}, {32, 2}}},
    };
    for (const Run &run : runs) {
        // The key is prepared anew for each run while blinding and random carry on, so the third
        // run returns to the first numbers but not to the first key object.
        const std::unique_ptr<const pk::RsaPrivateKey> key = prepared(*run.key);
        ASSERT_TRUE(key);
        const Bytes &c = run.key->cases.at(0).fields.at("Encryption");
        const Bytes expected = power(c, run.key->d, run.key->n);
        for (int i = 0; i < run.uses; ++i) {
            // The source is shared by all runs, so the use's own consumption is the difference of
            // two readings.
            const size_t before = random.drawn();
            Bytes out(key->bytes());
            ASSERT_EQ(key->apply(c, out, random, &blinding), pk::Status::ok) << i;
            EXPECT_EQ(out, expected) << i;
            const auto batch = run.batches.find(i);
            // A batch needs at least k bytes for each pair, more when a candidate r is rejected,
            // hence a lower bound. The other uses draw a fixed 16 bytes, including those at 64 or
            // 128 that renew from a spare pair.
            if (batch != run.batches.end())
                EXPECT_GE(random.drawn() - before, batch->second * key->bytes() + 16) << i;
            else
                EXPECT_EQ(random.drawn() - before, 16u) << i;
        }
    }
}

TEST(RsaPrivateKey, SharedByThreads) {
    // One prepared key, four threads at once, each with its own random
    // source; every result is the published one (and ThreadSanitizer sees
    // no write to the shared key).
    const std::vector<LabsKey> keys = labs_keys("pyca/oaep-vect.txt");
    const LabsKey &k = keys.at(9);
    const std::unique_ptr<const pk::RsaPrivateKey> key = prepared(k);
    ASSERT_TRUE(key);
    const Bytes &c = k.cases.at(0).fields.at("Encryption");
    const Bytes expected = power(c, k.d, k.n);
    // Each thread writes its own int, and these are separate memory locations. A vector<bool>
    // would pack the flags together and make the threads race.
    std::vector<int> good(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // t is captured by value because the loop changes it while the threads run. What is
            // captured by reference outlives them, since they are joined before the function ends.
            StreamRandom random(static_cast<uint64_t>(t) + 100);
            for (int i = 0; i < 8; ++i) {
                Bytes out(key->bytes());
                // The result is counted here and compared after the join, so no assertion runs
                // inside a thread.
                good[t] += key->apply(c, out, random) == pk::Status::ok && out == expected;
            }
        });
    for (std::thread &t : threads) t.join();
    // Eight correct results from each of the four threads.
    EXPECT_EQ(good, std::vector<int>(4, 8));
}

// ------------------------------------------------------------------ DSA

// A key of OpenSSL's (L = 1024, N = 160).
const char *const dsa_p =
    "e3ebb5e2f183c59e85aa476f7e3534f171c1e0b7e153f92e69db127c6e8f5ef9d4b0c242f8021c9c092aa2b31f9ad7f1"
    "0a2e6704d0856dd983feb60851ba660348f63d1574664e803b0e51df7f9bfaf476d213b61a7a5b95f3fc05b1a5dbd8b0"
    "454b3b0e871235efe9d68234cff59667a67232861f425607eb523efdb0d62095";
const char *const dsa_q = "8fe04b8c8e449daf8330abe3e5c23a0cb34d5045";
const char *const dsa_g =
    "472bf42b77b3932d8ca003a37cba88d42e2f91aedb4db9ca1b78e5ce86a2552d7ce055d90ea33438519a1735fbba5c42"
    "e75ae6038c22b13116796d47ed0f58ca43e02c5367bb7cab990f55d80521432b7b60b1bac551b2e735980233b382528c"
    "853142371488d77bfa4fdd7bb3da2a91b08a691f7f53003767668418d86519da";
const char *const dsa_x = "25d74e63e607c63ce11c1d556c0a993e4bc1e982";
const char *const dsa_y =
    "6f48606f494723ead04deed0dd8c5f27cbdb2a848448eb87af2d24da4c90615a13ac31f752a1315eca33f7423c515511"
    "2fed18a734e1c019c29f2b0636b3ec757f5e73ebc6a41e594d7a40de99e3b418f87428bbd4dadb76a8318e222c61d8c3"
    "1421855c351b5c41b6a59cb42dbd8b1089bcb83124ce7d39da5041b089b57509";

TEST(Dsa, SignVerifyAndRefusals) {
    const Bytes p = bytes_of(dsa_p), q = bytes_of(dsa_q), g = bytes_of(dsa_g), x = bytes_of(dsa_x), y = bytes_of(dsa_y);
    std::unique_ptr<const pk::DsaKey> key, pub;
    // With x the key can sign and verify; without it, as for pub, it can only verify.
    ASSERT_EQ(pk::DsaKey::make({p, q, g, y, x}, key), pk::Status::ok);
    ASSERT_EQ(pk::DsaKey::make({p, q, g, y}, pub), pk::Status::ok);
    EXPECT_TRUE(key->has_private());
    EXPECT_FALSE(pub->has_private());
    EXPECT_EQ(key->q_bits(), 160);
    // Digests shorter than q, as long and longer: the leftmost 160 bits count.
    for (size_t length : {size_t(1), size_t(20), size_t(32), size_t(64)}) {
        Bytes digest(length, 0xa5), r, s;
        StreamRandom random(length);
        ASSERT_EQ(key->sign(digest, r, s, random), pk::Status::ok);
        EXPECT_EQ(pub->verify(digest, r, s), pk::Status::ok) << length;
        Bytes changed = digest;
        // The top bit of the first byte is among the leftmost 160 bits at every length tried, so
        // this change must always be noticed.
        changed[0] ^= 0x80;
        EXPECT_EQ(pub->verify(changed, r, s), pk::Status::bad_signature) << length;
        if (length > 20) {   // bits beyond q's length do not count
            changed = digest;
            // For 32 and 64 bytes the last byte lies beyond the first 20, which are the ones DSA
            // uses with a 160-bit q.
            changed.back() ^= 1;
            EXPECT_EQ(pub->verify(changed, r, s), pk::Status::ok);
        }
        // r and s must lie from 1 to q - 1. Empty bytes stand for zero and q is the first value
        // too large, so both ends of the range are tried.
        EXPECT_EQ(pub->verify(digest, Bytes{}, s), pk::Status::bad_signature);
        EXPECT_EQ(pub->verify(digest, q, s), pk::Status::bad_signature);
        // Another random stream, another nonce, another r.
        Bytes r2, s2;
        StreamRandom other(length + 1000);
        ASSERT_EQ(key->sign(digest, r2, s2, other), pk::Status::ok);
        // Signing the same digest twice must not reuse the nonce: a repeated one would give the
        // same r, and two such signatures on different digests reveal x.
        EXPECT_NE(r, r2);
    }
    Bytes r, s;
    StreamRandom random(3);
    EXPECT_EQ(pub->sign(Bytes(20, 1), r, s, random), pk::Status::bad_argument);
    // Ten bytes cannot fill a nonce for a 20-byte q.
    StreamRandom dry(3, 10);
    EXPECT_EQ(key->sign(Bytes(20, 1), r, s, dry), pk::Status::random_failed);
    // A y that does not belong to x: the check keeps the signature back.
    Bytes other_y = y;
    other_y.back() ^= 4;
    std::unique_ptr<const pk::DsaKey> mismatched;
    // make accepts the pair, so a mismatch of x and y is found when signing, by checking the new
    // signature against y.
    ASSERT_EQ(pk::DsaKey::make({p, q, g, other_y, x}, mismatched), pk::Status::ok);
    EXPECT_EQ(mismatched->sign(Bytes(20, 1), r, s, random), pk::Status::computation_failed);
    std::unique_ptr<const pk::DsaKey> bad;
    // The private value must be below q.
    EXPECT_EQ(pk::DsaKey::make({p, q, g, y, q}, bad), pk::Status::bad_key);   // x = q
    // A generator of 1 has only 1 as its powers, so it cannot carry a key.
    EXPECT_EQ(pk::DsaKey::make({p, q, Bytes{1}, y}, bad), pk::Status::bad_key);
}

TEST(Dsa, DerEncoding) {
    // Encode: a zero byte before a set top bit, minimal otherwise, long-form
    // lengths from 128 bytes; decode gives the minimal values back.
    struct Row {
        Bytes r, s;
        const char *der;
    };
    // In the second row the leading zero of r is dropped and put back, since 80 has its top bit
    // set: 02 02 00 80. With 02 03 00 ff 01 for s the content is 4 + 5 = 9 bytes. In the third row
    // an empty r stands for zero and is written as 02 01 00.
    const Row rows[] = {
        {{0x01}, {0x7f}, "300602010102017f"},
        {{0x00, 0x80}, {0xff, 0x01}, "300902020080020300ff01"},
        {{}, {0x01}, "3006020100020101"},
    };
    for (const Row &row : rows) {
        const Bytes der = pk::dsa_signature_encode(row.r, row.s);
        EXPECT_EQ(hex_of(der), row.der);
        Bytes r, s;
        ASSERT_EQ(pk::dsa_signature_decode(der, r, s), pk::Status::ok) << hex_of(der);
        // Decoding strips every leading zero, so zero itself comes back as empty bytes. The values
        // of s in the rows are minimal already and need no such step.
        Bytes minimal_r = row.r;
        while (!minimal_r.empty() && minimal_r[0] == 0) minimal_r.erase(minimal_r.begin());
        EXPECT_EQ(r, minimal_r);
        EXPECT_EQ(s, row.s);
    }
    const Bytes big(130, 0x11);
    const Bytes der = pk::dsa_signature_encode(big, big);
    // Each integer is 02 81 82 and 130 bytes, 133 together; twice that is 266 = 0x010a, which
    // takes two length bytes after 82.
    EXPECT_EQ(hex_of(Bytes(der.begin(), der.begin() + 7)), "3082010a028182");
}

TEST(Der, StrictThroughNestedElements) {
    // The inner element is 04 81 80 and 128 zero bytes, 131 = 0x83 in all. The string has to
    // outlive the rows, which keep just its c_str() pointer.
    const std::string long_form = "308183048180" + std::string(256, '0');   // lengths of 131 and 128
    struct Row {
        const char *der, *problem;   // null: DER
    };
    const Row rows[] = {
        {"3003020100", nullptr},
        {"30053003020100", nullptr},
        {long_form.c_str(), nullptr},
        {"300530030281", "truncated DER"},
        {"3003020100" "00", "not DER (data after the outer element)"},
        {"308103020100", "not DER (a length in long form where the short form fits)"},
        {"30820003020100", "not DER (a length with a leading zero byte)"},
        {"3006300402810100", "not DER (a length in long form where the short form fits)"},
        {"3080020100" "0000", "not DER (an indefinite length)"},
        {"1f0100", "not DER (a tag of more than one byte)"},
        {"0403308100", nullptr},   // an OCTET STRING's content is not looked into
    };
    for (const Row &r : rows) {
        const char *why = pk::der_strict(bytes_of(r.der));
        // EXPECT_STREQ takes null on both sides as equal, so the valid rows need no branch of
        // their own.
        EXPECT_STREQ(why, r.problem) << r.der;
    }
}

}  // namespace
