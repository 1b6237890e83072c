// The schemes' hash interface over a digest fetched from the application's
// library context.
#ifndef NUMORA_PROVIDER_HASH_H
#define NUMORA_PROVIDER_HASH_H

#include <memory>
#include <string>

#include "prov.h"

namespace numora::provider {

class EvpHash final : public pk::HashFunction {
public:
    // The digest `name` with the property query `properties` (null for
    // none); null, with an error raised, when the context has no such
    // digest or it is an extendable-output one (SHAKE).
    static std::shared_ptr<const EvpHash> fetch(const ProviderContext *prov, const char *name,
                                                const char *properties);
    ~EvpHash() override;
    std::string_view name() const override { return name_; }
    size_t length() const override { return length_; }
    size_t block_length() const override { return block_length_; }
    std::unique_ptr<pk::HashContext> start() const override;
    const EVP_MD *md() const { return md_; }
    // OpenSSL's name of the digest ("SHA2-256", ...), as the context
    // parameters report it.
    const char *openssl_name() const { return EVP_MD_get0_name(md_); }

private:
    EvpHash() = default;
    EVP_MD *md_ = nullptr;
    std::string name_;   // the schemes' name: "sha256", ...
    size_t length_ = 0, block_length_ = 0;
};

using Hash = std::shared_ptr<const EvpHash>;

// The running digest of digest-sign and digest-verify: started at init,
// fed by update, ended by the final call, copied with its context (OpenSSL
// finishes a copy when the caller may go on).
class DigestStream {
public:
    DigestStream() = default;
    DigestStream(const DigestStream &) = delete;
    DigestStream &operator=(const DigestStream &) = delete;
    ~DigestStream() { EVP_MD_CTX_free(ctx_); }
    bool start(const EvpHash &md);
    void reset();
    bool copy_from(const DigestStream &other);
    // Both raise "operation not initialised" (naming `what`) when no stream runs.
    int update(const ProviderContext *prov, const unsigned char *data, size_t length, const char *what);
    // The message's digest by `md` (null when no digest-sign or
    // digest-verify began); the stream ends with it.
    bool finish(const ProviderContext *prov, const EvpHash *md, Bytes &digest, const char *what);

private:
    EVP_MD_CTX *ctx_ = nullptr;
};

}  // namespace numora::provider

#endif
