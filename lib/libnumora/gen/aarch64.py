"""What every AArch64 file of the generator shares: operands, the function
entry (a BTI landing pad where the build asks for branch protection), and
the lines around a file's functions (the macros for BTI and return-address
signing, and the ELF notes that mark the object for both)."""


def imm(v):
    return "#%d" % v


def mem(base, offset):
    return "[%s, #%d]" % (base, offset) if offset else "[%s]" % base


def entry(out, name):
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s, %%function" % name)
    out("\t.p2align 6")
    out("%s:" % name)
    out("\tBTI_C")


def end(out, name):
    out("\t.size %s, .-%s" % (name, name))


def preamble(out):
    out("// Branch protection where the build asks for it (-mbranch-protection):")
    out("// a landing pad at each entry (BTI), the return address signed around")
    out("// its stay in the frame (PAC, with the key the compiler uses), and the")
    out("// property note below that marks the object as both.")
    out("#if defined(__ARM_FEATURE_BTI_DEFAULT) && __ARM_FEATURE_BTI_DEFAULT")
    out("#define BTI_C hint 34")
    out("#define NUMORA_BTI 1")
    out("#else")
    out("#define BTI_C")
    out("#define NUMORA_BTI 0")
    out("#endif")
    out("#if defined(__ARM_FEATURE_PAC_DEFAULT) && (__ARM_FEATURE_PAC_DEFAULT & 2)")
    out("#define SIGN_LR hint 27")
    out("#define AUTH_LR hint 31")
    out("#define NUMORA_PAC 2")
    out("#elif defined(__ARM_FEATURE_PAC_DEFAULT) && (__ARM_FEATURE_PAC_DEFAULT & 1)")
    out("#define SIGN_LR hint 25")
    out("#define AUTH_LR hint 29")
    out("#define NUMORA_PAC 2")
    out("#else")
    out("#define SIGN_LR")
    out("#define AUTH_LR")
    out("#define NUMORA_PAC 0")
    out("#endif")
    out("")
    out("\t.text")


def trailer(out):
    out("")
    out('\t.section .note.GNU-stack,"",%progbits')
    out("#if NUMORA_BTI || NUMORA_PAC")
    out('\t.section .note.gnu.property,"a"')
    out("\t.p2align 3")
    out("\t.long 4")
    out("\t.long 16")
    out("\t.long 5")
    out('\t.asciz "GNU"')
    out("\t.long 0xc0000000")
    out("\t.long 4")
    out("\t.long NUMORA_BTI | NUMORA_PAC")
    out("\t.long 0")
    out("#endif")
