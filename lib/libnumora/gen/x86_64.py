"""What every x86-64 file of the generator shares: the System V and ELF
conventions of GNU as. Every function has the same entry (endbr64 under
-fcf-protection) and every file the same ELF notes (no executable stack;
IBT and shadow stack marked when the compiler builds for CET).
"""

# The program that writes the files, named at the top of each.
SELF = "lib/libnumora/gen/gen_adx.py"

# The callee-saved registers (but rsp), saved by the Montgomery kernels.
SAVED = ("%rbx", "%rbp", "%r12", "%r13", "%r14", "%r15")


def preamble(out, about):
    out("// Written by %s; edit that instead." % SELF)
    out.comment(about)
    out("")
    out("#if defined(__CET__)")
    out("#define ENTRY_BRANCH endbr64")
    out("#else")
    out("#define ENTRY_BRANCH")
    out("#endif")
    out("")
    out("\t.text")


def entry(out, name, align=5):
    """A global function of the library only (hidden), where indirect
    branches may land."""
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s,@function" % name)
    out("\t.p2align %d" % align)
    out("%s:" % name)
    out("\tENTRY_BRANCH")


def end(out, name):
    out("\t.size %s, .-%s" % (name, name))


def trailer(out):
    """No executable stack; under -fcf-protection the GNU property note
    that marks the object as IBT and shadow-stack safe (__CET__ holds the
    feature bits), without which the linker drops the marking for the
    whole library."""
    out("")
    out('\t.section .note.GNU-stack,"",@progbits')
    out("#if defined(__CET__)")
    out('\t.section .note.gnu.property,"a"')
    out("\t.p2align 3")
    out("\t.long 1f - 0f")
    out("\t.long 4f - 1f")
    out("\t.long 5")
    out('0:\t.asciz "GNU"')
    out("1:\t.p2align 3")
    out("\t.long 0xc0000002")
    out("\t.long 3f - 2f")
    out("2:\t.long __CET__")
    out("3:\t.p2align 3")
    out("4:")
    out("#endif")


def mem(base, limb):
    return "%d(%s)" % (8 * limb, base) if limb else "(%s)" % base
