// Written by lib/libnumora/gen/gen_adx.py; edit that instead.
// The mulx rows of the limb products (contracts in limb64.h; the table of
// rows that holds them is in limb64_rows.cpp).
//
// mul_1, addmul_1, submul_1 (r, u, n, v): rdi rsi edx rcx, the limb out in
// rax. mulx leaves the flags alone, adox carries through OF only and adcx
// through CF only, so the sum of each product's low half with the previous
// high half runs on one chain and the addition into r on the other. Loop
// control uses lea and jrcxz, which keep both flags. The first n mod 4 limbs
// go one at a time, the rest four at a time.
//
// submul_1 subtracts by adding the complement: r + ~p + 1 = r - p + 2^(64 n)
// over the low limbs p of u v, with the + 1 as the initial carry (stc), so
// CF at the end is 1 exactly when nothing was borrowed.

#if defined(__CET__)
#define ENTRY_BRANCH endbr64
#else
#define ENTRY_BRANCH
#endif

	.text

	.globl numora_limb64_mul_1_adx
	.hidden numora_limb64_mul_1_adx
	.type numora_limb64_mul_1_adx,@function
	.p2align 5
numora_limb64_mul_1_adx:
	ENTRY_BRANCH
	movslq	%edx, %r11
	mov	%rcx, %rdx		// v, the multiplier of every mulx
	mov	%r11, %rcx
	shr	$2, %r11
	and	$3, %ecx
	xor	%r8d, %r8d
	xor	%r9d, %r9d		// CF = OF = 0
	jrcxz	.Lones_done_2
.Lone_1:
	mulx	(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r8)
	mov	%rax, %r9
	lea	8(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lones_done_2
	jmp	.Lone_1
.Lones_done_2:
	mov	%r11, %rcx
	jrcxz	.Lfours_done_4
.Lfour_3:
	mulx	(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r8)
	mulx	8(%rsi,%r8), %r10, %r9
	adcx	%rax, %r10
	mov	%r10, 8(%rdi,%r8)
	mulx	16(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, 16(%rdi,%r8)
	mulx	24(%rsi,%r8), %r10, %r9
	adcx	%rax, %r10
	mov	%r10, 24(%rdi,%r8)
	lea	32(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lfours_done_4
	jmp	.Lfour_3
.Lfours_done_4:
	mov	$0, %eax
	adcx	%rax, %r9
	mov	%r9, %rax
	ret	
	.size numora_limb64_mul_1_adx, .-numora_limb64_mul_1_adx

	.globl numora_limb64_addmul_1_adx
	.hidden numora_limb64_addmul_1_adx
	.type numora_limb64_addmul_1_adx,@function
	.p2align 5
numora_limb64_addmul_1_adx:
	ENTRY_BRANCH
	movslq	%edx, %r11
	mov	%rcx, %rdx		// v, the multiplier of every mulx
	mov	%r11, %rcx
	shr	$2, %r11
	and	$3, %ecx
	xor	%r8d, %r8d
	xor	%r9d, %r9d		// CF = OF = 0
	jrcxz	.Lones_done_6
.Lone_5:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mov	%rax, %r9
	lea	8(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lones_done_6
	jmp	.Lone_5
.Lones_done_6:
	mov	%r11, %rcx
	jrcxz	.Lfours_done_8
.Lfour_7:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mulx	8(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	adcx	8(%rdi,%r8), %r10
	mov	%r10, 8(%rdi,%r8)
	mulx	16(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	16(%rdi,%r8), %r10
	mov	%r10, 16(%rdi,%r8)
	mulx	24(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	adcx	24(%rdi,%r8), %r10
	mov	%r10, 24(%rdi,%r8)
	lea	32(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lfours_done_8
	jmp	.Lfour_7
.Lfours_done_8:
	mov	$0, %eax
	adox	%rax, %r9
	adcx	%rax, %r9
	mov	%r9, %rax
	ret	
	.size numora_limb64_addmul_1_adx, .-numora_limb64_addmul_1_adx

	.globl numora_limb64_submul_1_adx
	.hidden numora_limb64_submul_1_adx
	.type numora_limb64_submul_1_adx,@function
	.p2align 5
numora_limb64_submul_1_adx:
	ENTRY_BRANCH
	movslq	%edx, %r11
	mov	%rcx, %rdx		// v, the multiplier of every mulx
	mov	%r11, %rcx
	shr	$2, %r11
	and	$3, %ecx
	xor	%r8d, %r8d
	xor	%r9d, %r9d		// CF = OF = 0
	stc	
	jrcxz	.Lones_done_10
.Lone_9:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	not	%r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mov	%rax, %r9
	lea	8(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lones_done_10
	jmp	.Lone_9
.Lones_done_10:
	mov	%r11, %rcx
	jrcxz	.Lfours_done_12
.Lfour_11:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	not	%r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mulx	8(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	not	%r10
	adcx	8(%rdi,%r8), %r10
	mov	%r10, 8(%rdi,%r8)
	mulx	16(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	not	%r10
	adcx	16(%rdi,%r8), %r10
	mov	%r10, 16(%rdi,%r8)
	mulx	24(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	not	%r10
	adcx	24(%rdi,%r8), %r10
	mov	%r10, 24(%rdi,%r8)
	lea	32(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lfours_done_12
	jmp	.Lfour_11
.Lfours_done_12:
	mov	$0, %eax
	adox	%rax, %r9
	adcx	%rax, %rax
	xor	$1, %eax
	add	%rax, %r9
	mov	%r9, %rax
	ret	
	.size numora_limb64_submul_1_adx, .-numora_limb64_submul_1_adx

// numora_limb64_basecase_adx(r, u, un, v, vn): rdi rsi edx rcx r8d.
// r[0 .. un + vn) = u v by rows: the first row is mul_1, every later
// one addmul_1 one limb further up, and each row's carry limb is stored
// just above it. All rows share the split of un into un mod 4 single
// limbs (rbp) and un / 4 blocks of four (r12); rbx counts the later
// rows, r11 walks v.

	.globl numora_limb64_basecase_adx
	.hidden numora_limb64_basecase_adx
	.type numora_limb64_basecase_adx,@function
	.p2align 5
numora_limb64_basecase_adx:
	ENTRY_BRANCH
	push	%r12
	push	%rbp
	push	%rbx
	movslq	%r8d, %rbx
	dec	%rbx		// the later rows
	movslq	%edx, %r12
	shr	$2, %r12		// blocks
	mov	%edx, %ebp
	and	$3, %ebp		// singles
	mov	%rcx, %r11
	mov	(%r11), %rdx
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	mov	%rbp, %rcx
	jrcxz	.Lones_done_16
.Lone_15:
	mulx	(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r8)
	mov	%rax, %r9
	lea	8(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lones_done_16
	jmp	.Lone_15
.Lones_done_16:
	mov	%r12, %rcx
	jrcxz	.Lfours_done_18
.Lfour_17:
	mulx	(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, (%rdi,%r8)
	mulx	8(%rsi,%r8), %r10, %r9
	adcx	%rax, %r10
	mov	%r10, 8(%rdi,%r8)
	mulx	16(%rsi,%r8), %r10, %rax
	adcx	%r9, %r10
	mov	%r10, 16(%rdi,%r8)
	mulx	24(%rsi,%r8), %r10, %r9
	adcx	%rax, %r10
	mov	%r10, 24(%rdi,%r8)
	lea	32(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lfours_done_18
	jmp	.Lfour_17
.Lfours_done_18:
	mov	$0, %eax
	adcx	%rax, %r9
	mov	%r9, (%rdi,%r8)
	test	%rbx, %rbx
	jz	.Lrows_done_14
.Llater_row_13:
	lea	8(%r11), %r11
	lea	8(%rdi), %rdi
	mov	(%r11), %rdx
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	mov	%rbp, %rcx
	jrcxz	.Lones_done_20
.Lone_19:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mov	%rax, %r9
	lea	8(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lones_done_20
	jmp	.Lone_19
.Lones_done_20:
	mov	%r12, %rcx
	jrcxz	.Lfours_done_22
.Lfour_21:
	mulx	(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	(%rdi,%r8), %r10
	mov	%r10, (%rdi,%r8)
	mulx	8(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	adcx	8(%rdi,%r8), %r10
	mov	%r10, 8(%rdi,%r8)
	mulx	16(%rsi,%r8), %r10, %rax
	adox	%r9, %r10
	adcx	16(%rdi,%r8), %r10
	mov	%r10, 16(%rdi,%r8)
	mulx	24(%rsi,%r8), %r10, %r9
	adox	%rax, %r10
	adcx	24(%rdi,%r8), %r10
	mov	%r10, 24(%rdi,%r8)
	lea	32(%r8), %r8
	lea	-1(%rcx), %rcx
	jrcxz	.Lfours_done_22
	jmp	.Lfour_21
.Lfours_done_22:
	mov	$0, %eax
	adox	%rax, %r9
	adcx	%rax, %r9
	mov	%r9, (%rdi,%r8)
	dec	%rbx
	jnz	.Llater_row_13
.Lrows_done_14:
	pop	%rbx
	pop	%rbp
	pop	%r12
	ret	
	.size numora_limb64_basecase_adx, .-numora_limb64_basecase_adx

// numora_limb64_window8_adx(r, u, un, v): rdi rsi edx rcx.
// r[0 .. un + w) = u v[0 .. w), un >= 1: row i adds u_i v[0 .. w) into
// the window of positions i .. i + w, the low halves on the CF chain and
// the high halves on the OF chain, then the window's lowest limb is final
// and stored, and the window moves up by one. No partial sum goes
// through memory. The window is r8 upwards; its top limb, which a row
// fills last, is rdx, free once the row's last mulx has read the
// multiplier. v is in rbx; the rows end where u does, a bound kept below
// the stack pointer, since every spare register holds the window.

	.globl numora_limb64_window8_adx
	.hidden numora_limb64_window8_adx
	.type numora_limb64_window8_adx,@function
	.p2align 5
numora_limb64_window8_adx:
	ENTRY_BRANCH
	push	%r15
	push	%r14
	push	%r13
	push	%r12
	push	%rbx
	mov	%rcx, %rbx
	movslq	%edx, %rdx
	lea	(%rsi,%rdx,8), %rax
	mov	%rax, -8(%rsp)		// the red zone: no call below
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
	xor	%r12d, %r12d
	xor	%r13d, %r13d
	xor	%r14d, %r14d
	xor	%r15d, %r15d
.Lwindow_row_23:
	mov	(%rsi), %rdx
	xor	%eax, %eax		// CF = OF = 0
	mulx	(%rbx), %rax, %rcx
	adcx	%rax, %r8
	adox	%rcx, %r9
	mulx	8(%rbx), %rax, %rcx
	adcx	%rax, %r9
	adox	%rcx, %r10
	mulx	16(%rbx), %rax, %rcx
	adcx	%rax, %r10
	adox	%rcx, %r11
	mulx	24(%rbx), %rax, %rcx
	adcx	%rax, %r11
	adox	%rcx, %r12
	mulx	32(%rbx), %rax, %rcx
	adcx	%rax, %r12
	adox	%rcx, %r13
	mulx	40(%rbx), %rax, %rcx
	adcx	%rax, %r13
	adox	%rcx, %r14
	mulx	48(%rbx), %rax, %rcx
	adcx	%rax, %r14
	adox	%rcx, %r15
	mulx	56(%rbx), %rax, %rcx
	adcx	%rax, %r15
	mov	$0, %edx
	adox	%rcx, %rdx
	mov	$0, %eax
	adcx	%rax, %rdx
	mov	%r8, (%rdi)
	mov	%r9, %r8
	mov	%r10, %r9
	mov	%r11, %r10
	mov	%r12, %r11
	mov	%r13, %r12
	mov	%r14, %r13
	mov	%r15, %r14
	mov	%rdx, %r15
	lea	8(%rdi), %rdi
	lea	8(%rsi), %rsi
	cmp	-8(%rsp), %rsi
	jne	.Lwindow_row_23
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	mov	%r12, 32(%rdi)
	mov	%r13, 40(%rdi)
	mov	%r14, 48(%rdi)
	mov	%r15, 56(%rdi)
	pop	%rbx
	pop	%r12
	pop	%r13
	pop	%r14
	pop	%r15
	ret	
	.size numora_limb64_window8_adx, .-numora_limb64_window8_adx

// numora_limb64_window4_adx(r, u, un, v): rdi rsi edx rcx.
// r[0 .. un + w) = u v[0 .. w), un >= 1: row i adds u_i v[0 .. w) into
// the window of positions i .. i + w, the low halves on the CF chain and
// the high halves on the OF chain, then the window's lowest limb is final
// and stored, and the window moves up by one. No partial sum goes
// through memory. The window is r8 upwards; its top limb, which a row
// fills last, is rdx, free once the row's last mulx has read the
// multiplier. v is in rbx; the rows end where u does, a bound kept below
// the stack pointer, since every spare register holds the window.

	.globl numora_limb64_window4_adx
	.hidden numora_limb64_window4_adx
	.type numora_limb64_window4_adx,@function
	.p2align 5
numora_limb64_window4_adx:
	ENTRY_BRANCH
	push	%rbx
	mov	%rcx, %rbx
	movslq	%edx, %rdx
	lea	(%rsi,%rdx,8), %rax
	mov	%rax, -8(%rsp)		// the red zone: no call below
	xor	%r8d, %r8d
	xor	%r9d, %r9d
	xor	%r10d, %r10d
	xor	%r11d, %r11d
.Lwindow_row_24:
	mov	(%rsi), %rdx
	xor	%eax, %eax		// CF = OF = 0
	mulx	(%rbx), %rax, %rcx
	adcx	%rax, %r8
	adox	%rcx, %r9
	mulx	8(%rbx), %rax, %rcx
	adcx	%rax, %r9
	adox	%rcx, %r10
	mulx	16(%rbx), %rax, %rcx
	adcx	%rax, %r10
	adox	%rcx, %r11
	mulx	24(%rbx), %rax, %rcx
	adcx	%rax, %r11
	mov	$0, %edx
	adox	%rcx, %rdx
	mov	$0, %eax
	adcx	%rax, %rdx
	mov	%r8, (%rdi)
	mov	%r9, %r8
	mov	%r10, %r9
	mov	%r11, %r10
	mov	%rdx, %r11
	lea	8(%rdi), %rdi
	lea	8(%rsi), %rsi
	cmp	-8(%rsp), %rsi
	jne	.Lwindow_row_24
	mov	%r8, (%rdi)
	mov	%r9, 8(%rdi)
	mov	%r10, 16(%rdi)
	mov	%r11, 24(%rdi)
	pop	%rbx
	ret	
	.size numora_limb64_window4_adx, .-numora_limb64_window4_adx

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
