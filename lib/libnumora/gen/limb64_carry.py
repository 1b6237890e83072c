"""amd64/limb64_carry.S: the adc and sbb chains of the Karatsuba sums and
the two-limb division (divq)."""

from x86_64 import end, entry, mem, preamble, trailer
from emit import Out

CARRY_ABOUT = """
The limb layer's replaceable primitives (limb64.h) in plain x86-64 (every
x86-64 processor runs them), called from carry64.cpp.

The carry chains of the Karatsuba sums: r = a +- b over n >= 1 limbs (r
may be a or b), returning the carry or the borrow. One adc (sbb) chain:
inc, dec and lea leave CF alone, so the loop control does not break it;
n mod 4 limbs singly, then four at a time.

add_n, sub_n (r, a, b, n): rdi rsi rdx ecx, the carry in rax.

The two-limb division of each long division's reciprocal: divq, whose
registers the instruction fixes (rdx:rax by the operand), so it lives here
rather than inline. hi < d keeps the quotient below 2^64 (no #DE).

divide_2by1 (hi, lo, d, rem): rdi rsi rdx rcx, the quotient in rax and
the remainder in *rem.
"""


def carry_chain(out, kind, op):
    name = "numora_limb64_%s_n" % kind
    one, ones_test = out.label("one"), out.label("ones_test")
    four, fours_test = out.label("four"), out.label("fours_test")
    entry(out, name)
    out.op("mov", "%rdx", "%r8", note="b; rdx carries limbs")
    out.op("movslq", "%ecx", "%r11")
    out.op("mov", "%r11", "%r10")
    out.op("and", "$3", "%r10", note="singles")
    out.op("shr", "$2", "%r11", note="blocks")
    out.op("xor", "%r9d", "%r9d", note="the limb index")
    out.op("clc")
    out.op("inc", "%r10")
    out.op("jmp", ones_test)
    out.at(one)
    out.op("mov", "(%rsi,%r9,8)", "%rax")
    out.op(op, "(%r8,%r9,8)", "%rax")
    out.op("mov", "%rax", "(%rdi,%r9,8)")
    out.op("inc", "%r9")
    out.at(ones_test)
    out.op("dec", "%r10")
    out.op("jnz", one)
    out.op("inc", "%r11")
    out.op("jmp", fours_test)
    out.at(four)
    for pair in (0, 2):
        lo, hi = mem_index("%rsi", pair), mem_index("%rsi", pair + 1)
        out.op("mov", lo, "%rax")
        out.op("mov", hi, "%rdx")
        out.op(op, mem_index("%r8", pair), "%rax")
        out.op(op, mem_index("%r8", pair + 1), "%rdx")
        out.op("mov", "%rax", mem_index("%rdi", pair))
        out.op("mov", "%rdx", mem_index("%rdi", pair + 1))
    out.op("lea", "4(%r9)", "%r9")
    out.at(fours_test)
    out.op("dec", "%r11")
    out.op("jnz", four)
    out.op("mov", "$0", "%eax")
    out.op("adc", "%rax", "%rax")
    out.op("ret")
    end(out, name)


def mem_index(base, limb):
    """Limb `limb` above the index r9 of an array at base."""
    return "%s(%s,%%r9,8)" % (8 * limb or "", base)


def divide_2by1(out):
    name = "numora_limb64_divide_2by1"
    entry(out, name)
    out.op("mov", "%rdx", "%r8", note="d; rdx takes hi")
    out.op("mov", "%rsi", "%rax", note="lo")
    out.op("mov", "%rdi", "%rdx", note="hi")
    out.op("divq", "%r8", note="quotient to rax, remainder to rdx")
    out.op("mov", "%rdx", "(%rcx)")
    out.op("ret")
    end(out, name)


def carry_file():
    out = Out()
    preamble(out, CARRY_ABOUT)
    carry_chain(out, "add", "adc")
    carry_chain(out, "sub", "sbb")
    divide_2by1(out)
    trailer(out)
    return out.text()
