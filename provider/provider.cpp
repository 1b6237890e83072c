// The provider's entry point, its parameters and algorithms, and the errors
// and number parameters every operation shares.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/params.h>
#include <openssl/provider.h>

#include <cstdarg>
#include <cstring>
#include <new>

#include "prov.h"

namespace numora::provider {

// Connects numora to libcrypto. OSSL_provider_init stores the core's callbacks in a new
// ProviderContext and returns provider_functions, the table through which libcrypto later asks for
// algorithms, parameters and reason strings, and finally calls teardown. The operations pass that
// same context back to raise_at, which reports errors through the stored callbacks. The number
// helpers convert between OSSL_PARAM integers and big-endian bytes. The two counters belong to the
// process and not to a context, so provider instances add to the same totals.
std::atomic<uint64_t> rsa_private_operations{0};
std::atomic<uint64_t> dsa_signatures{0};

namespace {

// Statuses are shifted by reason_status so that none lands on 0, which ends the list. They must
// also stay below reason_bad_key: with an offset of 1 and own reasons from 64, a status value of
// 63 would collide. Status::ok has no entry because raise_status_at does not raise it. The
// const_cast is there because OSSL_ITEM holds a non-const pointer.
const OSSL_ITEM reasons[] = {
    {reason_status + static_cast<uint32_t>(pk::Status::bad_argument), const_cast<char *>("bad argument")},
    {reason_status + static_cast<uint32_t>(pk::Status::key_too_small), const_cast<char *>("key too small")},
    {reason_status + static_cast<uint32_t>(pk::Status::message_too_long), const_cast<char *>("message too long")},
    {reason_status + static_cast<uint32_t>(pk::Status::not_below_modulus),
     const_cast<char *>("input not below the modulus")},
    {reason_status + static_cast<uint32_t>(pk::Status::bad_key), const_cast<char *>("bad key")},
    {reason_status + static_cast<uint32_t>(pk::Status::bad_signature), const_cast<char *>("bad signature")},
    {reason_status + static_cast<uint32_t>(pk::Status::salt_length_mismatch),
     const_cast<char *>("salt length mismatch")},
    {reason_status + static_cast<uint32_t>(pk::Status::decryption_failed), const_cast<char *>("decryption failed")},
    {reason_status + static_cast<uint32_t>(pk::Status::bad_encoding), const_cast<char *>("bad encoding")},
    {reason_status + static_cast<uint32_t>(pk::Status::hash_failed), const_cast<char *>("digest failed")},
    {reason_status + static_cast<uint32_t>(pk::Status::random_failed), const_cast<char *>("random source failed")},
    {reason_status + static_cast<uint32_t>(pk::Status::out_of_memory), const_cast<char *>("out of memory")},
    {reason_status + static_cast<uint32_t>(pk::Status::computation_failed),
     const_cast<char *>("private-key result failed its check")},
    {reason_bad_key, const_cast<char *>("bad key")},
    {reason_missing_factors, const_cast<char *>("RSA private key without its factors")},
    {reason_multi_prime, const_cast<char *>("multi-prime RSA keys are not supported")},
    {reason_key_size, const_cast<char *>("key size not supported")},
    {reason_no_key, const_cast<char *>("key lacks the part the operation needs")},
    {reason_bad_parameter, const_cast<char *>("bad parameter")},
    {reason_unknown_digest, const_cast<char *>("unknown digest")},
    {reason_digest_not_allowed, const_cast<char *>("digest not allowed")},
    {reason_unsupported, const_cast<char *>("not supported by numora")},
    {reason_buffer_too_small, const_cast<char *>("output buffer too small")},
    {reason_bad_input_length, const_cast<char *>("bad input length")},
    {reason_operation_not_initialised, const_cast<char *>("operation not initialised")},
    {reason_key_generation_failed, const_cast<char *>("key generation failed")},
    {reason_out_of_memory, const_cast<char *>("out of memory")},
    {0, nullptr},
};

// Colons separate aliases of one algorithm, the last being its object identifier. The names have
// to agree with those in keymgmts, since libcrypto pairs an operation with a key type by name. The
// property lets a caller pick this implementation with the query "provider=numora".
const OSSL_ALGORITHM signatures[] = {
    {"RSA:rsaEncryption:1.2.840.113549.1.1.1", "provider=numora", rsa_signature_functions,
     "numora RSA signatures: PKCS#1 v1.5, PSS, none"},
    {"DSA:dsaEncryption:1.2.840.10040.4.1", "provider=numora", dsa_signature_functions, "numora DSA signatures"},
    {nullptr, nullptr, nullptr, nullptr},
};
const OSSL_ALGORITHM asym_ciphers[] = {
    {"RSA:rsaEncryption:1.2.840.113549.1.1.1", "provider=numora", rsa_asym_cipher_functions,
     "numora RSA encryption: OAEP, PKCS#1 v1.5, none"},
    {nullptr, nullptr, nullptr, nullptr},
};
const OSSL_ALGORITHM keymgmts[] = {
    {"RSA:rsaEncryption:1.2.840.113549.1.1.1", "provider=numora", rsa_keymgmt_functions, "numora RSA keys"},
    {"DSA:dsaEncryption:1.2.840.10040.4.1", "provider=numora", dsa_keymgmt_functions, "numora DSA keys"},
    {nullptr, nullptr, nullptr, nullptr},
};

// Setting no_cache to 0 lets libcrypto remember the answer, which suits tables that are constant
// for the life of the process. Null tells it that the operation is not offered.
const OSSL_ALGORITHM *query_operation(void *, int operation, int *no_cache) {
    *no_cache = 0;
    switch (operation) {
    case OSSL_OP_SIGNATURE: return signatures;
    case OSSL_OP_ASYM_CIPHER: return asym_ciphers;
    case OSSL_OP_KEYMGMT: return keymgmts;
    default: return nullptr;
    }
}

// This list announces what get_params answers, so a parameter added to one belongs in the other.
const OSSL_PARAM gettable[] = {
    OSSL_PARAM_utf8_ptr(OSSL_PROV_PARAM_NAME, nullptr, 0),
    OSSL_PARAM_utf8_ptr(OSSL_PROV_PARAM_VERSION, nullptr, 0),
    OSSL_PARAM_utf8_ptr(OSSL_PROV_PARAM_BUILDINFO, nullptr, 0),
    OSSL_PARAM_int(OSSL_PROV_PARAM_STATUS, nullptr),
    OSSL_PARAM_uint64(param_rsa_private, nullptr),
    OSSL_PARAM_uint64(param_dsa_sign, nullptr),
    OSSL_PARAM_END,
};

const OSSL_PARAM *gettable_params(void *) { return gettable; }

// Parameters that the caller did not ask for are skipped, and unknown ones are left untouched. The
// first failed write ends the call with 0, with earlier parameters already filled in.
int get_params(void *, OSSL_PARAM params[]) {
    OSSL_PARAM *p;
    // OSSL_PARAM_set_utf8_ptr hands out the pointer itself and copies nothing, so the text must
    // outlive the call, as a literal does.
    if ((p = OSSL_PARAM_locate(params, OSSL_PROV_PARAM_NAME)) && !OSSL_PARAM_set_utf8_ptr(p, "numora"))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PROV_PARAM_VERSION)) && !OSSL_PARAM_set_utf8_ptr(p, NUMORA_VERSION))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PROV_PARAM_BUILDINFO)) &&
        !OSSL_PARAM_set_utf8_ptr(p, "numora " NUMORA_VERSION " on libnumora"))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PROV_PARAM_STATUS)) && !OSSL_PARAM_set_int(p, 1)) return 0;
    // Relaxed order is enough for a plain total: no other data is read on the strength of its
    // value.
    if ((p = OSSL_PARAM_locate(params, param_rsa_private)) &&
        !OSSL_PARAM_set_uint64(p, rsa_private_operations.load(std::memory_order_relaxed)))
        return 0;
    if ((p = OSSL_PARAM_locate(params, param_dsa_sign)) &&
        !OSSL_PARAM_set_uint64(p, dsa_signatures.load(std::memory_order_relaxed)))
        return 0;
    return 1;
}

const OSSL_ITEM *get_reason_strings(void *) { return reasons; }

// Frees what OSSL_provider_init allocated. Operation contexts keep a plain pointer to it, so they
// must be gone by then.
void teardown(void *provctx) { delete static_cast<ProviderContext *>(provctx); }

const OSSL_DISPATCH provider_functions[] = {
    {OSSL_FUNC_PROVIDER_TEARDOWN, reinterpret_cast<void (*)()>(teardown)},
    {OSSL_FUNC_PROVIDER_GETTABLE_PARAMS, reinterpret_cast<void (*)()>(gettable_params)},
    {OSSL_FUNC_PROVIDER_GET_PARAMS, reinterpret_cast<void (*)()>(get_params)},
    {OSSL_FUNC_PROVIDER_QUERY_OPERATION, reinterpret_cast<void (*)()>(query_operation)},
    {OSSL_FUNC_PROVIDER_GET_REASON_STRINGS, reinterpret_cast<void (*)()>(get_reason_strings)},
    {0, nullptr},
};

}  // namespace

const OSSL_ITEM *reason_strings() { return reasons; }

// Reports one error in the order the core expects: new_error opens a record, then the debug and
// vset calls fill in that same record. Without the first or the last callback the error is dropped
// silently, while the position alone is optional.
void raise_at(const char *file, int line, const ProviderContext *prov, Reason reason, const char *fmt, ...) {
    if (!prov || !prov->new_error || !prov->vset_error) return;
    prov->new_error(prov->handle);
    if (prov->set_error_debug) {
        // The file's name without its directories (OpenSSL keeps the
        // pointer: it points into the literal __FILE__). No function: C++'s
        // names with their signatures would crowd the line.
        const char *slash = std::strrchr(file, '/');
        prov->set_error_debug(prov->handle, slash ? slash + 1 : file, line, nullptr);
    }
    va_list args;
    va_start(args, fmt);
    prov->vset_error(prov->handle, reason, fmt, args);
    va_end(args);
}

// The reason is the status value plus reason_status, so a status of value 3 is raised as reason 4.
// Because the result is true just for Status::ok, callers can test the call itself and return on
// false.
bool raise_status_at(const char *file, int line, const ProviderContext *prov, pk::Status status, const char *what) {
    if (status == pk::Status::ok) return true;
    raise_at(file, line, prov, static_cast<Reason>(reason_status + static_cast<uint32_t>(status)), "%s: %s", what,
             pk::status_text(status));
    return false;
}

// Reads the parameter into a temporary BIGNUM and writes it out at its minimal length: 65537
// becomes the three bytes 01 00 01, and zero becomes an empty vector.
bool get_number(const ProviderContext *prov, const OSSL_PARAM *p, Bytes &out) {
    BIGNUM *bn = nullptr;
    if (!OSSL_PARAM_get_BN(p, &bn)) {
        NUMORA_RAISE(prov, reason_bad_parameter, "%s is not an unsigned integer", p->key);
        return false;
    }
    // The exception is caught here although guarded would also catch it, because bn has to be
    // released first.
    try {
        out.assign(static_cast<size_t>(BN_num_bytes(bn)), 0);
    } catch (const std::bad_alloc &) {
        // The number may be part of a private key, so its memory is wiped as it is freed.
        BN_clear_free(bn);
        NUMORA_RAISE(prov, reason_out_of_memory, "reading %s", p->key);
        return false;
    }
    BN_bn2bin(bn, out.data());
    BN_clear_free(bn);
    return true;
}

// The detour through a BIGNUM handles byte order and width: OSSL_PARAM integers are stored in the
// machine's order and fill the caller's buffer, while value is big-endian without padding. An
// empty value is written as zero.
bool set_number(OSSL_PARAM *p, const Bytes &value) {
    BIGNUM *bn = BN_bin2bn(value.data(), static_cast<int>(value.size()), nullptr);
    if (!bn) return false;
    const int ok = OSSL_PARAM_set_BN(p, bn);
    BN_clear_free(bn);
    return ok == 1;
}

bool report_generation(OSSL_CALLBACK *cb, void *cbarg, int potential, int iteration) {
    if (!cb) return true;
    // The parameters point at this function's own arguments, so the callback may read them just
    // while it runs.
    OSSL_PARAM params[] = {OSSL_PARAM_construct_int(OSSL_GEN_PARAM_POTENTIAL, &potential),
                           OSSL_PARAM_construct_int(OSSL_GEN_PARAM_ITERATION, &iteration), OSSL_PARAM_END};
    return cb(params, cbarg) != 0;
}

// The pointer obtained here still refers to the parameter's memory, so the text is copied into
// out. That copy can throw std::bad_alloc, which the caller has to contain, for instance with
// guarded.
bool get_utf8(const OSSL_PARAM *p, std::string &out) {
    const char *s = nullptr;
    if (!OSSL_PARAM_get_utf8_string_ptr(p, &s)) return false;
    out = s;
    return true;
}

}  // namespace numora::provider

using namespace numora::provider;

// The loader finds this function by its unmangled name, hence the C linkage and default
// visibility. It returns 0 before touching out or provctx if the context cannot be allocated; on
// success libcrypto holds the context until teardown.
extern "C" __attribute__((visibility("default"))) int OSSL_provider_init(const OSSL_CORE_HANDLE *handle,
                                                                          const OSSL_DISPATCH *in,
                                                                          const OSSL_DISPATCH **out,
                                                                          void **provctx) {
    auto *prov = new (std::nothrow) ProviderContext;
    if (!prov) return 0;
    prov->handle = handle;
    OSSL_FUNC_core_get_libctx_fn *get_libctx = nullptr;
    // The table ends at function id 0. Ids that numora does not use are skipped, so a core
    // offering more functions still loads it, and a callback that is not offered stays null.
    for (const OSSL_DISPATCH *f = in; f->function_id != 0; ++f) {
        switch (f->function_id) {
        case OSSL_FUNC_CORE_NEW_ERROR: prov->new_error = OSSL_FUNC_core_new_error(f); break;
        case OSSL_FUNC_CORE_SET_ERROR_DEBUG: prov->set_error_debug = OSSL_FUNC_core_set_error_debug(f); break;
        case OSSL_FUNC_CORE_VSET_ERROR: prov->vset_error = OSSL_FUNC_core_vset_error(f); break;
        case OSSL_FUNC_CORE_GET_LIBCTX: get_libctx = OSSL_FUNC_core_get_libctx(f); break;
        default: break;
        }
    }
    // The library context the provider was loaded into, as OpenSSL's own
    // providers use theirs: numora links the libcrypto that loads it. (A
    // child context would hold a reference to numora itself, and the
    // application's context could then never let numora go.) Null stands
    // for OpenSSL's default context, as everywhere in libcrypto.
    prov->libctx = get_libctx ? reinterpret_cast<OSSL_LIB_CTX *>(get_libctx(handle)) : nullptr;
    *out = provider_functions;
    *provctx = prov;
    return 1;
}
