// Written by lib/libnumora/gen/gen_aarch64.py; edit that instead.
// The rows of big_mul and big_div_pos (contracts in limb64.h; the table of
// rows that holds them is aarch64/limb64_rows.cpp): mul_1, addmul_1 and
// submul_1 (r, u, n, v) in x0 x1 w2 x3, the limb out in x0, and the basecase
// product (r, u, un, v, vn) in x0 x1 w2 x3 w4: a mul_1 row, then the
// rows two limbs of v at a time (r loaded and stored once for the two) and
// an addmul_1 row for a last odd limb, each row's carry stored just above
// it.
//
// A row takes the first n mod 4 limbs one at a time and the rest four at a
// time: two ldp of u, the four high halves (umulh) and the four low halves
// (mul, over u's registers), then the low halves plus the high halves of
// the limbs below them on one adds/adcs chain, whose carry and the last
// high half make the limb carried to the next four (a high half is at most
// 2^64 - 2, so it takes the carry). addmul_1 adds that sum into r's four
// limbs on a second chain that ends in the same carry limb (r + u v + c
// < 2^(64 (n + 1)) keeps it within a limb); submul_1 subtracts it with
// subs/sbcs and takes the borrow into the carry limb (cinc on carry clear).
// Every block loads its limbs of u and r before it stores, so r may be u.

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

	.globl numora_limb64_mul_1_a64
	.hidden numora_limb64_mul_1_a64
	.type numora_limb64_mul_1_a64, %function
	.p2align 6
numora_limb64_mul_1_a64:
	BTI_C
	lsr	w5, w2, #2		// blocks of four
	and	w2, w2, #3		// single limbs
	mov	x4, xzr
	cbz	x2, .Lblocks_2
.Lone_1:
	ldr	x6, [x1], #8
	umulh	x10, x6, x3
	mul	x6, x6, x3
	adds	x6, x6, x4
	adc	x4, x10, xzr
	str	x6, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lone_1
.Lblocks_2:
	cbz	x5, .Lrow_done_4
.Lfour_3:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	umulh	x10, x6, x3
	umulh	x11, x7, x3
	umulh	x12, x8, x3
	umulh	x13, x9, x3
	mul	x6, x6, x3
	mul	x7, x7, x3
	mul	x8, x8, x3
	mul	x9, x9, x3
	adds	x6, x6, x4
	adcs	x7, x7, x10
	adcs	x8, x8, x11
	adcs	x9, x9, x12
	adc	x4, x13, xzr
	stp	x6, x7, [x0], #32
	stp	x8, x9, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_3
.Lrow_done_4:
	mov	x0, x4
	ret
	.size numora_limb64_mul_1_a64, .-numora_limb64_mul_1_a64

	.globl numora_limb64_addmul_1_a64
	.hidden numora_limb64_addmul_1_a64
	.type numora_limb64_addmul_1_a64, %function
	.p2align 6
numora_limb64_addmul_1_a64:
	BTI_C
	lsr	w5, w2, #2		// blocks of four
	and	w2, w2, #3		// single limbs
	mov	x4, xzr
	cbz	x2, .Lblocks_6
.Lone_5:
	ldr	x6, [x1], #8
	ldr	x14, [x0]
	umulh	x10, x6, x3
	mul	x6, x6, x3
	adds	x6, x6, x4
	adc	x10, x10, xzr
	adds	x14, x14, x6
	adc	x4, x10, xzr
	str	x14, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lone_5
.Lblocks_6:
	cbz	x5, .Lrow_done_8
.Lfour_7:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	ldp	x14, x15, [x0]
	ldp	x16, x17, [x0, #16]
	umulh	x10, x6, x3
	umulh	x11, x7, x3
	umulh	x12, x8, x3
	umulh	x13, x9, x3
	mul	x6, x6, x3
	mul	x7, x7, x3
	mul	x8, x8, x3
	mul	x9, x9, x3
	adds	x6, x6, x4
	adcs	x7, x7, x10
	adcs	x8, x8, x11
	adcs	x9, x9, x12
	adc	x4, x13, xzr
	adds	x14, x14, x6
	adcs	x15, x15, x7
	adcs	x16, x16, x8
	adcs	x17, x17, x9
	adc	x4, x4, xzr
	stp	x14, x15, [x0], #32
	stp	x16, x17, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_7
.Lrow_done_8:
	mov	x0, x4
	ret
	.size numora_limb64_addmul_1_a64, .-numora_limb64_addmul_1_a64

	.globl numora_limb64_submul_1_a64
	.hidden numora_limb64_submul_1_a64
	.type numora_limb64_submul_1_a64, %function
	.p2align 6
numora_limb64_submul_1_a64:
	BTI_C
	lsr	w5, w2, #2		// blocks of four
	and	w2, w2, #3		// single limbs
	mov	x4, xzr
	cbz	x2, .Lblocks_10
.Lone_9:
	ldr	x6, [x1], #8
	ldr	x14, [x0]
	umulh	x10, x6, x3
	mul	x6, x6, x3
	adds	x6, x6, x4
	adc	x10, x10, xzr
	subs	x14, x14, x6
	cinc	x4, x10, cc
	str	x14, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lone_9
.Lblocks_10:
	cbz	x5, .Lrow_done_12
.Lfour_11:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	ldp	x14, x15, [x0]
	ldp	x16, x17, [x0, #16]
	umulh	x10, x6, x3
	umulh	x11, x7, x3
	umulh	x12, x8, x3
	umulh	x13, x9, x3
	mul	x6, x6, x3
	mul	x7, x7, x3
	mul	x8, x8, x3
	mul	x9, x9, x3
	adds	x6, x6, x4
	adcs	x7, x7, x10
	adcs	x8, x8, x11
	adcs	x9, x9, x12
	adc	x4, x13, xzr
	subs	x14, x14, x6
	sbcs	x15, x15, x7
	sbcs	x16, x16, x8
	sbcs	x17, x17, x9
	cinc	x4, x4, cc
	stp	x14, x15, [x0], #32
	stp	x16, x17, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_11
.Lrow_done_12:
	mov	x0, x4
	ret
	.size numora_limb64_submul_1_a64, .-numora_limb64_submul_1_a64

	.globl numora_limb64_basecase_a64
	.hidden numora_limb64_basecase_a64
	.type numora_limb64_basecase_a64, %function
	.p2align 6
numora_limb64_basecase_a64:
	BTI_C
	stp	x19, x20, [sp, #-112]!
	stp	x21, x22, [sp, #16]
	stp	x23, x24, [sp, #32]
	stp	x25, x26, [sp, #48]
	stp	x27, x28, [sp, #64]
	str	x29, [sp, #80]
	mov	x19, x0
	mov	x20, x1
	mov	x21, x3
	sub	w22, w4, #1		// the rows after the first
	lsr	w5, w2, #2		// blocks of four
	and	w2, w2, #3		// single limbs
	stp	x2, x5, [sp, #96]
	ldr	x3, [x21], #8
	mov	x4, xzr
	cbz	x2, .Lblocks_17
.Lone_16:
	ldr	x6, [x1], #8
	umulh	x10, x6, x3
	mul	x6, x6, x3
	adds	x6, x6, x4
	adc	x4, x10, xzr
	str	x6, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lone_16
.Lblocks_17:
	cbz	x5, .Lrow_done_19
.Lfour_18:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	umulh	x10, x6, x3
	umulh	x11, x7, x3
	umulh	x12, x8, x3
	umulh	x13, x9, x3
	mul	x6, x6, x3
	mul	x7, x7, x3
	mul	x8, x8, x3
	mul	x9, x9, x3
	adds	x6, x6, x4
	adcs	x7, x7, x10
	adcs	x8, x8, x11
	adcs	x9, x9, x12
	adc	x4, x13, xzr
	stp	x6, x7, [x0], #32
	stp	x8, x9, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_18
.Lrow_done_19:
	str	x4, [x0]
.Lpairs_13:
	cmp	x22, #2
	b.lo	.Llast_row_14
	add	x19, x19, #8
	mov	x0, x19
	mov	x1, x20
	ldp	x2, x5, [sp, #96]
	ldp	x3, x4, [x21], #16
	mov	x23, xzr
	mov	x24, xzr
	mov	x29, xzr
	cbz	x2, .Lpair_blocks_21
.Lpair_one_20:
	ldr	x6, [x1], #8
	umulh	x14, x6, x3
	mul	x10, x6, x3
	umulh	x25, x6, x4
	mul	x6, x6, x4
	adds	x10, x10, x23
	adc	x23, x14, xzr
	ldr	x14, [x0]
	adds	x14, x14, x10
	adc	x23, x23, xzr
	adds	x6, x6, x24
	adc	x24, x25, xzr
	adds	x14, x14, x29
	adcs	x6, x6, xzr
	adc	x24, x24, xzr
	mov	x29, x6
	str	x14, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lpair_one_20
.Lpair_blocks_21:
	cbz	x5, .Lpair_done_23
.Lpair_four_22:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	umulh	x14, x6, x3
	umulh	x15, x7, x3
	umulh	x16, x8, x3
	umulh	x17, x9, x3
	mul	x10, x6, x3
	mul	x11, x7, x3
	mul	x12, x8, x3
	mul	x13, x9, x3
	umulh	x25, x6, x4
	umulh	x26, x7, x4
	umulh	x27, x8, x4
	umulh	x28, x9, x4
	mul	x6, x6, x4
	mul	x7, x7, x4
	mul	x8, x8, x4
	mul	x9, x9, x4
	adds	x10, x10, x23
	adcs	x11, x11, x14
	adcs	x12, x12, x15
	adcs	x13, x13, x16
	adc	x23, x17, xzr
	ldp	x14, x15, [x0]
	ldp	x16, x17, [x0, #16]
	adds	x14, x14, x10
	adcs	x15, x15, x11
	adcs	x16, x16, x12
	adcs	x17, x17, x13
	adc	x23, x23, xzr
	adds	x6, x6, x24
	adcs	x7, x7, x25
	adcs	x8, x8, x26
	adcs	x9, x9, x27
	adc	x24, x28, xzr
	adds	x14, x14, x29
	adcs	x15, x15, x6
	adcs	x16, x16, x7
	adcs	x17, x17, x8
	adcs	x9, x9, xzr
	adc	x24, x24, xzr
	mov	x29, x9
	stp	x14, x15, [x0], #32
	stp	x16, x17, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lpair_four_22
.Lpair_done_23:
	adds	x23, x23, x29
	adc	x24, x24, xzr
	stp	x23, x24, [x0]
	add	x19, x19, #8
	sub	x22, x22, #2
	b	.Lpairs_13
.Llast_row_14:
	cbz	x22, .Lrows_done_15
	add	x19, x19, #8
	mov	x0, x19
	mov	x1, x20
	ldp	x2, x5, [sp, #96]
	ldr	x3, [x21], #8
	mov	x4, xzr
	cbz	x2, .Lblocks_25
.Lone_24:
	ldr	x6, [x1], #8
	ldr	x14, [x0]
	umulh	x10, x6, x3
	mul	x6, x6, x3
	adds	x6, x6, x4
	adc	x10, x10, xzr
	adds	x14, x14, x6
	adc	x4, x10, xzr
	str	x14, [x0], #8
	sub	x2, x2, #1
	cbnz	x2, .Lone_24
.Lblocks_25:
	cbz	x5, .Lrow_done_27
.Lfour_26:
	ldp	x6, x7, [x1], #32
	ldp	x8, x9, [x1, #-16]
	ldp	x14, x15, [x0]
	ldp	x16, x17, [x0, #16]
	umulh	x10, x6, x3
	umulh	x11, x7, x3
	umulh	x12, x8, x3
	umulh	x13, x9, x3
	mul	x6, x6, x3
	mul	x7, x7, x3
	mul	x8, x8, x3
	mul	x9, x9, x3
	adds	x6, x6, x4
	adcs	x7, x7, x10
	adcs	x8, x8, x11
	adcs	x9, x9, x12
	adc	x4, x13, xzr
	adds	x14, x14, x6
	adcs	x15, x15, x7
	adcs	x16, x16, x8
	adcs	x17, x17, x9
	adc	x4, x4, xzr
	stp	x14, x15, [x0], #32
	stp	x16, x17, [x0, #-16]
	sub	x5, x5, #1
	cbnz	x5, .Lfour_26
.Lrow_done_27:
	str	x4, [x0]
.Lrows_done_15:
	ldr	x29, [sp, #80]
	ldp	x27, x28, [sp, #64]
	ldp	x25, x26, [sp, #48]
	ldp	x23, x24, [sp, #32]
	ldp	x21, x22, [sp, #16]
	ldp	x19, x20, [sp], #112
	ret
	.size numora_limb64_basecase_a64, .-numora_limb64_basecase_a64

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
