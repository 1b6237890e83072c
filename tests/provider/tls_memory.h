// TLS in one process over a pair of memory BIOs, for the test of the
// provider under libssl (tls_memory.cpp) and the handshake benchmark
// (bench/provider.cpp): library contexts with numora preferred or with
// OpenSSL's default provider alone, a self-signed certificate, and one full
// handshake with the server's share of the time.
#pragma once

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace tls_memory {

struct Free {
    void operator()(OSSL_LIB_CTX *p) const { OSSL_LIB_CTX_free(p); }
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(SSL_CTX *p) const { SSL_CTX_free(p); }
    void operator()(SSL *p) const { SSL_free(p); }
};
template <class T> using Ptr = std::unique_ptr<T, Free>;

// OpenSSL's error queue as one line, emptied.
inline std::string errors() {
    std::string text;
    unsigned long e;
    while ((e = ERR_get_error()) != 0) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        text += text.empty() ? "" : "; ";
        text += buf;
    }
    return text;
}

// A library context of its own with numora and the default provider loaded
// and numora preferred (modules: the directory holding numora.so), or, with
// modules null, with the default provider alone; both unloaded before the
// context goes (OSSL_LIB_CTX_free leaves loaded providers behind).
struct Context {
    Ptr<OSSL_LIB_CTX> ctx;
    OSSL_PROVIDER *numora = nullptr, *fallback = nullptr;
    std::string error;

    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    ~Context() {
        if (numora) OSSL_PROVIDER_unload(numora);
        if (fallback) OSSL_PROVIDER_unload(fallback);
    }

    explicit Context(const char *modules) : ctx(OSSL_LIB_CTX_new()) {
        if (!ctx) {
            error = "OSSL_LIB_CTX_new failed";
            return;
        }
        if (modules != nullptr) {
            if (!OSSL_PROVIDER_set_default_search_path(ctx.get(), modules) ||
                (numora = OSSL_PROVIDER_load(ctx.get(), "numora")) == nullptr) {
                error = std::string("cannot load numora from ") + modules + ": " + errors();
                return;
            }
            if (!EVP_set_default_properties(ctx.get(), "?provider=numora")) error = errors();
        }
        if ((fallback = OSSL_PROVIDER_load(ctx.get(), "default")) == nullptr) error = "no default provider: " + errors();
    }

    // The provider's count of RSA private-key operations (0 without numora).
    uint64_t rsa_private_operations() const {
        uint64_t count = 0;
        if (numora == nullptr) return 0;
        OSSL_PARAM params[] = {OSSL_PARAM_construct_uint64("numora-rsa-private-operations", &count),
                               OSSL_PARAM_construct_end()};
        if (!OSSL_PROVIDER_get_params(numora, params) || !OSSL_PARAM_modified(params)) return UINT64_MAX;
        return count;
    }
};

// The key a context uses: the same DER decoded there, so that each context
// does its own set-up of one key.
inline Ptr<EVP_PKEY> key_in(OSSL_LIB_CTX *ctx, const std::string &der) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.data());
    return Ptr<EVP_PKEY>(d2i_PrivateKey_ex(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(der.size()), ctx,
                                           nullptr));
}

inline std::string private_der(EVP_PKEY *key) {
    unsigned char *buf = nullptr;
    int n = i2d_PrivateKey(key, &buf);
    std::string der = n > 0 ? std::string(reinterpret_cast<char *>(buf), static_cast<std::size_t>(n)) : "";
    OPENSSL_free(buf);
    return der;
}

// A self-signed certificate for CN=numora.test, signed (SHA-256) in ctx.
inline Ptr<X509> self_signed(OSSL_LIB_CTX *ctx, EVP_PKEY *key) {
    Ptr<X509> cert(X509_new_ex(ctx, nullptr));
    if (!cert) return nullptr;
    X509_NAME *name = X509_get_subject_name(cert.get());
    if (!X509_set_version(cert.get(), X509_VERSION_3) ||
        !ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1) ||
        !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400) ||
        !X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char *>("numora.test"), -1, -1, 0) ||
        !X509_set_issuer_name(cert.get(), name) || !X509_set_pubkey(cert.get(), key) ||
        X509_sign(cert.get(), key, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

// A server context in ctx with the certificate and key, or a client
// context trusting the certificate; versions from min to max.
inline Ptr<SSL_CTX> server_context(OSSL_LIB_CTX *ctx, X509 *cert, EVP_PKEY *key, int min, int max) {
    Ptr<SSL_CTX> s(SSL_CTX_new_ex(ctx, nullptr, TLS_server_method()));
    if (!s || !SSL_CTX_use_certificate(s.get(), cert) || !SSL_CTX_use_PrivateKey(s.get(), key) ||
        !SSL_CTX_set_min_proto_version(s.get(), min) || !SSL_CTX_set_max_proto_version(s.get(), max))
        return nullptr;
    // X25519 for the key exchange, as clients offer it first (a new
    // library context's list would take secp384r1 here), and full
    // handshakes only: no session to resume, no tickets.
    if (!SSL_CTX_set1_groups_list(s.get(), "X25519:P-256")) return nullptr;
    SSL_CTX_set_session_cache_mode(s.get(), SSL_SESS_CACHE_OFF);
    SSL_CTX_set_options(s.get(), SSL_OP_NO_TICKET);
    SSL_CTX_set_num_tickets(s.get(), 0);
    return s;
}

inline Ptr<SSL_CTX> client_context(OSSL_LIB_CTX *ctx, X509 *trusted, int min, int max) {
    Ptr<SSL_CTX> c(SSL_CTX_new_ex(ctx, nullptr, TLS_client_method()));
    if (!c || !X509_STORE_add_cert(SSL_CTX_get_cert_store(c.get()), trusted) ||
        !SSL_CTX_set_min_proto_version(c.get(), min) || !SSL_CTX_set_max_proto_version(c.get(), max))
        return nullptr;
    if (!SSL_CTX_set1_groups_list(c.get(), "X25519:P-256")) return nullptr;
    SSL_CTX_set_verify(c.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_session_cache_mode(c.get(), SSL_SESS_CACHE_OFF);
    return c;
}

struct Handshake {
    bool ok = false;
    std::string error;
    double server_seconds = 0;  // time spent in the server's handshake calls
    Ptr<SSL> server, client;
};

// One full handshake between fresh connections of the two contexts over a
// BIO pair, then a few bytes each way.
inline Handshake handshake(SSL_CTX *server_ctx, SSL_CTX *client_ctx) {
    Handshake h;
    h.server.reset(SSL_new(server_ctx));
    h.client.reset(SSL_new(client_ctx));
    BIO *server_bio = nullptr, *client_bio = nullptr;
    if (!h.server || !h.client || !BIO_new_bio_pair(&server_bio, 0, &client_bio, 0)) {
        h.error = "SSL_new or BIO_new_bio_pair failed: " + errors();
        return h;
    }
    SSL_set_bio(h.server.get(), server_bio, server_bio);
    SSL_set_bio(h.client.get(), client_bio, client_bio);
    SSL_set_accept_state(h.server.get());
    SSL_set_connect_state(h.client.get());
    SSL_set1_host(h.client.get(), "numora.test");
    bool server_done = false, client_done = false;
    for (int round = 0; round < 20 && !(server_done && client_done); ++round) {
        if (!client_done) {
            int r = SSL_do_handshake(h.client.get());
            if (r == 1)
                client_done = true;
            else if (SSL_get_error(h.client.get(), r) != SSL_ERROR_WANT_READ) {
                h.error = "client: " + errors() + " (certificate: " +
                          X509_verify_cert_error_string(SSL_get_verify_result(h.client.get())) + ")";
                return h;
            }
        }
        if (!server_done) {
            auto began = std::chrono::steady_clock::now();
            int r = SSL_do_handshake(h.server.get());
            h.server_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (r == 1)
                server_done = true;
            else if (SSL_get_error(h.server.get(), r) != SSL_ERROR_WANT_READ) {
                h.error = "server: " + errors();
                return h;
            }
        }
    }
    if (!(server_done && client_done)) {
        h.error = "the handshake did not finish";
        return h;
    }
    char buf[16];
    if (SSL_write(h.client.get(), "ping", 4) != 4 || SSL_read(h.server.get(), buf, sizeof buf) != 4 ||
        SSL_write(h.server.get(), "pong", 4) != 4 || SSL_read(h.client.get(), buf, sizeof buf) != 4 ||
        std::string(buf, 4) != "pong") {
        h.error = "data after the handshake: " + errors();
        return h;
    }
    h.ok = true;
    return h;
}

}  // namespace tls_memory
