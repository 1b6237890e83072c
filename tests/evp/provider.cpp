// The numora provider in process: a library context loads numora.so from
// the build tree and OpenSSL's default provider, which judges every result
// (signatures verified both ways, PKCS#1 v1.5 ones byte for byte, ciphertexts
// decrypted both ways), and the provider's counter proves that numora made
// each private-key result. Fetches
// take numora's algorithms first (?provider=numora: the digests come from
// the default provider) and check that each operation is numora's, so that
// nothing falls back to the default provider unnoticed.
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/dsa.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The leading question mark makes this a preference, so a digest that numora does not offer can
// still be fetched from the default provider. Pass this very constant and not an equal literal:
// operated_by tells the two queries apart by comparing pointers.
constexpr const char *numora_only = "?provider=numora";
// Without the question mark the property is a requirement: a fetch with this query fails rather
// than going to numora.
constexpr const char *default_only = "provider=default";

// State shared by the whole test program. SetUp fills it before the first test runs and TearDown
// releases it; the helpers below use it without checking, so none of them may run during static
// initialisation.
struct Context {
    OSSL_LIB_CTX *lib = nullptr;
    OSSL_PROVIDER *numora = nullptr, *deflt = nullptr;
    // The map owns its keys, and callers of default_key get borrowed pointers that stay valid
    // until TearDown. RSA keys sit under their bit length; the slot -1, which no size can take,
    // holds the DSA key.
    std::map<int, EVP_PKEY *> keys;   // the default provider's, by size
};
Context ctx;

class ProviderEnvironment : public ::testing::Environment {
public:
    // The search path has to be set before the first load, because that is how numora's module is
    // found. The default provider is loaded by name as well: once a program loads any provider
    // explicitly, OpenSSL no longer adds the default one on its own, and there would be nothing to
    // compare numora with.
    void SetUp() override {
        ctx.lib = OSSL_LIB_CTX_new();
        ASSERT_NE(ctx.lib, nullptr);
        ASSERT_EQ(OSSL_PROVIDER_set_default_search_path(ctx.lib, NUMORA_MODULE_DIR), 1);
        ctx.numora = OSSL_PROVIDER_load(ctx.lib, "numora");
        ctx.deflt = OSSL_PROVIDER_load(ctx.lib, "default");
        ASSERT_NE(ctx.numora, nullptr) << "numora.so not loadable from " << NUMORA_MODULE_DIR;
        ASSERT_NE(ctx.deflt, nullptr);
    }
    // Released in reverse order of dependence: keys belong to a provider, and providers to the
    // library context, so the keys go first and the context last.
    void TearDown() override {
        for (auto &[bits, key] : ctx.keys) EVP_PKEY_free(key);
        OSSL_PROVIDER_unload(ctx.numora);
        OSSL_PROVIDER_unload(ctx.deflt);
        OSSL_LIB_CTX_free(ctx.lib);
    }
};
// The variable exists for its initialiser, which registers the environment before main starts and
// thus before the tests run. GoogleTest takes ownership of the object and deletes it, so it must
// not be deleted here.
const auto *const environment = ::testing::AddGlobalTestEnvironment(new ProviderEnvironment);

// The error queue as "reason: data" lines, emptied.
std::string errors() {
    std::string out;
    const char *data = nullptr;
    int flags = 0;
    // ERR_get_error_all removes the oldest entry and returns 0 once the queue is empty, so a call
    // leaves nothing behind for the next check. Where errors() is streamed into an assertion, it
    // is evaluated only if that assertion fails; a passing one leaves the queue as it was.
    while (unsigned long e = ERR_get_error_all(nullptr, nullptr, nullptr, &data, &flags)) {
        const char *reason = ERR_reason_error_string(e);
        out += reason ? reason : "?";
        // The data pointer is text only when the flag says so, hence the test before it is
        // appended.
        if (data && (flags & ERR_TXT_STRING)) out += std::string(": ") + data;
        out += "\n";
    }
    return out;
}

// Reads one of numora's running counts by having the provider write into the local value. The
// count covers the whole process, earlier tests included, so callers take it before and after an
// operation and compare the difference, never the absolute number.
uint64_t counter(const char *name = "numora-rsa-private-operations") {
    uint64_t value = 0;
    OSSL_PARAM params[] = {OSSL_PARAM_uint64(name, &value), OSSL_PARAM_END};
    EXPECT_EQ(OSSL_PROVIDER_get_params(ctx.numora, params), 1);
    return value;
}

// The deleters here and below let std::unique_ptr own OpenSSL objects, so that they are freed even
// when an ASSERT leaves a test early.
struct PkeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
// For arrays that OpenSSL allocated, as EVP_PKEY_todata and OSSL_PARAM_BLD_to_param do. Parameter
// arrays on the stack or in a vector must not be handed to Params, since OSSL_PARAM_free would
// then release memory it does not own.
struct ParamsFree {
    void operator()(OSSL_PARAM *p) const { OSSL_PARAM_free(p); }
};
using Params = std::unique_ptr<OSSL_PARAM, ParamsFree>;

// Declared ahead because default_key uses both functions. The default selection stands here and
// not at the definitions, as C++ lets a default argument be given only once in a scope.
Pkey key_from(const OSSL_PARAM *params, const char *propq, int selection = EVP_PKEY_KEYPAIR);
Params key_params(EVP_PKEY *key, int selection = EVP_PKEY_KEYPAIR);

// An RSA key of the default provider, made once per size: by the default
// provider, or by numora for an odd size (OpenSSL makes a 2048-bit key
// when asked for 2049 bits).
EVP_PKEY *default_key(int bits) {
    // A reference into the map: the first lookup of a size inserts a null pointer, and whatever is
    // assigned to key below is thereby cached. The caller must not free the result.
    EVP_PKEY *&key = ctx.keys[bits];
    if (!key) {
        // For an odd size the query is strict, without the question mark, so that the default
        // provider cannot step in and return a key one bit short. 2049 % 2 is 1 and goes to
        // numora; 2048 goes to the default provider.
        PkeyCtx gen(EVP_PKEY_CTX_new_from_name(ctx.lib, "RSA", bits % 2 ? "provider=numora" : default_only));
        EXPECT_EQ(EVP_PKEY_keygen_init(gen.get()), 1);
        EXPECT_EQ(EVP_PKEY_CTX_set_rsa_keygen_bits(gen.get(), bits), 1);
        EXPECT_EQ(EVP_PKEY_generate(gen.get(), &key), 1);
        if (bits % 2) {
            // made takes over the numora key and frees it at the end of the block. Its numbers are
            // imported into the default provider, and release() hands that second key to the map,
            // so the cached key belongs to the default provider whichever way it was made.
            Pkey made(key);
            key = key_from(key_params(made.get()).get(), default_only).release();
        }
        EXPECT_EQ(EVP_PKEY_get_bits(key), bits);
    }
    return key;
}

// A key's parameters made into a key of the provider `propq` names; null
// when that provider refuses them.
Pkey key_from(const OSSL_PARAM *params, const char *propq, int selection) {
    PkeyCtx c(EVP_PKEY_CTX_new_from_name(ctx.lib, "RSA", propq));
    EVP_PKEY *key = nullptr;
    if (!c || EVP_PKEY_fromdata_init(c.get()) != 1) return nullptr;
    // On refusal the error queue is left untouched, because callers read the provider's reason
    // from it with errors(). The cast is there for the signature of EVP_PKEY_fromdata, which takes
    // a non-const array.
    if (EVP_PKEY_fromdata(c.get(), &key, selection, const_cast<OSSL_PARAM *>(params)) != 1) return nullptr;
    return Pkey(key);
}

// Exports the selected part of a key as plain numbers, which is how keys pass between the two
// providers here. The returned array is a copy and outlives the key.
Params key_params(EVP_PKEY *key, int selection) {
    OSSL_PARAM *params = nullptr;
    EXPECT_EQ(EVP_PKEY_todata(key, selection, &params), 1);
    return Params(params);
}

// Takes the numbers of default_key(bits) into numora, so both providers hold the same private key;
// the byte-for-byte comparison of signatures depends on that. Each call makes a new key, owned by
// the caller, while the default provider's key behind it is cached.
Pkey numora_key(int bits) {
    Params params = key_params(default_key(bits));
    Pkey key = key_from(params.get(), numora_only);
    EXPECT_NE(key, nullptr) << errors();
    if (key) {
        // numora_only is just a preference, so a successful import does not yet prove that numora
        // took the key. The provider's name does.
        EXPECT_STREQ(OSSL_PROVIDER_get0_name(EVP_PKEY_get0_provider(key.get())), "numora");
    }
    return key;
}

// Whether the operation of c runs in the provider propq asks for.
bool operated_by(const EVP_PKEY_CTX *c, const char *propq) {
    // Compares addresses, not text: anything other than the constant numora_only, even a string
    // with the same characters, makes this expect the default provider.
    const char *want = propq == numora_only ? "numora" : "default";
    const char *got = OSSL_PROVIDER_get0_name(EVP_PKEY_CTX_get0_provider(c));
    EXPECT_STREQ(got, want);
    // The mismatch is already recorded as a test failure above; the result additionally lets the
    // caller stop before it uses the wrong provider's operation. A null name counts as a mismatch.
    return got && std::strcmp(got, want) == 0;
}

Bytes bytes_of(const char *s) { return Bytes(s, s + std::strlen(s)); }

// ---------------------------------------------------------------- signatures

struct SigRow {
    // A null field means that the parameter is not sent, so the provider's own default applies.
    // DSA rows have a null padding. The digest is not optional: it goes to the init call as the
    // name of the hash.
    const char *padding, *digest, *saltlen, *mgf1;
};

// For RSA rows only: padding and digest must not be null here, because a std::string cannot be
// built from a null pointer.
std::string describe(const SigRow &r) {
    return std::string(r.padding) + " " + r.digest + (r.saltlen ? std::string(" salt ") + r.saltlen : "") +
           (r.mgf1 ? std::string(" mgf1 ") + r.mgf1 : "");
}

// The row's parameters (pointers into r's strings).
std::vector<OSSL_PARAM> sig_params(const SigRow &r) {
    std::vector<OSSL_PARAM> p;
    if (r.padding)
        p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_SIGNATURE_PARAM_PAD_MODE, const_cast<char *>(r.padding), 0));
    if (r.saltlen)
        p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_SIGNATURE_PARAM_PSS_SALTLEN, const_cast<char *>(r.saltlen), 0));
    if (r.mgf1)
        p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_SIGNATURE_PARAM_MGF1_DIGEST, const_cast<char *>(r.mgf1), 0));
    // The end marker closes the list and is needed even when nothing precedes it: a DSA row, whose
    // other fields are null, yields just this one entry. A size of 0 in the calls above makes
    // OpenSSL measure the strings itself.
    p.push_back(OSSL_PARAM_construct_end());
    return p;
}

// The signature's AlgorithmIdentifier as the operation reports it (empty
// when it reports none).
Bytes algorithm_id(EVP_PKEY_CTX *c) {
    uint8_t buf[128];
    OSSL_PARAM params[] = {OSSL_PARAM_octet_string(OSSL_SIGNATURE_PARAM_ALGORITHM_ID, buf, sizeof buf),
                           OSSL_PARAM_END};
    // A successful call does not mean that the field was filled, so OSSL_PARAM_modified is asked
    // too. Having no identifier is a valid answer, which is why the errors are dropped here
    // instead of surfacing in a later check.
    if (EVP_PKEY_CTX_get_params(c, params) != 1 || !OSSL_PARAM_modified(params)) {
        ERR_clear_error();
        return {};
    }
    // return_size is the length actually written, not the 128 bytes offered.
    return Bytes(buf, buf + params[0].return_size);
}

// Signs a whole message in one go and returns an empty vector on failure, with the reason left in
// the error queue. If id is given, it receives the AlgorithmIdentifier that the signing operation
// reports.
Bytes digest_sign(EVP_PKEY *key, const char *propq, const SigRow &r, const Bytes &msg, Bytes *id = nullptr) {
    EVP_MD_CTX *md = EVP_MD_CTX_new();
    std::vector<OSSL_PARAM> params = sig_params(r);
    Bytes sig;
    size_t length = 0;
    EVP_PKEY_CTX *pctx = nullptr;
    // The order matters: init creates pctx, operated_by then confirms who will do the work, and
    // only after that does EVP_DigestSign run, here with a null output to learn the size. pctx
    // belongs to md and must not be freed separately.
    if (EVP_DigestSignInit_ex(md, &pctx, r.digest, ctx.lib, propq, key, params.data()) == 1 &&
        operated_by(pctx, propq) && EVP_DigestSign(md, nullptr, &length, msg.data(), msg.size()) == 1) {
        if (id) *id = algorithm_id(pctx);
        sig.resize(length);
        // length goes in as the buffer's capacity and comes back as the bytes used. The two can
        // differ for DSA, whose encoded signatures vary in length, hence the second resize. Of the
        // two EVP_DigestSign calls only this one signs, and the tests expect the counter to rise
        // by exactly one.
        if (EVP_DigestSign(md, sig.data(), &length, msg.data(), msg.size()) == 1)
            sig.resize(length);
        else
            sig.clear();
    }
    EVP_MD_CTX_free(md);
    return sig;
}

int digest_verify(EVP_PKEY *key, const char *propq, const SigRow &r, const Bytes &msg, const Bytes &sig) {
    EVP_MD_CTX *md = EVP_MD_CTX_new();
    std::vector<OSSL_PARAM> params = sig_params(r);
    EVP_PKEY_CTX *pctx = nullptr;
    int ok = EVP_DigestVerifyInit_ex(md, &pctx, r.digest, ctx.lib, propq, key, params.data());
    // A wrong provider becomes -1 and not 0, so that a test expecting 0 for a forged signature
    // cannot pass on an answer from the other provider.
    if (ok == 1 && !operated_by(pctx, propq)) ok = -1;
    if (ok == 1) ok = EVP_DigestVerify(md, sig.data(), sig.size(), msg.data(), msg.size());
    EVP_MD_CTX_free(md);
    return ok;
}

Bytes dsa_sign(EVP_PKEY *key, const char *propq, const char *digest, const Bytes &msg, Bytes *id = nullptr) {
    // A DSA row carries nothing but the digest; the null padding keeps the RSA parameters out of
    // the list.
    return digest_sign(key, propq, SigRow{nullptr, digest, nullptr, nullptr}, msg, id);
}
int dsa_verify(EVP_PKEY *key, const char *propq, const char *digest, const Bytes &msg, const Bytes &sig) {
    return digest_verify(key, propq, SigRow{nullptr, digest, nullptr, nullptr}, msg, sig);
}

// Run at every key size of the test below. The PSS rows cover named salt lengths, explicit ones (0
// and 20 bytes) and an MGF1 digest that differs from the message digest; where mgf1 is null, the
// message digest serves for both.
const SigRow sig_rows[] = {
    {"pkcs1", "SHA1", nullptr, nullptr},      {"pkcs1", "SHA224", nullptr, nullptr},
    {"pkcs1", "SHA256", nullptr, nullptr},    {"pkcs1", "SHA384", nullptr, nullptr},
    {"pkcs1", "SHA512", nullptr, nullptr},    {"pkcs1", "SHA512-256", nullptr, nullptr},
    {"pkcs1", "SHA3-256", nullptr, nullptr},  {"pkcs1", "MD5-SHA1", nullptr, nullptr},   // TLS 1.0's
    {"pss", "SHA256", nullptr, nullptr},      // OpenSSL 3.0's default: max when signing, auto when verifying
    {"pss", "SHA256", "digest", nullptr},     {"pss", "SHA1", "max", nullptr},
    {"pss", "SHA384", "0", nullptr},          {"pss", "SHA256", "20", "SHA1"},
    {"pss", "SHA512", "auto", "SHA256"},
};

// For each size and row, each provider verifies what the other signed with the same key. The
// counter shows that numora did the private operation, and the two reported identifiers have to
// agree.
TEST(RsaSignature, BothWaysWithTheDefaultProviderAtEverySize) {
    const Bytes msg = bytes_of("numora signs what OpenSSL verifies");
    // 2049 bits is the awkward size: the modulus takes (2049 + 7) / 8 = 257 bytes with a single
    // bit in the first one, while a PSS block covers 2048 bits and so takes 256 bytes, one less
    // than the signature.
    for (int bits : {1024, 2048, 2049, 3072, 4096}) {
        Pkey mine = numora_key(bits);
        ASSERT_NE(mine, nullptr);
        EVP_PKEY *theirs = default_key(bits);
        for (const SigRow &r : sig_rows) {
            SCOPED_TRACE(std::to_string(bits) + " bits, " + describe(r));
            // A 1024-bit PSS block has 128 bytes. Beside a 64-byte SHA-512 digest and two fixed
            // bytes, 128 - 64 - 2 = 62 bytes remain for the salt, less than the digest's own
            // length, so this pair is left out. PKCS#1 v1.5 with SHA512 still runs at this size.
            if (bits == 1024 && !std::strcmp(r.digest, "SHA512") && !std::strcmp(r.padding, "pss")) continue;
            const uint64_t before = counter();
            Bytes my_id, their_id;
            const Bytes sig = digest_sign(mine.get(), numora_only, r, msg, &my_id);
            ASSERT_FALSE(sig.empty()) << errors();
            EXPECT_EQ(counter(), before + 1);
            EXPECT_EQ(digest_verify(theirs, default_only, r, msg, sig), 1) << errors();
            const Bytes their_sig = digest_sign(theirs, default_only, r, msg, &their_id);
            EXPECT_EQ(my_id, their_id);
            EXPECT_EQ(digest_verify(mine.get(), numora_only, r, msg, their_sig), 1) << errors();
            // PKCS#1 v1.5 padding is deterministic, so the same key and message must give the same
            // bytes. PSS normally mixes in a random salt, and its signatures are judged by
            // verification alone.
            if (!std::strcmp(r.padding, "pkcs1")) {
                EXPECT_EQ(sig, their_sig);
            }
            Bytes forged = sig;
            // One flipped bit in the middle keeps the length right, so the signature itself has to
            // be found bad. The expected 0 means rejected, as opposed to a negative error code.
            forged[forged.size() / 2] ^= 0x10;
            EXPECT_EQ(digest_verify(mine.get(), numora_only, r, msg, forged), 0);
            // A rejected signature may leave entries in the queue, which would otherwise show up
            // in the messages of the next row.
            ERR_clear_error();
        }
    }
}

// EVP_PKEY_sign on a given digest, or on raw data with no digest set (what
// `openssl speed` and RSA_private_encrypt do), and verify-recover.
TEST(RsaSignature, OnAGivenDigestAndRecovered) {
    Pkey mine = numora_key(2048);
    EVP_PKEY *theirs = default_key(2048);
    // 32 bytes is the length of a SHA-256 digest, as the rows with a digest need. The 36 raw bytes
    // go into the padding as they are, with no digest identifier in front; a 2048-bit key has room
    // for 256 - 11 = 245.
    const Bytes digest(32, 0xa5), raw(36, 0x5a);
    struct Row {
        int padding;
        // Null stands for raw data: no digest is set on the context.
        const EVP_MD *md;
        const Bytes *tbs;
    };
    EVP_MD *sha256 = EVP_MD_fetch(ctx.lib, "SHA256", nullptr);
    const Row rows[] = {
        {RSA_PKCS1_PADDING, sha256, &digest},
        {RSA_PKCS1_PADDING, nullptr, &raw},
        {RSA_PKCS1_PSS_PADDING, sha256, &digest},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE("padding " + std::to_string(r.padding) + (r.md ? " with SHA-256" : " raw"));
        // Used for signing, verifying and recovering alike, so that the three contexts cannot
        // drift apart in their settings.
        auto setup = [&](EVP_PKEY_CTX *c) {
            EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(c, r.padding), 1) << errors();
            if (r.md) {
                EXPECT_EQ(EVP_PKEY_CTX_set_signature_md(c, r.md), 1) << errors();
            }
        };
        PkeyCtx sign(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
        ASSERT_EQ(EVP_PKEY_sign_init(sign.get()), 1) << errors();
        ASSERT_TRUE(operated_by(sign.get(), numora_only));
        setup(sign.get());
        Bytes sig(256);
        // In: the capacity of the buffer. Out: the signature's length, which for RSA is the
        // modulus' 2048 / 8 = 256 bytes.
        size_t length = sig.size();
        ASSERT_EQ(EVP_PKEY_sign(sign.get(), sig.data(), &length, r.tbs->data(), r.tbs->size()), 1) << errors();
        ASSERT_EQ(length, 256u);
        PkeyCtx verify(EVP_PKEY_CTX_new_from_pkey(ctx.lib, theirs, default_only));
        ASSERT_EQ(EVP_PKEY_verify_init(verify.get()), 1);
        setup(verify.get());
        EXPECT_EQ(EVP_PKEY_verify(verify.get(), sig.data(), sig.size(), r.tbs->data(), r.tbs->size()), 1)
            << errors();
        // PSS holds only a salted hash of the digest, so there is nothing to recover from such a
        // signature.
        if (r.padding == RSA_PKCS1_PSS_PADDING) continue;
        PkeyCtx recover(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
        ASSERT_EQ(EVP_PKEY_verify_recover_init(recover.get()), 1) << errors();
        setup(recover.get());
        Bytes out(256);
        size_t out_length = out.size();
        ASSERT_EQ(EVP_PKEY_verify_recover(recover.get(), out.data(), &out_length, sig.data(), sig.size()), 1)
            << errors();
        out.resize(out_length);
        // With SHA-256 set, recovery strips the digest's identifier as well as the padding and
        // returns the bare 32 bytes; without a digest it returns the 36 raw ones.
        EXPECT_EQ(out, *r.tbs);
    }
    EVP_MD_free(sha256);
}

// ---------------------------------------------------------------- encryption

struct EncRow {
    // As in SigRow, a null field is not sent and leaves the provider's default in force. padding
    // must be set.
    const char *padding, *digest, *mgf1, *label;
};

std::vector<OSSL_PARAM> enc_params(const EncRow &r) {
    std::vector<OSSL_PARAM> p;
    p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_ASYM_CIPHER_PARAM_PAD_MODE, const_cast<char *>(r.padding), 0));
    if (r.digest)
        p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST, const_cast<char *>(r.digest), 0));
    if (r.mgf1)
        p.push_back(OSSL_PARAM_construct_utf8_string(OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST, const_cast<char *>(r.mgf1), 0));
    // The label travels as bytes with an explicit length. As that length comes from strlen, a
    // row's label cannot contain a zero byte. The parameter points at the row's string, so the row
    // has to outlive the init call.
    if (r.label)
        p.push_back(OSSL_PARAM_construct_octet_string(OSSL_ASYM_CIPHER_PARAM_OAEP_LABEL, const_cast<char *>(r.label),
                                                      std::strlen(r.label)));
    p.push_back(OSSL_PARAM_construct_end());
    return p;
}

// Encrypts (or decrypts) `in` with the provider propq names; empty on failure.
Bytes crypt(bool encrypt, EVP_PKEY *key, const char *propq, const EncRow &r, const Bytes &in) {
    // An empty plaintext would look the same as a failure to the caller, so tests that expect
    // success use messages of at least one byte. After a failure the reason is in the error queue.
    PkeyCtx c(EVP_PKEY_CTX_new_from_pkey(ctx.lib, key, propq));
    std::vector<OSSL_PARAM> params = enc_params(r);
    if ((encrypt ? EVP_PKEY_encrypt_init_ex(c.get(), params.data()) : EVP_PKEY_decrypt_init_ex(c.get(), params.data())) != 1 ||
        !operated_by(c.get(), propq))
        return {};
    size_t length = 0;
    // Called twice: with null it sets length to the room needed, with a buffer it takes length as
    // the capacity and replaces it with the bytes written. A padded plaintext is shorter than the
    // room asked for, hence the resize at the end.
    auto run = [&](uint8_t *out) {
        return encrypt ? EVP_PKEY_encrypt(c.get(), out, &length, in.data(), in.size())
                       : EVP_PKEY_decrypt(c.get(), out, &length, in.data(), in.size());
    };
    if (run(nullptr) != 1) return {};
    Bytes out(length);
    if (run(out.data()) != 1) return {};
    out.resize(length);
    return out;
}

TEST(RsaCipher, BothWaysWithTheDefaultProvider) {
    const EncRow rows[] = {
        {"oaep", nullptr, nullptr, nullptr},   // SHA-1 for both, OpenSSL's default
        {"oaep", "SHA256", nullptr, nullptr},  {"oaep", "SHA256", "SHA1", nullptr},
        {"oaep", "SHA512", nullptr, "a label"}, {"oaep", "SHA1", "SHA384", "L"},
        {"pkcs1", nullptr, nullptr, nullptr},  {"none", nullptr, nullptr, nullptr},
    };
    for (int bits : {1024, 2049, 3072}) {
        Pkey mine = numora_key(bits);
        ASSERT_NE(mine, nullptr);
        EVP_PKEY *theirs = default_key(bits);
        // The modulus length in bytes, rounded up: 1024 bits give 128 and 2049 bits give 257.
        const size_t k = (static_cast<size_t>(bits) + 7) / 8;
        for (const EncRow &r : rows) {
            SCOPED_TRACE(std::to_string(bits) + " bits, " + r.padding + " " + (r.digest ? r.digest : "") + " " +
                         (r.mgf1 ? r.mgf1 : "") + " " + (r.label ? r.label : ""));
            // OAEP spends two digest lengths and two bytes: 2 * 64 + 2 = 130 for SHA-512, more
            // than the 128 bytes of a 1024-bit key.
            if (bits == 1024 && r.digest && !std::strcmp(r.digest, "SHA512")) continue;
            Bytes msg = bytes_of("attack at dawn");
            // Without padding the input must be exactly k bytes long and, read as a number, below
            // n. The leading zero byte ensures the latter at every size, 2049 bits included, where
            // the modulus has just one bit in its first byte.
            if (!std::strcmp(r.padding, "none")) {
                msg.assign(k, 0x33);
                msg[0] = 0;
            }
            // Taken before the default provider encrypts, so the single step expected below also
            // shows that this encryption went past numora. The decryption asks numora twice, for
            // the size and for the text, and must count once.
            const uint64_t before = counter();
            const Bytes ct = crypt(true, theirs, default_only, r, msg);
            ASSERT_FALSE(ct.empty()) << errors();
            EXPECT_EQ(crypt(false, mine.get(), numora_only, r, ct), msg) << errors();
            EXPECT_EQ(counter(), before + 1);
            const Bytes my_ct = crypt(true, mine.get(), numora_only, r, msg);
            // A ciphertext has the full length of the modulus, even when its value starts with
            // zero bytes.
            ASSERT_EQ(my_ct.size(), k) << errors();
            EXPECT_EQ(crypt(false, theirs, default_only, r, my_ct), msg) << errors();
        }
    }
}

// Every bad PKCS#1 v1.5 or OAEP block gives one error, whatever is wrong
// with it: blocks made with the raw public operation of the default provider.
TEST(RsaCipher, EveryBadPaddingGivesTheSameError) {
    Pkey mine = numora_key(2048);
    EVP_PKEY *theirs = default_key(2048);
    const EncRow none{"none", nullptr, nullptr, nullptr};
    // Writes head over a 256-byte block of fill. The fill used below, 0x41, is not zero, so a
    // separator byte exists only where head places one.
    auto block = [](std::initializer_list<uint8_t> head, uint8_t fill) {
        Bytes b(256, fill);
        std::copy(head.begin(), head.end(), b.begin());
        return b;
    };
    // PKCS#1 v1.5 wants at least 8 nonzero padding bytes between the type byte and the zero
    // separator.
    Bytes short_ps = block({0x00, 0x02, 1, 2, 3, 4, 5, 6, 7, 0x00}, 0x41);   // 7 bytes of PS
    // With no zero byte after the type there is no separator, so no message can be found.
    Bytes no_zero = block({0x00, 0x02}, 0x41);
    // Well formed, but of type 1, which belongs to signatures and not to encryption.
    Bytes type1 = block({0x00, 0x01, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00}, 0x41);
    // Wrong in the first byte alone, which must be 0. The block remains below n, since the top
    // byte of a 2048-bit modulus is at least 0x80, and so it reaches the padding check.
    Bytes top_byte = block({0x01, 0x02, 1, 2, 3, 4, 5, 6, 7, 8, 0x00}, 0x41);
    std::string first;
    for (const Bytes *b : {&short_ps, &no_zero, &type1, &top_byte}) {
        const Bytes ct = crypt(true, theirs, default_only, none, *b);
        ASSERT_EQ(ct.size(), 256u) << errors();
        for (const EncRow &r : {EncRow{"pkcs1", nullptr, nullptr, nullptr}, EncRow{"oaep", nullptr, nullptr, nullptr}}) {
            EXPECT_TRUE(crypt(false, mine.get(), numora_only, r, ct).empty());
            const std::string e = errors();
            EXPECT_NE(e.find("decryption failed"), std::string::npos) << e;
            // The first error text becomes the reference for all the others, across blocks and
            // across both paddings, so the comparison covers the whole queue and not just the
            // phrase looked for above.
            if (first.empty()) first = e;
            EXPECT_EQ(e, first);
        }
    }
    // An OAEP ciphertext under another label is a bad block too.
    const Bytes msg = bytes_of("m");
    const Bytes ct = crypt(true, theirs, default_only, EncRow{"oaep", nullptr, nullptr, "one"}, msg);
    EXPECT_TRUE(crypt(false, mine.get(), numora_only, EncRow{"oaep", nullptr, nullptr, "two"}, ct).empty());
    EXPECT_EQ(errors(), first);
}

// TLS's RSA key exchange: the premaster secret when the block is good and
// carries the client's version; 48 random bytes, and no error, for a bad
// block or another version, so that the server's answer tells nothing.
TEST(RsaCipher, TlsPremasterSecret) {
    Pkey mine = numora_key(2048);
    EVP_PKEY *theirs = default_key(2048);
    Bytes premaster(48, 0x5c);
    // The first two bytes of a premaster secret carry the client's protocol version, here 0x0303,
    // the same value that the lambda passes as the expected version.
    premaster[0] = 0x03;
    premaster[1] = 0x03;
    // Expects success and 48 bytes whatever the ciphertext holds; the caller can tell a good block
    // from a bad one only by comparing the secret. params points at version, which therefore has
    // to live until the parameters are set.
    auto decrypt = [&](const Bytes &ct) {
        PkeyCtx c(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
        unsigned int version = 0x0303;
        OSSL_PARAM params[] = {OSSL_PARAM_construct_uint(OSSL_ASYM_CIPHER_PARAM_TLS_CLIENT_VERSION, &version),
                               OSSL_PARAM_END};
        EXPECT_EQ(EVP_PKEY_decrypt_init(c.get()), 1);
        EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(c.get(), RSA_PKCS1_WITH_TLS_PADDING), 1) << errors();
        EXPECT_EQ(EVP_PKEY_CTX_set_params(c.get(), params), 1) << errors();
        Bytes out(48);
        size_t length = out.size();
        EXPECT_EQ(EVP_PKEY_decrypt(c.get(), out.data(), &length, ct.data(), ct.size()), 1) << errors();
        EXPECT_EQ(length, 48u);
        return out;
    };
    const EncRow pkcs1{"pkcs1", nullptr, nullptr, nullptr};
    EXPECT_EQ(decrypt(crypt(true, theirs, default_only, pkcs1, premaster)), premaster);
    // The version now reads 0x0301: the padding is valid and the length right, and just the
    // version differs.
    Bytes old_version = premaster;
    old_version[1] = 0x01;
    // 47 bytes: the padding is valid, but the content is one byte short of a premaster secret.
    Bytes short_secret(premaster.begin(), premaster.end() - 1);
    for (const Bytes *m : {&old_version, &short_secret}) {
        const Bytes got = decrypt(crypt(true, theirs, default_only, pkcs1, *m));
        // The first two bytes are left out on purpose. If the decrypted secret with the old
        // version came back, it would differ from premaster in those bytes, and a comparison of
        // the whole would pass although the secret had been given away.
        EXPECT_NE(Bytes(got.begin() + 2, got.end()), Bytes(premaster.begin() + 2, premaster.end()));
        EXPECT_NE(got, decrypt(crypt(true, theirs, default_only, pkcs1, *m)));   // fresh random bytes each time
    }
    EXPECT_EQ(errors(), "");
}

// ------------------------------------------------------------ key management

bool same_number(EVP_PKEY *a, EVP_PKEY *b, const char *name) {
    BIGNUM *x = nullptr, *y = nullptr;
    const bool ok = EVP_PKEY_get_bn_param(a, name, &x) == 1 && EVP_PKEY_get_bn_param(b, name, &y) == 1 &&
                    BN_cmp(x, y) == 0;
    BN_free(x);
    BN_free(y);
    return ok;
}

// Follows a key from the default provider into numora and back, comparing all eight numbers at
// both ends, and then checks what numora reports about it: sizes, equality, and what a public half
// may do.
TEST(RsaKeys, ImportExportParamsAndMatch) {
    for (int bits : {1024, 2049}) {
        SCOPED_TRACE(bits);
        Pkey mine = numora_key(bits);
        ASSERT_NE(mine, nullptr);
        EVP_PKEY *theirs = default_key(bits);
        // Exported back to the default provider: the same numbers.
        Params exported = key_params(mine.get());
        Pkey back = key_from(exported.get(), default_only);
        ASSERT_NE(back, nullptr) << errors();
        for (const char *name : {OSSL_PKEY_PARAM_RSA_N, OSSL_PKEY_PARAM_RSA_E, OSSL_PKEY_PARAM_RSA_D,
                                 OSSL_PKEY_PARAM_RSA_FACTOR1, OSSL_PKEY_PARAM_RSA_FACTOR2,
                                 OSSL_PKEY_PARAM_RSA_EXPONENT1, OSSL_PKEY_PARAM_RSA_EXPONENT2,
                                 OSSL_PKEY_PARAM_RSA_COEFFICIENT1}) {
            EXPECT_TRUE(same_number(mine.get(), theirs, name)) << name;
            EXPECT_TRUE(same_number(back.get(), theirs, name)) << name;
        }
        EXPECT_EQ(EVP_PKEY_get_bits(mine.get()), bits);
        EXPECT_EQ(EVP_PKEY_get_size(mine.get()), EVP_PKEY_get_size(theirs));
        EXPECT_EQ(EVP_PKEY_get_security_bits(mine.get()), EVP_PKEY_get_security_bits(theirs));
        EXPECT_EQ(EVP_PKEY_eq(mine.get(), theirs), 1);
        // 0 is the answer for keys that differ; keys that cannot be compared would give a negative
        // value.
        EXPECT_EQ(EVP_PKEY_eq(mine.get(), default_key(bits == 1024 ? 2049 : 1024)), 0);
        // The public half alone: has no private part, and signs nothing.
        Params pub = key_params(theirs, EVP_PKEY_PUBLIC_KEY);
        Pkey public_key = key_from(pub.get(), numora_only, EVP_PKEY_PUBLIC_KEY);
        ASSERT_NE(public_key, nullptr) << errors();
        EXPECT_EQ(EVP_PKEY_eq(public_key.get(), mine.get()), 1);
        PkeyCtx sign(EVP_PKEY_CTX_new_from_pkey(ctx.lib, public_key.get(), numora_only));
        // The refusal comes at init, before any data is passed in.
        EXPECT_NE(EVP_PKEY_sign_init(sign.get()), 1);
        EXPECT_NE(errors().find("signing needs an RSA private key"), std::string::npos);
        PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
        // The first check covers the key pair as a whole, the second just its public numbers.
        EXPECT_EQ(EVP_PKEY_check(check.get()), 1) << errors();
        EXPECT_EQ(EVP_PKEY_public_check(check.get()), 1) << errors();
    }
}

// A key's parameters with one number replaced (or dropped, for null).
Params edited(EVP_PKEY *key, const std::map<std::string, const BIGNUM *> &changes) {
    OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
    const char *names[] = {OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,         OSSL_PKEY_PARAM_RSA_D,
                           OSSL_PKEY_PARAM_RSA_FACTOR1,   OSSL_PKEY_PARAM_RSA_FACTOR2,   OSSL_PKEY_PARAM_RSA_EXPONENT1,
                           OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
    // OSSL_PARAM_BLD_push_BN stores the pointer and not the number, so the values must stay alive
    // until OSSL_PARAM_BLD_to_param has built the array. They are collected here and freed at the
    // end; the same holds for the numbers in changes.
    std::vector<BIGNUM *> kept;
    for (const char *name : names) {
        BIGNUM *value = nullptr;
        EVP_PKEY_get_bn_param(key, name, &value);
        kept.push_back(value);
        // A name in changes replaces the key's own number, or drops it when its value is null;
        // other names keep the key's number.
        if (auto it = changes.find(name); it != changes.end()) {
            if (it->second) OSSL_PARAM_BLD_push_BN(bld, name, it->second);
        } else {
            OSSL_PARAM_BLD_push_BN(bld, name, value);
        }
    }
    // Adds the changes whose names are not among the eight above, such as a third factor, which
    // the first loop would never reach.
    for (auto &[name, value] : changes)
        if (std::find(std::begin(names), std::end(names), name) == std::end(names) && value)
            OSSL_PARAM_BLD_push_BN(bld, name.c_str(), value);
    Params params(OSSL_PARAM_BLD_to_param(bld));
    OSSL_PARAM_BLD_free(bld);
    for (BIGNUM *b : kept) BN_free(b);
    return params;
}

// Each row spoils one aspect of a good 1024-bit key, so that the refusal can be tied to the reason
// expected for it.
TEST(RsaKeys, RefusedWithAReason) {
    EVP_PKEY *key = default_key(1024);
    BIGNUM *n = nullptr, *q = nullptr, *e = nullptr;
    ASSERT_EQ(EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n), 1);
    ASSERT_EQ(EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_FACTOR2, &q), 1);
    ASSERT_EQ(EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &e), 1);
    BIGNUM *q2 = BN_dup(q), *n_even = BN_dup(n), *one = BN_new(), *small = BN_new();
    // Two added to the odd factor q keeps it odd but makes p times it differ from n. An odd n plus
    // one is even.
    BN_add_word(q2, 2);
    BN_add_word(n_even, 1);
    BN_set_word(one, 1);
    // Builds an odd number of a known small size: a 32-bit value shifted left by 200 gives 232
    // bits, and adding 1 makes it odd. The size is then what is wrong with it, not the parity.
    BN_set_word(small, 0xfffffffb);
    BN_lshift(small, small, 200);
    BN_add_word(small, 1);
    struct Row {
        const char *what;
        std::map<std::string, const BIGNUM *> changes;
        // Which part of the key is imported. The rows that spoil n or e ask for the public part
        // alone, so the private numbers still in the list are not what the import is about.
        int selection;
        // A piece of the expected error text; it is searched for in the queue, not compared as a
        // whole.
        const char *reason;
    };
    const Row rows[] = {
        {"n, e and d only",
         {{OSSL_PKEY_PARAM_RSA_FACTOR1, nullptr},
          {OSSL_PKEY_PARAM_RSA_FACTOR2, nullptr},
          {OSSL_PKEY_PARAM_RSA_EXPONENT1, nullptr},
          {OSSL_PKEY_PARAM_RSA_EXPONENT2, nullptr},
          {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, nullptr}},
         EVP_PKEY_KEYPAIR,
         "RSA private key without its factors"},
        {"q not a factor of n", {{OSSL_PKEY_PARAM_RSA_FACTOR2, q2}}, EVP_PKEY_KEYPAIR, "not consistent"},
        {"a third prime", {{OSSL_PKEY_PARAM_RSA_FACTOR3, q2}}, EVP_PKEY_KEYPAIR, "two primes"},
        {"an even modulus", {{OSSL_PKEY_PARAM_RSA_N, n_even}}, EVP_PKEY_PUBLIC_KEY, "n must be odd"},
        {"e = 1", {{OSSL_PKEY_PARAM_RSA_E, one}}, EVP_PKEY_PUBLIC_KEY, "e odd in [3, n - 1]"},
        {"a 232-bit modulus", {{OSSL_PKEY_PARAM_RSA_N, small}}, EVP_PKEY_PUBLIC_KEY, "512 to 16384 bits"},
        {"no e", {{OSSL_PKEY_PARAM_RSA_E, nullptr}}, EVP_PKEY_PUBLIC_KEY, "an RSA key needs e"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Params params = edited(key, r.changes);
        EXPECT_EQ(key_from(params.get(), numora_only, r.selection), nullptr);
        const std::string e = errors();
        EXPECT_NE(e.find(r.reason), std::string::npos) << e;
    }
    // Freed only now, because the rows hold pointers to these numbers rather than copies.
    for (BIGNUM *b : {n, q, e, q2, n_even, one, small}) BN_free(b);
}

// Parameters of the wrong type and random numbers: refused with a reason
// or taken as the public key they make, never a crash (the ASan build runs
// this too).
TEST(RsaKeys, GarbageIsRefused) {
    char text[] = "12345";
    unsigned char octets[] = {1, 2, 3};
    // The right names with the wrong data types, for n and e alike. The parameters point into text
    // and octets and copy nothing.
    const OSSL_PARAM wrong_types[][3] = {
        {OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_RSA_N, text, 0),
         OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_RSA_E, text, 0), OSSL_PARAM_construct_end()},
        {OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_RSA_N, octets, sizeof octets),
         OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_RSA_E, octets, sizeof octets), OSSL_PARAM_construct_end()},
    };
    for (const auto &params : wrong_types) {
        EXPECT_EQ(key_from(params, numora_only, EVP_PKEY_PUBLIC_KEY), nullptr);
        EXPECT_NE(errors().find("is not an unsigned integer"), std::string::npos);
    }
    // Random numbers of every size in place of a private key: p q is not n.
    for (int i = 0; i < 40; ++i) {
        OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
        std::vector<BIGNUM *> kept;
        for (const char *name : {OSSL_PKEY_PARAM_RSA_N, OSSL_PKEY_PARAM_RSA_E, OSSL_PKEY_PARAM_RSA_D,
                                 OSSL_PKEY_PARAM_RSA_FACTOR1, OSSL_PKEY_PARAM_RSA_FACTOR2, OSSL_PKEY_PARAM_RSA_EXPONENT1,
                                 OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1}) {
            BIGNUM *v = BN_new();
            // kept.size() is the index of the number being made, so the eight lengths differ
            // within a round, from 1 to 1100 bits. For n the index is 0: at i = 14 it is asked for
            // with 1 + 518 = 519 bits, so some rounds can get past the 512-bit minimum and others
            // fall short of it. The odd bottom bit keeps an even n from being the reason.
            BN_rand(v, 1 + (i * 37 + static_cast<int>(kept.size()) * 101) % 1100, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ODD);
            kept.push_back(v);
            OSSL_PARAM_BLD_push_BN(bld, name, v);
        }
        Params params(OSSL_PARAM_BLD_to_param(bld));
        OSSL_PARAM_BLD_free(bld);
        for (BIGNUM *v : kept) BN_free(v);
        EXPECT_EQ(key_from(params.get(), numora_only), nullptr) << i;
        // Which reason is given depends on the random numbers, so the test asks just that there is
        // one.
        EXPECT_FALSE(errors().empty());
    }
}

// Numbers that agree with each other but not with RSA: a factor that is
// not prime. Import takes them (it checks consistency, not primality); the
// full check names the fault, and a signature fails its check with e
// instead of leaving the provider wrong.
TEST(RsaKeys, ACompositeFactorFailsTheCheckAndEverySignature) {
    BN_CTX *bn = BN_CTX_new();
    BIGNUM *p1 = BN_new(), *p2 = BN_new(), *q = BN_new(), *p = BN_new(), *n = BN_new(), *e = BN_new();
    BIGNUM *lambda = BN_new(), *pm = BN_new(), *qm = BN_new(), *g = BN_new(), *d = BN_new(), *dp = BN_new();
    BIGNUM *dq = BN_new(), *qinv = BN_new();
    BN_set_word(e, 65537);
    for (;;) {
        ASSERT_EQ(BN_generate_prime_ex(p1, 256, 0, nullptr, nullptr, nullptr), 1);
        ASSERT_EQ(BN_generate_prime_ex(p2, 256, 0, nullptr, nullptr, nullptr), 1);
        ASSERT_EQ(BN_generate_prime_ex(q, 512, 0, nullptr, nullptr, nullptr), 1);
        // p is made of two 256-bit primes and is thus composite, while everything below treats it
        // as if it were prime.
        BN_mul(p, p1, p2, bn);
        BN_mul(n, p, q, bn);
        BN_sub(pm, p, BN_value_one());
        BN_sub(qm, q, BN_value_one());
        BN_gcd(g, pm, qm, bn);
        BN_mul(lambda, pm, qm, bn);
        // lambda becomes (p - 1)(q - 1) / gcd(p - 1, q - 1), the value for two primes. The order
        // of numbers modulo this p depends on p1 - 1 and p2 - 1 instead, so raising to d does not
        // undo raising to e for an ordinary input, although d, dp, dq and qinv all agree with n, p
        // and q.
        BN_div(lambda, nullptr, lambda, g, bn);
        // BN_mod_inverse returns null when there is no inverse, for example when e divides lambda.
        // In that case new primes are drawn.
        if (BN_mod_inverse(d, e, lambda, bn) && BN_mod_inverse(qinv, q, p, bn)) break;
    }
    BN_mod(dp, d, pm, bn);
    BN_mod(dq, d, qm, bn);
    OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
    const std::pair<const char *, BIGNUM *> numbers[] = {
        {OSSL_PKEY_PARAM_RSA_N, n},          {OSSL_PKEY_PARAM_RSA_E, e},
        {OSSL_PKEY_PARAM_RSA_D, d},          {OSSL_PKEY_PARAM_RSA_FACTOR1, p},
        {OSSL_PKEY_PARAM_RSA_FACTOR2, q},    {OSSL_PKEY_PARAM_RSA_EXPONENT1, dp},
        {OSSL_PKEY_PARAM_RSA_EXPONENT2, dq}, {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qinv}};
    for (auto &[name, value] : numbers) OSSL_PARAM_BLD_push_BN(bld, name, value);
    Params params(OSSL_PARAM_BLD_to_param(bld));
    OSSL_PARAM_BLD_free(bld);
    Pkey key = key_from(params.get(), numora_only);
    ASSERT_NE(key, nullptr) << errors();
    PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, key.get(), numora_only));
    EXPECT_EQ(EVP_PKEY_check(check.get()), 0);
    EXPECT_NE(errors().find("p is not prime"), std::string::npos);
    // The count is taken before the attempts and must be unchanged after all four: a result that
    // fails its check is not counted as made.
    const uint64_t before = counter();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(digest_sign(key.get(), numora_only, SigRow{"pkcs1", "SHA256", nullptr, nullptr},
                                bytes_of("x"))
                        .empty());
        EXPECT_NE(errors().find("private-key result failed its check"), std::string::npos);
    }
    EXPECT_EQ(counter(), before);
    for (BIGNUM *b : {p1, p2, q, p, n, e, lambda, pm, qm, g, d, dp, dq, qinv}) BN_free(b);
    BN_CTX_free(bn);
}

TEST(RsaKeys, GeneratedByNumoraAndCheckedByOpenSSL) {
    struct Row {
        int bits;
        unsigned long e;
    };
    // 512 bits is the smallest size accepted, 1025 an odd one combined with the small exponent 3,
    // and 2048 an ordinary key.
    for (const Row &r : {Row{512, 65537}, Row{1025, 3}, Row{2048, 65537}}) {
        SCOPED_TRACE(r.bits);
        PkeyCtx gen(EVP_PKEY_CTX_new_from_name(ctx.lib, "RSA", numora_only));
        ASSERT_EQ(EVP_PKEY_keygen_init(gen.get()), 1) << errors();
        ASSERT_EQ(EVP_PKEY_CTX_set_rsa_keygen_bits(gen.get(), r.bits), 1) << errors();
        BIGNUM *e = BN_new();
        BN_set_word(e, r.e);
        // The set1 call copies e, which therefore remains the test's own; it is still needed for
        // the comparison below and freed after it.
        ASSERT_EQ(EVP_PKEY_CTX_set1_rsa_keygen_pubexp(gen.get(), e), 1) << errors();
        EVP_PKEY *made = nullptr;
        ASSERT_EQ(EVP_PKEY_generate(gen.get(), &made), 1) << errors();
        Pkey key(made);
        EXPECT_EQ(EVP_PKEY_get_bits(key.get()), r.bits);
        BIGNUM *got = nullptr;
        ASSERT_EQ(EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_E, &got), 1);
        EXPECT_EQ(BN_cmp(got, e), 0);
        BN_free(got);
        BN_free(e);
        Params params = key_params(key.get());
        // Importing the numbers into the default provider lets that provider's full check judge
        // numora's key.
        Pkey theirs = key_from(params.get(), default_only);
        ASSERT_NE(theirs, nullptr);
        PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, theirs.get(), default_only));
        EXPECT_EQ(EVP_PKEY_check(check.get()), 1) << errors();
    }
    // OpenSSL's callback hears of the random starts, and stops the search
    // when it says so.
    for (const bool stop : {false, true}) {
        PkeyCtx gen(EVP_PKEY_CTX_new_from_name(ctx.lib, "RSA", numora_only));
        ASSERT_EQ(EVP_PKEY_keygen_init(gen.get()), 1);
        ASSERT_EQ(EVP_PKEY_CTX_set_rsa_keygen_bits(gen.get(), 1024), 1);
        // Static, so that the lambdas can use it without a capture; only a lambda without captures
        // converts to the plain function pointer that OpenSSL takes. It is reset on each pass, as
        // it keeps its value between them.
        static int calls;
        calls = 0;
        EVP_PKEY_CTX_set_cb(gen.get(), stop ? [](EVP_PKEY_CTX *) { return ++calls, 0; }
                                            : [](EVP_PKEY_CTX *) { return ++calls, 1; });
        EVP_PKEY *made = nullptr;
        EXPECT_EQ(EVP_PKEY_generate(gen.get(), &made), stop ? 0 : 1);
        EVP_PKEY_free(made);
        // A run left to finish searches for two primes and has to report at least twice; a run
        // told to stop must end after the very first call.
        EXPECT_EQ(calls >= 2, !stop) << calls;
        EXPECT_EQ(calls == 1, stop) << calls;
        EXPECT_EQ(errors().find("stopped by the caller's callback") != std::string::npos, stop);
    }
    // Sizes, prime counts and exponents numora does not make.
    auto refused = [](auto &&set, const char *reason) {
        PkeyCtx gen(EVP_PKEY_CTX_new_from_name(ctx.lib, "RSA", numora_only));
        ASSERT_EQ(EVP_PKEY_keygen_init(gen.get()), 1);
        EVP_PKEY *made = nullptr;
        // Either step may refuse: the setter at once, or the generation later. If the setter
        // already fails, generation is not tried. made is still null after a refusal, which
        // EVP_PKEY_free accepts.
        EXPECT_TRUE(set(gen.get()) != 1 || EVP_PKEY_generate(gen.get(), &made) != 1);
        EVP_PKEY_free(made);
        const std::string e = errors();
        EXPECT_NE(e.find(reason), std::string::npos) << e;
    };
    // The two sizes lie one bit outside the range at either end.
    refused([](EVP_PKEY_CTX *c) { return EVP_PKEY_CTX_set_rsa_keygen_bits(c, 511); }, "512 to 16384 bits");
    refused([](EVP_PKEY_CTX *c) { return EVP_PKEY_CTX_set_rsa_keygen_bits(c, 16385); }, "512 to 16384 bits");
    refused([](EVP_PKEY_CTX *c) { return EVP_PKEY_CTX_set_rsa_keygen_primes(c, 3); }, "two primes");
    refused(
        [](EVP_PKEY_CTX *c) {
            BIGNUM *e = BN_new();
            // An even exponent has no inverse modulo the even number p - 1, so no private key can
            // belong to it.
            BN_set_word(e, 65536);
            const int ok = EVP_PKEY_CTX_set1_rsa_keygen_pubexp(c, e);
            BN_free(e);
            return ok;
        },
        "key generation failed");
}

// ----------------------------------------------------- operation parameters

TEST(RsaParameters, ReadBackAsSetAndRefusedWithAReason) {
    Pkey mine = numora_key(2048);
    PkeyCtx c(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
    ASSERT_EQ(EVP_PKEY_sign_init(c.get()), 1);
    // The legacy names of `openssl pkeyutl -pkeyopt`, and the values back.
    for (auto [name, value] : {std::pair{"rsa_padding_mode", "pss"}, std::pair{"digest", "SHA384"},
                               std::pair{"rsa_pss_saltlen", "max"}, std::pair{"rsa_mgf1_md", "SHA1"}})
        EXPECT_GT(EVP_PKEY_CTX_ctrl_str(c.get(), name, value), 0) << name << " " << errors();
    int padding = 0, salt = 0;
    EXPECT_GT(EVP_PKEY_CTX_get_rsa_padding(c.get(), &padding), 0);
    EXPECT_EQ(padding, RSA_PKCS1_PSS_PADDING);
    EXPECT_GT(EVP_PKEY_CTX_get_rsa_pss_saltlen(c.get(), &salt), 0);
    EXPECT_EQ(salt, RSA_PSS_SALTLEN_MAX);
    char md[64] = "", mgf1[64] = "";
    OSSL_PARAM get[] = {OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_DIGEST, md, sizeof md),
                        OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_MGF1_DIGEST, mgf1, sizeof mgf1), OSSL_PARAM_END};
    ASSERT_EQ(EVP_PKEY_CTX_get_params(c.get(), get), 1);
    // The name that comes back is the provider's canonical one, not the spelling that was set:
    // SHA384 reads back as SHA2-384.
    EXPECT_STREQ(md, "SHA2-384");
    EXPECT_STREQ(mgf1, "SHA1");
    ERR_clear_error();

    struct Row {
        const char *name, *value, *reason;
    };
    const Row rows[] = {
        {"rsa_padding_mode", "oaep", "RSA signatures take PKCS#1 v1.5, PSS or no padding"},
        {"rsa_padding_mode", "x931", "RSA signatures take PKCS#1 v1.5, PSS or no padding"},
        {"rsa_padding_mode", "sideways", "unknown RSA padding mode"},
        {"rsa_pss_saltlen", "-7", "PSS salt length"},
        {"rsa_pss_saltlen", "lots", "PSS salt length"},
        {"digest", "NO-SUCH-DIGEST", "unknown digest"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + " " + r.value);
        // A fresh context for each row, so that a refused value cannot influence the next one.
        PkeyCtx s(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
        ASSERT_EQ(EVP_PKEY_sign_init(s.get()), 1);
        // In PSS mode the value itself is what gets judged; under another padding the refusal
        // could be about the mode.
        if (!std::strcmp(r.name, "rsa_pss_saltlen")) {
            ASSERT_GT(EVP_PKEY_CTX_ctrl_str(s.get(), "rsa_padding_mode", "pss"), 0);
        }
        EXPECT_LE(EVP_PKEY_CTX_ctrl_str(s.get(), r.name, r.value), 0);
        const std::string e = errors();
        EXPECT_NE(e.find(r.reason), std::string::npos) << e;
    }
}

TEST(RsaParameters, BuffersAndLengths) {
    Pkey mine = numora_key(2048);
    EVP_MD *sha256 = EVP_MD_fetch(ctx.lib, "SHA256", nullptr);
    PkeyCtx s(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
    ASSERT_EQ(EVP_PKEY_sign_init(s.get()), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_signature_md(s.get(), sha256), 1);
    const Bytes digest(32, 1), short_digest(31, 1);
    Bytes sig(256);
    // One byte less than the 256 that the signature needs. length is both input and output, so it
    // is set again before the next call.
    size_t length = 255;
    EXPECT_NE(EVP_PKEY_sign(s.get(), sig.data(), &length, digest.data(), digest.size()), 1);
    EXPECT_NE(errors().find("output buffer too small"), std::string::npos);
    length = 256;
    EXPECT_NE(EVP_PKEY_sign(s.get(), sig.data(), &length, short_digest.data(), short_digest.size()), 1);
    EXPECT_NE(errors().find("bad input length"), std::string::npos);
    // A ciphertext not of the modulus' length, and one not below n.
    const EncRow oaep{"oaep", nullptr, nullptr, nullptr};
    // 255 bytes fail on length. The next ciphertext has the right length, but 256 bytes of 0xff
    // make 2^2048 - 1, which no 2048-bit modulus exceeds, so it fails on its value.
    EXPECT_TRUE(crypt(false, mine.get(), numora_only, oaep, Bytes(255, 1)).empty());
    EXPECT_NE(errors().find("bad input length"), std::string::npos);
    EXPECT_TRUE(crypt(false, mine.get(), numora_only, oaep, Bytes(256, 0xff)).empty());
    EXPECT_NE(errors().find("not below the modulus"), std::string::npos);
    // A signature one byte short is answered with 0, as a bad signature is. The digest bytes
    // merely serve as a message here.
    EXPECT_EQ(digest_verify(mine.get(), numora_only, SigRow{"pkcs1", "SHA256", nullptr, nullptr}, digest, Bytes(255)),
              0);
    ERR_clear_error();
    // A message longer than the buffer given for it.
    const Bytes msg(40, 7);
    const Bytes ct = crypt(true, default_key(2048), default_only, oaep, msg);
    PkeyCtx d(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
    ASSERT_EQ(EVP_PKEY_decrypt_init(d.get()), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_rsa_padding(d.get(), RSA_PKCS1_OAEP_PADDING), 1);
    // One byte short of the 40-byte message. The calls are made directly because crypt sizes its
    // buffer itself. The same context then succeeds with 40 bytes: a failed attempt does not spoil
    // it, and room for the message is enough, without the 256 bytes of the modulus.
    Bytes out(39);
    size_t out_length = out.size();
    EXPECT_NE(EVP_PKEY_decrypt(d.get(), out.data(), &out_length, ct.data(), ct.size()), 1);
    EXPECT_NE(errors().find("output buffer too small"), std::string::npos);
    out.resize(40);
    out_length = out.size();
    EXPECT_EQ(EVP_PKEY_decrypt(d.get(), out.data(), &out_length, ct.data(), ct.size()), 1) << errors();
    EXPECT_EQ(out, msg);
    EVP_MD_free(sha256);
}

// The cipher's parameters read back: OpenSSL's defaults (SHA-1 for both
// OAEP digests, no label), then what was set.
TEST(RsaParameters, OaepReadBack) {
    Pkey mine = numora_key(2048);
    PkeyCtx c(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
    ASSERT_EQ(EVP_PKEY_decrypt_init(c.get()), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_rsa_padding(c.get(), RSA_PKCS1_OAEP_PADDING), 1);
    char md[64] = "", mgf1[64] = "";
    ASSERT_EQ(EVP_PKEY_CTX_get_rsa_oaep_md_name(c.get(), md, sizeof md), 1) << errors();
    ASSERT_EQ(EVP_PKEY_CTX_get_rsa_mgf1_md_name(c.get(), mgf1, sizeof mgf1), 1) << errors();
    EXPECT_STREQ(md, "SHA1");
    EXPECT_STREQ(mgf1, "SHA1");
    // The label is given in hex, so the six characters become three bytes.
    for (auto [name, value] : {std::pair{"rsa_oaep_md", "SHA512"}, std::pair{"rsa_mgf1_md", "SHA256"},
                               std::pair{"rsa_oaep_label", "0a0b0c"}})
        EXPECT_GT(EVP_PKEY_CTX_ctrl_str(c.get(), name, value), 0) << name << " " << errors();
    ASSERT_EQ(EVP_PKEY_CTX_get_rsa_oaep_md_name(c.get(), md, sizeof md), 1);
    ASSERT_EQ(EVP_PKEY_CTX_get_rsa_mgf1_md_name(c.get(), mgf1, sizeof mgf1), 1);
    EXPECT_STREQ(md, "SHA2-512");
    EXPECT_STREQ(mgf1, "SHA2-256");
    unsigned char *label = nullptr;
    // Returns the label's length and lends a pointer into the context, which must not be freed
    // here.
    ASSERT_EQ(EVP_PKEY_CTX_get0_rsa_oaep_label(c.get(), &label), 3);
    EXPECT_EQ(Bytes(label, label + 3), (Bytes{0x0a, 0x0b, 0x0c}));
    int padding = 0;
    EXPECT_GT(EVP_PKEY_CTX_get_rsa_padding(c.get(), &padding), 0);
    EXPECT_EQ(padding, RSA_PKCS1_OAEP_PADDING);
    // A copy of the key (EVP_PKEY_dup) decrypts as the key does.
    Pkey copy(EVP_PKEY_dup(mine.get()));
    ASSERT_NE(copy, nullptr) << errors();
    // The same settings as above, but here the label is written as raw bytes; none of them is
    // zero, so strlen finds all three.
    const EncRow row{"oaep", "SHA512", "SHA256", "\x0a\x0b\x0c"};
    const Bytes msg = bytes_of("copied");
    EXPECT_EQ(crypt(false, copy.get(), numora_only, row, crypt(true, default_key(2048), default_only, row, msg)), msg)
        << errors();
}

// ----------------------------------------------------------------------- DSA

// A DSA key of the default provider, its parameters made by numora: the
// default provider checks numora's parameter generation as it takes them.
EVP_PKEY *default_dsa_key() {
    // Built at the first call and reused, since generating parameters is slow. The pointer is
    // borrowed by callers; the map entry made below is what frees it.
    static EVP_PKEY *key = nullptr;
    if (!key) {
        // The strict query keeps the default provider from making the parameters that it is to
        // check afterwards.
        PkeyCtx gen(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", "provider=numora"));
        EVP_PKEY *params = nullptr;
        EXPECT_EQ(EVP_PKEY_paramgen_init(gen.get()), 1) << errors();
        EXPECT_EQ(EVP_PKEY_CTX_set_dsa_paramgen_bits(gen.get(), 1024), 1) << errors();   // q of 160 bits by default
        EXPECT_EQ(EVP_PKEY_generate(gen.get(), &params), 1) << errors();
        // Exports the parameters alone, as no key pair exists yet. The array is a copy, so the
        // numora object can be freed at once.
        Params numbers = key_params(params, EVP_PKEY_KEY_PARAMETERS);
        EVP_PKEY_free(params);
        PkeyCtx from(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", default_only));
        EVP_PKEY *theirs = nullptr;
        EXPECT_EQ(EVP_PKEY_fromdata_init(from.get()), 1);
        EXPECT_EQ(EVP_PKEY_fromdata(from.get(), &theirs, EVP_PKEY_KEY_PARAMETERS, numbers.get()), 1);
        PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, theirs, default_only));
        EXPECT_EQ(EVP_PKEY_param_check(check.get()), 1) << errors();
        // A context made from an object that holds just parameters generates a key pair on them.
        PkeyCtx keygen(EVP_PKEY_CTX_new_from_pkey(ctx.lib, theirs, default_only));
        EXPECT_EQ(EVP_PKEY_keygen_init(keygen.get()), 1);
        EXPECT_EQ(EVP_PKEY_generate(keygen.get(), &key), 1) << errors();
        EVP_PKEY_free(theirs);
        ctx.keys[-1] = key;   // freed with the others
    }
    return key;
}

// Copies the selected part of a default provider's DSA key into numora. The same selection serves
// export and import, so a caller can have a full key, the public half or the bare parameters.
Pkey numora_dsa_key(EVP_PKEY *theirs, int selection = EVP_PKEY_KEYPAIR) {
    Params params = key_params(theirs, selection);
    PkeyCtx c(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", numora_only));
    EVP_PKEY *key = nullptr;
    EXPECT_EQ(EVP_PKEY_fromdata_init(c.get()), 1);
    EXPECT_EQ(EVP_PKEY_fromdata(c.get(), &key, selection, params.get()), 1) << errors();
    EXPECT_STREQ(OSSL_PROVIDER_get0_name(EVP_PKEY_get0_provider(key)), "numora");
    return Pkey(key);
}

TEST(DsaSignature, BothWaysWithTheDefaultProvider) {
    EVP_PKEY *theirs = default_dsa_key();
    Pkey mine = numora_dsa_key(theirs);
    EXPECT_EQ(EVP_PKEY_eq(mine.get(), theirs), 1);
    EXPECT_EQ(EVP_PKEY_get_bits(mine.get()), 1024);
    EXPECT_EQ(EVP_PKEY_get_security_bits(mine.get()), EVP_PKEY_get_security_bits(theirs));
    EXPECT_EQ(EVP_PKEY_get_size(mine.get()), EVP_PKEY_get_size(theirs));
    PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, mine.get(), numora_only));
    EXPECT_EQ(EVP_PKEY_check(check.get()), 1) << errors();
    const Bytes msg = bytes_of("numora signs with DSA");
    // q has 160 bits here, so only SHA1 fits exactly; of the longer digests, DSA uses the leftmost
    // 160 bits, and both providers have to cut them alike.
    for (const char *digest : {"SHA1", "SHA224", "SHA256", "SHA512"}) {
        SCOPED_TRACE(digest);
        const uint64_t before = counter("numora-dsa-signatures");
        Bytes my_id, their_id;
        const Bytes sig = dsa_sign(mine.get(), numora_only, digest, msg, &my_id);
        ASSERT_FALSE(sig.empty()) << errors();
        EXPECT_EQ(counter("numora-dsa-signatures"), before + 1);
        // A DSA signature contains a fresh random number, so the two providers' signatures cannot
        // be compared byte for byte and each is verified by the other side.
        EXPECT_EQ(dsa_verify(theirs, default_only, digest, msg, sig), 1) << errors();
        EXPECT_EQ(dsa_verify(mine.get(), numora_only, digest, msg, dsa_sign(theirs, default_only, digest, msg, &their_id)),
                  1)
            << errors();
        EXPECT_FALSE(my_id.empty());
        EXPECT_EQ(my_id, their_id);
        // A BER form of the same signature: the SEQUENCE's length in long form.
        Bytes ber = sig;
        // With a 160-bit q the content is at most 46 bytes, which DER must write as a single
        // length byte. Inserting 0x81 turns 30 2e into 30 81 2e: the same length and the same
        // numbers, but not the shortest form, so the strict decoder has to reject it.
        ber.insert(ber.begin() + 1, 0x81);
        EXPECT_EQ(dsa_verify(mine.get(), numora_only, digest, msg, ber), 0);
        EXPECT_NE(errors().find("bad encoding"), std::string::npos);
    }
    // The public key alone verifies and signs nothing.
    Pkey pub = numora_dsa_key(theirs, EVP_PKEY_PUBLIC_KEY);
    EXPECT_EQ(dsa_verify(pub.get(), numora_only, "SHA256", msg, dsa_sign(theirs, default_only, "SHA256", msg)), 1);
    EXPECT_TRUE(dsa_sign(pub.get(), numora_only, "SHA256", msg).empty());
    EXPECT_NE(errors().find("signing needs a DSA private key"), std::string::npos);
}

TEST(DsaKeys, GeneratedParametersAndRefusals) {
    // A key from numora's parameters, made by numora and checked by OpenSSL.
    EVP_PKEY *theirs = default_dsa_key();
    // The temporary key dies at the end of this statement; the context keeps a reference of its
    // own to it.
    PkeyCtx gen(EVP_PKEY_CTX_new_from_pkey(ctx.lib, numora_dsa_key(theirs, EVP_PKEY_KEY_PARAMETERS).get(),
                                           "provider=numora"));
    ASSERT_EQ(EVP_PKEY_keygen_init(gen.get()), 1) << errors();
    EVP_PKEY *made = nullptr;
    ASSERT_EQ(EVP_PKEY_generate(gen.get(), &made), 1) << errors();
    Pkey key(made);
    Params numbers = key_params(key.get());
    PkeyCtx from(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", default_only));
    EVP_PKEY *back = nullptr;
    ASSERT_EQ(EVP_PKEY_fromdata_init(from.get()), 1);
    ASSERT_EQ(EVP_PKEY_fromdata(from.get(), &back, EVP_PKEY_KEYPAIR, numbers.get()), 1);
    PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, back, default_only));
    EXPECT_EQ(EVP_PKEY_check(check.get()), 1) << errors();
    EVP_PKEY_free(back);

    // Sizes outside FIPS 186-4's pairs.
    PkeyCtx odd(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", "provider=numora"));
    ASSERT_EQ(EVP_PKEY_paramgen_init(odd.get()), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_dsa_paramgen_bits(odd.get(), 2048), 1);
    ASSERT_EQ(EVP_PKEY_CTX_set_dsa_paramgen_q_bits(odd.get(), 160), 1);
    EVP_PKEY *none = nullptr;
    EXPECT_NE(EVP_PKEY_generate(odd.get(), &none), 1);
    EXPECT_NE(errors().find("not (2048, 160)"), std::string::npos);

    // y not g^x: imported (the numbers are in range), named by the check,
    // and no signature leaves: each fails its check with y.
    std::vector<BIGNUM *> kept;
    OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
    for (const char *name : {OSSL_PKEY_PARAM_FFC_P, OSSL_PKEY_PARAM_FFC_Q, OSSL_PKEY_PARAM_FFC_G,
                             OSSL_PKEY_PARAM_PUB_KEY, OSSL_PKEY_PARAM_PRIV_KEY}) {
        BIGNUM *v = nullptr;
        ASSERT_EQ(EVP_PKEY_get_bn_param(theirs, name, &v), 1);
        // Adding one changes the public number alone; x and the parameters remain those of a good
        // key.
        if (!std::strcmp(name, OSSL_PKEY_PARAM_PUB_KEY)) BN_add_word(v, 1);
        kept.push_back(v);
        OSSL_PARAM_BLD_push_BN(bld, name, v);
    }
    Params wrong(OSSL_PARAM_BLD_to_param(bld));
    OSSL_PARAM_BLD_free(bld);
    for (BIGNUM *v : kept) BN_free(v);
    PkeyCtx c(EVP_PKEY_CTX_new_from_name(ctx.lib, "DSA", numora_only));
    EVP_PKEY *bad = nullptr;
    ASSERT_EQ(EVP_PKEY_fromdata_init(c.get()), 1);
    ASSERT_EQ(EVP_PKEY_fromdata(c.get(), &bad, EVP_PKEY_KEYPAIR, wrong.get()), 1) << errors();
    Pkey bad_key(bad);
    // bad is still a plain pointer to the key that bad_key now owns, so it is used but not freed.
    PkeyCtx bad_check(EVP_PKEY_CTX_new_from_pkey(ctx.lib, bad, numora_only));
    EXPECT_EQ(EVP_PKEY_check(bad_check.get()), 0);
    EXPECT_NE(errors().find("y is not g^x mod p"), std::string::npos);
    const uint64_t before = counter("numora-dsa-signatures");
    EXPECT_TRUE(dsa_sign(bad, numora_only, "SHA256", bytes_of("x")).empty());
    EXPECT_NE(errors().find("private-key result failed its check"), std::string::npos);
    EXPECT_EQ(counter("numora-dsa-signatures"), before);
}

// ------------------------------------------------------------------- threads

// A server's workers share one key object: each signs with contexts of its
// own, all at once, alternating between two rows, and every signature
// verifies with the default provider.
void sign_in_threads(EVP_PKEY *mine, EVP_PKEY *theirs, const SigRow (&rows)[2], const char *count) {
    constexpr int threads = 8, each = 12;
    std::vector<std::vector<Bytes>> sigs(threads);
    // A message of one byte, t * 12 + i, which runs from 0 to 95 and so differs for every
    // signature.
    auto message = [](int t, int i) { return Bytes(1, static_cast<uint8_t>(t * each + i)); };
    const uint64_t before = counter(count);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // t is captured by value because the loop variable moves on while the thread runs.
            // Each thread appends to its own inner vector, and the outer one was sized beforehand
            // and does not change, so no lock is needed. A failed signature is stored empty and
            // shows up in the verification below.
            for (int i = 0; i < each; ++i) sigs[t].push_back(digest_sign(mine, numora_only, rows[i % 2], message(t, i)));
        });
    // All threads must have ended before the counter and the signatures are read. The count then
    // has to be higher by 8 * 12 = 96, which also shows that no increment was lost between
    // threads.
    for (std::thread &t : pool) t.join();
    EXPECT_EQ(counter(count), before + threads * each);
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < each; ++i)
            EXPECT_EQ(digest_verify(theirs, default_only, rows[i % 2], message(t, i), sigs[t][i]), 1)
                << "thread " << t << ", signature " << i;
}

TEST(RsaThreads, ThreadsSignWithOneKeyAtOnce) {
    const SigRow rows[2] = {{"pkcs1", "SHA256", nullptr, nullptr}, {"pss", "SHA256", "digest", nullptr}};
    // The temporary key lives until the call returns, and by then its threads have been joined.
    sign_in_threads(numora_key(2048).get(), default_key(2048), rows, "numora-rsa-private-operations");
}

TEST(DsaThreads, ThreadsSignWithOneKeyAtOnce) {
    // The null padding marks DSA rows. SHA256 is longer than the 160-bit q and gets shortened,
    // while SHA1 fits it exactly.
    const SigRow rows[2] = {{nullptr, "SHA256", nullptr, nullptr}, {nullptr, "SHA1", nullptr, nullptr}};
    EVP_PKEY *theirs = default_dsa_key();
    sign_in_threads(numora_dsa_key(theirs).get(), theirs, rows, "numora-dsa-signatures");
}

}  // namespace
