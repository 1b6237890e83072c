/*
 * Turns key files into DER bytes and numbers, and back again. pem_decode takes the text of a file,
 * finds a block with a wanted label, or recognises bare DER by its structure, and returns the DER
 * bytes. The decoders put those bytes into a libtasn1 element held by a Node, by way of
 * decode_whole where the encoding has to be exact, and then copy the fields out. The encoders run
 * the other way: they fill a Node, encode_node writes it as DER, and pem_encode wraps DER in its
 * text lines. All Nodes are made from one definition tree, which is built on first use, and bad
 * input ends in fail with a message that starts with the caller's name for the data.
 */
#include "codec.h"

#include <libtasn1.h>
#include <numora/pk/der.h>

#include <cstring>
#include <memory>

// The table that definitions() turns into a tree. Its module goes by the name NumoraKeys, the
// prefix that Node puts before a type name.
extern "C" const asn1_static_node numora_keys_asn1_tab[];

namespace tool {

namespace {

// A character's index here is its six-bit value; base64_value is the inverse and must agree with
// this order.
const char base64_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives 0 to 63, or -1 for a character outside the alphabet. '=' gives -1 too, so base64_decode
// has to deal with padding before it calls this.
int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard base64 with '=' padding; whitespace between characters is
// skipped. False on any other character, or padding in the wrong place.
bool base64_decode(const std::string &text, std::vector<uint8_t> *out) {
    // acc holds the bits read but not yet written out, and bits counts them; fewer than 8 remain
    // after each character. For "TWE=": T is 19, W is 22, so acc is 1238 with 12 bits, which
    // writes 77 and keeps 6 in 4 bits; E is 4, so acc is 388 with 10 bits, which writes 97 and
    // keeps 0 in 2 bits.
    uint32_t acc = 0;
    int bits = 0, pad = 0;
    size_t symbols = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // Padding counts towards the groups of four, and once one '=' has been seen a further
        // alphabet character is refused below.
        if (c == '=') {
            ++pad;
            ++symbols;
            continue;
        }
        const int v = base64_value(c);
        if (v < 0 || pad > 0) return false;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out->push_back(static_cast<uint8_t>(acc >> bits));
            // Dropping the bits just written keeps acc small and leaves the unused tail for the
            // final test. "TWF=" ends with a 1 left over and is refused, so the same two bytes
            // can't be spelled in two ways.
            acc &= (1u << bits) - 1;
        }
    }
    // Whole groups of four symbols, at most two of them padding, and no set
    // bits left over.
    return symbols % 4 == 0 && pad <= 2 && acc == 0;
}

// Takes three bytes at a time as one 24-bit number and cuts it into four six-bit indexes. Bytes
// past the end count as zero, and '=' stands where no data bits fall: the single byte 0x4D gives
// 19, 16 and two pads, "TQ==".
std::string base64_encode(const std::vector<uint8_t> &data) {
    std::string s;
    for (size_t i = 0; i < data.size(); i += 3) {
        const uint32_t n = (static_cast<uint32_t>(data[i]) << 16) |
                           (i + 1 < data.size() ? static_cast<uint32_t>(data[i + 1]) << 8 : 0) |
                           (i + 2 < data.size() ? data[i + 2] : 0);
        s += base64_alphabet[(n >> 18) & 63];
        s += base64_alphabet[(n >> 12) & 63];
        s += i + 1 < data.size() ? base64_alphabet[(n >> 6) & 63] : '=';
        s += i + 2 < data.size() ? base64_alphabet[n & 63] : '=';
    }
    return s;
}

// The static makes the parse happen once, on the first call. The tree is not freed here, since
// later Nodes are created from it.
asn1_node definitions() {
    static asn1_node defs = [] {
        asn1_node d = nullptr;
        char err[ASN1_MAX_ERROR_DESCRIPTION_SIZE];
        if (asn1_array2tree(numora_keys_asn1_tab, &d, err) != ASN1_SUCCESS)
            fail(std::string("the ASN.1 module of the key structures: ") + err);
        return d;
    }();
    return defs;
}

// Owns one libtasn1 element from construction to scope end, so an exit by exception or early
// return frees it too. Copying is deleted because two owners would free the same element.
struct Node {
    asn1_node node = nullptr;
    // The type is a bare name such as "RSAPrivateKey", looked up as "NumoraKeys.RSAPrivateKey". An
    // unknown name ends in fail.
    explicit Node(const char *type) {
        const int rc = asn1_create_element(definitions(), (std::string("NumoraKeys.") + type).c_str(), &node);
        if (rc != ASN1_SUCCESS) fail(std::string("ASN.1 ") + type + ": " + asn1_strerror(rc));
    }
    ~Node() { asn1_delete_structure(&node); }
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
};

// The outer SEQUENCE's length against the data, for the messages that
// matter most: truncated data and bytes after the structure.
void check_outer(const std::vector<uint8_t> &der, const std::string &what) {
    if (der.size() < 2 || der[0] != 0x30) fail(what + ": not a DER SEQUENCE");
    // A second byte below 0x80 is the length itself; above 0x80 its low seven bits count the
    // length bytes that follow. With 30 82 01 0A, n is 2, header becomes 4 and length 266, so the
    // data must be 270 bytes.
    size_t header = 2, length = der[1];
    if (der[1] == 0x80) fail(what + ": not DER (indefinite length)");
    if (der[1] > 0x80) {
        const size_t n = der[1] & 0x7f;
        // Four bytes at most keep the shifts below within 32 bits.
        if (n > 4) fail(what + ": DER length of " + std::to_string(n) + " bytes is too large");
        // The length bytes must be present before the loop reads them. This also makes header no
        // larger than der.size(), so the unsigned subtractions further down can't wrap.
        if (der.size() < 2 + n) fail(what + ": truncated DER (the length runs past the data)");
        length = 0;
        for (size_t i = 0; i < n; ++i) length = (length << 8) | der[2 + i];
        header += n;
    }
    if (length > der.size() - header)
        fail(what + ": truncated DER (the length runs past the data by " +
             std::to_string(length - (der.size() - header)) + " bytes)");
    if (length < der.size() - header)
        fail(what + ": " + std::to_string(der.size() - header - length) +
             " bytes after the DER structure");
}

// Decodes `der` into `n`, which must take all of it: an outer SEQUENCE whose
// length matches the data, strict DER throughout (every length in its
// shortest form). `type` names the
// structure in messages.
void decode_whole(Node &n, const std::vector<uint8_t> &der, const char *type, const std::string &what) {
    check_outer(der, what);
    // libtasn1 takes lengths in long form, and with leading zero bytes,
    // even in strict DER: two encodings of one key.
    // (Other faults are libtasn1's to name.)
    if (const char *why = numora::pk::der_strict(der); why && std::string_view(why).starts_with("not DER"))
        fail(what + ": " + why);
    // Starts as an empty string so that the message below can tell whether libtasn1 supplied a
    // detail.
    char err[ASN1_MAX_ERROR_DESCRIPTION_SIZE] = "";
    // Goes in as the number of bytes available and comes back as the number decoded, which must be
    // the whole input.
    int consumed = static_cast<int>(der.size());
    const int rc = asn1_der_decoding2(&n.node, der.data(), &consumed, ASN1_DECODE_FLAG_STRICT_DER, err);
    if (rc != ASN1_SUCCESS)
        fail(what + ": malformed DER " + type + " (" + asn1_strerror(rc) + (err[0] ? std::string(": ") + err : "") + ")");
    if (static_cast<size_t>(consumed) != der.size())
        fail(what + ": " + std::to_string(der.size() - static_cast<size_t>(consumed)) + " bytes after the DER structure");
}

// The DER of a filled structure.
std::vector<uint8_t> encode_node(Node &n, const char *type) {
    // The first call has no buffer and asks for the size, so ASN1_MEM_ERROR is the expected answer
    // and anything else, even success, is treated as a failure. The second call writes into a
    // buffer of that size.
    int len = 0;
    char err[ASN1_MAX_ERROR_DESCRIPTION_SIZE] = "";
    int rc = asn1_der_coding(n.node, "", nullptr, &len, err);
    if (rc != ASN1_MEM_ERROR) fail(std::string("DER ") + type + ": " + asn1_strerror(rc) + " " + err);
    std::vector<uint8_t> der(static_cast<size_t>(len));
    rc = asn1_der_coding(n.node, "", der.data(), &len, err);
    if (rc != ASN1_SUCCESS) fail(std::string("DER ") + type + ": " + asn1_strerror(rc) + " " + err);
    // The second call sets len to the bytes it wrote; the vector is cut to match.
    der.resize(static_cast<size_t>(len));
    return der;
}

}  // namespace

// Breaks the base64 text into lines of 64 characters, the last one possibly shorter. Empty data
// gives a BEGIN line followed directly by the END line.
std::string pem_encode(const std::string &label, const std::vector<uint8_t> &der) {
    const std::string b64 = base64_encode(der);
    std::string s = "-----BEGIN " + label + "-----\n";
    for (size_t i = 0; i < b64.size(); i += 64) s += b64.substr(i, 64) + "\n";
    return s + "-----END " + label + "-----\n";
}

namespace {

// Whether `der` is exactly one structure of `type`.
bool decodes_as(const char *type, const std::vector<uint8_t> &der) {
    // A mismatch is an ordinary answer here, so no error text is asked for. This is a trial to
    // tell the kinds apart; the stricter length checks of decode_whole are made when the caller
    // decodes the bytes.
    Node n(type);
    int consumed = static_cast<int>(der.size());
    return asn1_der_decoding2(&n.node, der.data(), &consumed, ASN1_DECODE_FLAG_STRICT_DER, nullptr) ==
               ASN1_SUCCESS &&
           static_cast<size_t>(consumed) == der.size();
}

// The PEM label of a DER key file, told by its structure; empty when it is
// none of the key structures numora reads.
std::string der_label(const std::vector<uint8_t> &der) {
    // Tried in this order, and the first type that takes all the bytes gives the label. Encrypted
    // keys and certificates are listed so that wrong_kind can name them and suggest a command,
    // rather than the file being reported as unknown.
    static const std::pair<const char *, const char *> kinds[] = {
        {"PrivateKeyInfo", "PRIVATE KEY"},   {"SubjectPublicKeyInfo", "PUBLIC KEY"},
        {"RSAPrivateKey", "RSA PRIVATE KEY"}, {"DSAPrivateKey", "DSA PRIVATE KEY"},
        {"RSAPublicKey", "RSA PUBLIC KEY"},  {"EncryptedPrivateKeyInfo", "ENCRYPTED PRIVATE KEY"},
        {"DssParms", "DSA PARAMETERS"},      {"Certificate", "CERTIFICATE"}};
    for (const auto &[type, label] : kinds)
        if (decodes_as(type, der)) return label;
    return "";
}

// The file as an openssl command line names it.
std::string command_name(const std::string &file) { return file == "standard input" ? "FILE" : file; }

// Joins the labels for a message, as in 'A' or 'B'. The list must not be empty: at(0) throws if it
// is.
std::string wanted_list(const std::vector<std::string> &labels) {
    std::string want = "'" + labels.at(0) + "'";
    for (size_t i = 1; i < labels.size(); ++i) want += " or '" + labels[i] + "'";
    return want;
}

// Ends the read with a message on what was found in place of a wanted label. An encrypted key gets
// a message of its own; a few other kinds add a command that leads to a usable key, and the rest
// get the plain text with an empty hint.
[[noreturn]] void wrong_kind(const std::string &file, const std::vector<std::string> &labels,
                             const std::string &found) {
    const std::string name = command_name(file);
    if (found == "ENCRYPTED PRIVATE KEY")
        fail(file + ": encrypted keys are not supported ('openssl pkey -in " + name + " -out plain.pem' decrypts it)");
    std::string hint;
    if (found == "CERTIFICATE" || found == "X509 CERTIFICATE" || found == "TRUSTED CERTIFICATE")
        hint = "; a certificate: 'openssl x509 -in " + name + " -pubkey -noout > pub.pem' takes out its public key";
    else if (found == "OPENSSH PRIVATE KEY")
        hint = "; an OpenSSH private key: 'ssh-keygen -p -m PEM -f COPY' rewrites a copy of it as a PEM key";
    else if (found == "CERTIFICATE REQUEST")
        hint = "; a certificate request: 'openssl req -in " + name + " -pubkey -noout > pub.pem' takes out its public key";
    fail(file + ": expected a key " + wanted_list(labels) + ", found '" + found + "'" + hint);
}

// The hint for a file in OpenSSH's own public key format (one line
// "ssh-rsa AAAA... comment", or RFC 4716's armour), or "".
std::string openssh_hint(const std::string &text, const std::string &file) {
    // The prefix is compared at the first character that isn't white space, so one of these words
    // later in the text doesn't count.
    const size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string::npos) return "";
    for (const char *kind : {"ssh-rsa ", "ssh-dss ", "ecdsa-sha2-", "ssh-ed25519 ", "---- BEGIN SSH2 PUBLIC KEY"})
        if (text.compare(at, std::strlen(kind), kind) == 0)
            return "; an OpenSSH public key: 'ssh-keygen -e -m PKCS8 -f " + command_name(file) +
                   " > pub.pem' converts it";
    return "";
}

}  // namespace

std::vector<uint8_t> pem_decode(const std::string &file_text, const std::vector<std::string> &labels,
                                const std::string &file, std::string *found) {
    const std::string begin = "-----BEGIN ";
    // 0x30 is the SEQUENCE tag but also the character '0', so the search for a BEGIN comes first:
    // a PEM file whose leading text starts with '0' is still read as PEM.
    if (file_text.find(begin) == std::string::npos && !file_text.empty() &&
        static_cast<uint8_t>(file_text[0]) == 0x30) {
        // No PEM armour: a DER file, known by its structure.
        const std::vector<uint8_t> der(file_text.begin(), file_text.end());
        const std::string label = der_label(der);
        if (label.empty()) fail(file + ": not a PEM file, nor a DER key structure numora knows");
        bool wanted = false;
        for (const auto &l : labels) wanted = wanted || l == label;
        if (!wanted) wrong_kind(file, labels, label);
        // found is optional; a caller that accepts several labels learns from it which one
        // matched.
        if (found) *found = label;
        return der;
    }
    // Lines end in LF, CR LF or CR alone.
    std::string text = file_text;
    // The searches below look for LF alone. CR LF becomes one LF and a lone CR becomes LF, so "a",
    // CR LF, "b", CR, "c" turns into three lines.
    if (text.find('\r') != std::string::npos) {
        std::string unified;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                unified += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                unified += text[i];
            }
        }
        text = unified;
    }
    // The first unwanted label, kept for the message in case no wanted block turns up.
    std::string other;
    // Goes through the BEGIN lines in file order and returns the first block with a wanted label.
    // Blocks of other kinds are passed over, so parameters placed before a key don't hide it.
    for (size_t at = text.find(begin); at != std::string::npos; at = text.find(begin, at + 1)) {
        // Only a BEGIN line at the start of a line counts.
        if (at > 0 && text[at - 1] != '\n') continue;
        const size_t label_end = text.find("-----", at + begin.size());
        const size_t line_end = text.find('\n', at);
        // The closing dashes have to be on the BEGIN line itself; otherwise the label would run on
        // into the following lines.
        if (label_end == std::string::npos || (line_end != std::string::npos && label_end > line_end))
            continue;
        const std::string label = text.substr(at + begin.size(), label_end - at - begin.size());
        bool wanted = false;
        for (const auto &l : labels) wanted = wanted || l == label;
        if (!wanted) {
            if (other.empty()) other = label;
            continue;
        }
        // body is the line break that ends the BEGIN line, and the END line is searched for from
        // there. Hence end is at least body + 1 and the length end - body - 1 can't go below zero.
        // A file that stops within the BEGIN line has no body and counts as truncated.
        const size_t body = text.find('\n', label_end);
        const std::string end_line = "-----END " + label + "-----";
        const size_t end = body == std::string::npos ? std::string::npos : text.find(end_line, body);
        if (end == std::string::npos)
            fail(file + ": truncated PEM block (no '" + end_line + "' line)");
        const std::string b64 = text.substr(body + 1, end - body - 1);
        // This test must come before the one for ':', which this header would also trip, and
        // before the base64 decoding, which would only report a bad character.
        if (b64.find("Proc-Type: 4,ENCRYPTED") != std::string::npos) {
            const std::string command = label == "RSA PRIVATE KEY" ? "rsa" : label == "DSA PRIVATE KEY" ? "dsa" : "pkey";
            fail(file + ": encrypted keys are not supported ('openssl " + command + " -in " + command_name(file) +
                 " -out plain.pem' decrypts it)");
        }
        if (b64.find(':') != std::string::npos) fail(file + ": PEM headers are not supported");
        std::vector<uint8_t> der;
        if (!base64_decode(b64, &der)) fail(file + ": the PEM block is not valid base64");
        if (der.empty()) fail(file + ": empty PEM block");
        if (found) *found = label;
        return der;
    }
    // Reached when no wanted block was found: a block of another kind gives a better message than
    // the general one below, which looks for OpenSSH's formats.
    if (!other.empty()) wrong_kind(file, labels, other);
    fail(file + ": not a PEM file (no " + wanted_list(labels) + " block)" + openssh_hint(file_text, file));
}

// fields and values run in parallel, so values needs at least as many entries as fields. A field
// that is refused by libtasn1 is named in the message.
std::vector<uint8_t> der_encode(const char *type, const std::vector<const char *> &fields,
                                const std::vector<const Num *> &values) {
    Node n(type);
    for (size_t i = 0; i < fields.size(); ++i) {
        // INTEGER contents in two's complement: a leading zero byte keeps a
        // set top bit from reading as a sign.
        std::vector<uint8_t> bytes = values[i]->bytes();
        // An empty byte list becomes a single 00, because an INTEGER needs at least one content
        // byte. 80 becomes 00 80, while 7F stays as it is.
        if (bytes.empty() || (bytes[0] & 0x80)) bytes.insert(bytes.begin(), 0);
        const int rc = asn1_write_value(n.node, fields[i], bytes.data(), static_cast<int>(bytes.size()));
        if (rc != ASN1_SUCCESS)
            fail(std::string("DER ") + type + "." + fields[i] + ": " + asn1_strerror(rc));
    }
    // Optional fields beyond those given are absent.
    if (std::string(type) == "RSAPrivateKey") asn1_write_value(n.node, "otherPrimeInfos", nullptr, 0);
    return encode_node(n, type);
}

// Returns the numbers in the order of fields. They are non-negative, in their shortest encoding
// and at most max_key_bits long; the first field that breaks a rule ends the read.
std::vector<Num> der_decode(const char *type, const std::vector<const char *> &fields,
                            const std::vector<uint8_t> &der, const std::string &what) {
    Node n(type);
    decode_whole(n, der, type, what);

    std::vector<Num> values;
    for (const char *field : fields) {
        int len = 0;
        int r = asn1_read_value(n.node, field, nullptr, &len);
        // With no buffer, ASN1_MEM_ERROR means the field is there and len is its size. A len above
        // zero also makes the look at bytes[0] below valid.
        if (r != ASN1_MEM_ERROR || len <= 0)
            fail(what + ": malformed DER " + type + " (no " + field + ")");
        std::vector<uint8_t> bytes(static_cast<size_t>(len));
        r = asn1_read_value(n.node, field, bytes.data(), &len);
        if (r != ASN1_SUCCESS) fail(what + ": malformed DER " + type + " (no " + field + ")");
        if (bytes[0] & 0x80) fail(what + ": " + field + " is negative");
        // A leading 00 is allowed when the next byte has its top bit set. 00 80 is 128 and passes,
        // 00 7F is refused, and a lone 00 is zero.
        if (bytes.size() > 1 && bytes[0] == 0 && !(bytes[1] & 0x80))
            fail(what + ": not DER (" + field + " has a superfluous leading zero byte)");
        values.push_back(Num::from_bytes(bytes));
        // Bounded before any arithmetic, so that no number read from a file
        // can make a check run for minutes.
        if (values.back().bits() > max_key_bits)
            fail(what + ": " + field + " has " + std::to_string(values.back().bits()) +
                 " bits; numora reads numbers of at most " + std::to_string(max_key_bits) + " bits");
    }
    return values;
}

namespace {

// The value of a field: the contents for OCTET STRING and INTEGER, the
// whole encoding for ANY; empty when the field is absent.
std::vector<uint8_t> read_field(asn1_node node, const char *field, const std::string &what) {
    int len = 0;
    int rc = asn1_read_value(node, field, nullptr, &len);
    // An absent field and one with empty contents both come back as an empty vector, so callers
    // can't tell them apart. Those that need contents test for empty, as pkcs8_decode does for the
    // key.
    if (rc == ASN1_ELEMENT_NOT_FOUND || rc == ASN1_VALUE_NOT_FOUND || (rc == ASN1_SUCCESS && len == 0))
        return {};
    if (rc != ASN1_MEM_ERROR) fail(what + ": unreadable " + field + " (" + asn1_strerror(rc) + ")");
    std::vector<uint8_t> value(static_cast<size_t>(len));
    rc = asn1_read_value(node, field, value.data(), &len);
    if (rc != ASN1_SUCCESS) fail(what + ": unreadable " + field + " (" + asn1_strerror(rc) + ")");
    value.resize(static_cast<size_t>(len));
    return value;
}

std::string read_oid(asn1_node node, const char *field, const std::string &what) {
    // libtasn1 writes the identifier as dotted text with a closing NUL. One that doesn't fit in
    // 128 bytes is reported as unreadable, not cut short.
    char oid[128] = "";
    int len = sizeof oid;
    if (asn1_read_value(node, field, oid, &len) != ASN1_SUCCESS) fail(what + ": unreadable algorithm identifier");
    return oid;
}

}  // namespace

// Takes the wrapper apart and leaves the key bytes undecoded, because their format depends on the
// algorithm. The version is tested first, before the other fields are read.
Pkcs8 pkcs8_decode(const std::vector<uint8_t> &der, const std::string &what) {
    Node n("PrivateKeyInfo");
    decode_whole(n, der, "PrivateKeyInfo", what);
    const std::vector<uint8_t> version = read_field(n.node, "version", what);
    if (version.size() != 1 || version[0] != 0) fail(what + ": PKCS#8 version other than 0 is not supported");
    Pkcs8 p;
    p.algorithm = read_oid(n.node, "privateKeyAlgorithm.algorithm", what);
    p.parameters = read_field(n.node, "privateKeyAlgorithm.parameters", what);
    p.key = read_field(n.node, "privateKey", what);
    if (p.key.empty()) fail(what + ": malformed DER PrivateKeyInfo (no private key)");
    return p;
}

// Words for an error message, with the identifier in brackets. One that isn't in the table is
// shown as "algorithm" and its number.
std::string algorithm_words(const std::string &oid) {
    static const std::pair<const char *, const char *> names[] = {
        {rsa_oid, "an RSA key"},          {"1.2.840.113549.1.1.10", "an RSA-PSS key"},
        {dsa_oid, "a DSA key"},           {"1.2.840.10045.2.1", "an EC key"},
        {"1.3.101.112", "an Ed25519 key"}, {"1.3.101.113", "an Ed448 key"},
        {"1.3.101.110", "an X25519 key"},  {"1.3.101.111", "an X448 key"},
        {"1.2.840.113549.1.3.1", "a DH key"}, {"1.2.840.10046.2.1", "an X9.42 DH key"},
        {"1.2.156.10197.1.301", "an SM2 key"}};
    for (const auto &[id, words] : names)
        if (oid == id) return std::string(words) + " (" + oid + ")";
    return "algorithm " + oid;
}

// Reads one INTEGER that stands alone, without a Node, under the same rules as the fields in
// der_decode: non-negative, no spare leading zero, bounded in bits. The smallest input that passes
// is three bytes, such as 02 01 00 for zero.
Num der_integer(const std::vector<uint8_t> &der, const std::string &what, const std::string &name) {
    // 02, a length in its shortest form, and exactly that many content bytes.
    if (der.size() < 3 || der[0] != 0x02) fail(what + ": not a DER INTEGER");
    std::span<const uint8_t> rest(der), content;
    uint8_t tag = 0;
    const char *why = numora::pk::der_element(rest, tag, content);
    if (why && std::string_view(why).starts_with("not DER")) fail(what + ": " + why);
    // Reasons that start with "not DER" have been reported in their own words above. What remains
    // gets one message: another error, no contents, or bytes left over after the number.
    if (why || content.empty() || !rest.empty()) fail(what + ": malformed DER INTEGER length");
    const std::vector<uint8_t> bytes(content.begin(), content.end());
    if (bytes[0] & 0x80) fail(what + ": " + name + " is negative");
    if (bytes.size() > 1 && bytes[0] == 0 && !(bytes[1] & 0x80))
        fail(what + ": not DER (" + name + " has a superfluous leading zero byte)");
    Num v = Num::from_bytes(bytes);
    if (v.bits() > max_key_bits) fail(what + ": " + name + " has more than " + std::to_string(max_key_bits) + " bits");
    return v;
}

// The inverse of der_integer. 128 has the single byte 80, which gets a leading 00, so the result
// is 02 02 00 80.
std::vector<uint8_t> der_integer_encode(const Num &n) {
    std::vector<uint8_t> body = n.bytes();
    if (body.empty() || (body[0] & 0x80)) body.insert(body.begin(), 0);
    std::vector<uint8_t> der = {0x02};
    if (body.size() < 0x80) {
        der.push_back(static_cast<uint8_t>(body.size()));
    } else {
        std::vector<uint8_t> length;
        // Takes the low byte off each time and puts it in front, which gives big-endian order with
        // no leading zero, the shortest form DER asks for. A body of 300 bytes gives 01 2C,
        // written after the count byte as 82 01 2C.
        for (size_t l = body.size(); l > 0; l >>= 8) length.insert(length.begin(), static_cast<uint8_t>(l));
        der.push_back(static_cast<uint8_t>(0x80 | length.size()));
        der.insert(der.end(), length.begin(), length.end());
    }
    der.insert(der.end(), body.begin(), body.end());
    return der;
}

// Counts the entries of otherPrimeInfos. Data that doesn't decode and a key without that field
// both give 0, so a 0 does not show that the key is well formed; der_decode is what reports
// malformed data.
size_t rsa_other_primes(const std::vector<uint8_t> &der) {
    Node n("RSAPrivateKey");
    int consumed = static_cast<int>(der.size());
    if (asn1_der_decoding2(&n.node, der.data(), &consumed, ASN1_DECODE_FLAG_STRICT_DER, nullptr) != ASN1_SUCCESS)
        return 0;
    int count = 0;
    if (asn1_number_of_elements(n.node, "otherPrimeInfos", &count) != ASN1_SUCCESS) return 0;
    return static_cast<size_t>(count);
}

Spki spki_decode(const std::vector<uint8_t> &der, const std::string &what) {
    Node n("SubjectPublicKeyInfo");
    decode_whole(n, der, "SubjectPublicKeyInfo", what);
    Spki s;
    s.algorithm = read_oid(n.node, "algorithm.algorithm", what);
    s.parameters = read_field(n.node, "algorithm.parameters", what);
    // For a BIT STRING libtasn1 gives the length in bits, not bytes. A count that isn't a multiple
    // of 8 is refused because the key is kept as whole bytes: 2160 bits become 270 bytes.
    int bits = 0;
    int rc = asn1_read_value(n.node, "subjectPublicKey", nullptr, &bits);
    if (rc != ASN1_MEM_ERROR || bits <= 0 || bits % 8 != 0)
        fail(what + ": malformed DER SubjectPublicKeyInfo (the key bit string)");
    s.key.resize(static_cast<size_t>(bits / 8));
    rc = asn1_read_value(n.node, "subjectPublicKey", s.key.data(), &bits);
    if (rc != ASN1_SUCCESS) fail(what + ": malformed DER SubjectPublicKeyInfo (the key bit string)");
    return s;
}

std::vector<uint8_t> spki_encode(const Spki &s) {
    Node n("SubjectPublicKeyInfo");
    // Writes one field and names it if libtasn1 refuses. The length depends on the field's type:
    // an identifier is NUL-terminated text whose length is ignored unless 0, so 1 is passed; a bit
    // string is counted in bits; other values are counted in bytes.
    auto put = [&](const char *field, const void *value, int length) {
        const int rc = asn1_write_value(n.node, field, value, length);
        if (rc != ASN1_SUCCESS) fail(std::string("DER SubjectPublicKeyInfo.") + field + ": " + asn1_strerror(rc));
    };
    put("algorithm.algorithm", s.algorithm.c_str(), 1);
    // A null value of length 0 leaves the optional field out. Empty parameters from spki_decode
    // are therefore written as absent again.
    if (s.parameters.empty()) put("algorithm.parameters", nullptr, 0);
    else put("algorithm.parameters", s.parameters.data(), static_cast<int>(s.parameters.size()));
    put("subjectPublicKey", s.key.data(), static_cast<int>(8 * s.key.size()));
    return encode_node(n, "SubjectPublicKeyInfo");
}

std::vector<uint8_t> pkcs8_encode(const Pkcs8 &p) {
    Node n("PrivateKeyInfo");
    auto put = [&](const char *field, const void *value, int length) {
        const int rc = asn1_write_value(n.node, field, value, length);
        if (rc != ASN1_SUCCESS) fail(std::string("DER PrivateKeyInfo.") + field + ": " + asn1_strerror(rc));
    };
    // The one version that pkcs8_decode accepts. It is passed as one byte of contents, since
    // libtasn1 would read a length of 0 as decimal text.
    const uint8_t version = 0;
    put("version", &version, 1);
    put("privateKeyAlgorithm.algorithm", p.algorithm.c_str(), 1);
    if (p.parameters.empty()) put("privateKeyAlgorithm.parameters", nullptr, 0);
    else put("privateKeyAlgorithm.parameters", p.parameters.data(), static_cast<int>(p.parameters.size()));
    put("privateKey", p.key.data(), static_cast<int>(p.key.size()));
    // The optional attributes have no place in Pkcs8, so they are marked absent before encoding.
    put("attributes", nullptr, 0);
    return encode_node(n, "PrivateKeyInfo");
}

// Unwraps the key and checks the algorithm. The bytes returned are the contents of the bit string,
// for an RSA key the DER of its RSAPublicKey, which the caller still has to decode.
std::vector<uint8_t> spki_rsa_key(const std::vector<uint8_t> &der, const std::string &what) {
    Spki s = spki_decode(der, what);
    if (s.algorithm != rsa_oid) fail(what + ": not an RSA public key: " + algorithm_words(s.algorithm));
    return s.key;
}

}  // namespace tool
