/* numora-demo: the library at work on a few numbers. */
#include <bignum.h>
#include <stdio.h>
#include <string.h>

/* Writes the magnitude as big-endian hex through the byte-string interface. */
static void show(const char *what, const bignum *n) {
    uint8_t bytes[64];
    size_t len = (size_t)n->len * 4, i = 0;
    if (len > sizeof bytes) len = sizeof bytes;
    bignum2zel(bytes, n, len);
    while (i + 1 < len && bytes[i] == 0) ++i;
    printf("  %-28s %s", what, n->sign < 0 ? "-" : "");
    for (; i < len; ++i) printf("%02x", bytes[i]);
    printf("\n");
}

int main(void) {
    static const uint8_t a_bytes[] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    static const uint8_t b_bytes[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    bignum a, b, r;
    if (big_init(&a, 4) || big_init(&b, 4) || big_init(&r, 1)) return 1;
    zel2bignum(&a, a_bytes, sizeof a_bytes);
    zel2bignum(&b, b_bytes, sizeof b_bytes);

    printf("numora: addition and subtraction\n");
    show("a = 2^72 - 1", &a);
    show("b", &b);
    if (big_add(&r, &a, &b)) return 1;
    show("a + b", &r);
    if (big_sub(&r, &a, &b)) return 1;
    show("a - b", &r);
    if (big_sub(&r, &b, &a)) return 1;
    show("b - a", &r);
    if (big_add(&r, &r, &a)) return 1;
    show("(b - a) + a", &r);

    big_finish(&a);
    big_finish(&b);
    big_finish(&r);
    return 0;
}
