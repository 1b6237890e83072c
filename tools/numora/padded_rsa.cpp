/*
 * Stands between the rsa commands and the RSA arithmetic: it turns option strings into a padding
 * and a hash, a digest or message into the block to exponentiate, and an exponentiated block back
 * into a verdict or a message. padding_option comes first, since the later steps take their
 * lengths from its hash. Signing and verifying both build on signature_block, and random_bytes
 * feeds the salts, seeds and fill. Bad input ends in usage or fail, and the code after those calls
 * relies on their not returning.
 */
#include "padded_rsa.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace tool {

namespace {

const char *padding_name(Padding p) {
    switch (p) {
    case Padding::none: return "none";
    case Padding::pkcs1: return "pkcs1";
    case Padding::pss: return "pss";
    case Padding::oaep: return "oaep";
    }
    return "?";
}

// "PKCS#1 v1.5 signatures with sha512", for the messages.
std::string scheme(Padding p, Hash hash, bool signature) {
    switch (p) {
    case Padding::pkcs1:
        return signature ? std::string("PKCS#1 v1.5 signatures with ") + hash_name(hash)
                         : std::string("PKCS#1 v1.5 encryption");
    case Padding::pss: return std::string("PSS with ") + hash_name(hash);
    case Padding::oaep: return std::string("OAEP with ") + hash_name(hash);
    case Padding::none: break;
    }
    return "raw RSA";
}

}  // namespace

PaddingChoice padding_option(const std::string &command, const std::string *padding, bool raw,
                             const std::string *hash, std::initializer_list<Padding> allowed) {
    std::string names;
    for (Padding p : allowed) names += std::string(names.empty() ? "" : ", ") + padding_name(p);
    PaddingChoice c{*allowed.begin(), Hash::sha256};
    if (padding) {
        bool known = false;
        for (Padding p : allowed)
            if (*padding == padding_name(p)) {
                c.padding = p;
                known = true;
            }
        if (!known) usage(command + ": --padding must be one of " + names + ", not '" + padding->substr(0, 20) + "'");
    }
    if (raw) {
        if (padding && c.padding != Padding::none)
            usage(command + ": --raw means --padding none, not --padding " + *padding);
        c.padding = Padding::none;
    }
    if (hash) {
        const std::optional<Hash> h = hash_named(*hash);
        if (!h) usage(command + ": --hash must be sha256, sha384 or sha512, not '" + hash->substr(0, 20) + "'");
        if (c.padding == Padding::none) usage(command + ": --hash is for padded RSA, not for --raw");
        // A list that starts with OAEP marks an encryption command. In signing, PKCS#1 v1.5 does
        // use the hash, so the order of `allowed` decides whether --hash is accepted here.
        if (c.padding == Padding::pkcs1 && allowed.begin()[0] == Padding::oaep)
            usage(command + ": --hash is for OAEP; PKCS#1 v1.5 encryption has no hash");
        c.hash = *h;
    }
    return c;
}

std::vector<uint8_t> message_digest(const std::string &command, Hash hash, const std::string *in,
                                    const std::string *digest_hex) {
    if (in && digest_hex) usage(command + ": give --in FILE or --digest HEX, not both");
    if (!in && !digest_hex) usage(command + ": give the message as --in FILE or its digest as --digest HEX");
    if (digest_hex) {
        std::vector<uint8_t> d = parse_hex_bytes(*digest_hex, "--digest");
        if (d.size() != hash_length(hash))
            usage(command + ": --digest has " + std::to_string(d.size()) + " bytes; a " + hash_name(hash) +
                  " digest has " + std::to_string(hash_length(hash)));
        return d;
    }
    Hasher h(hash);
    read_chunks(*in, "--in", [&h](const uint8_t *data, size_t n) { h.update(data, n); });
    return h.finish();
}

std::vector<uint8_t> read_bytes(const std::string &path, size_t limit, const char *what) {
    const std::string data = read_file(path, what);
    if (data.size() > limit)
        fail((path == "-" ? std::string("standard input") : path) + ": " + std::to_string(data.size()) +
             " bytes, too long for " + what + " (at most " + std::to_string(limit) + ")");
    return std::vector<uint8_t>(data.begin(), data.end());
}

std::vector<uint8_t> random_bytes(size_t length) {
    std::vector<uint8_t> out(length);
    // getrandom may deliver less than asked for or be interrupted by a signal, so the loop goes on
    // from `done`. A length of 0 makes no call and gives an empty vector.
    for (size_t done = 0; done < length;) {
        const ssize_t n = getrandom(out.data() + done, length - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(std::string("getrandom: ") + std::strerror(errno));
        done += static_cast<size_t>(n);
    }
    return out;
}

std::vector<uint8_t> signature_block(Padding padding, Hash hash, const std::vector<uint8_t> &digest,
                                     int32_t mod_bits) {
    const size_t h = hash_length(hash);
    const bool fits = padding == Padding::pss ? pss_fits(hash, h, mod_bits) : pkcs1_signature_fits(hash, mod_bits);
    if (!fits) {
        // Finds the size to name in the message by trying sizes upward from 512. PSS with sha256
        // and a 32-byte salt needs 8*32 + 8*32 + 9 = 521 encoded bits, and its block is one bit
        // shorter than the modulus, so 522 is named.
        int32_t least = 512;
        while (!(padding == Padding::pss ? pss_fits(hash, h, least) : pkcs1_signature_fits(hash, least))) ++least;
        fail("a " + std::to_string(mod_bits) + "-bit key is too small for " + scheme(padding, hash, true) +
             " (it takes at least " + std::to_string(least) + " bits)");
    }
    // A new salt on each call makes two PSS signatures of one digest differ; the PKCS#1 v1.5 block
    // comes out the same each time, which signature_block_matches depends on.
    if (padding == Padding::pss) return pss_block(hash, digest, random_bytes(h), mod_bits);
    return pkcs1_signature_block(hash, digest, mod_bits);
}

bool signature_block_matches(Padding padding, Hash hash, const std::vector<uint8_t> &digest,
                             const std::vector<uint8_t> &block, int32_t mod_bits) {
    if (padding == Padding::pss) {
        // Called just for its failure message: the same test fails inside, so no block comes back.
        if (!pss_fits(hash, hash_length(hash), mod_bits)) signature_block(padding, hash, digest, mod_bits);
        return pss_verify(hash, digest, block, hash_length(hash), mod_bits);
    }
    // The expected block is rebuilt and compared whole, so nothing in the received one is parsed
    // and any differing byte is a mismatch.
    return block == signature_block(padding, hash, digest, mod_bits);
}

std::vector<uint8_t> encryption_block(Padding padding, Hash hash, const std::vector<uint8_t> &message,
                                      int32_t mod_bits) {
    const size_t most = padding == Padding::oaep ? oaep_max_message(hash, mod_bits) : pkcs1_max_message(mod_bits);
    const size_t k = modulus_bytes(mod_bits);
    // Tested before the message length, so that a key with no room at all is named as the cause:
    // OAEP with sha512 needs 2*64 + 2 = 130 bytes, more than the 128 of a 1024-bit key.
    if (padding == Padding::oaep && k < 2 * hash_length(hash) + 2)
        fail("a " + std::to_string(mod_bits) + "-bit key is too small for " + scheme(padding, hash, false));
    if (message.size() > most)
        fail("the message has " + std::to_string(message.size()) + " bytes; " + scheme(padding, hash, false) +
             " with a " + std::to_string(mod_bits) + "-bit key takes at most " + std::to_string(most));
    if (padding == Padding::oaep) return oaep_block(hash, message, random_bytes(hash_length(hash)), mod_bits);
    // Non-zero padding bytes: each zero drawn is replaced by a fresh draw.
    std::vector<uint8_t> fill = random_bytes(k - 3 - message.size());
    // A zero in the fill would be taken for its end when decrypting, and the rest of the fill for
    // message.
    for (uint8_t &b : fill)
        while (b == 0) b = random_bytes(1)[0];
    return pkcs1_encryption_block(message, fill, mod_bits);
}

std::vector<uint8_t> decrypted_message(Padding padding, Hash hash, const std::vector<uint8_t> &block,
                                       int32_t mod_bits) {
    std::vector<uint8_t> message;
    const bool good = padding == Padding::oaep ? oaep_decode(hash, block, mod_bits, &message)
                                               : pkcs1_decode(block, mod_bits, &message);
    if (!good)
        fail("rsa decrypt: decryption failed (another key, or not a ciphertext of " + scheme(padding, hash, false) + ")");
    return message;
}

void write_block(const OutputFile &out, bool given, const std::vector<uint8_t> &block, Output &output) {
    if (!given) {
        output.line(hex_bytes(block));
        return;
    }
    out.write(std::string_view(reinterpret_cast<const char *>(block.data()), block.size()), false, output);
}

}  // namespace tool
