// RSA encryption: OAEP (label, digest and MGF1 digest; SHA-1 for both by
// default, as OpenSSL), PKCS#1 v1.5 and no padding.
//
// A bad PKCS#1 v1.5 or OAEP block is found by the schemes' decoders, which
// check the whole block and combine the verdicts with masks: every bad
// padding gives the one error "decryption failed", with no exit that
// depends on where the padding went wrong. That is what OpenSSL 3.0 does
// too: an error for a bad block. Its implicit rejection (a random message
// derived from the ciphertext in place of the error) arrived only in
// OpenSSL 3.2; numora does not offer it.
#include <openssl/core_names.h>
#include <openssl/params.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "hash.h"
#include "numora/pk/rsa_padding.h"
#include "rsa_key.h"

namespace numora::provider {

namespace {

// Implements RSA encryption and decryption behind libcrypto's asymmetric cipher interface. An
// RsaCipher is created, bound to a key and a direction by an init call, adjusted through
// parameters, and then used by encrypt or decrypt, which refuse a context initialised for the
// other direction. Encryption pads the input to the modulus' length and applies the public key;
// decryption applies the private key and then removes the padding. The extern entry points wrap
// this work in guarded, so that exceptions become an error and 0.
enum class Operation { none, encrypt, decrypt };

// Copying this struct is how a context is duplicated, so its members must copy correctly by
// themselves: the key and the digests are shared as constant objects, the label is copied.
struct RsaCipher {
    const ProviderContext *prov = nullptr;
    std::shared_ptr<const RsaNumbers> key;
    Operation operation = Operation::none;
    int padding = RSA_PKCS1_PADDING;
    Hash md, mgf1;   // OAEP's; null: SHA-1 (md), md's (mgf1)
    Bytes label;
    // Zero means that no version was set. TLS decryption requires the client's version, while the
    // negotiated one is optional.
    unsigned int client_version = 0, negotiated_version = 0;   // TLS's RSA key exchange
};

RsaCipher *context(void *ctx) { return static_cast<RsaCipher *>(ctx); }

void *rsa_cipher_newctx(void *provctx) {
    auto *c = new (std::nothrow) RsaCipher;
    if (c) c->prov = static_cast<const ProviderContext *>(provctx);
    return c;
}

void rsa_cipher_freectx(void *ctx) { delete context(ctx); }

void *rsa_cipher_dupctx(void *ctx) {
    try {
        return new RsaCipher(*context(ctx));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

int rsa_cipher_set_ctx_params(void *ctx, const OSSL_PARAM params[]);

// Binds the context to a key and puts the settings back to their defaults, so a reused context
// carries no label, digest or version over from its last use. The key checks come first and leave
// the old state untouched when they fail.
int init(RsaCipher *c, void *provkey, Operation operation, const OSSL_PARAM params[]) {
    const auto *key = static_cast<const RsaKeyObject *>(provkey);
    if (!key || !key->numbers) {
        NUMORA_RAISE(c->prov, reason_no_key, "no RSA key");
        return 0;
    }
    if (operation == Operation::decrypt && !key->numbers->private_key) {
        NUMORA_RAISE(c->prov, reason_no_key, "decryption needs an RSA private key");
        return 0;
    }
    // Sharing the numbers keeps them alive even if the caller frees the key object before the
    // operation.
    c->key = key->numbers;
    // This must precede the parameters: set_params accepts TLS padding just when the operation is
    // already decrypt.
    c->operation = operation;
    c->padding = RSA_PKCS1_PADDING;
    c->md.reset();
    c->mgf1.reset();
    c->label.clear();
    c->client_version = c->negotiated_version = 0;
    return rsa_cipher_set_ctx_params(c, params);
}

// The context is dereferenced for prov before guarded starts, so ctx must not be null.
int rsa_encrypt_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::encrypt, params); });
}
int rsa_decrypt_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::decrypt, params); });
}

// OAEP's digest, SHA-1 unless one was set.
bool oaep_md(RsaCipher *c) {
    // The default is fetched on first need and then stored, so later calls reuse it and get_params
    // reports the same digest.
    if (!c->md) c->md = EvpHash::fetch(c->prov, "SHA1", nullptr);
    return c->md != nullptr;
}

int encrypt(RsaCipher *c, unsigned char *out, size_t *outlen, size_t outsize, std::span<const uint8_t> in) {
    if (c->operation != Operation::encrypt) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "RSA encryption");
        return 0;
    }
    const size_t k = c->key->public_key->bytes();
    const int32_t bits = c->key->public_key->bits();
    // A null buffer is a size query, answered before the padding or input is looked at: a 2048-bit
    // key gives 256.
    if (!out) {
        *outlen = k;
        return 1;
    }
    if (outsize < k) {
        NUMORA_RAISE(c->prov, reason_buffer_too_small, "an RSA ciphertext has %zu bytes, the buffer %zu", k, outsize);
        return 0;
    }
    Bytes block;
    switch (c->padding) {
    case RSA_PKCS1_OAEP_PADDING: {
        if (!oaep_md(c)) return 0;
        // An unset MGF1 digest is passed on as null, not replaced by md here; get_params likewise
        // reports md's name for it.
        const pk::OaepParams params{c->md.get(), c->mgf1 ? c->mgf1.get() : nullptr, c->label};
        if (!NUMORA_RAISE_STATUS(c->prov, pk::oaep_encode(params, in, bits, pk::library_random(), block), "OAEP"))
            return 0;
        break;
    }
    case RSA_PKCS1_PADDING:
        if (!NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_encrypt_encode(in, bits, pk::library_random(), block), "PKCS#1 v1.5"))
            return 0;
        break;
    case RSA_NO_PADDING:
        // Nothing is padded in this mode, so the caller supplies the full width, leading zeros
        // included: 256 bytes for a 2048-bit key.
        if (in.size() != k) {
            NUMORA_RAISE(c->prov, reason_bad_input_length, "without padding the input has the modulus' %zu bytes", k);
            return 0;
        }
        block.assign(in.begin(), in.end());
        break;
    // set_params already refuses other modes for encryption; this case keeps an unpadded, empty
    // block from reaching the key should a new mode be let through there.
    default:
        NUMORA_RAISE(c->prov, reason_unsupported, "padding mode %d for RSA encryption", c->padding);
        return 0;
    }
    if (!NUMORA_RAISE_STATUS(c->prov, c->key->public_key->apply(block, std::span<uint8_t>(out, k)), "RSA encryption"))
        return 0;
    *outlen = k;
    return 1;
}

int rsa_encrypt(void *ctx, unsigned char *out, size_t *outlen, size_t outsize, const unsigned char *in,
                size_t inlen) {
    return guarded(context(ctx)->prov, [&] {
        return encrypt(context(ctx), out, outlen, outsize, std::span<const uint8_t>(in, inlen));
    });
}

// TLS's RSA key exchange (RFC 5246, 7.4.7.1): the 48-byte premaster secret
// with the client's version in front, and in place of anything else (a bad
// padding, another length, another version) 48 random bytes, with no error
// and without a branch on which it was, so that a server's answers tell an
// attacker nothing about the block (Bleichenbacher). The negotiated
// version is taken too, as OpenSSL does for old clients.
constexpr size_t tls_premaster_length = 48;

// Writes 48 bytes to out whether or not the block was good, and returns false just when the random
// source fails. The padding's verdict goes into a mask and is not raised, so the caller cannot
// report it by accident.
bool tls_premaster(RsaCipher *c, std::span<const uint8_t> block, int32_t bits, unsigned char *out) {
    uint8_t substitute[tls_premaster_length];
    // The substitute is drawn before the block is decoded, so neither the use of the random source
    // nor its failure depends on the padding.
    if (!pk::library_random().fill(substitute)) {
        NUMORA_RAISE_STATUS(c->prov, pk::Status::random_failed, "TLS decryption");
        return false;
    }
    Bytes message;
    const pk::Status status = pk::pkcs1_decrypt_decode(block, bits, message);
    // The length is noted before the resize, which would otherwise make a message of another
    // length look like 48 bytes. The resize in turn keeps the indexing below in bounds for an
    // empty message.
    const size_t length = message.size();
    message.resize(tls_premaster_length);   // zeros where the block was bad
    // All ones when a == b (both below 2^31), without a branch.
    auto equal = [](unsigned a, unsigned b) {
        // For a == b the XOR is 0, subtracting 1 gives 0xffffffff, its top bit is 1, and 0 - 1 is
        // cut to 0xff. For 3 and 1 the XOR is 2, less 1 is 1, the top bit is 0, and the result is
        // 0x00.
        return static_cast<uint8_t>(0u - ((((a ^ b) - 1u) >> 31) & 1u));
    };
    // The version is the first two bytes, high byte first: 03 03 gives 0x0303, the TLS 1.2
    // version.
    const unsigned version = (unsigned(message[0]) << 8) | message[1];
    uint8_t good = equal(static_cast<unsigned>(status), static_cast<unsigned>(pk::Status::ok)) &
                   equal(static_cast<unsigned>(length), tls_premaster_length);
    uint8_t version_good = equal(version, c->client_version & 0xffffu);
    // This branch depends on a setting and not on the decrypted block. Without it, an unset
    // version of 0 would accept a message starting with 00 00.
    if (c->negotiated_version != 0) version_good |= equal(version, c->negotiated_version & 0xffffu);
    good &= version_good;
    // The mask good is 0xff or 0x00, so one of the two terms is zero in each byte: 0xff keeps the
    // message, 0x00 the substitute.
    for (size_t i = 0; i < tls_premaster_length; ++i)
        out[i] = static_cast<uint8_t>((good & message[i]) | (~good & substitute[i]));
    // Both buffers are wiped, since comparing either with the output would show which one was
    // chosen.
    OPENSSL_cleanse(message.data(), message.size());
    OPENSSL_cleanse(substitute, sizeof substitute);
    return true;
}

// Settles what can be refused from the settings and the ciphertext's length before using the
// private key. After that, the decoder's verdict is held in status until the decrypted block has
// been wiped.
int decrypt(RsaCipher *c, unsigned char *out, size_t *outlen, size_t outsize, std::span<const uint8_t> in) {
    if (c->operation != Operation::decrypt) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "RSA decryption");
        return 0;
    }
    const size_t k = c->key->public_key->bytes();
    const int32_t bits = c->key->public_key->bits();
    // The size query gives the modulus' length as an upper bound, because the message's real
    // length is known just after decryption.
    if (!out) {
        *outlen = k;
        return 1;
    }
    // Refusing other modes here is what lets the default case of the later switch stand for
    // RSA_NO_PADDING alone.
    if (c->padding != RSA_PKCS1_OAEP_PADDING && c->padding != RSA_PKCS1_PADDING && c->padding != RSA_NO_PADDING &&
        c->padding != RSA_PKCS1_WITH_TLS_PADDING) {
        NUMORA_RAISE(c->prov, reason_unsupported, "padding mode %d for RSA decryption", c->padding);
        return 0;
    }
    // tls_premaster writes straight into out with no size of its own to check, so the 48 bytes of
    // room must be established here.
    if (c->padding == RSA_PKCS1_WITH_TLS_PADDING && (c->client_version == 0 || outsize < tls_premaster_length)) {
        NUMORA_RAISE(c->prov, reason_bad_parameter, "TLS decryption needs the client's version and 48 bytes of room");
        return 0;
    }
    // Fetching now means that a missing digest is reported before the private key is used, not
    // halfway through.
    if (c->padding == RSA_PKCS1_OAEP_PADDING && !oaep_md(c)) return 0;
    // A ciphertext has exactly k bytes (RFC 8017, 7.1.2 and 7.2.2, step 1).
    if (in.size() != k) {
        NUMORA_RAISE(c->prov, reason_bad_input_length, "an RSA ciphertext has the modulus' %zu bytes, not %zu", k,
              in.size());
        return 0;
    }
    Bytes block(k), message;
    if (!NUMORA_RAISE_STATUS(c->prov, rsa_private(*c->key, in, block), "RSA private key")) return 0;
    pk::Status status = pk::Status::ok;
    switch (c->padding) {
    case RSA_PKCS1_OAEP_PADDING: {
        const pk::OaepParams params{c->md.get(), c->mgf1 ? c->mgf1.get() : nullptr, c->label};
        status = pk::oaep_decode(params, block, bits, message);
        break;
    }
    case RSA_PKCS1_PADDING: status = pk::pkcs1_decrypt_decode(block, bits, message); break;
    // This path leaves early because the result is already in out. A bad padding does not show in
    // the return value: done is false just for a random source failure.
    case RSA_PKCS1_WITH_TLS_PADDING: {
        const bool done = tls_premaster(c, block, bits, out);
        OPENSSL_cleanse(block.data(), block.size());
        if (done) *outlen = tls_premaster_length;
        return done;
    }
    default: message = block; break;
    }
    // Wiping comes before the status test so that the failing path clears the padded plaintext as
    // well.
    OPENSSL_cleanse(block.data(), block.size());
    if (!NUMORA_RAISE_STATUS(c->prov, status, "RSA decryption")) return 0;
    // The room is compared with the message and not with the modulus: a 32-byte key wrapped under
    // a 2048-bit modulus fits a 32-byte buffer. On failure outlen keeps its old value.
    if (outsize < message.size()) {
        NUMORA_RAISE(c->prov, reason_buffer_too_small, "the message has %zu bytes, the buffer %zu", message.size(), outsize);
        OPENSSL_cleanse(message.data(), message.size());
        return 0;
    }
    std::copy(message.begin(), message.end(), out);
    *outlen = message.size();
    OPENSSL_cleanse(message.data(), message.size());
    return 1;
}

int rsa_decrypt(void *ctx, unsigned char *out, size_t *outlen, size_t outsize, const unsigned char *in,
                size_t inlen) {
    return guarded(context(ctx)->prov, [&] {
        return decrypt(context(ctx), out, outlen, outsize, std::span<const uint8_t>(in, inlen));
    });
}

// ---------------------------------------------------------------- parameters

int get_params(RsaCipher *c, OSSL_PARAM params[]) {
    OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_PAD_MODE)) && !set_pad_mode(p, c->padding)) return 0;
    // Asking for the digest can change the context: if none was set, SHA-1 is fetched and kept.
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST))) {
        if (!oaep_md(c) || !OSSL_PARAM_set_utf8_string(p, c->md->openssl_name())) return 0;
    }
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST))) {
        if (!oaep_md(c)) return 0;
        if (!OSSL_PARAM_set_utf8_string(p, (c->mgf1 ? c->mgf1 : c->md)->openssl_name())) return 0;
    }
    // The caller receives a pointer into the context's own label and not a copy. It stops being
    // valid when the label is replaced, or when the context is initialised again or freed.
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_OAEP_LABEL)) &&
        !OSSL_PARAM_set_octet_ptr(p, c->label.empty() ? nullptr : c->label.data(), c->label.size()))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_TLS_CLIENT_VERSION)) &&
        !OSSL_PARAM_set_uint(p, c->client_version))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_ASYM_CIPHER_PARAM_TLS_NEGOTIATED_VERSION)) &&
        !OSSL_PARAM_set_uint(p, c->negotiated_version))
        return 0;
    return 1;
}

int rsa_cipher_get_ctx_params(void *ctx, OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return get_params(context(ctx), params); });
}

// Works in two stages: the parameters are read and checked into locals, and the context is changed
// just after the last check has passed. A call that fails on its final parameter therefore leaves
// the earlier settings in force. Null parameters count as success, which lets the init calls pass
// theirs on unexamined.
int set_params(RsaCipher *c, const OSSL_PARAM params[]) {
    if (!params) return 1;
    const OSSL_PARAM *p;
    int padding = c->padding;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_PAD_MODE))) {
        if (!get_pad_mode(c->prov, p, padding)) return 0;
        // TLS padding depends on the operation, so it is refused before a decrypt init as well as
        // for encryption.
        if (padding != RSA_PKCS1_OAEP_PADDING && padding != RSA_PKCS1_PADDING && padding != RSA_NO_PADDING &&
            !(padding == RSA_PKCS1_WITH_TLS_PADDING && c->operation == Operation::decrypt)) {
            NUMORA_RAISE(c->prov, reason_unsupported,
                  "RSA encryption takes OAEP, PKCS#1 v1.5 or no padding, and TLS's for decryption (mode %d)", padding);
            return 0;
        }
    }
    unsigned int client_version = c->client_version, negotiated_version = c->negotiated_version;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_TLS_CLIENT_VERSION)) &&
        !OSSL_PARAM_get_uint(p, &client_version))
        return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_TLS_NEGOTIATED_VERSION)) &&
        !OSSL_PARAM_get_uint(p, &negotiated_version))
        return 0;
    std::string mdname, mdprops, mgf1name, mgf1props;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST)) && !get_utf8(p, mdname)) return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST_PROPS)) && !get_utf8(p, mdprops))
        return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST)) && !get_utf8(p, mgf1name))
        return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST_PROPS)) && !get_utf8(p, mgf1props))
        return 0;
    Bytes label;
    // Presence is tracked apart from the content, so that an empty label can replace an earlier
    // one.
    const bool has_label = (p = OSSL_PARAM_locate_const(params, OSSL_ASYM_CIPHER_PARAM_OAEP_LABEL)) != nullptr;
    if (has_label) {
        const void *data = nullptr;
        size_t length = 0;
        if (!OSSL_PARAM_get_octet_string_ptr(p, &data, &length)) {
            NUMORA_RAISE(c->prov, reason_bad_parameter, "the OAEP label is not an octet string");
            return 0;
        }
        // The octets belong to the caller's parameter array, so the context needs its own copy.
        label.assign(static_cast<const uint8_t *>(data), static_cast<const uint8_t *>(data) + length);
    }
    Hash md, mgf1;
    // A property query takes effect just together with a digest name in the same call; given alone
    // it is read and then dropped. An empty name counts as no name, an empty query as no query.
    if (!mdname.empty() && !(md = EvpHash::fetch(c->prov, mdname.c_str(), mdprops.empty() ? nullptr : mdprops.c_str())))
        return 0;
    if (!mgf1name.empty() &&
        !(mgf1 = EvpHash::fetch(c->prov, mgf1name.c_str(), mgf1props.empty() ? nullptr : mgf1props.c_str())))
        return 0;
    c->padding = padding;
    c->client_version = client_version;
    c->negotiated_version = negotiated_version;
    // A digest that was not named keeps its earlier value, so a caller can change the MGF1 digest
    // without repeating the OAEP one.
    if (md) c->md = std::move(md);
    if (mgf1) c->mgf1 = std::move(mgf1);
    if (has_label) c->label = std::move(label);
    return 1;
}

// init reaches this from inside another guarded call. The nesting is harmless: an exception is
// turned into 0 here, and init returns that 0.
int rsa_cipher_set_ctx_params(void *ctx, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return set_params(context(ctx), params); });
}

// The label is declared as an octet pointer here but as an octet string in settable, because
// get_params lends the context's memory while set_params copies the caller's.
const OSSL_PARAM gettable[] = {
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_PAD_MODE, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST, nullptr, 0),
    OSSL_PARAM_octet_ptr(OSSL_ASYM_CIPHER_PARAM_OAEP_LABEL, nullptr, 0),
    OSSL_PARAM_uint(OSSL_ASYM_CIPHER_PARAM_TLS_CLIENT_VERSION, nullptr),
    OSSL_PARAM_uint(OSSL_ASYM_CIPHER_PARAM_TLS_NEGOTIATED_VERSION, nullptr),
    OSSL_PARAM_END,
};
// The two property queries appear just in this list: they are used up by the fetch and not stored,
// so they cannot be read back.
const OSSL_PARAM settable[] = {
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_PAD_MODE, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_OAEP_DIGEST_PROPS, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_ASYM_CIPHER_PARAM_MGF1_DIGEST_PROPS, nullptr, 0),
    OSSL_PARAM_octet_string(OSSL_ASYM_CIPHER_PARAM_OAEP_LABEL, nullptr, 0),
    OSSL_PARAM_uint(OSSL_ASYM_CIPHER_PARAM_TLS_CLIENT_VERSION, nullptr),
    OSSL_PARAM_uint(OSSL_ASYM_CIPHER_PARAM_TLS_NEGOTIATED_VERSION, nullptr),
    OSSL_PARAM_END,
};
const OSSL_PARAM *rsa_cipher_gettable_ctx_params(void *, void *) { return gettable; }
const OSSL_PARAM *rsa_cipher_settable_ctx_params(void *, void *) { return settable; }

}  // namespace

// fn erases the function types, and libcrypto casts each entry back according to its id. The
// compiler therefore cannot notice a function whose signature does not fit its id, and the pairs
// must be checked by hand. The entry with id 0 ends the table.
const OSSL_DISPATCH rsa_asym_cipher_functions[] = {
    {OSSL_FUNC_ASYM_CIPHER_NEWCTX, fn(rsa_cipher_newctx)},
    {OSSL_FUNC_ASYM_CIPHER_FREECTX, fn(rsa_cipher_freectx)},
    {OSSL_FUNC_ASYM_CIPHER_DUPCTX, fn(rsa_cipher_dupctx)},
    {OSSL_FUNC_ASYM_CIPHER_ENCRYPT_INIT, fn(rsa_encrypt_init)},
    {OSSL_FUNC_ASYM_CIPHER_ENCRYPT, fn(rsa_encrypt)},
    {OSSL_FUNC_ASYM_CIPHER_DECRYPT_INIT, fn(rsa_decrypt_init)},
    {OSSL_FUNC_ASYM_CIPHER_DECRYPT, fn(rsa_decrypt)},
    {OSSL_FUNC_ASYM_CIPHER_GET_CTX_PARAMS, fn(rsa_cipher_get_ctx_params)},
    {OSSL_FUNC_ASYM_CIPHER_GETTABLE_CTX_PARAMS, fn(rsa_cipher_gettable_ctx_params)},
    {OSSL_FUNC_ASYM_CIPHER_SET_CTX_PARAMS, fn(rsa_cipher_set_ctx_params)},
    {OSSL_FUNC_ASYM_CIPHER_SETTABLE_CTX_PARAMS, fn(rsa_cipher_settable_ctx_params)},
    {0, nullptr},
};

}  // namespace numora::provider
