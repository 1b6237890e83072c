// Written by lib/libnumora/gen/gen_aarch64.py; edit that instead.
// The limb layer's carry chains (limb64.h) in AArch64 instructions, called
// from carry64.cpp: r = a + b or a - b over n >= 1 limbs (r may be a or b),
// returning the carry or the borrow.
//
// add_n, sub_n (r, a, b, n): x0 x1 x2 w3, the carry or borrow in x0. One
// adcs (sbcs) chain through the whole row: the loads, the stores and the loop
// control (sub, cbz, cbnz) leave the flags alone. The first n mod 4 limbs go
// singly, the rest four at a time, each block loaded before it is stored.
// sub_n starts with the carry set (no borrow) and returns its complement.

// Branch protection where the build asks for it (-mbranch-protection):
// a landing pad at each entry (BTI), the return address signed around
// its stay in the frame (PAC, with the key the compiler uses), and the
// property note below that marks the object as both.
#if defined(__ARM_FEATURE_BTI_DEFAULT) && __ARM_FEATURE_BTI_DEFAULT
#define BTI_C hint 34
#define NUMORA_BTI 1
#else
#define BTI_C
#define NUMORA_BTI 0
#endif
#if defined(__ARM_FEATURE_PAC_DEFAULT) && (__ARM_FEATURE_PAC_DEFAULT & 2)
#define SIGN_LR hint 27
#define AUTH_LR hint 31
#define NUMORA_PAC 2
#elif defined(__ARM_FEATURE_PAC_DEFAULT) && (__ARM_FEATURE_PAC_DEFAULT & 1)
#define SIGN_LR hint 25
#define AUTH_LR hint 29
#define NUMORA_PAC 2
#else
#define SIGN_LR
#define AUTH_LR
#define NUMORA_PAC 0
#endif

	.text

	.globl numora_limb64_add_n_a64
	.hidden numora_limb64_add_n_a64
	.type numora_limb64_add_n_a64, %function
	.p2align 6
numora_limb64_add_n_a64:
	BTI_C
	lsr	w5, w3, #2		// blocks of four
	and	w3, w3, #3		// single limbs
	cmn	xzr, xzr		// C = 0
	cbz	x3, .Lblocks_2
.Lone_1:
	ldr	x6, [x1], #8
	ldr	x7, [x2], #8
	adcs	x6, x6, x7
	str	x6, [x0], #8
	sub	x3, x3, #1
	cbnz	x3, .Lone_1
.Lblocks_2:
	cbz	x5, .Lchain_done_4
.Lfour_3:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	ldp	x10, x11, [x2], #32
	ldp	x12, x13, [x2, #-16]
	adcs	x6, x6, x10
	adcs	x7, x7, x11
	adcs	x8, x8, x12
	adcs	x9, x9, x13
	stp	x6, x7, [x0], #32
	stp	x8, x9, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_3
.Lchain_done_4:
	cset	x0, cs
	ret
	.size numora_limb64_add_n_a64, .-numora_limb64_add_n_a64

	.globl numora_limb64_sub_n_a64
	.hidden numora_limb64_sub_n_a64
	.type numora_limb64_sub_n_a64, %function
	.p2align 6
numora_limb64_sub_n_a64:
	BTI_C
	lsr	w5, w3, #2		// blocks of four
	and	w3, w3, #3		// single limbs
	cmp	xzr, xzr		// C = 1: no borrow
	cbz	x3, .Lblocks_6
.Lone_5:
	ldr	x6, [x1], #8
	ldr	x7, [x2], #8
	sbcs	x6, x6, x7
	str	x6, [x0], #8
	sub	x3, x3, #1
	cbnz	x3, .Lone_5
.Lblocks_6:
	cbz	x5, .Lchain_done_8
.Lfour_7:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	ldp	x10, x11, [x2], #32
	ldp	x12, x13, [x2, #-16]
	sbcs	x6, x6, x10
	sbcs	x7, x7, x11
	sbcs	x8, x8, x12
	sbcs	x9, x9, x13
	stp	x6, x7, [x0], #32
	stp	x8, x9, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_7
.Lchain_done_8:
	cset	x0, cc
	ret
	.size numora_limb64_sub_n_a64, .-numora_limb64_sub_n_a64

	.section .note.GNU-stack,"",%progbits
#if NUMORA_BTI || NUMORA_PAC
	.section .note.gnu.property,"a"
	.p2align 3
	.long 4
	.long 16
	.long 5
	.asciz "GNU"
	.long 0xc0000000
	.long 4
	.long NUMORA_BTI | NUMORA_PAC
	.long 0
#endif
