/* Globals of a program that happen to share the names of the library's
 * exported constants, in a unit that knows nothing of the library (it never
 * includes its header), as in any large C program. Linked into a program
 * that uses the shared library, they take the names' place in the process's
 * dynamic symbol table. */
#include <string.h>

const char *One = "one, the program's own string";
int Two[8] = {7};

/* 1 when both still hold what they were given. */
int program_globals_intact(void) {
    static const int two[8] = {7};
    return strcmp(One, "one, the program's own string") == 0 && memcmp(Two, two, sizeof two) == 0;
}
