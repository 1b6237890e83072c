"""The faults of the mutation audit (scripts/mutants): each a small, realistic
mistake, planted alone by replacing the text `find` (which must occur exactly
once in the files matching `where`) with `replace`, then judged by the
suites named: (preset, ctest regex) pairs. `then` runs after planting and
after restoring (to regenerate what a generator writes). The text is found
by content, not by line number, so the faults follow the code as it moves.
"""
from dataclasses import dataclass, field


@dataclass
class Fault:
    name: str
    area: str
    where: list
    find: str
    replace: str
    suites: list
    what: str = ""
    then: list = field(default_factory=list)
    # False for a fault that changes nothing a test can see (counted apart).
    observable: bool = True


UNIT_GMP = ("release", r"^(unit|gmp)\.")
MODEL = ("release-ifma-model", r"^(unit|gmp)\.")
FLOAT = ("release-float", r"^(unit|gmp)\.")
PORTABLE = ("release-portable", r"^(unit|gmp)\.")
ADX = ("release-adx", r"^(unit|gmp)\.")
TOOL = ("release", r"^tool\.")
GEN = [["python3", "lib/libnumora/gen/gen_adx.py"]]
KERNEL_SETS = [UNIT_GMP, ADX]

FAULTS = [
    # ---- generated ADX kernels (gen_adx.py, regenerated) --------------------
    Fault("adx-fixed-finish-top-carry", "generated ADX kernels",
          ["lib/libnumora/gen/*.py"],
          '    out.op("sbb", "$0", "%rcx")  # CF: u < n, keep u\n',
          "", KERNEL_SETS,
          "the fixed kernels' final subtraction ignores the word above u", then=GEN),
    Fault("adx-looped-finish-top-carry", "generated ADX kernels",
          ["lib/libnumora/gen/*.py"],
          '    out.op("sbb", "$0", "%r9", note="CF: u < n, keep u")\n',
          "", KERNEL_SETS,
          "the looped kernel's final subtraction ignores the word above u", then=GEN),
    Fault("adx-row-last-of-carry", "generated ADX kernels",
          ["lib/libnumora/gen/*.py"],
          '    if not fresh:\n        out.op("adox", ZERO, hi_prev)\n',
          "", KERNEL_SETS,
          "a cross-product row drops the OF chain's last carry", then=GEN),
    Fault("adx-fixed-keep-wrong", "generated ADX kernels",
          ["lib/libnumora/gen/*.py"],
          '            out.op("cmovc", mem(T, j), WIN[j - low])\n',
          '            out.op("cmovnc", mem(T, j), WIN[j - low])\n', KERNEL_SETS,
          "the top eight limbs of the fixed kernels keep the wrong one of u and u - n",
          then=GEN),
    Fault("adx-sqr-diagonal-carry", "generated ADX kernels",
          ["lib/libnumora/gen/*.py"],
          '        if i == L - 1:\n            out.op("adcx", "%r15", "%rbx")\n',
          '        if i == L - 1:\n', KERNEL_SETS,
          "the fixed squares' doubling drops its last CF carry", then=GEN),
    # ---- dispatch -----------------------------------------------------------
    Fault("dispatch-sqr-looped", "dispatch", ["lib/libnumora/amd64/mont64_adx.cpp"],
          "limbs == kFixedMont[I].limbs && (kFixedMont[I].sqr(",
          "limbs == kFixedMont[I].limbs + 1 && (kFixedMont[I].sqr(",
          KERNEL_SETS, "a fixed square serves the size one above its own"),
    Fault("dispatch-digits-any-length", "dispatch", ["common/bignum/modexp.cpp"],
          "digit_kernel(modulus->len),", "digit_kernel(modulus->len + 1),", [UNIT_GMP, MODEL],
          "the radix-2^52 kernel asked for a word count one above the modulus's (refused: "
          "the digit count is checked again)", observable=False),
    Fault("dispatch-limb64-needs", "dispatch", ["lib/libnumora/registry.h"],
          "        if (!runs(e.needs)) continue;\n        k.rows = e.rows;", "        k.rows = e.rows;",
          [UNIT_GMP], "the first 64-bit-limb kernel taken whatever the processor allows"),
    # ---- Karatsuba ----------------------------------------------------------
    Fault("karatsuba-sign", "Karatsuba", ["lib/libnumora/limb64/mul64.cpp"],
          "        negative ^= abs_diff(dy, y1, hh, y, h);",
          "        negative |= abs_diff(dy, y1, hh, y, h);", [UNIT_GMP],
          "the middle term's sign wrong where both differences are negative"),
    Fault("karatsuba-odd-half", "Karatsuba", ["lib/libnumora/limb64/mul64.cpp"],
          "        cw = add_1(limb(w, 2 * h), 2 * (hh - h), cw);",
          "        cw = 0;", [UNIT_GMP],
          "an odd split loses the carry into the middle term's top limbs"),
    Fault("karatsuba-final-carry", "Karatsuba", ["lib/libnumora/limb64/mul64.cpp"],
          "    add_1(limb(r, h + 2 * hh), h, c + cw);", "    add_1(limb(r, h + 2 * hh), h, c);",
          [UNIT_GMP], "the middle term's own carry limb is dropped"),
    Fault("karatsuba-pieces", "Karatsuba", ["lib/libnumora/limb64/mul64.cpp"],
          "        add_1(limb(r, k + vn), len, c);", "        (void)c;", [UNIT_GMP],
          "an unbalanced product loses the carry between its pieces"),
    # ---- 64-bit division ----------------------------------------------------
    Fault("reciprocal-first-tie", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "        if (p >= d1) {", "        if (p > d1) {", [UNIT_GMP, ("release", r"^tool\.")],
          "reciprocal_3by2: the first adjustment's second correction misses p = d1"),
    Fault("reciprocal-second-tie", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "(p == d1 && t0 >= d0)", "(p == d1 && t0 > d0)", [UNIT_GMP],
          "reciprocal_3by2: the second adjustment's tie (the algebra never reaches it)",
          observable=False),
    Fault("div3by2-correction", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "    if (r >= d) {\n        ++q1;\n        r -= d;\n    }\n    *r1",
          "    if (r > d) {\n        ++q1;\n        r -= d;\n    }\n    *r1", [UNIT_GMP],
          "div_3by2's last correction misses a remainder equal to the divisor"),
    Fault("div2by1-correction", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "    if (r >= d) {\n        ++q1;\n        r -= d;\n    }\n    *rem",
          "    if (r > d) {\n        ++q1;\n        r -= d;\n    }\n    *rem", [UNIT_GMP],
          "div_2by1's last correction misses a remainder equal to the divisor"),
    Fault("div-top-equal", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "if (top == vtop && u1 == vnext) {", "if (top == vtop && u1 == vnext && false) {",
          [UNIT_GMP], "the quotient digit 2^64 - 1 case left to div_3by2"),
    Fault("div-add-back-top-limb", "64-bit division", ["lib/libnumora/limb64/div64.cpp"],
          "                add_n(uj, uj, v, n);",
          "                add_n(uj, uj, v, n - 1);", [UNIT_GMP],
          "the add-back after a digit one too large leaves the top limb out"),
    # ---- floating-point schedule --------------------------------------------
    Fault("float-first-renormalisation-late", "floating-point kernel",
          ["lib/libnumora/float/mont_mulf_product.h"],
          "    int32_t until_cleanup = kRenormalisePeriod;",
          "    int32_t until_cleanup = kRenormalisePeriod + 2;", [UNIT_GMP],
          "the first renormalisation at step 32 instead of 30"),
    Fault("float-renormalise-from-x", "floating-point kernel",
          ["lib/libnumora/float/mont_mulf.h"],
          "inline constexpr int32_t kRenormaliseFirst = 2;",
          "inline constexpr int32_t kRenormaliseFirst = 0;", [UNIT_GMP],
          "the renormalisation starts at the running x's element"),
    Fault("float-cleanup-odd-carry", "floating-point kernel",
          ["lib/libnumora/float/mont_mulf_product.h"],
          "        odd = double(int32_t(x1 >> 32));", "        odd = Zero;", [UNIT_GMP],
          "the renormalisation drops the odd elements' carries"),
    Fault("float-sixteen-words-general", "floating-point kernel",
          ["lib/libnumora/float/mont_mulf.cpp"],
          "    if (nwords == 16)\n        product<16>",
          "    if (nwords == 17)\n        product<16>", [UNIT_GMP, FLOAT],
          "the unrenormalised 16-word path taken at 17 words"),
    Fault("float-conv-carry", "floating-point kernel", ["lib/libnumora/float/mont_mulf.cpp"],
          "        carry = (a >> 32) + (b >> 16) + (s >> 32);",
          "        carry = (a >> 32) + (b >> 16);", [UNIT_GMP, FLOAT],
          "the conversion out of the accumulator drops the carry of each word's sum"),
    # ---- radix-2^52 kernel and model ----------------------------------------
    Fault("digit52-size-any-length", "radix-2^52 sizes", ["lib/libnumora/digit52/*.cpp"],
          "if (d == digits && L % 16 == 0) return digits;", "if (d == digits) return digits;",
          [UNIT_GMP, MODEL],
          "moduli of 31, 97 and 127 words get a kernel with a word lost"),
    Fault("digit52-crt-pair-without-mul2", "radix-2^52 CRT", ["common/bignum/modexp.cpp"],
          "digits != digits2 || digits->mul2 == nullptr ||", "digits != digits2 ||",
          [UNIT_GMP, MODEL],
          "the CRT halves paired where the kernel has no pair product (from 30 digits)"),
    # The same two faults judged as a processor without IFMA judges them: its
    # release build is the ADX one (on an IFMA processor the release build's
    # own kernels catch them too).
    Fault("digit52-size-any-length-no-ifma", "radix-2^52 sizes", ["lib/libnumora/digit52/*.cpp"],
          "if (d == digits && L % 16 == 0) return digits;", "if (d == digits) return digits;",
          [ADX, MODEL], "moduli of 31, 97 and 127 words get a kernel with a word lost (no IFMA)"),
    Fault("digit52-crt-pair-without-mul2-no-ifma", "radix-2^52 CRT", ["common/bignum/modexp.cpp"],
          "digits != digits2 || digits->mul2 == nullptr ||", "digits != digits2 ||", [ADX, MODEL],
          "the CRT halves paired where the kernel has no pair product (no IFMA)"),
    Fault("digit52-pair-everywhere", "radix-2^52 kernel", ["lib/libnumora/digit52/mont52_kernel.h"],
          "Z <= 3 ? mul2 : nullptr", "Z <= 4 ? mul2 : nullptr", [UNIT_GMP, MODEL],
          "the pair product offered at 30 digits too (a slower path, the same results and "
          "allocations)", observable=False),
    Fault("digit52-model-madd-hi", "radix-2^52 model", ["lib/libnumora/digit52/mont52_model.h"],
          "            r.lane[l] = acc.lane[l] + uint64_t(p >> 52);",
          "            r.lane[l] = acc.lane[l] + (uint64_t(p >> 52) & kDigitMask >> 1);",
          [UNIT_GMP, MODEL], "the model's vpmadd52huq loses the product's top bit"),
    Fault("digit52-to-digits-straddle", "radix-2^52 kernel", ["lib/libnumora/digit52/*.cpp"],
          "        if (shift > 12 && limb + 1 < count)", "        if (shift > 16 && limb + 1 < count)",
          [UNIT_GMP, MODEL], "a digit that starts at bit 16 of a limb loses its top four bits"),
    Fault("digit52-from-digits-third", "radix-2^52 kernel", ["lib/libnumora/digit52/*.cpp"],
          "        if (shift > 40 && k + 2 < digits)", "        if (shift > 44 && k + 2 < digits)",
          [UNIT_GMP, MODEL], "a limb that starts at bit 44 of a digit loses its top four bits"),
    Fault("digit52-quotient-carry", "radix-2^52 kernel", ["lib/libnumora/digit52/mont52_kernel.h"],
          "        const uint64_t carry = (A + kDigitMask) >> 52;",
          "        const uint64_t carry = A >> 52;", [UNIT_GMP, MODEL],
          "the row's carry into the next digit misses the low digit's own carry"),
    Fault("digit52-finish-lookahead", "radix-2^52 kernel", ["lib/libnumora/digit52/mont52_kernel.h"],
          "        const u128 carries = ((generate << 1) + propagate) ^ propagate;",
          "        const u128 carries = generate << 1;", [UNIT_GMP, MODEL],
          "the last step's rare carries stop after one lane"),
    # ---- processor feature choice -------------------------------------------
    Fault("cpu-zmm-state", "feature choice", ["lib/libnumora/amd64/cpu_features.h"],
          "all(w.xcr0, 0xE6)", "all(w.xcr0, 0x06)", [UNIT_GMP],
          "the zmm state's bits of XCR0 not asked"),
    Fault("cpu-ifma-without-vl", "feature choice", ["lib/libnumora/amd64/cpu_features.h"],
          "1u << 8 | 1u << 16 | 1u << 21 | 1u << 31", "1u << 8 | 1u << 16 | 1u << 21",
          [UNIT_GMP], "IFMA taken without AVX512VL"),
    Fault("cpu-adx-without-bmi2", "feature choice", ["lib/libnumora/amd64/cpu_features.h"],
          "all(w.leaf7_ebx, 1u << 8 | 1u << 19)", "all(w.leaf7_ebx, 1u << 19)", [UNIT_GMP],
          "the ADX kernels taken without BMI2"),
    # ---- the scan -----------------------------------------------------------
    Fault("scan-window-at-end", "scan", ["common/bignum/modexp.cpp"],
          "const int32_t k = bit_ + 1 < width_ ? bit_ + 1 : width_;",
          "const int32_t k = bit_ + 1 < width_ ? bit_ : width_;", [UNIT_GMP],
          "the last window, shorter than the width, leaves a bit unscanned"),
    Fault("scan-trailing-zeros", "scan", ["common/bignum/modexp.cpp"],
          "        before_ = k - z - 1;  // the first of the k - z squarings is this step",
          "        before_ = k - z - 2;  // the first of the k - z squarings is this step",
          [UNIT_GMP], "a window's squarings one short"),
    Fault("scan-wide-threshold", "scan", ["common/bignum/modexp.cpp"],
          "constexpr int32_t kWideWindowBits = 50;", "constexpr int32_t kWideWindowBits = 51;",
          [UNIT_GMP], "the wide window from 51 bits (same results, other allocations)"),
    Fault("scan-pair-second-shorter", "scan", ["common/bignum/modexp.cpp"],
          "    x.end(kx);\n    y.end(ky);", "    y.end(ky);\n    x.end(kx);", [UNIT_GMP, MODEL],
          "the paired exponentiations finished in the other order (each into its own result)",
          observable=False),
    # ---- CRT ----------------------------------------------------------------
    Fault("crt-negative-h", "CRT", ["common/bignum/crt.cpp"],
          "    if (negative && !big_is_zero(m2.get()))", "    if (negative)", [UNIT_GMP],
          "a negative h with a zero residue becomes q"),
    Fault("crt-short-base", "CRT", ["common/bignum/crt.cpp"],
          "    if (significant_words(base) < lp + lq) {", "    if (significant_words(base) < lp) {",
          [UNIT_GMP], "a negative base between p and p q left negative (big_modexp brings its "
          "residues into range: the same results)", observable=False),
    Fault("crt-residue-mod-p", "CRT", ["common/bignum/crt.cpp"],
          "    if (int s = big_div_pos(nullptr, m2.get(), x, q); s != BIG_SUCCESS) return s;",
          "    if (int s = big_div_pos(nullptr, m2.get(), x, p); s != BIG_SUCCESS) return s;",
          [UNIT_GMP], "the base reduced modulo p for both halves"),
    Fault("crt-sign-dropped", "CRT", ["common/bignum/crt.cpp"],
          "    const int32_t negative = scratch->sign < 0;", "    const int32_t negative = 0;",
          [UNIT_GMP], "m2 < m1 taken as positive"),
    # ---- sieve and prime test -----------------------------------------------
    Fault("sieve-strikes-prime", "sieve", ["common/bignum/sieve.cpp"],
          "        if (small && uint64_t(small_c0) + 2 * h == p) continue;  // p itself is prime",
          "        if (small && uint64_t(small_c0) + 2 * h == p + 2) continue;  // p itself is prime",
          [UNIT_GMP], "a small prime struck from its own run"),
    Fault("sieve-group-bound", "sieve", ["common/bignum/sieve.cpp"],
          "            if (p * p > largest) break;", "            if (p > largest) break;",
          [UNIT_GMP], "every group run for one-word starts (same results, slower)",
          observable=False),
    Fault("sieve-remainder-correction", "sieve", ["common/bignum/sieve.cpp"],
          "    return uint32_t(r >= p ? r - p : r);", "    return uint32_t(r > p ? r - p : r);",
          [UNIT_GMP], "a remainder equal to the prime left as p"),
    Fault("prime-strong-bound", "prime test", ["common/bignum/prime.cpp"],
          "        } while (j < s && big_cmp_abs(third, &One) != 0",
          "        } while (j < s - 1 && big_cmp_abs(third, &One) != 0", [UNIT_GMP],
          "the strong test squares once fewer (the s-th square is never n - 1)",
          observable=False),
    Fault("prime-square-test", "prime test", ["common/bignum/prime.cpp"],
          "    if (big_cmp_abs(third, &modulus) == 0) return 0;", "", [UNIT_GMP],
          "squares passed to the Lucas search (which then never ends)"),
    Fault("prime-lucas-v-n1", "prime test", ["common/bignum/prime.cpp"],
          "    return v_n_is_p && big_cmp_abs(fifth, &Two) == 0 ? 1 : 0;",
          "    return v_n_is_p ? 1 : 0;", [UNIT_GMP], "V_{n+1} = 2 not checked"),
    Fault("prime-two", "prime test", ["common/bignum/prime.cpp"],
          "    if (big_cmp_abs(n, &Two) == 0) return 1;", "", [UNIT_GMP], "2 called composite"),
    # ---- records and random numbers -----------------------------------------
    Fault("extend-foreign-copy", "records", ["common/bignum/records.cpp"],
          "            std::memcpy(block, number->words, sizeof(uint32_t) * number->capacity);",
          "            std::memcpy(block, number->words, sizeof(uint32_t) * number->len);",
          [UNIT_GMP], "growing caller storage copies only the words in use"),
    Fault("copy-foreign-owned", "records", ["common/bignum/records.cpp"],
          "            dest->capacity = n;\n            dest->owned = 1;",
          "            dest->capacity = n;", [UNIT_GMP],
          "a copy into grown caller storage not marked owned (a leak)"),
    Fault("random-top-bit", "random numbers", ["common/bignum/random.cpp"],
          "    result->words[n - 1] |= 0x80000000u;", "", [UNIT_GMP],
          "random numbers without their top bit"),
    Fault("random-shift", "random numbers", ["common/bignum/random.cpp"],
          "result->words[n - 1] >>= 32 - r;", "result->words[n - 1] >>= 31 - r;", [UNIT_GMP],
          "random numbers one bit short"),
    Fault("random-status", "random numbers", ["common/bignum/random.cpp"],
          "    return s == 0 ? BIG_SUCCESS : BIG_RANDFAIL;", "    (void)s;\n    return BIG_SUCCESS;",
          [UNIT_GMP], "a failed crypto_init reported as success"),
    # ---- hidden constants ---------------------------------------------------
    Fault("n0-low-bits", "constants", ["common/bignum/mont.cpp"],
          "    for (int i = 0; i < 32; ++i) {\n        x >>= 1;",
          "    for (int i = 0; i < 31; ++i) {\n        x >>= 1;", [UNIT_GMP],
          "n0 one bit short"),
    Fault("window-table-size", "constants", ["common/bignum/modexp_kernels.h"],
          "constexpr int32_t kTableEntries = 32;  // odd powers base^1 .. base^63",
          "constexpr int32_t kTableEntries = 31;  // odd powers base^1 .. base^63",
          [UNIT_GMP], "one entry short in the window table"),
]

WRITES = ("release", r"^tool\.writes$")
BLINDING = ("release", r"^tool\.blinding$")

FAULTS += [
    # ---- the tool's writes --------------------------------------------------
    Fault("writes-no-fsync", "writes", ["tools/numora/*.cpp"],
          '        if (fsync(fd_.fd) != 0) fail(target_ + ": " + error_text(errno));\n', "",
          [WRITES], "the temporary renamed into place without fsync"),
    Fault("writes-replace-late-file", "writes", ["tools/numora/*.cpp"],
          "    void commit(bool replace) {\n        if (replace) {",
          "    void commit(bool replace) {\n        if (true || replace) {", [WRITES],
          "without --force, the temporary renamed over a file created after the check"),
    Fault("writes-no-early-refusal", "writes", ["tools/numora/*.cpp"],
          "    tool::check_output(out->as<std::string>(), force != nullptr && force->count() > 0);",
          "    (void)force;", [WRITES], "an existing --out file not refused before the work starts"),
    Fault("writes-no-late-refusal", "writes", ["tools/numora/*.cpp"],
          "    if (exists && !mode.force) Temporary::exists_failure(path);\n", "",
          [WRITES], "the refusal after the links are resolved left out (check_output and "
          "RENAME_NOREPLACE refuse the same files)", observable=False),
    Fault("writes-no-directory-sync", "writes", ["tools/numora/*.cpp"],
          "        if (d.fd >= 0) fsync(d.fd);\n", "", [WRITES],
          "the directory not synced after the rename"),
    # ---- blinding -----------------------------------------------------------
    Fault("rsa-exponent-unblinded", "RSA blinding", ["pk/src/*.cpp"],
          "blind_exponent(first_exp, f.copy(k.first_exp), f.copy(k.first_order), j, product);\n"
          "        blind_exponent(second_exp, f.copy(k.second_exp), f.copy(k.second_order), j2, product);",
          "check(big_copy(first_exp, f.copy(k.first_exp)));\n"
          "        check(big_copy(second_exp, f.copy(k.second_exp)));\n"
          "        static_cast<void>(j), static_cast<void>(j2);", [BLINDING],
          "private operations use d mod (p - 1) and d mod (q - 1) unblinded"),
    Fault("dsa-nonce-unblinded", "DSA blinding", ["pk/src/*.cpp"],
          "r = mod(modexp(k.g, blinded_exponent(nonce, k.q, random), k.p, &k.rr), k.q);",
          "r = mod(modexp(k.g, nonce, k.p, &k.rr), k.q);", [BLINDING],
          "g raised to the nonce itself, not to k + j q"),
]

PK = ("release", r"^pk\.")
PADDED = ("release", r"^(pk\.|tool\.padded_rsa$)")
ERRORS = ("release", r"^(pk\.|tool\.(errors|rsa|dsa)$)")

FAULTS += [
    # ---- the schemes' padding -----------------------------------------------
    Fault("pkcs1-decrypt-scan-stops", "PKCS#1 v1.5 decryption", ["pk/src/*.cpp"],
          "            found |= is_zero;\n        }\n",
          "            found |= is_zero;\n            if (found) break;\n        }\n", [PADDED],
          "the scan for the end of the padding stops at the first zero byte"),
    Fault("pkcs1-decrypt-short-ps", "PKCS#1 v1.5 decryption", ["pk/src/*.cpp"],
          "good &= found & mask_if_at_least(zero_at, 10);", "good &= found & mask_if_at_least(zero_at, 9);",
          [PADDED], "a PS of seven bytes taken"),
    Fault("oaep-scan-stops", "OAEP decryption", ["pk/src/*.cpp"],
          "            found |= is_one;\n", "            found |= is_one;\n            if (found) break;\n",
          [PADDED], "the scan for the 01 stops where it is found"),
    Fault("oaep-ps-unchecked", "OAEP decryption", ["pk/src/*.cpp"],
          "            good &= ~(~found & ~is_one & ~is_zero);\n", "            (void)is_zero;\n", [PADDED],
          "a nonzero byte before the 01 taken"),
    Fault("oaep-lhash-last-byte", "OAEP decryption", ["pk/src/*.cpp"],
          "good &= mask_if_same(db.first(h_length), label_hash);",
          "good &= mask_if_same(db.first(h_length - 1), std::span<const uint8_t>(label_hash).first(h_length - 1));",
          [PADDED], "lHash's last byte not compared"),
    Fault("pss-top-bits", "PSS verification", ["pk/src/*.cpp"],
          "if (em[em_len - 1] != 0xbc || (em[0] & ~top) != 0) return Status::bad_signature;",
          "if (em[em_len - 1] != 0xbc) return Status::bad_signature;", [PADDED],
          "no check that the leftmost 8 emLen - emBits bits of EM are zero"),
    Fault("pss-ps-unchecked", "PSS verification", ["pk/src/*.cpp"],
          "while (one_at < db_length && em[one_at] == 0) ++one_at;",
          "while (one_at < db_length && em[one_at] != 0x01) ++one_at;", [PADDED],
          "no check that PS (DB before the 01) is zero"),
    Fault("pss-trailer", "PSS verification", ["pk/src/*.cpp"],
          "if (em[em_len - 1] != 0xbc || (em[0] & ~top) != 0) return Status::bad_signature;",
          "if ((em[0] & ~top) != 0) return Status::bad_signature;", [PADDED],
          "the trailer byte 0xbc not checked"),
    Fault("pss-salt-length", "PSS verification", ["pk/src/*.cpp"],
          "            if (wanted != static_cast<long>(salt_length)) {",
          "            if (wanted + 1 < static_cast<long>(salt_length)) {", [PADDED],
          "a salt one byte short or long taken for the length asked for"),
    Fault("same-exits-early", "signature comparisons", ["pk/src/*.h"],
          "    for (size_t i = 0; i < a.size(); ++i) differ |= static_cast<uint32_t>(a[i] ^ b[i]);\n",
          "    for (size_t i = 0; i < a.size(); ++i)\n        if (a[i] != b[i]) return 0;\n", [PK],
          "the byte strings' comparison of the decoders and signature checks returns at the first "
          "difference"),
    Fault("pkcs1-signature-compare-exits", "signature comparisons", ["pk/src/*.cpp"],
          "if (mask_if_same(expected, block) == 0) return Status::bad_signature;",
          "if (!std::equal(expected.begin(), expected.end(), block.begin(), block.end()))\n"
          "        return Status::bad_signature;", [PK],
          "the PKCS#1 v1.5 signature block compared with an exit at the first difference"),
    Fault("pss-compare-exits", "signature comparisons", ["pk/src/*.cpp"],
          "if (mask_if_same(expected, h) == 0) return Status::bad_signature;",
          "if (!std::equal(expected.begin(), expected.end(), h.begin())) return Status::bad_signature;", [PK],
          "PSS's H compared with H' with an exit at the first difference"),
    Fault("rsa-result-unchecked", "RSA blinding", ["pk/src/*.cpp"],
          "if (big_cmp_abs(back, m) != 0) return Status::computation_failed;",
          "if (false && big_cmp_abs(back, m) != 0) return Status::computation_failed;",
          [ERRORS], "the private-key result not checked with e"),
    # ---- DER ----------------------------------------------------------------
    Fault("key-der-not-strict", "DER", ["tools/numora/*.cpp"],
          'if (const char *why = numora::pk::der_strict(der); why && std::string_view(why).starts_with("not DER"))',
          'if (const char *why = nullptr; why && std::string_view(why).starts_with("not DER"))', [ERRORS],
          "key structures decoded without strict DER (BER accepted inside)"),
    Fault("der-long-form-length", "DER", ["pk/src/*.cpp"],
          '        if (length < 0x80) return "not DER (a length in long form where the short form fits)";\n',
          "", [ERRORS], "a length in long form where the short one fits taken"),
    Fault("key-integer-leading-zero", "DER", ["tools/numora/*.cpp"],
          "        if (bytes.size() > 1 && bytes[0] == 0 && !(bytes[1] & 0x80))\n"
          '            fail(what + ": not DER (" + field + " has a superfluous leading zero byte)");\n',
          "", [ERRORS], "a key's INTEGER with a superfluous leading zero taken"),
    Fault("key-trailing-data", "DER", ["tools/numora/*.cpp"],
          "    if (static_cast<size_t>(consumed) != der.size())\n",
          "    if (false && static_cast<size_t>(consumed) != der.size())\n", [ERRORS],
          "the decoder's own check of data after a key structure left out (check_outer refuses "
          "the same data)", observable=False),
    Fault("dsa-signature-leading-zero", "DER", ["pk/src/*.cpp"],
          "    if (c.size() > 1 && c[0] == 0 && !(c[1] & 0x80)) return leading_zero;\n",
          "    (void)leading_zero;\n", [ERRORS],
          "a DSA signature's INTEGER with a superfluous leading zero taken"),
]
