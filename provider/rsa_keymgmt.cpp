// RSA key management: key objects from OpenSSL's parameters and back, their
// checks, and key generation with numora's prime search.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rsa.h>

#include <cstring>
#include <new>
#include <stdexcept>

#include "numora/pk/rsa_keys.h"
#include "rsa_key.h"

namespace numora::provider {

// Serves RSA key objects to OpenSSL through the dispatch table at the end: creation, copying,
// comparison, checks, import, export and generation. Import and generation both fill a new
// RsaNumbers, run rsa_prepare on it and only then store it in the RsaKeyObject, so stored numbers
// have a prepared public key, and a private one when d was given. From then on they are shared as
// const, and only the blinding pool changes, under its lock, in rsa_private. This destructor wipes
// the private numbers when the last owner lets go; n and e are public and are left alone.
RsaNumbers::~RsaNumbers() {
    for (Bytes *b : {&d, &p, &q, &dp, &dq, &qinv})
        if (!b->empty()) OPENSSL_cleanse(b->data(), b->size());
}

// The lock is held only to take a pair and to give it back, so that threads do the arithmetic in
// parallel, each with a pair that no other thread can reach meanwhile. The key must have a
// private_key: it is dereferenced unchecked here, and the signature's init refuses a signing key
// without one.
pk::Status rsa_private(const RsaNumbers &key, std::span<const uint8_t> in, std::span<uint8_t> out) {
    constexpr size_t pool_size = 64;   // pairs kept: more threads than that draw fresh ones
    std::unique_ptr<pk::RsaBlinding> blinding;
    {
        std::lock_guard<std::mutex> hold(key.pool_lock);
        if (!key.pool.empty()) {
            blinding = std::move(key.pool.back());
            key.pool.pop_back();
        }
    }
    // An empty pool, as at a key's first operation or when more threads run than pairs are kept,
    // costs a new object instead of a wait.
    if (!blinding) blinding = std::make_unique<pk::RsaBlinding>();
    const pk::Status status = key.private_key->apply(in, out, pk::library_random(), blinding.get());
    if (status == pk::Status::ok) rsa_private_operations.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> hold(key.pool_lock);
    // The pair goes back after a failed operation too. With 64 pairs in the pool it is destroyed
    // with the local pointer instead, so a burst of 100 threads leaves 64 pairs behind.
    if (key.pool.size() < pool_size) key.pool.push_back(std::move(blinding));
    return status;
}

// Runs before the numbers are shared, since it fills public_key and private_key in place. On false
// the object may already hold a public key, so callers drop it whole: rsa_import and rsa_gen do
// not store it, and rsa_dup deletes its copy.
bool rsa_prepare(const ProviderContext *prov, RsaNumbers &k) {
    if (k.n.empty() || k.e.empty()) {
        NUMORA_RAISE(prov, reason_bad_key, "an RSA key needs n and e");
        return false;
    }
    if (!NUMORA_RAISE_STATUS(prov, pk::RsaPublicKey::make(k.n, k.e, k.public_key), "RSA public key")) {
        NUMORA_RAISE(prov, reason_bad_key, "RSA public key: n must be odd of 512 to 16384 bits, e odd in [3, n - 1]");
        return false;
    }
    // No d means a public key, and that is a success: p, q and the CRT values are not looked at,
    // and private_key stays null, which is how the other functions tell a public key from a
    // private one.
    if (k.d.empty()) return true;
    if (k.p.empty() || k.q.empty() || k.dp.empty() || k.dq.empty() || k.qinv.empty()) {
        // numora's private-key operation is big_modexp_crt alone: a key of
        // n, e and d only is refused rather than run on a slower, separate
        // path through big_modexp with all of d.
        NUMORA_RAISE(prov, reason_missing_factors,
              "numora needs p, q, d mod (p - 1), d mod (q - 1) and q^-1 mod p besides n, e and d");
        return false;
    }
    // OpenSSL's rsa-coefficient1 is RFC 8017's qInv = q^-1 mod p, the inverse
    // of the second factor modulo the first, while big_modexp_crt takes the
    // inverse of its first factor (argument 5) modulo its second (argument
    // 6). The prepared key therefore hands big_modexp_crt the factors
    // swapped: p := OpenSSL's factor2 (q), q := factor1 (p), exp_p :=
    // exponent2 (d mod (q - 1)), exp_q := exponent1 (d mod (p - 1)),
    // coefficient := coefficient1 (qInv), with R^2 mod each factor from
    // big_mont_rr computed once here.
    const pk::RsaPrivateNumbers numbers{k.n, k.e, k.d, k.p, k.q, k.dp, k.dq, k.qinv};
    if (!NUMORA_RAISE_STATUS(prov, pk::RsaPrivateKey::prepare(numbers, k.private_key), "RSA private key")) {
        NUMORA_RAISE(prov, reason_bad_key, "RSA private key: the numbers are not consistent (n = p q, CRT values)");
        return false;
    }
    return true;
}

namespace {

// One row for each mode that has a name, searched from both sides by get_pad_mode and
// set_pad_mode. The table only translates: OAEP and X9.31 have rows although the signatures'
// set_params accepts neither.
struct PadName {
    int mode;
    const char *name;
};
constexpr PadName pad_names[] = {
    {RSA_PKCS1_PADDING, OSSL_PKEY_RSA_PAD_MODE_PKCSV15}, {RSA_NO_PADDING, OSSL_PKEY_RSA_PAD_MODE_NONE},
    {RSA_PKCS1_OAEP_PADDING, OSSL_PKEY_RSA_PAD_MODE_OAEP}, {RSA_X931_PADDING, OSSL_PKEY_RSA_PAD_MODE_X931},
    {RSA_PKCS1_PSS_PADDING, OSSL_PKEY_RSA_PAD_MODE_PSS},
};

}  // namespace

// A name must match a row exactly, case included, because strcmp compares it. An integer is passed
// on as it stands, known mode or not, so the caller has to check the result, as the signatures'
// set_params does.
bool get_pad_mode(const ProviderContext *prov, const OSSL_PARAM *p, int &mode) {
    if (p->data_type == OSSL_PARAM_UTF8_STRING) {
        for (const PadName &n : pad_names)
            if (std::strcmp(static_cast<const char *>(p->data), n.name) == 0) {
                mode = n.mode;
                return true;
            }
        NUMORA_RAISE(prov, reason_bad_parameter, "unknown RSA padding mode '%s'", static_cast<const char *>(p->data));
        return false;
    }
    if (!OSSL_PARAM_get_int(p, &mode)) {
        NUMORA_RAISE(prov, reason_bad_parameter, "the RSA padding mode is not an integer or a name");
        return false;
    }
    return true;
}

// The data type the caller chose decides the form. A mode without a row fails as a string but is
// still written as an integer.
bool set_pad_mode(OSSL_PARAM *p, int mode) {
    if (p->data_type != OSSL_PARAM_UTF8_STRING) return OSSL_PARAM_set_int(p, mode) == 1;
    for (const PadName &n : pad_names)
        if (n.mode == mode) return OSSL_PARAM_set_utf8_string(p, n.name) == 1;
    return false;
}

namespace {

// The parameter names of the numbers, in RsaNumbers' order after n and e.
struct NumberParam {
    const char *name;
    // A pointer to member: `(*numbers).*np.field` picks one Bytes of a given RsaNumbers, so
    // import, export and rsa_get_params run the same loops over the two tables below.
    Bytes RsaNumbers::*field;
};
// Both are required: rsa_import fails at the first one that is missing.
constexpr NumberParam public_params[] = {
    {OSSL_PKEY_PARAM_RSA_N, &RsaNumbers::n},
    {OSSL_PKEY_PARAM_RSA_E, &RsaNumbers::e},
};
// Small numbers show how they hang together: for p = 61, q = 53 and d = 2753, exponent1 is 2753
// mod 60 = 53, exponent2 is 2753 mod 52 = 49, and coefficient1 is 38, since 53 * 38 = 2014 = 33 *
// 61 + 1.
constexpr NumberParam private_params[] = {
    {OSSL_PKEY_PARAM_RSA_D, &RsaNumbers::d},
    {OSSL_PKEY_PARAM_RSA_FACTOR1, &RsaNumbers::p},
    {OSSL_PKEY_PARAM_RSA_FACTOR2, &RsaNumbers::q},
    {OSSL_PKEY_PARAM_RSA_EXPONENT1, &RsaNumbers::dp},
    {OSSL_PKEY_PARAM_RSA_EXPONENT2, &RsaNumbers::dq},
    {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RsaNumbers::qinv},
};
// Any of these marks a key with a third prime. Import refuses it rather than ignoring the
// parameter, since p and q alone would not multiply to n.
constexpr const char *extra_prime_params[] = {
    OSSL_PKEY_PARAM_RSA_FACTOR3, OSSL_PKEY_PARAM_RSA_EXPONENT3, OSSL_PKEY_PARAM_RSA_COEFFICIENT2,
};

// The public and the private bit in one mask. The test `(selection & selection_keypair) == 0`
// therefore means that neither half was asked for, not that one of them is missing.
constexpr int selection_keypair = OSSL_KEYMGMT_SELECT_KEYPAIR;

// A macro and not an array, because the same entries are spliced into key_types and gettable. The
// null pointers and zero sizes describe name and type only; no value is read from them.
#define NUMBER_PARAMS                                                          \
    OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_N, nullptr, 0),                          \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_E, nullptr, 0),                      \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_D, nullptr, 0),                      \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_FACTOR1, nullptr, 0),                \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_FACTOR2, nullptr, 0),                \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_EXPONENT1, nullptr, 0),              \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_EXPONENT2, nullptr, 0),              \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, nullptr, 0)

const OSSL_PARAM key_types[] = {NUMBER_PARAMS, OSSL_PARAM_END};
const OSSL_PARAM public_key_types[] = {OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_N, nullptr, 0),
                                       OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_E, nullptr, 0), OSSL_PARAM_END};
// The names rsa_get_params answers. A name added there belongs here too, or callers that ask what
// is available will not learn of it.
const OSSL_PARAM gettable[] = {
    OSSL_PARAM_int(OSSL_PKEY_PARAM_BITS, nullptr),
    OSSL_PARAM_int(OSSL_PKEY_PARAM_SECURITY_BITS, nullptr),
    OSSL_PARAM_int(OSSL_PKEY_PARAM_MAX_SIZE, nullptr),
    OSSL_PARAM_utf8_string(OSSL_PKEY_PARAM_DEFAULT_DIGEST, nullptr, 0),
    NUMBER_PARAMS,
    OSSL_PARAM_END,
};

// The object starts without numbers, which rsa_import fills in later. The nothrow form turns a
// failed allocation into a null return, since an exception must not pass into OpenSSL's C code.
void *rsa_new(void *provctx) {
    return new (std::nothrow) RsaKeyObject{static_cast<const ProviderContext *>(provctx), nullptr};
}

// Gives up one share of the numbers. A signature context that took its own share keeps them
// usable, and the wipe in ~RsaNumbers waits for the last one.
void rsa_free(void *keydata) { delete static_cast<RsaKeyObject *>(keydata); }

void *rsa_dup(const void *from, int selection) {
    const auto *key = static_cast<const RsaKeyObject *>(from);
    auto *copy = new (std::nothrow) RsaKeyObject{key->prov, nullptr};
    if (!copy) return nullptr;
    // The numbers are immutable: a copy of the whole key shares them. A copy
    // of the public part alone gets its own public numbers.
    if (key->numbers && (selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0) {
        // A key without a private part is shared as well: there is nothing in it that a public
        // copy would have to leave out.
        if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0 || !key->numbers->private_key) {
            copy->numbers = key->numbers;
        } else {
            // Sharing would carry the private numbers into a copy meant to be public. Only n and e
            // are copied, and rsa_prepare, finding d empty, makes the public key alone.
            auto numbers = std::make_shared<RsaNumbers>();
            numbers->n = key->numbers->n;
            numbers->e = key->numbers->e;
            if (!rsa_prepare(key->prov, *numbers)) {
                delete copy;
                return nullptr;
            }
            copy->numbers = std::move(numbers);
        }
    }
    return copy;
}

// Each half asked for must be there: for the whole pair, a public key answers 0.
int rsa_has(const void *keydata, int selection) {
    const auto *key = static_cast<const RsaKeyObject *>(keydata);
    if ((selection & selection_keypair) == 0) return 1;   // domain parameters: RSA has none
    if (!key || !key->numbers) return 0;
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0 && !key->numbers->private_key) return 0;
    return 1;
}

// If the public half is selected it decides alone, so a public key matches the private key it
// belongs to. Comparing bytes compares the numbers because they are kept without leading zeros.
// For the private half alone, the test for an empty d keeps two public keys of the same modulus
// from matching.
int rsa_match(const void *a, const void *b, int selection) {
    const auto *x = static_cast<const RsaKeyObject *>(a), *y = static_cast<const RsaKeyObject *>(b);
    if (!x->numbers || !y->numbers) return 0;
    const RsaNumbers &k = *x->numbers, &l = *y->numbers;
    if ((selection & selection_keypair) == 0) return 1;
    if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0) return k.n == l.n && k.e == l.e;
    // The private parts alone: the same d for the same modulus.
    return !k.d.empty() && k.n == l.n && k.d == l.d;
}

// For the public half nothing is computed: rsa_prepare accepted n and e before the key was stored,
// so a present public_key is enough. For the private half the checks run again on the numbers
// themselves.
int rsa_validate(const void *keydata, int selection, int checktype) {
    const auto *key = static_cast<const RsaKeyObject *>(keydata);
    if ((selection & selection_keypair) == 0) return 1;
    if (!key->numbers) return 0;
    const RsaNumbers &k = *key->numbers;
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) == 0) return k.public_key != nullptr;
    if (!k.private_key) {
        NUMORA_RAISE(key->prov, reason_no_key, "the RSA key has no private part to validate");
        return 0;
    }
    // The checks of `numora rsa check`; the full check proves p and q prime
    // by the library's test as well.
    const pk::RsaPrivateNumbers numbers{k.n, k.e, k.d, k.p, k.q, k.dp, k.dq, k.qinv};
    const std::string problem = pk::rsa_key_problem(numbers, checktype == OSSL_KEYMGMT_VALIDATE_FULL_CHECK);
    if (!problem.empty()) {
        NUMORA_RAISE(key->prov, reason_bad_key, "RSA key: %s", problem.c_str());
        return 0;
    }
    return 1;
}

// Everything is read into a fresh RsaNumbers, and key->numbers is set in the last step, so a
// failed import leaves the key object as it was.
int rsa_import(void *keydata, int selection, const OSSL_PARAM params[]) {
    auto *key = static_cast<RsaKeyObject *>(keydata);
    if (!key || (selection & selection_keypair) == 0) return selection == 0 || key != nullptr;
    for (const char *name : extra_prime_params)
        if (OSSL_PARAM_locate_const(params, name)) {
            NUMORA_RAISE(key->prov, reason_multi_prime, "numora takes RSA keys of two primes");
            return 0;
        }
    auto numbers = std::make_shared<RsaNumbers>();
    for (const NumberParam &np : public_params) {
        const OSSL_PARAM *p = OSSL_PARAM_locate_const(params, np.name);
        if (!p) {
            NUMORA_RAISE(key->prov, reason_bad_key, "an RSA key needs %s", np.name);
            return 0;
        }
        if (!get_number(key->prov, p, (*numbers).*np.field)) return 0;
    }
    // A missing private number is no error in this loop; rsa_prepare judges the set. Without d the
    // result is a public key, and with d but without p, for instance, it fails with
    // reason_missing_factors.
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0)
        for (const NumberParam &np : private_params)
            if (const OSSL_PARAM *p = OSSL_PARAM_locate_const(params, np.name))
                if (!get_number(key->prov, p, (*numbers).*np.field)) return 0;
    if (!rsa_prepare(key->prov, *numbers)) return 0;
    key->numbers = std::move(numbers);
    return 1;
}

// Serves export as well, see the dispatch table. The private bit gives the full list, n and e
// included, because the private numbers are of no use without the modulus.
const OSSL_PARAM *rsa_import_types(int selection) {
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0) return key_types;
    if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0) return public_key_types;
    return nullptr;
}

// The key's numbers of `selection` as parameters: pushed to a builder.
bool push_numbers(OSSL_PARAM_BLD *bld, const RsaNumbers &k, int selection, std::vector<BIGNUM *> &kept) {
    // Each BIGNUM enters `kept` before it is used, so that rsa_export frees it however the push
    // ends. It cannot be freed here: the builder stores only the pointer and reads the value in
    // OSSL_PARAM_BLD_to_param. BN_secure_new asks for OpenSSL's secure heap, and the builder then
    // places the value in a secure block too.
    auto push = [&](const char *name, const Bytes &value) {
        BIGNUM *bn = BN_secure_new();
        if (!bn) return false;
        kept.push_back(bn);
        return BN_bin2bn(value.data(), static_cast<int>(value.size()), bn) && OSSL_PARAM_BLD_push_BN(bld, name, bn);
    };
    // n and e go along with a private selection as well. A public key exported with the private
    // bit set gives just these two, without an error.
    if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0 || (selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0)
        for (const NumberParam &np : public_params)
            if (!push(np.name, k.*np.field)) return false;
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0 && k.private_key)
        for (const NumberParam &np : private_params)
            if (!push(np.name, k.*np.field)) return false;
    return true;
}

// The parameters live only for the length of the callback, which has to copy what it wants to
// keep. Its return value becomes the result of the export.
int rsa_export(void *keydata, int selection, OSSL_CALLBACK *param_cb, void *cbarg) {
    const auto *key = static_cast<const RsaKeyObject *>(keydata);
    if (!key->numbers) return 0;
    if ((selection & selection_keypair) == 0) return 1;
    OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
    if (!bld) return 0;
    std::vector<BIGNUM *> kept;
    int ok = 0;
    try {
        if (push_numbers(bld, *key->numbers, selection, kept)) {
            if (OSSL_PARAM *params = OSSL_PARAM_BLD_to_param(bld)) {
                ok = param_cb(params, cbarg);
                OSSL_PARAM_free(params);
            }
        }
    } catch (const std::bad_alloc &) {
        NUMORA_RAISE(key->prov, reason_out_of_memory, "exporting an RSA key");
    }
    // Reached after success, failure and bad_alloc alike, and only after the parameters were
    // built. BN_clear_free wipes the value before it frees it.
    for (BIGNUM *bn : kept) BN_clear_free(bn);
    OSSL_PARAM_BLD_free(bld);
    return ok;
}

// The security strength of a modulus of `bits` bits: SP 800-57 Part 1's
// figures for the usual sizes, as OpenSSL reports them, and BN's table of
// thresholds between them.
int security_bits(int bits) {
    // For example, 4096 gives 152 from the table, while 5000 goes to BN_security_bits, whose next
    // threshold below is 3072, and gives 128. The -1 says that no private key size limits the
    // figure.
    switch (bits) {
    case 2048: return 112;
    case 3072: return 128;
    case 4096: return 152;
    case 6144: return 176;
    case 7680: return 192;
    case 8192: return 200;
    case 15360: return 256;
    default: return BN_security_bits(bits, -1);
    }
}

// Only what the caller lists is written, and the first value that cannot be written ends the call
// with 0. A 2048-bit key answers 2048 bits, 112 security bits and a maximum size of 256 bytes.
int rsa_get_params(void *keydata, OSSL_PARAM params[]) {
    const auto *key = static_cast<const RsaKeyObject *>(keydata);
    if (!key->numbers) return 0;
    const RsaNumbers &k = *key->numbers;
    const int bits = k.public_key->bits();
    OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_BITS)) && !OSSL_PARAM_set_int(p, bits)) return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_SECURITY_BITS)) && !OSSL_PARAM_set_int(p, security_bits(bits)))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_MAX_SIZE)) &&
        !OSSL_PARAM_set_int(p, static_cast<int>(k.public_key->bytes())))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_DEFAULT_DIGEST)) && !OSSL_PARAM_set_utf8_string(p, "SHA256"))
        return 0;
    for (const NumberParam &np : public_params)
        if ((p = OSSL_PARAM_locate(params, np.name)) && !set_number(p, k.*np.field)) return 0;
    // Asking a public key for d or a factor is not a failure: the entry stays untouched, which
    // OpenSSL's callers can see with OSSL_PARAM_modified.
    if (k.private_key)
        for (const NumberParam &np : private_params)
            if ((p = OSSL_PARAM_locate(params, np.name)) && !set_number(p, k.*np.field)) return 0;
    return 1;
}

const OSSL_PARAM *rsa_gettable_params(void *) { return gettable; }

// ------------------------------------------------------------- generation

struct RsaGen {
    const ProviderContext *prov;
    int selection;
    size_t bits = 2048;
    // 65537, big-endian: 1 * 65536 + 0 * 256 + 1.
    Bytes e{0x01, 0x00, 0x01};
};

const OSSL_PARAM gen_settable[] = {
    OSSL_PARAM_size_t(OSSL_PKEY_PARAM_RSA_BITS, nullptr),
    OSSL_PARAM_size_t(OSSL_PKEY_PARAM_RSA_PRIMES, nullptr),
    OSSL_PARAM_BN(OSSL_PKEY_PARAM_RSA_E, nullptr, 0),
    OSSL_PARAM_END,
};

// Each value is checked before it is stored, in the order size, primes, e. A size already stored
// stays when a later parameter is refused.
int rsa_gen_set_params(void *genctx, const OSSL_PARAM params[]) {
    auto *gen = static_cast<RsaGen *>(genctx);
    const OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_PKEY_PARAM_RSA_BITS))) {
        size_t bits = 0;
        if (!OSSL_PARAM_get_size_t(p, &bits) || bits < pk::rsa_generate_min_bits ||
            bits > pk::rsa_generate_max_bits) {
            NUMORA_RAISE(gen->prov, reason_key_size, "numora makes RSA keys of %d to %d bits", pk::rsa_generate_min_bits,
                  pk::rsa_generate_max_bits);
            return 0;
        }
        gen->bits = bits;
    }
    // Checked but not stored: two is the only count accepted, so the generator need not be told.
    if ((p = OSSL_PARAM_locate_const(params, OSSL_PKEY_PARAM_RSA_PRIMES))) {
        size_t primes = 0;
        if (!OSSL_PARAM_get_size_t(p, &primes) || primes != 2) {
            NUMORA_RAISE(gen->prov, reason_multi_prime, "numora makes RSA keys of two primes");
            return 0;
        }
    }
    if ((p = OSSL_PARAM_locate_const(params, OSSL_PKEY_PARAM_RSA_E)) && !get_number(gen->prov, p, gen->e)) return 0;
    return 1;
}

const OSSL_PARAM *rsa_gen_settable_params(void *, void *) { return gen_settable; }

// The first parameters pass the same checks as later ones. Null params are fine, since
// OSSL_PARAM_locate_const finds nothing in them and the defaults stay.
void *rsa_gen_init(void *provctx, int selection, const OSSL_PARAM params[]) {
    auto *gen = new (std::nothrow) RsaGen{static_cast<const ProviderContext *>(provctx), selection};
    if (gen && !rsa_gen_set_params(gen, params)) {
        delete gen;
        return nullptr;
    }
    return gen;
}

// The path is prime search, numbers moved into an RsaNumbers, rsa_prepare, key object. The failure
// exits shown delete the key, whose numbers are still null at that point. The generation context
// is only read, so it can serve for another key.
void *rsa_gen(void *genctx, OSSL_CALLBACK *cb, void *cbarg) {
    const auto *gen = static_cast<const RsaGen *>(genctx);
    auto *key = new (std::nothrow) RsaKeyObject{gen->prov, nullptr};
    if (!key) return nullptr;
    try {
        auto numbers = std::make_shared<RsaNumbers>();
        pk::RsaKeyNumbers made;
        // Each random start is a candidate to OpenSSL's callback (openssl
        // genpkey's dots); a callback that says stop ends the search.
        bool stopped = false;
        // Throwing is the way out of the search, as the callback returns nothing. The code after
        // the call counts on rsa_generate to catch the exception and return a status, because the
        // handler below takes bad_alloc alone.
        const auto progress = [&](char, int starts) {
            if (!report_generation(cb, cbarg, 0, starts)) {
                stopped = true;
                throw std::runtime_error("stopped");
            }
        };
        const pk::Status status =
            pk::rsa_generate(static_cast<int32_t>(gen->bits), gen->e, made, pk::library_random(), progress);
        // Looked at before the status, so that a stop by the caller is reported as one and not as
        // a failed search.
        if (stopped) {
            NUMORA_RAISE(gen->prov, reason_key_generation_failed, "stopped by the caller's callback");
            delete key;
            return nullptr;
        }
        if (!NUMORA_RAISE_STATUS(gen->prov, status, "RSA key generation")) {
            NUMORA_RAISE(gen->prov, reason_key_generation_failed, "RSA key of %zu bits", gen->bits);
            delete key;
            return nullptr;
        }
        // Moved, so that the private numbers end up in the object whose destructor wipes them.
        numbers->n = std::move(made.n);
        numbers->e = std::move(made.e);
        numbers->d = std::move(made.d);
        numbers->p = std::move(made.p);
        numbers->q = std::move(made.q);
        numbers->dp = std::move(made.dp);
        numbers->dq = std::move(made.dq);
        numbers->qinv = std::move(made.qinv);
        if (!rsa_prepare(gen->prov, *numbers)) {
            delete key;
            return nullptr;
        }
        key->numbers = std::move(numbers);
    } catch (const std::bad_alloc &) {
        NUMORA_RAISE(gen->prov, reason_out_of_memory, "RSA key generation");
        delete key;
        return nullptr;
    }
    return key;
}

void rsa_gen_cleanup(void *genctx) { delete static_cast<RsaGen *>(genctx); }

// The same name for each operation: OpenSSL looks up the algorithm for these keys under "RSA",
// whatever the operation is.
const char *rsa_query_operation_name(int) { return "RSA"; }

}  // namespace

// The entries hold untyped function pointers, so the compiler does not check a function against
// its identifier: a changed signature above has to be compared with OpenSSL's by hand. The zero
// entry ends the table.
const OSSL_DISPATCH rsa_keymgmt_functions[] = {
    {OSSL_FUNC_KEYMGMT_NEW, fn(rsa_new)},
    {OSSL_FUNC_KEYMGMT_FREE, fn(rsa_free)},
    {OSSL_FUNC_KEYMGMT_DUP, fn(rsa_dup)},
    {OSSL_FUNC_KEYMGMT_HAS, fn(rsa_has)},
    {OSSL_FUNC_KEYMGMT_MATCH, fn(rsa_match)},
    {OSSL_FUNC_KEYMGMT_VALIDATE, fn(rsa_validate)},
    {OSSL_FUNC_KEYMGMT_IMPORT, fn(rsa_import)},
    {OSSL_FUNC_KEYMGMT_IMPORT_TYPES, fn(rsa_import_types)},
    {OSSL_FUNC_KEYMGMT_EXPORT, fn(rsa_export)},
    {OSSL_FUNC_KEYMGMT_EXPORT_TYPES, fn(rsa_import_types)},
    {OSSL_FUNC_KEYMGMT_GET_PARAMS, fn(rsa_get_params)},
    {OSSL_FUNC_KEYMGMT_GETTABLE_PARAMS, fn(rsa_gettable_params)},
    {OSSL_FUNC_KEYMGMT_GEN_INIT, fn(rsa_gen_init)},
    {OSSL_FUNC_KEYMGMT_GEN_SET_PARAMS, fn(rsa_gen_set_params)},
    {OSSL_FUNC_KEYMGMT_GEN_SETTABLE_PARAMS, fn(rsa_gen_settable_params)},
    {OSSL_FUNC_KEYMGMT_GEN, fn(rsa_gen)},
    {OSSL_FUNC_KEYMGMT_GEN_CLEANUP, fn(rsa_gen_cleanup)},
    {OSSL_FUNC_KEYMGMT_QUERY_OPERATION_NAME, fn(rsa_query_operation_name)},
    {0, nullptr},
};

}  // namespace numora::provider
