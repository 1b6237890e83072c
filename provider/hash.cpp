// Digests for the schemes: an EVP_MD from the application's library
// context, so its providers (and its property query) choose the
// implementation.
#include "hash.h"

#include <new>

namespace numora::provider {

namespace {

// Digest work comes in two forms here, both resting on an EVP_MD that EvpHash fetches and frees.
// An EvpHash holds no running state: start() hands out a new EvpHashContext for a single
// computation, which owns its EVP_MD_CTX. DigestStream instead keeps one context across separate
// provider calls, in the order start, update, finish, and a null ctx_ marks it as idle.
class EvpHashContext final : public pk::HashContext {
public:
    explicit EvpHashContext(EVP_MD_CTX *ctx) : ctx_(ctx) {}
    ~EvpHashContext() override { EVP_MD_CTX_free(ctx_); }
    bool update(std::span<const uint8_t> data) override {
        return EVP_DigestUpdate(ctx_, data.data(), data.size()) == 1;
    }
    bool finish(std::span<uint8_t> out) override {
        unsigned int length = 0;
        // EVP_DigestFinal_ex is not told how large the buffer is, so the size is compared first: a
        // 20-byte span for SHA-256 returns false before a byte is written.
        if (out.size() != static_cast<size_t>(EVP_MD_CTX_get_size(ctx_))) return false;
        return EVP_DigestFinal_ex(ctx_, out.data(), &length) == 1 && length == out.size();
    }

private:
    EVP_MD_CTX *ctx_;
};

// The schemes' names of the digests that have a DigestInfo.
struct KnownName {
    const char *openssl, *schemes;
};
constexpr KnownName known_names[] = {
    {"SHA1", "sha1"},           {"SHA2-224", "sha224"},         {"SHA2-256", "sha256"},
    {"SHA2-384", "sha384"},     {"SHA2-512", "sha512"},         {"SHA2-512/224", "sha512-224"},
    {"SHA2-512/256", "sha512-256"}, {"SHA3-224", "sha3-224"},     {"SHA3-256", "sha3-256"},
    {"SHA3-384", "sha3-384"},       {"SHA3-512", "sha3-512"},       {"MD5", "md5"},
    {"RIPEMD160", "ripemd160"},     {"SM3", "sm3"},                 {"MD5-SHA1", "md5-sha1"},
};

}  // namespace

std::shared_ptr<const EvpHash> EvpHash::fetch(const ProviderContext *prov, const char *name,
                                              const char *properties) {
    EVP_MD *md = EVP_MD_fetch(prov->libctx, name, properties);
    if (!md) {
        NUMORA_RAISE(prov, reason_unknown_digest, "digest %s%s%s", name, properties ? " with " : "",
              properties ? properties : "");
        return nullptr;
    }
    // The size is tested as an int here, before it is cast to size_t below, where a negative value
    // would turn into a huge length.
    if ((EVP_MD_get_flags(md) & EVP_MD_FLAG_XOF) != 0 || EVP_MD_get_size(md) <= 0) {
        NUMORA_RAISE(prov, reason_digest_not_allowed, "%s is an extendable-output function", name);
        EVP_MD_free(md);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared. Until md_ is set, the fetched
    // md belongs to this function and must be freed on failure.
    std::shared_ptr<EvpHash> hash(new (std::nothrow) EvpHash);
    if (!hash) {
        EVP_MD_free(md);
        NUMORA_RAISE(prov, reason_out_of_memory, "digest %s", name);
        return nullptr;
    }
    hash->md_ = md;
    hash->length_ = static_cast<size_t>(EVP_MD_get_size(md));
    hash->block_length_ = static_cast<size_t>(EVP_MD_get_block_size(md));
    hash->name_ = EVP_MD_get0_name(md);
    // EVP_MD_is_a also matches aliases, so a digest fetched as "SHA256" or "SHA2-256" is named
    // "sha256" either way. One without an entry keeps OpenSSL's name.
    for (const KnownName &k : known_names)
        if (EVP_MD_is_a(md, k.openssl)) hash->name_ = k.schemes;
    return hash;
}

EvpHash::~EvpHash() { EVP_MD_free(md_); }

std::unique_ptr<pk::HashContext> EvpHash::start() const {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if (!ctx) return nullptr;
    if (EVP_DigestInit_ex(ctx, md_, nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return nullptr;
    }
    auto context = std::unique_ptr<pk::HashContext>(new (std::nothrow) EvpHashContext(ctx));
    // When the allocation gives null the constructor has not run, so ctx still has no owner.
    if (!context) EVP_MD_CTX_free(ctx);
    return context;
}

bool DigestStream::start(const EvpHash &md) {
    reset();
    ctx_ = EVP_MD_CTX_new();
    return ctx_ && EVP_DigestInit_ex(ctx_, md.md(), nullptr) == 1;
}

void DigestStream::reset() {
    EVP_MD_CTX_free(ctx_);
    ctx_ = nullptr;
}

bool DigestStream::copy_from(const DigestStream &other) {
    reset();
    // Copying an idle stream succeeds and leaves this one idle.
    if (!other.ctx_) return true;
    ctx_ = EVP_MD_CTX_new();
    return ctx_ && EVP_MD_CTX_copy_ex(ctx_, other.ctx_) == 1;
}

int DigestStream::update(const ProviderContext *prov, const unsigned char *data, size_t length, const char *what) {
    if (!ctx_) {
        NUMORA_RAISE(prov, reason_operation_not_initialised, "%s", what);
        return 0;
    }
    return EVP_DigestUpdate(ctx_, data, length);
}

bool DigestStream::finish(const ProviderContext *prov, const EvpHash *md, Bytes &digest, const char *what) {
    if (!ctx_ || !md) {
        NUMORA_RAISE(prov, reason_operation_not_initialised, "%s", what);
        return false;
    }
    // The buffer is sized from md while OpenSSL writes the size of the running digest, so md must
    // be the digest that start() was given.
    digest.assign(md->length(), 0);
    unsigned int length = 0;
    const bool ok = EVP_DigestFinal_ex(ctx_, digest.data(), &length) == 1 && length == digest.size();
    // The stream ends on failure too: a second finish raises "operation not initialised".
    reset();
    if (!ok) NUMORA_RAISE_STATUS(prov, pk::Status::hash_failed, md->openssl_name());
    return ok;
}

}  // namespace numora::provider
