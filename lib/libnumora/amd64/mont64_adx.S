// Written by lib/libnumora/gen/gen_adx.py; edit that instead.
// Montgomery product and square over 64-bit limbs, any limb count, with
// mulx and two carry chains: adcx carries through CF only, adox through OF
// only, so the low and high halves of a row of products are added at once.
// Contracts in mont64.h; the C++ entries are in mont64_adx.cpp, the code for
// the fixed sizes in mont64_adx_fixed.S.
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

// r = u - n if u >= n, else u, u = t[L .. 2L) + t[0 .. L) < 2n (into
// t[L .. 2L)); the borrow selects with cmov. In: rdi t, rsi n, rdx r,
// rcx L. Clobbers rax, r8-r11 and the flags. Local to the file (direct
// calls only).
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
	xor	%r9d, %r9d		// top limb of u; CF = 0
.Ladd_1:
	mov	(%rdi,%r8,8), %rax
	adc	(%r11,%r8,8), %rax
	mov	%rax, (%rdi,%r8,8)
	inc	%r8		// keeps CF
	jnz	.Ladd_1
	adc	$0, %r9
	mov	%r10, %r8
	clc	
.Lsub_2:
	mov	(%rdi,%r8,8), %rax
	sbb	(%rsi,%r8,8), %rax
	mov	%rax, (%rdx,%r8,8)
	inc	%r8
	jnz	.Lsub_2
	sbb	$0, %r9		// CF: u < n, keep u
	mov	%r10, %r8
.Lpick_3:
	mov	(%rdx,%r8,8), %rax
	cmovc	(%rdi,%r8,8), %rax
	mov	%rax, (%rdx,%r8,8)
	inc	%r8
	jnz	.Lpick_3
	ret	
	.size numora_mont64_finish, .-numora_mont64_finish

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
	sub	$64, %rsp
	movslq	%r9d, %r13
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	mov	%r13, 24(%rsp)
	mov	120(%rsp), %rdi
	mov	%rdi, 32(%rsp)
	mov	%rdx, %rbp		// &b_i
	lea	(%rdx,%r13,8), %rax
	mov	%rax, 40(%rsp)
	lea	(%rsi,%r13,8), %r12		// a + L
	// t[0 .. L) = 0; row i adds a b_i at limb i, its carried word is limb
	// i + L, not yet written.
	xor	%eax, %eax
	mov	%r13, %rcx
.Lclear_4:
	mov	%rax, -8(%rdi,%rcx,8)
	dec	%rcx
	jnz	.Lclear_4
	lea	(%rdi,%r13,8), %rdi		// t + i + L
.Lrows_5:
	mov	(%rbp), %rdx
	mov	%r13, %r8
	neg	%r8
	lea	(%r12,%r8,8), %r15		// v
	lea	(%rdi,%r8,8), %r8		// t
	mov	%r13, %rcx
	and	$3, %ecx
	mov	%rcx, 48(%rsp)
	mov	%r13, %rcx
	shr	$2, %rcx
	and	$1, %ecx
	mov	%rcx, 56(%rsp)
	mov	%r13, %rcx
	shr	$3, %rcx
	xor	%r9d, %r9d		// zero; CF = OF = 0
	xor	%r10d, %r10d		// the high half before limb 0
	jrcxz	.Lrow0_8
	jmp	.Lrow8_6
.Lrow0_8:
	jmp	.Lrow8_done_7
	.p2align 4
.Lrow8_6:
	mulx	(%r15), %rax, %r11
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
	jrcxz	.Lrow8_done_7
	jmp	.Lrow8_6
.Lrow8_done_7:
	mov	56(%rsp), %rcx
	jrcxz	.Lrow4_none_10
	jmp	.Lrow4_9
.Lrow4_none_10:
	jmp	.Lrow1s_11
.Lrow4_9:
	mulx	(%r15), %rax, %r11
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
.Lrow1s_11:
	mov	48(%rsp), %rcx
	jrcxz	.Lrow_done_13
.Lrow1_12:
	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mov	%r11, %r10
	lea	8(%r8), %r8
	lea	8(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	.Lrow_done_13
	jmp	.Lrow1_12
.Lrow_done_13:
	adox	%r9, %r10
	adcx	%r9, %r10
	mov	%r10, (%rdi)
	add	$8, %rdi
	add	$8, %rbp
	cmp	40(%rsp), %rbp
	jne	.Lrows_5
	mov	24(%rsp), %r13
	mov	8(%rsp), %r12
	lea	(%r12,%r13,8), %r12		// n + L
	mov	32(%rsp), %rdi
	lea	(%rdi,%r13,8), %rdi		// t + i + L
	mov	%r13, %r14
	neg	%r14
	mov	%r13, %rsi		// rows to go
.Lreduce_14:
	mov	(%rdi,%r14,8), %rdx		// t[i]
	imul	16(%rsp), %rdx
	mov	%r13, %r8
	neg	%r8
	lea	(%r12,%r8,8), %r15		// v
	lea	(%rdi,%r8,8), %r8		// t
	mov	%r13, %rcx
	and	$3, %ecx
	mov	%rcx, 48(%rsp)
	mov	%r13, %rcx
	shr	$2, %rcx
	and	$1, %ecx
	mov	%rcx, 56(%rsp)
	mov	%r13, %rcx
	shr	$3, %rcx
	xor	%r9d, %r9d		// zero; CF = OF = 0
	xor	%r10d, %r10d		// the high half before limb 0
	jrcxz	.Lrow0_17
	jmp	.Lrow8_15
.Lrow0_17:
	jmp	.Lrow8_done_16
	.p2align 4
.Lrow8_15:
	mulx	(%r15), %rax, %r11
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
	jrcxz	.Lrow8_done_16
	jmp	.Lrow8_15
.Lrow8_done_16:
	mov	56(%rsp), %rcx
	jrcxz	.Lrow4_none_19
	jmp	.Lrow4_18
.Lrow4_none_19:
	jmp	.Lrow1s_20
.Lrow4_18:
	mulx	(%r15), %rax, %r11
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
.Lrow1s_20:
	mov	48(%rsp), %rcx
	jrcxz	.Lrow_done_22
.Lrow1_21:
	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mov	%r11, %r10
	lea	8(%r8), %r8
	lea	8(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	.Lrow_done_22
	jmp	.Lrow1_21
.Lrow_done_22:
	adox	%r9, %r10
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r14,8)		// the carried word, in limb i
	add	$8, %rdi
	dec	%rsi
	jnz	.Lreduce_14
	mov	32(%rsp), %rdi
	mov	8(%rsp), %rsi
	mov	(%rsp), %rdx
	mov	24(%rsp), %rcx
	call	numora_mont64_finish
	add	$64, %rsp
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
	sub	$64, %rsp
	movslq	%r8d, %r13
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	mov	%r13, 24(%rsp)
	mov	%r9, 32(%rsp)
	// t[0 .. 2L) = 0
	lea	(%r13,%r13), %rcx
	xor	%eax, %eax
.Lclear_23:
	mov	%rax, -8(%r9,%rcx,8)
	dec	%rcx
	jnz	.Lclear_23
	// Cross products: row i adds a_i a[i+1 ..] (L - 1 - i limbs) at limb
	// 2i + 1; its carried word is limb i + L.
	mov	%rsi, %rbp		// &a_i
	lea	(%rsi,%r13,8), %r12		// a + L
	lea	(%r9,%r13,8), %rdi		// t + i + L
	dec	%r13		// row length
	jz	.Lcross_done_25
.Lrows_24:
	mov	(%rbp), %rdx
	mov	%r13, %r8
	neg	%r8
	lea	(%r12,%r8,8), %r15		// v
	lea	(%rdi,%r8,8), %r8		// t
	mov	%r13, %rcx
	and	$3, %ecx
	mov	%rcx, 48(%rsp)
	mov	%r13, %rcx
	shr	$2, %rcx
	and	$1, %ecx
	mov	%rcx, 56(%rsp)
	mov	%r13, %rcx
	shr	$3, %rcx
	xor	%r9d, %r9d		// zero; CF = OF = 0
	xor	%r10d, %r10d		// the high half before limb 0
	jrcxz	.Lrow0_30
	jmp	.Lrow8_28
.Lrow0_30:
	jmp	.Lrow8_done_29
	.p2align 4
.Lrow8_28:
	mulx	(%r15), %rax, %r11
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
	jrcxz	.Lrow8_done_29
	jmp	.Lrow8_28
.Lrow8_done_29:
	mov	56(%rsp), %rcx
	jrcxz	.Lrow4_none_32
	jmp	.Lrow4_31
.Lrow4_none_32:
	jmp	.Lrow1s_33
.Lrow4_31:
	mulx	(%r15), %rax, %r11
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
.Lrow1s_33:
	mov	48(%rsp), %rcx
	jrcxz	.Lrow_done_35
.Lrow1_34:
	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mov	%r11, %r10
	lea	8(%r8), %r8
	lea	8(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	.Lrow_done_35
	jmp	.Lrow1_34
.Lrow_done_35:
	adox	%r9, %r10
	adcx	%r9, %r10
	mov	%r10, (%rdi)
	add	$8, %rdi
	add	$8, %rbp
	dec	%r13
	jnz	.Lrows_24
.Lcross_done_25:
	// Twice the cross products plus the squares (CF doubles, OF adds);
	// a^2 < 2^(128 L) leaves no carry.
	mov	32(%rsp), %rdi
	mov	24(%rsp), %rcx
	neg	%rcx
	xor	%eax, %eax		// CF = OF = 0
.Lsquares_26:
	jrcxz	.Lsquares_done_27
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
	jmp	.Lsquares_26
.Lsquares_done_27:
	mov	24(%rsp), %r13
	mov	8(%rsp), %r12
	lea	(%r12,%r13,8), %r12		// n + L
	mov	32(%rsp), %rdi
	lea	(%rdi,%r13,8), %rdi		// t + i + L
	mov	%r13, %r14
	neg	%r14
	mov	%r13, %rsi		// rows to go
.Lreduce_36:
	mov	(%rdi,%r14,8), %rdx		// t[i]
	imul	16(%rsp), %rdx
	mov	%r13, %r8
	neg	%r8
	lea	(%r12,%r8,8), %r15		// v
	lea	(%rdi,%r8,8), %r8		// t
	mov	%r13, %rcx
	and	$3, %ecx
	mov	%rcx, 48(%rsp)
	mov	%r13, %rcx
	shr	$2, %rcx
	and	$1, %ecx
	mov	%rcx, 56(%rsp)
	mov	%r13, %rcx
	shr	$3, %rcx
	xor	%r9d, %r9d		// zero; CF = OF = 0
	xor	%r10d, %r10d		// the high half before limb 0
	jrcxz	.Lrow0_39
	jmp	.Lrow8_37
.Lrow0_39:
	jmp	.Lrow8_done_38
	.p2align 4
.Lrow8_37:
	mulx	(%r15), %rax, %r11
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
	jrcxz	.Lrow8_done_38
	jmp	.Lrow8_37
.Lrow8_done_38:
	mov	56(%rsp), %rcx
	jrcxz	.Lrow4_none_41
	jmp	.Lrow4_40
.Lrow4_none_41:
	jmp	.Lrow1s_42
.Lrow4_40:
	mulx	(%r15), %rax, %r11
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
.Lrow1s_42:
	mov	48(%rsp), %rcx
	jrcxz	.Lrow_done_44
.Lrow1_43:
	mulx	(%r15), %rax, %r11
	adox	%r10, %rax
	adcx	(%r8), %rax
	mov	%rax, (%r8)
	mov	%r11, %r10
	lea	8(%r8), %r8
	lea	8(%r15), %r15
	lea	-1(%rcx), %rcx
	jrcxz	.Lrow_done_44
	jmp	.Lrow1_43
.Lrow_done_44:
	adox	%r9, %r10
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r14,8)		// the carried word, in limb i
	add	$8, %rdi
	dec	%rsi
	jnz	.Lreduce_36
	mov	32(%rsp), %rdi
	mov	8(%rsp), %rsi
	mov	(%rsp), %rdx
	mov	24(%rsp), %rcx
	call	numora_mont64_finish
	add	$64, %rsp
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
