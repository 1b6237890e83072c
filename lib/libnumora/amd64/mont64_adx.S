// Montgomery product and square over 64-bit limbs, any limb count, with
// mulx and two carry chains: adcx carries through CF only, adox through OF
// only, so the low and high halves of a row of products are added at once.
// Contracts in mont64.h; the C++ entries are in mont64_adx.cpp, the code for
// the common sizes in mont64_adx_fixed.S.
//
// Separated operand scanning, as in GMP's redc_1: t (2L limbs of scratch)
// = a b, or a^2 from its cross products doubled plus the squares; then L
// rows t[i ..] += m_i n with m_i = t[i] n0, each leaving the word it
// carries out in limb i, which has just vanished; at the end
// u = t[L .. 2L) + t[0 .. L) < 2n and r = u - n unless that borrows.
//
// A row t[j] += v[j] q, j < len, is lo_j += hi_(j-1) on the OF chain and
// lo_j += t_j on the CF chain; t + v q < 2^64(len + 1), so the last high
// half takes both carries. The chains run through the whole row: the loop
// counts in rcx with lea and jrcxz, which leave the flags alone.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

// Stack frame of both entries.
#define F_R 0
#define F_N 8
#define F_N0 16
#define F_L 24
#define F_T 32
#define F_END 40
#define F_S 48
#define F_4 56
#define FRAME 64

// ROW: t[j] += rdx v[j] for the len limbs before tend; in: rdx, r12 = v
// + len limbs, r13 = len >= 1, rdi = tend; out: r10 = the word carried
// out. Blocks of eight limbs, then one of four, then single limbs. Uses
// rax, rbx, rcx, r8 (t), r9 (zero), r11, r15 (v), F_4 and F_S.
.macro ROW
	mov	%r13, %r8
	neg	%r8
	lea	(%r12,%r8,8), %r15		// v
	lea	(%rdi,%r8,8), %r8		// t
	mov	%r13, %rcx
	and	$3, %ecx
	mov	%rcx, F_S(%rsp)
	mov	%r13, %rcx
	shr	$2, %rcx
	and	$1, %ecx
	mov	%rcx, F_4(%rsp)
	mov	%r13, %rcx
	shr	$3, %rcx
	xor	%r9d, %r9d			// zero; CF = OF = 0
	xor	%r10d, %r10d			// the high half before limb 0
	jrcxz	5f
	jmp	3f
5:	jmp	6f
	.p2align 4
3:	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mulx	8(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	8(%r8), %rbx
	mov	%rbx, 8(%r8)
	mulx	16(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	16(%r8), %rax
	mov	%rax, 16(%r8)
	mulx	24(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	24(%r8), %rbx
	mov	%rbx, 24(%r8)
	mulx	32(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	32(%r8), %rax
	mov	%rax, 32(%r8)
	mulx	40(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	40(%r8), %rbx
	mov	%rbx, 40(%r8)
	mulx	48(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	48(%r8), %rax
	mov	%rax, 48(%r8)
	mulx	56(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	56(%r8), %rbx
	mov	%rbx, 56(%r8)
	lea	64(%r8), %r8
	lea	64(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	6f
	jmp	3b
6:	mov	F_4(%rsp), %rcx
	jrcxz	7f
	jmp	8f
7:	jmp	2f
8:	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mulx	8(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	8(%r8), %rbx
	mov	%rbx, 8(%r8)
	mulx	16(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	16(%r8), %rax
	mov	%rax, 16(%r8)
	mulx	24(%r15), %rbx, %r10
	adox	%r11, %rbx
	adcx	24(%r8), %rbx
	mov	%rbx, 24(%r8)
	lea	32(%r8), %r8
	lea	32(%r15), %r15
2:	mov	F_S(%rsp), %rcx
	jrcxz	4f
1:	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mov	%r11, %r10
	lea	8(%r8), %r8
	lea	8(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	4f
	jmp	1b
4:	adox	%r9, %r10
	adcx	%r9, %r10
.endm

// numora_mont64_finish: r = u - n if u >= n, else u, u = t[L .. 2L) +
// t[0 .. L) < 2n (into t[L .. 2L)); the borrow selects with cmov.
// In: rdi t, rsi n, rdx r, rcx L. Clobbers rax, r8-r11 and the flags.
// Local to this file (direct calls only).
	.p2align 4
	.type numora_mont64_finish,@function
numora_mont64_finish:
	lea	(%rdi,%rcx,8), %r11		// t + L: the words carried out end here
	lea	(%r11,%rcx,8), %rdi		// t + 2L
	lea	(%rsi,%rcx,8), %rsi
	lea	(%rdx,%rcx,8), %rdx
	mov	%rcx, %r10
	neg	%r10
	mov	%r10, %r8
	xor	%r9d, %r9d			// top limb of u; CF = 0
1:	mov	(%rdi,%r8,8), %rax
	adc	(%r11,%r8,8), %rax
	mov	%rax, (%rdi,%r8,8)
	inc	%r8				// keeps CF
	jnz	1b
	adc	$0, %r9
	mov	%r10, %r8
	clc
2:	mov	(%rdi,%r8,8), %rax
	sbb	(%rsi,%r8,8), %rax
	mov	%rax, (%rdx,%r8,8)
	inc	%r8
	jnz	2b
	sbb	$0, %r9				// CF: u < n, keep u
	mov	%r10, %r8
3:	mov	(%rdx,%r8,8), %rax
	cmovc	(%rdi,%r8,8), %rax
	mov	%rax, (%rdx,%r8,8)
	inc	%r8
	jnz	3b
	ret
	.size numora_mont64_finish, .-numora_mont64_finish


// REDUCE: t[0 .. 2L) += m n row by row, then r from the finish.
.macro REDUCE
	mov	F_L(%rsp), %r13
	mov	F_N(%rsp), %r12
	lea	(%r12,%r13,8), %r12		// n + L
	mov	F_T(%rsp), %rdi
	lea	(%rdi,%r13,8), %rdi		// t + i + L
	mov	%r13, %r14
	neg	%r14
	mov	%r13, %rsi			// rows to go
24:	mov	(%rdi,%r14,8), %rdx		// t[i]
	imul	F_N0(%rsp), %rdx
	ROW
	mov	%r10, (%rdi,%r14,8)		// the carried word, in limb i
	add	$8, %rdi
	dec	%rsi
	jnz	24b
	mov	F_T(%rsp), %rdi
	mov	F_N(%rsp), %rsi
	mov	F_R(%rsp), %rdx
	mov	F_L(%rsp), %rcx
	call	numora_mont64_finish
.endm

// numora_mont64_mul_adx(r, a, b, n, n0, limbs, scratch)
//            rdi rsi rdx rcx r8 r9d [rsp+8]
	.globl numora_mont64_mul_adx
	.hidden numora_mont64_mul_adx
	.type numora_mont64_mul_adx,@function
	.p2align 5
numora_mont64_mul_adx:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$FRAME, %rsp
	movslq	%r9d, %r13
	mov	%rdi, F_R(%rsp)
	mov	%rcx, F_N(%rsp)
	mov	%r8, F_N0(%rsp)
	mov	%r13, F_L(%rsp)
	mov	FRAME+56(%rsp), %rdi		// scratch: t
	mov	%rdi, F_T(%rsp)
	mov	%rdx, %rbp			// &b_i
	lea	(%rdx,%r13,8), %rax
	mov	%rax, F_END(%rsp)
	lea	(%rsi,%r13,8), %r12		// a + L
	// t[0 .. L) = 0; row i adds a b_i at limb i, its carried word is limb
	// i + L, not yet written.
	xor	%eax, %eax
	mov	%r13, %rcx
1:	mov	%rax, -8(%rdi,%rcx,8)
	dec	%rcx
	jnz	1b
	lea	(%rdi,%r13,8), %rdi		// t + i + L
20:	mov	(%rbp), %rdx
	ROW
	mov	%r10, (%rdi)
	add	$8, %rdi
	add	$8, %rbp
	cmp	F_END(%rsp), %rbp
	jne	20b
	REDUCE
	add	$FRAME, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret
	.size numora_mont64_mul_adx, .-numora_mont64_mul_adx

// numora_mont64_sqr_adx(r, a, n, n0, limbs, scratch)
//            rdi rsi rdx rcx r8d r9
	.globl numora_mont64_sqr_adx
	.hidden numora_mont64_sqr_adx
	.type numora_mont64_sqr_adx,@function
	.p2align 5
numora_mont64_sqr_adx:
	ENTRY_BRANCH
	push	%rbx
	push	%rbp
	push	%r12
	push	%r13
	push	%r14
	push	%r15
	sub	$FRAME, %rsp
	movslq	%r8d, %r13
	mov	%rdi, F_R(%rsp)
	mov	%rdx, F_N(%rsp)
	mov	%rcx, F_N0(%rsp)
	mov	%r13, F_L(%rsp)
	mov	%r9, F_T(%rsp)
	// t[0 .. 2L) = 0
	lea	(%r13,%r13), %rcx
	xor	%eax, %eax
1:	mov	%rax, -8(%r9,%rcx,8)
	dec	%rcx
	jnz	1b
	// Cross products: row i adds a_i a[i+1 ..] (L - 1 - i limbs) at limb
	// 2i + 1; its carried word is limb i + L.
	mov	%rsi, %rbp			// &a_i
	lea	(%rsi,%r13,8), %r12		// a + L
	lea	(%r9,%r13,8), %rdi		// t + i + L
	dec	%r13				// row length
	jz	21f
20:	mov	(%rbp), %rdx
	ROW
	mov	%r10, (%rdi)
	add	$8, %rdi
	add	$8, %rbp
	dec	%r13
	jnz	20b
21:	// Twice the cross products plus the squares (CF doubles, OF adds);
	// a^2 < 2^(128 L) leaves no carry.
	mov	F_T(%rsp), %rdi
	mov	F_L(%rsp), %rcx
	neg	%rcx
	xor	%eax, %eax			// CF = OF = 0
22:	jrcxz	23f
	mov	(%r12,%rcx,8), %rdx
	mulx	%rdx, %rax, %rbx
	mov	(%rdi), %r11
	mov	8(%rdi), %r14
	adcx	%r11, %r11
	adcx	%r14, %r14
	adox	%rax, %r11
	adox	%rbx, %r14
	mov	%r11, (%rdi)
	mov	%r14, 8(%rdi)
	lea	16(%rdi), %rdi
	lea	1(%rcx), %rcx
	jmp	22b
23:	REDUCE
	add	$FRAME, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret
	.size numora_mont64_sqr_adx, .-numora_mont64_sqr_adx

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
