// The BMI2/ADX Montgomery product and square for 16, 32, 64 limbs.
// Written by gen_mont_adx.py; edit that instead.
//
//     python3 gen_mont_adx.py > mont64_adx_fixed.S
//
// The output is committed, so building needs no Python.
//
// Shape (contracts in mont64.h). The product forms a b in t[0 .. 2L) with one
// row of mulx per limb of b; the square forms the cross products a_i a_j
// (i < j) once, then doubles them and adds the squares in one pass (CF chain
// doubles, OF chain adds). Both then reduce with L rows of m n (separated
// operand scanning, as GMP's redc_1 does): row i makes limb i vanish and
// leaves its carried-out word W_i in that limb, so no carry runs up the top
// half row after row; at the end t[L .. 2L) + W (below 2n) is formed, n is
// subtracted, and the borrow selects with cmov.
//
// A row t[k + j] += v_j q, j = 0 .. count - 1, is
//     mulx v_j -> lo_j, hi_j;  lo_j += hi_(j-1) (adox);  lo_j += t (adcx)
// and ends with hi_last + OF + CF, which cannot overflow: t + v q is at most
// (2^64count - 1) + (2^64count - 1)(2^64 - 1) < 2^64(count + 1). Each row
// starts with xor of the zero register, which clears both flags and cuts the
// flags' dependency on the row before, so rows overlap in the processor.
// The multiplier of reduction row i + 1 is taken from limb i + 1 as row i
// forms it, in a register, without waiting for the store.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

// numora_mont64_mul_adx_16(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8].
// The stack frame holds t (2L limbs), b's limbs and the reduction's
// multipliers; scratch is not used.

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
	sub	$424, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rdx), %rax
	mov	%rax, 256(%rdi)
	mov	8(%rdx), %rax
	mov	%rax, 264(%rdi)
	mov	16(%rdx), %rax
	mov	%rax, 272(%rdi)
	mov	24(%rdx), %rax
	mov	%rax, 280(%rdi)
	mov	32(%rdx), %rax
	mov	%rax, 288(%rdi)
	mov	40(%rdx), %rax
	mov	%rax, 296(%rdi)
	mov	48(%rdx), %rax
	mov	%rax, 304(%rdi)
	mov	56(%rdx), %rax
	mov	%rax, 312(%rdi)
	mov	64(%rdx), %rax
	mov	%rax, 320(%rdi)
	mov	72(%rdx), %rax
	mov	%rax, 328(%rdi)
	mov	80(%rdx), %rax
	mov	%rax, 336(%rdi)
	mov	88(%rdx), %rax
	mov	%rax, 344(%rdi)
	mov	96(%rdx), %rax
	mov	%rax, 352(%rdi)
	mov	104(%rdx), %rax
	mov	%rax, 360(%rdi)
	mov	112(%rdx), %rax
	mov	%rax, 368(%rdi)
	mov	120(%rdx), %rax
	mov	%rax, 376(%rdi)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	256(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	64(%rdi), %rdi
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	256(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	-64(%rdi), %rdi
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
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
	imul	16(%rsp), %rdx
	mov	%rdx, 256(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 264(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 272(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 280(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 288(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 296(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 304(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 312(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	128(%rdi), %r8
	adox	%rcx, %r8
	adcx	136(%rdi), %r9
	adox	%rbp, %r9
	adcx	144(%rdi), %r10
	adox	%rbp, %r10
	adcx	152(%rdi), %r11
	adox	%rbp, %r11
	adcx	160(%rdi), %r12
	adox	%rbp, %r12
	adcx	168(%rdi), %r13
	adox	%rbp, %r13
	adcx	176(%rdi), %r14
	adox	%rbp, %r14
	adcx	184(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	64(%rdi), %rdi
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
	imul	16(%rsp), %rdx
	mov	%rdx, 256(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 264(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 272(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 280(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 288(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 296(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 304(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 312(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	128(%rdi), %r8
	adox	%rcx, %r8
	adcx	136(%rdi), %r9
	adox	%rbp, %r9
	adcx	144(%rdi), %r10
	adox	%rbp, %r10
	adcx	152(%rdi), %r11
	adox	%rbp, %r11
	adcx	160(%rdi), %r12
	adox	%rbp, %r12
	adcx	168(%rdi), %r13
	adox	%rbp, %r13
	adcx	176(%rdi), %r14
	adox	%rbp, %r14
	adcx	184(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	-64(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	128(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	136(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	144(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	152(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	160(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	168(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	176(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	184(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	192(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	200(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	208(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	216(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	224(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	232(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	240(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	248(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 120(%rdx)
	add	$424, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_16, .-numora_mont64_mul_adx_16

// numora_mont64_sqr_adx_16(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9.
// The stack frame holds t (2L limbs) and the reduction's multipliers.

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
	sub	$424, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	8(%rsi), %rax, %r10
	mov	%rax, 8(%rdi)
	mulx	16(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 16(%rdi)
	mulx	24(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 24(%rdi)
	mulx	32(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 32(%rdi)
	mulx	40(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 40(%rdi)
	mulx	48(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 48(%rdi)
	mulx	56(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 56(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 64(%rdi)
	mulx	72(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 72(%rdi)
	mulx	80(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 80(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 88(%rdi)
	mulx	96(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 96(%rdi)
	mulx	104(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 104(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 112(%rdi)
	mulx	120(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 120(%rdi)
	adcx	%r15, %r10
	mov	%r10, 128(%rdi)
	mov	8(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	16(%rsi), %rax, %r10
	adcx	24(%rdi), %rax
	mov	%rax, 24(%rdi)
	mulx	24(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	32(%rdi), %rbx
	mov	%rbx, 32(%rdi)
	mulx	32(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	40(%rdi), %r9
	mov	%r9, 40(%rdi)
	mulx	40(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	48(%rdi), %rax
	mov	%rax, 48(%rdi)
	mulx	48(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	56(%rdi), %rbx
	mov	%rbx, 56(%rdi)
	mulx	56(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	64(%rdi), %r9
	mov	%r9, 64(%rdi)
	mulx	64(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 136(%rdi)
	mov	16(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	24(%rsi), %rax, %r10
	adcx	40(%rdi), %rax
	mov	%rax, 40(%rdi)
	mulx	32(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	48(%rdi), %rbx
	mov	%rbx, 48(%rdi)
	mulx	40(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	56(%rdi), %r9
	mov	%r9, 56(%rdi)
	mulx	48(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	64(%rdi), %rax
	mov	%rax, 64(%rdi)
	mulx	56(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	72(%rdi), %rbx
	mov	%rbx, 72(%rdi)
	mulx	64(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	80(%rdi), %r9
	mov	%r9, 80(%rdi)
	mulx	72(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 144(%rdi)
	mov	24(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	32(%rsi), %rax, %r10
	adcx	56(%rdi), %rax
	mov	%rax, 56(%rdi)
	mulx	40(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	64(%rdi), %rbx
	mov	%rbx, 64(%rdi)
	mulx	48(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	72(%rdi), %r9
	mov	%r9, 72(%rdi)
	mulx	56(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	80(%rdi), %rax
	mov	%rax, 80(%rdi)
	mulx	64(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	88(%rdi), %rbx
	mov	%rbx, 88(%rdi)
	mulx	72(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	96(%rdi), %r9
	mov	%r9, 96(%rdi)
	mulx	80(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 152(%rdi)
	mov	32(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	40(%rsi), %rax, %r10
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	48(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	56(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	64(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	72(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	80(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	88(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 160(%rdi)
	mov	40(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	48(%rsi), %rax, %r10
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	56(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	64(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	72(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	80(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	88(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	96(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 168(%rdi)
	mov	48(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	56(%rsi), %rax, %r10
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	72(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	80(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	96(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	mulx	104(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 176(%rdi)
	mov	56(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	64(%rsi), %rax, %r10
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 184(%rdi)
	mov	64(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	72(%rsi), %rax, %r10
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 192(%rdi)
	mov	72(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	80(%rsi), %rax, %r10
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 200(%rdi)
	mov	80(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	88(%rsi), %rax, %r10
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 208(%rdi)
	mov	88(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	96(%rsi), %rax, %r10
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 216(%rdi)
	mov	96(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	104(%rsi), %rax, %r10
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 224(%rdi)
	mov	104(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	112(%rsi), %rax, %r10
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 232(%rdi)
	mov	112(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	120(%rsi), %rax, %r10
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 240(%rdi)
	xor	%r15d, %r15d
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 16(%rdi)
	mov	24(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 32(%rdi)
	mov	40(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 48(%rdi)
	mov	56(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 64(%rdi)
	mov	72(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 80(%rdi)
	mov	88(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 96(%rdi)
	mov	104(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 112(%rdi)
	mov	120(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 128(%rdi)
	mov	136(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 144(%rdi)
	mov	152(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 160(%rdi)
	mov	168(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 176(%rdi)
	mov	184(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 192(%rdi)
	mov	200(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 208(%rdi)
	mov	216(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 224(%rdi)
	mov	232(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 240(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 248(%rdi)
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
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
	imul	16(%rsp), %rdx
	mov	%rdx, 256(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 264(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 272(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 280(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 288(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 296(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 304(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 312(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	128(%rdi), %r8
	adox	%rcx, %r8
	adcx	136(%rdi), %r9
	adox	%rbp, %r9
	adcx	144(%rdi), %r10
	adox	%rbp, %r10
	adcx	152(%rdi), %r11
	adox	%rbp, %r11
	adcx	160(%rdi), %r12
	adox	%rbp, %r12
	adcx	168(%rdi), %r13
	adox	%rbp, %r13
	adcx	176(%rdi), %r14
	adox	%rbp, %r14
	adcx	184(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	64(%rdi), %rdi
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
	imul	16(%rsp), %rdx
	mov	%rdx, 256(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 264(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 272(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 280(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 288(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 296(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 304(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 312(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	256(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	264(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	272(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	280(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	288(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	296(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	304(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	312(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	128(%rdi), %r8
	adox	%rcx, %r8
	adcx	136(%rdi), %r9
	adox	%rbp, %r9
	adcx	144(%rdi), %r10
	adox	%rbp, %r10
	adcx	152(%rdi), %r11
	adox	%rbp, %r11
	adcx	160(%rdi), %r12
	adox	%rbp, %r12
	adcx	168(%rdi), %r13
	adox	%rbp, %r13
	adcx	176(%rdi), %r14
	adox	%rbp, %r14
	adcx	184(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 128(%rdi)
	mov	%r9, 136(%rdi)
	mov	%r10, 144(%rdi)
	mov	%r11, 152(%rdi)
	mov	%r12, 160(%rdi)
	mov	%r13, 168(%rdi)
	mov	%r14, 176(%rdi)
	mov	%r15, 184(%rdi)
	lea	-64(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	128(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	136(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	144(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	152(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	160(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	168(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	176(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	184(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	192(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	200(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	208(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	216(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	224(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	232(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	240(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	248(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	128(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	136(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	144(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	152(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	160(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	168(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	176(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	184(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	192(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	200(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	208(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	216(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	224(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	232(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	240(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	248(%rdi), %rax
	mov	%rax, 120(%rdx)
	add	$424, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_16, .-numora_mont64_sqr_adx_16

// numora_mont64_mul_adx_32(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8].
// The stack frame holds t (2L limbs), b's limbs and the reduction's
// multipliers; scratch is not used.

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
	sub	$808, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rdx), %rax
	mov	%rax, 512(%rdi)
	mov	8(%rdx), %rax
	mov	%rax, 520(%rdi)
	mov	16(%rdx), %rax
	mov	%rax, 528(%rdi)
	mov	24(%rdx), %rax
	mov	%rax, 536(%rdi)
	mov	32(%rdx), %rax
	mov	%rax, 544(%rdi)
	mov	40(%rdx), %rax
	mov	%rax, 552(%rdi)
	mov	48(%rdx), %rax
	mov	%rax, 560(%rdi)
	mov	56(%rdx), %rax
	mov	%rax, 568(%rdi)
	mov	64(%rdx), %rax
	mov	%rax, 576(%rdi)
	mov	72(%rdx), %rax
	mov	%rax, 584(%rdi)
	mov	80(%rdx), %rax
	mov	%rax, 592(%rdi)
	mov	88(%rdx), %rax
	mov	%rax, 600(%rdi)
	mov	96(%rdx), %rax
	mov	%rax, 608(%rdi)
	mov	104(%rdx), %rax
	mov	%rax, 616(%rdi)
	mov	112(%rdx), %rax
	mov	%rax, 624(%rdi)
	mov	120(%rdx), %rax
	mov	%rax, 632(%rdi)
	mov	128(%rdx), %rax
	mov	%rax, 640(%rdi)
	mov	136(%rdx), %rax
	mov	%rax, 648(%rdi)
	mov	144(%rdx), %rax
	mov	%rax, 656(%rdi)
	mov	152(%rdx), %rax
	mov	%rax, 664(%rdi)
	mov	160(%rdx), %rax
	mov	%rax, 672(%rdi)
	mov	168(%rdx), %rax
	mov	%rax, 680(%rdi)
	mov	176(%rdx), %rax
	mov	%rax, 688(%rdi)
	mov	184(%rdx), %rax
	mov	%rax, 696(%rdi)
	mov	192(%rdx), %rax
	mov	%rax, 704(%rdi)
	mov	200(%rdx), %rax
	mov	%rax, 712(%rdi)
	mov	208(%rdx), %rax
	mov	%rax, 720(%rdi)
	mov	216(%rdx), %rax
	mov	%rax, 728(%rdi)
	mov	224(%rdx), %rax
	mov	%rax, 736(%rdi)
	mov	232(%rdx), %rax
	mov	%rax, 744(%rdi)
	mov	240(%rdx), %rax
	mov	%rax, 752(%rdi)
	mov	248(%rdx), %rax
	mov	%rax, 760(%rdi)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	512(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	%r8, 256(%rdi)
	mov	%r9, 264(%rdi)
	mov	%r10, 272(%rdi)
	mov	%r11, 280(%rdi)
	mov	%r12, 288(%rdi)
	mov	%r13, 296(%rdi)
	mov	%r14, 304(%rdi)
	mov	%r15, 312(%rdi)
	lea	64(%rdi), %rdi
	movq	$3, 24(%rsp)
	jmp	.Lmul32_strips_first
	.p2align 4
.Lmul32_strips:
	lea	64(%rdi), %rdi
.Lmul32_strips_first:
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	512(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, 256(%rdi)
	mov	%r9, 264(%rdi)
	mov	%r10, 272(%rdi)
	mov	%r11, 280(%rdi)
	mov	%r12, 288(%rdi)
	mov	%r13, 296(%rdi)
	mov	%r14, 304(%rdi)
	mov	%r15, 312(%rdi)
	decq	24(%rsp)
	jnz	.Lmul32_strips
	lea	-192(%rdi), %rdi
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
	movq	$4, 24(%rsp)
	jmp	.Lmul32_reduce_first
	.p2align 4
.Lmul32_reduce:
	lea	64(%rdi), %rdi
.Lmul32_reduce_first:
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
	imul	16(%rsp), %rdx
	mov	%rdx, 512(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 520(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 528(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 536(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 544(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 552(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 560(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 568(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	256(%rdi), %r8
	adox	%rcx, %r8
	adcx	264(%rdi), %r9
	adox	%rbp, %r9
	adcx	272(%rdi), %r10
	adox	%rbp, %r10
	adcx	280(%rdi), %r11
	adox	%rbp, %r11
	adcx	288(%rdi), %r12
	adox	%rbp, %r12
	adcx	296(%rdi), %r13
	adox	%rbp, %r13
	adcx	304(%rdi), %r14
	adox	%rbp, %r14
	adcx	312(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 256(%rdi)
	mov	%r9, 264(%rdi)
	mov	%r10, 272(%rdi)
	mov	%r11, 280(%rdi)
	mov	%r12, 288(%rdi)
	mov	%r13, 296(%rdi)
	mov	%r14, 304(%rdi)
	mov	%r15, 312(%rdi)
	decq	24(%rsp)
	jnz	.Lmul32_reduce
	lea	-192(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	256(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	264(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	272(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	280(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	288(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	296(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	304(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	312(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	320(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	328(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	336(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	344(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	352(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	360(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	368(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	376(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	384(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	392(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	400(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	408(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	416(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	424(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	432(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	440(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	448(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	456(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	464(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	472(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	480(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	488(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	496(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	504(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	320(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	328(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	336(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	344(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	352(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	360(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	368(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	376(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	384(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	392(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	400(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	408(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	416(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	424(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	432(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	440(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	448(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	456(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	464(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	472(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	480(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	488(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	496(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	504(%rdi), %rax
	mov	%rax, 248(%rdx)
	add	$808, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_32, .-numora_mont64_mul_adx_32

// numora_mont64_sqr_adx_32(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9.
// The stack frame holds t (2L limbs) and the reduction's multipliers.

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
	sub	$808, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	8(%rsi), %rax, %r10
	mov	%rax, 8(%rdi)
	mulx	16(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 16(%rdi)
	mulx	24(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 24(%rdi)
	mulx	32(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 32(%rdi)
	mulx	40(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 40(%rdi)
	mulx	48(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 48(%rdi)
	mulx	56(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 56(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 64(%rdi)
	mulx	72(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 72(%rdi)
	mulx	80(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 80(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 88(%rdi)
	mulx	96(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 96(%rdi)
	mulx	104(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 104(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 112(%rdi)
	mulx	120(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 120(%rdi)
	mulx	128(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 128(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 136(%rdi)
	mulx	144(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 144(%rdi)
	mulx	152(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 152(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 160(%rdi)
	mulx	168(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 168(%rdi)
	mulx	176(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 176(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 184(%rdi)
	mulx	192(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 192(%rdi)
	mulx	200(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 200(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 208(%rdi)
	mulx	216(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 216(%rdi)
	mulx	224(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 224(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 232(%rdi)
	mulx	240(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 240(%rdi)
	mulx	248(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 248(%rdi)
	adcx	%r15, %r10
	mov	%r10, 256(%rdi)
	mov	8(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	16(%rsi), %rax, %r10
	adcx	24(%rdi), %rax
	mov	%rax, 24(%rdi)
	mulx	24(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	32(%rdi), %rbx
	mov	%rbx, 32(%rdi)
	mulx	32(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	40(%rdi), %r9
	mov	%r9, 40(%rdi)
	mulx	40(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	48(%rdi), %rax
	mov	%rax, 48(%rdi)
	mulx	48(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	56(%rdi), %rbx
	mov	%rbx, 56(%rdi)
	mulx	56(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	64(%rdi), %r9
	mov	%r9, 64(%rdi)
	mulx	64(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 264(%rdi)
	mov	16(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	24(%rsi), %rax, %r10
	adcx	40(%rdi), %rax
	mov	%rax, 40(%rdi)
	mulx	32(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	48(%rdi), %rbx
	mov	%rbx, 48(%rdi)
	mulx	40(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	56(%rdi), %r9
	mov	%r9, 56(%rdi)
	mulx	48(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	64(%rdi), %rax
	mov	%rax, 64(%rdi)
	mulx	56(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	72(%rdi), %rbx
	mov	%rbx, 72(%rdi)
	mulx	64(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	80(%rdi), %r9
	mov	%r9, 80(%rdi)
	mulx	72(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 272(%rdi)
	mov	24(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	32(%rsi), %rax, %r10
	adcx	56(%rdi), %rax
	mov	%rax, 56(%rdi)
	mulx	40(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	64(%rdi), %rbx
	mov	%rbx, 64(%rdi)
	mulx	48(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	72(%rdi), %r9
	mov	%r9, 72(%rdi)
	mulx	56(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	80(%rdi), %rax
	mov	%rax, 80(%rdi)
	mulx	64(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	88(%rdi), %rbx
	mov	%rbx, 88(%rdi)
	mulx	72(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	96(%rdi), %r9
	mov	%r9, 96(%rdi)
	mulx	80(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	mulx	128(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 280(%rdi)
	mov	32(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	40(%rsi), %rax, %r10
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	48(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	56(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	64(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	72(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	80(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	88(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	128(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	136(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 288(%rdi)
	mov	40(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	48(%rsi), %rax, %r10
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	56(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	64(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	72(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	80(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	88(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	96(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	128(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	136(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	144(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 296(%rdi)
	mov	48(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	56(%rsi), %rax, %r10
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	72(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	80(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	96(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	mulx	104(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	128(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	144(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	152(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 304(%rdi)
	mov	56(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	64(%rsi), %rax, %r10
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 312(%rdi)
	mov	64(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	72(%rsi), %rax, %r10
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 320(%rdi)
	mov	72(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	80(%rsi), %rax, %r10
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	128(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 328(%rdi)
	mov	80(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	88(%rsi), %rax, %r10
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	128(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	136(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 336(%rdi)
	mov	88(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	96(%rsi), %rax, %r10
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	128(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	136(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	144(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 344(%rdi)
	mov	96(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	104(%rsi), %rax, %r10
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	128(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	144(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	152(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 352(%rdi)
	mov	104(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	112(%rsi), %rax, %r10
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 360(%rdi)
	mov	112(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	120(%rsi), %rax, %r10
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 368(%rdi)
	mov	120(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	128(%rsi), %rax, %r10
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 376(%rdi)
	mov	128(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	136(%rsi), %rax, %r10
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 384(%rdi)
	mov	136(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	144(%rsi), %rax, %r10
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 392(%rdi)
	mov	144(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	152(%rsi), %rax, %r10
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 400(%rdi)
	mov	152(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	160(%rsi), %rax, %r10
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 408(%rdi)
	mov	160(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	168(%rsi), %rax, %r10
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 416(%rdi)
	mov	168(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	176(%rsi), %rax, %r10
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 424(%rdi)
	mov	176(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	184(%rsi), %rax, %r10
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 432(%rdi)
	mov	184(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	192(%rsi), %rax, %r10
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 440(%rdi)
	mov	192(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	200(%rsi), %rax, %r10
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 448(%rdi)
	mov	200(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	208(%rsi), %rax, %r10
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 456(%rdi)
	mov	208(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	216(%rsi), %rax, %r10
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 464(%rdi)
	mov	216(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	224(%rsi), %rax, %r10
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 472(%rdi)
	mov	224(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	232(%rsi), %rax, %r10
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 480(%rdi)
	mov	232(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	240(%rsi), %rax, %r10
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 488(%rdi)
	mov	240(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	248(%rsi), %rax, %r10
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 496(%rdi)
	xor	%r15d, %r15d
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 16(%rdi)
	mov	24(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 32(%rdi)
	mov	40(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 48(%rdi)
	mov	56(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 64(%rdi)
	mov	72(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 80(%rdi)
	mov	88(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 96(%rdi)
	mov	104(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 112(%rdi)
	mov	120(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 128(%rdi)
	mov	136(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 144(%rdi)
	mov	152(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 160(%rdi)
	mov	168(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 176(%rdi)
	mov	184(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 192(%rdi)
	mov	200(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 208(%rdi)
	mov	216(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 224(%rdi)
	mov	232(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 240(%rdi)
	mov	248(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 248(%rdi)
	mov	128(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	256(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 256(%rdi)
	mov	264(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 264(%rdi)
	mov	136(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	272(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 272(%rdi)
	mov	280(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 280(%rdi)
	mov	144(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	288(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 288(%rdi)
	mov	296(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 296(%rdi)
	mov	152(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	304(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 304(%rdi)
	mov	312(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 312(%rdi)
	mov	160(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	320(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 320(%rdi)
	mov	328(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 328(%rdi)
	mov	168(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	336(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 336(%rdi)
	mov	344(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 344(%rdi)
	mov	176(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	352(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 352(%rdi)
	mov	360(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 360(%rdi)
	mov	184(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	368(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 368(%rdi)
	mov	376(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 376(%rdi)
	mov	192(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	384(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 384(%rdi)
	mov	392(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 392(%rdi)
	mov	200(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	400(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 400(%rdi)
	mov	408(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 408(%rdi)
	mov	208(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	416(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 416(%rdi)
	mov	424(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 424(%rdi)
	mov	216(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	432(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 432(%rdi)
	mov	440(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 440(%rdi)
	mov	224(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	448(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 448(%rdi)
	mov	456(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 456(%rdi)
	mov	232(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	464(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 464(%rdi)
	mov	472(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 472(%rdi)
	mov	240(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	480(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 480(%rdi)
	mov	488(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 488(%rdi)
	mov	248(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	496(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 496(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 504(%rdi)
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
	movq	$4, 24(%rsp)
	jmp	.Lsqr32_reduce_first
	.p2align 4
.Lsqr32_reduce:
	lea	64(%rdi), %rdi
.Lsqr32_reduce_first:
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
	imul	16(%rsp), %rdx
	mov	%rdx, 512(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 520(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 528(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 536(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 544(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 552(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 560(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 568(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	512(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	520(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	528(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	536(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	544(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	552(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	560(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	568(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	256(%rdi), %r8
	adox	%rcx, %r8
	adcx	264(%rdi), %r9
	adox	%rbp, %r9
	adcx	272(%rdi), %r10
	adox	%rbp, %r10
	adcx	280(%rdi), %r11
	adox	%rbp, %r11
	adcx	288(%rdi), %r12
	adox	%rbp, %r12
	adcx	296(%rdi), %r13
	adox	%rbp, %r13
	adcx	304(%rdi), %r14
	adox	%rbp, %r14
	adcx	312(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 256(%rdi)
	mov	%r9, 264(%rdi)
	mov	%r10, 272(%rdi)
	mov	%r11, 280(%rdi)
	mov	%r12, 288(%rdi)
	mov	%r13, 296(%rdi)
	mov	%r14, 304(%rdi)
	mov	%r15, 312(%rdi)
	decq	24(%rsp)
	jnz	.Lsqr32_reduce
	lea	-192(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	256(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	264(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	272(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	280(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	288(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	296(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	304(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	312(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	320(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	328(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	336(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	344(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	352(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	360(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	368(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	376(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	384(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	392(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	400(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	408(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	416(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	424(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	432(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	440(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	448(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	456(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	464(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	472(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	480(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	488(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	496(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	504(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	256(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	264(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	272(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	280(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	288(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	296(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	304(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	312(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	320(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	328(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	336(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	344(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	352(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	360(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	368(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	376(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	384(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	392(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	400(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	408(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	416(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	424(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	432(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	440(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	448(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	456(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	464(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	472(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	480(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	488(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	496(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	504(%rdi), %rax
	mov	%rax, 248(%rdx)
	add	$808, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_32, .-numora_mont64_sqr_adx_32

// numora_mont64_mul_adx_64(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8].
// The stack frame holds t (2L limbs), b's limbs and the reduction's
// multipliers; scratch is not used.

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
	sub	$1576, %rsp
	mov	%rdi, (%rsp)
	mov	%rcx, 8(%rsp)
	mov	%r8, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rdx), %rax
	mov	%rax, 1024(%rdi)
	mov	8(%rdx), %rax
	mov	%rax, 1032(%rdi)
	mov	16(%rdx), %rax
	mov	%rax, 1040(%rdi)
	mov	24(%rdx), %rax
	mov	%rax, 1048(%rdi)
	mov	32(%rdx), %rax
	mov	%rax, 1056(%rdi)
	mov	40(%rdx), %rax
	mov	%rax, 1064(%rdi)
	mov	48(%rdx), %rax
	mov	%rax, 1072(%rdi)
	mov	56(%rdx), %rax
	mov	%rax, 1080(%rdi)
	mov	64(%rdx), %rax
	mov	%rax, 1088(%rdi)
	mov	72(%rdx), %rax
	mov	%rax, 1096(%rdi)
	mov	80(%rdx), %rax
	mov	%rax, 1104(%rdi)
	mov	88(%rdx), %rax
	mov	%rax, 1112(%rdi)
	mov	96(%rdx), %rax
	mov	%rax, 1120(%rdi)
	mov	104(%rdx), %rax
	mov	%rax, 1128(%rdi)
	mov	112(%rdx), %rax
	mov	%rax, 1136(%rdi)
	mov	120(%rdx), %rax
	mov	%rax, 1144(%rdi)
	mov	128(%rdx), %rax
	mov	%rax, 1152(%rdi)
	mov	136(%rdx), %rax
	mov	%rax, 1160(%rdi)
	mov	144(%rdx), %rax
	mov	%rax, 1168(%rdi)
	mov	152(%rdx), %rax
	mov	%rax, 1176(%rdi)
	mov	160(%rdx), %rax
	mov	%rax, 1184(%rdi)
	mov	168(%rdx), %rax
	mov	%rax, 1192(%rdi)
	mov	176(%rdx), %rax
	mov	%rax, 1200(%rdi)
	mov	184(%rdx), %rax
	mov	%rax, 1208(%rdi)
	mov	192(%rdx), %rax
	mov	%rax, 1216(%rdi)
	mov	200(%rdx), %rax
	mov	%rax, 1224(%rdi)
	mov	208(%rdx), %rax
	mov	%rax, 1232(%rdi)
	mov	216(%rdx), %rax
	mov	%rax, 1240(%rdi)
	mov	224(%rdx), %rax
	mov	%rax, 1248(%rdi)
	mov	232(%rdx), %rax
	mov	%rax, 1256(%rdi)
	mov	240(%rdx), %rax
	mov	%rax, 1264(%rdi)
	mov	248(%rdx), %rax
	mov	%rax, 1272(%rdi)
	mov	256(%rdx), %rax
	mov	%rax, 1280(%rdi)
	mov	264(%rdx), %rax
	mov	%rax, 1288(%rdi)
	mov	272(%rdx), %rax
	mov	%rax, 1296(%rdi)
	mov	280(%rdx), %rax
	mov	%rax, 1304(%rdi)
	mov	288(%rdx), %rax
	mov	%rax, 1312(%rdi)
	mov	296(%rdx), %rax
	mov	%rax, 1320(%rdi)
	mov	304(%rdx), %rax
	mov	%rax, 1328(%rdi)
	mov	312(%rdx), %rax
	mov	%rax, 1336(%rdi)
	mov	320(%rdx), %rax
	mov	%rax, 1344(%rdi)
	mov	328(%rdx), %rax
	mov	%rax, 1352(%rdi)
	mov	336(%rdx), %rax
	mov	%rax, 1360(%rdi)
	mov	344(%rdx), %rax
	mov	%rax, 1368(%rdi)
	mov	352(%rdx), %rax
	mov	%rax, 1376(%rdi)
	mov	360(%rdx), %rax
	mov	%rax, 1384(%rdi)
	mov	368(%rdx), %rax
	mov	%rax, 1392(%rdi)
	mov	376(%rdx), %rax
	mov	%rax, 1400(%rdi)
	mov	384(%rdx), %rax
	mov	%rax, 1408(%rdi)
	mov	392(%rdx), %rax
	mov	%rax, 1416(%rdi)
	mov	400(%rdx), %rax
	mov	%rax, 1424(%rdi)
	mov	408(%rdx), %rax
	mov	%rax, 1432(%rdi)
	mov	416(%rdx), %rax
	mov	%rax, 1440(%rdi)
	mov	424(%rdx), %rax
	mov	%rax, 1448(%rdi)
	mov	432(%rdx), %rax
	mov	%rax, 1456(%rdi)
	mov	440(%rdx), %rax
	mov	%rax, 1464(%rdi)
	mov	448(%rdx), %rax
	mov	%rax, 1472(%rdi)
	mov	456(%rdx), %rax
	mov	%rax, 1480(%rdi)
	mov	464(%rdx), %rax
	mov	%rax, 1488(%rdi)
	mov	472(%rdx), %rax
	mov	%rax, 1496(%rdi)
	mov	480(%rdx), %rax
	mov	%rax, 1504(%rdi)
	mov	488(%rdx), %rax
	mov	%rax, 1512(%rdi)
	mov	496(%rdx), %rax
	mov	%rax, 1520(%rdi)
	mov	504(%rdx), %rax
	mov	%rax, 1528(%rdi)
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
	xor	%ecx, %ecx
	mov	1024(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 256(%rdi)
	adox	%rbx, %r9
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	312(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 264(%rdi)
	adox	%rbx, %r10
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	312(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 272(%rdi)
	adox	%rbx, %r11
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	312(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 280(%rdi)
	adox	%rbx, %r12
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	312(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 288(%rdi)
	adox	%rbx, %r13
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	312(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 296(%rdi)
	adox	%rbx, %r14
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	312(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 304(%rdi)
	adox	%rbx, %r15
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	312(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 312(%rdi)
	adox	%rbx, %r8
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	312(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 320(%rdi)
	adox	%rbx, %r9
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	376(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 328(%rdi)
	adox	%rbx, %r10
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	376(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 336(%rdi)
	adox	%rbx, %r11
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	376(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 344(%rdi)
	adox	%rbx, %r12
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	376(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 352(%rdi)
	adox	%rbx, %r13
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	376(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 360(%rdi)
	adox	%rbx, %r14
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	376(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 368(%rdi)
	adox	%rbx, %r15
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	376(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 376(%rdi)
	adox	%rbx, %r8
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	376(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 384(%rdi)
	adox	%rbx, %r9
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	440(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 392(%rdi)
	adox	%rbx, %r10
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	440(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 400(%rdi)
	adox	%rbx, %r11
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	440(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 408(%rdi)
	adox	%rbx, %r12
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	440(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 416(%rdi)
	adox	%rbx, %r13
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	440(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 424(%rdi)
	adox	%rbx, %r14
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	440(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 432(%rdi)
	adox	%rbx, %r15
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	440(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 440(%rdi)
	adox	%rbx, %r8
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	440(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 448(%rdi)
	adox	%rbx, %r9
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	504(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 456(%rdi)
	adox	%rbx, %r10
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	504(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 464(%rdi)
	adox	%rbx, %r11
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	504(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 472(%rdi)
	adox	%rbx, %r12
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	504(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 480(%rdi)
	adox	%rbx, %r13
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	504(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 488(%rdi)
	adox	%rbx, %r14
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	504(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 496(%rdi)
	adox	%rbx, %r15
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	504(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 504(%rdi)
	adox	%rbx, %r8
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	504(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	mov	%r8, 512(%rdi)
	mov	%r9, 520(%rdi)
	mov	%r10, 528(%rdi)
	mov	%r11, 536(%rdi)
	mov	%r12, 544(%rdi)
	mov	%r13, 552(%rdi)
	mov	%r14, 560(%rdi)
	mov	%r15, 568(%rdi)
	lea	64(%rdi), %rdi
	movq	$7, 24(%rsp)
	jmp	.Lmul64_strips_first
	.p2align 4
.Lmul64_strips:
	lea	64(%rdi), %rdi
.Lmul64_strips_first:
	mov	(%rdi), %r8
	mov	8(%rdi), %r9
	mov	16(%rdi), %r10
	mov	24(%rdi), %r11
	mov	32(%rdi), %r12
	mov	40(%rdi), %r13
	mov	48(%rdi), %r14
	mov	56(%rdi), %r15
	xor	%ecx, %ecx
	mov	1024(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	256(%rdi), %r8
	adc	264(%rdi), %r9
	adc	272(%rdi), %r10
	adc	280(%rdi), %r11
	adc	288(%rdi), %r12
	adc	296(%rdi), %r13
	adc	304(%rdi), %r14
	adc	312(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 256(%rdi)
	adox	%rbx, %r9
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	312(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 264(%rdi)
	adox	%rbx, %r10
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	312(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 272(%rdi)
	adox	%rbx, %r11
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	312(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 280(%rdi)
	adox	%rbx, %r12
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	312(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 288(%rdi)
	adox	%rbx, %r13
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	312(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 296(%rdi)
	adox	%rbx, %r14
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	312(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 304(%rdi)
	adox	%rbx, %r15
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	312(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 312(%rdi)
	adox	%rbx, %r8
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	312(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	320(%rdi), %r8
	adc	328(%rdi), %r9
	adc	336(%rdi), %r10
	adc	344(%rdi), %r11
	adc	352(%rdi), %r12
	adc	360(%rdi), %r13
	adc	368(%rdi), %r14
	adc	376(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 320(%rdi)
	adox	%rbx, %r9
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	376(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 328(%rdi)
	adox	%rbx, %r10
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	376(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 336(%rdi)
	adox	%rbx, %r11
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	376(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 344(%rdi)
	adox	%rbx, %r12
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	376(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 352(%rdi)
	adox	%rbx, %r13
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	376(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 360(%rdi)
	adox	%rbx, %r14
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	376(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 368(%rdi)
	adox	%rbx, %r15
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	376(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 376(%rdi)
	adox	%rbx, %r8
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	376(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	384(%rdi), %r8
	adc	392(%rdi), %r9
	adc	400(%rdi), %r10
	adc	408(%rdi), %r11
	adc	416(%rdi), %r12
	adc	424(%rdi), %r13
	adc	432(%rdi), %r14
	adc	440(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 384(%rdi)
	adox	%rbx, %r9
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	440(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 392(%rdi)
	adox	%rbx, %r10
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	440(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 400(%rdi)
	adox	%rbx, %r11
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	440(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 408(%rdi)
	adox	%rbx, %r12
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	440(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 416(%rdi)
	adox	%rbx, %r13
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	440(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 424(%rdi)
	adox	%rbx, %r14
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	440(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 432(%rdi)
	adox	%rbx, %r15
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	440(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 440(%rdi)
	adox	%rbx, %r8
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	440(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	448(%rdi), %r8
	adc	456(%rdi), %r9
	adc	464(%rdi), %r10
	adc	472(%rdi), %r11
	adc	480(%rdi), %r12
	adc	488(%rdi), %r13
	adc	496(%rdi), %r14
	adc	504(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 448(%rdi)
	adox	%rbx, %r9
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	504(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 456(%rdi)
	adox	%rbx, %r10
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	504(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 464(%rdi)
	adox	%rbx, %r11
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	504(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 472(%rdi)
	adox	%rbx, %r12
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	504(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 480(%rdi)
	adox	%rbx, %r13
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	504(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 488(%rdi)
	adox	%rbx, %r14
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	504(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 496(%rdi)
	adox	%rbx, %r15
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	504(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 504(%rdi)
	adox	%rbx, %r8
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	504(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	%rcx, %r8
	adc	$0, %r9
	adc	$0, %r10
	adc	$0, %r11
	adc	$0, %r12
	adc	$0, %r13
	adc	$0, %r14
	adc	$0, %r15
	mov	%r8, 512(%rdi)
	mov	%r9, 520(%rdi)
	mov	%r10, 528(%rdi)
	mov	%r11, 536(%rdi)
	mov	%r12, 544(%rdi)
	mov	%r13, 552(%rdi)
	mov	%r14, 560(%rdi)
	mov	%r15, 568(%rdi)
	decq	24(%rsp)
	jnz	.Lmul64_strips
	lea	-448(%rdi), %rdi
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
	movq	$8, 24(%rsp)
	jmp	.Lmul64_reduce_first
	.p2align 4
.Lmul64_reduce:
	lea	64(%rdi), %rdi
.Lmul64_reduce_first:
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
	imul	16(%rsp), %rdx
	mov	%rdx, 1024(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1032(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1040(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1048(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1056(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1064(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1072(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1080(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	256(%rdi), %r8
	adc	264(%rdi), %r9
	adc	272(%rdi), %r10
	adc	280(%rdi), %r11
	adc	288(%rdi), %r12
	adc	296(%rdi), %r13
	adc	304(%rdi), %r14
	adc	312(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 256(%rdi)
	adox	%rbx, %r9
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	312(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 264(%rdi)
	adox	%rbx, %r10
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	312(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 272(%rdi)
	adox	%rbx, %r11
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	312(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 280(%rdi)
	adox	%rbx, %r12
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	312(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 288(%rdi)
	adox	%rbx, %r13
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	312(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 296(%rdi)
	adox	%rbx, %r14
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	312(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 304(%rdi)
	adox	%rbx, %r15
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	312(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 312(%rdi)
	adox	%rbx, %r8
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	312(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	320(%rdi), %r8
	adc	328(%rdi), %r9
	adc	336(%rdi), %r10
	adc	344(%rdi), %r11
	adc	352(%rdi), %r12
	adc	360(%rdi), %r13
	adc	368(%rdi), %r14
	adc	376(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 320(%rdi)
	adox	%rbx, %r9
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	376(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 328(%rdi)
	adox	%rbx, %r10
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	376(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 336(%rdi)
	adox	%rbx, %r11
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	376(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 344(%rdi)
	adox	%rbx, %r12
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	376(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 352(%rdi)
	adox	%rbx, %r13
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	376(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 360(%rdi)
	adox	%rbx, %r14
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	376(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 368(%rdi)
	adox	%rbx, %r15
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	376(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 376(%rdi)
	adox	%rbx, %r8
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	376(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	384(%rdi), %r8
	adc	392(%rdi), %r9
	adc	400(%rdi), %r10
	adc	408(%rdi), %r11
	adc	416(%rdi), %r12
	adc	424(%rdi), %r13
	adc	432(%rdi), %r14
	adc	440(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 384(%rdi)
	adox	%rbx, %r9
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	440(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 392(%rdi)
	adox	%rbx, %r10
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	440(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 400(%rdi)
	adox	%rbx, %r11
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	440(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 408(%rdi)
	adox	%rbx, %r12
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	440(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 416(%rdi)
	adox	%rbx, %r13
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	440(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 424(%rdi)
	adox	%rbx, %r14
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	440(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 432(%rdi)
	adox	%rbx, %r15
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	440(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 440(%rdi)
	adox	%rbx, %r8
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	440(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	448(%rdi), %r8
	adc	456(%rdi), %r9
	adc	464(%rdi), %r10
	adc	472(%rdi), %r11
	adc	480(%rdi), %r12
	adc	488(%rdi), %r13
	adc	496(%rdi), %r14
	adc	504(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 448(%rdi)
	adox	%rbx, %r9
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	504(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 456(%rdi)
	adox	%rbx, %r10
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	504(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 464(%rdi)
	adox	%rbx, %r11
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	504(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 472(%rdi)
	adox	%rbx, %r12
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	504(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 480(%rdi)
	adox	%rbx, %r13
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	504(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 488(%rdi)
	adox	%rbx, %r14
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	504(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 496(%rdi)
	adox	%rbx, %r15
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	504(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 504(%rdi)
	adox	%rbx, %r8
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	504(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	512(%rdi), %r8
	adox	%rcx, %r8
	adcx	520(%rdi), %r9
	adox	%rbp, %r9
	adcx	528(%rdi), %r10
	adox	%rbp, %r10
	adcx	536(%rdi), %r11
	adox	%rbp, %r11
	adcx	544(%rdi), %r12
	adox	%rbp, %r12
	adcx	552(%rdi), %r13
	adox	%rbp, %r13
	adcx	560(%rdi), %r14
	adox	%rbp, %r14
	adcx	568(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 512(%rdi)
	mov	%r9, 520(%rdi)
	mov	%r10, 528(%rdi)
	mov	%r11, 536(%rdi)
	mov	%r12, 544(%rdi)
	mov	%r13, 552(%rdi)
	mov	%r14, 560(%rdi)
	mov	%r15, 568(%rdi)
	decq	24(%rsp)
	jnz	.Lmul64_reduce
	lea	-448(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	512(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	520(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	528(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	536(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	544(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	552(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	560(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	568(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	576(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	584(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	592(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	600(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	608(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	616(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	624(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	632(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	640(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	648(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	656(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	664(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	672(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	680(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	688(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	696(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	704(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	712(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	720(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	728(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	736(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	744(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	752(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	760(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	768(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	776(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	784(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	792(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	800(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	808(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	816(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	824(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	mov	832(%rdi), %rax
	sbb	320(%rsi), %rax
	mov	%rax, 320(%rdx)
	mov	840(%rdi), %rax
	sbb	328(%rsi), %rax
	mov	%rax, 328(%rdx)
	mov	848(%rdi), %rax
	sbb	336(%rsi), %rax
	mov	%rax, 336(%rdx)
	mov	856(%rdi), %rax
	sbb	344(%rsi), %rax
	mov	%rax, 344(%rdx)
	mov	864(%rdi), %rax
	sbb	352(%rsi), %rax
	mov	%rax, 352(%rdx)
	mov	872(%rdi), %rax
	sbb	360(%rsi), %rax
	mov	%rax, 360(%rdx)
	mov	880(%rdi), %rax
	sbb	368(%rsi), %rax
	mov	%rax, 368(%rdx)
	mov	888(%rdi), %rax
	sbb	376(%rsi), %rax
	mov	%rax, 376(%rdx)
	mov	896(%rdi), %rax
	sbb	384(%rsi), %rax
	mov	%rax, 384(%rdx)
	mov	904(%rdi), %rax
	sbb	392(%rsi), %rax
	mov	%rax, 392(%rdx)
	mov	912(%rdi), %rax
	sbb	400(%rsi), %rax
	mov	%rax, 400(%rdx)
	mov	920(%rdi), %rax
	sbb	408(%rsi), %rax
	mov	%rax, 408(%rdx)
	mov	928(%rdi), %rax
	sbb	416(%rsi), %rax
	mov	%rax, 416(%rdx)
	mov	936(%rdi), %rax
	sbb	424(%rsi), %rax
	mov	%rax, 424(%rdx)
	mov	944(%rdi), %rax
	sbb	432(%rsi), %rax
	mov	%rax, 432(%rdx)
	mov	952(%rdi), %rax
	sbb	440(%rsi), %rax
	mov	%rax, 440(%rdx)
	mov	960(%rdi), %rax
	sbb	448(%rsi), %rax
	mov	%rax, 448(%rdx)
	mov	968(%rdi), %rax
	sbb	456(%rsi), %rax
	mov	%rax, 456(%rdx)
	mov	976(%rdi), %rax
	sbb	464(%rsi), %rax
	mov	%rax, 464(%rdx)
	mov	984(%rdi), %rax
	sbb	472(%rsi), %rax
	mov	%rax, 472(%rdx)
	mov	992(%rdi), %rax
	sbb	480(%rsi), %rax
	mov	%rax, 480(%rdx)
	mov	1000(%rdi), %rax
	sbb	488(%rsi), %rax
	mov	%rax, 488(%rdx)
	mov	1008(%rdi), %rax
	sbb	496(%rsi), %rax
	mov	%rax, 496(%rdx)
	mov	1016(%rdi), %rax
	sbb	504(%rsi), %rax
	mov	%rax, 504(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	512(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	520(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	528(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	536(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	544(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	552(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	560(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	568(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	576(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	584(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	592(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	600(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	608(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	616(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	624(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	632(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	640(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	648(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	656(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	664(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	672(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	680(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	688(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	696(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	704(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	712(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	720(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	728(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	736(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	744(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	752(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	760(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	768(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	776(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	784(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	792(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	800(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	808(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	816(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	824(%rdi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdx), %rax
	cmovc	832(%rdi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdx), %rax
	cmovc	840(%rdi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdx), %rax
	cmovc	848(%rdi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdx), %rax
	cmovc	856(%rdi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdx), %rax
	cmovc	864(%rdi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdx), %rax
	cmovc	872(%rdi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdx), %rax
	cmovc	880(%rdi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdx), %rax
	cmovc	888(%rdi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdx), %rax
	cmovc	896(%rdi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdx), %rax
	cmovc	904(%rdi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdx), %rax
	cmovc	912(%rdi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdx), %rax
	cmovc	920(%rdi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdx), %rax
	cmovc	928(%rdi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdx), %rax
	cmovc	936(%rdi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdx), %rax
	cmovc	944(%rdi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdx), %rax
	cmovc	952(%rdi), %rax
	mov	%rax, 440(%rdx)
	mov	448(%rdx), %rax
	cmovc	960(%rdi), %rax
	mov	%rax, 448(%rdx)
	mov	456(%rdx), %rax
	cmovc	968(%rdi), %rax
	mov	%rax, 456(%rdx)
	mov	464(%rdx), %rax
	cmovc	976(%rdi), %rax
	mov	%rax, 464(%rdx)
	mov	472(%rdx), %rax
	cmovc	984(%rdi), %rax
	mov	%rax, 472(%rdx)
	mov	480(%rdx), %rax
	cmovc	992(%rdi), %rax
	mov	%rax, 480(%rdx)
	mov	488(%rdx), %rax
	cmovc	1000(%rdi), %rax
	mov	%rax, 488(%rdx)
	mov	496(%rdx), %rax
	cmovc	1008(%rdi), %rax
	mov	%rax, 496(%rdx)
	mov	504(%rdx), %rax
	cmovc	1016(%rdi), %rax
	mov	%rax, 504(%rdx)
	add	$1576, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_mul_adx_64, .-numora_mont64_mul_adx_64

// numora_mont64_sqr_adx_64(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9.
// The stack frame holds t (2L limbs) and the reduction's multipliers.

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
	sub	$1576, %rsp
	mov	%rdi, (%rsp)
	mov	%rdx, 8(%rsp)
	mov	%rcx, 16(%rsp)
	lea	40(%rsp), %rdi
	mov	(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	8(%rsi), %rax, %r10
	mov	%rax, 8(%rdi)
	mulx	16(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 16(%rdi)
	mulx	24(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 24(%rdi)
	mulx	32(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 32(%rdi)
	mulx	40(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 40(%rdi)
	mulx	48(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 48(%rdi)
	mulx	56(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 56(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 64(%rdi)
	mulx	72(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 72(%rdi)
	mulx	80(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 80(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 88(%rdi)
	mulx	96(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 96(%rdi)
	mulx	104(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 104(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 112(%rdi)
	mulx	120(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 120(%rdi)
	mulx	128(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 128(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 136(%rdi)
	mulx	144(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 144(%rdi)
	mulx	152(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 152(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 160(%rdi)
	mulx	168(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 168(%rdi)
	mulx	176(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 176(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 184(%rdi)
	mulx	192(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 192(%rdi)
	mulx	200(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 200(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 208(%rdi)
	mulx	216(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 216(%rdi)
	mulx	224(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 224(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 232(%rdi)
	mulx	240(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 240(%rdi)
	mulx	248(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 248(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 256(%rdi)
	mulx	264(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 264(%rdi)
	mulx	272(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 272(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 280(%rdi)
	mulx	288(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 288(%rdi)
	mulx	296(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 296(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 304(%rdi)
	mulx	312(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 312(%rdi)
	mulx	320(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 320(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 328(%rdi)
	mulx	336(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 336(%rdi)
	mulx	344(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 344(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 352(%rdi)
	mulx	360(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 360(%rdi)
	mulx	368(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 368(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 376(%rdi)
	mulx	384(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 384(%rdi)
	mulx	392(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 392(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 400(%rdi)
	mulx	408(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 408(%rdi)
	mulx	416(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 416(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 424(%rdi)
	mulx	432(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 432(%rdi)
	mulx	440(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 440(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 448(%rdi)
	mulx	456(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 456(%rdi)
	mulx	464(%rsi), %rax, %r11
	adcx	%r10, %rax
	mov	%rax, 464(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adcx	%r11, %rbx
	mov	%rbx, 472(%rdi)
	mulx	480(%rsi), %r9, %r11
	adcx	%r10, %r9
	mov	%r9, 480(%rdi)
	mulx	488(%rsi), %rax, %r10
	adcx	%r11, %rax
	mov	%rax, 488(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adcx	%r10, %rbx
	mov	%rbx, 496(%rdi)
	mulx	504(%rsi), %r9, %r10
	adcx	%r11, %r9
	mov	%r9, 504(%rdi)
	adcx	%r15, %r10
	mov	%r10, 512(%rdi)
	mov	8(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	16(%rsi), %rax, %r10
	adcx	24(%rdi), %rax
	mov	%rax, 24(%rdi)
	mulx	24(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	32(%rdi), %rbx
	mov	%rbx, 32(%rdi)
	mulx	32(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	40(%rdi), %r9
	mov	%r9, 40(%rdi)
	mulx	40(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	48(%rdi), %rax
	mov	%rax, 48(%rdi)
	mulx	48(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	56(%rdi), %rbx
	mov	%rbx, 56(%rdi)
	mulx	56(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	64(%rdi), %r9
	mov	%r9, 64(%rdi)
	mulx	64(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	256(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 520(%rdi)
	mov	16(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	24(%rsi), %rax, %r10
	adcx	40(%rdi), %rax
	mov	%rax, 40(%rdi)
	mulx	32(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	48(%rdi), %rbx
	mov	%rbx, 48(%rdi)
	mulx	40(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	56(%rdi), %r9
	mov	%r9, 56(%rdi)
	mulx	48(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	64(%rdi), %rax
	mov	%rax, 64(%rdi)
	mulx	56(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	72(%rdi), %rbx
	mov	%rbx, 72(%rdi)
	mulx	64(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	80(%rdi), %r9
	mov	%r9, 80(%rdi)
	mulx	72(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	256(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	264(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 528(%rdi)
	mov	24(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	32(%rsi), %rax, %r10
	adcx	56(%rdi), %rax
	mov	%rax, 56(%rdi)
	mulx	40(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	64(%rdi), %rbx
	mov	%rbx, 64(%rdi)
	mulx	48(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	72(%rdi), %r9
	mov	%r9, 72(%rdi)
	mulx	56(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	80(%rdi), %rax
	mov	%rax, 80(%rdi)
	mulx	64(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	88(%rdi), %rbx
	mov	%rbx, 88(%rdi)
	mulx	72(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	96(%rdi), %r9
	mov	%r9, 96(%rdi)
	mulx	80(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	mulx	128(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	256(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	264(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	272(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 536(%rdi)
	mov	32(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	40(%rsi), %rax, %r10
	adcx	72(%rdi), %rax
	mov	%rax, 72(%rdi)
	mulx	48(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	80(%rdi), %rbx
	mov	%rbx, 80(%rdi)
	mulx	56(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	88(%rdi), %r9
	mov	%r9, 88(%rdi)
	mulx	64(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	96(%rdi), %rax
	mov	%rax, 96(%rdi)
	mulx	72(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	104(%rdi), %rbx
	mov	%rbx, 104(%rdi)
	mulx	80(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	112(%rdi), %r9
	mov	%r9, 112(%rdi)
	mulx	88(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	128(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	136(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	256(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	264(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	272(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	280(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 544(%rdi)
	mov	40(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	48(%rsi), %rax, %r10
	adcx	88(%rdi), %rax
	mov	%rax, 88(%rdi)
	mulx	56(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	96(%rdi), %rbx
	mov	%rbx, 96(%rdi)
	mulx	64(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	104(%rdi), %r9
	mov	%r9, 104(%rdi)
	mulx	72(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	112(%rdi), %rax
	mov	%rax, 112(%rdi)
	mulx	80(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	120(%rdi), %rbx
	mov	%rbx, 120(%rdi)
	mulx	88(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	128(%rdi), %r9
	mov	%r9, 128(%rdi)
	mulx	96(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	128(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	136(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	144(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	256(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	264(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	272(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	280(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	288(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 552(%rdi)
	mov	48(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	56(%rsi), %rax, %r10
	adcx	104(%rdi), %rax
	mov	%rax, 104(%rdi)
	mulx	64(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	112(%rdi), %rbx
	mov	%rbx, 112(%rdi)
	mulx	72(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	120(%rdi), %r9
	mov	%r9, 120(%rdi)
	mulx	80(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	128(%rdi), %rax
	mov	%rax, 128(%rdi)
	mulx	88(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	136(%rdi), %rbx
	mov	%rbx, 136(%rdi)
	mulx	96(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	144(%rdi), %r9
	mov	%r9, 144(%rdi)
	mulx	104(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	128(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	144(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	152(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	264(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	272(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	288(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	296(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 560(%rdi)
	mov	56(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	64(%rsi), %rax, %r10
	adcx	120(%rdi), %rax
	mov	%rax, 120(%rdi)
	mulx	72(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	128(%rdi), %rbx
	mov	%rbx, 128(%rdi)
	mulx	80(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	136(%rdi), %r9
	mov	%r9, 136(%rdi)
	mulx	88(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	144(%rdi), %rax
	mov	%rax, 144(%rdi)
	mulx	96(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	152(%rdi), %rbx
	mov	%rbx, 152(%rdi)
	mulx	104(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	160(%rdi), %r9
	mov	%r9, 160(%rdi)
	mulx	112(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	256(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 568(%rdi)
	mov	64(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	72(%rsi), %rax, %r10
	adcx	136(%rdi), %rax
	mov	%rax, 136(%rdi)
	mulx	80(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	144(%rdi), %rbx
	mov	%rbx, 144(%rdi)
	mulx	88(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	152(%rdi), %r9
	mov	%r9, 152(%rdi)
	mulx	96(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	160(%rdi), %rax
	mov	%rax, 160(%rdi)
	mulx	104(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	168(%rdi), %rbx
	mov	%rbx, 168(%rdi)
	mulx	112(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	176(%rdi), %r9
	mov	%r9, 176(%rdi)
	mulx	120(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	256(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	264(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 576(%rdi)
	mov	72(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	80(%rsi), %rax, %r10
	adcx	152(%rdi), %rax
	mov	%rax, 152(%rdi)
	mulx	88(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	160(%rdi), %rbx
	mov	%rbx, 160(%rdi)
	mulx	96(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	168(%rdi), %r9
	mov	%r9, 168(%rdi)
	mulx	104(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	176(%rdi), %rax
	mov	%rax, 176(%rdi)
	mulx	112(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	184(%rdi), %rbx
	mov	%rbx, 184(%rdi)
	mulx	120(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	192(%rdi), %r9
	mov	%r9, 192(%rdi)
	mulx	128(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	256(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	264(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	272(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 584(%rdi)
	mov	80(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	88(%rsi), %rax, %r10
	adcx	168(%rdi), %rax
	mov	%rax, 168(%rdi)
	mulx	96(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	176(%rdi), %rbx
	mov	%rbx, 176(%rdi)
	mulx	104(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	184(%rdi), %r9
	mov	%r9, 184(%rdi)
	mulx	112(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	192(%rdi), %rax
	mov	%rax, 192(%rdi)
	mulx	120(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	200(%rdi), %rbx
	mov	%rbx, 200(%rdi)
	mulx	128(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	208(%rdi), %r9
	mov	%r9, 208(%rdi)
	mulx	136(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	256(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	264(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	272(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	280(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 592(%rdi)
	mov	88(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	96(%rsi), %rax, %r10
	adcx	184(%rdi), %rax
	mov	%rax, 184(%rdi)
	mulx	104(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	192(%rdi), %rbx
	mov	%rbx, 192(%rdi)
	mulx	112(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	200(%rdi), %r9
	mov	%r9, 200(%rdi)
	mulx	120(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	208(%rdi), %rax
	mov	%rax, 208(%rdi)
	mulx	128(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	216(%rdi), %rbx
	mov	%rbx, 216(%rdi)
	mulx	136(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	224(%rdi), %r9
	mov	%r9, 224(%rdi)
	mulx	144(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	256(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	264(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	272(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	280(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	288(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 600(%rdi)
	mov	96(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	104(%rsi), %rax, %r10
	adcx	200(%rdi), %rax
	mov	%rax, 200(%rdi)
	mulx	112(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	208(%rdi), %rbx
	mov	%rbx, 208(%rdi)
	mulx	120(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	216(%rdi), %r9
	mov	%r9, 216(%rdi)
	mulx	128(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	224(%rdi), %rax
	mov	%rax, 224(%rdi)
	mulx	136(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	232(%rdi), %rbx
	mov	%rbx, 232(%rdi)
	mulx	144(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	240(%rdi), %r9
	mov	%r9, 240(%rdi)
	mulx	152(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	264(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	272(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	288(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	296(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 608(%rdi)
	mov	104(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	112(%rsi), %rax, %r10
	adcx	216(%rdi), %rax
	mov	%rax, 216(%rdi)
	mulx	120(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	224(%rdi), %rbx
	mov	%rbx, 224(%rdi)
	mulx	128(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	232(%rdi), %r9
	mov	%r9, 232(%rdi)
	mulx	136(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	240(%rdi), %rax
	mov	%rax, 240(%rdi)
	mulx	144(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	248(%rdi), %rbx
	mov	%rbx, 248(%rdi)
	mulx	152(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	256(%rdi), %r9
	mov	%r9, 256(%rdi)
	mulx	160(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	256(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 616(%rdi)
	mov	112(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	120(%rsi), %rax, %r10
	adcx	232(%rdi), %rax
	mov	%rax, 232(%rdi)
	mulx	128(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	240(%rdi), %rbx
	mov	%rbx, 240(%rdi)
	mulx	136(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	248(%rdi), %r9
	mov	%r9, 248(%rdi)
	mulx	144(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	256(%rdi), %rax
	mov	%rax, 256(%rdi)
	mulx	152(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	264(%rdi), %rbx
	mov	%rbx, 264(%rdi)
	mulx	160(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	272(%rdi), %r9
	mov	%r9, 272(%rdi)
	mulx	168(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	256(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	264(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 624(%rdi)
	mov	120(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	128(%rsi), %rax, %r10
	adcx	248(%rdi), %rax
	mov	%rax, 248(%rdi)
	mulx	136(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	256(%rdi), %rbx
	mov	%rbx, 256(%rdi)
	mulx	144(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	264(%rdi), %r9
	mov	%r9, 264(%rdi)
	mulx	152(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	272(%rdi), %rax
	mov	%rax, 272(%rdi)
	mulx	160(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	280(%rdi), %rbx
	mov	%rbx, 280(%rdi)
	mulx	168(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	288(%rdi), %r9
	mov	%r9, 288(%rdi)
	mulx	176(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	256(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	264(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	272(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 632(%rdi)
	mov	128(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	136(%rsi), %rax, %r10
	adcx	264(%rdi), %rax
	mov	%rax, 264(%rdi)
	mulx	144(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	272(%rdi), %rbx
	mov	%rbx, 272(%rdi)
	mulx	152(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	280(%rdi), %r9
	mov	%r9, 280(%rdi)
	mulx	160(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	288(%rdi), %rax
	mov	%rax, 288(%rdi)
	mulx	168(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	296(%rdi), %rbx
	mov	%rbx, 296(%rdi)
	mulx	176(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	304(%rdi), %r9
	mov	%r9, 304(%rdi)
	mulx	184(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	256(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	264(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	272(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	280(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 640(%rdi)
	mov	136(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	144(%rsi), %rax, %r10
	adcx	280(%rdi), %rax
	mov	%rax, 280(%rdi)
	mulx	152(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	288(%rdi), %rbx
	mov	%rbx, 288(%rdi)
	mulx	160(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	296(%rdi), %r9
	mov	%r9, 296(%rdi)
	mulx	168(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	304(%rdi), %rax
	mov	%rax, 304(%rdi)
	mulx	176(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	312(%rdi), %rbx
	mov	%rbx, 312(%rdi)
	mulx	184(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	320(%rdi), %r9
	mov	%r9, 320(%rdi)
	mulx	192(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	256(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	264(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	272(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	280(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	288(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 648(%rdi)
	mov	144(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	152(%rsi), %rax, %r10
	adcx	296(%rdi), %rax
	mov	%rax, 296(%rdi)
	mulx	160(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	304(%rdi), %rbx
	mov	%rbx, 304(%rdi)
	mulx	168(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	312(%rdi), %r9
	mov	%r9, 312(%rdi)
	mulx	176(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	320(%rdi), %rax
	mov	%rax, 320(%rdi)
	mulx	184(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	328(%rdi), %rbx
	mov	%rbx, 328(%rdi)
	mulx	192(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	336(%rdi), %r9
	mov	%r9, 336(%rdi)
	mulx	200(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	264(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	272(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	288(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	296(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 656(%rdi)
	mov	152(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	160(%rsi), %rax, %r10
	adcx	312(%rdi), %rax
	mov	%rax, 312(%rdi)
	mulx	168(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	320(%rdi), %rbx
	mov	%rbx, 320(%rdi)
	mulx	176(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	328(%rdi), %r9
	mov	%r9, 328(%rdi)
	mulx	184(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	336(%rdi), %rax
	mov	%rax, 336(%rdi)
	mulx	192(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	344(%rdi), %rbx
	mov	%rbx, 344(%rdi)
	mulx	200(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	352(%rdi), %r9
	mov	%r9, 352(%rdi)
	mulx	208(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	256(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 664(%rdi)
	mov	160(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	168(%rsi), %rax, %r10
	adcx	328(%rdi), %rax
	mov	%rax, 328(%rdi)
	mulx	176(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	336(%rdi), %rbx
	mov	%rbx, 336(%rdi)
	mulx	184(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	344(%rdi), %r9
	mov	%r9, 344(%rdi)
	mulx	192(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	352(%rdi), %rax
	mov	%rax, 352(%rdi)
	mulx	200(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	360(%rdi), %rbx
	mov	%rbx, 360(%rdi)
	mulx	208(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	368(%rdi), %r9
	mov	%r9, 368(%rdi)
	mulx	216(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	256(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	264(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 672(%rdi)
	mov	168(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	176(%rsi), %rax, %r10
	adcx	344(%rdi), %rax
	mov	%rax, 344(%rdi)
	mulx	184(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	352(%rdi), %rbx
	mov	%rbx, 352(%rdi)
	mulx	192(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	360(%rdi), %r9
	mov	%r9, 360(%rdi)
	mulx	200(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	368(%rdi), %rax
	mov	%rax, 368(%rdi)
	mulx	208(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	376(%rdi), %rbx
	mov	%rbx, 376(%rdi)
	mulx	216(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	384(%rdi), %r9
	mov	%r9, 384(%rdi)
	mulx	224(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	256(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	264(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	272(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 680(%rdi)
	mov	176(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	184(%rsi), %rax, %r10
	adcx	360(%rdi), %rax
	mov	%rax, 360(%rdi)
	mulx	192(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	368(%rdi), %rbx
	mov	%rbx, 368(%rdi)
	mulx	200(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	376(%rdi), %r9
	mov	%r9, 376(%rdi)
	mulx	208(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	384(%rdi), %rax
	mov	%rax, 384(%rdi)
	mulx	216(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	392(%rdi), %rbx
	mov	%rbx, 392(%rdi)
	mulx	224(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	400(%rdi), %r9
	mov	%r9, 400(%rdi)
	mulx	232(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	256(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	264(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	272(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	280(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 688(%rdi)
	mov	184(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	192(%rsi), %rax, %r10
	adcx	376(%rdi), %rax
	mov	%rax, 376(%rdi)
	mulx	200(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	384(%rdi), %rbx
	mov	%rbx, 384(%rdi)
	mulx	208(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	392(%rdi), %r9
	mov	%r9, 392(%rdi)
	mulx	216(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	400(%rdi), %rax
	mov	%rax, 400(%rdi)
	mulx	224(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	408(%rdi), %rbx
	mov	%rbx, 408(%rdi)
	mulx	232(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	416(%rdi), %r9
	mov	%r9, 416(%rdi)
	mulx	240(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	256(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	264(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	272(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	280(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	288(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 696(%rdi)
	mov	192(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	200(%rsi), %rax, %r10
	adcx	392(%rdi), %rax
	mov	%rax, 392(%rdi)
	mulx	208(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	400(%rdi), %rbx
	mov	%rbx, 400(%rdi)
	mulx	216(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	408(%rdi), %r9
	mov	%r9, 408(%rdi)
	mulx	224(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	416(%rdi), %rax
	mov	%rax, 416(%rdi)
	mulx	232(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	424(%rdi), %rbx
	mov	%rbx, 424(%rdi)
	mulx	240(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	432(%rdi), %r9
	mov	%r9, 432(%rdi)
	mulx	248(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	264(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	272(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	288(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	296(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 704(%rdi)
	mov	200(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	208(%rsi), %rax, %r10
	adcx	408(%rdi), %rax
	mov	%rax, 408(%rdi)
	mulx	216(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	416(%rdi), %rbx
	mov	%rbx, 416(%rdi)
	mulx	224(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	424(%rdi), %r9
	mov	%r9, 424(%rdi)
	mulx	232(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	432(%rdi), %rax
	mov	%rax, 432(%rdi)
	mulx	240(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	440(%rdi), %rbx
	mov	%rbx, 440(%rdi)
	mulx	248(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	448(%rdi), %r9
	mov	%r9, 448(%rdi)
	mulx	256(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 712(%rdi)
	mov	208(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	216(%rsi), %rax, %r10
	adcx	424(%rdi), %rax
	mov	%rax, 424(%rdi)
	mulx	224(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	432(%rdi), %rbx
	mov	%rbx, 432(%rdi)
	mulx	232(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	440(%rdi), %r9
	mov	%r9, 440(%rdi)
	mulx	240(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	448(%rdi), %rax
	mov	%rax, 448(%rdi)
	mulx	248(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	456(%rdi), %rbx
	mov	%rbx, 456(%rdi)
	mulx	256(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	464(%rdi), %r9
	mov	%r9, 464(%rdi)
	mulx	264(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 720(%rdi)
	mov	216(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	224(%rsi), %rax, %r10
	adcx	440(%rdi), %rax
	mov	%rax, 440(%rdi)
	mulx	232(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	448(%rdi), %rbx
	mov	%rbx, 448(%rdi)
	mulx	240(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	456(%rdi), %r9
	mov	%r9, 456(%rdi)
	mulx	248(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	464(%rdi), %rax
	mov	%rax, 464(%rdi)
	mulx	256(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	472(%rdi), %rbx
	mov	%rbx, 472(%rdi)
	mulx	264(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	480(%rdi), %r9
	mov	%r9, 480(%rdi)
	mulx	272(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 728(%rdi)
	mov	224(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	232(%rsi), %rax, %r10
	adcx	456(%rdi), %rax
	mov	%rax, 456(%rdi)
	mulx	240(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	464(%rdi), %rbx
	mov	%rbx, 464(%rdi)
	mulx	248(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	472(%rdi), %r9
	mov	%r9, 472(%rdi)
	mulx	256(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	480(%rdi), %rax
	mov	%rax, 480(%rdi)
	mulx	264(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	488(%rdi), %rbx
	mov	%rbx, 488(%rdi)
	mulx	272(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	496(%rdi), %r9
	mov	%r9, 496(%rdi)
	mulx	280(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 736(%rdi)
	mov	232(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	240(%rsi), %rax, %r10
	adcx	472(%rdi), %rax
	mov	%rax, 472(%rdi)
	mulx	248(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	480(%rdi), %rbx
	mov	%rbx, 480(%rdi)
	mulx	256(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	488(%rdi), %r9
	mov	%r9, 488(%rdi)
	mulx	264(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	496(%rdi), %rax
	mov	%rax, 496(%rdi)
	mulx	272(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	504(%rdi), %rbx
	mov	%rbx, 504(%rdi)
	mulx	280(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	512(%rdi), %r9
	mov	%r9, 512(%rdi)
	mulx	288(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 744(%rdi)
	mov	240(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	248(%rsi), %rax, %r10
	adcx	488(%rdi), %rax
	mov	%rax, 488(%rdi)
	mulx	256(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	496(%rdi), %rbx
	mov	%rbx, 496(%rdi)
	mulx	264(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	504(%rdi), %r9
	mov	%r9, 504(%rdi)
	mulx	272(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	512(%rdi), %rax
	mov	%rax, 512(%rdi)
	mulx	280(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	520(%rdi), %rbx
	mov	%rbx, 520(%rdi)
	mulx	288(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	528(%rdi), %r9
	mov	%r9, 528(%rdi)
	mulx	296(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 752(%rdi)
	mov	248(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	256(%rsi), %rax, %r10
	adcx	504(%rdi), %rax
	mov	%rax, 504(%rdi)
	mulx	264(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	512(%rdi), %rbx
	mov	%rbx, 512(%rdi)
	mulx	272(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	520(%rdi), %r9
	mov	%r9, 520(%rdi)
	mulx	280(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	528(%rdi), %rax
	mov	%rax, 528(%rdi)
	mulx	288(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	536(%rdi), %rbx
	mov	%rbx, 536(%rdi)
	mulx	296(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	544(%rdi), %r9
	mov	%r9, 544(%rdi)
	mulx	304(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	736(%rdi), %r9
	mov	%r9, 736(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 760(%rdi)
	mov	256(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	264(%rsi), %rax, %r10
	adcx	520(%rdi), %rax
	mov	%rax, 520(%rdi)
	mulx	272(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	528(%rdi), %rbx
	mov	%rbx, 528(%rdi)
	mulx	280(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	536(%rdi), %r9
	mov	%r9, 536(%rdi)
	mulx	288(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	544(%rdi), %rax
	mov	%rax, 544(%rdi)
	mulx	296(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	552(%rdi), %rbx
	mov	%rbx, 552(%rdi)
	mulx	304(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	560(%rdi), %r9
	mov	%r9, 560(%rdi)
	mulx	312(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	744(%rdi), %rbx
	mov	%rbx, 744(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	752(%rdi), %r9
	mov	%r9, 752(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 768(%rdi)
	mov	264(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	272(%rsi), %rax, %r10
	adcx	536(%rdi), %rax
	mov	%rax, 536(%rdi)
	mulx	280(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	544(%rdi), %rbx
	mov	%rbx, 544(%rdi)
	mulx	288(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	552(%rdi), %r9
	mov	%r9, 552(%rdi)
	mulx	296(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	560(%rdi), %rax
	mov	%rax, 560(%rdi)
	mulx	304(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	568(%rdi), %rbx
	mov	%rbx, 568(%rdi)
	mulx	312(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	576(%rdi), %r9
	mov	%r9, 576(%rdi)
	mulx	320(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	752(%rdi), %rax
	mov	%rax, 752(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	760(%rdi), %rbx
	mov	%rbx, 760(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	768(%rdi), %r9
	mov	%r9, 768(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 776(%rdi)
	mov	272(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	280(%rsi), %rax, %r10
	adcx	552(%rdi), %rax
	mov	%rax, 552(%rdi)
	mulx	288(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	560(%rdi), %rbx
	mov	%rbx, 560(%rdi)
	mulx	296(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	568(%rdi), %r9
	mov	%r9, 568(%rdi)
	mulx	304(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	576(%rdi), %rax
	mov	%rax, 576(%rdi)
	mulx	312(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	584(%rdi), %rbx
	mov	%rbx, 584(%rdi)
	mulx	320(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	592(%rdi), %r9
	mov	%r9, 592(%rdi)
	mulx	328(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	736(%rdi), %r9
	mov	%r9, 736(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	760(%rdi), %r9
	mov	%r9, 760(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	768(%rdi), %rax
	mov	%rax, 768(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	776(%rdi), %rbx
	mov	%rbx, 776(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 784(%rdi)
	mov	280(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	288(%rsi), %rax, %r10
	adcx	568(%rdi), %rax
	mov	%rax, 568(%rdi)
	mulx	296(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	576(%rdi), %rbx
	mov	%rbx, 576(%rdi)
	mulx	304(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	584(%rdi), %r9
	mov	%r9, 584(%rdi)
	mulx	312(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	592(%rdi), %rax
	mov	%rax, 592(%rdi)
	mulx	320(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	600(%rdi), %rbx
	mov	%rbx, 600(%rdi)
	mulx	328(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	608(%rdi), %r9
	mov	%r9, 608(%rdi)
	mulx	336(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	744(%rdi), %rbx
	mov	%rbx, 744(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	752(%rdi), %r9
	mov	%r9, 752(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	768(%rdi), %rbx
	mov	%rbx, 768(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	776(%rdi), %r9
	mov	%r9, 776(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	784(%rdi), %rax
	mov	%rax, 784(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 792(%rdi)
	mov	288(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	296(%rsi), %rax, %r10
	adcx	584(%rdi), %rax
	mov	%rax, 584(%rdi)
	mulx	304(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	592(%rdi), %rbx
	mov	%rbx, 592(%rdi)
	mulx	312(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	600(%rdi), %r9
	mov	%r9, 600(%rdi)
	mulx	320(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	608(%rdi), %rax
	mov	%rax, 608(%rdi)
	mulx	328(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	616(%rdi), %rbx
	mov	%rbx, 616(%rdi)
	mulx	336(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	624(%rdi), %r9
	mov	%r9, 624(%rdi)
	mulx	344(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	752(%rdi), %rax
	mov	%rax, 752(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	760(%rdi), %rbx
	mov	%rbx, 760(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	768(%rdi), %r9
	mov	%r9, 768(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	776(%rdi), %rax
	mov	%rax, 776(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	784(%rdi), %rbx
	mov	%rbx, 784(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	792(%rdi), %r9
	mov	%r9, 792(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 800(%rdi)
	mov	296(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	304(%rsi), %rax, %r10
	adcx	600(%rdi), %rax
	mov	%rax, 600(%rdi)
	mulx	312(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	608(%rdi), %rbx
	mov	%rbx, 608(%rdi)
	mulx	320(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	616(%rdi), %r9
	mov	%r9, 616(%rdi)
	mulx	328(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	624(%rdi), %rax
	mov	%rax, 624(%rdi)
	mulx	336(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	632(%rdi), %rbx
	mov	%rbx, 632(%rdi)
	mulx	344(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	640(%rdi), %r9
	mov	%r9, 640(%rdi)
	mulx	352(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	736(%rdi), %r9
	mov	%r9, 736(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	760(%rdi), %r9
	mov	%r9, 760(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	768(%rdi), %rax
	mov	%rax, 768(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	776(%rdi), %rbx
	mov	%rbx, 776(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	784(%rdi), %r9
	mov	%r9, 784(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	792(%rdi), %rax
	mov	%rax, 792(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	800(%rdi), %rbx
	mov	%rbx, 800(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 808(%rdi)
	mov	304(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	312(%rsi), %rax, %r10
	adcx	616(%rdi), %rax
	mov	%rax, 616(%rdi)
	mulx	320(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	624(%rdi), %rbx
	mov	%rbx, 624(%rdi)
	mulx	328(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	632(%rdi), %r9
	mov	%r9, 632(%rdi)
	mulx	336(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	640(%rdi), %rax
	mov	%rax, 640(%rdi)
	mulx	344(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	648(%rdi), %rbx
	mov	%rbx, 648(%rdi)
	mulx	352(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	656(%rdi), %r9
	mov	%r9, 656(%rdi)
	mulx	360(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	744(%rdi), %rbx
	mov	%rbx, 744(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	752(%rdi), %r9
	mov	%r9, 752(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	768(%rdi), %rbx
	mov	%rbx, 768(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	776(%rdi), %r9
	mov	%r9, 776(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	784(%rdi), %rax
	mov	%rax, 784(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	792(%rdi), %rbx
	mov	%rbx, 792(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	800(%rdi), %r9
	mov	%r9, 800(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	808(%rdi), %rax
	mov	%rax, 808(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 816(%rdi)
	mov	312(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	320(%rsi), %rax, %r10
	adcx	632(%rdi), %rax
	mov	%rax, 632(%rdi)
	mulx	328(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	640(%rdi), %rbx
	mov	%rbx, 640(%rdi)
	mulx	336(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	648(%rdi), %r9
	mov	%r9, 648(%rdi)
	mulx	344(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	656(%rdi), %rax
	mov	%rax, 656(%rdi)
	mulx	352(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	664(%rdi), %rbx
	mov	%rbx, 664(%rdi)
	mulx	360(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	672(%rdi), %r9
	mov	%r9, 672(%rdi)
	mulx	368(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	752(%rdi), %rax
	mov	%rax, 752(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	760(%rdi), %rbx
	mov	%rbx, 760(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	768(%rdi), %r9
	mov	%r9, 768(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	776(%rdi), %rax
	mov	%rax, 776(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	784(%rdi), %rbx
	mov	%rbx, 784(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	792(%rdi), %r9
	mov	%r9, 792(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	800(%rdi), %rax
	mov	%rax, 800(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	808(%rdi), %rbx
	mov	%rbx, 808(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	816(%rdi), %r9
	mov	%r9, 816(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 824(%rdi)
	mov	320(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	328(%rsi), %rax, %r10
	adcx	648(%rdi), %rax
	mov	%rax, 648(%rdi)
	mulx	336(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	656(%rdi), %rbx
	mov	%rbx, 656(%rdi)
	mulx	344(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	664(%rdi), %r9
	mov	%r9, 664(%rdi)
	mulx	352(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	672(%rdi), %rax
	mov	%rax, 672(%rdi)
	mulx	360(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	680(%rdi), %rbx
	mov	%rbx, 680(%rdi)
	mulx	368(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	688(%rdi), %r9
	mov	%r9, 688(%rdi)
	mulx	376(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	736(%rdi), %r9
	mov	%r9, 736(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	760(%rdi), %r9
	mov	%r9, 760(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	768(%rdi), %rax
	mov	%rax, 768(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	776(%rdi), %rbx
	mov	%rbx, 776(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	784(%rdi), %r9
	mov	%r9, 784(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	792(%rdi), %rax
	mov	%rax, 792(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	800(%rdi), %rbx
	mov	%rbx, 800(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	808(%rdi), %r9
	mov	%r9, 808(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	816(%rdi), %rax
	mov	%rax, 816(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	824(%rdi), %rbx
	mov	%rbx, 824(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 832(%rdi)
	mov	328(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	336(%rsi), %rax, %r10
	adcx	664(%rdi), %rax
	mov	%rax, 664(%rdi)
	mulx	344(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	672(%rdi), %rbx
	mov	%rbx, 672(%rdi)
	mulx	352(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	680(%rdi), %r9
	mov	%r9, 680(%rdi)
	mulx	360(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	688(%rdi), %rax
	mov	%rax, 688(%rdi)
	mulx	368(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	696(%rdi), %rbx
	mov	%rbx, 696(%rdi)
	mulx	376(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	704(%rdi), %r9
	mov	%r9, 704(%rdi)
	mulx	384(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	744(%rdi), %rbx
	mov	%rbx, 744(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	752(%rdi), %r9
	mov	%r9, 752(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	768(%rdi), %rbx
	mov	%rbx, 768(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	776(%rdi), %r9
	mov	%r9, 776(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	784(%rdi), %rax
	mov	%rax, 784(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	792(%rdi), %rbx
	mov	%rbx, 792(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	800(%rdi), %r9
	mov	%r9, 800(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	808(%rdi), %rax
	mov	%rax, 808(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	816(%rdi), %rbx
	mov	%rbx, 816(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	824(%rdi), %r9
	mov	%r9, 824(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	832(%rdi), %rax
	mov	%rax, 832(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 840(%rdi)
	mov	336(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	344(%rsi), %rax, %r10
	adcx	680(%rdi), %rax
	mov	%rax, 680(%rdi)
	mulx	352(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	688(%rdi), %rbx
	mov	%rbx, 688(%rdi)
	mulx	360(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	696(%rdi), %r9
	mov	%r9, 696(%rdi)
	mulx	368(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	704(%rdi), %rax
	mov	%rax, 704(%rdi)
	mulx	376(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	712(%rdi), %rbx
	mov	%rbx, 712(%rdi)
	mulx	384(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	720(%rdi), %r9
	mov	%r9, 720(%rdi)
	mulx	392(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	752(%rdi), %rax
	mov	%rax, 752(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	760(%rdi), %rbx
	mov	%rbx, 760(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	768(%rdi), %r9
	mov	%r9, 768(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	776(%rdi), %rax
	mov	%rax, 776(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	784(%rdi), %rbx
	mov	%rbx, 784(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	792(%rdi), %r9
	mov	%r9, 792(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	800(%rdi), %rax
	mov	%rax, 800(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	808(%rdi), %rbx
	mov	%rbx, 808(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	816(%rdi), %r9
	mov	%r9, 816(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	824(%rdi), %rax
	mov	%rax, 824(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	832(%rdi), %rbx
	mov	%rbx, 832(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	840(%rdi), %r9
	mov	%r9, 840(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 848(%rdi)
	mov	344(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	352(%rsi), %rax, %r10
	adcx	696(%rdi), %rax
	mov	%rax, 696(%rdi)
	mulx	360(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	704(%rdi), %rbx
	mov	%rbx, 704(%rdi)
	mulx	368(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	712(%rdi), %r9
	mov	%r9, 712(%rdi)
	mulx	376(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	720(%rdi), %rax
	mov	%rax, 720(%rdi)
	mulx	384(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	728(%rdi), %rbx
	mov	%rbx, 728(%rdi)
	mulx	392(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	736(%rdi), %r9
	mov	%r9, 736(%rdi)
	mulx	400(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	760(%rdi), %r9
	mov	%r9, 760(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	768(%rdi), %rax
	mov	%rax, 768(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	776(%rdi), %rbx
	mov	%rbx, 776(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	784(%rdi), %r9
	mov	%r9, 784(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	792(%rdi), %rax
	mov	%rax, 792(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	800(%rdi), %rbx
	mov	%rbx, 800(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	808(%rdi), %r9
	mov	%r9, 808(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	816(%rdi), %rax
	mov	%rax, 816(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	824(%rdi), %rbx
	mov	%rbx, 824(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	832(%rdi), %r9
	mov	%r9, 832(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	840(%rdi), %rax
	mov	%rax, 840(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	848(%rdi), %rbx
	mov	%rbx, 848(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 856(%rdi)
	mov	352(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	360(%rsi), %rax, %r10
	adcx	712(%rdi), %rax
	mov	%rax, 712(%rdi)
	mulx	368(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	720(%rdi), %rbx
	mov	%rbx, 720(%rdi)
	mulx	376(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	728(%rdi), %r9
	mov	%r9, 728(%rdi)
	mulx	384(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	736(%rdi), %rax
	mov	%rax, 736(%rdi)
	mulx	392(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	744(%rdi), %rbx
	mov	%rbx, 744(%rdi)
	mulx	400(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	752(%rdi), %r9
	mov	%r9, 752(%rdi)
	mulx	408(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	768(%rdi), %rbx
	mov	%rbx, 768(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	776(%rdi), %r9
	mov	%r9, 776(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	784(%rdi), %rax
	mov	%rax, 784(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	792(%rdi), %rbx
	mov	%rbx, 792(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	800(%rdi), %r9
	mov	%r9, 800(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	808(%rdi), %rax
	mov	%rax, 808(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	816(%rdi), %rbx
	mov	%rbx, 816(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	824(%rdi), %r9
	mov	%r9, 824(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	832(%rdi), %rax
	mov	%rax, 832(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	840(%rdi), %rbx
	mov	%rbx, 840(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	848(%rdi), %r9
	mov	%r9, 848(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	856(%rdi), %rax
	mov	%rax, 856(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 864(%rdi)
	mov	360(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	368(%rsi), %rax, %r10
	adcx	728(%rdi), %rax
	mov	%rax, 728(%rdi)
	mulx	376(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	736(%rdi), %rbx
	mov	%rbx, 736(%rdi)
	mulx	384(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	744(%rdi), %r9
	mov	%r9, 744(%rdi)
	mulx	392(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	752(%rdi), %rax
	mov	%rax, 752(%rdi)
	mulx	400(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	760(%rdi), %rbx
	mov	%rbx, 760(%rdi)
	mulx	408(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	768(%rdi), %r9
	mov	%r9, 768(%rdi)
	mulx	416(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	776(%rdi), %rax
	mov	%rax, 776(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	784(%rdi), %rbx
	mov	%rbx, 784(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	792(%rdi), %r9
	mov	%r9, 792(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	800(%rdi), %rax
	mov	%rax, 800(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	808(%rdi), %rbx
	mov	%rbx, 808(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	816(%rdi), %r9
	mov	%r9, 816(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	824(%rdi), %rax
	mov	%rax, 824(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	832(%rdi), %rbx
	mov	%rbx, 832(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	840(%rdi), %r9
	mov	%r9, 840(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	848(%rdi), %rax
	mov	%rax, 848(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	856(%rdi), %rbx
	mov	%rbx, 856(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	864(%rdi), %r9
	mov	%r9, 864(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 872(%rdi)
	mov	368(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	376(%rsi), %rax, %r10
	adcx	744(%rdi), %rax
	mov	%rax, 744(%rdi)
	mulx	384(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	752(%rdi), %rbx
	mov	%rbx, 752(%rdi)
	mulx	392(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	760(%rdi), %r9
	mov	%r9, 760(%rdi)
	mulx	400(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	768(%rdi), %rax
	mov	%rax, 768(%rdi)
	mulx	408(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	776(%rdi), %rbx
	mov	%rbx, 776(%rdi)
	mulx	416(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	784(%rdi), %r9
	mov	%r9, 784(%rdi)
	mulx	424(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	792(%rdi), %rax
	mov	%rax, 792(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	800(%rdi), %rbx
	mov	%rbx, 800(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	808(%rdi), %r9
	mov	%r9, 808(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	816(%rdi), %rax
	mov	%rax, 816(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	824(%rdi), %rbx
	mov	%rbx, 824(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	832(%rdi), %r9
	mov	%r9, 832(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	840(%rdi), %rax
	mov	%rax, 840(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	848(%rdi), %rbx
	mov	%rbx, 848(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	856(%rdi), %r9
	mov	%r9, 856(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	864(%rdi), %rax
	mov	%rax, 864(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	872(%rdi), %rbx
	mov	%rbx, 872(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 880(%rdi)
	mov	376(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	384(%rsi), %rax, %r10
	adcx	760(%rdi), %rax
	mov	%rax, 760(%rdi)
	mulx	392(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	768(%rdi), %rbx
	mov	%rbx, 768(%rdi)
	mulx	400(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	776(%rdi), %r9
	mov	%r9, 776(%rdi)
	mulx	408(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	784(%rdi), %rax
	mov	%rax, 784(%rdi)
	mulx	416(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	792(%rdi), %rbx
	mov	%rbx, 792(%rdi)
	mulx	424(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	800(%rdi), %r9
	mov	%r9, 800(%rdi)
	mulx	432(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	808(%rdi), %rax
	mov	%rax, 808(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	816(%rdi), %rbx
	mov	%rbx, 816(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	824(%rdi), %r9
	mov	%r9, 824(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	832(%rdi), %rax
	mov	%rax, 832(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	840(%rdi), %rbx
	mov	%rbx, 840(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	848(%rdi), %r9
	mov	%r9, 848(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	856(%rdi), %rax
	mov	%rax, 856(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	864(%rdi), %rbx
	mov	%rbx, 864(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	872(%rdi), %r9
	mov	%r9, 872(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	880(%rdi), %rax
	mov	%rax, 880(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 888(%rdi)
	mov	384(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	392(%rsi), %rax, %r10
	adcx	776(%rdi), %rax
	mov	%rax, 776(%rdi)
	mulx	400(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	784(%rdi), %rbx
	mov	%rbx, 784(%rdi)
	mulx	408(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	792(%rdi), %r9
	mov	%r9, 792(%rdi)
	mulx	416(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	800(%rdi), %rax
	mov	%rax, 800(%rdi)
	mulx	424(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	808(%rdi), %rbx
	mov	%rbx, 808(%rdi)
	mulx	432(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	816(%rdi), %r9
	mov	%r9, 816(%rdi)
	mulx	440(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	824(%rdi), %rax
	mov	%rax, 824(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	832(%rdi), %rbx
	mov	%rbx, 832(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	840(%rdi), %r9
	mov	%r9, 840(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	848(%rdi), %rax
	mov	%rax, 848(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	856(%rdi), %rbx
	mov	%rbx, 856(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	864(%rdi), %r9
	mov	%r9, 864(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	872(%rdi), %rax
	mov	%rax, 872(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	880(%rdi), %rbx
	mov	%rbx, 880(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	888(%rdi), %r9
	mov	%r9, 888(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 896(%rdi)
	mov	392(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	400(%rsi), %rax, %r10
	adcx	792(%rdi), %rax
	mov	%rax, 792(%rdi)
	mulx	408(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	800(%rdi), %rbx
	mov	%rbx, 800(%rdi)
	mulx	416(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	808(%rdi), %r9
	mov	%r9, 808(%rdi)
	mulx	424(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	816(%rdi), %rax
	mov	%rax, 816(%rdi)
	mulx	432(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	824(%rdi), %rbx
	mov	%rbx, 824(%rdi)
	mulx	440(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	832(%rdi), %r9
	mov	%r9, 832(%rdi)
	mulx	448(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	840(%rdi), %rax
	mov	%rax, 840(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	848(%rdi), %rbx
	mov	%rbx, 848(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	856(%rdi), %r9
	mov	%r9, 856(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	864(%rdi), %rax
	mov	%rax, 864(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	872(%rdi), %rbx
	mov	%rbx, 872(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	880(%rdi), %r9
	mov	%r9, 880(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	888(%rdi), %rax
	mov	%rax, 888(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	896(%rdi), %rbx
	mov	%rbx, 896(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 904(%rdi)
	mov	400(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	408(%rsi), %rax, %r10
	adcx	808(%rdi), %rax
	mov	%rax, 808(%rdi)
	mulx	416(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	816(%rdi), %rbx
	mov	%rbx, 816(%rdi)
	mulx	424(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	824(%rdi), %r9
	mov	%r9, 824(%rdi)
	mulx	432(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	832(%rdi), %rax
	mov	%rax, 832(%rdi)
	mulx	440(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	840(%rdi), %rbx
	mov	%rbx, 840(%rdi)
	mulx	448(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	848(%rdi), %r9
	mov	%r9, 848(%rdi)
	mulx	456(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	856(%rdi), %rax
	mov	%rax, 856(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	864(%rdi), %rbx
	mov	%rbx, 864(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	872(%rdi), %r9
	mov	%r9, 872(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	880(%rdi), %rax
	mov	%rax, 880(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	888(%rdi), %rbx
	mov	%rbx, 888(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	896(%rdi), %r9
	mov	%r9, 896(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	904(%rdi), %rax
	mov	%rax, 904(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 912(%rdi)
	mov	408(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	416(%rsi), %rax, %r10
	adcx	824(%rdi), %rax
	mov	%rax, 824(%rdi)
	mulx	424(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	832(%rdi), %rbx
	mov	%rbx, 832(%rdi)
	mulx	432(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	840(%rdi), %r9
	mov	%r9, 840(%rdi)
	mulx	440(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	848(%rdi), %rax
	mov	%rax, 848(%rdi)
	mulx	448(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	856(%rdi), %rbx
	mov	%rbx, 856(%rdi)
	mulx	456(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	864(%rdi), %r9
	mov	%r9, 864(%rdi)
	mulx	464(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	872(%rdi), %rax
	mov	%rax, 872(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	880(%rdi), %rbx
	mov	%rbx, 880(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	888(%rdi), %r9
	mov	%r9, 888(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	896(%rdi), %rax
	mov	%rax, 896(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	904(%rdi), %rbx
	mov	%rbx, 904(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	912(%rdi), %r9
	mov	%r9, 912(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 920(%rdi)
	mov	416(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	424(%rsi), %rax, %r10
	adcx	840(%rdi), %rax
	mov	%rax, 840(%rdi)
	mulx	432(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	848(%rdi), %rbx
	mov	%rbx, 848(%rdi)
	mulx	440(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	856(%rdi), %r9
	mov	%r9, 856(%rdi)
	mulx	448(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	864(%rdi), %rax
	mov	%rax, 864(%rdi)
	mulx	456(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	872(%rdi), %rbx
	mov	%rbx, 872(%rdi)
	mulx	464(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	880(%rdi), %r9
	mov	%r9, 880(%rdi)
	mulx	472(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	888(%rdi), %rax
	mov	%rax, 888(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	896(%rdi), %rbx
	mov	%rbx, 896(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	904(%rdi), %r9
	mov	%r9, 904(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	912(%rdi), %rax
	mov	%rax, 912(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	920(%rdi), %rbx
	mov	%rbx, 920(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 928(%rdi)
	mov	424(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	432(%rsi), %rax, %r10
	adcx	856(%rdi), %rax
	mov	%rax, 856(%rdi)
	mulx	440(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	864(%rdi), %rbx
	mov	%rbx, 864(%rdi)
	mulx	448(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	872(%rdi), %r9
	mov	%r9, 872(%rdi)
	mulx	456(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	880(%rdi), %rax
	mov	%rax, 880(%rdi)
	mulx	464(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	888(%rdi), %rbx
	mov	%rbx, 888(%rdi)
	mulx	472(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	896(%rdi), %r9
	mov	%r9, 896(%rdi)
	mulx	480(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	904(%rdi), %rax
	mov	%rax, 904(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	912(%rdi), %rbx
	mov	%rbx, 912(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	920(%rdi), %r9
	mov	%r9, 920(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	928(%rdi), %rax
	mov	%rax, 928(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 936(%rdi)
	mov	432(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	440(%rsi), %rax, %r10
	adcx	872(%rdi), %rax
	mov	%rax, 872(%rdi)
	mulx	448(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	880(%rdi), %rbx
	mov	%rbx, 880(%rdi)
	mulx	456(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	888(%rdi), %r9
	mov	%r9, 888(%rdi)
	mulx	464(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	896(%rdi), %rax
	mov	%rax, 896(%rdi)
	mulx	472(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	904(%rdi), %rbx
	mov	%rbx, 904(%rdi)
	mulx	480(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	912(%rdi), %r9
	mov	%r9, 912(%rdi)
	mulx	488(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	920(%rdi), %rax
	mov	%rax, 920(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	928(%rdi), %rbx
	mov	%rbx, 928(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	936(%rdi), %r9
	mov	%r9, 936(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 944(%rdi)
	mov	440(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	448(%rsi), %rax, %r10
	adcx	888(%rdi), %rax
	mov	%rax, 888(%rdi)
	mulx	456(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	896(%rdi), %rbx
	mov	%rbx, 896(%rdi)
	mulx	464(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	904(%rdi), %r9
	mov	%r9, 904(%rdi)
	mulx	472(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	912(%rdi), %rax
	mov	%rax, 912(%rdi)
	mulx	480(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	920(%rdi), %rbx
	mov	%rbx, 920(%rdi)
	mulx	488(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	928(%rdi), %r9
	mov	%r9, 928(%rdi)
	mulx	496(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	936(%rdi), %rax
	mov	%rax, 936(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	944(%rdi), %rbx
	mov	%rbx, 944(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 952(%rdi)
	mov	448(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	456(%rsi), %rax, %r10
	adcx	904(%rdi), %rax
	mov	%rax, 904(%rdi)
	mulx	464(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	912(%rdi), %rbx
	mov	%rbx, 912(%rdi)
	mulx	472(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	920(%rdi), %r9
	mov	%r9, 920(%rdi)
	mulx	480(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	928(%rdi), %rax
	mov	%rax, 928(%rdi)
	mulx	488(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	936(%rdi), %rbx
	mov	%rbx, 936(%rdi)
	mulx	496(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	944(%rdi), %r9
	mov	%r9, 944(%rdi)
	mulx	504(%rsi), %rax, %r10
	adox	%r11, %rax
	adcx	952(%rdi), %rax
	mov	%rax, 952(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 960(%rdi)
	mov	456(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	464(%rsi), %rax, %r10
	adcx	920(%rdi), %rax
	mov	%rax, 920(%rdi)
	mulx	472(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	928(%rdi), %rbx
	mov	%rbx, 928(%rdi)
	mulx	480(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	936(%rdi), %r9
	mov	%r9, 936(%rdi)
	mulx	488(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	944(%rdi), %rax
	mov	%rax, 944(%rdi)
	mulx	496(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	952(%rdi), %rbx
	mov	%rbx, 952(%rdi)
	mulx	504(%rsi), %r9, %r11
	adox	%r10, %r9
	adcx	960(%rdi), %r9
	mov	%r9, 960(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 968(%rdi)
	mov	464(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	472(%rsi), %rax, %r10
	adcx	936(%rdi), %rax
	mov	%rax, 936(%rdi)
	mulx	480(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	944(%rdi), %rbx
	mov	%rbx, 944(%rdi)
	mulx	488(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	952(%rdi), %r9
	mov	%r9, 952(%rdi)
	mulx	496(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	960(%rdi), %rax
	mov	%rax, 960(%rdi)
	mulx	504(%rsi), %rbx, %r10
	adox	%r11, %rbx
	adcx	968(%rdi), %rbx
	mov	%rbx, 968(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 976(%rdi)
	mov	472(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	480(%rsi), %rax, %r10
	adcx	952(%rdi), %rax
	mov	%rax, 952(%rdi)
	mulx	488(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	960(%rdi), %rbx
	mov	%rbx, 960(%rdi)
	mulx	496(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	968(%rdi), %r9
	mov	%r9, 968(%rdi)
	mulx	504(%rsi), %rax, %r11
	adox	%r10, %rax
	adcx	976(%rdi), %rax
	mov	%rax, 976(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 984(%rdi)
	mov	480(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	488(%rsi), %rax, %r10
	adcx	968(%rdi), %rax
	mov	%rax, 968(%rdi)
	mulx	496(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	976(%rdi), %rbx
	mov	%rbx, 976(%rdi)
	mulx	504(%rsi), %r9, %r10
	adox	%r11, %r9
	adcx	984(%rdi), %r9
	mov	%r9, 984(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 992(%rdi)
	mov	488(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	496(%rsi), %rax, %r10
	adcx	984(%rdi), %rax
	mov	%rax, 984(%rdi)
	mulx	504(%rsi), %rbx, %r11
	adox	%r10, %rbx
	adcx	992(%rdi), %rbx
	mov	%rbx, 992(%rdi)
	adox	%r15, %r11
	adcx	%r15, %r11
	mov	%r11, 1000(%rdi)
	mov	496(%rsi), %rdx
	xor	%r15d, %r15d
	mulx	504(%rsi), %rax, %r10
	adcx	1000(%rdi), %rax
	mov	%rax, 1000(%rdi)
	adox	%r15, %r10
	adcx	%r15, %r10
	mov	%r10, 1008(%rdi)
	xor	%r15d, %r15d
	mov	(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	%rax, (%rdi)
	mov	8(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 8(%rdi)
	mov	8(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	16(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 16(%rdi)
	mov	24(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 24(%rdi)
	mov	16(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	32(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 32(%rdi)
	mov	40(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 40(%rdi)
	mov	24(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	48(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 48(%rdi)
	mov	56(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 56(%rdi)
	mov	32(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	64(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 64(%rdi)
	mov	72(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 72(%rdi)
	mov	40(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	80(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 80(%rdi)
	mov	88(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 88(%rdi)
	mov	48(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	96(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 96(%rdi)
	mov	104(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 104(%rdi)
	mov	56(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	112(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 112(%rdi)
	mov	120(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 120(%rdi)
	mov	64(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	128(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 128(%rdi)
	mov	136(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 136(%rdi)
	mov	72(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	144(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 144(%rdi)
	mov	152(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 152(%rdi)
	mov	80(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	160(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 160(%rdi)
	mov	168(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 168(%rdi)
	mov	88(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	176(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 176(%rdi)
	mov	184(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 184(%rdi)
	mov	96(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	192(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 192(%rdi)
	mov	200(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 200(%rdi)
	mov	104(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	208(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 208(%rdi)
	mov	216(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 216(%rdi)
	mov	112(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	224(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 224(%rdi)
	mov	232(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 232(%rdi)
	mov	120(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	240(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 240(%rdi)
	mov	248(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 248(%rdi)
	mov	128(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	256(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 256(%rdi)
	mov	264(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 264(%rdi)
	mov	136(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	272(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 272(%rdi)
	mov	280(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 280(%rdi)
	mov	144(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	288(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 288(%rdi)
	mov	296(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 296(%rdi)
	mov	152(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	304(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 304(%rdi)
	mov	312(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 312(%rdi)
	mov	160(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	320(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 320(%rdi)
	mov	328(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 328(%rdi)
	mov	168(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	336(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 336(%rdi)
	mov	344(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 344(%rdi)
	mov	176(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	352(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 352(%rdi)
	mov	360(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 360(%rdi)
	mov	184(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	368(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 368(%rdi)
	mov	376(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 376(%rdi)
	mov	192(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	384(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 384(%rdi)
	mov	392(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 392(%rdi)
	mov	200(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	400(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 400(%rdi)
	mov	408(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 408(%rdi)
	mov	208(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	416(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 416(%rdi)
	mov	424(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 424(%rdi)
	mov	216(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	432(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 432(%rdi)
	mov	440(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 440(%rdi)
	mov	224(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	448(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 448(%rdi)
	mov	456(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 456(%rdi)
	mov	232(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	464(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 464(%rdi)
	mov	472(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 472(%rdi)
	mov	240(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	480(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 480(%rdi)
	mov	488(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 488(%rdi)
	mov	248(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	496(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 496(%rdi)
	mov	504(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 504(%rdi)
	mov	256(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	512(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 512(%rdi)
	mov	520(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 520(%rdi)
	mov	264(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	528(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 528(%rdi)
	mov	536(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 536(%rdi)
	mov	272(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	544(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 544(%rdi)
	mov	552(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 552(%rdi)
	mov	280(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	560(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 560(%rdi)
	mov	568(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 568(%rdi)
	mov	288(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	576(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 576(%rdi)
	mov	584(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 584(%rdi)
	mov	296(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	592(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 592(%rdi)
	mov	600(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 600(%rdi)
	mov	304(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	608(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 608(%rdi)
	mov	616(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 616(%rdi)
	mov	312(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	624(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 624(%rdi)
	mov	632(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 632(%rdi)
	mov	320(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	640(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 640(%rdi)
	mov	648(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 648(%rdi)
	mov	328(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	656(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 656(%rdi)
	mov	664(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 664(%rdi)
	mov	336(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	672(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 672(%rdi)
	mov	680(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 680(%rdi)
	mov	344(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	688(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 688(%rdi)
	mov	696(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 696(%rdi)
	mov	352(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	704(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 704(%rdi)
	mov	712(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 712(%rdi)
	mov	360(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	720(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 720(%rdi)
	mov	728(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 728(%rdi)
	mov	368(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	736(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 736(%rdi)
	mov	744(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 744(%rdi)
	mov	376(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	752(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 752(%rdi)
	mov	760(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 760(%rdi)
	mov	384(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	768(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 768(%rdi)
	mov	776(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 776(%rdi)
	mov	392(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	784(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 784(%rdi)
	mov	792(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 792(%rdi)
	mov	400(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	800(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 800(%rdi)
	mov	808(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 808(%rdi)
	mov	408(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	816(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 816(%rdi)
	mov	824(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 824(%rdi)
	mov	416(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	832(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 832(%rdi)
	mov	840(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 840(%rdi)
	mov	424(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	848(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 848(%rdi)
	mov	856(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 856(%rdi)
	mov	432(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	864(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 864(%rdi)
	mov	872(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 872(%rdi)
	mov	440(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	880(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 880(%rdi)
	mov	888(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 888(%rdi)
	mov	448(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	896(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 896(%rdi)
	mov	904(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 904(%rdi)
	mov	456(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	912(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 912(%rdi)
	mov	920(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 920(%rdi)
	mov	464(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	928(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 928(%rdi)
	mov	936(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 936(%rdi)
	mov	472(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	944(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 944(%rdi)
	mov	952(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 952(%rdi)
	mov	480(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	960(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 960(%rdi)
	mov	968(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 968(%rdi)
	mov	488(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	976(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 976(%rdi)
	mov	984(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 984(%rdi)
	mov	496(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	992(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 992(%rdi)
	mov	1000(%rdi), %r10
	adcx	%r10, %r10
	adox	%rbx, %r10
	mov	%r10, 1000(%rdi)
	mov	504(%rsi), %rdx
	mulx	%rdx, %rax, %rbx
	mov	1008(%rdi), %r9
	adcx	%r9, %r9
	adox	%rax, %r9
	mov	%r9, 1008(%rdi)
	adcx	%r15, %rbx
	adox	%r15, %rbx
	mov	%rbx, 1016(%rdi)
	mov	8(%rsp), %rsi
	movq	$0, 32(%rsp)
	movq	$8, 24(%rsp)
	jmp	.Lsqr64_reduce_first
	.p2align 4
.Lsqr64_reduce:
	lea	64(%rdi), %rdi
.Lsqr64_reduce_first:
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
	imul	16(%rsp), %rdx
	mov	%rdx, 1024(%rdi)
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
	mulx	56(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	%r9, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1032(%rdi)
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
	mulx	56(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	%r10, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1040(%rdi)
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
	mulx	56(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	%r11, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1048(%rdi)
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
	mulx	56(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	%r12, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1056(%rdi)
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
	mulx	56(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	%r13, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1064(%rdi)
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
	mulx	56(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	%r14, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1072(%rdi)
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
	mulx	56(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	%r15, %rdx
	imul	16(%rsp), %rdx
	mov	%rdx, 1080(%rdi)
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
	mulx	56(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	64(%rdi), %r8
	adc	72(%rdi), %r9
	adc	80(%rdi), %r10
	adc	88(%rdi), %r11
	adc	96(%rdi), %r12
	adc	104(%rdi), %r13
	adc	112(%rdi), %r14
	adc	120(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 64(%rdi)
	adox	%rbx, %r9
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	120(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 72(%rdi)
	adox	%rbx, %r10
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	120(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 80(%rdi)
	adox	%rbx, %r11
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	120(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 88(%rdi)
	adox	%rbx, %r12
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	120(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 96(%rdi)
	adox	%rbx, %r13
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	120(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 104(%rdi)
	adox	%rbx, %r14
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	120(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 112(%rdi)
	adox	%rbx, %r15
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	120(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	64(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 120(%rdi)
	adox	%rbx, %r8
	mulx	72(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	80(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	88(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	96(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	104(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	112(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	120(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	128(%rdi), %r8
	adc	136(%rdi), %r9
	adc	144(%rdi), %r10
	adc	152(%rdi), %r11
	adc	160(%rdi), %r12
	adc	168(%rdi), %r13
	adc	176(%rdi), %r14
	adc	184(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 128(%rdi)
	adox	%rbx, %r9
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	184(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 136(%rdi)
	adox	%rbx, %r10
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	184(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 144(%rdi)
	adox	%rbx, %r11
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	184(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 152(%rdi)
	adox	%rbx, %r12
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	184(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 160(%rdi)
	adox	%rbx, %r13
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	184(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 168(%rdi)
	adox	%rbx, %r14
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	184(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 176(%rdi)
	adox	%rbx, %r15
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	184(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	128(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 184(%rdi)
	adox	%rbx, %r8
	mulx	136(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	144(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	152(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	160(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	168(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	176(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	184(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	192(%rdi), %r8
	adc	200(%rdi), %r9
	adc	208(%rdi), %r10
	adc	216(%rdi), %r11
	adc	224(%rdi), %r12
	adc	232(%rdi), %r13
	adc	240(%rdi), %r14
	adc	248(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 192(%rdi)
	adox	%rbx, %r9
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	248(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 200(%rdi)
	adox	%rbx, %r10
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	248(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 208(%rdi)
	adox	%rbx, %r11
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	248(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 216(%rdi)
	adox	%rbx, %r12
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	248(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 224(%rdi)
	adox	%rbx, %r13
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	248(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 232(%rdi)
	adox	%rbx, %r14
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	248(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 240(%rdi)
	adox	%rbx, %r15
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	248(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	192(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 248(%rdi)
	adox	%rbx, %r8
	mulx	200(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	208(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	216(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	224(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	232(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	240(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	248(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	256(%rdi), %r8
	adc	264(%rdi), %r9
	adc	272(%rdi), %r10
	adc	280(%rdi), %r11
	adc	288(%rdi), %r12
	adc	296(%rdi), %r13
	adc	304(%rdi), %r14
	adc	312(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 256(%rdi)
	adox	%rbx, %r9
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	312(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 264(%rdi)
	adox	%rbx, %r10
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	312(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 272(%rdi)
	adox	%rbx, %r11
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	312(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 280(%rdi)
	adox	%rbx, %r12
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	312(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 288(%rdi)
	adox	%rbx, %r13
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	312(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 296(%rdi)
	adox	%rbx, %r14
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	312(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 304(%rdi)
	adox	%rbx, %r15
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	312(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	256(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 312(%rdi)
	adox	%rbx, %r8
	mulx	264(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	272(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	280(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	288(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	296(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	304(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	312(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	320(%rdi), %r8
	adc	328(%rdi), %r9
	adc	336(%rdi), %r10
	adc	344(%rdi), %r11
	adc	352(%rdi), %r12
	adc	360(%rdi), %r13
	adc	368(%rdi), %r14
	adc	376(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 320(%rdi)
	adox	%rbx, %r9
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	376(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 328(%rdi)
	adox	%rbx, %r10
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	376(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 336(%rdi)
	adox	%rbx, %r11
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	376(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 344(%rdi)
	adox	%rbx, %r12
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	376(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 352(%rdi)
	adox	%rbx, %r13
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	376(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 360(%rdi)
	adox	%rbx, %r14
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	376(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 368(%rdi)
	adox	%rbx, %r15
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	376(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	320(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 376(%rdi)
	adox	%rbx, %r8
	mulx	328(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	336(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	344(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	352(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	360(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	368(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	376(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	384(%rdi), %r8
	adc	392(%rdi), %r9
	adc	400(%rdi), %r10
	adc	408(%rdi), %r11
	adc	416(%rdi), %r12
	adc	424(%rdi), %r13
	adc	432(%rdi), %r14
	adc	440(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 384(%rdi)
	adox	%rbx, %r9
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	440(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 392(%rdi)
	adox	%rbx, %r10
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	440(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 400(%rdi)
	adox	%rbx, %r11
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	440(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 408(%rdi)
	adox	%rbx, %r12
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	440(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 416(%rdi)
	adox	%rbx, %r13
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	440(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 424(%rdi)
	adox	%rbx, %r14
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	440(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 432(%rdi)
	adox	%rbx, %r15
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	440(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	384(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 440(%rdi)
	adox	%rbx, %r8
	mulx	392(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	400(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	408(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	416(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	424(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	432(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	440(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	bt	$0, %rcx
	adc	448(%rdi), %r8
	adc	456(%rdi), %r9
	adc	464(%rdi), %r10
	adc	472(%rdi), %r11
	adc	480(%rdi), %r12
	adc	488(%rdi), %r13
	adc	496(%rdi), %r14
	adc	504(%rdi), %r15
	mov	$0, %ecx
	adc	$0, %rcx
	mov	1024(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r8
	mov	%r8, 448(%rdi)
	adox	%rbx, %r9
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	504(%rsi), %rax, %r8
	adcx	%rax, %r15
	adox	%rbp, %r8
	adcx	%rbp, %r8
	mov	1032(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r9
	mov	%r9, 456(%rdi)
	adox	%rbx, %r10
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	504(%rsi), %rax, %r9
	adcx	%rax, %r8
	adox	%rbp, %r9
	adcx	%rbp, %r9
	mov	1040(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r10
	mov	%r10, 464(%rdi)
	adox	%rbx, %r11
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	504(%rsi), %rax, %r10
	adcx	%rax, %r9
	adox	%rbp, %r10
	adcx	%rbp, %r10
	mov	1048(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r11
	mov	%r11, 472(%rdi)
	adox	%rbx, %r12
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	504(%rsi), %rax, %r11
	adcx	%rax, %r10
	adox	%rbp, %r11
	adcx	%rbp, %r11
	mov	1056(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r12
	mov	%r12, 480(%rdi)
	adox	%rbx, %r13
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	504(%rsi), %rax, %r12
	adcx	%rax, %r11
	adox	%rbp, %r12
	adcx	%rbp, %r12
	mov	1064(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r13
	mov	%r13, 488(%rdi)
	adox	%rbx, %r14
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r14
	adox	%rbx, %r15
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	504(%rsi), %rax, %r13
	adcx	%rax, %r12
	adox	%rbp, %r13
	adcx	%rbp, %r13
	mov	1072(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r14
	mov	%r14, 496(%rdi)
	adox	%rbx, %r15
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r15
	adox	%rbx, %r8
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	504(%rsi), %rax, %r14
	adcx	%rax, %r13
	adox	%rbp, %r14
	adcx	%rbp, %r14
	mov	1080(%rdi), %rdx
	xor	%ebp, %ebp
	mulx	448(%rsi), %rax, %rbx
	adcx	%rax, %r15
	mov	%r15, 504(%rdi)
	adox	%rbx, %r8
	mulx	456(%rsi), %rax, %rbx
	adcx	%rax, %r8
	adox	%rbx, %r9
	mulx	464(%rsi), %rax, %rbx
	adcx	%rax, %r9
	adox	%rbx, %r10
	mulx	472(%rsi), %rax, %rbx
	adcx	%rax, %r10
	adox	%rbx, %r11
	mulx	480(%rsi), %rax, %rbx
	adcx	%rax, %r11
	adox	%rbx, %r12
	mulx	488(%rsi), %rax, %rbx
	adcx	%rax, %r12
	adox	%rbx, %r13
	mulx	496(%rsi), %rax, %rbx
	adcx	%rax, %r13
	adox	%rbx, %r14
	mulx	504(%rsi), %rax, %r15
	adcx	%rax, %r14
	adox	%rbp, %r15
	adcx	%rbp, %r15
	add	32(%rsp), %rcx
	xor	%ebp, %ebp
	adcx	512(%rdi), %r8
	adox	%rcx, %r8
	adcx	520(%rdi), %r9
	adox	%rbp, %r9
	adcx	528(%rdi), %r10
	adox	%rbp, %r10
	adcx	536(%rdi), %r11
	adox	%rbp, %r11
	adcx	544(%rdi), %r12
	adox	%rbp, %r12
	adcx	552(%rdi), %r13
	adox	%rbp, %r13
	adcx	560(%rdi), %r14
	adox	%rbp, %r14
	adcx	568(%rdi), %r15
	adox	%rbp, %r15
	mov	$0, %ecx
	adcx	%rbp, %rcx
	adox	%rbp, %rcx
	mov	%rcx, 32(%rsp)
	mov	%r8, 512(%rdi)
	mov	%r9, 520(%rdi)
	mov	%r10, 528(%rdi)
	mov	%r11, 536(%rdi)
	mov	%r12, 544(%rdi)
	mov	%r13, 552(%rdi)
	mov	%r14, 560(%rdi)
	mov	%r15, 568(%rdi)
	decq	24(%rsp)
	jnz	.Lsqr64_reduce
	lea	-448(%rdi), %rdi
	mov	(%rsp), %rdx
	mov	8(%rsp), %rsi
	mov	32(%rsp), %rcx
	mov	512(%rdi), %rax
	sub	(%rsi), %rax
	mov	%rax, (%rdx)
	mov	520(%rdi), %rax
	sbb	8(%rsi), %rax
	mov	%rax, 8(%rdx)
	mov	528(%rdi), %rax
	sbb	16(%rsi), %rax
	mov	%rax, 16(%rdx)
	mov	536(%rdi), %rax
	sbb	24(%rsi), %rax
	mov	%rax, 24(%rdx)
	mov	544(%rdi), %rax
	sbb	32(%rsi), %rax
	mov	%rax, 32(%rdx)
	mov	552(%rdi), %rax
	sbb	40(%rsi), %rax
	mov	%rax, 40(%rdx)
	mov	560(%rdi), %rax
	sbb	48(%rsi), %rax
	mov	%rax, 48(%rdx)
	mov	568(%rdi), %rax
	sbb	56(%rsi), %rax
	mov	%rax, 56(%rdx)
	mov	576(%rdi), %rax
	sbb	64(%rsi), %rax
	mov	%rax, 64(%rdx)
	mov	584(%rdi), %rax
	sbb	72(%rsi), %rax
	mov	%rax, 72(%rdx)
	mov	592(%rdi), %rax
	sbb	80(%rsi), %rax
	mov	%rax, 80(%rdx)
	mov	600(%rdi), %rax
	sbb	88(%rsi), %rax
	mov	%rax, 88(%rdx)
	mov	608(%rdi), %rax
	sbb	96(%rsi), %rax
	mov	%rax, 96(%rdx)
	mov	616(%rdi), %rax
	sbb	104(%rsi), %rax
	mov	%rax, 104(%rdx)
	mov	624(%rdi), %rax
	sbb	112(%rsi), %rax
	mov	%rax, 112(%rdx)
	mov	632(%rdi), %rax
	sbb	120(%rsi), %rax
	mov	%rax, 120(%rdx)
	mov	640(%rdi), %rax
	sbb	128(%rsi), %rax
	mov	%rax, 128(%rdx)
	mov	648(%rdi), %rax
	sbb	136(%rsi), %rax
	mov	%rax, 136(%rdx)
	mov	656(%rdi), %rax
	sbb	144(%rsi), %rax
	mov	%rax, 144(%rdx)
	mov	664(%rdi), %rax
	sbb	152(%rsi), %rax
	mov	%rax, 152(%rdx)
	mov	672(%rdi), %rax
	sbb	160(%rsi), %rax
	mov	%rax, 160(%rdx)
	mov	680(%rdi), %rax
	sbb	168(%rsi), %rax
	mov	%rax, 168(%rdx)
	mov	688(%rdi), %rax
	sbb	176(%rsi), %rax
	mov	%rax, 176(%rdx)
	mov	696(%rdi), %rax
	sbb	184(%rsi), %rax
	mov	%rax, 184(%rdx)
	mov	704(%rdi), %rax
	sbb	192(%rsi), %rax
	mov	%rax, 192(%rdx)
	mov	712(%rdi), %rax
	sbb	200(%rsi), %rax
	mov	%rax, 200(%rdx)
	mov	720(%rdi), %rax
	sbb	208(%rsi), %rax
	mov	%rax, 208(%rdx)
	mov	728(%rdi), %rax
	sbb	216(%rsi), %rax
	mov	%rax, 216(%rdx)
	mov	736(%rdi), %rax
	sbb	224(%rsi), %rax
	mov	%rax, 224(%rdx)
	mov	744(%rdi), %rax
	sbb	232(%rsi), %rax
	mov	%rax, 232(%rdx)
	mov	752(%rdi), %rax
	sbb	240(%rsi), %rax
	mov	%rax, 240(%rdx)
	mov	760(%rdi), %rax
	sbb	248(%rsi), %rax
	mov	%rax, 248(%rdx)
	mov	768(%rdi), %rax
	sbb	256(%rsi), %rax
	mov	%rax, 256(%rdx)
	mov	776(%rdi), %rax
	sbb	264(%rsi), %rax
	mov	%rax, 264(%rdx)
	mov	784(%rdi), %rax
	sbb	272(%rsi), %rax
	mov	%rax, 272(%rdx)
	mov	792(%rdi), %rax
	sbb	280(%rsi), %rax
	mov	%rax, 280(%rdx)
	mov	800(%rdi), %rax
	sbb	288(%rsi), %rax
	mov	%rax, 288(%rdx)
	mov	808(%rdi), %rax
	sbb	296(%rsi), %rax
	mov	%rax, 296(%rdx)
	mov	816(%rdi), %rax
	sbb	304(%rsi), %rax
	mov	%rax, 304(%rdx)
	mov	824(%rdi), %rax
	sbb	312(%rsi), %rax
	mov	%rax, 312(%rdx)
	mov	832(%rdi), %rax
	sbb	320(%rsi), %rax
	mov	%rax, 320(%rdx)
	mov	840(%rdi), %rax
	sbb	328(%rsi), %rax
	mov	%rax, 328(%rdx)
	mov	848(%rdi), %rax
	sbb	336(%rsi), %rax
	mov	%rax, 336(%rdx)
	mov	856(%rdi), %rax
	sbb	344(%rsi), %rax
	mov	%rax, 344(%rdx)
	mov	864(%rdi), %rax
	sbb	352(%rsi), %rax
	mov	%rax, 352(%rdx)
	mov	872(%rdi), %rax
	sbb	360(%rsi), %rax
	mov	%rax, 360(%rdx)
	mov	880(%rdi), %rax
	sbb	368(%rsi), %rax
	mov	%rax, 368(%rdx)
	mov	888(%rdi), %rax
	sbb	376(%rsi), %rax
	mov	%rax, 376(%rdx)
	mov	896(%rdi), %rax
	sbb	384(%rsi), %rax
	mov	%rax, 384(%rdx)
	mov	904(%rdi), %rax
	sbb	392(%rsi), %rax
	mov	%rax, 392(%rdx)
	mov	912(%rdi), %rax
	sbb	400(%rsi), %rax
	mov	%rax, 400(%rdx)
	mov	920(%rdi), %rax
	sbb	408(%rsi), %rax
	mov	%rax, 408(%rdx)
	mov	928(%rdi), %rax
	sbb	416(%rsi), %rax
	mov	%rax, 416(%rdx)
	mov	936(%rdi), %rax
	sbb	424(%rsi), %rax
	mov	%rax, 424(%rdx)
	mov	944(%rdi), %rax
	sbb	432(%rsi), %rax
	mov	%rax, 432(%rdx)
	mov	952(%rdi), %rax
	sbb	440(%rsi), %rax
	mov	%rax, 440(%rdx)
	mov	960(%rdi), %rax
	sbb	448(%rsi), %rax
	mov	%rax, 448(%rdx)
	mov	968(%rdi), %rax
	sbb	456(%rsi), %rax
	mov	%rax, 456(%rdx)
	mov	976(%rdi), %rax
	sbb	464(%rsi), %rax
	mov	%rax, 464(%rdx)
	mov	984(%rdi), %rax
	sbb	472(%rsi), %rax
	mov	%rax, 472(%rdx)
	mov	992(%rdi), %rax
	sbb	480(%rsi), %rax
	mov	%rax, 480(%rdx)
	mov	1000(%rdi), %rax
	sbb	488(%rsi), %rax
	mov	%rax, 488(%rdx)
	mov	1008(%rdi), %rax
	sbb	496(%rsi), %rax
	mov	%rax, 496(%rdx)
	mov	1016(%rdi), %rax
	sbb	504(%rsi), %rax
	mov	%rax, 504(%rdx)
	sbb	$0, %rcx
	mov	(%rdx), %rax
	cmovc	512(%rdi), %rax
	mov	%rax, (%rdx)
	mov	8(%rdx), %rax
	cmovc	520(%rdi), %rax
	mov	%rax, 8(%rdx)
	mov	16(%rdx), %rax
	cmovc	528(%rdi), %rax
	mov	%rax, 16(%rdx)
	mov	24(%rdx), %rax
	cmovc	536(%rdi), %rax
	mov	%rax, 24(%rdx)
	mov	32(%rdx), %rax
	cmovc	544(%rdi), %rax
	mov	%rax, 32(%rdx)
	mov	40(%rdx), %rax
	cmovc	552(%rdi), %rax
	mov	%rax, 40(%rdx)
	mov	48(%rdx), %rax
	cmovc	560(%rdi), %rax
	mov	%rax, 48(%rdx)
	mov	56(%rdx), %rax
	cmovc	568(%rdi), %rax
	mov	%rax, 56(%rdx)
	mov	64(%rdx), %rax
	cmovc	576(%rdi), %rax
	mov	%rax, 64(%rdx)
	mov	72(%rdx), %rax
	cmovc	584(%rdi), %rax
	mov	%rax, 72(%rdx)
	mov	80(%rdx), %rax
	cmovc	592(%rdi), %rax
	mov	%rax, 80(%rdx)
	mov	88(%rdx), %rax
	cmovc	600(%rdi), %rax
	mov	%rax, 88(%rdx)
	mov	96(%rdx), %rax
	cmovc	608(%rdi), %rax
	mov	%rax, 96(%rdx)
	mov	104(%rdx), %rax
	cmovc	616(%rdi), %rax
	mov	%rax, 104(%rdx)
	mov	112(%rdx), %rax
	cmovc	624(%rdi), %rax
	mov	%rax, 112(%rdx)
	mov	120(%rdx), %rax
	cmovc	632(%rdi), %rax
	mov	%rax, 120(%rdx)
	mov	128(%rdx), %rax
	cmovc	640(%rdi), %rax
	mov	%rax, 128(%rdx)
	mov	136(%rdx), %rax
	cmovc	648(%rdi), %rax
	mov	%rax, 136(%rdx)
	mov	144(%rdx), %rax
	cmovc	656(%rdi), %rax
	mov	%rax, 144(%rdx)
	mov	152(%rdx), %rax
	cmovc	664(%rdi), %rax
	mov	%rax, 152(%rdx)
	mov	160(%rdx), %rax
	cmovc	672(%rdi), %rax
	mov	%rax, 160(%rdx)
	mov	168(%rdx), %rax
	cmovc	680(%rdi), %rax
	mov	%rax, 168(%rdx)
	mov	176(%rdx), %rax
	cmovc	688(%rdi), %rax
	mov	%rax, 176(%rdx)
	mov	184(%rdx), %rax
	cmovc	696(%rdi), %rax
	mov	%rax, 184(%rdx)
	mov	192(%rdx), %rax
	cmovc	704(%rdi), %rax
	mov	%rax, 192(%rdx)
	mov	200(%rdx), %rax
	cmovc	712(%rdi), %rax
	mov	%rax, 200(%rdx)
	mov	208(%rdx), %rax
	cmovc	720(%rdi), %rax
	mov	%rax, 208(%rdx)
	mov	216(%rdx), %rax
	cmovc	728(%rdi), %rax
	mov	%rax, 216(%rdx)
	mov	224(%rdx), %rax
	cmovc	736(%rdi), %rax
	mov	%rax, 224(%rdx)
	mov	232(%rdx), %rax
	cmovc	744(%rdi), %rax
	mov	%rax, 232(%rdx)
	mov	240(%rdx), %rax
	cmovc	752(%rdi), %rax
	mov	%rax, 240(%rdx)
	mov	248(%rdx), %rax
	cmovc	760(%rdi), %rax
	mov	%rax, 248(%rdx)
	mov	256(%rdx), %rax
	cmovc	768(%rdi), %rax
	mov	%rax, 256(%rdx)
	mov	264(%rdx), %rax
	cmovc	776(%rdi), %rax
	mov	%rax, 264(%rdx)
	mov	272(%rdx), %rax
	cmovc	784(%rdi), %rax
	mov	%rax, 272(%rdx)
	mov	280(%rdx), %rax
	cmovc	792(%rdi), %rax
	mov	%rax, 280(%rdx)
	mov	288(%rdx), %rax
	cmovc	800(%rdi), %rax
	mov	%rax, 288(%rdx)
	mov	296(%rdx), %rax
	cmovc	808(%rdi), %rax
	mov	%rax, 296(%rdx)
	mov	304(%rdx), %rax
	cmovc	816(%rdi), %rax
	mov	%rax, 304(%rdx)
	mov	312(%rdx), %rax
	cmovc	824(%rdi), %rax
	mov	%rax, 312(%rdx)
	mov	320(%rdx), %rax
	cmovc	832(%rdi), %rax
	mov	%rax, 320(%rdx)
	mov	328(%rdx), %rax
	cmovc	840(%rdi), %rax
	mov	%rax, 328(%rdx)
	mov	336(%rdx), %rax
	cmovc	848(%rdi), %rax
	mov	%rax, 336(%rdx)
	mov	344(%rdx), %rax
	cmovc	856(%rdi), %rax
	mov	%rax, 344(%rdx)
	mov	352(%rdx), %rax
	cmovc	864(%rdi), %rax
	mov	%rax, 352(%rdx)
	mov	360(%rdx), %rax
	cmovc	872(%rdi), %rax
	mov	%rax, 360(%rdx)
	mov	368(%rdx), %rax
	cmovc	880(%rdi), %rax
	mov	%rax, 368(%rdx)
	mov	376(%rdx), %rax
	cmovc	888(%rdi), %rax
	mov	%rax, 376(%rdx)
	mov	384(%rdx), %rax
	cmovc	896(%rdi), %rax
	mov	%rax, 384(%rdx)
	mov	392(%rdx), %rax
	cmovc	904(%rdi), %rax
	mov	%rax, 392(%rdx)
	mov	400(%rdx), %rax
	cmovc	912(%rdi), %rax
	mov	%rax, 400(%rdx)
	mov	408(%rdx), %rax
	cmovc	920(%rdi), %rax
	mov	%rax, 408(%rdx)
	mov	416(%rdx), %rax
	cmovc	928(%rdi), %rax
	mov	%rax, 416(%rdx)
	mov	424(%rdx), %rax
	cmovc	936(%rdi), %rax
	mov	%rax, 424(%rdx)
	mov	432(%rdx), %rax
	cmovc	944(%rdi), %rax
	mov	%rax, 432(%rdx)
	mov	440(%rdx), %rax
	cmovc	952(%rdi), %rax
	mov	%rax, 440(%rdx)
	mov	448(%rdx), %rax
	cmovc	960(%rdi), %rax
	mov	%rax, 448(%rdx)
	mov	456(%rdx), %rax
	cmovc	968(%rdi), %rax
	mov	%rax, 456(%rdx)
	mov	464(%rdx), %rax
	cmovc	976(%rdi), %rax
	mov	%rax, 464(%rdx)
	mov	472(%rdx), %rax
	cmovc	984(%rdi), %rax
	mov	%rax, 472(%rdx)
	mov	480(%rdx), %rax
	cmovc	992(%rdi), %rax
	mov	%rax, 480(%rdx)
	mov	488(%rdx), %rax
	cmovc	1000(%rdi), %rax
	mov	%rax, 488(%rdx)
	mov	496(%rdx), %rax
	cmovc	1008(%rdi), %rax
	mov	%rax, 496(%rdx)
	mov	504(%rdx), %rax
	cmovc	1016(%rdi), %rax
	mov	%rax, 504(%rdx)
	add	$1576, %rsp
	pop	%r15
	pop	%r14
	pop	%r13
	pop	%r12
	pop	%rbp
	pop	%rbx
	ret	
	.size numora_mont64_sqr_adx_64, .-numora_mont64_sqr_adx_64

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
