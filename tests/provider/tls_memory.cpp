// Full TLS handshakes in one process over memory BIOs: the server's library
// context prefers numora (its RSA-2048 key made by numora, its certificate
// signed by numora), the client's has OpenSSL's default provider alone and
// verifies. Each row is one protocol version and signature scheme; the
// provider's counter must grow by at least one per handshake, so that a
// silent fall-back to OpenSSL's RSA fails the row.
//
// usage: test_provider_tls_memory MODULES [GoogleTest flags]
//   MODULES "-" runs the rows with OpenSSL's default provider in numora's
//   place and no counter, to check the rows themselves.
#include "tls_memory.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tls_memory;

namespace {

const char *modules = nullptr;  // null: the default provider stands in for numora

uint64_t expected_after(uint64_t before, uint64_t operations) { return modules ? before + operations : 0; }

struct Row {
    const char *name;
    int version;
    const char *client_sigalgs;  // null: the client's defaults
    const char *cipher;          // TLS 1.2 cipher list, null: the defaults
    int signature_type;          // the client's peer signature type (NID), 0: no signature (RSA key exchange)
};

const Row rows[] = {
    {"TLS13_PSS", TLS1_3_VERSION, nullptr, nullptr, NID_rsassaPss},
    {"TLS12_ECDHE_PSS", TLS1_2_VERSION, nullptr, nullptr, NID_rsassaPss},
    {"TLS12_ECDHE_PSS_SHA512", TLS1_2_VERSION, "RSA-PSS+SHA512", nullptr, NID_rsassaPss},
    {"TLS12_ECDHE_PKCS1", TLS1_2_VERSION, "RSA+SHA256", nullptr, NID_rsaEncryption},
    {"TLS12_RSA_KEY_EXCHANGE", TLS1_2_VERSION, nullptr, "AES128-GCM-SHA256", 0},
};

class TlsMemory : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() {
        numora = new Context(modules);
        plain = new Context(nullptr);
        ASSERT_EQ(numora->error, "");
        ASSERT_EQ(plain->error, "");
        key = EVP_PKEY_Q_keygen(numora->ctx.get(), nullptr, "RSA", static_cast<size_t>(2048));
        ASSERT_NE(key, nullptr) << "numora's RSA-2048 key generation: " << errors();
        uint64_t before = numora->rsa_private_operations();
        cert = self_signed(numora->ctx.get(), key).release();
        ASSERT_NE(cert, nullptr) << errors();
        EXPECT_GE(numora->rsa_private_operations(), expected_after(before, 1))
            << "the certificate was not signed by numora";
    }
    static void TearDownTestSuite() {
        X509_free(cert);
        EVP_PKEY_free(key);
        delete numora;
        delete plain;
    }
    static Context *numora, *plain;
    static EVP_PKEY *key;
    static X509 *cert;
};
Context *TlsMemory::numora, *TlsMemory::plain;
EVP_PKEY *TlsMemory::key;
X509 *TlsMemory::cert;

TEST_P(TlsMemory, FullHandshakeSignsOnNumora) {
    const Row &row = GetParam();
    ASSERT_NE(cert, nullptr);
    auto server = server_context(numora->ctx.get(), cert, key, row.version, row.version);
    auto client = client_context(plain->ctx.get(), cert, row.version, row.version);
    ASSERT_TRUE(server && client) << errors();
    if (row.client_sigalgs) {
        ASSERT_TRUE(SSL_CTX_set1_sigalgs_list(client.get(), row.client_sigalgs));
    }
    if (row.cipher) {
        ASSERT_TRUE(SSL_CTX_set_cipher_list(client.get(), row.cipher));
    }
    for (int i = 0; i < 3; ++i) {
        uint64_t before = numora->rsa_private_operations();
        Handshake h = handshake(server.get(), client.get());
        ASSERT_TRUE(h.ok) << h.error;
        EXPECT_EQ(SSL_version(h.client.get()), row.version);
        EXPECT_EQ(SSL_get_verify_result(h.client.get()), X509_V_OK);
        int type = 0;
        if (row.signature_type != 0) {
            ASSERT_TRUE(SSL_get_peer_signature_type_nid(h.client.get(), &type));
            EXPECT_EQ(type, row.signature_type);
        } else {
            EXPECT_STREQ(SSL_get_cipher_name(h.client.get()), row.cipher);
        }
        EXPECT_GE(numora->rsa_private_operations(), expected_after(before, 1))
            << "the server's private-key operation was not numora's";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TlsMemory, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

// Servers in several threads share one SSL_CTX and so one key, as TLS
// servers' workers do.
TEST_F(TlsMemory, ThreadsShareOneKey) {
    ASSERT_NE(cert, nullptr);
    auto server = server_context(numora->ctx.get(), cert, key, TLS1_2_VERSION, TLS1_3_VERSION);
    auto client = client_context(plain->ctx.get(), cert, TLS1_2_VERSION, TLS1_3_VERSION);
    ASSERT_TRUE(server && client) << errors();
    constexpr int threads = 4, each = 8;
    uint64_t before = numora->rsa_private_operations();
    std::vector<std::string> failures(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = 0; i < each && failures[t].empty(); ++i) {
                Handshake h = handshake(server.get(), client.get());
                if (!h.ok) failures[t] = h.error;
            }
        });
    for (auto &t : pool) t.join();
    for (int t = 0; t < threads; ++t) EXPECT_EQ(failures[t], "") << "thread " << t;
    EXPECT_GE(numora->rsa_private_operations(), expected_after(before, threads * each));
}

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULES [GoogleTest flags]\n", argv[0]);
        return 2;
    }
    modules = std::string(argv[1]) == "-" ? nullptr : argv[1];
    return RUN_ALL_TESTS();
}
