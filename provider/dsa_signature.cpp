// DSA signatures: DER (r, s), decoded strictly; on a given digest and over
// a message (digest-sign and digest-verify). The nonce k comes from the
// random service, blinded, and every signature is checked with y before it
// leaves (the schemes' DsaKey::sign).
#include <openssl/core_names.h>
#include <openssl/params.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dsa_key.h"
#include "hash.h"

namespace numora::provider {

namespace {

// Signs and verifies with DSA for OpenSSL through a context that an init call prepares. Init takes
// a share of the key's numbers, records whether the context signs or verifies, and clears any
// earlier digest and stream; the later calls refuse a context prepared for the other operation. A
// caller either passes a finished digest, or streams a message through update, after which the
// final call completes the digest and gives it to the same sign and verify functions.
enum class Operation { none, sign, verify };

// State of one signature operation, kept from init to the final call.
struct DsaSignature {
    const ProviderContext *prov = nullptr;
    // Property query used for digest fetches when a call brings none of its own.
    std::string properties;
    // A share of the numbers, not of the key object, so the context stays usable after the caller
    // has freed the key.
    std::shared_ptr<const DsaNumbers> key;
    Operation operation = Operation::none;
    Hash md;
    // Set once a digest stream is being started: from then on set_params refuses a different
    // digest.
    bool md_fixed = false;
    DigestStream stream;               // digest-sign's running digest
};

DsaSignature *context(void *ctx) { return static_cast<DsaSignature *>(ctx); }

void *dsa_sig_newctx(void *provctx, const char *propq) {
    try {
        auto *c = new DsaSignature;
        c->prov = static_cast<const ProviderContext *>(provctx);
        c->properties = propq ? propq : "";
        return c;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void dsa_sig_freectx(void *ctx) { delete context(ctx); }

// Copies a context in any state, including in the middle of a message. The key's numbers are
// shared.
void *dsa_sig_dupctx(void *ctx) {
    const DsaSignature *from = context(ctx);
    DsaSignature *copy = nullptr;
    try {
        copy = new DsaSignature;
        copy->prov = from->prov;
        copy->properties = from->properties;
    } catch (const std::bad_alloc &) {
        delete copy;
        return nullptr;
    }
    copy->key = from->key;
    copy->operation = from->operation;
    copy->md = from->md;
    copy->md_fixed = from->md_fixed;
    // A context whose stream cannot be copied is discarded, since continuing with it would leave
    // out the data hashed so far.
    if (!copy->stream.copy_from(from->stream)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int set_params(DsaSignature *c, const OSSL_PARAM params[]) {
    if (!params) return 1;
    // Properties given in the call replace the context's for this fetch alone and are not stored.
    std::string mdname, mdprops = c->properties;
    const OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_DIGEST)) && !get_utf8(p, mdname)) return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_SIGNATURE_PARAM_PROPERTIES)) && !get_utf8(p, mdprops)) return 0;
    // Properties without a digest name change nothing, as there is nothing to fetch.
    if (mdname.empty()) return 1;
    // The comparison goes through OpenSSL's names, so an alias of the running digest is accepted.
    if (c->md_fixed && c->md && !EVP_MD_is_a(c->md->md(), mdname.c_str())) {
        NUMORA_RAISE(c->prov, reason_bad_parameter, "the digest of digest-sign is fixed at its start");
        return 0;
    }
    // Fetched into a local first, so an unknown digest leaves the context with the one it had.
    Hash md = EvpHash::fetch(c->prov, mdname.c_str(), mdprops.empty() ? nullptr : mdprops.c_str());
    if (!md) return 0;
    c->md = std::move(md);
    return 1;
}

int dsa_sig_set_ctx_params(void *ctx, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return set_params(context(ctx), params); });
}

// Common start of all four init functions. A key object holding domain parameters alone is
// refused, because it has no prepared key.
bool init(DsaSignature *c, void *provkey, Operation operation, const OSSL_PARAM params[]) {
    const auto *key = static_cast<const DsaKeyObject *>(provkey);
    if (!key || !key->numbers || !key->numbers->key) {
        NUMORA_RAISE(c->prov, reason_no_key, "no DSA key");
        return false;
    }
    if (operation == Operation::sign && !key->numbers->key->has_private()) {
        NUMORA_RAISE(c->prov, reason_no_key, "signing needs a DSA private key");
        return false;
    }
    c->key = key->numbers;
    c->operation = operation;
    // Cleared before set_params runs: a digest still fixed from an earlier use would make it
    // refuse a different one. After this, a context without a digest in params has none.
    c->md.reset();
    c->md_fixed = false;
    c->stream.reset();
    return set_params(c, params) == 1;
}

int dsa_sign_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::sign, params); });
}
int dsa_verify_init(void *ctx, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov, [&] { return init(context(ctx), provkey, Operation::verify, params); });
}

// The DER of the largest signature for the key's q.
size_t max_signature(const DsaNumbers &k) { return 2 + 2 * (2 + k.q.size() + 1); }

bool check_digest_length(const DsaSignature *c, size_t length) {
    // With a digest set, the input must have exactly its length, such as 32 bytes for SHA-256.
    // Without one, any length but zero is accepted.
    if (c->md && length != c->md->length()) {
        NUMORA_RAISE(c->prov, reason_bad_input_length, "a %s digest has %zu bytes, not %zu", c->md->openssl_name(),
              c->md->length(), length);
        return false;
    }
    if (length == 0) {
        NUMORA_RAISE(c->prov, reason_bad_input_length, "an empty digest");
        return false;
    }
    return true;
}

// Makes a signature, or reports the size needed when sig is null. Both the one-shot call and the
// end of digest-sign come here.
int sign(DsaSignature *c, unsigned char *sig, size_t *siglen, size_t sigsize, std::span<const uint8_t> tbs) {
    if (c->operation != Operation::sign) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "DSA signing");
        return 0;
    }
    const size_t most = max_signature(*c->key);
    // A size query is answered before the digest is checked, so it works with an empty tbs, which
    // is what dsa_digest_sign_final passes. For a q of 32 bytes the answer is 2 + 2 * 35 = 72.
    if (!sig) {
        *siglen = most;
        return 1;
    }
    if (!check_digest_length(c, tbs.size())) return 0;
    Bytes r, s;
    if (!NUMORA_RAISE_STATUS(c->prov, c->key->key->sign(tbs, r, s), "DSA signature")) return 0;
    // A plain count of signatures made, which orders no other memory access, so relaxed is enough.
    // It includes a signature that then does not fit the buffer.
    dsa_signatures.fetch_add(1, std::memory_order_relaxed);
    const Bytes der = pk::dsa_signature_encode(r, s);
    // Compared with the actual length, which can be below the reported maximum because r and s
    // vary in length. A buffer smaller than the maximum can therefore suffice.
    if (sigsize < der.size()) {
        NUMORA_RAISE(c->prov, reason_buffer_too_small, "the DSA signature has %zu bytes, the buffer %zu", der.size(), sigsize);
        return 0;
    }
    std::copy(der.begin(), der.end(), sig);
    *siglen = der.size();
    return 1;
}

int dsa_sign(void *ctx, unsigned char *sig, size_t *siglen, size_t sigsize, const unsigned char *tbs,
             size_t tbslen) {
    return guarded(context(ctx)->prov,
                   [&] { return sign(context(ctx), sig, siglen, sigsize, std::span<const uint8_t>(tbs, tbslen)); });
}

int verify(DsaSignature *c, std::span<const uint8_t> sig, std::span<const uint8_t> tbs) {
    if (c->operation != Operation::verify) {
        NUMORA_RAISE(c->prov, reason_operation_not_initialised, "DSA verification");
        return 0;
    }
    if (!check_digest_length(c, tbs.size())) return 0;
    Bytes r, s;
    // A signature that is not well-formed DER ends here, before any arithmetic with the key.
    if (!NUMORA_RAISE_STATUS(c->prov, pk::dsa_signature_decode(sig, r, s), "DSA signature")) return 0;
    return NUMORA_RAISE_STATUS(c->prov, c->key->key->verify(tbs, r, s), "DSA signature");
}

int dsa_verify(void *ctx, const unsigned char *sig, size_t siglen, const unsigned char *tbs, size_t tbslen) {
    return guarded(context(ctx)->prov, [&] {
        return verify(context(ctx), std::span<const uint8_t>(sig, siglen), std::span<const uint8_t>(tbs, tbslen));
    });
}

// Prepares the context for a streamed message. On top of what init does, it settles the digest and
// starts the stream.
bool digest_init(DsaSignature *c, const char *mdname, void *provkey, Operation operation,
                 const OSSL_PARAM params[]) {
    // Comes first because it clears the digest. It may also set one from params, which an explicit
    // mdname below then replaces.
    if (!init(c, provkey, operation, params)) return false;
    if (mdname && *mdname) {
        Hash md = EvpHash::fetch(c->prov, mdname, c->properties.empty() ? nullptr : c->properties.c_str());
        if (!md) return false;
        c->md = std::move(md);
    }
    // There is no fallback to a default digest: the name has to come from mdname or params.
    if (!c->md) {
        NUMORA_RAISE(c->prov, reason_unknown_digest, "digest-sign and digest-verify need a digest");
        return false;
    }
    // Fixed from here on, as a later change would no longer fit the data already hashed.
    c->md_fixed = true;
    return c->stream.start(*c->md);
}

int dsa_digest_sign_init(void *ctx, const char *mdname, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov,
                   [&] { return digest_init(context(ctx), mdname, provkey, Operation::sign, params); });
}
int dsa_digest_verify_init(void *ctx, const char *mdname, void *provkey, const OSSL_PARAM params[]) {
    return guarded(context(ctx)->prov,
                   [&] { return digest_init(context(ctx), mdname, provkey, Operation::verify, params); });
}

// Passed along by both update and finish_digest, so that the stream gets the same wording from
// each.
constexpr const char *streamed = "DSA digest-sign or digest-verify";

// Serves signing and verifying alike, since the direction matters only at the final call.
int dsa_digest_update(void *ctx, const unsigned char *data, size_t datalen) {
    return context(ctx)->stream.update(context(ctx)->prov, data, datalen, streamed);
}

// The message's digest; the stream ends with it.
bool finish_digest(DsaSignature *c, Bytes &digest) { return c->stream.finish(c->prov, c->md.get(), digest, streamed); }

int dsa_digest_sign_final(void *ctx, unsigned char *sig, size_t *siglen, size_t sigsize) {
    DsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        // A size query must leave the stream running, so that the caller can allocate a buffer and
        // call again for the signature.
        if (!sig) return sign(c, nullptr, siglen, sigsize, {});
        Bytes digest;
        return finish_digest(c, digest) ? sign(c, sig, siglen, sigsize, digest) : 0;
    });
}

int dsa_digest_verify_final(void *ctx, const unsigned char *sig, size_t siglen) {
    DsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        Bytes digest;
        // The signature is looked at only after the digest is complete; a failed finish counts as
        // a failed verification.
        return finish_digest(c, digest) ? verify(c, std::span<const uint8_t>(sig, siglen), digest) : 0;
    });
}

// The AlgorithmIdentifier of DSA with the digest: SEQUENCE { OID }, the
// OIDs of RFC 3279 (1.2.840.10040.4.3, SHA-1) and of NIST's arc
// (2.16.840.1.101.3.4.3.n).
Bytes algorithm_id(const DsaSignature *c) {
    // Empty stands for no identifier, which dsa_sig_get_ctx_params turns into an error.
    if (!c->md) return {};
    if (c->md->name() == "sha1") return {0x30, 0x09, 0x06, 0x07, 0x2a, 0x86, 0x48, 0xce, 0x38, 0x04, 0x03};
    struct Arc {
        const char *digest;
        uint8_t arc;
    };
    // Maps the digest to the last number of its identifier, the one byte in which these results
    // differ: sha256 ends in 2, sha3-256 in 6. The names are compared with name(), not with the
    // openssl_name() that error messages and parameters use.
    constexpr Arc arcs[] = {{"sha224", 1},   {"sha256", 2},   {"sha384", 3},   {"sha512", 4},
                            {"sha3-224", 5}, {"sha3-256", 6}, {"sha3-384", 7}, {"sha3-512", 8}};
    for (const Arc &a : arcs)
        if (c->md->name() == a.digest)
            return {0x30, 0x0b, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x03, a.arc};
    return {};
}

// Fills in just the parameters that were asked for.
int dsa_sig_get_ctx_params(void *ctx, OSSL_PARAM params[]) {
    const DsaSignature *c = context(ctx);
    return guarded(c->prov, [&] {
        OSSL_PARAM *p;
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_ALGORITHM_ID))) {
            const Bytes id = algorithm_id(c);
            // Fails both when no digest is set and when the digest is not among those algorithm_id
            // knows.
            if (id.empty()) {
                NUMORA_RAISE(c->prov, reason_unsupported, "no AlgorithmIdentifier for DSA with this digest");
                return 0;
            }
            if (!OSSL_PARAM_set_octet_string(p, id.data(), id.size())) return 0;
        }
        // Unlike the identifier, a missing digest is no error here: the name is reported as an
        // empty string.
        if ((p = OSSL_PARAM_locate(params, OSSL_SIGNATURE_PARAM_DIGEST)) &&
            !OSSL_PARAM_set_utf8_string(p, c->md ? c->md->openssl_name() : ""))
            return 0;
        return 1;
    });
}

const OSSL_PARAM gettable[] = {
    OSSL_PARAM_octet_string(OSSL_SIGNATURE_PARAM_ALGORITHM_ID, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_DIGEST, nullptr, 0),
    OSSL_PARAM_END,
};
// Lists what set_params reads; a parameter added there has to be added here for callers to find
// it.
const OSSL_PARAM settable[] = {
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_DIGEST, nullptr, 0),
    OSSL_PARAM_utf8_string(OSSL_SIGNATURE_PARAM_PROPERTIES, nullptr, 0),
    OSSL_PARAM_END,
};
const OSSL_PARAM *dsa_sig_gettable_ctx_params(void *, void *) { return gettable; }
const OSSL_PARAM *dsa_sig_settable_ctx_params(void *, void *) { return settable; }

}  // namespace

// Both digest updates share one function, while the init and final entries differ because they fix
// or check the direction. The zero entry ends the table for OpenSSL.
const OSSL_DISPATCH dsa_signature_functions[] = {
    {OSSL_FUNC_SIGNATURE_NEWCTX, fn(dsa_sig_newctx)},
    {OSSL_FUNC_SIGNATURE_FREECTX, fn(dsa_sig_freectx)},
    {OSSL_FUNC_SIGNATURE_DUPCTX, fn(dsa_sig_dupctx)},
    {OSSL_FUNC_SIGNATURE_SIGN_INIT, fn(dsa_sign_init)},
    {OSSL_FUNC_SIGNATURE_SIGN, fn(dsa_sign)},
    {OSSL_FUNC_SIGNATURE_VERIFY_INIT, fn(dsa_verify_init)},
    {OSSL_FUNC_SIGNATURE_VERIFY, fn(dsa_verify)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_INIT, fn(dsa_digest_sign_init)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_UPDATE, fn(dsa_digest_update)},
    {OSSL_FUNC_SIGNATURE_DIGEST_SIGN_FINAL, fn(dsa_digest_sign_final)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_INIT, fn(dsa_digest_verify_init)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_UPDATE, fn(dsa_digest_update)},
    {OSSL_FUNC_SIGNATURE_DIGEST_VERIFY_FINAL, fn(dsa_digest_verify_final)},
    {OSSL_FUNC_SIGNATURE_GET_CTX_PARAMS, fn(dsa_sig_get_ctx_params)},
    {OSSL_FUNC_SIGNATURE_GETTABLE_CTX_PARAMS, fn(dsa_sig_gettable_ctx_params)},
    {OSSL_FUNC_SIGNATURE_SET_CTX_PARAMS, fn(dsa_sig_set_ctx_params)},
    {OSSL_FUNC_SIGNATURE_SETTABLE_CTX_PARAMS, fn(dsa_sig_settable_ctx_params)},
    {0, nullptr},
};

}  // namespace numora::provider
