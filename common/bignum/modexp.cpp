// Modular exponentiation: left-to-right sliding window over Montgomery
// products, every product inside the loop made by one kind of kernel, the
// one the kernel table names: the floating-point kernel, or where the build
// has 64-bit limbs the integer kernel over them (unless the build asks for
// the floating-point one there as well), or where the processor has
// AVX-512 IFMA the radix-2^52 kernel for the sizes it has.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "bignumimpl.h"
#include "modexp_kernels.h"

using namespace numora;

namespace {

constexpr int32_t kWideWindowBits = 50;  // exponents from here on have the table's blocks

// The window width for an exponent of ebits >= kWideWindowBits bits: the one
// with the fewest products, 2^(w - 1) - 1 for the table and about one every
// w + 1 bits of the exponent; at most widest, the most the kernel's layout of
// the table's blocks holds.
int32_t window_width(int32_t ebits, int32_t widest) {
    const int32_t w = ebits > 1792 ? 7 : ebits > 671 ? 6 : ebits > 239 ? 5 : ebits > 79 ? 4 : 3;
    return w < widest ? w : widest;
}

// Bits lo .. lo + count - 1 of the exponent words (count <= 7), as a number.
uint32_t exponent_bits(const uint32_t *words, int32_t lo, int32_t count) {
    uint64_t pair = words[lo >> 5];
    if ((lo & 31) + count > 32) pair |= uint64_t(words[(lo >> 5) + 1]) << 32;
    return uint32_t(pair >> (lo & 31)) & ((1u << count) - 1);
}

// Left-to-right scan of the exponent as runs: a number of squarings, then
// a product with entry k >= 0 of the table (base^(2k + 1)), or kDone after
// the last squarings. A 0 bit outside a window is one squaring. A window
// opens on a 1 bit and takes `width` bits (or those that are left, at the
// end): of its value v, the bits up to the last 1 are p = k - z squarings,
// then entry v >> (z + 1) holds base^(v >> z) (v >> z is odd), then the z
// trailing zeros are squarings, the first of the next run's. next() gives
// the same one product a step: kSquare or an entry, then kDone.
class ExponentScan {
public:
    static constexpr int32_t kSquare = -1, kDone = -2;
    struct Run {
        int32_t squarings, entry;
    };

    ExponentScan(const bignum *exponent, int32_t ebits, int32_t width)
        : words_(exponent->words), bit_(ebits - 1), width_(width) {}

    Run run() {
        int32_t squarings = after_;
        after_ = 0;
        // The 0 bits down to the next 1 bit, a word at a time.
        while (bit_ >= 0) {
            const int32_t low = bit_ & ~31;  // bit 0 of bit_'s word
            const uint32_t rest = words_[bit_ >> 5] & (~uint32_t(0) >> (31 - (bit_ & 31)));
            if (rest != 0) {
                const int32_t top = low + 31 - std::countl_zero(rest);
                squarings += bit_ - top;
                bit_ = top;
                break;
            }
            squarings += bit_ - low + 1;
            bit_ = low - 1;
        }
        if (bit_ < 0) return Run{squarings, kDone};
        const int32_t k = bit_ + 1 < width_ ? bit_ + 1 : width_;
        const uint32_t v = exponent_bits(words_, bit_ - k + 1, k);
        const int32_t z = std::countr_zero(v);
        after_ = z;
        bit_ -= k;
        return Run{squarings + k - z, int32_t(v >> (z + 1))};
    }

    int32_t next() {
        while (squarings_ == 0 && entry_ == kNone) {
            const Run r = run();
            squarings_ = r.squarings;
            entry_ = r.entry;
        }
        if (squarings_ > 0) {
            --squarings_;
            return kSquare;
        }
        const int32_t step = entry_;
        if (step != kDone) entry_ = kNone;
        return step;
    }

private:
    static constexpr int32_t kNone = -3;

    const uint32_t *words_;
    int32_t bit_, width_;
    int32_t after_ = 0;                      // run(): squarings left from the last window
    int32_t squarings_ = 0, entry_ = kNone;  // next(): what is left of the run
};

// One step of a scan on a kernel.
template <class Kernel>
void apply(Kernel &kernel, int32_t step) {
    if (step == ExponentScan::kSquare) kernel.square();
    else kernel.multiply(step);
}

// The scan's first run, on a running power of one: its squarings leave it
// one and its product makes it the table entry, so the power starts from
// that entry. False for a zero exponent, whose power stays one.
template <class Kernel>
bool start(Kernel &kernel, ExponentScan &scan) {
    const ExponentScan::Run first = scan.run();
    if (first.entry == ExponentScan::kDone) return false;
    kernel.start_from(first.entry);
    return true;
}

// One exponentiation, in the phases a caller may run apart: prepare (the
// checks, the records, R mod n and the base in Montgomery form, the kernel
// arrays), the scan on a kernel laid out in the arrays, and finish (out of
// Montgomery form into the result). Destruction runs in reverse: the kernel
// arrays (table entries last to first), then the R^2, running-power and
// base records.
class Exponentiation {
public:
    // The modulus trimmed. on_limbs: the scan runs on LimbKernel, which
    // then forms the base's Montgomery form itself where it can (convert).
    [[nodiscard]] int prepare(bignum *base, bignum *exponent, bignum *modulus, bignum *rr,
                              bool on_limbs) {
        L_ = modulus->len;
        // A zero modulus divides nothing and an even one has no Montgomery
        // constant: both are refused before anything is made or written.
        if (L_ <= 0 || (L_ == 1 && modulus->words[0] == 0)) return BIG_DIVZERO;
        if ((modulus->words[0] & 1) == 0) return BIG_BADARG;
        // Empty records (from empty byte strings) read as zero.
        if (base->len <= 0) base = &zero_;
        exponent_ = exponent;
        modulus_ = modulus;
        ebits_ = exponent->len > 0 ? big_numbits(exponent) : 0;
        entries_ = ebits_ < kWideWindowBits ? 1 : kTableEntries;

        if (int s = base_m_.init(L_); s != BIG_SUCCESS) return s;
        if (int s = running_.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
        if (rr == nullptr) {
            if (int s = r2_.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
            if (int s = big_mont_rr(r2_.get(), modulus); s != BIG_SUCCESS) return s;
            rr = r2_.get();
        }
        n0_ = big_n0(modulus->words[0]);
        // The limb kernel's radix is R for even L; rr below n keeps its
        // product with the base in the kernel's bounds.
        on_kernel_ = on_limbs && L_ % 2 == 0 && rr->len > 0 && big_cmp_abs(rr, modulus) < 0;

        if (int s = base_into_montgomery(base, rr); s != BIG_SUCCESS) return s;
        if (int s = one_into_montgomery(rr); s != BIG_SUCCESS) return s;
        return arrays_.init(L_, entries_);
    }

    // The kernel of one kind (a class like the three above, with its Layout
    // of the arrays) over this exponentiation's arrays.
    template <class Kernel, class... Args>
    Kernel kernel(Args &&...args) {
        return Kernel(arrays_, L_, entries_, n0_, args...);
    }
    // The table of the width the kernel takes, entries 0 .. 2^(w - 1) - 1.
    template <class Kernel>
    void begin(Kernel &kernel) {
        width_ = ebits_ < kWideWindowBits ? 1 : window_width(ebits_, Kernel::kWidest);
        const int32_t powers = int32_t(1) << (width_ - 1);
#if NUMORA_LIMB64
        if constexpr (std::is_same_v<Kernel, LimbKernel>)
            kernel.build_table(base_m_.get(), base_rr_, modulus_, powers);
        else
#endif
            kernel.build_table(base_m_.get(), modulus_, powers);
        // Any other exponent starts from a table entry (start).
        if (ebits_ == 0) kernel.load(running_.get());
    }
    ExponentScan scan() const { return ExponentScan(exponent_, ebits_, width_); }
    template <class Kernel>
    void end(Kernel &kernel) {
        kernel.store(running_->words);
    }
    template <class Kernel>
    void exponentiate(Kernel &&kernel) {
        begin(kernel);
        ExponentScan runs = scan();
        if (start(kernel, runs)) {
            for (;;) {
                const ExponentScan::Run r = runs.run();
                for (int32_t i = 0; i < r.squarings; ++i) kernel.square();
                if (r.entry == ExponentScan::kDone) break;
                kernel.multiply(r.entry);
            }
        }
        end(kernel);
    }

    // result := the power, out of Montgomery form by one integer product
    // with 1.
    [[nodiscard]] int finish(bignum *result) {
        base_m_->words[0] = 1;
        base_m_->len = 1;
        running_->len = L_;
        big_trim(running_.get());
        if (int s = big_mont_mul(running_.get(), running_.get(), base_m_.get(), modulus_, n0_);
            s != BIG_SUCCESS)
            return s;
        return big_copy(result, running_.get());
    }

    int32_t words() const { return L_; }

private:
    // base_m := base R mod n. A negative base is first brought into [0, n),
    // so the power is that of the base's residue whatever its sign.
    int base_into_montgomery(bignum *base, bignum *rr) {
        bignum *base_m = base_m_.get();
        if (base->sign < 0) {
            if (int s = big_div_pos(nullptr, base_m, base, modulus_); s != BIG_SUCCESS) return s;
            if (!big_is_zero(base_m)) {
                // |base| mod n < n and base_m has room for len(n) words: no growth.
                if (int s = big_sub_pos(base_m, modulus_, base_m); s != BIG_SUCCESS) return s;
            }
            base_m->sign = 1;
            return convert(base_m, rr);
        }
        // A base equal to the modulus is not divided: its Montgomery form is 0.
        if (big_cmp_abs(base, modulus_) > 0) {
            if (int s = big_div_pos(nullptr, base_m, base, modulus_); s != BIG_SUCCESS) return s;
            return convert(base_m, rr);
        }
        return convert(base, rr);
    }

    // base_m := a R mod n, by big_mont_conv; or, where the limb kernel forms
    // that product when it builds the table (on_kernel_, a < n), base_m := a
    // with all else big_mont_conv does to the records: its temporary, the
    // product's temporary where big_mul would make one (neither factor 0 or
    // 1), the factors trimmed, and the sign of the product.
    int convert(bignum *a, bignum *rr) {
        if (!on_kernel_ || big_cmp_abs(a, modulus_) >= 0)
            return big_mont_conv(base_m_.get(), a, modulus_, n0_, rr);
        Temp conversion;
        if (int s = conversion.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
        big_trim(rr);
        big_trim(a);
        const bool zero = big_is_zero(rr) || big_is_zero(a);
        auto is_one = [](const bignum *x) { return x->len == 1 && x->words[0] == 1; };
        if (!zero && !is_one(rr) && !is_one(a)) {
            Temp product;
            if (int s = product.init(rr->len + a->len); s != BIG_SUCCESS) return s;
        }
        bignum *base_m = base_m_.get();
        if (a != base_m) {
            for (int32_t i = 0; i < a->len; ++i) base_m->words[i] = a->words[i];
            base_m->len = a->len;
        }
        base_m->sign = zero ? 1 : rr->sign * a->sign;
        base_rr_ = rr;
        return BIG_SUCCESS;
    }

    // running := R mod n, the power of a zero exponent. Any other exponent
    // starts from a table entry, so there it is not formed; what its
    // conversion does to the records stays: its temporary and the sign of
    // rr times 1 (the product of big_mul's shortcut for a factor 1, which
    // grows nothing while rr has at most 2L words).
    int one_into_montgomery(bignum *rr) {
        bignum *running = running_.get();
        running->words[0] = 1;
        running->len = 1;
        if (ebits_ == 0 || significant_words(rr) > 2 * L_)
            return big_mont_conv(running, running, modulus_, n0_, rr);
        Temp conversion;
        if (int s = conversion.init(2 * L_ + 1); s != BIG_SUCCESS) return s;
        big_trim(rr);
        running->sign = big_is_zero(rr) ? 1 : rr->sign;
        return BIG_SUCCESS;
    }

    uint32_t zero_word_ = 0;
    bignum zero_{1, 1, 1, 0, &zero_word_};
    bignum *exponent_ = nullptr, *modulus_ = nullptr;
    int32_t L_ = 0, ebits_ = 0, width_ = 1, entries_ = 1;
    uint32_t n0_ = 0;
    bool on_kernel_ = false;
    const bignum *base_rr_ = nullptr;  // not null: base_m is not yet in Montgomery form
    Temp base_m_, running_, r2_;
    KernelArrays arrays_;
};

// Two exponentiations' scans side by side on one radix-2^52 kernel: while
// both have steps left, each step is one pair product (a square being the
// product of the power with itself), then the longer scan runs on alone.
void scan_pair(DigitKernel &x, ExponentScan sx, DigitKernel &y, ExponentScan sy) {
    const int32_t done = ExponentScan::kDone;
    int32_t a = start(x, sx) ? sx.next() : done, b = start(y, sy) ? sy.next() : done;
    for (; a != done && b != done; a = sx.next(), b = sy.next())
        DigitKernel::pair(x, a, y, b);
    for (; a != done; a = sx.next()) apply(x, a);
    for (; b != done; b = sy.next()) apply(y, b);
}

// The radix-2^52 kernel the kernel table names for a modulus of L words, or
// null.
const digit52::MontKernel *digit_kernel(int32_t L) {
#if NUMORA_LIMB64
    if (kernels().scan == ScanKind::Digit52)
        return digit52::find(kernels().digit52, digit52::digits_for_words(L));
#endif
    (void)L;
    return nullptr;
}

}  // namespace

int big_modexp(bignum *result, bignum *base, bignum *exponent, bignum *modulus, bignum *rr) {
    // R = 2^(32 L) over the significant words: a modulus carried with leading
    // zero words (a fixed-size byte string) would otherwise get R^2 for one
    // radix and its products for another.
    big_trim(modulus);
    return big_modexp_on(result, base, exponent, modulus, rr, digit_kernel(modulus->len));
}

int numora::big_modexp_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                          bignum *rr, const digit52::MontKernel *digits) {
    big_trim(modulus);
    // The kind of kernel the table names (or the caller's radix-2^52 kernel,
    // where it has this size), one case each.
    enum class Kind { Digit, Limb, Float } kind = Kind::Float;
    if (digits != nullptr && modulus->len > 0 &&
        digits->digits == digit52::digits_for_words(modulus->len))
        kind = Kind::Digit;
#if NUMORA_LIMB64
    else if (kernels().scan != ScanKind::Float)  // Digit52: a size without its kernel
        kind = Kind::Limb;
#endif
    Exponentiation x;
    if (int s = x.prepare(base, exponent, modulus, rr, kind == Kind::Limb); s != BIG_SUCCESS)
        return s;
    switch (kind) {
    case Kind::Digit:
        x.exponentiate(x.kernel<DigitKernel>(*digits));
        break;
    case Kind::Limb:
#if NUMORA_LIMB64
        x.exponentiate(x.kernel<LimbKernel>(*kernels().mont, kernels().mont_fixed));
#endif
        break;
    case Kind::Float:
        x.exponentiate(x.kernel<FloatKernel>());
        break;
    }
    return x.finish(result);
}

int numora::big_modexp2(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                        bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                        bignum *modulus2, bignum *rr2) {
    big_trim(modulus);
    return big_modexp2_on(result, base, exponent, modulus, rr, result2, base2, exponent2, modulus2,
                          rr2, digit_kernel(modulus->len),
                          digit_kernel(significant_words(modulus2)));
}

int numora::big_modexp2_on(bignum *result, bignum *base, bignum *exponent, bignum *modulus,
                           bignum *rr, bignum *result2, bignum *base2, bignum *exponent2,
                           bignum *modulus2, bignum *rr2, const digit52::MontKernel *digits,
                           const digit52::MontKernel *digits2) {
    big_trim(modulus);
    const int32_t D = digit52::digits_for_words(modulus->len);
    if (digits == nullptr || digits != digits2 || digits->mul2 == nullptr || digits->digits != D ||
        digit52::digits_for_words(significant_words(modulus2)) != D) {
        // One after the other, as two big_modexp calls: the second modulus
        // is trimmed only when its turn comes.
        if (int s = big_modexp_on(result, base, exponent, modulus, rr, digits); s != BIG_SUCCESS)
            return s;
        return big_modexp_on(result2, base2, exponent2, modulus2, rr2, digits2);
    }
    Exponentiation x, y;
    if (int s = x.prepare(base, exponent, modulus, rr, false); s != BIG_SUCCESS) return s;
    big_trim(modulus2);
    if (int s = y.prepare(base2, exponent2, modulus2, rr2, false); s != BIG_SUCCESS) return s;
    DigitKernel kx = x.kernel<DigitKernel>(*digits), ky = y.kernel<DigitKernel>(*digits);
    x.begin(kx);
    y.begin(ky);
    scan_pair(kx, x.scan(), ky, y.scan());
    x.end(kx);
    y.end(ky);
    if (int s = x.finish(result); s != BIG_SUCCESS) return s;
    return y.finish(result2);
}
