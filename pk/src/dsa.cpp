// DSA signing and verification over libnumora.
#include "numora/pk/dsa.h"

#include "number.h"

namespace numora::pk {

// The arithmetic runs on thawed copies, so the words kept here stay untouched by signing and
// verifying.
struct DsaKey::Numbers {
    Frozen p, q, g, y, x, rr;   // rr = R^2 mod p; x empty for a public key
    bool has_private;
};

namespace {

// The leftmost q_bits bits of the digest as a number (FIPS 186-4, 4.6).
Big digest_number(std::span<const uint8_t> digest, int32_t q_bits) {
    Big z = Big::from_bytes(digest);
    // A 32-byte digest with a 160-bit q has excess 96, so dividing by 2^96 leaves its top 160
    // bits. A 20-byte digest with a 256-bit q gives a negative excess and is used whole.
    const int32_t excess = static_cast<int32_t>(8 * digest.size()) - q_bits;
    if (excess <= 0) return z;
    Big power, quotient;
    power.set_bit(excess);
    check(big_div_pos(quotient.raw(), nullptr, z.raw(), power.raw()));
    quotient.raw()->sign = 1;
    return quotient;
}

struct Thawed {
    Big p, q, g, y, rr;
    explicit Thawed(const DsaKey::Numbers &k) : p(k.p.thaw()), q(k.q.thaw()), g(k.g.thaw()), y(k.y.thaw()), rr(k.rr.thaw()) {}
};

bool verifies(const Thawed &k, const Big &z, const Big &r, const Big &s) {
    // Both values must lie in [1, q - 1], and this is settled before any arithmetic; zero would
    // have no inverse.
    if (r.is_zero() || compare(r, k.q) >= 0 || s.is_zero() || compare(s, k.q) >= 0) return false;
    Big w;
    if (!inverse(s, k.q, &w)) return false;
    const Big u1 = mulmod(z, w, k.q), u2 = mulmod(r, w, k.q);
    // For s = nonce^-1 (z + x r), u1 + x u2 equals the nonce mod q. The product of the two powers
    // is therefore g^nonce mod p, and its residue mod q gives r back.
    const Big v = mod(mulmod(modexp(k.g, u1, k.p, &k.rr), modexp(k.y, u2, k.p, &k.rr), k.p), k.q);
    return v == r;
}

}  // namespace

DsaKey::~DsaKey() = default;

bool DsaKey::has_private() const { return numbers_->has_private; }
int32_t DsaKey::q_bits() const { return numbers_->q.bits(); }

Status DsaKey::make(const DsaNumbers &in, std::unique_ptr<const DsaKey> &key) {
    return guard([&] {
        const Big p = Big::from_bytes(in.p), q = Big::from_bytes(in.q), g = Big::from_bytes(in.g);
        const Big y = Big::from_bytes(in.y), x = Big::from_bytes(in.x);
        // Presence is judged by the bytes, not the value: an x given as a single 00 counts as
        // private and is then refused as out of range.
        const bool has_private = !in.x.empty();
        // Only sizes, the parity of p and ranges are tested here; the costlier tests of primality
        // and of the order of g are in dsa_key_problem.
        if (p.bits() < 512 || p.bits() > 16384 || !p.is_odd() || q.bits() < 160 || q.bits() > 512 ||
            compare(g, Big(2)) < 0 || compare(g, p) >= 0 || y.is_zero() || compare(y, p) >= 0 ||
            (has_private && (x.is_zero() || compare(x, q) >= 0)))
            return Status::bad_key;
        std::unique_ptr<DsaKey> k(new DsaKey);
        k->numbers_ = std::make_unique<const Numbers>(
            Numbers{Frozen(p), Frozen(q), Frozen(g), Frozen(y), Frozen(x), Frozen(mont_rr(p)), has_private});
        key = std::move(k);
        return Status::ok;
    });
}

Status DsaKey::sign(std::span<const uint8_t> digest, Bytes &r_out, Bytes &s_out, Random &random) const {
    return guard([&] {
        if (!numbers_->has_private || digest.empty()) return Status::bad_argument;
        const Thawed k(*numbers_);
        const Big x = numbers_->x.thaw(), z = digest_number(digest, k.q.bits());
        Big r, s;
        for (;;) {
            // g^nonce with the exponent blinded by a multiple of q, the
            // order of g; nonce^-1 as (nonce b)^-1 b, so that the extended
            // Euclid never runs on the nonce itself.
            const Big nonce = random_below(k.q, random);
            r = mod(modexp(k.g, blinded_exponent(nonce, k.q, random), k.p, &k.rr), k.q);
            // With r = 0 the private x would drop out of s, and verifies refuses such an r, so a
            // new nonce is drawn.
            if (r.is_zero()) continue;
            const Big b = random_below(k.q, random);
            Big inv;
            if (!inverse(mulmod(nonce, b, k.q), k.q, &inv)) return Status::computation_failed;   // q not prime
            // With q = 11, nonce = 3 and b = 4, the product is 1 mod 11 and so is its inverse; 1 x
            // 4 = 4 is then 3^-1, since 3 x 4 = 12.
            s = mulmod(mulmod(inv, b, k.q), add(z, mul(x, r)), k.q);
            if (!s.is_zero()) break;
        }
        // The new signature is checked against y before it leaves. A miscalculation, or a y that
        // does not belong to x, ends here with r_out and s_out unchanged.
        if (!verifies(k, z, r, s)) return Status::computation_failed;
        r_out = r.bytes();
        s_out = s.bytes();
        return Status::ok;
    });
}

Status DsaKey::verify(std::span<const uint8_t> digest, std::span<const uint8_t> r,
                      std::span<const uint8_t> s) const {
    return guard([&] {
        const Thawed k(*numbers_);
        // from_bytes drops leading zero bytes, so r and s may come padded or in minimal form.
        return verifies(k, digest_number(digest, k.q.bits()), Big::from_bytes(r), Big::from_bytes(s))
                   ? Status::ok
                   : Status::bad_signature;
    });
}

}  // namespace numora::pk
