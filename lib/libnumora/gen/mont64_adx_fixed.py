"""amd64/mont64_adx_fixed.S: the BMI2/ADX Montgomery product and square
for each fixed size of mont64_sizes.py."""

from mont64_sizes import KARATSUBA_PRODUCT, KARATSUBA_SQUARE, SIZES, STRAIGHT
from x86_64 import SAVED, end, entry, mem, preamble, trailer
from emit import Out

FIXED_ABOUT = """
The BMI2/ADX Montgomery product and square for the fixed sizes of
mont64_sizes.h (contracts in mont64.h).

The double-length value t lives in the kernel's stack frame. The product
forms a b in t; the square forms the cross products a_i a_j (i < j) once,
then doubles them and adds the squares in one pass (the CF chain doubles,
the OF chain adds). At the largest sizes both form t from three products
(squares) of half the size, one level of Karatsuba (the middle one in the
frame above t). Both then reduce: t += m n with m chosen so that the
low half vanishes, two limbs of m at a time (separated operand
scanning), and
r = t / R' - n if that does not borrow, else t / R', selected by cmov on
the borrow.

The product, the reduction and the square's cross products are strips of
eight rows:
t[s ..] += sum_k q_k v 2^(64 k) for eight multipliers q_k (eight limbs of
b, of m, or of a; the square's strip I starts with the triangle of
a[8I + k] a[8I + j], j > k). A window of eight
limbs of t stays in registers (r8-r15) while the strip runs over v a chunk
of eight limbs at a time; step k of a chunk adds q_k v[chunk] at the
window's bottom with mulx and two carry chains (adcx for the low halves,
adox for the high halves), which completes the bottom limb (stored, and
its register, cleared by a move, takes the high half of the last product
and both chains' carries: the limb above the window). The window stays
below 2^512, so q_k v[chunk] + window < 2^576 and the new limb cannot
overflow. Every step starts with a xor that clears
both flags, so no flag dependency runs from one step to the next.
The value t held already joins the window a chunk at a time, eight adds
with one carry, which belongs to the window's bottom limb when the next
chunk starts (or when the strip ends) and joins it then.

The limb layer's plain product of 16 limbs by 16 (limb64.h) is the
product's strips alone, with the caller's r as t.
"""

WIN = ("%r8", "%r9", "%r10", "%r11", "%r12", "%r13", "%r14", "%r15")
CARRY = "%rcx"  # the told sum's carry, waiting for the next chunk
ZERO_W = "%rbp"
V, T = "%rsi", "%rdi"

# Stack frame below the saved registers.
SLOTS = ("R", "N", "N0", "N0H", "LEFT", "BPTR", "VSTART", "TSTART", "STRIPS", "CHUNKS", "REM",
         "PCARRY")
SLOT = {name: 8 * i for i, name in enumerate(SLOTS)}
MUL0 = 8 * len(SLOTS)  # the strip's eight multipliers
T_AREA = MUL0 + 64


def slot(name):
    return "%d(%%rsp)" % SLOT[name] if SLOT[name] else "(%rsp)"


def mul_slot(k):
    return "%d(%%rsp)" % (MUL0 + 8 * k)


def frame_size(L, karatsuba=False):
    return T_AREA + 16 * L + (8 * L + KARA_SLOTS if karatsuba else 0)


def step_full(out, win, k, store_bottom, form_m, q=None):
    """Step k of a full chunk: window += q_k v[0 .. 8) at its bottom.
    form_m: the reduction's first chunk, where q_k = m_k is formed. Two at
    a time, from the window's two bottom limbs x before step k (k even):
    m_k + 2^64 m_(k+1) = x n0' mod 2^128, the one multiple of n that clears
    both limbs, as the two one-limb steps would find it; n0' = n0 + 2^64
    N0H is -1/n mod 2^128. So m_(k+1) waits for nothing step k adds, and
    the chain from one m through its products to the next (11 cycles a
    step, where the step's products take 8) is paid once a pair. m_(k+1)
    waits in rcx, which holds no carry until the chunk ends. q: where q_k
    is read, if not from its slot."""
    if form_m and k % 2 == 0:
        # m_k = lo(x0 n0); m_(k+1) = hi(x0 n0) + x0 N0H + x1 n0
        out.op("mov", win[0], "%rdx")
        out.op("mulx", slot("N0"), "%rax", "%rcx")
        out.op("imul", slot("N0H"), "%rdx")
        out.op("add", "%rdx", "%rcx")
        out.op("mov", win[1], "%rdx")
        out.op("imul", slot("N0"), "%rdx")
        out.op("add", "%rdx", "%rcx")
        out.op("mov", "%rcx", mul_slot(k + 1))
        out.op("mov", "%rax", "%rdx")
        out.op("mov", "%rdx", mul_slot(k))
    elif form_m:
        out.op("mov", "%rcx", "%rdx")
        if k == 7:
            out.op("xor", "%ecx", "%ecx")  # CARRY again
    else:
        out.op("mov", q or mul_slot(k), "%rdx")
    out.op("xor", "%ebp", "%ebp")
    for j in range(7):
        out.op("mulx", mem(V, j), "%rax", "%rbx")
        out.op("adcx", "%rax", win[j])
        if j == 0 and store_bottom:
            out.op("mov", win[0], mem(T, k))
        out.op("adox", "%rbx", win[j + 1])
    last_product(out, win)
    return win[1:] + win[:1]


def last_product(out, win):
    """A step's product with v_7: the limb above the window starts from
    zero by a move (win[0], done with), takes the high half on the OF
    chain, which absorbs that chain's carry, and the CF chain's carry
    last: one add after the products instead of two (1 % on the kernels)."""
    out.op("mov", ZERO_W, win[0])
    out.op("mulx", mem(V, 7), "%rax", "%rbx")
    out.op("adcx", "%rax", win[7])
    out.op("adox", "%rbx", win[0])
    out.op("adcx", ZERO_W, win[0])


def step_diagonal(out, win, k, direct=False):
    """Step k of the square's first chunk: q_k = v_k times v_j, j > k only
    (direct: q_k read from v, not from its slot)."""
    out.op("mov", win[0], mem(T, k))  # nothing more reaches limb k
    if k == 7:
        out.op("xor", win[0] + "d", win[0] + "d")
        return win[1:] + win[:1]
    out.op("mov", mem(V, k) if direct else mul_slot(k), "%rdx")
    out.op("xor", "%ebp", "%ebp")
    for j in range(k + 1, 7):
        out.op("mulx", mem(V, j), "%rax", "%rbx")
        out.op("adcx", "%rax", win[j])
        out.op("adox", "%rbx", win[j + 1])
    last_product(out, win)
    return win[1:] + win[:1]


def next_chunk(out, win):
    """Move to the next chunk: the value t holds there joins the window."""
    out.op("lea", "64(%s)" % V, V)
    out.op("lea", "64(%s)" % T, T)
    out.op("bt", "$0", CARRY)  # CF = the last sum's carry
    for j, reg in enumerate(win):
        out.op("adc", mem(T, j), reg)
    out.op("mov", "$0", "%ecx")
    out.op("adc", "$0", CARRY)


def strip(out, L, kind, straight, fresh=False, chunks=None, keep_top=False, held=False,
          first=False, last=False, defer=False):
    """One strip. kind: "product" (q = b[8I ..]), "reduce" (q = m, formed
    from the bottom limbs of the first chunk), "square" (q = a[8I ..],
    v = a[8I ..], first chunk a triangle). The strip's v and t start at
    VSTART and TSTART; full chunks: L/8 - 1, or REM for the square.
    held: the window holds t's first eight limbs already; keep_top: the
    top eight limbs stay in the window, not stored."""
    out.op("mov", slot("VSTART"), V)
    out.op("mov", slot("TSTART"), T)
    if kind == "product":
        out.op("mov", slot("BPTR"), "%rax")
        for k in range(8):
            out.op("mov", mem("%rax", k), "%rdx")
            out.op("mov", "%rdx", mul_slot(k))
    elif kind == "square" and chunks is None:
        for k in range(8):
            out.op("mov", mem(V, k), "%rdx")
            out.op("mov", "%rdx", mul_slot(k))
    # Straight square strips read q_k = a[8I + k] from v itself, at an
    # offset from v's chunk.
    direct = kind == "square" and chunks is not None
    chunk_no = 0
    win = list(WIN)
    for j, reg in enumerate(win):
        if fresh:
            out.op("xor", reg + "d", reg + "d")
        elif not held:
            out.op("mov", mem(T, j), reg)
    out.op("xor", "%ecx", "%ecx")
    for k in range(8):
        if kind == "square":
            win = step_diagonal(out, win, k, direct)
        else:
            win = step_full(out, win, k, store_bottom=(kind == "product"), form_m=(kind == "reduce"))

    def chunk():
        nonlocal win, chunk_no
        chunk_no += 1
        if fresh:
            out.op("lea", "64(%s)" % V, V)
            out.op("lea", "64(%s)" % T, T)
        else:
            next_chunk(out, win)
        for k in range(8):
            q = mem(V, k - 8 * chunk_no) if direct else None
            win = step_full(out, win, k, store_bottom=True, form_m=False, q=q)

    if chunks is not None:
        for _ in range(chunks):
            chunk()
    elif kind == "square" or not straight:
        top, done = out.label("chunk"), out.label("chunks_done")
        if kind == "square":
            out.op("mov", slot("REM"), "%rax")
            out.op("mov", "%rax", slot("CHUNKS"))
        else:
            out.op("movq", "$%d" % (L // 8 - 1), slot("CHUNKS"))
        out("\t.p2align 4")
        out("%s:" % top)
        out.op("cmpq", "$0", slot("CHUNKS"))
        out.op("je", done)
        chunk()
        out.op("decq", slot("CHUNKS"))
        out.op("jmp", top)
        out("%s:" % done)
    else:
        for _ in range(L // 8 - 1):
            chunk()
    # The strip's top eight limbs.
    out.op("lea", "64(%s)" % V, V)
    out.op("lea", "64(%s)" % T, T)
    if kind == "reduce" and first:
        # t held these limbs too; the lowest also takes the last sum's
        # carry (no strip before left one above its window): one chain.
        out.op("bt", "$0", CARRY)
        for j, reg in enumerate(win):
            out.op("adc", mem(T, j), reg)
        out.op("mov", "$0", "%ecx")
        out.op("adc", "$0", CARRY)
        out.op("mov", CARRY, slot("LEFT"))
    elif kind == "reduce":
        # t held these limbs too; the lowest also takes the last sum's
        # carry and the carry the last strip left above its window (and,
        # in the last strip, the carry the product's last strip left).
        out.op("add", slot("LEFT"), CARRY)
        if last and defer:
            out.op("add", slot("PCARRY"), CARRY)
        out.op("xor", "%ebp", "%ebp")
        for j, reg in enumerate(win):
            out.op("adcx", mem(T, j), reg)
            out.op("adox", CARRY if j == 0 else ZERO_W, reg)
        out.op("mov", "$0", "%ecx")
        out.op("adcx", ZERO_W, CARRY)
        out.op("adox", ZERO_W, CARRY)
        out.op("mov", CARRY, slot("LEFT"))
    elif fresh or chunks == 0:
        # Nothing was there, and no chunk joined a sum, so no carry waits.
        pass
    elif last and defer:
        # The product's last strip: its limbs are read again only by the
        # reduction's last strip, which takes the last sum's carry.
        out.op("mov", CARRY, slot("PCARRY"))
    else:
        # Nothing was there; the last sum's carry joins, and the value so
        # far fits, so nothing is left over.
        out.op("add", CARRY, win[0])
        for reg in win[1:]:
            out.op("adc", "$0", reg)
    if not keep_top:
        for j, reg in enumerate(win):
            out.op("mov", reg, mem(T, j))
    assert win == list(WIN)


def strips(out, L, kind, straight, defer=False):
    """The strips of a product, reduction or square; straight code knows
    its first and last strip (defer: see reduce)."""
    count = L // 8
    if kind == "square" and straight:
        # Strip I: its triangle and L/8 - 1 - I full chunks; the first finds
        # t empty, and no strip finds anything above its own top limbs.
        for I in range(count):
            # The last strip starts from the window the one before ends
            # with (limbs 2L - 16 .. 2L - 8), and ends with t's top eight
            # limbs, which the doubling pass takes from the window.
            strip(out, L, kind, straight, fresh=(I == 0), chunks=count - 1 - I,
                  keep_top=(I >= count - 2), held=(I == count - 1 and I > 0))
            advance(out, kind)
        return
    if kind in ("product", "square"):
        # The first finds t empty (the square's later strips read only
        # limbs the one before wrote, so t is never cleared).
        strip(out, L, kind, straight, fresh=True)
        advance(out, kind)
        count -= 1
    if straight:
        for i in range(count):
            first = kind == "reduce" and i == 0
            strip(out, L, kind, straight, first=first, last=(i == count - 1), defer=defer)
            advance(out, kind)
        return
    if kind == "square":
        # The last strip, a triangle only, written out after the loop: it
        # starts from the window the loop's last strip ends with and leaves
        # t's top eight limbs in the window.
        count -= 1
    assert count > 0
    top = out.label("strip")
    out.op("movq", "$%d" % count, slot("STRIPS"))
    out("\t.p2align 4")
    out("%s:" % top)
    strip(out, L, kind, straight)
    advance(out, kind)
    out.op("decq", slot("STRIPS"))
    out.op("jnz", top)
    if kind == "square":
        strip(out, L, kind, straight, chunks=0, keep_top=True, held=True)
        advance(out, kind)


def advance(out, kind):
    if kind == "square":
        out.op("addq", "$64", slot("VSTART"))
        out.op("addq", "$128", slot("TSTART"))
        out.op("decq", slot("REM"))
    else:
        out.op("addq", "$64", slot("TSTART"))
        if kind == "product":
            out.op("addq", "$64", slot("BPTR"))


def prologue(out, name, L, karatsuba=False):
    entry(out, name)
    for reg in SAVED:
        out.op("push", reg)
    out.op("sub", "$%d" % frame_size(L, karatsuba), "%rsp")


def epilogue(out, name, L, karatsuba=False):
    out.op("add", "$%d" % frame_size(L, karatsuba), "%rsp")
    for reg in reversed(SAVED):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def reduce(out, L, straight, defer=False):
    """t += m n; t[L .. 2L) and LEFT (the top limb) hold t / R' < 2n.
    defer: straight code whose product's last strip left its last sum's
    carry in PCARRY, not in its top limbs, which only the reduction's last
    strip reads again (it takes the carry there)."""
    # N0H, the high limb of -1/n mod 2^128, by one Newton step from n0:
    # y (2 + n y) with y = n0, whose low limb stays n0, high limb
    # n0 (hi(n_0 n0) + n_1 n0 + 1) (n n0 = -1 mod 2^64 makes the low limb
    # of 2 + n y equal 1, with a carry).
    out.op("mov", slot("N0"), "%rdx")
    out.op("mov", slot("N"), "%rax")
    out.op("mulx", "(%rax)", "%rbx", "%rcx")
    out.op("mov", "8(%rax)", "%rbx")
    out.op("imul", "%rdx", "%rbx")
    out.op("lea", "1(%rcx,%rbx)", "%rcx")
    out.op("imul", "%rdx", "%rcx")
    out.op("mov", "%rcx", slot("N0H"))
    out.op("mov", slot("N"), "%rax")
    out.op("mov", "%rax", slot("VSTART"))
    out.op("lea", "%d(%%rsp)" % T_AREA, "%rax")
    out.op("mov", "%rax", slot("TSTART"))
    out.op("movq", "$0", slot("LEFT"))
    strips(out, L, "reduce", straight, defer=defer)


def finish(out, L):
    """r = u - n if u >= n else u, for u = t[L .. 2L) + 2^(64L) LEFT < 2n.
    The reduction's last strip leaves u's top eight limbs in the window
    (and in t): their differences stay in the window registers."""
    low = L - 8
    out.op("lea", "%d(%%rsp)" % (T_AREA + 8 * L), T)
    out.op("mov", slot("R"), "%rdx")
    out.op("mov", slot("N"), "%rsi")
    out.op("mov", slot("LEFT"), "%rcx")
    for j in range(L):
        op = "sub" if j == 0 else "sbb"
        if j < low:
            out.op("mov", mem(T, j), "%rax")
            out.op(op, mem("%rsi", j), "%rax")
            out.op("mov", "%rax", mem("%rdx", j))
        else:
            out.op(op, mem("%rsi", j), WIN[j - low])
    out.op("sbb", "$0", "%rcx")  # CF: u < n, keep u
    for j in range(L):
        if j < low:
            out.op("mov", mem("%rdx", j), "%rax")
            out.op("cmovc", mem(T, j), "%rax")
            out.op("mov", "%rax", mem("%rdx", j))
        else:
            out.op("cmovc", mem(T, j), WIN[j - low])
            out.op("mov", WIN[j - low], mem("%rdx", j))


def gen_mul(out, L):
    name = "numora_mont64_mul_adx_%d" % L
    straight = L in STRAIGHT
    karatsuba = L in KARATSUBA_PRODUCT
    out("")
    out("// %s(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];" % name)
    out("// scratch is not used.")
    prologue(out, name, L, karatsuba)
    out.op("mov", "%rdi", slot("R"))
    out.op("mov", "%rcx", slot("N"))
    out.op("mov", "%r8", slot("N0"))
    if karatsuba:
        karatsuba_product(out, L)
    else:
        out.op("mov", "%rdx", slot("BPTR"))
        out.op("mov", "%rsi", slot("VSTART"))
        out.op("lea", "%d(%%rsp)" % T_AREA, T)
        out.op("mov", T, slot("TSTART"))
        strips(out, L, "product", straight, defer=straight)
    reduce(out, L, straight, defer=straight and not karatsuba)
    finish(out, L)
    epilogue(out, name, L, karatsuba)


def gen_sqr(out, L):
    name = "numora_mont64_sqr_adx_%d" % L
    straight = L in STRAIGHT
    karatsuba = L in KARATSUBA_SQUARE
    out("")
    out("// %s(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is" % name)
    out("// not used.")
    prologue(out, name, L, karatsuba)
    out.op("mov", "%rdi", slot("R"))
    out.op("mov", "%rdx", slot("N"))
    out.op("mov", "%rcx", slot("N0"))
    if karatsuba:
        karatsuba_square(out, L)
    else:
        out.op("lea", "%d(%%rsp)" % T_AREA, T)
        square_product(out, L)
    reduce(out, L, straight)
    finish(out, L)
    epilogue(out, name, L, karatsuba)


def square_product(out, L):
    """t[0 .. 2L) = a a for a at rsi and t at rdi (T), both in place
    afterwards; t may be any array of 2L limbs, nothing read from it before
    it is written. Uses the slots VSTART, TSTART, REM, CHUNKS and STRIPS."""
    straight = L in STRAIGHT
    out.op("mov", "%rsi", slot("VSTART"))
    out.op("mov", T, slot("TSTART"))
    out.op("movq", "$%d" % (L // 8 - 1), slot("REM"))
    # Strip I: a[8I + k] times a[j], j > 8I + k, at limb 16I.
    strips(out, L, "square", straight)
    out.op("mov", slot("TSTART"), "%rax")
    out.op("lea", "%d(%%rax)" % (-16 * L), T)  # t again
    out.op("mov", slot("VSTART"), "%rax")
    out.op("lea", "%d(%%rax)" % (-8 * L), "%rsi")  # a again
    double_and_add_squares(out, L)


def double_and_add_squares(out, L):
    """t = 2 t + sum a_i^2 2^(128 i), t the cross products (at rdi) and a
    at rsi, t's top eight limbs in the window registers instead (the last
    of them zero), not yet stored."""
    # Twice the cross products plus the squares; limbs 0 and 2L - 1 of t
    # are zero (or unwritten), and a^2 < 2^(128 L) leaves no carry.
    low = 2 * L - 8

    def limb(k, sq):
        if k < low:
            out.op("mov", mem(T, k), "%rcx")
            src = "%rcx"
        else:
            src = WIN[k - low]
        out.op("adcx", src, src)
        out.op("adox", sq, src)
        out.op("mov", src, mem(T, k))

    out.op("xor", "%eax", "%eax")
    for i in range(L):
        out.op("mov", mem("%rsi", i), "%rdx")
        out.op("mulx", "%rdx", "%rax", "%rbx")
        if i == 0:
            out.op("mov", "%rax", mem(T, 0))
        else:
            limb(2 * i, "%rax")
        if i == L - 1:
            out.op("adcx", WIN[7], "%rbx")
            out.op("adox", WIN[7], "%rbx")
            out.op("mov", "%rbx", mem(T, 2 * i + 1))
        else:
            limb(2 * i + 1, "%rbx")


# One level of Karatsuba (Knuth vol. 2, 4.3.3, with the differences' form
# of the middle term) at the sizes of KARATSUBA_PRODUCT (KARATSUBA_SQUARE),
# h = L/2 limbs a half:
# a = a_lo + 2^(64h) a_hi, b likewise, and
#   a b = z0 + 2^(64h) (z0 + z2 - s z1) + 2^(128h) z2,
#   z0 = a_lo b_lo, z2 = a_hi b_hi, z1 = |a_lo - a_hi| |b_lo - b_hi|,
# s = +1 when the two differences have the same sign, -1 otherwise (the
# square: a_lo^2, a_hi^2, |a_lo - a_hi|^2 and s = +1): three products of h
# limbs on the strips (three squares on square_product) in place of one of
# L limbs, which costs four of them. The frame holds, above t, z1 (2h limbs) and KARA_SLOTS:
# the sign mask, the pointer into the table, and the table of the three
# half products' operands and destinations. |a_lo - a_hi| and
# |b_lo - b_hi| wait in t, which the half products z0 and z2 overwrite
# only after z1 has read them. Nothing branches on or is addressed by the
# values: each difference is taken both ways and chosen by cmov on its
# borrow, the middle term adds z1 or its complement chosen by cmov on the
# sign mask.
#
# Bounds. Each difference is below 2^(64h) and z0, z1, z2 below 2^(128h),
# so t = z0 + 2^(128h) z2 is exact in 2L limbs. The middle term
# M = z0 + z2 - s z1 = a_lo b_hi + a_hi b_lo lies in [0, 2^(128h + 1)):
# formed modulo 2^(128h + 64) as z0 + z2 + (z1 xor mask) + (mask & 1) +
# 2^(128h) mask (mask all ones when s = +1, zero when s = -1), its 2h limbs
# and a top word of 0 or 1 are exact. And t + 2^(64h) M = a b < 2^(128L),
# so adding M and the top word at limb h leaves no carry out of t.
KARA_SLOTS = 96  # SIGN, KPTR, the table: three entries of up to 3 pointers (8 bytes spare)


def kara_z(L, j=0):
    """Limb j of z1, above t."""
    return "%d(%%rsp)" % (T_AREA + 16 * L + 8 * j)


def kara_slot(L, name, k=0):
    base = T_AREA + 24 * L
    return "%d(%%rsp)" % (base + {"SIGN": 0, "KPTR": 8, "TABLE": 16}[name] + 8 * k)


def t_limb(j):
    return "%d(%%rsp)" % (T_AREA + 8 * j)


def limb_loop(out, limbs, pointers, step):
    """step(k) for limb k of each chunk of eight of limbs limbs, the chunks
    in a loop on rcx whose control (lea, jrcxz, jmp) leaves every flag
    alone, so carry chains and a condition set before it run through; the
    pointers move on by a chunk each time round (limbs past their start
    after)."""
    out.op("mov", "$%d" % (limbs // 8), "%ecx")
    top, done = out.label("limbs"), out.label("limbs_done")
    out("%s:" % top)
    for k in range(8):
        step(k)
    for reg in pointers:
        out.op("lea", mem(reg, 8), reg)
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", done)
    out.op("jmp", top)
    out("%s:" % done)


def abs_difference(out, h, src, dst, mask):
    """dst[0 .. h) = |src[0 .. h) - src[h .. 2h)|, mask = all ones when the
    high half is the larger, else zero: the low half less the high half
    (its borrow gives mask), then the high half less the low half as
    high + ~low + 1 on the CF chain, taken by cmov on ZF (test mask) where
    the first borrowed; adcx, not and mov leave ZF alone. src and dst end
    as they start; uses rcx, r8 and r9."""
    def low_less_high(k):
        out.op("mov", mem(src, k), "%r8")
        out.op("sbb", mem(src, h + k), "%r8")
        out.op("mov", "%r8", mem(dst, k))

    def high_less_low(k):
        out.op("mov", mem(src, k), "%r9")
        out.op("not", "%r9")
        out.op("mov", mem(src, h + k), "%r8")
        out.op("adcx", "%r9", "%r8")
        out.op("cmovz", mem(dst, k), "%r8")
        out.op("mov", "%r8", mem(dst, k))

    out.op("clc")
    limb_loop(out, h, (src, dst), low_less_high)
    out.op("sbb", mask, mask)
    for reg in (src, dst):
        out.op("lea", mem(reg, -h), reg)
    out.op("test", mask, mask)
    out.op("stc")
    limb_loop(out, h, (src, dst), high_less_low)
    for reg in (src, dst):
        out.op("lea", mem(reg, -h), reg)


def half_products(out, L, entry_limbs, body):
    """body(), the code of one half product, once in a loop over the table's
    three entries of entry_limbs limbs each (KPTR points at the entry)."""
    out.op("lea", kara_slot(L, "TABLE"), "%rax")
    out.op("mov", "%rax", kara_slot(L, "KPTR"))
    top = out.label("half")
    out("\t.p2align 4")
    out("%s:" % top)
    body()
    out.op("mov", kara_slot(L, "KPTR"), "%rax")
    out.op("add", "$%d" % (8 * entry_limbs), "%rax")
    out.op("mov", "%rax", kara_slot(L, "KPTR"))
    out.op("lea", kara_slot(L, "TABLE", 3 * entry_limbs), "%rcx")
    out.op("cmp", "%rcx", "%rax")
    out.op("jne", top)


def karatsuba_middle(out, L, signed):
    """t[h .. 2L) += M, M = z0 + z2 - s z1 (the bounds above). signed: the
    product, s from the sign mask; else the square, s = +1. The first pass
    forms M in z1's place (z0 + z2 on the CF chain, z1 or ~z1 on the OF
    chain, the + 1 of -z1 = ~z1 + 1 as CF's carry in), the second adds it
    at limb h and carries to the top."""
    h = L // 2
    tp, zp = "%rsi", "%rdi"
    out.op("lea", t_limb(0), tp)
    out.op("lea", kara_z(L), zp)
    out.op("xor", "%ebx", "%ebx")
    if signed:
        # neg of the mask: CF = (mask != 0), ZF = (mask == 0), OF = 0.
        out.op("mov", kara_slot(L, "SIGN"), "%rbp")
        out.op("mov", "%rbp", "%rax")
        out.op("neg", "%rax")
    else:
        out.op("mov", "$-1", "%rbp")
        out.op("stc")

    def form(k):
        out.op("mov", mem(tp, k), "%r8")
        out.op("adcx", mem(tp, 2 * h + k), "%r8")
        out.op("mov", mem(zp, k), "%r9")
        out.op("not", "%r9")
        if signed:
            out.op("cmovz", mem(zp, k), "%r9")  # s = -1: z1 itself
        out.op("adox", "%r9", "%r8")
        out.op("mov", "%r8", mem(zp, k))

    limb_loop(out, 2 * h, (tp, zp), form)
    # The top word: mask + both carries, 0 or 1.
    out.op("adcx", "%rbx", "%rbp")
    out.op("adox", "%rbx", "%rbp")
    out.op("lea", t_limb(0), tp)
    out.op("lea", kara_z(L), zp)

    def add(k):
        out.op("mov", mem(zp, k), "%r8")
        out.op("adc", "%r8", mem(tp, h + k))

    out.op("clc")
    limb_loop(out, 2 * h, (tp, zp), add)
    out.op("adc", "%rbp", t_limb(3 * h))
    for j in range(3 * h + 1, 4 * h):
        out.op("adcq", "$0", t_limb(j))


def half_table(out, L, pointers):
    """The half products' table of pointers in the frame: entry k is limb
    `limb` of the array at register `reg`, for (reg, limb) in pointers."""
    for k, (reg, limb) in enumerate(pointers):
        if limb:
            out.op("lea", mem(reg, limb), "%rcx")
            out.op("mov", "%rcx", kara_slot(L, "TABLE", k))
        else:
            out.op("mov", reg, kara_slot(L, "TABLE", k))


def karatsuba_product(out, L):
    """t = a b for a at rsi, b at rdx (the bounds above)."""
    h = L // 2
    straight = h in STRAIGHT
    out.op("lea", t_limb(0), "%rax")
    out.op("lea", kara_z(L), "%rbx")
    # The table: (V, b, t) of z1, z0, z2.
    half_table(out, L, (("%rax", 0), ("%rax", h), ("%rbx", 0),
                        ("%rsi", 0), ("%rdx", 0), ("%rax", 0),
                        ("%rsi", h), ("%rdx", h), ("%rax", 2 * h)))
    abs_difference(out, h, "%rsi", "%rax", "%r11")
    out.op("lea", t_limb(h), "%r10")
    abs_difference(out, h, "%rdx", "%r10", "%r12")
    out.op("xor", "%r12", "%r11")
    out.op("not", "%r11")  # all ones when the differences' signs agree
    out.op("mov", "%r11", kara_slot(L, "SIGN"))

    def body():
        out.op("mov", kara_slot(L, "KPTR"), "%rax")
        for k, name in enumerate(("VSTART", "BPTR", "TSTART")):
            out.op("mov", mem("%rax", k), "%rcx")
            out.op("mov", "%rcx", slot(name))
        strips(out, h, "product", straight)

    half_products(out, L, 3, body)
    karatsuba_middle(out, L, signed=True)


def karatsuba_square(out, L):
    """t = a a for a at rsi (the bounds above)."""
    h = L // 2
    out.op("lea", t_limb(0), "%rax")
    out.op("lea", kara_z(L), "%rbx")
    # The table: (a, t) of z1, z0, z2.
    half_table(out, L, (("%rax", 0), ("%rbx", 0), ("%rsi", 0), ("%rax", 0),
                        ("%rsi", h), ("%rax", 2 * h)))
    abs_difference(out, h, "%rsi", "%rax", "%r11")

    def body():
        out.op("mov", kara_slot(L, "KPTR"), "%rax")
        out.op("mov", mem("%rax", 0), "%rsi")
        out.op("mov", mem("%rax", 1), T)
        square_product(out, h)

    half_products(out, L, 2, body)
    karatsuba_middle(out, L, signed=False)


# The plain products of the limb layer that run on the product's strips:
# r[0 .. 2L) = u v for u and v of L limbs, in place of the window's two
# pieces and their sum (1.21 against 1.30 cycles a mulx on Zen 5 at 16
# limbs; Karatsuba's pieces at 2048 and 4096 bits are 16 limbs). At 8
# limbs the one window does better (1.26 against 1.41).
PRODUCT_SIZES = (16,)


def gen_product(out, L):
    """The product's strips with r as t: the first strip writes every limb
    it reaches, the second reads what the first wrote, and nothing is
    reduced; r is disjoint from u and v (u may be v)."""
    name = "numora_limb64_mul_%d_adx" % L
    out("")
    out("// %s(r, u, v): rdi rsi rdx." % name)
    prologue(out, name, L)
    out.op("mov", "%rdx", slot("BPTR"))
    out.op("mov", "%rsi", slot("VSTART"))
    out.op("mov", T, slot("TSTART"))
    strips(out, L, "product", straight=True)
    epilogue(out, name, L)


def fixed_file():
    out = Out()
    preamble(out, FIXED_ABOUT)
    for L in SIZES:
        gen_mul(out, L)
        gen_sqr(out, L)
    for L in PRODUCT_SIZES:
        gen_product(out, L)
    trailer(out)
    return out.text()
