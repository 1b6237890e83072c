// Written by lib/libnumora/gen/gen_adx.py; edit that instead.
// The BMI2/ADX Montgomery product and square for the fixed sizes of
// mont64_sizes.h (contracts in mont64.h).
//
// The double-length value t lives in the kernel's stack frame. The product
// forms a b in t; the square forms the cross products a_i a_j (i < j) once,
// then doubles them and adds the squares in one pass (the CF chain doubles,
// the OF chain adds). At the largest sizes both form t from three products
// (squares) of half the size, one level of Karatsuba (the middle one in the
// frame above t). Both then reduce: t += m n with m chosen so that the
// low half vanishes, two limbs of m at a time (separated operand
// scanning), and
// r = t / R' - n if that does not borrow, else t / R', selected by cmov on
// the borrow.
//
// The product, the reduction and the square's cross products are strips of
// eight rows:
// t[s ..] += sum_k q_k v 2^(64 k) for eight multipliers q_k (eight limbs of
// b, of m, or of a; the square's strip I starts with the triangle of
// a[8I + k] a[8I + j], j > k). A window of eight
// limbs of t stays in registers (r8-r15) while the strip runs over v a chunk
// of eight limbs at a time; step k of a chunk adds q_k v[chunk] at the
// window's bottom with mulx and two carry chains (adcx for the low halves,
// adox for the high halves), which completes the bottom limb (stored, and
// its register, cleared by a move, takes the high half of the last product
// and both chains' carries: the limb above the window). The window stays
// below 2^512, so q_k v[chunk] + window < 2^576 and the new limb cannot
// overflow. Every step starts with a xor that clears
// both flags, so no flag dependency runs from one step to the next.
// The value t held already joins the window a chunk at a time, eight adds
// with one carry, which belongs to the window's bottom limb when the next
// chunk starts (or when the strip ends) and joins it then.
//
// The limb layer's plain product of 16 limbs by 16 (limb64.h) is the
// product's strips alone, with the caller's r as t.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

// numora_mont64_mul_adx_8(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_8
	.hidden numora_mont64_mul_adx_8
	.type numora_mont64_mul_adx_8,@function
	.p2align 5
numora_mont64_mul_adx_8:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$288, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	mov	%rdx, 40(%rsp)
	mov	%rsi, 48(%rsp)
	lea	160(%rsp), %rdi
	mov	%rdi, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	lea	224(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	sub	(%rsi), %r8
	sbb	8(%rsi), %r9
	sbb	16(%rsi), %r10
	sbb	24(%rsi), %r11
	sbb	32(%rsi), %r12
	sbb	40(%rsi), %r13
	sbb	48(%rsi), %r14
	sbb	56(%rsi), %r15
	sbb	$0, %rcx
	cmovc	(%rdi), %r8
	mov	%r8, (%rdx)
	cmovc	8(%rdi), %r9
	mov	%r9, 8(%rdx)
	cmovc	16(%rdi), %r10
	mov	%r10, 16(%rdx)
	cmovc	24(%rdi), %r11
	mov	%r11, 24(%rdx)
	cmovc	32(%rdi), %r12
	mov	%r12, 32(%rdx)
	cmovc	40(%rdi), %r13
	mov	%r13, 40(%rdx)
	cmovc	48(%rdi), %r14
	mov	%r14, 48(%rdx)
	cmovc	56(%rdi), %r15
	mov	%r15, 56(%rdx)
	add	$288, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_8, .-numora_mont64_mul_adx_8

// numora_mont64_sqr_adx_8(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_8
	.hidden numora_mont64_sqr_adx_8
	.type numora_mont64_sqr_adx_8,@function
	.p2align 5
numora_mont64_sqr_adx_8:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$288, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$0, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-128(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-64(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 64(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 80(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 96(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 112(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 120(%rdi)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	lea	224(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	sub	(%rsi), %r8
	sbb	8(%rsi), %r9
	sbb	16(%rsi), %r10
	sbb	24(%rsi), %r11
	sbb	32(%rsi), %r12
	sbb	40(%rsi), %r13
	sbb	48(%rsi), %r14
	sbb	56(%rsi), %r15
	sbb	$0, %rcx
	cmovc	(%rdi), %r8
	mov	%r8, (%rdx)
	cmovc	8(%rdi), %r9
	mov	%r9, 8(%rdx)
	cmovc	16(%rdi), %r10
	mov	%r10, 16(%rdx)
	cmovc	24(%rdi), %r11
	mov	%r11, 24(%rdx)
	cmovc	32(%rdi), %r12
	mov	%r12, 32(%rdx)
	cmovc	40(%rdi), %r13
	mov	%r13, 40(%rdx)
	cmovc	48(%rdi), %r14
	mov	%r14, 48(%rdx)
	cmovc	56(%rdi), %r15
	mov	%r15, 56(%rdx)
	add	$288, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_8, .-numora_mont64_sqr_adx_8

// numora_mont64_mul_adx_16(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_16
	.hidden numora_mont64_mul_adx_16
	.type numora_mont64_mul_adx_16,@function
	.p2align 5
numora_mont64_mul_adx_16:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$416, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	mov	%rdx, 40(%rsp)
	mov	%rsi, 48(%rsp)
	lea	160(%rsp), %rdi
	mov	%rdi, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%rcx, 88(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	add	88(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	lea	288(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	sbb	64(%rsi), %r8
	sbb	72(%rsi), %r9
	sbb	80(%rsi), %r10
	sbb	88(%rsi), %r11
	sbb	96(%rsi), %r12
	sbb	104(%rsi), %r13
	sbb	112(%rsi), %r14
	sbb	120(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	cmovc	64(%rdi), %r8
	mov	%r8, 64(%rdx)
	cmovc	72(%rdi), %r9
	mov	%r9, 72(%rdx)
	cmovc	80(%rdi), %r10
	mov	%r10, 80(%rdx)
	cmovc	88(%rdi), %r11
	mov	%r11, 88(%rdx)
	cmovc	96(%rdi), %r12
	mov	%r12, 96(%rdx)
	cmovc	104(%rdi), %r13
	mov	%r13, 104(%rdx)
	cmovc	112(%rdi), %r14
	mov	%r14, 112(%rdx)
	cmovc	120(%rdi), %r15
	mov	%r15, 120(%rdx)
	add	$416, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_16, .-numora_mont64_mul_adx_16

// numora_mont64_sqr_adx_16(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_16
	.hidden numora_mont64_sqr_adx_16
	.type numora_mont64_sqr_adx_16,@function
	.p2align 5
numora_mont64_sqr_adx_16:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$416, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$1, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	-64(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	-56(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	-48(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	-40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	-32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	-24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	-16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	-8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-256(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-128(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 64(%rdi)
	mov	72(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 80(%rdi)
	mov	88(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 96(%rdi)
	mov	104(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 112(%rdi)
	mov	120(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 128(%rdi)
	mov	136(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 144(%rdi)
	mov	152(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 160(%rdi)
	mov	168(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 176(%rdi)
	mov	184(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 192(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 208(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 224(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 240(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 248(%rdi)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	lea	288(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	sbb	64(%rsi), %r8
	sbb	72(%rsi), %r9
	sbb	80(%rsi), %r10
	sbb	88(%rsi), %r11
	sbb	96(%rsi), %r12
	sbb	104(%rsi), %r13
	sbb	112(%rsi), %r14
	sbb	120(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	cmovc	64(%rdi), %r8
	mov	%r8, 64(%rdx)
	cmovc	72(%rdi), %r9
	mov	%r9, 72(%rdx)
	cmovc	80(%rdi), %r10
	mov	%r10, 80(%rdx)
	cmovc	88(%rdi), %r11
	mov	%r11, 88(%rdx)
	cmovc	96(%rdi), %r12
	mov	%r12, 96(%rdx)
	cmovc	104(%rdi), %r13
	mov	%r13, 104(%rdx)
	cmovc	112(%rdi), %r14
	mov	%r14, 112(%rdx)
	cmovc	120(%rdi), %r15
	mov	%r15, 120(%rdx)
	add	$416, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_16, .-numora_mont64_sqr_adx_16

// numora_mont64_mul_adx_24(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_24
	.hidden numora_mont64_mul_adx_24
	.type numora_mont64_mul_adx_24,@function
	.p2align 5
numora_mont64_mul_adx_24:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$544, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	mov	%rdx, 40(%rsp)
	mov	%rsi, 48(%rsp)
	lea	160(%rsp), %rdi
	mov	%rdi, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_1:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_2
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_1
.Lchunks_done_2:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	movq	$2, 64(%rsp)
	.p2align 4
.Lstrip_3:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_4:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_5
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_4
.Lchunks_done_5:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_3
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$3, 64(%rsp)
	.p2align 4
.Lstrip_6:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_7:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_8
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_7
.Lchunks_done_8:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_6
	lea	352(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	sbb	128(%rsi), %r8
	sbb	136(%rsi), %r9
	sbb	144(%rsi), %r10
	sbb	152(%rsi), %r11
	sbb	160(%rsi), %r12
	sbb	168(%rsi), %r13
	sbb	176(%rsi), %r14
	sbb	184(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	cmovc	128(%rdi), %r8
	mov	%r8, 128(%rdx)
	cmovc	136(%rdi), %r9
	mov	%r9, 136(%rdx)
	cmovc	144(%rdi), %r10
	mov	%r10, 144(%rdx)
	cmovc	152(%rdi), %r11
	mov	%r11, 152(%rdx)
	cmovc	160(%rdi), %r12
	mov	%r12, 160(%rdx)
	cmovc	168(%rdi), %r13
	mov	%r13, 168(%rdx)
	cmovc	176(%rdi), %r14
	mov	%r14, 176(%rdx)
	cmovc	184(%rdi), %r15
	mov	%r15, 184(%rdx)
	add	$544, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_24, .-numora_mont64_mul_adx_24

// numora_mont64_sqr_adx_24(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_24
	.hidden numora_mont64_sqr_adx_24
	.type numora_mont64_sqr_adx_24,@function
	.p2align 5
numora_mont64_sqr_adx_24:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$544, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$2, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_9:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_10
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_9
.Lchunks_done_10:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	movq	$1, 64(%rsp)
	.p2align 4
.Lstrip_11:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_12:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_13
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_12
.Lchunks_done_13:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_11
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-384(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-192(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 64(%rdi)
	mov	72(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 80(%rdi)
	mov	88(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 96(%rdi)
	mov	104(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 112(%rdi)
	mov	120(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 128(%rdi)
	mov	136(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 144(%rdi)
	mov	152(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 160(%rdi)
	mov	168(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 176(%rdi)
	mov	184(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 192(%rdi)
	mov	200(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 208(%rdi)
	mov	216(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 224(%rdi)
	mov	232(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 240(%rdi)
	mov	248(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 248(%rdi)
	mov	128(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	256(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 256(%rdi)
	mov	264(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 264(%rdi)
	mov	136(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	272(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 272(%rdi)
	mov	280(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 280(%rdi)
	mov	144(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	288(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 288(%rdi)
	mov	296(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 296(%rdi)
	mov	152(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	304(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 304(%rdi)
	mov	312(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 312(%rdi)
	mov	160(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 320(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 328(%rdi)
	mov	168(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 336(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 344(%rdi)
	mov	176(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 352(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 360(%rdi)
	mov	184(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 368(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 376(%rdi)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$3, 64(%rsp)
	.p2align 4
.Lstrip_14:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_15:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_16
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_15
.Lchunks_done_16:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_14
	lea	352(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	sbb	128(%rsi), %r8
	sbb	136(%rsi), %r9
	sbb	144(%rsi), %r10
	sbb	152(%rsi), %r11
	sbb	160(%rsi), %r12
	sbb	168(%rsi), %r13
	sbb	176(%rsi), %r14
	sbb	184(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	cmovc	128(%rdi), %r8
	mov	%r8, 128(%rdx)
	cmovc	136(%rdi), %r9
	mov	%r9, 136(%rdx)
	cmovc	144(%rdi), %r10
	mov	%r10, 144(%rdx)
	cmovc	152(%rdi), %r11
	mov	%r11, 152(%rdx)
	cmovc	160(%rdi), %r12
	mov	%r12, 160(%rdx)
	cmovc	168(%rdi), %r13
	mov	%r13, 168(%rdx)
	cmovc	176(%rdi), %r14
	mov	%r14, 176(%rdx)
	cmovc	184(%rdi), %r15
	mov	%r15, 184(%rdx)
	add	$544, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_24, .-numora_mont64_sqr_adx_24

// numora_mont64_mul_adx_32(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_32
	.hidden numora_mont64_mul_adx_32
	.type numora_mont64_mul_adx_32,@function
	.p2align 5
numora_mont64_mul_adx_32:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$672, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	mov	%rdx, 40(%rsp)
	mov	%rsi, 48(%rsp)
	lea	160(%rsp), %rdi
	mov	%rdi, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_17:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_18
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_17
.Lchunks_done_18:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	movq	$3, 64(%rsp)
	.p2align 4
.Lstrip_19:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_20:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_21
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_20
.Lchunks_done_21:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_19
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$4, 64(%rsp)
	.p2align 4
.Lstrip_22:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_23:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_24
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_23
.Lchunks_done_24:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_22
	lea	416(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	sbb	192(%rsi), %r8
	sbb	200(%rsi), %r9
	sbb	208(%rsi), %r10
	sbb	216(%rsi), %r11
	sbb	224(%rsi), %r12
	sbb	232(%rsi), %r13
	sbb	240(%rsi), %r14
	sbb	248(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	cmovc	192(%rdi), %r8
	mov	%r8, 192(%rdx)
	cmovc	200(%rdi), %r9
	mov	%r9, 200(%rdx)
	cmovc	208(%rdi), %r10
	mov	%r10, 208(%rdx)
	cmovc	216(%rdi), %r11
	mov	%r11, 216(%rdx)
	cmovc	224(%rdi), %r12
	mov	%r12, 224(%rdx)
	cmovc	232(%rdi), %r13
	mov	%r13, 232(%rdx)
	cmovc	240(%rdi), %r14
	mov	%r14, 240(%rdx)
	cmovc	248(%rdi), %r15
	mov	%r15, 248(%rdx)
	add	$672, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_32, .-numora_mont64_mul_adx_32

// numora_mont64_sqr_adx_32(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_32
	.hidden numora_mont64_sqr_adx_32
	.type numora_mont64_sqr_adx_32,@function
	.p2align 5
numora_mont64_sqr_adx_32:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$1024, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rax
	lea	672(%rsp), %rbx
	mov	%rax, 944(%rsp)
	mov	%rbx, 952(%rsp)
	mov	%rsi, 960(%rsp)
	mov	%rax, 968(%rsp)
	lea	128(%rsi), %rcx
	mov	%rcx, 976(%rsp)
	lea	256(%rax), %rcx
	mov	%rcx, 984(%rsp)
	clc	
	mov	$2, %ecx
.Llimbs_25:
	mov	(%rsi), %r8
	sbb	128(%rsi), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r8
	sbb	136(%rsi), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r8
	sbb	144(%rsi), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r8
	sbb	152(%rsi), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r8
	sbb	160(%rsi), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r8
	sbb	168(%rsi), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r8
	sbb	176(%rsi), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r8
	sbb	184(%rsi), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_26
	jmp	.Llimbs_25
.Llimbs_done_26:
	sbb	%r11, %r11
	lea	-128(%rsi), %rsi
	lea	-128(%rax), %rax
	test	%r11, %r11
	stc	
	mov	$2, %ecx
.Llimbs_27:
	mov	(%rsi), %r9
	not	%r9
	mov	128(%rsi), %r8
	adcx	%r9, %r8
	cmovz	(%rax), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r9
	not	%r9
	mov	136(%rsi), %r8
	adcx	%r9, %r8
	cmovz	8(%rax), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r9
	not	%r9
	mov	144(%rsi), %r8
	adcx	%r9, %r8
	cmovz	16(%rax), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r9
	not	%r9
	mov	152(%rsi), %r8
	adcx	%r9, %r8
	cmovz	24(%rax), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r9
	not	%r9
	mov	160(%rsi), %r8
	adcx	%r9, %r8
	cmovz	32(%rax), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r9
	not	%r9
	mov	168(%rsi), %r8
	adcx	%r9, %r8
	cmovz	40(%rax), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r9
	not	%r9
	mov	176(%rsi), %r8
	adcx	%r9, %r8
	cmovz	48(%rax), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r9
	not	%r9
	mov	184(%rsi), %r8
	adcx	%r9, %r8
	cmovz	56(%rax), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_28
	jmp	.Llimbs_27
.Llimbs_done_28:
	lea	-128(%rsi), %rsi
	lea	-128(%rax), %rax
	lea	944(%rsp), %rax
	mov	%rax, 936(%rsp)
	.p2align 4
.Lhalf_29:
	mov	936(%rsp), %rax
	mov	(%rax), %rsi
	mov	8(%rax), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$1, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	-64(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	-56(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	-48(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	-40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	-32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	-24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	-16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	-8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-256(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-128(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 64(%rdi)
	mov	72(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 80(%rdi)
	mov	88(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 96(%rdi)
	mov	104(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 112(%rdi)
	mov	120(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 128(%rdi)
	mov	136(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 144(%rdi)
	mov	152(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 160(%rdi)
	mov	168(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 176(%rdi)
	mov	184(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 192(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 208(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 224(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 240(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 248(%rdi)
	mov	936(%rsp), %rax
	add	$16, %rax
	mov	%rax, 936(%rsp)
	lea	992(%rsp), %rcx
	cmp	%rcx, %rax
	jne	.Lhalf_29
	lea	160(%rsp), %rsi
	lea	672(%rsp), %rdi
	xor	%ebx, %ebx
	mov	$-1, %rbp
	stc	
	mov	$4, %ecx
.Llimbs_30:
	mov	(%rsi), %r8
	adcx	256(%rsi), %r8
	mov	(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, (%rdi)
	mov	8(%rsi), %r8
	adcx	264(%rsi), %r8
	mov	8(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 8(%rdi)
	mov	16(%rsi), %r8
	adcx	272(%rsi), %r8
	mov	16(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 16(%rdi)
	mov	24(%rsi), %r8
	adcx	280(%rsi), %r8
	mov	24(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 24(%rdi)
	mov	32(%rsi), %r8
	adcx	288(%rsi), %r8
	mov	32(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 32(%rdi)
	mov	40(%rsi), %r8
	adcx	296(%rsi), %r8
	mov	40(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 40(%rdi)
	mov	48(%rsi), %r8
	adcx	304(%rsi), %r8
	mov	48(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 48(%rdi)
	mov	56(%rsi), %r8
	adcx	312(%rsi), %r8
	mov	56(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 56(%rdi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_31
	jmp	.Llimbs_30
.Llimbs_done_31:
	adcx	%rbx, %rbp
	adox	%rbx, %rbp
	lea	160(%rsp), %rsi
	lea	672(%rsp), %rdi
	clc	
	mov	$4, %ecx
.Llimbs_32:
	mov	(%rdi), %r8
	adc	%r8, 128(%rsi)
	mov	8(%rdi), %r8
	adc	%r8, 136(%rsi)
	mov	16(%rdi), %r8
	adc	%r8, 144(%rsi)
	mov	24(%rdi), %r8
	adc	%r8, 152(%rsi)
	mov	32(%rdi), %r8
	adc	%r8, 160(%rsi)
	mov	40(%rdi), %r8
	adc	%r8, 168(%rsi)
	mov	48(%rdi), %r8
	adc	%r8, 176(%rsi)
	mov	56(%rdi), %r8
	adc	%r8, 184(%rsi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_33
	jmp	.Llimbs_32
.Llimbs_done_33:
	adc	%rbp, 544(%rsp)
	adcq	$0, 552(%rsp)
	adcq	$0, 560(%rsp)
	adcq	$0, 568(%rsp)
	adcq	$0, 576(%rsp)
	adcq	$0, 584(%rsp)
	adcq	$0, 592(%rsp)
	adcq	$0, 600(%rsp)
	adcq	$0, 608(%rsp)
	adcq	$0, 616(%rsp)
	adcq	$0, 624(%rsp)
	adcq	$0, 632(%rsp)
	adcq	$0, 640(%rsp)
	adcq	$0, 648(%rsp)
	adcq	$0, 656(%rsp)
	adcq	$0, 664(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$4, 64(%rsp)
	.p2align 4
.Lstrip_34:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_35:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_36
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_35
.Lchunks_done_36:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_34
	lea	416(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	sbb	192(%rsi), %r8
	sbb	200(%rsi), %r9
	sbb	208(%rsi), %r10
	sbb	216(%rsi), %r11
	sbb	224(%rsi), %r12
	sbb	232(%rsi), %r13
	sbb	240(%rsi), %r14
	sbb	248(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	cmovc	192(%rdi), %r8
	mov	%r8, 192(%rdx)
	cmovc	200(%rdi), %r9
	mov	%r9, 200(%rdx)
	cmovc	208(%rdi), %r10
	mov	%r10, 208(%rdx)
	cmovc	216(%rdi), %r11
	mov	%r11, 216(%rdx)
	cmovc	224(%rdi), %r12
	mov	%r12, 224(%rdx)
	cmovc	232(%rdi), %r13
	mov	%r13, 232(%rdx)
	cmovc	240(%rdi), %r14
	mov	%r14, 240(%rdx)
	cmovc	248(%rdi), %r15
	mov	%r15, 248(%rdx)
	add	$1024, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_32, .-numora_mont64_sqr_adx_32

// numora_mont64_mul_adx_48(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_48
	.hidden numora_mont64_mul_adx_48
	.type numora_mont64_mul_adx_48,@function
	.p2align 5
numora_mont64_mul_adx_48:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$1408, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	lea	160(%rsp), %rax
	lea	928(%rsp), %rbx
	mov	%rax, 1328(%rsp)
	lea	192(%rax), %rcx
	mov	%rcx, 1336(%rsp)
	mov	%rbx, 1344(%rsp)
	mov	%rsi, 1352(%rsp)
	mov	%rdx, 1360(%rsp)
	mov	%rax, 1368(%rsp)
	lea	192(%rsi), %rcx
	mov	%rcx, 1376(%rsp)
	lea	192(%rdx), %rcx
	mov	%rcx, 1384(%rsp)
	lea	384(%rax), %rcx
	mov	%rcx, 1392(%rsp)
	clc	
	mov	$3, %ecx
.Llimbs_37:
	mov	(%rsi), %r8
	sbb	192(%rsi), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r8
	sbb	200(%rsi), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r8
	sbb	208(%rsi), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r8
	sbb	216(%rsi), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r8
	sbb	224(%rsi), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r8
	sbb	232(%rsi), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r8
	sbb	240(%rsi), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r8
	sbb	248(%rsi), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_38
	jmp	.Llimbs_37
.Llimbs_done_38:
	sbb	%r11, %r11
	lea	-192(%rsi), %rsi
	lea	-192(%rax), %rax
	test	%r11, %r11
	stc	
	mov	$3, %ecx
.Llimbs_39:
	mov	(%rsi), %r9
	not	%r9
	mov	192(%rsi), %r8
	adcx	%r9, %r8
	cmovz	(%rax), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r9
	not	%r9
	mov	200(%rsi), %r8
	adcx	%r9, %r8
	cmovz	8(%rax), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r9
	not	%r9
	mov	208(%rsi), %r8
	adcx	%r9, %r8
	cmovz	16(%rax), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r9
	not	%r9
	mov	216(%rsi), %r8
	adcx	%r9, %r8
	cmovz	24(%rax), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r9
	not	%r9
	mov	224(%rsi), %r8
	adcx	%r9, %r8
	cmovz	32(%rax), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r9
	not	%r9
	mov	232(%rsi), %r8
	adcx	%r9, %r8
	cmovz	40(%rax), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r9
	not	%r9
	mov	240(%rsi), %r8
	adcx	%r9, %r8
	cmovz	48(%rax), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r9
	not	%r9
	mov	248(%rsi), %r8
	adcx	%r9, %r8
	cmovz	56(%rax), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_40
	jmp	.Llimbs_39
.Llimbs_done_40:
	lea	-192(%rsi), %rsi
	lea	-192(%rax), %rax
	lea	352(%rsp), %r10
	clc	
	mov	$3, %ecx
.Llimbs_41:
	mov	(%rdx), %r8
	sbb	192(%rdx), %r8
	mov	%r8, (%r10)
	mov	8(%rdx), %r8
	sbb	200(%rdx), %r8
	mov	%r8, 8(%r10)
	mov	16(%rdx), %r8
	sbb	208(%rdx), %r8
	mov	%r8, 16(%r10)
	mov	24(%rdx), %r8
	sbb	216(%rdx), %r8
	mov	%r8, 24(%r10)
	mov	32(%rdx), %r8
	sbb	224(%rdx), %r8
	mov	%r8, 32(%r10)
	mov	40(%rdx), %r8
	sbb	232(%rdx), %r8
	mov	%r8, 40(%r10)
	mov	48(%rdx), %r8
	sbb	240(%rdx), %r8
	mov	%r8, 48(%r10)
	mov	56(%rdx), %r8
	sbb	248(%rdx), %r8
	mov	%r8, 56(%r10)
	lea	64(%rdx), %rdx
	lea	64(%r10), %r10
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_42
	jmp	.Llimbs_41
.Llimbs_done_42:
	sbb	%r12, %r12
	lea	-192(%rdx), %rdx
	lea	-192(%r10), %r10
	test	%r12, %r12
	stc	
	mov	$3, %ecx
.Llimbs_43:
	mov	(%rdx), %r9
	not	%r9
	mov	192(%rdx), %r8
	adcx	%r9, %r8
	cmovz	(%r10), %r8
	mov	%r8, (%r10)
	mov	8(%rdx), %r9
	not	%r9
	mov	200(%rdx), %r8
	adcx	%r9, %r8
	cmovz	8(%r10), %r8
	mov	%r8, 8(%r10)
	mov	16(%rdx), %r9
	not	%r9
	mov	208(%rdx), %r8
	adcx	%r9, %r8
	cmovz	16(%r10), %r8
	mov	%r8, 16(%r10)
	mov	24(%rdx), %r9
	not	%r9
	mov	216(%rdx), %r8
	adcx	%r9, %r8
	cmovz	24(%r10), %r8
	mov	%r8, 24(%r10)
	mov	32(%rdx), %r9
	not	%r9
	mov	224(%rdx), %r8
	adcx	%r9, %r8
	cmovz	32(%r10), %r8
	mov	%r8, 32(%r10)
	mov	40(%rdx), %r9
	not	%r9
	mov	232(%rdx), %r8
	adcx	%r9, %r8
	cmovz	40(%r10), %r8
	mov	%r8, 40(%r10)
	mov	48(%rdx), %r9
	not	%r9
	mov	240(%rdx), %r8
	adcx	%r9, %r8
	cmovz	48(%r10), %r8
	mov	%r8, 48(%r10)
	mov	56(%rdx), %r9
	not	%r9
	mov	248(%rdx), %r8
	adcx	%r9, %r8
	cmovz	56(%r10), %r8
	mov	%r8, 56(%r10)
	lea	64(%rdx), %rdx
	lea	64(%r10), %r10
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_44
	jmp	.Llimbs_43
.Llimbs_done_44:
	lea	-192(%rdx), %rdx
	lea	-192(%r10), %r10
	xor	%r12, %r11
	not	%r11
	mov	%r11, 1312(%rsp)
	lea	1328(%rsp), %rax
	mov	%rax, 1320(%rsp)
	.p2align 4
.Lhalf_45:
	mov	1320(%rsp), %rax
	mov	(%rax), %rcx
	mov	%rcx, 48(%rsp)
	mov	8(%rax), %rcx
	mov	%rcx, 40(%rsp)
	mov	16(%rax), %rcx
	mov	%rcx, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_46:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_47
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_46
.Lchunks_done_47:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	movq	$2, 64(%rsp)
	.p2align 4
.Lstrip_48:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$2, 72(%rsp)
	.p2align 4
.Lchunk_49:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_50
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_49
.Lchunks_done_50:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_48
	mov	1320(%rsp), %rax
	add	$24, %rax
	mov	%rax, 1320(%rsp)
	lea	1400(%rsp), %rcx
	cmp	%rcx, %rax
	jne	.Lhalf_45
	lea	160(%rsp), %rsi
	lea	928(%rsp), %rdi
	xor	%ebx, %ebx
	mov	1312(%rsp), %rbp
	mov	%rbp, %rax
	neg	%rax
	mov	$6, %ecx
.Llimbs_51:
	mov	(%rsi), %r8
	adcx	384(%rsi), %r8
	mov	(%rdi), %r9
	not	%r9
	cmovz	(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, (%rdi)
	mov	8(%rsi), %r8
	adcx	392(%rsi), %r8
	mov	8(%rdi), %r9
	not	%r9
	cmovz	8(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 8(%rdi)
	mov	16(%rsi), %r8
	adcx	400(%rsi), %r8
	mov	16(%rdi), %r9
	not	%r9
	cmovz	16(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 16(%rdi)
	mov	24(%rsi), %r8
	adcx	408(%rsi), %r8
	mov	24(%rdi), %r9
	not	%r9
	cmovz	24(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 24(%rdi)
	mov	32(%rsi), %r8
	adcx	416(%rsi), %r8
	mov	32(%rdi), %r9
	not	%r9
	cmovz	32(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 32(%rdi)
	mov	40(%rsi), %r8
	adcx	424(%rsi), %r8
	mov	40(%rdi), %r9
	not	%r9
	cmovz	40(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 40(%rdi)
	mov	48(%rsi), %r8
	adcx	432(%rsi), %r8
	mov	48(%rdi), %r9
	not	%r9
	cmovz	48(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 48(%rdi)
	mov	56(%rsi), %r8
	adcx	440(%rsi), %r8
	mov	56(%rdi), %r9
	not	%r9
	cmovz	56(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 56(%rdi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_52
	jmp	.Llimbs_51
.Llimbs_done_52:
	adcx	%rbx, %rbp
	adox	%rbx, %rbp
	lea	160(%rsp), %rsi
	lea	928(%rsp), %rdi
	clc	
	mov	$6, %ecx
.Llimbs_53:
	mov	(%rdi), %r8
	adc	%r8, 192(%rsi)
	mov	8(%rdi), %r8
	adc	%r8, 200(%rsi)
	mov	16(%rdi), %r8
	adc	%r8, 208(%rsi)
	mov	24(%rdi), %r8
	adc	%r8, 216(%rsi)
	mov	32(%rdi), %r8
	adc	%r8, 224(%rsi)
	mov	40(%rdi), %r8
	adc	%r8, 232(%rsi)
	mov	48(%rdi), %r8
	adc	%r8, 240(%rsi)
	mov	56(%rdi), %r8
	adc	%r8, 248(%rsi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_54
	jmp	.Llimbs_53
.Llimbs_done_54:
	adc	%rbp, 736(%rsp)
	adcq	$0, 744(%rsp)
	adcq	$0, 752(%rsp)
	adcq	$0, 760(%rsp)
	adcq	$0, 768(%rsp)
	adcq	$0, 776(%rsp)
	adcq	$0, 784(%rsp)
	adcq	$0, 792(%rsp)
	adcq	$0, 800(%rsp)
	adcq	$0, 808(%rsp)
	adcq	$0, 816(%rsp)
	adcq	$0, 824(%rsp)
	adcq	$0, 832(%rsp)
	adcq	$0, 840(%rsp)
	adcq	$0, 848(%rsp)
	adcq	$0, 856(%rsp)
	adcq	$0, 864(%rsp)
	adcq	$0, 872(%rsp)
	adcq	$0, 880(%rsp)
	adcq	$0, 888(%rsp)
	adcq	$0, 896(%rsp)
	adcq	$0, 904(%rsp)
	adcq	$0, 912(%rsp)
	adcq	$0, 920(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$6, 64(%rsp)
	.p2align 4
.Lstrip_55:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$5, 72(%rsp)
	.p2align 4
.Lchunk_56:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_57
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_56
.Lchunks_done_57:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_55
	lea	544(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	sbb	320(%rsi), %r8
	sbb	328(%rsi), %r9
	sbb	336(%rsi), %r10
	sbb	344(%rsi), %r11
	sbb	352(%rsi), %r12
	sbb	360(%rsi), %r13
	sbb	368(%rsi), %r14
	sbb	376(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 312(%rdx)
	cmovc	320(%rdi), %r8
	mov	%r8, 320(%rdx)
	cmovc	328(%rdi), %r9
	mov	%r9, 328(%rdx)
	cmovc	336(%rdi), %r10
	mov	%r10, 336(%rdx)
	cmovc	344(%rdi), %r11
	mov	%r11, 344(%rdx)
	cmovc	352(%rdi), %r12
	mov	%r12, 352(%rdx)
	cmovc	360(%rdi), %r13
	mov	%r13, 360(%rdx)
	cmovc	368(%rdi), %r14
	mov	%r14, 368(%rdx)
	cmovc	376(%rdi), %r15
	mov	%r15, 376(%rdx)
	add	$1408, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_48, .-numora_mont64_mul_adx_48

// numora_mont64_sqr_adx_48(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_48
	.hidden numora_mont64_sqr_adx_48
	.type numora_mont64_sqr_adx_48,@function
	.p2align 5
numora_mont64_sqr_adx_48:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$1408, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rax
	lea	928(%rsp), %rbx
	mov	%rax, 1328(%rsp)
	mov	%rbx, 1336(%rsp)
	mov	%rsi, 1344(%rsp)
	mov	%rax, 1352(%rsp)
	lea	192(%rsi), %rcx
	mov	%rcx, 1360(%rsp)
	lea	384(%rax), %rcx
	mov	%rcx, 1368(%rsp)
	clc	
	mov	$3, %ecx
.Llimbs_58:
	mov	(%rsi), %r8
	sbb	192(%rsi), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r8
	sbb	200(%rsi), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r8
	sbb	208(%rsi), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r8
	sbb	216(%rsi), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r8
	sbb	224(%rsi), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r8
	sbb	232(%rsi), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r8
	sbb	240(%rsi), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r8
	sbb	248(%rsi), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_59
	jmp	.Llimbs_58
.Llimbs_done_59:
	sbb	%r11, %r11
	lea	-192(%rsi), %rsi
	lea	-192(%rax), %rax
	test	%r11, %r11
	stc	
	mov	$3, %ecx
.Llimbs_60:
	mov	(%rsi), %r9
	not	%r9
	mov	192(%rsi), %r8
	adcx	%r9, %r8
	cmovz	(%rax), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r9
	not	%r9
	mov	200(%rsi), %r8
	adcx	%r9, %r8
	cmovz	8(%rax), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r9
	not	%r9
	mov	208(%rsi), %r8
	adcx	%r9, %r8
	cmovz	16(%rax), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r9
	not	%r9
	mov	216(%rsi), %r8
	adcx	%r9, %r8
	cmovz	24(%rax), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r9
	not	%r9
	mov	224(%rsi), %r8
	adcx	%r9, %r8
	cmovz	32(%rax), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r9
	not	%r9
	mov	232(%rsi), %r8
	adcx	%r9, %r8
	cmovz	40(%rax), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r9
	not	%r9
	mov	240(%rsi), %r8
	adcx	%r9, %r8
	cmovz	48(%rax), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r9
	not	%r9
	mov	248(%rsi), %r8
	adcx	%r9, %r8
	cmovz	56(%rax), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_61
	jmp	.Llimbs_60
.Llimbs_done_61:
	lea	-192(%rsi), %rsi
	lea	-192(%rax), %rax
	lea	1328(%rsp), %rax
	mov	%rax, 1320(%rsp)
	.p2align 4
.Lhalf_62:
	mov	1320(%rsp), %rax
	mov	(%rax), %rsi
	mov	8(%rax), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$2, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_63:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_64
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_63
.Lchunks_done_64:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	movq	$1, 64(%rsp)
	.p2align 4
.Lstrip_65:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_66:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_67
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_66
.Lchunks_done_67:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_65
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-384(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-192(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 64(%rdi)
	mov	72(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 80(%rdi)
	mov	88(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 96(%rdi)
	mov	104(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 112(%rdi)
	mov	120(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 128(%rdi)
	mov	136(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 144(%rdi)
	mov	152(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 160(%rdi)
	mov	168(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 176(%rdi)
	mov	184(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 192(%rdi)
	mov	200(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 208(%rdi)
	mov	216(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 224(%rdi)
	mov	232(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 240(%rdi)
	mov	248(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 248(%rdi)
	mov	128(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	256(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 256(%rdi)
	mov	264(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 264(%rdi)
	mov	136(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	272(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 272(%rdi)
	mov	280(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 280(%rdi)
	mov	144(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	288(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 288(%rdi)
	mov	296(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 296(%rdi)
	mov	152(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	304(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 304(%rdi)
	mov	312(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 312(%rdi)
	mov	160(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 320(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 328(%rdi)
	mov	168(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 336(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 344(%rdi)
	mov	176(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 352(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 360(%rdi)
	mov	184(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 368(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 376(%rdi)
	mov	1320(%rsp), %rax
	add	$16, %rax
	mov	%rax, 1320(%rsp)
	lea	1376(%rsp), %rcx
	cmp	%rcx, %rax
	jne	.Lhalf_62
	lea	160(%rsp), %rsi
	lea	928(%rsp), %rdi
	xor	%ebx, %ebx
	mov	$-1, %rbp
	stc	
	mov	$6, %ecx
.Llimbs_68:
	mov	(%rsi), %r8
	adcx	384(%rsi), %r8
	mov	(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, (%rdi)
	mov	8(%rsi), %r8
	adcx	392(%rsi), %r8
	mov	8(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 8(%rdi)
	mov	16(%rsi), %r8
	adcx	400(%rsi), %r8
	mov	16(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 16(%rdi)
	mov	24(%rsi), %r8
	adcx	408(%rsi), %r8
	mov	24(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 24(%rdi)
	mov	32(%rsi), %r8
	adcx	416(%rsi), %r8
	mov	32(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 32(%rdi)
	mov	40(%rsi), %r8
	adcx	424(%rsi), %r8
	mov	40(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 40(%rdi)
	mov	48(%rsi), %r8
	adcx	432(%rsi), %r8
	mov	48(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 48(%rdi)
	mov	56(%rsi), %r8
	adcx	440(%rsi), %r8
	mov	56(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 56(%rdi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_69
	jmp	.Llimbs_68
.Llimbs_done_69:
	adcx	%rbx, %rbp
	adox	%rbx, %rbp
	lea	160(%rsp), %rsi
	lea	928(%rsp), %rdi
	clc	
	mov	$6, %ecx
.Llimbs_70:
	mov	(%rdi), %r8
	adc	%r8, 192(%rsi)
	mov	8(%rdi), %r8
	adc	%r8, 200(%rsi)
	mov	16(%rdi), %r8
	adc	%r8, 208(%rsi)
	mov	24(%rdi), %r8
	adc	%r8, 216(%rsi)
	mov	32(%rdi), %r8
	adc	%r8, 224(%rsi)
	mov	40(%rdi), %r8
	adc	%r8, 232(%rsi)
	mov	48(%rdi), %r8
	adc	%r8, 240(%rsi)
	mov	56(%rdi), %r8
	adc	%r8, 248(%rsi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_71
	jmp	.Llimbs_70
.Llimbs_done_71:
	adc	%rbp, 736(%rsp)
	adcq	$0, 744(%rsp)
	adcq	$0, 752(%rsp)
	adcq	$0, 760(%rsp)
	adcq	$0, 768(%rsp)
	adcq	$0, 776(%rsp)
	adcq	$0, 784(%rsp)
	adcq	$0, 792(%rsp)
	adcq	$0, 800(%rsp)
	adcq	$0, 808(%rsp)
	adcq	$0, 816(%rsp)
	adcq	$0, 824(%rsp)
	adcq	$0, 832(%rsp)
	adcq	$0, 840(%rsp)
	adcq	$0, 848(%rsp)
	adcq	$0, 856(%rsp)
	adcq	$0, 864(%rsp)
	adcq	$0, 872(%rsp)
	adcq	$0, 880(%rsp)
	adcq	$0, 888(%rsp)
	adcq	$0, 896(%rsp)
	adcq	$0, 904(%rsp)
	adcq	$0, 912(%rsp)
	adcq	$0, 920(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$6, 64(%rsp)
	.p2align 4
.Lstrip_72:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$5, 72(%rsp)
	.p2align 4
.Lchunk_73:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_74
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_73
.Lchunks_done_74:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_72
	lea	544(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	sbb	320(%rsi), %r8
	sbb	328(%rsi), %r9
	sbb	336(%rsi), %r10
	sbb	344(%rsi), %r11
	sbb	352(%rsi), %r12
	sbb	360(%rsi), %r13
	sbb	368(%rsi), %r14
	sbb	376(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 312(%rdx)
	cmovc	320(%rdi), %r8
	mov	%r8, 320(%rdx)
	cmovc	328(%rdi), %r9
	mov	%r9, 328(%rdx)
	cmovc	336(%rdi), %r10
	mov	%r10, 336(%rdx)
	cmovc	344(%rdi), %r11
	mov	%r11, 344(%rdx)
	cmovc	352(%rdi), %r12
	mov	%r12, 352(%rdx)
	cmovc	360(%rdi), %r13
	mov	%r13, 360(%rdx)
	cmovc	368(%rdi), %r14
	mov	%r14, 368(%rdx)
	cmovc	376(%rdi), %r15
	mov	%r15, 376(%rdx)
	add	$1408, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_48, .-numora_mont64_sqr_adx_48

// numora_mont64_mul_adx_64(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];
// scratch is not used.

	.globl numora_mont64_mul_adx_64
	.hidden numora_mont64_mul_adx_64
	.type numora_mont64_mul_adx_64,@function
	.p2align 5
numora_mont64_mul_adx_64:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$1792, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	lea	160(%rsp), %rax
	lea	1184(%rsp), %rbx
	mov	%rax, 1712(%rsp)
	lea	256(%rax), %rcx
	mov	%rcx, 1720(%rsp)
	mov	%rbx, 1728(%rsp)
	mov	%rsi, 1736(%rsp)
	mov	%rdx, 1744(%rsp)
	mov	%rax, 1752(%rsp)
	lea	256(%rsi), %rcx
	mov	%rcx, 1760(%rsp)
	lea	256(%rdx), %rcx
	mov	%rcx, 1768(%rsp)
	lea	512(%rax), %rcx
	mov	%rcx, 1776(%rsp)
	clc	
	mov	$4, %ecx
.Llimbs_75:
	mov	(%rsi), %r8
	sbb	256(%rsi), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r8
	sbb	264(%rsi), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r8
	sbb	272(%rsi), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r8
	sbb	280(%rsi), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r8
	sbb	288(%rsi), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r8
	sbb	296(%rsi), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r8
	sbb	304(%rsi), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r8
	sbb	312(%rsi), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_76
	jmp	.Llimbs_75
.Llimbs_done_76:
	sbb	%r11, %r11
	lea	-256(%rsi), %rsi
	lea	-256(%rax), %rax
	test	%r11, %r11
	stc	
	mov	$4, %ecx
.Llimbs_77:
	mov	(%rsi), %r9
	not	%r9
	mov	256(%rsi), %r8
	adcx	%r9, %r8
	cmovz	(%rax), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r9
	not	%r9
	mov	264(%rsi), %r8
	adcx	%r9, %r8
	cmovz	8(%rax), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r9
	not	%r9
	mov	272(%rsi), %r8
	adcx	%r9, %r8
	cmovz	16(%rax), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r9
	not	%r9
	mov	280(%rsi), %r8
	adcx	%r9, %r8
	cmovz	24(%rax), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r9
	not	%r9
	mov	288(%rsi), %r8
	adcx	%r9, %r8
	cmovz	32(%rax), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r9
	not	%r9
	mov	296(%rsi), %r8
	adcx	%r9, %r8
	cmovz	40(%rax), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r9
	not	%r9
	mov	304(%rsi), %r8
	adcx	%r9, %r8
	cmovz	48(%rax), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r9
	not	%r9
	mov	312(%rsi), %r8
	adcx	%r9, %r8
	cmovz	56(%rax), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_78
	jmp	.Llimbs_77
.Llimbs_done_78:
	lea	-256(%rsi), %rsi
	lea	-256(%rax), %rax
	lea	416(%rsp), %r10
	clc	
	mov	$4, %ecx
.Llimbs_79:
	mov	(%rdx), %r8
	sbb	256(%rdx), %r8
	mov	%r8, (%r10)
	mov	8(%rdx), %r8
	sbb	264(%rdx), %r8
	mov	%r8, 8(%r10)
	mov	16(%rdx), %r8
	sbb	272(%rdx), %r8
	mov	%r8, 16(%r10)
	mov	24(%rdx), %r8
	sbb	280(%rdx), %r8
	mov	%r8, 24(%r10)
	mov	32(%rdx), %r8
	sbb	288(%rdx), %r8
	mov	%r8, 32(%r10)
	mov	40(%rdx), %r8
	sbb	296(%rdx), %r8
	mov	%r8, 40(%r10)
	mov	48(%rdx), %r8
	sbb	304(%rdx), %r8
	mov	%r8, 48(%r10)
	mov	56(%rdx), %r8
	sbb	312(%rdx), %r8
	mov	%r8, 56(%r10)
	lea	64(%rdx), %rdx
	lea	64(%r10), %r10
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_80
	jmp	.Llimbs_79
.Llimbs_done_80:
	sbb	%r12, %r12
	lea	-256(%rdx), %rdx
	lea	-256(%r10), %r10
	test	%r12, %r12
	stc	
	mov	$4, %ecx
.Llimbs_81:
	mov	(%rdx), %r9
	not	%r9
	mov	256(%rdx), %r8
	adcx	%r9, %r8
	cmovz	(%r10), %r8
	mov	%r8, (%r10)
	mov	8(%rdx), %r9
	not	%r9
	mov	264(%rdx), %r8
	adcx	%r9, %r8
	cmovz	8(%r10), %r8
	mov	%r8, 8(%r10)
	mov	16(%rdx), %r9
	not	%r9
	mov	272(%rdx), %r8
	adcx	%r9, %r8
	cmovz	16(%r10), %r8
	mov	%r8, 16(%r10)
	mov	24(%rdx), %r9
	not	%r9
	mov	280(%rdx), %r8
	adcx	%r9, %r8
	cmovz	24(%r10), %r8
	mov	%r8, 24(%r10)
	mov	32(%rdx), %r9
	not	%r9
	mov	288(%rdx), %r8
	adcx	%r9, %r8
	cmovz	32(%r10), %r8
	mov	%r8, 32(%r10)
	mov	40(%rdx), %r9
	not	%r9
	mov	296(%rdx), %r8
	adcx	%r9, %r8
	cmovz	40(%r10), %r8
	mov	%r8, 40(%r10)
	mov	48(%rdx), %r9
	not	%r9
	mov	304(%rdx), %r8
	adcx	%r9, %r8
	cmovz	48(%r10), %r8
	mov	%r8, 48(%r10)
	mov	56(%rdx), %r9
	not	%r9
	mov	312(%rdx), %r8
	adcx	%r9, %r8
	cmovz	56(%r10), %r8
	mov	%r8, 56(%r10)
	lea	64(%rdx), %rdx
	lea	64(%r10), %r10
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_82
	jmp	.Llimbs_81
.Llimbs_done_82:
	lea	-256(%rdx), %rdx
	lea	-256(%r10), %r10
	xor	%r12, %r11
	not	%r11
	mov	%r11, 1696(%rsp)
	lea	1712(%rsp), %rax
	mov	%rax, 1704(%rsp)
	.p2align 4
.Lhalf_83:
	mov	1704(%rsp), %rax
	mov	(%rax), %rcx
	mov	%rcx, 48(%rsp)
	mov	8(%rax), %rcx
	mov	%rcx, 40(%rsp)
	mov	16(%rax), %rcx
	mov	%rcx, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_84:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_85
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_84
.Lchunks_done_85:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	movq	$3, 64(%rsp)
	.p2align 4
.Lstrip_86:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$3, 72(%rsp)
	.p2align 4
.Lchunk_87:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_88
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_87
.Lchunks_done_88:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_86
	mov	1704(%rsp), %rax
	add	$24, %rax
	mov	%rax, 1704(%rsp)
	lea	1784(%rsp), %rcx
	cmp	%rcx, %rax
	jne	.Lhalf_83
	lea	160(%rsp), %rsi
	lea	1184(%rsp), %rdi
	xor	%ebx, %ebx
	mov	1696(%rsp), %rbp
	mov	%rbp, %rax
	neg	%rax
	mov	$8, %ecx
.Llimbs_89:
	mov	(%rsi), %r8
	adcx	512(%rsi), %r8
	mov	(%rdi), %r9
	not	%r9
	cmovz	(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, (%rdi)
	mov	8(%rsi), %r8
	adcx	520(%rsi), %r8
	mov	8(%rdi), %r9
	not	%r9
	cmovz	8(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 8(%rdi)
	mov	16(%rsi), %r8
	adcx	528(%rsi), %r8
	mov	16(%rdi), %r9
	not	%r9
	cmovz	16(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 16(%rdi)
	mov	24(%rsi), %r8
	adcx	536(%rsi), %r8
	mov	24(%rdi), %r9
	not	%r9
	cmovz	24(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 24(%rdi)
	mov	32(%rsi), %r8
	adcx	544(%rsi), %r8
	mov	32(%rdi), %r9
	not	%r9
	cmovz	32(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 32(%rdi)
	mov	40(%rsi), %r8
	adcx	552(%rsi), %r8
	mov	40(%rdi), %r9
	not	%r9
	cmovz	40(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 40(%rdi)
	mov	48(%rsi), %r8
	adcx	560(%rsi), %r8
	mov	48(%rdi), %r9
	not	%r9
	cmovz	48(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 48(%rdi)
	mov	56(%rsi), %r8
	adcx	568(%rsi), %r8
	mov	56(%rdi), %r9
	not	%r9
	cmovz	56(%rdi), %r9
	adox	%r9, %r8
	mov	%r8, 56(%rdi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_90
	jmp	.Llimbs_89
.Llimbs_done_90:
	adcx	%rbx, %rbp
	adox	%rbx, %rbp
	lea	160(%rsp), %rsi
	lea	1184(%rsp), %rdi
	clc	
	mov	$8, %ecx
.Llimbs_91:
	mov	(%rdi), %r8
	adc	%r8, 256(%rsi)
	mov	8(%rdi), %r8
	adc	%r8, 264(%rsi)
	mov	16(%rdi), %r8
	adc	%r8, 272(%rsi)
	mov	24(%rdi), %r8
	adc	%r8, 280(%rsi)
	mov	32(%rdi), %r8
	adc	%r8, 288(%rsi)
	mov	40(%rdi), %r8
	adc	%r8, 296(%rsi)
	mov	48(%rdi), %r8
	adc	%r8, 304(%rsi)
	mov	56(%rdi), %r8
	adc	%r8, 312(%rsi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_92
	jmp	.Llimbs_91
.Llimbs_done_92:
	adc	%rbp, 928(%rsp)
	adcq	$0, 936(%rsp)
	adcq	$0, 944(%rsp)
	adcq	$0, 952(%rsp)
	adcq	$0, 960(%rsp)
	adcq	$0, 968(%rsp)
	adcq	$0, 976(%rsp)
	adcq	$0, 984(%rsp)
	adcq	$0, 992(%rsp)
	adcq	$0, 1000(%rsp)
	adcq	$0, 1008(%rsp)
	adcq	$0, 1016(%rsp)
	adcq	$0, 1024(%rsp)
	adcq	$0, 1032(%rsp)
	adcq	$0, 1040(%rsp)
	adcq	$0, 1048(%rsp)
	adcq	$0, 1056(%rsp)
	adcq	$0, 1064(%rsp)
	adcq	$0, 1072(%rsp)
	adcq	$0, 1080(%rsp)
	adcq	$0, 1088(%rsp)
	adcq	$0, 1096(%rsp)
	adcq	$0, 1104(%rsp)
	adcq	$0, 1112(%rsp)
	adcq	$0, 1120(%rsp)
	adcq	$0, 1128(%rsp)
	adcq	$0, 1136(%rsp)
	adcq	$0, 1144(%rsp)
	adcq	$0, 1152(%rsp)
	adcq	$0, 1160(%rsp)
	adcq	$0, 1168(%rsp)
	adcq	$0, 1176(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$8, 64(%rsp)
	.p2align 4
.Lstrip_93:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$7, 72(%rsp)
	.p2align 4
.Lchunk_94:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_95
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_94
.Lchunks_done_95:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_93
	lea	672(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdi), %rax
	sbb	320(%rsi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdi), %rax
	sbb	328(%rsi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdi), %rax
	sbb	336(%rsi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdi), %rax
	sbb	344(%rsi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdi), %rax
	sbb	352(%rsi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdi), %rax
	sbb	360(%rsi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdi), %rax
	sbb	368(%rsi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdi), %rax
	sbb	376(%rsi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdi), %rax
	sbb	384(%rsi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdi), %rax
	sbb	392(%rsi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdi), %rax
	sbb	400(%rsi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdi), %rax
	sbb	408(%rsi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdi), %rax
	sbb	416(%rsi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdi), %rax
	sbb	424(%rsi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdi), %rax
	sbb	432(%rsi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdi), %rax
	sbb	440(%rsi), %rax
	mov	%rax, 440(%rdx)
	sbb	448(%rsi), %r8
	sbb	456(%rsi), %r9
	sbb	464(%rsi), %r10
	sbb	472(%rsi), %r11
	sbb	480(%rsi), %r12
	sbb	488(%rsi), %r13
	sbb	496(%rsi), %r14
	sbb	504(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdx), %rax
	cmovc	320(%rdi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdx), %rax
	cmovc	328(%rdi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdx), %rax
	cmovc	336(%rdi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdx), %rax
	cmovc	344(%rdi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdx), %rax
	cmovc	352(%rdi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdx), %rax
	cmovc	360(%rdi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdx), %rax
	cmovc	368(%rdi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdx), %rax
	cmovc	376(%rdi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdx), %rax
	cmovc	384(%rdi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdx), %rax
	cmovc	392(%rdi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdx), %rax
	cmovc	400(%rdi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdx), %rax
	cmovc	408(%rdi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdx), %rax
	cmovc	416(%rdi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdx), %rax
	cmovc	424(%rdi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdx), %rax
	cmovc	432(%rdi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdx), %rax
	cmovc	440(%rdi), %rax
	mov	%rax, 440(%rdx)
	cmovc	448(%rdi), %r8
	mov	%r8, 448(%rdx)
	cmovc	456(%rdi), %r9
	mov	%r9, 456(%rdx)
	cmovc	464(%rdi), %r10
	mov	%r10, 464(%rdx)
	cmovc	472(%rdi), %r11
	mov	%r11, 472(%rdx)
	cmovc	480(%rdi), %r12
	mov	%r12, 480(%rdx)
	cmovc	488(%rdi), %r13
	mov	%r13, 488(%rdx)
	cmovc	496(%rdi), %r14
	mov	%r14, 496(%rdx)
	cmovc	504(%rdi), %r15
	mov	%r15, 504(%rdx)
	add	$1792, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_64, .-numora_mont64_mul_adx_64

// numora_mont64_sqr_adx_64(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is
// not used.

	.globl numora_mont64_sqr_adx_64
	.hidden numora_mont64_sqr_adx_64
	.type numora_mont64_sqr_adx_64,@function
	.p2align 5
numora_mont64_sqr_adx_64:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$1792, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	160(%rsp), %rax
	lea	1184(%rsp), %rbx
	mov	%rax, 1712(%rsp)
	mov	%rbx, 1720(%rsp)
	mov	%rsi, 1728(%rsp)
	mov	%rax, 1736(%rsp)
	lea	256(%rsi), %rcx
	mov	%rcx, 1744(%rsp)
	lea	512(%rax), %rcx
	mov	%rcx, 1752(%rsp)
	clc	
	mov	$4, %ecx
.Llimbs_96:
	mov	(%rsi), %r8
	sbb	256(%rsi), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r8
	sbb	264(%rsi), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r8
	sbb	272(%rsi), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r8
	sbb	280(%rsi), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r8
	sbb	288(%rsi), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r8
	sbb	296(%rsi), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r8
	sbb	304(%rsi), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r8
	sbb	312(%rsi), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_97
	jmp	.Llimbs_96
.Llimbs_done_97:
	sbb	%r11, %r11
	lea	-256(%rsi), %rsi
	lea	-256(%rax), %rax
	test	%r11, %r11
	stc	
	mov	$4, %ecx
.Llimbs_98:
	mov	(%rsi), %r9
	not	%r9
	mov	256(%rsi), %r8
	adcx	%r9, %r8
	cmovz	(%rax), %r8
	mov	%r8, (%rax)
	mov	8(%rsi), %r9
	not	%r9
	mov	264(%rsi), %r8
	adcx	%r9, %r8
	cmovz	8(%rax), %r8
	mov	%r8, 8(%rax)
	mov	16(%rsi), %r9
	not	%r9
	mov	272(%rsi), %r8
	adcx	%r9, %r8
	cmovz	16(%rax), %r8
	mov	%r8, 16(%rax)
	mov	24(%rsi), %r9
	not	%r9
	mov	280(%rsi), %r8
	adcx	%r9, %r8
	cmovz	24(%rax), %r8
	mov	%r8, 24(%rax)
	mov	32(%rsi), %r9
	not	%r9
	mov	288(%rsi), %r8
	adcx	%r9, %r8
	cmovz	32(%rax), %r8
	mov	%r8, 32(%rax)
	mov	40(%rsi), %r9
	not	%r9
	mov	296(%rsi), %r8
	adcx	%r9, %r8
	cmovz	40(%rax), %r8
	mov	%r8, 40(%rax)
	mov	48(%rsi), %r9
	not	%r9
	mov	304(%rsi), %r8
	adcx	%r9, %r8
	cmovz	48(%rax), %r8
	mov	%r8, 48(%rax)
	mov	56(%rsi), %r9
	not	%r9
	mov	312(%rsi), %r8
	adcx	%r9, %r8
	cmovz	56(%rax), %r8
	mov	%r8, 56(%rax)
	lea	64(%rsi), %rsi
	lea	64(%rax), %rax
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_99
	jmp	.Llimbs_98
.Llimbs_done_99:
	lea	-256(%rsi), %rsi
	lea	-256(%rax), %rax
	lea	1712(%rsp), %rax
	mov	%rax, 1704(%rsp)
	.p2align 4
.Lhalf_100:
	mov	1704(%rsp), %rax
	mov	(%rax), %rsi
	mov	8(%rax), %rdi
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	movq	$3, 80(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_101:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_102
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_101
.Lchunks_done_102:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	movq	$2, 64(%rsp)
	.p2align 4
.Lstrip_103:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rsi), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rsi), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rsi), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rsi), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rsi), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rsi), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rsi), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rsi), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	mov	80(%rsp), %rax
	mov	%rax, 72(%rsp)
	.p2align 4
.Lchunk_104:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_105
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_104
.Lchunks_done_105:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_103
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	xor	%ecx, %ecx
	mov	%r8, (%rdi)
	mov	(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%r9, 8(%rdi)
	mov	8(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, 16(%rdi)
	mov	16(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%r11, 24(%rdi)
	mov	24(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, 32(%rdi)
	mov	32(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%r13, 40(%rdi)
	mov	40(%rsi), %rdx
	xor	%ebp, %ebp
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, 48(%rdi)
	mov	48(%rsi), %rdx
	xor	%ebp, %ebp
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%r15, 56(%rdi)
	xor	%r15d, %r15d
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	addq	$64, 48(%rsp)
	addq	$128, 56(%rsp)
	decq	80(%rsp)
	mov	56(%rsp), %rax
	lea	-512(%rax), %rdi
	mov	48(%rsp), %rax
	lea	-256(%rax), %rsi
	xor	%eax, %eax
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 16(%rdi)
	mov	24(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 32(%rdi)
	mov	40(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 48(%rdi)
	mov	56(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 64(%rdi)
	mov	72(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 80(%rdi)
	mov	88(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 96(%rdi)
	mov	104(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 112(%rdi)
	mov	120(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 128(%rdi)
	mov	136(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 144(%rdi)
	mov	152(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 160(%rdi)
	mov	168(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 176(%rdi)
	mov	184(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 192(%rdi)
	mov	200(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 208(%rdi)
	mov	216(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 224(%rdi)
	mov	232(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 240(%rdi)
	mov	248(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 248(%rdi)
	mov	128(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	256(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 256(%rdi)
	mov	264(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 264(%rdi)
	mov	136(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	272(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 272(%rdi)
	mov	280(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 280(%rdi)
	mov	144(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	288(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 288(%rdi)
	mov	296(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 296(%rdi)
	mov	152(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	304(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 304(%rdi)
	mov	312(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 312(%rdi)
	mov	160(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	320(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 320(%rdi)
	mov	328(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 328(%rdi)
	mov	168(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	336(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 336(%rdi)
	mov	344(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 344(%rdi)
	mov	176(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	352(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 352(%rdi)
	mov	360(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 360(%rdi)
	mov	184(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	368(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 368(%rdi)
	mov	376(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 376(%rdi)
	mov	192(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	384(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 384(%rdi)
	mov	392(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 392(%rdi)
	mov	200(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	400(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 400(%rdi)
	mov	408(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 408(%rdi)
	mov	208(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	416(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 416(%rdi)
	mov	424(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 424(%rdi)
	mov	216(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	432(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rax, %rcx
	mov	%rcx, 432(%rdi)
	mov	440(%rdi), %rcx
	adcx	%rcx, %rcx
	adox	%rbx, %rcx
	mov	%rcx, 440(%rdi)
	mov	224(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r8, %r8
	adox	%rax, %r8
	mov	%r8, 448(%rdi)
	adcx	%r9, %r9
	adox	%rbx, %r9
	mov	%r9, 456(%rdi)
	mov	232(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r10, %r10
	adox	%rax, %r10
	mov	%r10, 464(%rdi)
	adcx	%r11, %r11
	adox	%rbx, %r11
	mov	%r11, 472(%rdi)
	mov	240(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r12, %r12
	adox	%rax, %r12
	mov	%r12, 480(%rdi)
	adcx	%r13, %r13
	adox	%rbx, %r13
	mov	%r13, 488(%rdi)
	mov	248(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	adcx	%r14, %r14
	adox	%rax, %r14
	mov	%r14, 496(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 504(%rdi)
	mov	1704(%rsp), %rax
	add	$16, %rax
	mov	%rax, 1704(%rsp)
	lea	1760(%rsp), %rcx
	cmp	%rcx, %rax
	jne	.Lhalf_100
	lea	160(%rsp), %rsi
	lea	1184(%rsp), %rdi
	xor	%ebx, %ebx
	mov	$-1, %rbp
	stc	
	mov	$8, %ecx
.Llimbs_106:
	mov	(%rsi), %r8
	adcx	512(%rsi), %r8
	mov	(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, (%rdi)
	mov	8(%rsi), %r8
	adcx	520(%rsi), %r8
	mov	8(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 8(%rdi)
	mov	16(%rsi), %r8
	adcx	528(%rsi), %r8
	mov	16(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 16(%rdi)
	mov	24(%rsi), %r8
	adcx	536(%rsi), %r8
	mov	24(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 24(%rdi)
	mov	32(%rsi), %r8
	adcx	544(%rsi), %r8
	mov	32(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 32(%rdi)
	mov	40(%rsi), %r8
	adcx	552(%rsi), %r8
	mov	40(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 40(%rdi)
	mov	48(%rsi), %r8
	adcx	560(%rsi), %r8
	mov	48(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 48(%rdi)
	mov	56(%rsi), %r8
	adcx	568(%rsi), %r8
	mov	56(%rdi), %r9
	not	%r9
	adox	%r9, %r8
	mov	%r8, 56(%rdi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_107
	jmp	.Llimbs_106
.Llimbs_done_107:
	adcx	%rbx, %rbp
	adox	%rbx, %rbp
	lea	160(%rsp), %rsi
	lea	1184(%rsp), %rdi
	clc	
	mov	$8, %ecx
.Llimbs_108:
	mov	(%rdi), %r8
	adc	%r8, 256(%rsi)
	mov	8(%rdi), %r8
	adc	%r8, 264(%rsi)
	mov	16(%rdi), %r8
	adc	%r8, 272(%rsi)
	mov	24(%rdi), %r8
	adc	%r8, 280(%rsi)
	mov	32(%rdi), %r8
	adc	%r8, 288(%rsi)
	mov	40(%rdi), %r8
	adc	%r8, 296(%rsi)
	mov	48(%rdi), %r8
	adc	%r8, 304(%rsi)
	mov	56(%rdi), %r8
	adc	%r8, 312(%rsi)
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	lea	-1(%rcx), %rcx
	jrcxz	.Llimbs_done_109
	jmp	.Llimbs_108
.Llimbs_done_109:
	adc	%rbp, 928(%rsp)
	adcq	$0, 936(%rsp)
	adcq	$0, 944(%rsp)
	adcq	$0, 952(%rsp)
	adcq	$0, 960(%rsp)
	adcq	$0, 968(%rsp)
	adcq	$0, 976(%rsp)
	adcq	$0, 984(%rsp)
	adcq	$0, 992(%rsp)
	adcq	$0, 1000(%rsp)
	adcq	$0, 1008(%rsp)
	adcq	$0, 1016(%rsp)
	adcq	$0, 1024(%rsp)
	adcq	$0, 1032(%rsp)
	adcq	$0, 1040(%rsp)
	adcq	$0, 1048(%rsp)
	adcq	$0, 1056(%rsp)
	adcq	$0, 1064(%rsp)
	adcq	$0, 1072(%rsp)
	adcq	$0, 1080(%rsp)
	adcq	$0, 1088(%rsp)
	adcq	$0, 1096(%rsp)
	adcq	$0, 1104(%rsp)
	adcq	$0, 1112(%rsp)
	adcq	$0, 1120(%rsp)
	adcq	$0, 1128(%rsp)
	adcq	$0, 1136(%rsp)
	adcq	$0, 1144(%rsp)
	adcq	$0, 1152(%rsp)
	adcq	$0, 1160(%rsp)
	adcq	$0, 1168(%rsp)
	adcq	$0, 1176(%rsp)
	mov	16(%rsp), %rdx
	mov	8(%rsp), %rax
	mulx	(%rax), %rbx, %rcx
	mov	8(%rax), %rbx
	imul	%rdx, %rbx
	lea	1(%rcx,%rbx), %rcx
	imul	%rdx, %rcx
	mov	%rcx, 24(%rsp)
	mov	8(%rsp), %rax
	mov	%rax, 48(%rsp)
	lea	160(%rsp), %rax
	mov	%rax, 56(%rsp)
	movq	$0, 32(%rsp)
	movq	$8, 64(%rsp)
	.p2align 4
.Lstrip_110:
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	%r8, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 104(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 96(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 120(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 112(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 136(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 128(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	%rcx, %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	mulx	16(%rsp), %rax, %rcx
	imul	24(%rsp), %rdx
	add	%rdx, %rcx
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	add	%rdx, %rcx
	mov	%rcx, 152(%rsp)
	mov	%rax, %rdx
	mov	%rdx, 144(%rsp)
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	%rcx, %rdx
	xor	%ecx, %ecx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	movq	$7, 72(%rsp)
	.p2align 4
.Lchunk_111:
	cmpq	$0, 72(%rsp)
	je	.Lchunks_done_112
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	decq	72(%rsp)
	jmp	.Lchunk_111
.Lchunks_done_112:
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	(%rdi), %r8
	adox	%rcx, %r8
	adcx	8(%rdi), %r9
	adox	%rbp, %r9
	adcx	16(%rdi), %r10
	adox	%rbp, %r10
	adcx	24(%rdi), %r11
	adox	%rbp, %r11
	adcx	32(%rdi), %r12
	adox	%rbp, %r12
	adcx	40(%rdi), %r13
	adox	%rbp, %r13
	adcx	48(%rdi), %r14
	adox	%rbp, %r14
	adcx	56(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	decq	64(%rsp)
	jnz	.Lstrip_110
	lea	672(%rsp), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdi), %rax
	sbb	320(%rsi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdi), %rax
	sbb	328(%rsi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdi), %rax
	sbb	336(%rsi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdi), %rax
	sbb	344(%rsi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdi), %rax
	sbb	352(%rsi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdi), %rax
	sbb	360(%rsi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdi), %rax
	sbb	368(%rsi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdi), %rax
	sbb	376(%rsi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdi), %rax
	sbb	384(%rsi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdi), %rax
	sbb	392(%rsi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdi), %rax
	sbb	400(%rsi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdi), %rax
	sbb	408(%rsi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdi), %rax
	sbb	416(%rsi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdi), %rax
	sbb	424(%rsi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdi), %rax
	sbb	432(%rsi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdi), %rax
	sbb	440(%rsi), %rax
	mov	%rax, 440(%rdx)
	sbb	448(%rsi), %r8
	sbb	456(%rsi), %r9
	sbb	464(%rsi), %r10
	sbb	472(%rsi), %r11
	sbb	480(%rsi), %r12
	sbb	488(%rsi), %r13
	sbb	496(%rsi), %r14
	sbb	504(%rsi), %r15
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	8(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	16(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	24(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	32(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	40(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	48(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	56(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	64(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	72(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	80(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	88(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	96(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	104(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	112(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	120(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdx), %rax
	cmovc	320(%rdi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdx), %rax
	cmovc	328(%rdi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdx), %rax
	cmovc	336(%rdi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdx), %rax
	cmovc	344(%rdi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdx), %rax
	cmovc	352(%rdi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdx), %rax
	cmovc	360(%rdi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdx), %rax
	cmovc	368(%rdi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdx), %rax
	cmovc	376(%rdi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdx), %rax
	cmovc	384(%rdi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdx), %rax
	cmovc	392(%rdi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdx), %rax
	cmovc	400(%rdi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdx), %rax
	cmovc	408(%rdi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdx), %rax
	cmovc	416(%rdi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdx), %rax
	cmovc	424(%rdi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdx), %rax
	cmovc	432(%rdi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdx), %rax
	cmovc	440(%rdi), %rax
	mov	%rax, 440(%rdx)
	cmovc	448(%rdi), %r8
	mov	%r8, 448(%rdx)
	cmovc	456(%rdi), %r9
	mov	%r9, 456(%rdx)
	cmovc	464(%rdi), %r10
	mov	%r10, 464(%rdx)
	cmovc	472(%rdi), %r11
	mov	%r11, 472(%rdx)
	cmovc	480(%rdi), %r12
	mov	%r12, 480(%rdx)
	cmovc	488(%rdi), %r13
	mov	%r13, 488(%rdx)
	cmovc	496(%rdi), %r14
	mov	%r14, 496(%rdx)
	cmovc	504(%rdi), %r15
	mov	%r15, 504(%rdx)
	add	$1792, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_64, .-numora_mont64_sqr_adx_64

// numora_limb64_mul_16_adx(r, u, v): rdi rsi rdx.

	.globl numora_limb64_mul_16_adx
	.hidden numora_limb64_mul_16_adx
	.type numora_limb64_mul_16_adx,@function
	.p2align 5
numora_limb64_mul_16_adx:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$416, %rsp
	mov	%rdx, 40(%rsp)
	mov	%rsi, 48(%rsp)
	mov	%rdi, 56(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	mov	48(%rsp), %rsi
	mov	56(%rsp), %rdi
	mov	40(%rsp), %rax
	mov	(%rax), %rdx
	mov	%rdx, 96(%rsp)
	mov	8(%rax), %rdx
	mov	%rdx, 104(%rsp)
	mov	16(%rax), %rdx
	mov	%rdx, 112(%rsp)
	mov	24(%rax), %rdx
	mov	%rdx, 120(%rsp)
	mov	32(%rax), %rdx
	mov	%rdx, 128(%rsp)
	mov	40(%rax), %rdx
	mov	%rdx, 136(%rsp)
	mov	48(%rax), %rdx
	mov	%rdx, 144(%rsp)
	mov	56(%rax), %rdx
	mov	%rdx, 152(%rsp)
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	bt	$0, %rcx
	adc	(%rdi), %r8
	adc	8(%rdi), %r9
	adc	16(%rdi), %r10
	adc	24(%rdi), %r11
	adc	32(%rdi), %r12
	adc	40(%rdi), %r13
	adc	48(%rdi), %r14
	adc	56(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	96(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, (%rdi)
	adox	%rbx, %r9
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mov	%rbp, %r8
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	adcx	%rbp, %r8
	mov	104(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 8(%rdi)
	adox	%rbx, %r10
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mov	%rbp, %r9
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	adcx	%rbp, %r9
	mov	112(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 16(%rdi)
	adox	%rbx, %r11
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mov	%rbp, %r10
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	adcx	%rbp, %r10
	mov	120(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 24(%rdi)
	adox	%rbx, %r12
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mov	%rbp, %r11
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	adcx	%rbp, %r11
	mov	128(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 32(%rdi)
	adox	%rbx, %r13
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mov	%rbp, %r12
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	adcx	%rbp, %r12
	mov	136(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 40(%rdi)
	adox	%rbx, %r14
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mov	%rbp, %r13
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	adcx	%rbp, %r13
	mov	144(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 48(%rdi)
	adox	%rbx, %r15
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mov	%rbp, %r14
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	adcx	%rbp, %r14
	mov	152(%rsp), %rdx
	xor	%ebp, %ebp
	mulx	(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 56(%rdi)
	adox	%rbx, %r8
	mulx	8(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	16(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	24(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	32(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	40(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	48(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mov	%rbp, %r15
	mulx	56(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	adcx	%rbp, %r15
	lea	64(%rsi), %rsi
	lea	64(%rdi), %rdi
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	addq	$64, 56(%rsp)
	addq	$64, 40(%rsp)
	add	$416, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_limb64_mul_16_adx, .-numora_limb64_mul_16_adx

	.section .note.GNU-stack,"",@progbits
#if defined(__CET__)
	.section .note.gnu.property,"a"
	.p2align 3
	.long 1f - 0f
	.long 4f - 1f
	.long 5
0:	.asciz "GNU"
1:	.p2align 3
	.long 0xc0000002
	.long 3f - 2f
2:	.long __CET__
3:	.p2align 3
4:
#endif
