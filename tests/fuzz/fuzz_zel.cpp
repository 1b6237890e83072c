// Byte strings: zel2bignum into caller storage of exactly ceil(L / 4) words
// against GMP's import (value, trimmed len, sign and capacity untouched,
// nothing written outside), then bignum2zel back at the same length (the
// bytes come back, leading zeros included) and at another length (the value
// mod 256^length, right-aligned), inside guard bytes.
#include <cstring>

#include "bignumimpl.h"
#include "fuzz.h"

using namespace fuzz;
using testsupport::CallerRecord;
using testsupport::Mpz;

namespace {
constexpr uint8_t kGuardByte = 0xA7;
constexpr size_t kGuardBytes = 8;

// bignum2zel into length bytes inside guard bytes; returns the bytes.
std::vector<uint8_t> write_out(const bignum *n, size_t length, const std::string &context) {
    std::vector<uint8_t> buf(length + 2 * kGuardBytes, kGuardByte);
    bignum2zel(buf.data() + kGuardBytes, n, length);
    for (size_t i = 0; i < kGuardBytes; ++i)
        check(buf[i] == kGuardByte && buf[buf.size() - 1 - i] == kGuardByte,
              "bignum2zel wrote outside its " + std::to_string(length) + " bytes; " + context);
    return std::vector<uint8_t>(buf.begin() + kGuardBytes, buf.end() - kGuardBytes);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input in(data, size);
    const size_t other = in.byte() % 64 + (in.byte() & 1 ? 0 : 512);
    const int32_t sign = in.flag() ? -1 : 1;
    const size_t length = size > 3 ? size - 3 : 0;
    const uint8_t *bytes = data + (size - length);
    const std::string context = "zel of " + std::to_string(length) + " bytes, other length " +
                                std::to_string(other);

    const int32_t room = int32_t((length + 3) / 4);
    CallerRecord rec(room, {}, sign);
    rec.rec.capacity = room;  // exactly ceil(L / 4) words; the rest are guards
    rec.rec.len = 77;
    zel2bignum(rec.get(), bytes, length);
    check(rec.intact(), "zel2bignum wrote outside ceil(L/4) words: " + rec.damage() + "; " + context);
    check(rec.rec.sign == sign && rec.rec.capacity == room && rec.rec.owned == 0,
          "zel2bignum changed sign, capacity or owned; " + context);
    Mpz want;
    mpz_import(want, length, 1, 1, 1, 0, bytes);
    if (length == 0) {
        check(rec.rec.len == 0, "zel2bignum of no bytes gives len 0; " + context);
    } else {
        const int32_t want_len =
            mpz_sgn(want.v) == 0 ? 1 : int32_t((mpz_sizeinbase(want, 2) + 31) / 32);
        check(rec.rec.len == want_len, "zel2bignum len " + std::to_string(rec.rec.len) +
                                           ", expected " + std::to_string(want_len) + "; " + context);
        bignum magnitude = rec.rec;
        magnitude.sign = 1;
        expect_value("zel2bignum", &magnitude, want, context);
    }

    // Back at the same length: byte for byte.
    const std::vector<uint8_t> same = write_out(rec.get(), length, context);
    check(length == 0 || std::memcmp(same.data(), bytes, length) == 0, "round trip changed the bytes; " + context);
    // At another length: the value mod 256^other, right-aligned.
    if (rec.rec.len > 0) {
        const std::vector<uint8_t> out = write_out(rec.get(), other, context);
        Mpz reduced, got;
        mpz_tdiv_r_2exp(reduced, want, 8 * other);
        mpz_import(got, other, 1, 1, 1, 0, out.data());
        check(mpz_cmp(got, reduced) == 0, "bignum2zel at " + std::to_string(other) + " bytes gave " +
                                              hex(got) + ", expected " + hex(reduced) + "; " + context);
    }
    return 0;
}
