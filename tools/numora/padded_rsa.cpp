/*
 * Turns the padding options of the RSA commands into one checked PaddingChoice, and builds or
 * checks the padded blocks that go with it. padding_option comes first; the block functions rely
 * on its checks and treat whatever is not PSS or OAEP as PKCS#1 v1.5, so a choice of raw RSA must
 * not reach them. The encoding itself is done by numora::pk, whose status codes become Failures
 * here, with the key, salt or message sizes where they help. No state is kept between calls.
 */
#include "padded_rsa.h"

namespace tool {

namespace pk = numora::pk;

namespace {

// These names are also what --padding is compared with, so changing one changes the command line
// as well as the messages.
const char *padding_name(Padding p) {
    switch (p) {
    case Padding::none: return "none";
    case Padding::pkcs1: return "pkcs1";
    case Padding::pss: return "pss";
    case Padding::oaep: return "oaep";
    }
    return "?";
}

// "PSS with sha512 (MGF1 with sha1)", for the messages.
std::string scheme(const PaddingChoice &c, bool signature) {
    // MGF1 is mentioned only when its hash differs from the main one.
    const std::string mgf1 = c.mgf1 == c.hash ? "" : std::string(" (MGF1 with ") + hash_name(c.mgf1) + ")";
    switch (c.padding) {
    case Padding::pkcs1:
        return signature ? std::string("PKCS#1 v1.5 signatures with ") + hash_name(c.hash)
                         : std::string("PKCS#1 v1.5 encryption");
    case Padding::pss: return std::string("PSS with ") + hash_name(c.hash) + mgf1;
    case Padding::oaep: return std::string("OAEP with ") + hash_name(c.hash) + mgf1;
    case Padding::none: break;
    }
    return "raw RSA";
}

// The result borrows the hash objects by address and owns neither. The salt is a byte count or one
// of the pk::pss_salt_ markers.
pk::PssParams pss_params(const PaddingChoice &c) {
    return {&hash_function(c.hash), &hash_function(c.mgf1), c.salt};
}

pk::OaepParams oaep_params(const PaddingChoice &c) {
    return {&hash_function(c.hash), &hash_function(c.mgf1), c.label};
}

// usage() does not return, so the optional holds a value when it is dereferenced. The echoed name
// is cut to 20 characters.
Hash hash_option(const std::string &command, const char *option, const std::string &name) {
    const std::optional<Hash> h = hash_named(name);
    if (!h)
        usage(command + ": " + option + " must be sha1, sha224, sha256, sha384 or sha512, not '" + name.substr(0, 20) +
              "'");
    return *h;
}

}  // namespace

// `allowed` must not be empty: its first entry is the default padding and also tells encryption
// (OAEP first) from signatures. The padding is settled before the other options are looked at,
// because each of them is accepted or refused according to it.
PaddingChoice padding_option(const std::string &command, const PaddingOptions &o,
                             std::initializer_list<Padding> allowed) {
    std::string names;
    for (Padding p : allowed) names += std::string(names.empty() ? "" : ", ") + padding_name(p);
    PaddingChoice c{*allowed.begin(), Hash::sha256, Hash::sha256, o.verifying ? pk::pss_salt_auto : pk::pss_salt_digest,
                    {}};
    // Taken from the command's default and not from the chosen padding, since PKCS#1 v1.5 serves
    // both signatures, which need a hash, and encryption, which has none.
    const bool encryption = allowed.begin()[0] == Padding::oaep;
    if (o.padding) {
        bool known = false;
        for (Padding p : allowed)
            if (*o.padding == padding_name(p)) {
                c.padding = p;
                known = true;
            }
        if (!known)
            usage(command + ": --padding must be one of " + names + ", not '" + o.padding->substr(0, 20) + "'");
    }
    // --raw together with --padding none is accepted, as the two agree.
    if (o.raw) {
        if (o.padding && c.padding != Padding::none)
            usage(command + ": --raw means --padding none, not --padding " + *o.padding);
        c.padding = Padding::none;
    }
    if (o.hash) {
        c.hash = hash_option(command, "--hash", *o.hash);
        if (c.padding == Padding::none) usage(command + ": --hash is for padded RSA, not for --raw");
        if (c.padding == Padding::pkcs1 && encryption)
            usage(command + ": --hash is for OAEP; PKCS#1 v1.5 encryption has no hash");
    }
    // Must follow the --hash step: --hash sha512 alone gives MGF1 with sha512 too, while adding
    // --mgf1-hash sha1 changes only the MGF1 hash.
    c.mgf1 = c.hash;
    if (o.mgf1_hash) {
        c.mgf1 = hash_option(command, "--mgf1-hash", *o.mgf1_hash);
        if (c.padding != Padding::pss && c.padding != Padding::oaep)
            usage(command + ": --mgf1-hash is for " + (encryption ? "OAEP" : "PSS") + ", not for --padding " +
                  padding_name(c.padding));
    }
    if (o.saltlen) {
        if (c.padding != Padding::pss) usage(command + ": --saltlen is for PSS, not for --padding " + padding_name(c.padding));
        // At most five digits are taken, so the largest value is 99999 and std::stol cannot
        // overflow. "auto" has a meaning only when verifying; for signing it falls through to the
        // usage error.
        const std::string &s = *o.saltlen;
        if (s == "digest") c.salt = pk::pss_salt_digest;
        else if (s == "max") c.salt = pk::pss_salt_max;
        else if (s == "auto" && o.verifying) c.salt = pk::pss_salt_auto;
        else if (!s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos)
            c.salt = std::stol(s);
        else
            usage(command + ": --saltlen must be " + (o.verifying ? "auto, " : "") + "digest, max or a number of bytes, not '" +
                  s.substr(0, 20) + "'");
    }
    if (o.label) {
        if (c.padding != Padding::oaep) usage(command + ": --label is for OAEP, not for --padding " + padding_name(c.padding));
        // An empty --label leaves the label empty, the same as not giving the option.
        if (!o.label->empty()) c.label = parse_hex_bytes(*o.label, "--label");
    }
    return c;
}

// A null pointer means that the option was not given; exactly one of the two must be present.
std::vector<uint8_t> message_digest(const std::string &command, Hash hash, const std::string *in,
                                    const std::string *digest_hex) {
    if (in && digest_hex) usage(command + ": give --in FILE or --digest HEX, not both");
    if (!in && !digest_hex) usage(command + ": give the message as --in FILE or its digest as --digest HEX");
    if (digest_hex) {
        std::vector<uint8_t> d = parse_hex_bytes(*digest_hex, "--digest");
        // Length is the one property of a ready-made digest that can be compared with the hash: 20
        // bytes are refused for sha256, which has 32, but a digest of another 32-byte hash would
        // pass.
        if (d.size() != hash_length(hash))
            usage(command + ": --digest has " + std::to_string(d.size()) + " bytes; a " + hash_name(hash) +
                  " digest has " + std::to_string(hash_length(hash)));
        return d;
    }
    // The message is hashed piece by piece, so the 1 MiB limit of read_file does not apply to it.
    Hasher h(hash);
    read_chunks(*in, "--in", [&h](const uint8_t *data, size_t n) { h.update(data, n); });
    return h.finish();
}

// `limit` is in bytes and inclusive. read_file has its own limit of 1 MiB, so a larger `limit`
// admits nothing more.
std::vector<uint8_t> read_bytes(const std::string &path, size_t limit, const char *what) {
    const std::string data = read_file(path, what);
    if (data.size() > limit)
        fail((path == "-" ? std::string("standard input") : path) + ": " + std::to_string(data.size()) +
             " bytes, too long for " + what + " (at most " + std::to_string(limit) + ")");
    return std::vector<uint8_t>(data.begin(), data.end());
}

namespace {

// For statuses other than ok. Every branch ends in fail(), which is what lets callers go on as if
// the status were ok.
[[noreturn]] void scheme_failure(pk::Status s, const std::string &what) {
    switch (s) {
    case pk::Status::random_failed: fail(what + ": the random service failed");
    case pk::Status::out_of_memory: fail(what + ": out of memory");
    default: fail(what + ": " + pk::status_text(s));
    }
}

}  // namespace

std::vector<uint8_t> signature_block(const PaddingChoice &c, const std::vector<uint8_t> &digest, int32_t mod_bits) {
    std::vector<uint8_t> block;
    const pk::Status s = c.padding == Padding::pss
                             ? pk::pss_encode(pss_params(c), digest, mod_bits, pk::library_random(), block)
                             : pk::pkcs1_signature_encode(hash_function(c.hash), digest, mod_bits, block);
    // The least size depends on the salt. A fixed or digest-long salt counts in full: by the PSS
    // rule sha256 with 32 bytes of salt needs 8 * 32 + 8 * 32 + 9 = 521 encoded bits, hence a
    // 522-bit modulus. A "max" salt shrinks to the room there is, so the bound is that of an empty
    // salt.
    if (s == pk::Status::key_too_small) {
        std::string least;
        if (c.padding != Padding::pss)
            least = std::to_string(pk::pkcs1_signature_min_bits(hash_function(c.hash)));
        else if (c.salt >= 0 || c.salt == pk::pss_salt_digest)
            least = std::to_string(pk::pss_min_bits(hash_function(c.hash),
                                                    c.salt >= 0 ? static_cast<size_t>(c.salt) : hash_length(c.hash)));
        else
            least = std::to_string(pk::pss_min_bits(hash_function(c.hash), 0));
        fail("a " + std::to_string(mod_bits) + "-bit key is too small for " + scheme(c, true) +
             (c.padding == Padding::pss && c.salt >= 0 ? " and a salt of " + std::to_string(c.salt) + " bytes" : "") +
             " (it takes at least " + least + " bits)");
    }
    if (s != pk::Status::ok) scheme_failure(s, "rsa sign");
    return block;
}

// False means a signature that does not match; a key too small for the scheme and a PSS salt of
// the wrong length end the command with their own message instead.
bool signature_block_matches(const PaddingChoice &c, const std::vector<uint8_t> &digest,
                             const std::vector<uint8_t> &block, int32_t mod_bits) {
    if (c.padding != Padding::pss) {
        const pk::Status s = pk::pkcs1_signature_check(hash_function(c.hash), digest, block, mod_bits);
        // Called for its failure message only: encoding for the same key size is expected to meet
        // the same status and not return. If it did return, the next line would still answer
        // false.
        if (s == pk::Status::key_too_small) signature_block(c, digest, mod_bits);   // says which key size
        return s == pk::Status::ok;
    }
    // pss_verify stores here the salt length found in the block, for the message below.
    size_t carried = 0;
    const pk::Status s = pk::pss_verify(pss_params(c), digest, block, mod_bits, &carried);
    if (s == pk::Status::key_too_small)
        fail("a " + std::to_string(mod_bits) + "-bit key is too small for " + scheme(c, true) + " (it takes at least " +
             std::to_string(pk::pss_min_bits(hash_function(c.hash), 0)) + " bits)");
    if (s == pk::Status::salt_length_mismatch) {
        // A negative length means that no definite number can be named.
        const long wanted = pk::pss_salt_length(pss_params(c), mod_bits);
        fail("bad signature: its salt has " + std::to_string(carried) + " bytes, not " +
             (wanted < 0 ? std::string("what --saltlen asks for") : std::to_string(wanted)) +
             " (--saltlen auto takes any)");
    }
    return s == pk::Status::ok;
}

std::vector<uint8_t> encryption_block(const PaddingChoice &c, const std::vector<uint8_t> &message, int32_t mod_bits) {
    std::vector<uint8_t> block;
    const long most = c.padding == Padding::oaep ? pk::oaep_max_message(oaep_params(c), mod_bits)
                                                 : pk::pkcs1_max_message(mod_bits);
    // This test must come before the cast below, where a negative limit would become a huge size_t
    // and let every message through. A limit of 0 is still valid and admits the empty message.
    if (most < 0) fail("a " + std::to_string(mod_bits) + "-bit key is too small for " + scheme(c, false));
    // With a 2048-bit key the block has 256 bytes: OAEP with sha256 leaves 256 - 2 * 32 - 2 = 190
    // for the message, PKCS#1 v1.5 leaves 256 - 11 = 245.
    if (message.size() > static_cast<size_t>(most))
        fail("the message has " + std::to_string(message.size()) + " bytes; " + scheme(c, false) + " with a " +
             std::to_string(mod_bits) + "-bit key takes at most " + std::to_string(most));
    const pk::Status s = c.padding == Padding::oaep
                             ? pk::oaep_encode(oaep_params(c), message, mod_bits, pk::library_random(), block)
                             : pk::pkcs1_encrypt_encode(message, mod_bits, pk::library_random(), block);
    if (s != pk::Status::ok) scheme_failure(s, "rsa encrypt");
    return block;
}

std::vector<uint8_t> decrypted_message(const PaddingChoice &c, const std::vector<uint8_t> &block, int32_t mod_bits) {
    std::vector<uint8_t> message;
    const pk::Status s = c.padding == Padding::oaep ? pk::oaep_decode(oaep_params(c), block, mod_bits, message)
                                                    : pk::pkcs1_decrypt_decode(block, mod_bits, message);
    // Only failures of the machinery are named. Whatever is wrong with the block itself gets the
    // single message below, because telling padding errors apart would reveal something about the
    // decrypted bytes.
    if (s == pk::Status::out_of_memory || s == pk::Status::hash_failed) scheme_failure(s, "rsa decrypt");
    if (s != pk::Status::ok)
        fail("rsa decrypt: decryption failed (another key, or not a ciphertext of " + scheme(c, false) + ")");
    return message;
}

// Without an output file the block becomes one line of hexadecimal text; with one, its raw bytes
// are written.
void write_block(const OutputFile &out, bool given, const std::vector<uint8_t> &block, Output &output) {
    if (!given) {
        output.line(hex_bytes(block));
        return;
    }
    // The view carries its length, so zero bytes in the block do not end it, and it borrows from
    // `block` without a copy.
    out.write(std::string_view(reinterpret_cast<const char *>(block.data()), block.size()), false, output);
}

}  // namespace tool
