// Diagnostic listing of a number on standard output.
#include <cstdio>

#include "bignumimpl.h"

// Label, signed word count, then the words most significant first, eight to
// a line, each followed by a space; the last line holds words 7 .. 0.
void printbignum(const char *label, const bignum *number) {
    std::printf("\n%s\n%d\n", label, number->sign * number->len);
    for (int32_t i = number->len - 1; i >= 0; --i) {
        std::printf("%08x ", number->words[i]);
        if (i % 8 == 0 && i != 0) std::printf("\n");
    }
    std::printf("\n");
}
