// Padded RSA for the rsa commands: the --padding and --hash options, the
// digest of a message file, blocks with fresh random salts, seeds and
// padding strings, and signatures and ciphertexts in binary or hex.
#ifndef NUMORA_TOOL_PADDED_RSA_H
#define NUMORA_TOOL_PADDED_RSA_H

#include <initializer_list>
#include <string>
#include <vector>

#include "rsa_padding.h"
#include "tool.h"

namespace tool {

enum class Padding { none, pkcs1, pss, oaep };

struct PaddingChoice {
    Padding padding;
    Hash hash;
};
// --padding (the first of `allowed` when not given, none with --raw) and
// --hash (sha256 when not given); null for an option not given. A usage
// error names what the command takes.
PaddingChoice padding_option(const std::string &command, const std::string *padding, bool raw,
                             const std::string *hash, std::initializer_list<Padding> allowed);

// The digest a padded signature covers: the hash of the file `in` ("-" for
// standard input), read in pieces, or the hex digest, which must have the
// hash's length. Exactly one of them is given (not null).
std::vector<uint8_t> message_digest(const std::string &command, Hash hash, const std::string *in,
                                    const std::string *digest_hex);

// A whole file, or standard input for "-" (at most 1 MiB); more than
// `limit` bytes fail.
std::vector<uint8_t> read_bytes(const std::string &path, size_t limit, const char *what);

// Bytes from getrandom(2).
std::vector<uint8_t> random_bytes(size_t length);

// The block to sign for `digest`; fails when the key is too small for it.
// PSS salts have the hash's length.
std::vector<uint8_t> signature_block(Padding padding, Hash hash, const std::vector<uint8_t> &digest,
                                     int32_t mod_bits);
// Whether s^e mod n, as a block, is a signature of `digest`.
bool signature_block_matches(Padding padding, Hash hash, const std::vector<uint8_t> &digest,
                             const std::vector<uint8_t> &block, int32_t mod_bits);
// The block to encrypt; fails when the message is too long for the key.
std::vector<uint8_t> encryption_block(Padding padding, Hash hash, const std::vector<uint8_t> &message,
                                      int32_t mod_bits);
// The message in a decrypted block; every bad block gives the same failure.
std::vector<uint8_t> decrypted_message(Padding padding, Hash hash, const std::vector<uint8_t> &block,
                                       int32_t mod_bits);

// A signature or ciphertext: in binary to --out FILE when it was `given`
// ('-': standard output), else as a hex line on standard output.
void write_block(const OutputFile &out, bool given, const std::vector<uint8_t> &block, Output &output);

}  // namespace tool

#endif
