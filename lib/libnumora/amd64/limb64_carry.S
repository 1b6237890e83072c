// Written by lib/libnumora/gen/gen_adx.py; edit that instead.
// The limb layer's replaceable primitives (limb64.h) in plain x86-64 (every
// x86-64 processor runs them), called from carry64.cpp.
//
// The carry chains of the Karatsuba sums: r = a +- b over n >= 1 limbs (r
// may be a or b), returning the carry or the borrow. One adc (sbb) chain:
// inc, dec and lea leave CF alone, so the loop control does not break it;
// n mod 4 limbs singly, then four at a time.
//
// add_n, sub_n (r, a, b, n): rdi rsi rdx ecx, the carry in rax.
//
// The two-limb division of each long division's reciprocal: divq, whose
// registers the instruction fixes (rdx:rax by the operand), so it lives here
// rather than inline. hi < d keeps the quotient below 2^64 (no #DE).
//
// divide_2by1 (hi, lo, d, rem): rdi rsi rdx rcx, the quotient in rax and
// the remainder in *rem.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

	.globl numora_limb64_add_n
	.hidden numora_limb64_add_n
	.type numora_limb64_add_n,@function
	.p2align 5
numora_limb64_add_n:
	ENTRY_BRANCH
	mov	%rdx, %r8		// b; rdx carries limbs
	movslq	%ecx, %r11
	mov	%r11, %r10
	and	$3, %r10		// singles
	shr	$2, %r11		// blocks
	xor	%r9d, %r9d		// the limb index
	clc	
	inc	%r10
	jmp	.Lones_test_2
.Lone_1:
	mov	(%rsi,%r9,8), %rax
	adc	(%r8,%r9,8), %rax
	mov	%rax, (%rdi,%r9,8)
	inc	%r9
.Lones_test_2:
	dec	%r10
	jnz	.Lone_1
	inc	%r11
	jmp	.Lfours_test_4
.Lfour_3:
	mov	(%rsi,%r9,8), %rax
	mov	8(%rsi,%r9,8), %rdx
	adc	(%r8,%r9,8), %rax
	adc	8(%r8,%r9,8), %rdx
	mov	%rax, (%rdi,%r9,8)
	mov	%rdx, 8(%rdi,%r9,8)
	mov	16(%rsi,%r9,8), %rax
	mov	24(%rsi,%r9,8), %rdx
	adc	16(%r8,%r9,8), %rax
	adc	24(%r8,%r9,8), %rdx
	mov	%rax, 16(%rdi,%r9,8)
	mov	%rdx, 24(%rdi,%r9,8)
	lea	4(%r9), %r9
.Lfours_test_4:
	dec	%r11
	jnz	.Lfour_3
	mov	$0, %eax
	adc	%rax, %rax
	ret	
	.size numora_limb64_add_n, .-numora_limb64_add_n

	.globl numora_limb64_sub_n
	.hidden numora_limb64_sub_n
	.type numora_limb64_sub_n,@function
	.p2align 5
numora_limb64_sub_n:
	ENTRY_BRANCH
	mov	%rdx, %r8		// b; rdx carries limbs
	movslq	%ecx, %r11
	mov	%r11, %r10
	and	$3, %r10		// singles
	shr	$2, %r11		// blocks
	xor	%r9d, %r9d		// the limb index
	clc	
	inc	%r10
	jmp	.Lones_test_6
.Lone_5:
	mov	(%rsi,%r9,8), %rax
	sbb	(%r8,%r9,8), %rax
	mov	%rax, (%rdi,%r9,8)
	inc	%r9
.Lones_test_6:
	dec	%r10
	jnz	.Lone_5
	inc	%r11
	jmp	.Lfours_test_8
.Lfour_7:
	mov	(%rsi,%r9,8), %rax
	mov	8(%rsi,%r9,8), %rdx
	sbb	(%r8,%r9,8), %rax
	sbb	8(%r8,%r9,8), %rdx
	mov	%rax, (%rdi,%r9,8)
	mov	%rdx, 8(%rdi,%r9,8)
	mov	16(%rsi,%r9,8), %rax
	mov	24(%rsi,%r9,8), %rdx
	sbb	16(%r8,%r9,8), %rax
	sbb	24(%r8,%r9,8), %rdx
	mov	%rax, 16(%rdi,%r9,8)
	mov	%rdx, 24(%rdi,%r9,8)
	lea	4(%r9), %r9
.Lfours_test_8:
	dec	%r11
	jnz	.Lfour_7
	mov	$0, %eax
	adc	%rax, %rax
	ret	
	.size numora_limb64_sub_n, .-numora_limb64_sub_n

	.globl numora_limb64_divide_2by1
	.hidden numora_limb64_divide_2by1
	.type numora_limb64_divide_2by1,@function
	.p2align 5
numora_limb64_divide_2by1:
	ENTRY_BRANCH
	mov	%rdx, %r8		// d; rdx takes hi
	mov	%rsi, %rax		// lo
	mov	%rdi, %rdx		// hi
	divq	%r8		// quotient to rax, remainder to rdx
	mov	%rdx, (%rcx)
	ret	
	.size numora_limb64_divide_2by1, .-numora_limb64_divide_2by1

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
