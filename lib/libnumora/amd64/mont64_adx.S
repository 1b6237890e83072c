// Montgomery product and square over 64-bit limbs, any limb count, with
// mulx and two carry chains: adcx carries through CF only, adox through OF
// only, so the low and high halves of a row of products are added at once.
// Contracts in mont64.h; the C++ entries are in mont64_adx.cpp.
//
// A row t[j] += v[j] q for j in a stretch is formed as
//     x_j = t_j + lo(v_j q) + hi(v_{j-1} q)     (lo via CF, hi via OF)
// in blocks of four limbs, after a few single limbs that bring the count to
// a multiple of four. At the end of every block both chains are flushed into
// the block's last high half, which cannot overflow: the block's
// t + v q + (word carried in) is at most (2^64k - 1) + (2^64k - 1)(2^64 - 1)
// + (2^64 - 1) = 2^64(k+1) - 1. So CF = OF = 0 between blocks and the loop
// control may touch the flags freely.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

// ---------------------------------------------------------------------------
// numora_mont64_final_sub: r[0..L-1] = t - n if t >= n, else t, for t of
// L + 1 limbs below 2n. Both are formed; the borrow selects, no branch.
// In: rdi t, rsi n, rdx r, rcx L >= 1. Clobbers rax, rcx, rsi, rdi, rdx,
// r8, r9, r10 and the flags. Local to this file (direct calls only).
	.p2align 4
	.type numora_mont64_final_sub,@function
numora_mont64_final_sub:
	lea	(%rdi,%rcx,8), %rdi
	lea	(%rsi,%rcx,8), %rsi
	lea	(%rdx,%rcx,8), %rdx
	neg	%rcx
	mov	%rcx, %r10
	clc
1:	mov	(%rdi,%r10,8), %rax
	sbb	(%rsi,%r10,8), %rax
	mov	%rax, (%rdx,%r10,8)
	inc	%r10				// keeps CF
	jnz	1b
	mov	(%rdi), %rax
	sbb	$0, %rax			// CF: t < n
	sbb	%r8, %r8			// all ones: keep t
2:	mov	(%rdx,%rcx,8), %rax
	mov	(%rdi,%rcx,8), %r9
	xor	%rax, %r9
	and	%r8, %r9
	xor	%r9, %rax
	mov	%rax, (%rdx,%rcx,8)
	inc	%rcx
	jnz	2b
	ret
	.size numora_mont64_final_sub, .-numora_mont64_final_sub

// ---------------------------------------------------------------------------
// numora_mont64_mul_adx(r, a, b, n, n0, limbs, scratch)
//            rdi rsi rdx rcx r8 r9d [rsp+8]
// CIOS: for each b_i, t = (t + a b_i + m n) / 2^64 with m chosen so the low
// limb vanishes; the a b_i row and the m n row go through the same pass,
// four limbs at a time, and the sum lands one limb down. t (L + 1 limbs,
// below 2n throughout) lives in scratch.
//
// Registers in the loop: rsi, rcx, rdi: a, n, t advanced by L limbs;
// r10: limb index - L; rbp: &b_i; r11-r14: x of four limbs; rax, rbx:
// high halves; r15: the a b_i row's carried word; r8: the m n row's;
// r9: zero.
#define M_SAVED_R 0
#define M_N0 8
#define M_L 16
#define M_M 24
#define M_BEND 32
#define M_FRAME 40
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
	sub	$M_FRAME, %rsp
	movslq	%r9d, %r9
	mov	%rdi, M_SAVED_R(%rsp)
	mov	%r8, M_N0(%rsp)
	mov	%r9, M_L(%rsp)
	mov	%rdx, %rbp
	lea	(%rdx,%r9,8), %rax
	mov	%rax, M_BEND(%rsp)
	mov	M_FRAME+56(%rsp), %rdi		// scratch
	lea	(%rsi,%r9,8), %rsi
	lea	(%rcx,%r9,8), %rcx
	lea	(%rdi,%r9,8), %rdi
	// t[0..L] = 0
	mov	%r9, %r10
	neg	%r10
	xor	%eax, %eax
1:	mov	%rax, (%rdi,%r10,8)
	inc	%r10
	jnz	1b
	mov	%rax, (%rdi)

.Lmul_outer:
	mov	(%rbp), %rdx			// b_i
	mov	M_L(%rsp), %r10
	neg	%r10
	// limb 0: x0 = t0 + lo(a0 b_i), then m, then x0 + lo(m n0) = 0 mod 2^64
	mulx	(%rsi,%r10,8), %r11, %r15
	add	(%rdi,%r10,8), %r11
	adc	$0, %r15
	mov	%r11, %rdx
	imul	M_N0(%rsp), %rdx
	mov	%rdx, M_M(%rsp)
	mulx	(%rcx,%r10,8), %rax, %r8
	add	%r11, %rax
	adc	$0, %r8
	xor	%r9d, %r9d			// CF = OF = 0
	inc	%r10				// OF = 0, CF kept
	jz	.Lmul_top
.Lmul_single:
	test	$3, %r10b			// CF = OF = 0
	jz	.Lmul_blocks
	mov	(%rbp), %rdx
	mulx	(%rsi,%r10,8), %r11, %rax
	adox	%r15, %r11
	adcx	(%rdi,%r10,8), %r11
	adox	%r9, %rax
	adcx	%r9, %rax
	mov	%rax, %r15
	mov	M_M(%rsp), %rdx
	mulx	(%rcx,%r10,8), %rax, %rbx
	adox	%r8, %r11
	adcx	%rax, %r11
	adox	%r9, %rbx
	adcx	%r9, %rbx
	mov	%rbx, %r8
	mov	%r11, -8(%rdi,%r10,8)
	inc	%r10
	jmp	.Lmul_single
.Lmul_blocks:
	test	%r10, %r10
	jz	.Lmul_top
	.p2align 4
.Lmul_block:
	mov	(%rbp), %rdx
	xor	%r9d, %r9d			// flags no longer wait for the last block
	mulx	(%rsi,%r10,8), %r11, %rax
	adox	%r15, %r11
	adcx	(%rdi,%r10,8), %r11
	mulx	8(%rsi,%r10,8), %r12, %rbx
	adox	%rax, %r12
	adcx	8(%rdi,%r10,8), %r12
	mulx	16(%rsi,%r10,8), %r13, %rax
	adox	%rbx, %r13
	adcx	16(%rdi,%r10,8), %r13
	mulx	24(%rsi,%r10,8), %r14, %r15
	adox	%rax, %r14
	adcx	24(%rdi,%r10,8), %r14
	adox	%r9, %r15
	adcx	%r9, %r15
	mov	M_M(%rsp), %rdx
	xor	%r9d, %r9d
	mulx	(%rcx,%r10,8), %rax, %rbx
	adox	%r8, %r11
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	8(%rcx,%r10,8), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	16(%rcx,%r10,8), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	24(%rcx,%r10,8), %rax, %r8
	adcx	%rax, %r14
	adox	%r9, %r8
	adcx	%r9, %r8
	mov	%r11, -8(%rdi,%r10,8)
	mov	%r12, (%rdi,%r10,8)
	mov	%r13, 8(%rdi,%r10,8)
	mov	%r14, 16(%rdi,%r10,8)
	add	$4, %r10			// CF = OF = 0 until it reaches 0
	jnz	.Lmul_block
.Lmul_top:
	// t[L-1], t[L] = t[L] + both carried words (at most 2n, so t[L] <= 1)
	xor	%eax, %eax
	add	%r15, %r8
	adc	$0, %rax
	add	(%rdi), %r8
	adc	$0, %rax
	mov	%r8, -8(%rdi)
	mov	%rax, (%rdi)
	add	$8, %rbp
	cmp	M_BEND(%rsp), %rbp
	jne	.Lmul_outer

	mov	M_L(%rsp), %rax
	neg	%rax
	lea	(%rdi,%rax,8), %rdi		// t
	lea	(%rcx,%rax,8), %rsi		// n
	mov	M_SAVED_R(%rsp), %rdx
	mov	M_L(%rsp), %rcx
	call	numora_mont64_final_sub
	add	$M_FRAME, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret
	.size numora_mont64_mul_adx, .-numora_mont64_mul_adx

// ---------------------------------------------------------------------------
// ROW vend: t[j] += rdx v[j] for the limbs from r10 (an index - L, negative)
// up to -1, v and t addressed from vend and rdi; r15 receives the word
// carried out. Uses r11-r14, rax, rbx; r9 must be zero.
.macro ROW vend
	xor	%r15d, %r15d			// carried word 0, CF = OF = 0
1:	test	$3, %r10b
	jz	2f
	mulx	(\vend,%r10,8), %r11, %rax
	adox	%r15, %r11
	adcx	(%rdi,%r10,8), %r11
	adox	%r9, %rax
	adcx	%r9, %rax
	mov	%r11, (%rdi,%r10,8)
	mov	%rax, %r15
	inc	%r10
	jmp	1b
2:	test	%r10, %r10
	jz	4f
	.p2align 4
3:	xor	%r9d, %r9d
	mulx	(\vend,%r10,8), %r11, %rax
	adox	%r15, %r11
	adcx	(%rdi,%r10,8), %r11
	mulx	8(\vend,%r10,8), %r12, %rbx
	adox	%rax, %r12
	adcx	8(%rdi,%r10,8), %r12
	mulx	16(\vend,%r10,8), %r13, %rax
	adox	%rbx, %r13
	adcx	16(%rdi,%r10,8), %r13
	mulx	24(\vend,%r10,8), %r14, %r15
	adox	%rax, %r14
	adcx	24(%rdi,%r10,8), %r14
	adox	%r9, %r15
	adcx	%r9, %r15
	mov	%r11, (%rdi,%r10,8)
	mov	%r12, 8(%rdi,%r10,8)
	mov	%r13, 16(%rdi,%r10,8)
	mov	%r14, 24(%rdi,%r10,8)
	add	$4, %r10
	jnz	3b
4:
.endm

// ---------------------------------------------------------------------------
// numora_mont64_sqr_adx(r, a, n, n0, limbs, scratch)
//            rdi rsi rdx rcx r8d r9
// t (2L + 1 limbs of scratch) = a^2: the cross products a_i a_j, i < j, a
// row per i, then doubled with the squares added (CF doubles, OF adds).
// Then L rows of m n reduce it (separated operand scanning): row i adds
// m n at limb i so that limb i vanishes, and the word it carries out joins
// limb i + L with the carry left by the row before. t[L..2L] < 2n remains.
#define S_SAVED_R 0
#define S_N0 8
#define S_L 16
#define S_T 24
#define S_NEND 32
#define S_FRAME 40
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
	sub	$S_FRAME, %rsp
	movslq	%r8d, %r8
	mov	%rdi, S_SAVED_R(%rsp)
	mov	%rcx, S_N0(%rsp)
	mov	%r8, S_L(%rsp)
	mov	%r9, S_T(%rsp)
	lea	(%rsi,%r8,8), %rsi		// a + L
	lea	(%rdx,%r8,8), %rcx		// n + L
	mov	%rcx, S_NEND(%rsp)
	// t[0..2L] = 0
	lea	1(%r8,%r8), %r10
	xor	%eax, %eax
1:	mov	%rax, -8(%r9,%r10,8)
	dec	%r10
	jnz	1b

	// Cross products: row i adds a_i a[i+1..L-1] at limb 2i + 1; its
	// carried word is limb i + L, still zero.
	lea	(%r9,%r8,8), %rdi		// t + i + L
	mov	%r8, %rbp
	neg	%rbp				// i - L
	xor	%r9d, %r9d
.Lsqr_cross:
	lea	1(%rbp), %r10
	test	%r10, %r10
	jz	.Lsqr_double
	mov	(%rsi,%rbp,8), %rdx
	ROW	%rsi
	mov	%r15, (%rdi)
	add	$8, %rdi
	inc	%rbp
	jmp	.Lsqr_cross

.Lsqr_double:
	mov	S_T(%rsp), %rdi
	mov	S_L(%rsp), %rcx
	neg	%rcx
	xor	%eax, %eax			// CF = OF = 0
.Lsqr_double_loop:
	jrcxz	.Lsqr_reduce
	mov	(%rsi,%rcx,8), %rdx
	mulx	%rdx, %rax, %rbx
	mov	(%rdi), %r11
	mov	8(%rdi), %r12
	adcx	%r11, %r11
	adcx	%r12, %r12
	adox	%rax, %r11
	adox	%rbx, %r12
	mov	%r11, (%rdi)
	mov	%r12, 8(%rdi)
	lea	16(%rdi), %rdi
	lea	1(%rcx), %rcx
	jmp	.Lsqr_double_loop

.Lsqr_reduce:
	// a^2 < 2^(128 L): no carry is left out of limb 2L - 1.
	mov	S_NEND(%rsp), %rcx
	mov	S_T(%rsp), %rdi
	mov	S_L(%rsp), %rbp
	lea	(%rdi,%rbp,8), %rdi		// t + i + L
	xor	%r8d, %r8d			// carry left by the row before
.Lsqr_reduce_row:
	mov	S_L(%rsp), %r10
	neg	%r10
	mov	(%rdi,%r10,8), %rdx
	imul	S_N0(%rsp), %rdx
	ROW	%rcx
	xor	%ebx, %ebx
	add	(%rdi), %r15
	adc	$0, %rbx
	add	%r8, %r15
	adc	$0, %rbx
	mov	%r15, (%rdi)
	mov	%rbx, %r8
	add	$8, %rdi
	dec	%rbp
	jnz	.Lsqr_reduce_row
	mov	%r8, (%rdi)			// limb 2L

	mov	S_L(%rsp), %rax
	neg	%rax
	lea	(%rdi,%rax,8), %rdi		// t + L
	lea	(%rcx,%rax,8), %rsi		// n
	mov	S_SAVED_R(%rsp), %rdx
	mov	S_L(%rsp), %rcx
	call	numora_mont64_final_sub
	add	$S_FRAME, %rsp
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
