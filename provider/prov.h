// The numora provider's shared parts: the provider context every operation
// reaches, the errors it raises through the core, the counters of private-key
// operations, and the parameter helpers of the key and operation files.
#ifndef NUMORA_PROVIDER_PROV_H
#define NUMORA_PROVIDER_PROV_H

#include <openssl/core.h>
#include <openssl/core_dispatch.h>
#include <openssl/evp.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "numora/pk/pk.h"

namespace numora::provider {

using Bytes = std::vector<uint8_t>;

// One per loaded instance of the provider (OSSL_provider_init). libctx is
// the application's library context that loaded it: digests fetched from
// it come from the providers the application loaded (numora offers none).
struct ProviderContext {
    const OSSL_CORE_HANDLE *handle = nullptr;
    OSSL_LIB_CTX *libctx = nullptr;
    OSSL_FUNC_core_new_error_fn *new_error = nullptr;
    OSSL_FUNC_core_set_error_debug_fn *set_error_debug = nullptr;
    OSSL_FUNC_core_vset_error_fn *vset_error = nullptr;
};

// The reasons of the errors numora raises; their strings are the provider's
// reason strings (OSSL_FUNC_PROVIDER_GET_REASON_STRINGS). The schemes'
// statuses come first, at 1 + their value.
enum Reason : uint32_t {
    reason_status = 1,          // + pk::Status
    reason_bad_key = 64,        // the numbers do not make a key numora takes
    reason_missing_factors,     // a private key without p and q
    reason_multi_prime,
    reason_key_size,
    reason_no_key,              // the operation needs a key part the object lacks
    reason_bad_parameter,       // a value out of range or of the wrong type
    reason_unknown_digest,
    reason_digest_not_allowed,  // for this padding (no DigestInfo, wrong length)
    reason_unsupported,         // a padding or mode numora does not offer
    reason_buffer_too_small,
    reason_bad_input_length,
    reason_operation_not_initialised,
    reason_key_generation_failed,
    reason_out_of_memory,
};
const OSSL_ITEM *reason_strings();

// NUMORA_RAISE(prov, reason, fmt, ...) raises an error of `reason` with the
// formatted text as its data, through the core, so that the application's
// error queue holds it with the place that raised it (as ERR_raise_data
// does in OpenSSL's own providers). NUMORA_RAISE_STATUS(prov, status, what)
// raises a schemes status (nothing for Status::ok) and returns whether it
// was ok.
#define NUMORA_RAISE(...) ::numora::provider::raise_at(__FILE__, __LINE__, __VA_ARGS__)
#define NUMORA_RAISE_STATUS(...) ::numora::provider::raise_status_at(__FILE__, __LINE__, __VA_ARGS__)
void raise_at(const char *file, int line, const ProviderContext *prov, Reason reason, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
bool raise_status_at(const char *file, int line, const ProviderContext *prov, pk::Status status, const char *what);

// Private-key operations numora made, over all instances: RSA private-key
// operations (signatures, decryptions) and DSA signatures. The provider's
// gettable parameters param_rsa_private and param_dsa_sign (unsigned).
inline constexpr const char *param_rsa_private = "numora-rsa-private-operations";
inline constexpr const char *param_dsa_sign = "numora-dsa-signatures";
extern std::atomic<uint64_t> rsa_private_operations;
extern std::atomic<uint64_t> dsa_signatures;

// Numbers through OSSL_PARAM, as big-endian bytes without leading zeros:
// an unsigned integer parameter read (false, and an error, for a parameter
// of another type or a negative one), and written into a parameter the
// caller asked for.
bool get_number(const ProviderContext *prov, const OSSL_PARAM *p, Bytes &out);
bool set_number(OSSL_PARAM *p, const Bytes &value);
// A UTF-8 string parameter (a digest's name, a property query).
bool get_utf8(const OSSL_PARAM *p, std::string &out);

// Reports a step of a key generation to OpenSSL's callback (cb may be
// null): potential 0 for a candidate tried, 1 for one found, as OpenSSL's
// own generators report theirs. False when the callback asks to stop.
bool report_generation(OSSL_CALLBACK *cb, void *cbarg, int potential, int iteration);

// A dispatch table's entry.
template <typename F>
void (*fn(F f))() {
    return reinterpret_cast<void (*)()>(f);
}

// Runs f, a callable returning int, and turns std::bad_alloc into an
// error and 0: no exception leaves the provider.
template <typename F>
int guarded(const ProviderContext *prov, F &&f) noexcept {
    try {
        return f();
    } catch (const std::bad_alloc &) {
        NUMORA_RAISE(prov, reason_out_of_memory, "numora");
    } catch (...) {
        NUMORA_RAISE(prov, reason_bad_parameter, "numora: unexpected failure");
    }
    return 0;
}

// The dispatch tables of the algorithms (one per operation kind).
extern const OSSL_DISPATCH rsa_keymgmt_functions[];
extern const OSSL_DISPATCH rsa_signature_functions[];
extern const OSSL_DISPATCH rsa_asym_cipher_functions[];
extern const OSSL_DISPATCH dsa_keymgmt_functions[];
extern const OSSL_DISPATCH dsa_signature_functions[];

}  // namespace numora::provider

#endif
