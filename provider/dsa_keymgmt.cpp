// DSA key management: domain parameters and keys from OpenSSL's parameters
// and back, their checks (those of `numora dsa check`), and generation of
// parameters and keys for FIPS 186-4's sizes.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/param_build.h>
#include <openssl/params.h>

#include <cstring>
#include <stdexcept>

#include "dsa_key.h"
#include "numora/pk/dsa_keys.h"

namespace numora::provider {

// Keeps DSA keys for OpenSSL as objects that point to a shared set of numbers. Import, generation
// and a partial copy each fill a fresh set, pass it through dsa_prepare and attach it to the key
// object only when that succeeds, so the other functions can rely on p, q and g being present
// together. Checks, comparison and export then read the set by OpenSSL's selection bits.
// Generation has its own context: init, optional sizes and template, dsa_gen, cleanup. The private
// number x is wiped when the last holder of a set lets go of it.
DsaNumbers::~DsaNumbers() {
    if (!x.empty()) OPENSSL_cleanse(x.data(), x.size());
}

namespace {

// Ties an OpenSSL parameter name to the member that holds its number, so that import, export and
// dsa_get_params can loop over numbers instead of repeating the code for each.
struct NumberParam {
    const char *name;
    Bytes DsaNumbers::*field;
};
// dsa_get_params picks these by index 0 to 2, so a change in their number has to be followed
// there.
constexpr NumberParam domain_params[] = {
    {OSSL_PKEY_PARAM_FFC_P, &DsaNumbers::p},
    {OSSL_PKEY_PARAM_FFC_Q, &DsaNumbers::q},
    {OSSL_PKEY_PARAM_FFC_G, &DsaNumbers::g},
};
constexpr NumberParam public_param{OSSL_PKEY_PARAM_PUB_KEY, &DsaNumbers::y};
constexpr NumberParam private_param{OSSL_PKEY_PARAM_PRIV_KEY, &DsaNumbers::x};

// The numbers made into a key of the schemes where they hold one (y at
// least); parameters alone make no key.
bool dsa_prepare(const ProviderContext *prov, DsaNumbers &k) {
    if (k.p.empty() || k.q.empty() || k.g.empty()) {
        NUMORA_RAISE(prov, reason_bad_key, "DSA needs the domain parameters p, q and g");
        return false;
    }
    // No y leaves two cases: parameters alone, which succeed with k.key still null, and an x
    // without its y, which is refused because nothing here derives y from x.
    if (k.y.empty()) {
        if (!k.x.empty()) {
            NUMORA_RAISE(prov, reason_bad_key, "a DSA private key needs its public key y");
            return false;
        }
        return true;
    }
    // The schemes' make does the range checks. On failure a second error is raised on top of its
    // status, to tell the caller which ranges apply.
    if (!NUMORA_RAISE_STATUS(prov, pk::DsaKey::make({k.p, k.q, k.g, k.y, k.x}, k.key), "DSA key")) {
        NUMORA_RAISE(prov, reason_bad_key,
              "DSA key: p must be odd of 512 to 16384 bits, q of 160 to 512 bits, g and y in [2, p - 1], x in [1, q - 1]");
        return false;
    }
    return true;
}

#define DSA_NUMBER_PARAMS                                                                              \
    OSSL_PARAM_BN(OSSL_PKEY_PARAM_FFC_P, nullptr, 0), OSSL_PARAM_BN(OSSL_PKEY_PARAM_FFC_Q, nullptr, 0), \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_FFC_G, nullptr, 0), OSSL_PARAM_BN(OSSL_PKEY_PARAM_PUB_KEY, nullptr, 0), \
        OSSL_PARAM_BN(OSSL_PKEY_PARAM_PRIV_KEY, nullptr, 0)

// Serves as the answer for both import and export types, whatever the selection asked about.
const OSSL_PARAM key_types[] = {DSA_NUMBER_PARAMS, OSSL_PARAM_END};
const OSSL_PARAM gettable[] = {
    OSSL_PARAM_int(OSSL_PKEY_PARAM_BITS, nullptr),
    OSSL_PARAM_int(OSSL_PKEY_PARAM_SECURITY_BITS, nullptr),
    OSSL_PARAM_int(OSSL_PKEY_PARAM_MAX_SIZE, nullptr),
    OSSL_PARAM_utf8_string(OSSL_PKEY_PARAM_DEFAULT_DIGEST, nullptr, 0),
    DSA_NUMBER_PARAMS,
    OSSL_PARAM_END,
};

// A new object has null numbers until an import succeeds, so functions that read them test for
// null first.
void *dsa_new(void *provctx) {
    return new (std::nothrow) DsaKeyObject{static_cast<const ProviderContext *>(provctx), nullptr};
}

void dsa_free(void *keydata) { delete static_cast<DsaKeyObject *>(keydata); }

// Copies a key, whole or in the selected parts. Null means failure; a source without numbers gives
// a valid, equally empty copy.
void *dsa_dup(const void *from, int selection) {
    const auto *key = static_cast<const DsaKeyObject *>(from);
    auto *copy = new (std::nothrow) DsaKeyObject{key->prov, nullptr};
    if (!copy || !key->numbers) return copy;
    // The numbers are immutable: a copy of all of them shares them.
    if ((selection & OSSL_KEYMGMT_SELECT_ALL) == OSSL_KEYMGMT_SELECT_ALL || key->numbers->x.empty()) {
        // Sharing costs one reference and also keeps the prepared key. A source without x takes
        // this path for every selection, so the piecewise copy below deals with private keys only.
        copy->numbers = key->numbers;
        return copy;
    }
    // Reached for a key with x and a partial selection. The parts go into a new set, since the
    // shared one must not change, and the domain parameters always come along.
    const int ok = guarded(key->prov, [&] {
        auto numbers = std::make_shared<DsaNumbers>();
        numbers->p = key->numbers->p;
        numbers->q = key->numbers->q;
        numbers->g = key->numbers->g;
        if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0) numbers->y = key->numbers->y;
        if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0) numbers->x = key->numbers->x;
        // Prepares a scheme key for the reduced set. A selection with the private but not the
        // public part fails here, as x without y is refused.
        if (!dsa_prepare(key->prov, *numbers)) return 0;
        copy->numbers = std::move(numbers);
        return 1;
    });
    // The object was allocated outside the guarded block, so it has to be released here on
    // failure.
    if (!ok) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int dsa_has(const void *keydata, int selection) {
    const auto *key = static_cast<const DsaKeyObject *>(keydata);
    if (!key) return 0;
    // A selection without any key or parameter bit asks for nothing, so the answer is yes even for
    // an object without numbers.
    if ((selection & OSSL_KEYMGMT_SELECT_ALL) == 0) return 1;
    if (!key->numbers) return 0;
    const DsaNumbers &k = *key->numbers;
    // Testing p is enough for all three domain parameters: dsa_prepare lets no set through that
    // lacks q or g.
    if ((selection & OSSL_KEYMGMT_SELECT_DOMAIN_PARAMETERS) != 0 && k.p.empty()) return 0;
    if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0 && k.y.empty()) return 0;
    if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0 && k.x.empty()) return 0;
    return 1;
}

// Compares the selected parts of two keys. If either object has no numbers they do not match, even
// when both are empty.
int dsa_match(const void *a, const void *b, int selection) {
    const auto *x = static_cast<const DsaKeyObject *>(a), *y = static_cast<const DsaKeyObject *>(b);
    if (!x->numbers || !y->numbers) return 0;
    const DsaNumbers &k = *x->numbers, &l = *y->numbers;
    if ((selection & OSSL_KEYMGMT_SELECT_DOMAIN_PARAMETERS) != 0 && !(k.p == l.p && k.q == l.q && k.g == l.g))
        return 0;
    if ((selection & OSSL_KEYMGMT_SELECT_KEYPAIR) != 0) {
        // With the public part selected, y decides alone, even if the private part is selected
        // too; x is compared only when it is selected without y. A part missing on both sides
        // counts as a mismatch, so two parameter sets do not match as key pairs.
        if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0) return !k.y.empty() && k.y == l.y;
        return !k.x.empty() && k.x == l.x;
    }
    return 1;
}

// Validates the selected parts through dsa_key_problem, which answers with a text: empty for no
// problem, otherwise the reason that goes into the raised error.
int dsa_validate(const void *keydata, int selection, int checktype) {
    const auto *key = static_cast<const DsaKeyObject *>(keydata);
    if ((selection & OSSL_KEYMGMT_SELECT_ALL) == 0) return 1;
    if (!key->numbers) return 0;
    return guarded(key->prov, [&] {
        const DsaNumbers &k = *key->numbers;
        const bool with_private = (selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0;
        if (with_private && k.x.empty()) {
            NUMORA_RAISE(key->prov, reason_no_key, "the DSA key has no private part to validate");
            return 0;
        }
        const Bytes none;
        // The key pair mask holds both the public and the private bit, so y is handed over for a
        // private check as well. Parts outside the selection are passed as empty.
        const bool with_public = (selection & OSSL_KEYMGMT_SELECT_KEYPAIR) != 0;
        const std::string problem = pk::dsa_key_problem(
            {k.p, k.q, k.g, with_public ? k.y : none, with_private ? k.x : none},
            checktype == OSSL_KEYMGMT_VALIDATE_FULL_CHECK);
        if (!problem.empty()) {
            NUMORA_RAISE(key->prov, reason_bad_key, "DSA key: %s", problem.c_str());
            return 0;
        }
        return 1;
    });
}

// Fills a key object from OpenSSL's parameters. All work is done on a fresh set, so a failed
// import leaves the object as it was.
int dsa_import(void *keydata, int selection, const OSSL_PARAM params[]) {
    auto *key = static_cast<DsaKeyObject *>(keydata);
    if (!key) return 0;
    return guarded(key->prov, [&] {
        auto numbers = std::make_shared<DsaNumbers>();
        // The domain parameters come with every part of a key.
        for (const NumberParam &np : domain_params) {
            // p, q and g are demanded whatever the selection says; a missing one ends the import
            // with its name in the error.
            const OSSL_PARAM *p = OSSL_PARAM_locate_const(params, np.name);
            if (!p) {
                NUMORA_RAISE(key->prov, reason_bad_key, "DSA needs %s", np.name);
                return 0;
            }
            if (!get_number(key->prov, p, (*numbers).*np.field)) return 0;
        }
        // A selected y or x that is absent from the parameters is no error at this point. Without
        // both, the result is a set of domain parameters; x without y is caught by dsa_prepare
        // below.
        for (auto [np, bit] : {std::pair{public_param, OSSL_KEYMGMT_SELECT_PUBLIC_KEY},
                               std::pair{private_param, OSSL_KEYMGMT_SELECT_PRIVATE_KEY}})
            if ((selection & bit) != 0)
                if (const OSSL_PARAM *p = OSSL_PARAM_locate_const(params, np.name))
                    if (!get_number(key->prov, p, (*numbers).*np.field)) return 0;
        if (!dsa_prepare(key->prov, *numbers)) return 0;
        // Replaces the pointer, not the old set: copies, signature contexts and generation
        // contexts that share the old numbers keep them.
        key->numbers = std::move(numbers);
        return 1;
    });
}

const OSSL_PARAM *dsa_import_types(int) { return key_types; }

// Hands the selected numbers to OpenSSL's callback as a parameter array. The builder and the big
// numbers are created and released around the guarded block, so that its early returns do not skip
// the release.
int dsa_export(void *keydata, int selection, OSSL_CALLBACK *param_cb, void *cbarg) {
    const auto *key = static_cast<const DsaKeyObject *>(keydata);
    if (!key->numbers) return 0;
    OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
    if (!bld) return 0;
    // The builder refers to the pushed BIGNUMs until OSSL_PARAM_BLD_to_param has copied their
    // values, so they must stay alive past push.
    std::vector<BIGNUM *> kept;
    const int ok = guarded(key->prov, [&] {
        const DsaNumbers &k = *key->numbers;
        auto push = [&](const NumberParam &np) {
            const Bytes &value = k.*np.field;
            // An absent number is skipped and counts as success: exporting a public key with the
            // private part selected simply yields no x.
            if (value.empty()) return true;
            // Secure BIGNUMs are used for every number, not just x; the builder places values that
            // come from such numbers in secure memory too.
            BIGNUM *bn = BN_secure_new();
            if (!bn) return false;
            // Recorded before the conversion, so that a number whose conversion or push fails is
            // still released below.
            kept.push_back(bn);
            return BN_bin2bn(value.data(), static_cast<int>(value.size()), bn) &&
                   OSSL_PARAM_BLD_push_BN(bld, np.name, bn);
        };
        // The domain parameters go out with any selected part, which matches dsa_import's demand
        // for them.
        if ((selection & OSSL_KEYMGMT_SELECT_ALL) != 0)
            for (const NumberParam &np : domain_params)
                if (!push(np)) return 0;
        if ((selection & OSSL_KEYMGMT_SELECT_PUBLIC_KEY) != 0 && !push(public_param)) return 0;
        if ((selection & OSSL_KEYMGMT_SELECT_PRIVATE_KEY) != 0 && !push(private_param)) return 0;
        OSSL_PARAM *params = OSSL_PARAM_BLD_to_param(bld);
        if (!params) return 0;
        // The array lives only for the duration of the callback, whose result becomes the result
        // of the export.
        const int r = param_cb(params, cbarg);
        OSSL_PARAM_free(params);
        return r;
    });
    // Clears the values before freeing, as x may be among them.
    for (BIGNUM *bn : kept) BN_clear_free(bn);
    OSSL_PARAM_BLD_free(bld);
    return ok;
}

int dsa_get_params(void *keydata, OSSL_PARAM params[]) {
    const auto *key = static_cast<const DsaKeyObject *>(keydata);
    if (!key->numbers) return 0;
    const DsaNumbers &k = *key->numbers;
    // Bit length from the byte count minus the leading zero bits of the first byte. The count
    // works on 32 bits, hence the 24 taken off: 256 bytes starting with 0x80 give 2048 - 0 = 2048,
    // starting with 0x01 they give 2048 - 7 = 2041. This relies on numbers being stored without
    // leading zero bytes, since the count is undefined for zero.
    const int l = static_cast<int>(8 * k.p.size()) - (k.p.empty() ? 0 : __builtin_clz(k.p[0]) - 24);
    const int n = static_cast<int>(8 * k.q.size()) - (k.q.empty() ? 0 : __builtin_clz(k.q[0]) - 24);
    // The DER of the largest signature: two INTEGERs of up to N bits and a
    // leading zero byte each.
    const int integer = 2 + (n + 8) / 8;
    OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_BITS)) && !OSSL_PARAM_set_int(p, l)) return 0;
    // The smaller of the strengths of p and q counts: (2048, 256) gives 112, not 128.
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_SECURITY_BITS)) &&
        !OSSL_PARAM_set_int(p, BN_security_bits(l, n)))
        return 0;
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_MAX_SIZE)) && !OSSL_PARAM_set_int(p, 2 + 2 * integer)) return 0;
    // SHA256 is the suggestion for every key, independent of the size of q.
    if ((p = OSSL_PARAM_locate(params, OSSL_PKEY_PARAM_DEFAULT_DIGEST)) && !OSSL_PARAM_set_utf8_string(p, "SHA256"))
        return 0;
    // A requested number that the key lacks is left unset without failing the call, so the caller
    // has to see from the parameter whether it was filled in.
    for (const NumberParam &np : {domain_params[0], domain_params[1], domain_params[2], public_param, private_param})
        if ((p = OSSL_PARAM_locate(params, np.name)) && !(k.*np.field).empty() && !set_number(p, k.*np.field))
            return 0;
    return 1;
}

const OSSL_PARAM *dsa_gettable_params(void *) { return gettable; }

// ------------------------------------------------------------- generation

struct DsaGen {
    const ProviderContext *prov;
    int selection;
    size_t pbits = 2048, qbits = 0;   // qbits 0: FIPS 186-4's N for pbits
    std::shared_ptr<const DsaNumbers> domain{};   // from a template key
};

const OSSL_PARAM gen_settable[] = {
    OSSL_PARAM_size_t(OSSL_PKEY_PARAM_FFC_PBITS, nullptr),
    OSSL_PARAM_size_t(OSSL_PKEY_PARAM_FFC_QBITS, nullptr),
    OSSL_PARAM_END,
};

// Both sizes are optional and keep their value when absent. They are only stored here; whether the
// pair is allowed is decided in dsa_gen, once both are known.
int dsa_gen_set_params(void *genctx, const OSSL_PARAM params[]) {
    auto *gen = static_cast<DsaGen *>(genctx);
    const OSSL_PARAM *p;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_PKEY_PARAM_FFC_PBITS)) && !OSSL_PARAM_get_size_t(p, &gen->pbits))
        return 0;
    if ((p = OSSL_PARAM_locate_const(params, OSSL_PKEY_PARAM_FFC_QBITS)) && !OSSL_PARAM_get_size_t(p, &gen->qbits))
        return 0;
    return 1;
}

const OSSL_PARAM *dsa_gen_settable_params(void *, void *) { return gen_settable; }

void *dsa_gen_init(void *provctx, int selection, const OSSL_PARAM params[]) {
    auto *gen = new (std::nothrow) DsaGen{static_cast<const ProviderContext *>(provctx), selection};
    // Settings that come with the init call take the same path as later ones; a bad one means no
    // context at all.
    if (gen && !dsa_gen_set_params(gen, params)) {
        delete gen;
        return nullptr;
    }
    return gen;
}

// Takes the domain parameters from another key. The template's whole set is shared, which keeps it
// alive until cleanup, but dsa_gen reads just p, q and g from it.
int dsa_gen_set_template(void *genctx, void *templ) {
    auto *gen = static_cast<DsaGen *>(genctx);
    const auto *t = static_cast<const DsaKeyObject *>(templ);
    if (!t || !t->numbers || t->numbers->p.empty()) {
        NUMORA_RAISE(gen->prov, reason_bad_key, "the template holds no DSA parameters");
        return 0;
    }
    gen->domain = t->numbers;
    return 1;
}

// Makes domain parameters, a key, or both. The steps work on made, and the key object gets its
// numbers last, so a failure anywhere returns null and no half-filled object.
void *dsa_gen(void *genctx, OSSL_CALLBACK *cb, void *cbarg) {
    const auto *gen = static_cast<const DsaGen *>(genctx);
    auto *key = new (std::nothrow) DsaKeyObject{gen->prov, nullptr};
    if (!key) return nullptr;
    const int ok = guarded(gen->prov, [&] {
        pk::DsaKeyNumbers made;
        // Template parameters are taken as they are: no search, no progress reports and no test of
        // their sizes against the list below.
        if (gen->domain) {
            made.p = gen->domain->p;
            made.q = gen->domain->q;
            made.g = gen->domain->g;
        } else {
            const auto l = static_cast<int32_t>(gen->pbits);
            // Without a given N the size of p chooses it: 1024 gives 160, the default 2048 gives
            // 224, and 3072 gives 256.
            const auto n = gen->qbits != 0 ? static_cast<int32_t>(gen->qbits) : l <= 1024 ? 160 : l <= 2048 ? 224 : 256;
            if (!pk::dsa_sizes_allowed(l, n)) {
                NUMORA_RAISE(gen->prov, reason_key_size, "numora makes DSA parameters of (1024, 160), (2048, 224), "
                                                  "(2048, 256) and (3072, 256) bits, not (%d, %d)", l, n);
                return 0;
            }
            // Each candidate for p to OpenSSL's callback; one that says stop
            // ends the search.
            bool stopped = false;
            const auto progress = [&](long candidates) {
                if (!report_generation(cb, cbarg, 0, static_cast<int>(candidates))) {
                    // The flag is set before the throw because the exception is merely the way out
                    // of the search; the flag is what identifies a stop afterwards.
                    stopped = true;
                    throw std::runtime_error("stopped");
                }
            };
            const pk::Status status = pk::dsa_generate_parameters(l, n, made, pk::library_random(), progress);
            // Tested before the status, so that a stop is reported as the caller's wish and not as
            // a failed generation.
            if (stopped) {
                NUMORA_RAISE(gen->prov, reason_key_generation_failed, "stopped by the caller's callback");
                return 0;
            }
            if (!NUMORA_RAISE_STATUS(gen->prov, status, "DSA parameter generation")) return 0;
        }
        // Without a key pair bit in the selection this step is skipped; y and x stay empty and the
        // result is an object with domain parameters alone.
        if ((gen->selection & OSSL_KEYMGMT_SELECT_KEYPAIR) != 0 &&
            !NUMORA_RAISE_STATUS(gen->prov, pk::dsa_generate_key(made), "DSA key generation"))
            return 0;
        auto numbers = std::make_shared<DsaNumbers>();
        numbers->p = std::move(made.p);
        numbers->q = std::move(made.q);
        numbers->g = std::move(made.g);
        numbers->y = std::move(made.y);
        numbers->x = std::move(made.x);
        if (!made.x.empty()) OPENSSL_cleanse(made.x.data(), made.x.size());
        // Generated numbers pass the same preparation as imported ones, which also creates the
        // scheme key that signing uses.
        if (!dsa_prepare(gen->prov, *numbers)) return 0;
        key->numbers = std::move(numbers);
        return 1;
    });
    if (!ok) {
        delete key;
        return nullptr;
    }
    return key;
}

void dsa_gen_cleanup(void *genctx) { delete static_cast<DsaGen *>(genctx); }

// OpenSSL asks for the algorithm name to use with this key type; it is the same for every
// operation.
const char *dsa_query_operation_name(int) { return "DSA"; }

}  // namespace

// OpenSSL finds these functions by number and calls them through the signature that belongs to it,
// so each entry must pair a number with a function of that exact type. The zero entry ends the
// table.
const OSSL_DISPATCH dsa_keymgmt_functions[] = {
    {OSSL_FUNC_KEYMGMT_NEW, fn(dsa_new)},
    {OSSL_FUNC_KEYMGMT_FREE, fn(dsa_free)},
    {OSSL_FUNC_KEYMGMT_DUP, fn(dsa_dup)},
    {OSSL_FUNC_KEYMGMT_HAS, fn(dsa_has)},
    {OSSL_FUNC_KEYMGMT_MATCH, fn(dsa_match)},
    {OSSL_FUNC_KEYMGMT_VALIDATE, fn(dsa_validate)},
    {OSSL_FUNC_KEYMGMT_IMPORT, fn(dsa_import)},
    {OSSL_FUNC_KEYMGMT_IMPORT_TYPES, fn(dsa_import_types)},
    {OSSL_FUNC_KEYMGMT_EXPORT, fn(dsa_export)},
    {OSSL_FUNC_KEYMGMT_EXPORT_TYPES, fn(dsa_import_types)},
    {OSSL_FUNC_KEYMGMT_GET_PARAMS, fn(dsa_get_params)},
    {OSSL_FUNC_KEYMGMT_GETTABLE_PARAMS, fn(dsa_gettable_params)},
    {OSSL_FUNC_KEYMGMT_GEN_INIT, fn(dsa_gen_init)},
    {OSSL_FUNC_KEYMGMT_GEN_SET_TEMPLATE, fn(dsa_gen_set_template)},
    {OSSL_FUNC_KEYMGMT_GEN_SET_PARAMS, fn(dsa_gen_set_params)},
    {OSSL_FUNC_KEYMGMT_GEN_SETTABLE_PARAMS, fn(dsa_gen_settable_params)},
    {OSSL_FUNC_KEYMGMT_GEN, fn(dsa_gen)},
    {OSSL_FUNC_KEYMGMT_GEN_CLEANUP, fn(dsa_gen_cleanup)},
    {OSSL_FUNC_KEYMGMT_QUERY_OPERATION_NAME, fn(dsa_query_operation_name)},
    {0, nullptr},
};

}  // namespace numora::provider
