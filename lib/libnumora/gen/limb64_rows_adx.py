"""amd64/limb64_rows_adx.S: the mulx rows of the limb products."""

from x86_64 import end, entry, mem, preamble, trailer
from emit import Out

ROWS_ABOUT = """
The mulx rows of the limb products (contracts in limb64.h; the table of
rows that holds them is in limb64_rows.cpp).

mul_1, addmul_1, submul_1 (r, u, n, v): rdi rsi edx rcx, the limb out in
rax. mulx leaves the flags alone, adox carries through OF only and adcx
through CF only, so the sum of each product's low half with the previous
high half runs on one chain and the addition into r on the other. Loop
control uses lea and jrcxz, which keep both flags. The first n mod 4 limbs
go one at a time, the rest four at a time.

submul_1 subtracts by adding the complement: r + ~p + 1 = r - p + 2^(64 n)
over the low limbs p of u v, with the + 1 as the initial carry (stc), so
CF at the end is 1 exactly when nothing was borrowed.
"""

ROW_PREV, ROW_NEXT = "%r9", "%rax"


def rows_limb(out, kind, off, prev, nxt, r="%rdi", u="%rsi"):
    """One limb at byte offset off: lo = u v low + the previous high half
    (in prev), high half to nxt; mul_1 runs on CF alone."""
    at_u = "%s(%s,%%r8)" % (off or "", u)
    at_r = "%s(%s,%%r8)" % (off or "", r)
    out.op("mulx", at_u, "%r10", nxt)
    if kind == "mul":
        out.op("adcx", prev, "%r10")
    else:
        out.op("adox", prev, "%r10")
        if kind == "submul":
            out.op("not", "%r10")
        out.op("adcx", at_r, "%r10")
    out.op("mov", "%r10", at_r)


def rows_loops(out, kind, singles, blocks, r="%rdi", u="%rsi"):
    """The limbs of one row: rcx limbs one at a time, then the count in
    `blocks` four at a time; r8 is the byte offset, r9 the high half
    carried between limbs."""
    one, ones_done = out.label("one"), out.label("ones_done")
    four, fours_done = out.label("four"), out.label("fours_done")
    if singles != "%rcx":
        out.op("mov", singles, "%rcx")
    out.op("jrcxz", ones_done)
    out.at(one)
    rows_limb(out, kind, 0, "%r9", "%rax", r, u)
    out.op("mov", "%rax", "%r9")
    out.op("lea", "8(%r8)", "%r8")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", ones_done)
    out.op("jmp", one)
    out.at(ones_done)
    out.op("mov", blocks, "%rcx")
    out.op("jrcxz", fours_done)
    out.at(four)
    for k, (prev, nxt) in enumerate((("%r9", "%rax"), ("%rax", "%r9")) * 2):
        rows_limb(out, kind, 8 * k, prev, nxt, r, u)
    out.op("lea", "32(%r8)", "%r8")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", fours_done)
    out.op("jmp", four)
    out.at(fours_done)


def rows_row(out, kind):
    name = "numora_limb64_%s_1_adx" % kind
    entry(out, name)
    out.op("movslq", "%edx", "%r11")
    out.op("mov", "%rcx", "%rdx", note="v, the multiplier of every mulx")
    out.op("mov", "%r11", "%rcx")
    out.op("shr", "$2", "%r11")
    out.op("and", "$3", "%ecx")
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d", note="CF = OF = 0")
    if kind == "submul":
        out.op("stc")
    rows_loops(out, kind, "%rcx", "%r11")
    out.op("mov", "$0", "%eax")
    if kind == "mul":
        out.op("adcx", "%rax", "%r9")
    elif kind == "addmul":
        out.op("adox", "%rax", "%r9")
        out.op("adcx", "%rax", "%r9")
    else:
        # The high limb of u v is the last high half plus OF; the borrow
        # out of the low limbs is 1 - CF.
        out.op("adox", "%rax", "%r9")
        out.op("adcx", "%rax", "%rax")
        out.op("xor", "$1", "%eax")
        out.op("add", "%rax", "%r9")
    out.op("mov", "%r9", "%rax")
    out.op("ret")
    end(out, name)


def rows_basecase(out):
    """r[0 .. un + vn) = u v by rows: the first row is mul_1, every later
    one addmul_1 one limb further up, and each row's carry limb is stored
    just above it. All rows share the split of un into un mod 4 single
    limbs (rbp) and un / 4 blocks of four (r12); rbx counts the later
    rows, r11 walks v."""
    name = "numora_limb64_basecase_adx"
    later, done = out.label("later_row"), out.label("rows_done")
    out("")
    out("// %s(r, u, un, v, vn): rdi rsi edx rcx r8d." % name)
    out.comment(rows_basecase.__doc__.replace("\n    ", "\n"))
    entry(out, name)
    for reg in ("%r12", "%rbp", "%rbx"):
        out.op("push", reg)
    out.op("movslq", "%r8d", "%rbx")
    out.op("dec", "%rbx", note="the later rows")
    out.op("movslq", "%edx", "%r12")
    out.op("shr", "$2", "%r12", note="blocks")
    out.op("mov", "%edx", "%ebp")
    out.op("and", "$3", "%ebp", note="singles")
    out.op("mov", "%rcx", "%r11")
    out.op("mov", "(%r11)", "%rdx")
    # First row.
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d")
    rows_loops(out, "mul", "%rbp", "%r12")
    out.op("mov", "$0", "%eax")
    out.op("adcx", "%rax", "%r9")
    out.op("mov", "%r9", "(%rdi,%r8)")
    out.op("test", "%rbx", "%rbx")
    out.op("jz", done)
    # Every later row.
    out.at(later)
    out.op("lea", "8(%r11)", "%r11")
    out.op("lea", "8(%rdi)", "%rdi")
    out.op("mov", "(%r11)", "%rdx")
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d")
    rows_loops(out, "addmul", "%rbp", "%r12")
    out.op("mov", "$0", "%eax")
    out.op("adox", "%rax", "%r9")
    out.op("adcx", "%rax", "%r9")
    out.op("mov", "%r9", "(%rdi,%r8)")
    out.op("dec", "%rbx")
    out.op("jnz", later)
    out.at(done)
    for reg in ("%rbx", "%rbp", "%r12"):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def rows_window(out, w):
    """r[0 .. un + w) = u v[0 .. w), un >= 1: row i adds u_i v[0 .. w) into
    the window of positions i .. i + w, the low halves on the CF chain and
    the high halves on the OF chain, then the window's lowest limb is final
    and stored, and the window moves up by one. No partial sum goes
    through memory. The window is r8 upwards; its top limb, which a row
    fills last, is rdx, free once the row's last mulx has read the
    multiplier. v is in rbx; the rows end where u does, a bound kept below
    the stack pointer, since every spare register holds the window."""
    name = "numora_limb64_window%d_adx" % w
    win = ["%%r%d" % (8 + j) for j in range(w)]
    saved = ["%%r%d" % (8 + j) for j in range(w) if 8 + j >= 12][::-1] + ["%rbx"]
    rows = out.label("window_row")
    out("")
    out("// %s(r, u, un, v): rdi rsi edx rcx." % name)
    out.comment(rows_window.__doc__.replace("\n    ", "\n"))
    entry(out, name)
    for reg in saved:
        out.op("push", reg)
    out.op("mov", "%rcx", "%rbx")
    out.op("movslq", "%edx", "%rdx")
    out.op("lea", "(%rsi,%rdx,8)", "%rax")
    out.op("mov", "%rax", "-8(%rsp)", note="the red zone: no call below")
    for reg in win:
        out.op("xor", reg + "d", reg + "d")
    out.at(rows)
    out.op("mov", "(%rsi)", "%rdx")
    out.op("xor", "%eax", "%eax", note="CF = OF = 0")
    for j in range(w):
        out.op("mulx", mem("%rbx", j), "%rax", "%rcx")
        out.op("adcx", "%rax", win[j])
        if j < w - 1:
            out.op("adox", "%rcx", win[j + 1])
    out.op("mov", "$0", "%edx")
    out.op("adox", "%rcx", "%rdx")
    out.op("mov", "$0", "%eax")
    out.op("adcx", "%rax", "%rdx")
    out.op("mov", win[0], "(%rdi)")
    for j in range(w - 1):
        out.op("mov", win[j + 1], win[j])
    out.op("mov", "%rdx", win[-1])
    out.op("lea", "8(%rdi)", "%rdi")
    out.op("lea", "8(%rsi)", "%rsi")
    out.op("cmp", "-8(%rsp)", "%rsi")
    out.op("jne", rows)
    for j in range(w):
        out.op("mov", win[j], mem("%rdi", j))
    for reg in reversed(saved):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def rows_file():
    out = Out()
    preamble(out, ROWS_ABOUT)
    for kind in ("mul", "addmul", "submul"):
        rows_row(out, kind)
    rows_basecase(out)
    rows_window(out, 8)
    rows_window(out, 4)
    trailer(out)
    return out.text()
