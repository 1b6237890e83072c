// The RSA operations over libnumora.
#include "numora/pk/rsa.h"

#include <atomic>
#include <utility>

#include "number.h"

namespace numora::pk {

namespace {

constexpr int32_t min_modulus_bits = 512, max_modulus_bits = 16384;

bool usable_public(const Big &n, const Big &e) {
    return n.bits() >= min_modulus_bits && n.bits() <= max_modulus_bits && n.is_odd() && e.is_odd() &&
           compare(e, Big(3)) >= 0 && compare(e, n) < 0;
}

}  // namespace

struct RsaPublicKey::Numbers {
    Frozen n, e, rr;   // rr = R^2 mod n
};

RsaPublicKey::~RsaPublicKey() = default;

Status RsaPublicKey::make(std::span<const uint8_t> n_bytes, std::span<const uint8_t> e_bytes,
                          std::unique_ptr<const RsaPublicKey> &key) {
    return guard([&] {
        const Big n = Big::from_bytes(n_bytes), e = Big::from_bytes(e_bytes);
        if (!usable_public(n, e)) return Status::bad_key;
        std::unique_ptr<RsaPublicKey> k(new RsaPublicKey);
        k->numbers_ = std::make_unique<const Numbers>(Numbers{Frozen(n), Frozen(e), Frozen(mont_rr(n))});
        k->bits_ = n.bits();
        key = std::move(k);
        return Status::ok;
    });
}

Status RsaPublicKey::apply(std::span<const uint8_t> in, std::span<uint8_t> out) const {
    return guard([&] {
        if (out.size() != bytes()) return Status::bad_argument;
        const Big m = Big::from_bytes(in), n = numbers_->n.thaw(), rr = numbers_->rr.thaw();
        if (compare(m, n) >= 0) return Status::not_below_modulus;
        modexp(m, numbers_->e.thaw(), n, &rr).to_bytes(out);
        return Status::ok;
    });
}

// The CRT form of big_modexp_crt: its first factor is PKCS#1's q, so that
// its coefficient, the inverse of the first factor modulo the second, is
// PKCS#1's q^-1 mod p.
struct RsaPrivateKey::Numbers {
    Frozen first, second;             // q and p
    Frozen first_exp, second_exp;     // d mod (q - 1), d mod (p - 1)
    Frozen first_order, second_order; // q - 1, p - 1
    Frozen coefficient;               // q^-1 mod p
    Frozen first_rr, second_rr;       // R^2 mod q, mod p
};

RsaPrivateKey::~RsaPrivateKey() = default;

struct RsaBlinding::State {
    uint64_t key = 0;   // the id of the key whose pair it holds
    Big blind, unblind;   // r^e mod n, r^-1 mod n
    int uses = 0;
};

RsaBlinding::RsaBlinding() : state_(std::make_unique<State>()) {}
RsaBlinding::~RsaBlinding() = default;

namespace {

// A random r prime to n: (r^e mod n, r^-1 mod n).
std::pair<Big, Big> fresh_pair(const Big &n, const Big &e, const Big &rr, Random &random) {
    Big r, unblind;
    do r = random_below(n, random);
    while (!inverse(r, n, &unblind));
    return {modexp(r, e, n, &rr), std::move(unblind)};
}

}  // namespace

Status RsaPrivateKey::prepare(const RsaPrivateNumbers &in, std::unique_ptr<const RsaPrivateKey> &key) {
    return guard([&] {
        std::unique_ptr<const RsaPublicKey> pub;
        if (const Status s = RsaPublicKey::make(in.n, in.e, pub); s != Status::ok) return s;
        const Big n = Big::from_bytes(in.n), p = Big::from_bytes(in.p), q = Big::from_bytes(in.q);
        const Big dp = Big::from_bytes(in.dp), dq = Big::from_bytes(in.dq), qinv = Big::from_bytes(in.qinv);
        const Big three(3);
        if (compare(p, three) < 0 || compare(q, three) < 0 || !p.is_odd() || !q.is_odd() || p == q ||
            !(mul(p, q) == n))
            return Status::bad_key;
        const Big p1 = minus_one(p), q1 = minus_one(q);
        if (compare(dp, p1) >= 0 || compare(dq, q1) >= 0 || compare(qinv, p) >= 0 || !(mulmod(qinv, q, p) == Big(1)))
            return Status::bad_key;
        std::unique_ptr<RsaPrivateKey> k(new RsaPrivateKey);
        k->numbers_ = std::make_unique<const Numbers>(Numbers{Frozen(q), Frozen(p), Frozen(dq), Frozen(dp), Frozen(q1),
                                                              Frozen(p1), Frozen(qinv), Frozen(mont_rr(q)),
                                                              Frozen(mont_rr(p))});
        k->public_ = std::move(pub);
        static std::atomic<uint64_t> last_id{0};
        k->id_ = ++last_id;
        key = std::move(k);
        return Status::ok;
    });
}

Status RsaPrivateKey::apply(std::span<const uint8_t> in, std::span<uint8_t> out, Random &random,
                            RsaBlinding *blinding) const {
    return guard([&] {
        if (out.size() != bytes()) return Status::bad_argument;
        const RsaPublicKey::Numbers &pub = *public_->numbers_;
        const Numbers &k = *numbers_;
        const Big m = Big::from_bytes(in), n = pub.n.thaw(), e = pub.e.thaw(), rr = pub.rr.thaw();
        if (compare(m, n) >= 0) return Status::not_below_modulus;
        // The exponentiations take time that depends on the bits of their
        // exponents and, less, on their base: the base is blinded by r^e,
        // and the exponents by random multiples of q - 1 and p - 1.
        std::pair<Big, Big> pair;
        if (!blinding) {
            pair = fresh_pair(n, e, rr, random);
        } else {
            RsaBlinding::State &st = *blinding->state_;
            if (st.key != id_ || st.uses % 32 == 0) {
                pair = fresh_pair(n, e, rr, random);
                st.key = 0;
                st.uses = 0;
            } else {
                pair = {mulmod(st.blind, st.blind, n), mulmod(st.unblind, st.unblind, n)};
            }
            // Both or neither: the copies may throw, the moves do not.
            Big blind = pair.first, unblind = pair.second;
            st.blind = std::move(blind);
            st.unblind = std::move(unblind);
            st.key = id_;
            ++st.uses;
        }
        const Big &unblind = pair.second;
        const Big base = mulmod(m, pair.first, n);
        const Big first_exp = blinded_exponent(k.first_exp.thaw(), k.first_order.thaw(), random);
        const Big second_exp = blinded_exponent(k.second_exp.thaw(), k.second_order.thaw(), random);
        const Big first = k.first.thaw(), second = k.second.thaw(), coefficient = k.coefficient.thaw();
        const Big first_rr = k.first_rr.thaw(), second_rr = k.second_rr.thaw();
        Big power;
        check(big_modexp_crt(power.raw(), base.raw(), first_exp.raw(), second_exp.raw(), first.raw(), second.raw(),
                             coefficient.raw(), first_rr.raw(), second_rr.raw()));
        const Big s = mulmod(power, unblind, n);
        if (!(modexp(s, e, n, &rr) == m)) return Status::computation_failed;
        s.to_bytes(out);
        return Status::ok;
    });
}

}  // namespace numora::pk
