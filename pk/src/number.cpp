/*
 * Wraps the C big-number routines in owning types and builds modular arithmetic, random draws, a
 * primality test and exponent blinding on them. Big owns one record and wipes it before release.
 * Frozen keeps only the words of a value and thaws into a fresh Big, while Frame hands out records
 * from a single block allocated up front. check turns a failing library status into a thrown
 * Error, so the helpers can return plain values.
 */
#include "number.h"

#include <algorithm>
#include <cstring>

namespace numora::pk {

void raise(Status status) { throw Error{status}; }

void check(int big_status) {
    switch (big_status) {
    case BIG_SUCCESS: return;
    case BIG_OUTOFMEM: raise(Status::out_of_memory);
    case BIG_RANDFAIL: raise(Status::random_failed);
    default: raise(Status::bad_argument);
    }
}

namespace {

void wipe_words(uint32_t *words, size_t count) {
    // Writing through volatile keeps the compiler from dropping stores to memory that is about to
    // be released.
    volatile uint32_t *w = words;
    for (size_t i = 0; i < count; ++i) w[i] = 0;
}

bignum make_record(int32_t words) {
    bignum r;
    // At least one word is requested, since words[0] is written next and zero is held as one zero
    // word.
    check(big_init(&r, std::max<int32_t>(words, 1)));
    r.words[0] = 0;
    r.len = 1;
    r.sign = 1;
    return r;
}

}  // namespace

Big::Big() : record_(make_record(1)), live_(true) {}

Big::Big(uint32_t value) : Big() { record_.words[0] = value; }

// Once the delegated Big() has finished, the destructor will run even if big_copy fails and check
// throws, so the record is not leaked.
Big::Big(const Big &other) : Big() { check(big_copy(&record_, other.raw())); }

// Both records now share one word pointer, and clearing live_ stops other from wiping and freeing
// it. A moved-from Big can be destroyed or move-assigned, but not used as a number.
Big::Big(Big &&other) noexcept : record_(other.record_), live_(other.live_) { other.live_ = false; }

Big &Big::operator=(const Big &other) {
    if (this != &other) check(big_copy(&record_, other.raw()));
    return *this;
}

Big &Big::operator=(Big &&other) noexcept {
    if (this != &other) {
        wipe();
        record_ = other.record_;
        live_ = other.live_;
        other.live_ = false;
    }
    return *this;
}

Big::~Big() { wipe(); }

void Big::wipe() {
    if (!live_) return;
    // The whole capacity is wiped, not just len words, because a larger earlier value may have
    // left words above len.
    wipe_words(record_.words, static_cast<size_t>(record_.capacity));
    big_finish(&record_);
    live_ = false;
}

Big Big::from_bytes(std::span<const uint8_t> bytes) {
    while (!bytes.empty() && bytes.front() == 0) bytes = bytes.subspan(1);
    Big n;
    if (bytes.empty()) return n;
    // zel2bignum grows a record without reporting a failed allocation: the
    // room is made here.
    check(big_extend(&n.record_, static_cast<int32_t>((bytes.size() + 3) / 4)));
    zel2bignum(&n.record_, bytes.data(), bytes.size());
    n.record_.sign = 1;
    return n;
}

bool Big::is_zero() const {
    for (int32_t i = 0; i < record_.len; ++i)
        if (record_.words[i] != 0) return false;
    return true;
}

int32_t Big::bits() const {
    // With words {5, 1} the top word is at i = 1 and has 31 leading zeros, giving 32 + 32 - 31 =
    // 33 bits. The zero test is needed because __builtin_clz is undefined for 0.
    for (int32_t i = record_.len - 1; i >= 0; --i)
        if (record_.words[i] != 0) return 32 * i + 32 - __builtin_clz(record_.words[i]);
    return 0;
}

void Big::to_bytes(std::span<uint8_t> out) const { bignum2zel(out.data(), &record_, out.size()); }

Bytes Big::bytes() const {
    Bytes out((static_cast<size_t>(bits()) + 7) / 8);
    to_bytes(out);
    return out;
}

void Big::set_bit(int32_t i) {
    const int32_t w = i / 32;
    check(big_extend(&record_, w + 1));
    // Words above the old len may hold stale data and must be cleared before len is raised to
    // cover them.
    for (int32_t k = record_.len; k <= w; ++k) record_.words[k] = 0;
    record_.len = std::max(record_.len, w + 1);
    record_.words[w] |= 1u << (i % 32);
}

int compare(const Big &a, const Big &b) { return big_cmp_abs(a.raw(), b.raw()); }

Big add(const Big &a, const Big &b) {
    Big r;
    check(big_add(r.raw(), a.raw(), b.raw()));
    return r;
}

Big mul(const Big &a, const Big &b) {
    Big r;
    check(big_mul(r.raw(), a.raw(), b.raw()));
    r.raw()->sign = 1;
    return r;
}

Big minus_one(const Big &n) {
    Big r;
    check(big_sub_pos(r.raw(), n.raw(), &One));
    r.raw()->sign = 1;
    return r;
}

Big mod(const Big &a, const Big &m) {
    if (m.is_zero()) raise(Status::bad_argument);
    Big r;
    check(big_div_pos(nullptr, r.raw(), a.raw(), m.raw()));
    r.raw()->sign = 1;
    return r;
}

Big mulmod(const Big &a, const Big &b, const Big &m) { return mod(mul(a, b), m); }

Big modexp(const Big &base, const Big &e, const Big &m, const Big *rr) {
    Big r;
    check(big_modexp(r.raw(), base.raw(), e.raw(), m.raw(), rr ? rr->raw() : nullptr));
    return r;
}

Big mont_rr(const Big &m) {
    Big r;
    check(big_mont_rr(r.raw(), m.raw()));
    return r;
}

bool inverse(const Big &a, const Big &m, Big *inv) {
    // g = u m + v a, so v = a^-1 mod m when g = 1 (v may be negative).
    Big reduced = mod(a, m), mm = m, g, v;
    check(big_ext_gcd_pos(g.raw(), nullptr, v.raw(), mm.raw(), reduced.raw()));
    if (!(g == Big(1))) return false;
    // A negative v is turned into its residue by taking |v| mod m away from m. For a = 3 and m =
    // 7, 1 = 7 - 2 x 3 gives v = -2 and the inverse 7 - 2 = 5; indeed 3 x 5 = 15 = 1 mod 7.
    const bool negative = v.raw()->sign < 0 && !v.is_zero();
    v.raw()->sign = 1;
    Big r = mod(v, m);
    if (negative && !r.is_zero()) check(big_sub_pos(r.raw(), m.raw(), r.raw()));
    r.raw()->sign = 1;
    *inv = std::move(r);
    return true;
}

Big random_bits(int32_t bits, Random &random) {
    Bytes b((static_cast<size_t>(bits) + 7) / 8);
    if (!random.fill(b)) raise(Status::random_failed);
    // Ten bits take two bytes, and the mask 0xff >> 6 = 03 keeps the two wanted bits of the first.
    b[0] &= static_cast<uint8_t>(0xff >> (8 * b.size() - static_cast<size_t>(bits)));
    Big n = Big::from_bytes(b);
    std::memset(b.data(), 0, b.size());
    // Forces the top bit, so the result has exactly the requested length and one random bit fewer.
    n.set_bit(bits - 1);
    return n;
}

// Returns a value in [1, bound - 1], so bound must be at least 2. Draws that are out of range are
// thrown away rather than reduced, since a reduction would favour small values. A thousand misses
// in a row are treated as a failure of the random source.
Big random_below(const Big &bound, Random &random) {
    const int32_t bits = bound.bits();
    Bytes b((static_cast<size_t>(bits) + 7) / 8);
    // Rejection: each draw is below 2 bound with probability above 1/2.
    for (int tries = 0; tries < 1000; ++tries) {
        if (!random.fill(b)) raise(Status::random_failed);
        b[0] &= static_cast<uint8_t>(0xff >> (8 * b.size() - static_cast<size_t>(bits)));
        Big x = Big::from_bytes(b);
        if (!x.is_zero() && compare(x, bound) < 0) {
            std::memset(b.data(), 0, b.size());
            return x;
        }
    }
    raise(Status::random_failed);
}

Big gcd(const Big &a, const Big &b) {
    Big g, x = a, y = b;
    check(big_ext_gcd_pos(g.raw(), nullptr, nullptr, x.raw(), y.raw()));
    return g;
}

namespace {

// n mod d for a one-word divisor.
uint32_t mod_word(const Big &n, uint32_t d) {
    const bignum *r = n.raw();
    uint64_t rest = 0;
    // rest stays below d and so below 2^32, which leaves room for the next word in 64 bits.
    for (int32_t i = r->len - 1; i >= 0; --i) rest = ((rest << 32) | r->words[i]) % d;
    return static_cast<uint32_t>(rest);
}

// The odd primes below 2000.
const std::vector<uint32_t> &small_primes() {
    static const std::vector<uint32_t> primes = [] {
        std::vector<uint32_t> out;
        for (uint32_t c = 3; c < 2000; c += 2) {
            bool prime = true;
            for (uint32_t p : out) {
                if (p * p > c) break;
                if (c % p == 0) prime = false;
            }
            if (prime) out.push_back(c);
        }
        return out;
    }();
    return primes;
}

}  // namespace

bool is_probable_prime(const Big &n) {
    // Takes out 0, 1 and the even numbers, among which 2 is the only prime.
    if (!n.is_odd() || n.bits() < 2) return n == Big(2);
    // A small prime divides itself, hence the comparison with d instead of a plain false. Trial
    // division spares most composites the exponentiation below.
    for (uint32_t d : small_primes())
        if (mod_word(n, d) == 0) return n == Big(d);
    if (!(modexp(Big(2), minus_one(n), n) == Big(1))) return false;
    Big start = n, next;
    // The search serves as the final test: it gives n back only if it accepts n itself, so this
    // relies on it beginning at start and not after it.
    check(big_nextprime_pos(next.raw(), start.raw()));
    return next == n;
}

void blind_exponent(bignum *result, bignum *exponent, bignum *order, uint64_t j, bignum *product) {
    // Setting the top bit keeps j in [2^63, 2^64), so the multiple of the order is never zero and
    // its size hardly varies.
    j |= uint64_t{1} << 63;
    uint32_t words[2] = {static_cast<uint32_t>(j), static_cast<uint32_t>(j >> 32)};
    bignum factor{2, 2, 1, 0, words};
    // The status is kept until words has been wiped, because check may throw and the factor would
    // stay on the stack.
    const int status = big_mul(product, &factor, order);
    wipe_words(words, 2);
    check(status);
    check(big_add(result, exponent, product));
    result->sign = 1;
}

Big blinded_exponent(const Big &exponent, const Big &order, Random &random) {
    uint8_t bytes[8];
    if (!random.fill(bytes)) raise(Status::random_failed);
    uint64_t j = 0;
    for (uint8_t b : bytes) j = j << 8 | b;
    std::memset(bytes, 0, sizeof bytes);
    Big r, product;
    blind_exponent(r.raw(), exponent.raw(), order.raw(), j, product.raw());
    return r;
}

Frozen::Frozen(const Big &value) {
    const bignum *r = value.raw();
    // Leading zero words are dropped, but one word is kept so that zero still has a place. The
    // sign is not stored, and values come back as non-negative.
    int32_t len = r->len;
    while (len > 1 && r->words[len - 1] == 0) --len;
    words_.assign(r->words, r->words + len);
}

Frozen::~Frozen() { wipe_words(words_.data(), words_.size()); }

Big Frozen::thaw() const {
    Big n;
    bignum *r = n.raw();
    check(big_extend(r, static_cast<int32_t>(words_.size())));
    std::copy(words_.begin(), words_.end(), r->words);
    r->len = static_cast<int32_t>(words_.size());
    return n;
}

// Unlike thaw, this does not grow r: the caller must have given it room for words() words, as
// Frame::copy does.
void Frozen::copy_to(bignum *r) const {
    std::copy(words_.begin(), words_.end(), r->words);
    r->len = static_cast<int32_t>(words_.size());
    r->sign = 1;
}

Frame::Frame(size_t words) : block_(std::make_unique_for_overwrite<uint32_t[]>(words)), size_(words) {}

Frame::~Frame() {
    for (int i = 0; i < count_; ++i) {
        bignum &r = records_[i];
        // Records start with owned = 0 and point into block_. One with owned = 1 has since got
        // storage of its own, which must be wiped before big_finish releases it.
        if (r.owned == 1) wipe_words(r.words, static_cast<size_t>(r.capacity));
        big_finish(&r);
    }
    // Words past used_ were not handed to a record, so there is nothing in them to wipe.
    wipe_words(block_.get(), used_);
}

bignum *Frame::record(int32_t words) {
    words = std::max<int32_t>(words, 1);
    // used_ does not exceed size_, so the difference cannot wrap. A frame that was sized too small
    // ends in an error instead of growing.
    if (count_ == max_records || size_ - used_ < static_cast<size_t>(words))
        raise(Status::computation_failed);
    bignum &r = records_[count_++];
    r = bignum{words, 1, 1, 0, block_.get() + used_};
    used_ += static_cast<size_t>(words);
    r.words[0] = 0;
    return &r;
}

bignum *Frame::copy(const Frozen &number, int32_t room) {
    // room can ask for more space than the number fills; taking the larger of the two keeps
    // copy_to inside the record.
    bignum *r = record(std::max(room, number.words()));
    number.copy_to(r);
    return r;
}

int32_t Frozen::bits() const {
    for (size_t i = words_.size(); i-- > 0;)
        if (words_[i] != 0) return static_cast<int32_t>(32 * i + 32) - __builtin_clz(words_[i]);
    return 0;
}

}  // namespace numora::pk
