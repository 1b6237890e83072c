// RSA signatures: PKCS#1 v1.5 (with the digest's DigestInfo, or over raw
// data when no digest is set), PSS and no padding; on a given digest, over a
// message (digest-sign and digest-verify) and verify-recover. The context
// parameters and their defaults are OpenSSL 3.0's.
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

// Signs, verifies and recovers RSA signatures for OpenSSL, with an RsaSignature context for the
// state between calls. An init call takes a share of the key's numbers, resets the settings and
// applies the given parameters; the operations refuse a context started for another one. Signing
// encodes a block by the padding and passes it to rsa_private, while verifying applies the public
// key first and then checks the block. The digest-sign and digest-verify calls hash the message in
// the context's stream and hand the digest to the same sign and verify. This enum records which
// init ran.
enum class Operation { none, sign, verify, verify_recover };

struct RsaSignature {
    const ProviderContext *prov = nullptr;
    std::string properties;
    // Shared ownership: the context can go on after the key object was freed or given other
    // numbers.
    std::shared_ptr<const RsaNumbers> key;
    Operation operation = Operation::none;
    int padding = RSA_PKCS1_PADDING;
    Hash md, mgf1;                     // mgf1 null: md's
    int salt = RSA_PSS_SALTLEN_AUTO;   // signing: max; verifying: what the signature carries
    // Set by digest_init after its parameters were applied, cleared by init. While it is set,
    // set_params refuses a different digest and the mode without padding.
    bool md_fixed = false;             // digest-sign: the digest stays the one init named
    DigestStream stream;               // digest-sign's running digest
};

RsaSignature *context(void *ctx) { return static_cast<RsaSignature *>(ctx); }

void *rsa_sig_newctx(void *provctx, const char *propq) {
    try {
        auto *c = new RsaSignature;
        c->prov = static_cast<const ProviderContext *>(provctx);
        // An empty string stands for no property query; it is turned into null before a digest is
        // fetched.
        c->properties = propq ? propq : "";
        return c;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void rsa_sig_freectx(void *ctx) { delete context(ctx); }

// The copy shares the key's numbers but has its own running digest, so a caller can finish the
// copy and go on feeding the original. A field added to RsaSignature has to be added here too.
void *rsa_sig_dupctx(void *ctx) {
    const RsaSignature *from = context(ctx);
    auto *copy = new (std::nothrow) RsaSignature;
    if (!copy) return nullptr;
    try {
        copy->prov = from->prov;
        copy->properties = from->properties;
    } catch (const std::bad_alloc &) {
        delete copy;
        return nullptr;
    }
    copy->key = from->key;
    copy->operation = from->operation;
    copy->padding = from->padding;
    copy->md = from->md;
    copy->mgf1 = from->mgf1;
    copy->salt = from->salt;
    copy->md_fixed = from->md_fixed;
    // The stream reports failure by its return value and not by an exception, hence the separate
    // check. Without it a copy could finish with the digest of the wrong data.
    if (!copy->stream.copy_from(from->stream)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// The digest is fetched into a local first, so an unknown name leaves c->md as it was.
bool set_md(RsaSignature *c, const char *name, const char *properties) {
    Hash md = EvpHash::fetch(c->prov, name, properties && *properties ? properties : nullptr);
    if (!md) return false;
    c->md = std::move(md);
    return true;
}

// Declared early because init applies its parameters through it.
int rsa_sig_set_ctx_params(void *ctx, const OSSL_PARAM params[]);

// The key is checked before anything is changed. The resets come before the parameters, so that a
// context used again starts from the defaults and not from the padding, digest or salt of its last
// operation, and the parameters given now win over the defaults.
bool init(RsaSignature *c, void *provkey, Operation operation, const OSSL_PARAM params[]) {
    const auto *key = static_cast<const RsaKeyObject *>(provkey);
    if (!key || !key->numbers) {
        NUMORA_RAISE(c->prov, reason_no_key, "no RSA key");
        return false;
    }
    if (operation == Operation::sign && !key->numbers->private_key) {
        NUMORA_RAISE(c->prov, reason_no_key, "signing needs an RSA private key");
        return false;
    }
    c->key = key->numbers;
    c->operation = operation;
    c->padding = RSA_PKCS1_PADDING;
    c->md.reset();
    c->mgf1.reset();
    c->salt = RSA_PSS_SALTLEN_AUTO;
    c->md_fixed = false;
    c->stream.reset();
    return rsa_sig_set_ctx_params(c, params) == 1;
}

int rsa_sign_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::sign, params); });
}
int rsa_verify_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::verify, params); });
}
int rsa_verify_recover_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov,
                   [&] { return init(context(ctx), provkey, Operation::verify_recover, params); });
}

// The schemes' salt length for OpenSSL's: the named ones are negative.
long pss_salt(const RsaSignature *c) {
    // "Auto" depends on the direction: signing takes the longest salt that fits, while any other
    // operation leaves the length to be found in the signature. A plain number, such as 32, passes
    // through unchanged.
    switch (c->salt) {
    case RSA_PSS_SALTLEN_DIGEST: return pk::pss_salt_digest;
    case RSA_PSS_SALTLEN_MAX: return pk::pss_salt_max;
    case RSA_PSS_SALTLEN_AUTO: return c->operation == Operation::sign ? pk::pss_salt_max : pk::pss_salt_auto;
    default: return c->salt;
    }
}

// PSS without a digest set: OpenSSL's default, SHA-1.
bool pss_digest(RsaSignature *c) {
    // The default is stored in the context and not just used once, so later calls find it and the
    // digest parameter reports it.
    if (!c->md && !set_md(c, "SHA1", c->properties.c_str())) return false;
    return true;
}

// TLS 1.0 and 1.1 sign the MD5 and SHA-1 digests side by side, padded as
// raw data: no DigestInfo.
bool raw_digest(const RsaSignature *c) { return !c->md || c->md->name() == "md5-sha1"; }

// Without a digest any length passes here, since the raw encoding gets the data as it is. With one
// the length must fit exactly: 32 bytes for SHA-256, or 36 for md5-sha1, which is 16 + 20. The
// DigestInfo test applies to PKCS#1 v1.5 alone, as PSS does not use one.
bool check_digest_length(const RsaSignature *c, size_t length) {
    if (c->padding == RSA_PKCS1_PADDING && !raw_digest(c) && c->md->digest_info().empty()) {
        NUMORA_RAISE(c->prov, reason_digest_not_allowed, "%s has no DigestInfo for PKCS#1 v1.5 signatures",
              c->md->openssl_name());
        return false;
    }
    if (c->md && length != c->md->length()) {
        NUMORA_RAISE(c->prov, reason_bad_input_length, "a %s digest has %zu bytes, not %zu", c->md->openssl_name(),
              c->md->length(), length);
        return false;
    }
    return true;
}

// The block a signature of tbs encodes.
bool signature_block(RsaSignature *c, std::span<const uint8_t> tbs, Bytes &block) {
    // The encodings get the size in bits and not in bytes, because a modulus need not fill its top
    // byte: 2047 and 2048 bits both take 256 bytes.
    const int32_t bits = c->key->public_key->bits();
    switch (c->padding) {
    case RSA_PKCS1_PADDING:
        if (!check_digest_length(c, tbs.size())) return false;
        if (raw_digest(c))
            return NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_signature_encode_raw(tbs, bits, block), "PKCS#1 v1.5");
        return NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_signature_encode(*c->md, tbs, bits, block), "PKCS#1 v1.5");
    case RSA_PKCS1_PSS_PADDING: {
        // The order matters: pss_digest may set the digest that check_digest_length then measures
        // against. With no digest named, the input must have SHA-1's 20 bytes.
        if (!pss_digest(c) || !check_digest_length(c, tbs.size())) return false;
        // A null second digest means that MGF1 uses the message's own, as the note on the mgf1
        // field says.
        const pk::PssParams params{c->md.get(), c->mgf1 ? c->mgf1.get() : nullptr, pss_salt(c)};
        return NUMORA_RAISE_STATUS(c->prov, pk::pss_encode(params, tbs, bits, pk::library_random(), block), "PSS");
    }
    case RSA_NO_PADDING:
        // Nothing is padded or cut here, so the input has to be a whole block already: 256 bytes
        // for a 2048-bit key. A digest set in the context plays no part.
        if (tbs.size() != c->key->public_key->bytes()) {
            NUMORA_RAISE(c->prov, reason_bad_input_length, "without padding the input has the modulus' %zu bytes",
                  c->key->public_key->bytes());
            return false;
        }
        block.assign(tbs.begin(), tbs.end());
        return true;
    default:
        NUMORA_RAISE(c->prov, reason_unsupported, "padding mode %d for RSA signatures", c->padding);
        return false;
    }
}

// Shared by rsa_sign and rsa_digest_sign_final. A null sig is a question for the length and is
// answered without touching tbs or the key's private part, but the context must have been started
// for signing even for that.
int sign(RsaSignature *c, unsigned char *sig, size_t *siglen, size_t sigsize, std::span<const uint8_t> tbs) {
    if (c->operation != Operation::sign) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "RSA signing");
        return 0;
    }
    const size_t k = c->key->public_key->bytes();
    if (!sig) {
        *siglen = k;
        return 1;
    }
    // The buffer may be larger than the signature, but rsa_private gets a span of exactly k bytes
    // of it. The length is reported to the caller only after the private operation succeeded.
    if (sigsize < k) {
        NUMORA_RAISE(c->prov, reason_buffer_too_small, "an RSA signature has %zu bytes, the buffer %zu", k, sigsize);
        return 0;
    }
    Bytes block;
    if (!signature_block(c, tbs, block)) return 0;
    if (!NUMORA_RAISE_STATUS(c->prov, rsa_private(*c->key, block, std::span<uint8_t>(sig, k)), "RSA private key")) return 0;
    *siglen = k;
    return 1;
}

int rsa_sign(void *ctx, unsigned char *sig, size_t *siglen, size_t sigsize, const unsigned char *tbs,
             size_t tbslen) {
    return guarded(context(ctx)->prov,
                   [&] { return sign(context(ctx), sig, siglen, sigsize, std::span<const uint8_t>(tbs, tbslen)); });
}

// s^e mod n for a signature of the modulus' length; false for any other
// signature (which verifies as bad).
bool public_block(RsaSignature *c, std::span<const uint8_t> sig, Bytes &block) {
    // The length must be exact: a signature whose leading zero byte was dropped has 255 bytes for
    // a 2048-bit key and is refused rather than filled up.
    const size_t k = c->key->public_key->bytes();
    if (sig.size() != k) {
        NUMORA_RAISE(c->prov, reason_bad_input_length, "an RSA signature has the modulus' %zu bytes, not %zu", k, sig.size());
        return false;
    }
    // The output span needs its full size before the call, as apply writes into the block and does
    // not grow it.
    block.assign(k, 0);
    return NUMORA_RAISE_STATUS(c->prov, c->key->public_key->apply(sig, block), "RSA signature");
}

// The public operation runs first, for each padding alike, and only the check of the resulting
// block differs. A return of 1 means a good signature; a bad one and an error both give 0 and
// differ only in the error raised.
int verify(RsaSignature *c, std::span<const uint8_t> sig, std::span<const uint8_t> tbs) {
    if (c->operation != Operation::verify) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "RSA verification");
        return 0;
    }
    Bytes block;
    if (!public_block(c, sig, block)) return 0;
    const int32_t bits = c->key->public_key->bits();
    switch (c->padding) {
    case RSA_PKCS1_PADDING:
        if (!check_digest_length(c, tbs.size())) return 0;
        // With no DigestInfo to compare, the padding is removed and what is left is compared with
        // the data itself.
        if (raw_digest(c)) {
            Bytes payload;
            if (!NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_signature_decode_raw(block, bits, payload), "PKCS#1 v1.5"))
                return 0;
            // The form of std::equal with both ends compares the lengths as well, so data that is
            // only the beginning of the payload, or longer than it, does not match.
            if (!std::equal(payload.begin(), payload.end(), tbs.begin(), tbs.end()))
                return NUMORA_RAISE_STATUS(c->prov, pk::Status::bad_signature, "PKCS#1 v1.5");
            return 1;
        }
        // The encoded block goes to the check together with the digest, which also covers the
        // DigestInfo in it.
        return NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_signature_check(*c->md, tbs, block, bits), "PKCS#1 v1.5");
    case RSA_PKCS1_PSS_PADDING: {
        if (!pss_digest(c) || !check_digest_length(c, tbs.size())) return 0;
        const pk::PssParams params{c->md.get(), c->mgf1 ? c->mgf1.get() : nullptr, pss_salt(c)};
        size_t carried = 0;
        const pk::Status s = pk::pss_verify(params, tbs, block, bits, &carried);
        // Handled apart from the other statuses so that the error can name the length found in the
        // signature, for example when 32 was set and the signer used 20. The reason code is the
        // status added to reason_status.
        if (s == pk::Status::salt_length_mismatch) {
            NUMORA_RAISE(c->prov, static_cast<Reason>(reason_status + static_cast<uint32_t>(s)),
                  "PSS: the signature carries a salt of %zu bytes", carried);
            return 0;
        }
        return NUMORA_RAISE_STATUS(c->prov, s, "PSS");
    }
    case RSA_NO_PADDING:
        // The block has the modulus' full length, leading zeros included, so tbs has to be given
        // at that length too; a shorter one compares unequal.
        if (!std::equal(block.begin(), block.end(), tbs.begin(), tbs.end()))
            return NUMORA_RAISE_STATUS(c->prov, pk::Status::bad_signature, "RSA without padding");
        return 1;
    default:
        NUMORA_RAISE(c->prov, reason_unsupported, "padding mode %d for RSA signatures", c->padding);
        return 0;
    }
}

int rsa_verify(void *ctx, const unsigned char *sig, size_t siglen, const unsigned char *tbs, size_t tbslen) {
    return guarded(context(ctx)->prov, [&] {
        return verify(context(ctx), std::span<const uint8_t>(sig, siglen), std::span<const uint8_t>(tbs, tbslen));
    });
}

// Returns the data the signature carries instead of comparing it with something. PSS is not
// offered: its block holds a hash over the salt and the digest, from which the digest cannot be
// read back.
int verify_recover(RsaSignature *c, unsigned char *rout, size_t *routlen, size_t routsize,
                   std::span<const uint8_t> sig) {
    if (c->operation != Operation::verify_recover) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "RSA verify-recover");
        return 0;
    }
    const size_t k = c->key->public_key->bytes();
    // An upper bound and not the final length: a 2048-bit key answers 256, while the call with a
    // buffer may set 32 for a SHA-256 digest.
    if (!rout) {
        *routlen = k;
        return 1;
    }
    Bytes block, recovered;
    if (!public_block(c, sig, block)) return 0;
    const int32_t bits = c->key->public_key->bits();
    switch (c->padding) {
    case RSA_PKCS1_PADDING: {
        if (!NUMORA_RAISE_STATUS(c->prov, pk::pkcs1_signature_decode_raw(block, bits, recovered), "PKCS#1 v1.5")) return 0;
        if (!raw_digest(c)) {
            // The DigestInfo of the digest set, then the digest itself.
            const std::span<const uint8_t> prefix = c->md->digest_info();
            // The length is tested first, and the comparison of the prefix relies on it, since
            // this std::equal reads prefix.size() bytes from recovered without a check. For
            // SHA-256 the sum is 19 + 32 = 51 bytes; after the erase below the 32 bytes of the
            // digest are left.
            if (recovered.size() != prefix.size() + c->md->length() ||
                !std::equal(prefix.begin(), prefix.end(), recovered.begin()))
                return NUMORA_RAISE_STATUS(c->prov, pk::Status::bad_signature, "PKCS#1 v1.5");
            recovered.erase(recovered.begin(), recovered.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
        }
        break;
    }
    case RSA_NO_PADDING: recovered = std::move(block); break;
    default:
        NUMORA_RAISE(c->prov, reason_unsupported, "padding mode %d for RSA verify-recover", c->padding);
        return 0;
    }
    // Only now is the true length known, so a buffer smaller than the modulus is accepted as long
    // as the recovered data fits in it.
    if (routsize < recovered.size()) {
        NUMORA_RAISE(c->prov, reason_buffer_too_small, "the recovered data has %zu bytes, the buffer %zu", recovered.size(),
              routsize);
        return 0;
    }
    std::copy(recovered.begin(), recovered.end(), rout);
    *routlen = recovered.size();
    return 1;
}

int rsa_verify_recover(void *ctx, unsigned char *rout, size_t *routlen, size_t routsize, const unsigned char *sig,
                       size_t siglen) {
    return guarded(context(ctx)->prov, [&] {
        return verify_recover(context(ctx), rout, routlen, routsize, std::span<const uint8_t>(sig, siglen));
    });
}

// ------------------------------------------------ digest-sign, digest-verify

bool digest_init(RsaSignature *c, const char *mdname, void *provkey, Operation operation,
                 const OSSL_PARAM params[]) {
    // init comes first because it resets the digest and the stream. The name given as an argument
    // is applied after the parameters and so wins over a digest named in them.
    if (!init(c, provkey, operation, params)) return false;
    if (mdname && *mdname && !set_md(c, mdname, c->properties.c_str())) return false;
    // Still possible to pass without a name: the parameters may have set a digest, or have chosen
    // PSS, for which set_params puts in SHA-1.
    if (!c->md) {
        NUMORA_RAISE(c->prov, reason_unknown_digest, "digest-sign and digest-verify need a digest");
        return false;
    }
    // Set only here, as init clears it and applies its parameters while the digest may still
    // change. From the start of the stream on, another digest would not fit the data already
    // hashed.
    c->md_fixed = true;
    return c->stream.start(*c->md);
}

int rsa_digest_sign_init(void *ctx, const char *mdname, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov,
                   [&] { return digest_init(context(ctx), mdname, provkey, Operation::sign, params); });
}
int rsa_digest_verify_init(void *ctx, const char *mdname, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov,
                   [&] { return digest_init(context(ctx), mdname, provkey, Operation::verify, params); });
}

constexpr const char *streamed = "RSA digest-sign or digest-verify";

// Serves both digest-sign and digest-verify: the two differ only at the start and at the end.
int rsa_digest_update(void *ctx, const unsigned char *data, size_t datalen) {
    return context(ctx)->stream.update(context(ctx)->prov, data, datalen, streamed);
}

// The message's digest; the stream ends with it.
bool finish_digest(RsaSignature *c, Bytes &digest) { return c->stream.finish(c->prov, c->md.get(), digest, streamed); }

int rsa_digest_sign_final(void *ctx, unsigned char *sig, size_t *siglen, size_t sigsize) {
    RsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        // A length query must not finish the stream: the caller comes back with a buffer, and the
        // digest has to be still open then. The empty tbs is never read, since sign returns before
        // it gets to it.
        if (!sig) return sign(c, nullptr, siglen, sigsize, {});
        Bytes digest;
        return finish_digest(c, digest) ? sign(c, sig, siglen, sigsize, digest) : 0;
    });
}

int rsa_digest_verify_final(void *ctx, const unsigned char *sig, size_t siglen) {
    RsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        // The digest computed here takes the place of the one the caller hands to rsa_verify, so
        // the same length and padding checks apply to it.
        Bytes digest;
        return finish_digest(c, digest) ? verify(c, std::span<const uint8_t>(sig, siglen), digest) : 0;
    });
}

// ---------------------------------------------------------------- parameters

// The DER AlgorithmIdentifier of the signature, for certificates and
// requests: PKCS#1 v1.5 with a digest (SEQUENCE { OID, NULL }; RFC 8017,
// appendix C, and the SHA-3 ones of NIST's arc) or RSASSA-PSS with its
// parameters (RFC 4055: the hash, MGF1's hash and the salt length, each
// left out where it is the default, SHA-1, SHA-1 and 20).
Bytes der(uint8_t tag, const Bytes &content) {
    Bytes out{tag};
    // The short form: below 0x80 the length is a single byte. An AlgorithmIdentifier with 13 bytes
    // of content starts 30 0d.
    if (content.size() < 0x80) {
        out.push_back(static_cast<uint8_t>(content.size()));
    } else {
        out.push_back(0x82);
        out.push_back(static_cast<uint8_t>(content.size() >> 8));
        out.push_back(static_cast<uint8_t>(content.size()));
    }
    out.insert(out.end(), content.begin(), content.end());
    return out;
}
// Takes copies of its parts, so an expression such as `fields = concat({fields, ...})` can read
// the old value and replace it.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Oids {
    // The key of the table, compared with Hash::name(). It is the provider's spelling, which need
    // not be the one openssl_name() gives.
    const char *digest;
    Bytes hash, pkcs1;   // the digest's OID, that of PKCS#1 v1.5 with it (contents only)
};
const Bytes pkcs1_arc{0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x01, 0x01};   // 1.2.840.113549.1.1
const Bytes nist_hash_arc{0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02};
const Bytes nist_sig_arc{0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x03};
// Adds the last component as one byte, which holds for values below 128. So with(pkcs1_arc, 11) is
// 1.2.840.113549.1.1.11.
Bytes with(const Bytes &arc, uint8_t last) { return concat({arc, Bytes{last}}); }
// Built at start-up by calls to with, so the arcs it uses must stay defined above it in the same
// file: objects of one file are initialised in the order of their definitions.
const Oids oids[] = {
    {"sha1", {0x2b, 0x0e, 0x03, 0x02, 0x1a}, with(pkcs1_arc, 5)},
    {"sha224", with(nist_hash_arc, 4), with(pkcs1_arc, 14)},
    {"sha256", with(nist_hash_arc, 1), with(pkcs1_arc, 11)},
    {"sha384", with(nist_hash_arc, 2), with(pkcs1_arc, 12)},
    {"sha512", with(nist_hash_arc, 3), with(pkcs1_arc, 13)},
    {"sha512-224", with(nist_hash_arc, 5), with(pkcs1_arc, 15)},
    {"sha512-256", with(nist_hash_arc, 6), with(pkcs1_arc, 16)},
    {"sha3-224", with(nist_hash_arc, 7), with(nist_sig_arc, 13)},
    {"sha3-256", with(nist_hash_arc, 8), with(nist_sig_arc, 14)},
    {"sha3-384", with(nist_hash_arc, 9), with(nist_sig_arc, 15)},
    {"sha3-512", with(nist_hash_arc, 10), with(nist_sig_arc, 16)},
    {"md5", {0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x02, 0x05}, with(pkcs1_arc, 4)},
    {"ripemd160", {0x2b, 0x24, 0x03, 0x02, 0x01}, {0x2b, 0x24, 0x03, 0x03, 0x01, 0x02}},
};
// Null for a digest without a row, such as md5-sha1; the caller then has no identifier to give.
const Oids *oids_of(const Hash &h) {
    for (const Oids &o : oids)
        if (h->name() == o.digest) return &o;
    return nullptr;
}

const Bytes null_value{0x05, 0x00};

// A digest's AlgorithmIdentifier, with the NULL parameter that OpenSSL
// writes there.
Bytes hash_algorithm(const Oids &o) { return der(0x30, concat({der(0x06, o.hash), null_value})); }

// An empty result means that there is no identifier for these settings, and rsa_sig_get_ctx_params
// turns it into an error. That happens without a digest, for a digest missing from the table,
// without padding, and for a PSS salt length that cannot be named.
Bytes algorithm_id(const RsaSignature *c) {
    if (!c->md) return {};
    const Oids *o = oids_of(c->md);
    if (!o) return {};
    // For SHA-256 the OID takes 2 + 9 bytes and the NULL 2, so the content has 13 bytes and the
    // whole identifier 15.
    if (c->padding == RSA_PKCS1_PADDING) return der(0x30, concat({der(0x06, o->pkcs1), null_value}));
    if (c->padding != RSA_PKCS1_PSS_PADDING) return {};
    const Hash &mgf1 = c->mgf1 ? c->mgf1 : c->md;
    const Oids *m = oids_of(mgf1);
    const pk::PssParams params{c->md.get(), mgf1.get(), pss_salt(c)};
    // The identifier needs a number, so names such as "max" are resolved for this key's size. A
    // 2048-bit key with SHA-256 leaves 256 - 32 - 2 = 222 bytes for the longest salt. A negative
    // result means that no length can be given.
    const long salt = pk::pss_salt_length(params, c->key->public_key->bits());
    if (!m || salt < 0) return {};
    Bytes fields;
    // The tags 0xa0, 0xa1 and 0xa2 are the numbered fields 0, 1 and 2 of the PSS parameters. They
    // are appended in this order, which the SEQUENCE requires, and with SHA-1 throughout and a
    // salt of 20 the SEQUENCE stays empty.
    if (std::strcmp(o->digest, "sha1") != 0) fields = concat({fields, der(0xa0, hash_algorithm(*o))});
    if (std::strcmp(m->digest, "sha1") != 0)
        fields = concat({fields, der(0xa1, der(0x30, concat({der(0x06, with(pkcs1_arc, 8)), hash_algorithm(*m)})))});
    if (salt != 20) {
        Bytes value;
        // Takes the number apart from its lowest byte, putting each next one in front, which gives
        // it big-endian without leading zeros.
        for (long v = salt; v > 0; v >>= 8) value.insert(value.begin(), static_cast<uint8_t>(v));
        // A DER INTEGER is signed and has at least one byte. A salt of 222 is 0xde, with the top
        // bit set, and becomes 00 de so as not to read as negative; 32 stays 20 in hex; 0 gives no
        // byte in the loop and becomes 00.
        if (value.empty() || value[0] & 0x80) value.insert(value.begin(), 0);
        fields = concat({fields, der(0xa2, der(0x02, value))});
    }
    return der(0x30, concat({der(0x06, with(pkcs1_arc, 10)), der(0x30, fields)}));
}

// Only the parameters the caller lists are worked out, so a context without an AlgorithmIdentifier
// can still be asked for its padding or digest.
int rsa_sig_get_ctx_params(void *ctx, OSSL_PARAM params[]) {
    const RsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        OSSL_PARAM *p;
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_ALGORITHM_ID))) {
            const Bytes id = algorithm_id(c);
            if (id.empty()) {
                NUMORA_RAISE(c->prov, reason_unsupported, "no AlgorithmIdentifier for this padding and digest");
                return 0;
            }
            if (!OSSL_PARAM_set_octet_string(p, id.data(), id.size())) return 0;
        }
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_PAD_MODE)) && !set_pad_mode(p, c->padding)) return 0;
        // With no digest set the answer is an empty string and not an error.
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_DIGEST)) &&
            !OSSL_PARAM_set_utf8_string(p, c->md ? c->md->openssl_name() : ""))
            return 0;
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_MGF1_DIGEST))) {
            // Reports the digest MGF1 will really use: its own, or else the message's.
            const Hash &h = c->mgf1 ? c->mgf1 : c->md;
            if (!OSSL_PARAM_set_utf8_string(p, h ? h->openssl_name() : "")) return 0;
        }
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_PSS_SALTLEN))) {
            // The form follows the caller's data type. Either way the setting is reported and not
            // the length it leads to: "auto" stays "auto" and is not resolved for the key.
            if (p->data_type == OSSL_PARAM_UTF8_STRING) {
                std::string value;
                switch (c->salt) {
                case RSA_PSS_SALTLEN_DIGEST: value = OSSL_PKEY_RSA_PSS_SALT_LEN_DIGEST; break;
                case RSA_PSS_SALTLEN_MAX: value = OSSL_PKEY_RSA_PSS_SALT_LEN_MAX; break;
                case RSA_PSS_SALTLEN_AUTO: value = OSSL_PKEY_RSA_PSS_SALT_LEN_AUTO; break;
                default: value = std::to_string(c->salt);
                }
                if (!OSSL_PARAM_set_utf8_string(p, value.c_str())) return 0;
            } else if (!OSSL_PARAM_set_int(p, c->salt)) {
                return 0;
            }
        }
        return 1;
    });
}

// Writes to the caller's variable and not to the context, so that set_params can still refuse the
// whole set afterwards.
bool read_salt(RsaSignature *c, const OSSL_PARAM *p, int &salt) {
    if (p->data_type == OSSL_PARAM_UTF8_STRING) {
        const char *s = static_cast<const char *>(p->data);
        if (std::strcmp(s, OSSL_PKEY_RSA_PSS_SALT_LEN_DIGEST) == 0) {
            salt = RSA_PSS_SALTLEN_DIGEST;
        } else if (std::strcmp(s, OSSL_PKEY_RSA_PSS_SALT_LEN_MAX) == 0) {
            salt = RSA_PSS_SALTLEN_MAX;
        } else if (std::strcmp(s, OSSL_PKEY_RSA_PSS_SALT_LEN_AUTO) == 0) {
            salt = RSA_PSS_SALTLEN_AUTO;
        } else {
            char *end = nullptr;
            const long n = std::strtol(s, &end, 10);
            // Refuses an empty string, anything after the digits, and negative values: "32" gives
            // 32, while "32x" and "-1" fail. The special lengths are negative as integers, so in a
            // string they have to be given by name.
            if (end == s || *end != '\0' || n < 0 || n > 65536) {
                NUMORA_RAISE(c->prov, reason_bad_parameter, "PSS salt length '%s'", s);
                return false;
            }
            salt = static_cast<int>(n);
        }
        return true;
    }
    // RSA_PSS_SALTLEN_MAX is -3, the lowest of the three named lengths, so this lets -1, -2 and -3
    // through with the plain lengths and refuses what lies below.
    if (!OSSL_PARAM_get_int(p, &salt) || salt < RSA_PSS_SALTLEN_MAX) {
        NUMORA_RAISE(c->prov, reason_bad_parameter, "PSS salt length");
        return false;
    }
    return true;
}

// Works in two steps: the parameters are read and checked in local variables first, and c is
// written only from the apply step on. A parameter refused in the first step thus leaves the
// context as it was.
int set_params(RsaSignature *c, const OSSL_PARAM params[]) {
    if (!params) return 1;
    const OSSL_PARAM *p;
    // They start from the present settings, so a call that names only a salt length is checked
    // against the padding set earlier, and one that names only the padding keeps the salt.
    int padding = c->padding, salt = c->salt;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_PAD_MODE)) && !get_pad_mode(c->prov, p, padding))
        return 0;
    if (padding != RSA_PKCS1_PADDING && padding != RSA_PKCS1_PSS_PADDING && padding != RSA_NO_PADDING) {
        NUMORA_RAISE(c->prov, reason_unsupported, "RSA signatures take PKCS#1 v1.5, PSS or no padding (mode %d)", padding);
        return 0;
    }
    if (padding == RSA_NO_PADDING && c->md_fixed) {
        NUMORA_RAISE(c->prov, reason_bad_parameter, "digest-sign needs a padding");
        return 0;
    }
    // Checked against the new padding, so PSS and its salt length can arrive in one call, whatever
    // their order in the array.
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_PSS_SALTLEN))) {
        if (padding != RSA_PKCS1_PSS_PADDING) {
            NUMORA_RAISE(c->prov, reason_bad_parameter, "a salt length needs PSS padding");
            return 0;
        }
        if (!read_salt(c, p, salt)) return 0;
    }
    // Both property strings start from the one the context was made with; a parameter replaces it
    // for this call alone and is not stored.
    std::string mdname, mdprops = c->properties, mgf1name, mgf1props = c->properties;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_DIGEST)) && !get_utf8(p, mdname)) return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_PROPERTIES)) && !get_utf8(p, mdprops)) return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_MGF1_DIGEST))) {
        if (padding != RSA_PKCS1_PSS_PADDING) {
            NUMORA_RAISE(c->prov, reason_bad_parameter, "an MGF1 digest needs PSS padding");
            return 0;
        }
        if (!get_utf8(p, mgf1name)) return 0;
    }
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_MGF1_PROPERTIES)) && !get_utf8(p, mgf1props))
        return 0;

    // Apply: the padding first, so that the digest is judged for it.
    const int old_padding = c->padding;
    c->padding = padding;
    if (!mdname.empty()) {
        // EVP_MD_is_a knows a digest by all its names, so naming the same digest again, for
        // instance SHA2-256 for SHA256, is accepted.
        if (c->md_fixed && c->md && !EVP_MD_is_a(c->md->md(), mdname.c_str())) {
            NUMORA_RAISE(c->prov, reason_bad_parameter, "the digest of digest-sign is fixed at its start");
            c->padding = old_padding;
            return 0;
        }
        if (!set_md(c, mdname.c_str(), mdprops.c_str())) {
            c->padding = old_padding;
            return 0;
        }
    }
    // Choosing PSS with no digest puts in SHA-1 at once, so that a caller who asks for the digest
    // afterwards sees what will be used. A digest named in the same call has been set above and is
    // kept.
    if (padding == RSA_PKCS1_PSS_PADDING && old_padding != RSA_PKCS1_PSS_PADDING && !c->md &&
        !pss_digest(c)) {
        c->padding = old_padding;
        return 0;
    }
    if (!mgf1name.empty()) {
        // Fetched apart from set_md, as it goes into mgf1 and leaves the message's digest alone.
        Hash mgf1 = EvpHash::fetch(c->prov, mgf1name.c_str(), mgf1props.empty() ? nullptr : mgf1props.c_str());
        if (!mgf1) return 0;
        c->mgf1 = std::move(mgf1);
    }
    // Stored last, after the steps that can still fail.
    c->salt = salt;
    return 1;
}

int rsa_sig_set_ctx_params(void *ctx, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return set_params(context(ctx), params); });
}

// Padding mode and salt length are listed as strings, though the functions above also take and
// give them as integers.
const OSSL_PARAM gettable[] = {
    OSSL_PARAM_octet_string(OSSL_SIGNATURE_PARAM_ALGORITHM_ID, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PAD_MODE, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_MGF1_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PSS_SALTLEN, nullptr, 0),
    OSSL_PARAM_END,
};
const OSSL_PARAM settable[] = {
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PAD_MODE, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PROPERTIES, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PSS_SALTLEN, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_MGF1_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_MGF1_PROPERTIES, nullptr, 0),
    OSSL_PARAM_END,
};
const OSSL_PARAM *rsa_sig_gettable_ctx_params(void *, void *) { return gettable; }
const OSSL_PARAM *rsa_sig_settable_ctx_params(void *, void *) { return settable; }

}  // namespace

// Sign and verify share one update function, and the three plain operations have an init each. As
// the entries are untyped, a changed signature above must be checked against OpenSSL's by hand;
// the zero entry ends the table.
const OSSL_DISPATCH rsa_signature_functions[] = {
    {OSSL_FUNC_SIGNATURE_NEWCTX, fn(rsa_sig_newctx)},
    {OSSL_FUNC_SIGNATURE_FREECTX, fn(rsa_sig_freectx)},
    {OSSL_FUNC_SIGNATURE_DUPCTX, fn(rsa_sig_dupctx)},
    {OSSL_FUNC_SIGNATURE_SIGN_INIT, fn(rsa_sign_init)},
    {OSSL_FUNC_SIGNATURE_SIGN, fn(rsa_sign)},
    {OSSL_FUNC_SIGNATURE_VERIFY_INIT, fn(rsa_verify_init)},
    {OSSL_FUNC_SIGNATURE_VERIFY, fn(rsa_verify)},
    {OSSL_FUNC_SIGNATURE_VERIFY_RECOVER_INIT, fn(rsa_verify_recover_init)},
    {OSSL_FUNC_SIGNATURE_VERIFY_RECOVER, fn(rsa_verify_recover)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_INIT, fn(rsa_digest_sign_init)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_UPDATE, fn(rsa_digest_update)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_FINAL, fn(rsa_digest_sign_final)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_INIT, fn(rsa_digest_verify_init)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_UPDATE, fn(rsa_digest_update)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_FINAL, fn(rsa_digest_verify_final)},
    {OSSL_FUNC_SIGNATURE_GET_CTX_PARAMS, fn(rsa_sig_get_ctx_params)},
    {OSSL_FUNC_SIGNATURE_GETTABLE_CTX_PARAMS, fn(rsa_sig_gettable_ctx_params)},
    {OSSL_FUNC_SIGNATURE_SET_CTX_PARAMS, fn(rsa_sig_set_ctx_params)},
    {OSSL_FUNC_SIGNATURE_SETTABLE_CTX_PARAMS, fn(rsa_sig_settable_ctx_params)},
    {0, nullptr},
};

}  // namespace numora::provider
