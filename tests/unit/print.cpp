// printbignum's listing, byte for byte, captured from standard output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

namespace {

// What printbignum writes to file descriptor 1 for (label, number).
std::string printed(const char *label, const bignum *number) {
    // Anything still buffered in stdout has to leave before descriptor 1 is redirected, or it
    // would end up in the capture ahead of the listing.
    std::fflush(stdout);
    std::FILE *capture = std::tmpfile();
    if (capture == nullptr) return "<no temporary file>";
    // The duplicate keeps the real standard output reachable while descriptor 1 points at the
    // temporary file; it is put back and closed below.
    int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    printbignum(label, number);
    // This flush must come before descriptor 1 is restored, otherwise buffered listing text would
    // go to the real output and the capture would come back short.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);

    std::string text;
    std::rewind(capture);
    // c is an int so that EOF stays distinct from a 0xff byte.
    for (int c; (c = std::fgetc(capture)) != EOF;) text += char(c);
    std::fclose(capture);
    return text;
}

// Words 1, 2, ..., len from the least significant up, so each word's place
// in the listing shows.
std::vector<uint32_t> counting(int len) {
    std::vector<uint32_t> w;
    for (int i = 1; i <= len; ++i) w.push_back(uint32_t(i));
    return w;
}

// words runs from the least significant word up, while expected shows the most significant word
// first.
struct PrintCase {
    const char *what;
    const char *label;
    std::vector<uint32_t> words;
    int32_t sign;
    const char *expected;
};

TEST(PrintBignum, ListsWordsEightToALineUnderTheLabel) {
    // A short line comes first and full lines follow: len 10 gives 10 mod 8 = 2 words, then 8; len
    // 17 gives 1, then 8 and 8. Len 0 still ends with an empty line.
    const PrintCase cases[] = {
        {"len 1", "x", {0xabcdef}, 1, "\nx\n1\n00abcdef \n"},
        {"0x123456789", "n", {0x23456789, 0x1}, 1, "\nn\n2\n00000001 23456789 \n"},
        {"len 8: one full line", "n", counting(8), 1,
         "\nn\n8\n00000008 00000007 00000006 00000005 00000004 00000003 00000002 00000001 \n"},
        {"len 9: the top word alone first", "n", counting(9), 1,
         "\nn\n9\n00000009 \n"
         "00000008 00000007 00000006 00000005 00000004 00000003 00000002 00000001 \n"},
        {"len 10", "n", counting(10), 1,
         "\nn\n10\n0000000a 00000009 \n"
         "00000008 00000007 00000006 00000005 00000004 00000003 00000002 00000001 \n"},
        {"len 17", "n", counting(17), 1,
         "\nn\n17\n00000011 \n"
         "00000010 0000000f 0000000e 0000000d 0000000c 0000000b 0000000a 00000009 \n"
         "00000008 00000007 00000006 00000005 00000004 00000003 00000002 00000001 \n"},
        {"negative: the count carries the sign", "neg", {0, 0xffffffff, 0x80000000}, -1,
         "\nneg\n-3\n80000000 ffffffff 00000000 \n"},
        {"high zero words are listed", "z", {7, 0, 0}, 1, "\nz\n3\n00000000 00000000 00000007 \n"},
        {"label printed as given", "%d 100% \\n", {5}, 1, "\n%d 100% \\n\n1\n00000005 \n"},
        {"empty label", "", {5}, 1, "\n\n1\n00000005 \n"},
        {"len 0", "e", {}, 1, "\ne\n0\n\n"},
    };
    for (const PrintCase &c : cases) {
        testsupport::Num num(c.words, c.sign, 1);
        EXPECT_EQ(printed(c.label, &num.rec), c.expected) << c.what;
    }
}

}  // namespace
