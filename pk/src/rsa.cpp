// The RSA operations over libnumora.
#include "numora/pk/rsa.h"

#include <algorithm>
#include <atomic>
#include <cstring>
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
    uint64_t key = 0;     // the id of the key whose pairs it holds
    Big blind, unblind;   // r^e mod n, r^-1 mod n
    int uses = 0;
    // Fresh pairs made ahead for the key, each the start of a later run of
    // uses, and how many the next batch makes: one at first, then twice as
    // many each time up to max_batch, so that an operation or two pay what
    // they paid alone and a long run pays one inverse per max_batch pairs.
    std::vector<std::pair<Big, Big>> spare;
    int batch = 1;
};

RsaBlinding::RsaBlinding() : state_(std::make_unique<State>()) {}
RsaBlinding::~RsaBlinding() = default;

namespace {

constexpr int uses_per_pair = 32, max_batch = 16;

// `count` pairs (r^e mod n, r^-1 mod n) for random r prime to n, with one
// inverse for all of them (Montgomery's trick): the inverse of the product
// r1 ... rk modulo n, from which each ri^-1 follows by two products.
std::vector<std::pair<Big, Big>> fresh_pairs(const Big &n, const Big &e, const Big &rr, int count, Random &random) {
    std::vector<Big> r, prefix;   // prefix[i] = r[0] ... r[i] mod n
    Big inv;
    do {
        r.clear();
        prefix.clear();
        for (int i = 0; i < count; ++i) {
            r.push_back(random_below(n, random));
            prefix.push_back(i == 0 ? r[0] : mulmod(prefix[static_cast<size_t>(i) - 1], r.back(), n));
        }
    } while (!inverse(prefix.back(), n, &inv));
    std::vector<std::pair<Big, Big>> pairs(static_cast<size_t>(count));
    for (size_t i = pairs.size() - 1; i > 0; --i) {
        pairs[i].second = mulmod(inv, prefix[i - 1], n);   // (r0 ... ri)^-1 (r0 ... ri-1) = ri^-1
        inv = mulmod(inv, r[i], n);                         // (r0 ... ri-1)^-1
    }
    pairs[0].second = std::move(inv);
    for (size_t i = 0; i < pairs.size(); ++i) pairs[i].first = modexp(r[i], e, n, &rr);
    return pairs;
}

// r = a b mod n, through product (room for a b).
void mulmod_into(bignum *r, bignum *a, bignum *b, bignum *n, bignum *product) {
    check(big_mul(product, a, b));
    check(big_div_pos(nullptr, r, product, n));
    r->sign = 1;
}

uint64_t load64(const uint8_t *b) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | b[i];
    return v;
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
        while (!in.empty() && in.front() == 0) in = in.subspan(1);
        if (in.size() > bytes()) return Status::not_below_modulus;
        // Every record of the operation in one frame: the key's numbers
        // copied (the library trims its operands in place), products of two
        // numbers below n in `product`.
        const int32_t L = pub.n.words(), wide = 2 * L + 2;
        const Frozen *key_numbers[] = {&k.first,        &k.second,       &k.first_exp,   &k.second_exp, &k.first_order,
                                       &k.second_order, &k.coefficient,  &k.first_rr,    &k.second_rr};
        size_t room = 3 * static_cast<size_t>(L) + static_cast<size_t>(pub.e.words()) + 2 * static_cast<size_t>(wide) +
                      5 * (static_cast<size_t>(L) + 1) + static_cast<size_t>(k.first_order.words() + k.second_order.words()) + 6;
        for (const Frozen *number : key_numbers) room += static_cast<size_t>(number->words());
        Frame f(room);
        bignum *n = f.copy(pub.n), *e = f.copy(pub.e), *rr = f.copy(pub.rr), *m = f.record(L);
        if (!in.empty()) zel2bignum(m, in.data(), in.size());
        if (big_cmp_abs(m, n) >= 0) return Status::not_below_modulus;
        bignum *product = f.record(wide);

        // The exponentiations take time that depends on the bits of their
        // exponents and, less, on their base: the base is blinded by r^e,
        // and the exponents by random multiples of q - 1 and p - 1.
        std::pair<Big, Big> own;
        bignum *blind, *unblind;
        if (!blinding) {
            own = std::move(fresh_pairs(pub.n.thaw(), pub.e.thaw(), pub.rr.thaw(), 1, random)[0]);
            blind = own.first.raw();
            unblind = own.second.raw();
        } else {
            RsaBlinding::State &st = *blinding->state_;
            if (st.key != id_) {
                st.key = 0;
                st.uses = 0;
                st.spare.clear();
                st.batch = 1;
            }
            if (st.uses % uses_per_pair == 0) {
                if (st.spare.empty()) {
                    st.spare = fresh_pairs(pub.n.thaw(), pub.e.thaw(), pub.rr.thaw(), st.batch, random);
                    st.batch = std::min(2 * st.batch, max_batch);
                }
                st.blind = std::move(st.spare.back().first);
                st.unblind = std::move(st.spare.back().second);
                st.spare.pop_back();
                st.key = id_;
                st.uses = 0;
            } else {
                // Both squares or neither: they are made in the frame, then
                // copied into records with the room for them.
                bignum *a = f.record(L + 1), *b = f.record(L + 1);
                mulmod_into(a, st.blind.raw(), st.blind.raw(), n, product);
                mulmod_into(b, st.unblind.raw(), st.unblind.raw(), n, product);
                check(big_extend(st.blind.raw(), L + 1));
                check(big_extend(st.unblind.raw(), L + 1));
                check(big_copy(st.blind.raw(), a));
                check(big_copy(st.unblind.raw(), b));
            }
            ++st.uses;
            blind = st.blind.raw();
            unblind = st.unblind.raw();
        }
        bignum *base = f.record(L + 1);
        mulmod_into(base, m, blind, n, product);

        // j and j' in one draw.
        uint8_t draw[16];
        if (!random.fill(draw)) raise(Status::random_failed);
        const uint64_t j = load64(draw), j2 = load64(draw + 8);
        std::memset(draw, 0, sizeof draw);
        bignum *first_exp = f.record(k.first_order.words() + 3), *second_exp = f.record(k.second_order.words() + 3);
        blind_exponent(first_exp, f.copy(k.first_exp), f.copy(k.first_order), j, product);
        blind_exponent(second_exp, f.copy(k.second_exp), f.copy(k.second_order), j2, product);

        bignum *power = f.record(wide);
        check(big_modexp_crt(power, base, first_exp, second_exp, f.copy(k.first), f.copy(k.second), f.copy(k.coefficient),
                             f.copy(k.first_rr), f.copy(k.second_rr)));
        bignum *s = f.record(L + 1), *back = f.record(L + 1);
        mulmod_into(s, power, unblind, n, product);
        check(big_modexp(back, s, e, n, rr));
        if (big_cmp_abs(back, m) != 0) return Status::computation_failed;
        bignum2zel(out.data(), s, out.size());
        return Status::ok;
    });
}

}  // namespace numora::pk
