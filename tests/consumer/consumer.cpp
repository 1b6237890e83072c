// A C++17 caller of the installed library.
#include <numora/bignum.h>

#include <cstdio>

int main() {
    bignum a{}, b{}, r{};
    if (big_init(&a, 1) != BIG_SUCCESS || big_init(&b, 1) != BIG_SUCCESS ||
        big_init(&r, 1) != BIG_SUCCESS)
        return 1;
    // One word fits the capacity asked of big_init, and len has to be set along with it, since
    // writing words alone leaves the record's length unchanged.
    a.words[0] = 5; a.len = 1;
    b.words[0] = 8; b.len = 1;
    if (big_sub(&r, &a, &b) != BIG_SUCCESS) return 1;
    bool ok = r.len == 1 && r.words[0] == 3 && r.sign == -1;  // 5 - 8 = -3
    big_finish(&a);
    big_finish(&b);
    big_finish(&r);
    std::puts(ok ? "c++17 consumer: ok" : "c++17 consumer: wrong result");
    return ok ? 0 : 1;
}
