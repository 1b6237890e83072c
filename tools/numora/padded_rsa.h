// Padded RSA for the rsa commands: the --padding, --hash, --mgf1-hash,
// --saltlen and --label options, the digest of a message file, and the
// schemes' encodings (numora_pk) with the messages the commands give.
#ifndef NUMORA_TOOL_PADDED_RSA_H
#define NUMORA_TOOL_PADDED_RSA_H

#include <numora/pk/rsa_padding.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "digest.h"
#include "tool.h"

namespace tool {

enum class Padding { none, pkcs1, pss, oaep };

struct PaddingChoice {
    Padding padding;
    Hash hash;
    Hash mgf1;                      // --mgf1-hash; the hash when not given
    long salt;                      // PSS: bytes, or numora::pk::pss_salt_*
    std::vector<uint8_t> label;     // OAEP
};

// The options of one command as given; null for an option not given.
struct PaddingOptions {
    const std::string *padding = nullptr, *hash = nullptr, *mgf1_hash = nullptr, *saltlen = nullptr,
                      *label = nullptr;
    bool raw = false;
    bool verifying = false;         // --saltlen defaults to auto, not digest
};
// --padding (the first of `allowed` when not given, none with --raw), the
// hashes (sha256 when not given) and the scheme's parameters. A usage error
// names what the command takes.
PaddingChoice padding_option(const std::string &command, const PaddingOptions &options,
                             std::initializer_list<Padding> allowed);

// The digest a padded signature covers: the hash of the file `in` ("-" for
// standard input), read in pieces, or the hex digest, which must have the
// hash's length. Exactly one of them is given (not null).
std::vector<uint8_t> message_digest(const std::string &command, Hash hash, const std::string *in,
                                    const std::string *digest_hex);

// A whole file, or standard input for "-" (at most 1 MiB); more than
// `limit` bytes fail.
std::vector<uint8_t> read_bytes(const std::string &path, size_t limit, const char *what);

// The block to sign for `digest`; fails when the key is too small for it.
std::vector<uint8_t> signature_block(const PaddingChoice &choice, const std::vector<uint8_t> &digest,
                                     int32_t mod_bits);
// Whether s^e mod n, as a block, is a signature of `digest`; a PSS
// signature valid with another salt length than a fixed --saltlen fails
// saying the length it carries.
bool signature_block_matches(const PaddingChoice &choice, const std::vector<uint8_t> &digest,
                             const std::vector<uint8_t> &block, int32_t mod_bits);
// The block to encrypt; fails when the message is too long for the key.
std::vector<uint8_t> encryption_block(const PaddingChoice &choice, const std::vector<uint8_t> &message,
                                      int32_t mod_bits);
// The message in a decrypted block; every bad block gives the same failure.
std::vector<uint8_t> decrypted_message(const PaddingChoice &choice, const std::vector<uint8_t> &block,
                                       int32_t mod_bits);

// A signature or ciphertext: in binary to --out FILE when it was `given`
// ('-': standard output), else as a hex line on standard output.
void write_block(const OutputFile &out, bool given, const std::vector<uint8_t> &block, Output &output);

}  // namespace tool

#endif
