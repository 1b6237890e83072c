// Written by lib/libnumora/gen/gen_aarch64.py; edit that instead.
// The Montgomery product and square of each fixed size (mont64_sizes.h),
// over 64-bit limbs, for the kernel table of AArch64 (mont64_a64.cpp). The
// contract is limb64::MontMul and limb64::MontSqr (mont64.h); t and the
// quotients live in each function's own frame (at most 1184 bytes), so the
// scratch stays untouched.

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

	.globl numora_mont64_mul_a64_8
	.hidden numora_mont64_mul_a64_8
	.type numora_mont64_mul_a64_8, %function
	.p2align 6
numora_mont64_mul_a64_8:
	BTI_C
// r = a b R'^-1 mod n for 8 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (16 limbs) at sp, the block's
// quotients at sp + 128.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #192
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	// a b: 1 blocks of eight rows
	mov	x29, sp
	mov	x28, #1
.Lmul8_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// the window's last eight limbs, at t + 8r + 8
	add	x25, x29, #64
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul8_product
	// the reduction: 1 blocks of eight rows
	mov	x29, sp
	mov	x28, #1
	mov	x27, xzr
.Lmul8_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #128]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #136]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #144]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #152]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #160]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #168]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #176]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #184]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// the window's last eight limbs, at t + 8r + 8
	add	x25, x29, #64
	mov	x26, x27
	ldp	x23, x24, [x25]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x25, #16]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #32]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #48]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x27, cs
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adc	x27, x27, xzr
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul8_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #64
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	add	sp, sp, #192
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_8, .-numora_mont64_mul_a64_8

	.globl numora_mont64_sqr_a64_8
	.hidden numora_mont64_sqr_a64_8
	.type numora_mont64_sqr_a64_8, %function
	.p2align 6
numora_mont64_sqr_a64_8:
	BTI_C
// r = a a R'^-1 mod n for 8 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #192
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	// the cross products: 1 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #1
	mov	x27, xzr
.Lsqr8_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
.Lsqr8_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr8_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr8_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	// the reduction: 1 blocks of eight rows
	mov	x29, sp
	mov	x28, #1
	mov	x27, xzr
.Lsqr8_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #128]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #136]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #144]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #152]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #160]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #168]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #176]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #184]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// the window's last eight limbs, at t + 8r + 8
	add	x25, x29, #64
	mov	x26, x27
	ldp	x23, x24, [x25]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x25, #16]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #32]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #48]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x27, cs
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adc	x27, x27, xzr
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr8_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #64
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	add	sp, sp, #192
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_8, .-numora_mont64_sqr_a64_8

	.globl numora_mont64_mul_a64_16
	.hidden numora_mont64_mul_a64_16
	.type numora_mont64_mul_a64_16, %function
	.p2align 6
numora_mont64_mul_a64_16:
	BTI_C
// r = a b R'^-1 mod n for 16 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (32 limbs) at sp, the block's
// quotients at sp + 256.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #320
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	// a b: 2 blocks of eight rows
	mov	x29, sp
	mov	x28, #2
.Lmul16_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x1, #64]
	ldp	x7, x8, [x1, #80]
	ldp	x9, x10, [x1, #96]
	ldp	x11, x12, [x1, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// the window's last eight limbs, at t + 8r + 16
	add	x25, x29, #128
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul16_product
	// the reduction: 2 blocks of eight rows
	mov	x29, sp
	mov	x28, #2
	mov	x27, xzr
.Lmul16_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #256]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #264]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #272]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #280]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #288]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #296]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #304]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #312]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #256]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #264]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #272]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #280]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #288]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #296]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #304]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #312]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// the window's last eight limbs, at t + 8r + 16
	add	x25, x29, #128
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #16]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x25, #32]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x25, #48]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x27, cs
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adc	x27, x27, xzr
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul16_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #128
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	add	sp, sp, #320
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_16, .-numora_mont64_mul_a64_16

	.globl numora_mont64_sqr_a64_16
	.hidden numora_mont64_sqr_a64_16
	.type numora_mont64_sqr_a64_16, %function
	.p2align 6
numora_mont64_sqr_a64_16:
	BTI_C
// r = a a R'^-1 mod n for 16 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #320
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	// the cross products: 2 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #2
	mov	x27, xzr
.Lsqr16_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
	subs	x30, x30, #1
	b.eq	.Lsqr16_last1
	// tile 1: x[8r + 8 .. 8r + 15]
	ldp	x5, x6, [x2, #64]
	ldp	x7, x8, [x2, #80]
	ldp	x9, x10, [x2, #96]
	ldp	x11, x12, [x2, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
.Lsqr16_last2:
	add	x25, x29, #128
	add	x26, x26, x27
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	cset	x27, cs
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	b	.Lsqr16_next
.Lsqr16_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr16_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr16_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #64]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #80]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #96]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #112]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	// the reduction: 2 blocks of eight rows
	mov	x29, sp
	mov	x28, #2
	mov	x27, xzr
.Lsqr16_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #256]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #264]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #272]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #280]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #288]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #296]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #304]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #312]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #256]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #264]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #272]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #280]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #288]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #296]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #304]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #312]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// the window's last eight limbs, at t + 8r + 16
	add	x25, x29, #128
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #16]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x25, #32]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x25, #48]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x27, cs
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adc	x27, x27, xzr
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr16_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #128
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	add	sp, sp, #320
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_16, .-numora_mont64_sqr_a64_16

	.globl numora_mont64_mul_a64_24
	.hidden numora_mont64_mul_a64_24
	.type numora_mont64_mul_a64_24, %function
	.p2align 6
numora_mont64_mul_a64_24:
	BTI_C
// r = a b R'^-1 mod n for 24 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (48 limbs) at sp, the block's
// quotients at sp + 384.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #448
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	// a b: 3 blocks of eight rows
	mov	x29, sp
	mov	x28, #3
.Lmul24_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x1, #64]
	ldp	x7, x8, [x1, #80]
	ldp	x9, x10, [x1, #96]
	ldp	x11, x12, [x1, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x1, #128]
	ldp	x7, x8, [x1, #144]
	ldp	x9, x10, [x1, #160]
	ldp	x11, x12, [x1, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// the window's last eight limbs, at t + 8r + 24
	add	x25, x29, #192
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul24_product
	// the reduction: 3 blocks of eight rows
	mov	x29, sp
	mov	x28, #3
	mov	x27, xzr
.Lmul24_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// the window's last eight limbs, at t + 8r + 24
	add	x25, x29, #192
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x25, #16]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x25, #32]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #48]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x27, cs
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adc	x27, x27, xzr
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul24_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #192
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	add	sp, sp, #448
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_24, .-numora_mont64_mul_a64_24

	.globl numora_mont64_sqr_a64_24
	.hidden numora_mont64_sqr_a64_24
	.type numora_mont64_sqr_a64_24, %function
	.p2align 6
numora_mont64_sqr_a64_24:
	BTI_C
// r = a a R'^-1 mod n for 24 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #448
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	// the cross products: 3 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #3
	mov	x27, xzr
.Lsqr24_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
	subs	x30, x30, #1
	b.eq	.Lsqr24_last1
	// tile 1: x[8r + 8 .. 8r + 15]
	ldp	x5, x6, [x2, #64]
	ldp	x7, x8, [x2, #80]
	ldp	x9, x10, [x2, #96]
	ldp	x11, x12, [x2, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	subs	x30, x30, #1
	b.eq	.Lsqr24_last2
	// tile 2: x[8r + 16 .. 8r + 23]
	ldp	x5, x6, [x2, #128]
	ldp	x7, x8, [x2, #144]
	ldp	x9, x10, [x2, #160]
	ldp	x11, x12, [x2, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
.Lsqr24_last3:
	add	x25, x29, #192
	add	x26, x26, x27
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	cset	x27, cs
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	b	.Lsqr24_next
.Lsqr24_last2:
	add	x25, x29, #128
	add	x26, x26, x27
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	cset	x27, cs
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	b	.Lsqr24_next
.Lsqr24_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr24_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr24_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #64]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #80]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #96]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #112]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	ldp	x25, x24, [x1, #128]
	ldp	x5, x6, [x29, #256]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #256]
	ldp	x7, x8, [x29, #272]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #272]
	ldp	x25, x24, [x1, #144]
	ldp	x5, x6, [x29, #288]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #288]
	ldp	x7, x8, [x29, #304]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #304]
	ldp	x25, x24, [x1, #160]
	ldp	x5, x6, [x29, #320]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #320]
	ldp	x7, x8, [x29, #336]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #336]
	ldp	x25, x24, [x1, #176]
	ldp	x5, x6, [x29, #352]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #352]
	ldp	x7, x8, [x29, #368]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #368]
	// the reduction: 3 blocks of eight rows
	mov	x29, sp
	mov	x28, #3
	mov	x27, xzr
.Lsqr24_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #384]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #392]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #400]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #408]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #416]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #424]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #432]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #440]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// the window's last eight limbs, at t + 8r + 24
	add	x25, x29, #192
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x25, #16]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x25, #32]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #48]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x27, cs
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adc	x27, x27, xzr
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr24_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #192
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	add	sp, sp, #448
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_24, .-numora_mont64_sqr_a64_24

	.globl numora_mont64_mul_a64_32
	.hidden numora_mont64_mul_a64_32
	.type numora_mont64_mul_a64_32, %function
	.p2align 6
numora_mont64_mul_a64_32:
	BTI_C
// r = a b R'^-1 mod n for 32 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (64 limbs) at sp, the block's
// quotients at sp + 512.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #576
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	// a b: 4 blocks of eight rows
	mov	x29, sp
	mov	x28, #4
.Lmul32_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x1, #64]
	ldp	x7, x8, [x1, #80]
	ldp	x9, x10, [x1, #96]
	ldp	x11, x12, [x1, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x1, #128]
	ldp	x7, x8, [x1, #144]
	ldp	x9, x10, [x1, #160]
	ldp	x11, x12, [x1, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x1, #192]
	ldp	x7, x8, [x1, #208]
	ldp	x9, x10, [x1, #224]
	ldp	x11, x12, [x1, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// the window's last eight limbs, at t + 8r + 32
	add	x25, x29, #256
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul32_product
	// the reduction: 4 blocks of eight rows
	mov	x29, sp
	mov	x28, #4
	mov	x27, xzr
.Lmul32_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// the window's last eight limbs, at t + 8r + 32
	add	x25, x29, #256
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #16]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #32]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x25, #48]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x27, cs
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adc	x27, x27, xzr
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul32_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #256
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	add	sp, sp, #576
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_32, .-numora_mont64_mul_a64_32

	.globl numora_mont64_sqr_a64_32
	.hidden numora_mont64_sqr_a64_32
	.type numora_mont64_sqr_a64_32, %function
	.p2align 6
numora_mont64_sqr_a64_32:
	BTI_C
// r = a a R'^-1 mod n for 32 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #576
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	// the cross products: 4 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #4
	mov	x27, xzr
.Lsqr32_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
	subs	x30, x30, #1
	b.eq	.Lsqr32_last1
	// tile 1: x[8r + 8 .. 8r + 15]
	ldp	x5, x6, [x2, #64]
	ldp	x7, x8, [x2, #80]
	ldp	x9, x10, [x2, #96]
	ldp	x11, x12, [x2, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	subs	x30, x30, #1
	b.eq	.Lsqr32_last2
	// tile 2: x[8r + 16 .. 8r + 23]
	ldp	x5, x6, [x2, #128]
	ldp	x7, x8, [x2, #144]
	ldp	x9, x10, [x2, #160]
	ldp	x11, x12, [x2, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	subs	x30, x30, #1
	b.eq	.Lsqr32_last3
	// tile 3: x[8r + 24 .. 8r + 31]
	ldp	x5, x6, [x2, #192]
	ldp	x7, x8, [x2, #208]
	ldp	x9, x10, [x2, #224]
	ldp	x11, x12, [x2, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
.Lsqr32_last4:
	add	x25, x29, #256
	add	x26, x26, x27
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	cset	x27, cs
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	b	.Lsqr32_next
.Lsqr32_last3:
	add	x25, x29, #192
	add	x26, x26, x27
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	cset	x27, cs
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	b	.Lsqr32_next
.Lsqr32_last2:
	add	x25, x29, #128
	add	x26, x26, x27
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	cset	x27, cs
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	b	.Lsqr32_next
.Lsqr32_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr32_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr32_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #64]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #80]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #96]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #112]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	ldp	x25, x24, [x1, #128]
	ldp	x5, x6, [x29, #256]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #256]
	ldp	x7, x8, [x29, #272]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #272]
	ldp	x25, x24, [x1, #144]
	ldp	x5, x6, [x29, #288]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #288]
	ldp	x7, x8, [x29, #304]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #304]
	ldp	x25, x24, [x1, #160]
	ldp	x5, x6, [x29, #320]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #320]
	ldp	x7, x8, [x29, #336]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #336]
	ldp	x25, x24, [x1, #176]
	ldp	x5, x6, [x29, #352]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #352]
	ldp	x7, x8, [x29, #368]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #368]
	ldp	x25, x24, [x1, #192]
	ldp	x5, x6, [x29, #384]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #384]
	ldp	x7, x8, [x29, #400]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #400]
	ldp	x25, x24, [x1, #208]
	ldp	x5, x6, [x29, #416]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #416]
	ldp	x7, x8, [x29, #432]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #432]
	ldp	x25, x24, [x1, #224]
	ldp	x5, x6, [x29, #448]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #448]
	ldp	x7, x8, [x29, #464]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #464]
	ldp	x25, x24, [x1, #240]
	ldp	x5, x6, [x29, #480]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #480]
	ldp	x7, x8, [x29, #496]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #496]
	// the reduction: 4 blocks of eight rows
	mov	x29, sp
	mov	x28, #4
	mov	x27, xzr
.Lsqr32_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #512]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #520]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #528]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #536]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #544]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #552]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #560]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #568]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// the window's last eight limbs, at t + 8r + 32
	add	x25, x29, #256
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #16]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #32]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x25, #48]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x27, cs
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adc	x27, x27, xzr
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr32_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #256
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	add	sp, sp, #576
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_32, .-numora_mont64_sqr_a64_32

	.globl numora_mont64_mul_a64_48
	.hidden numora_mont64_mul_a64_48
	.type numora_mont64_mul_a64_48, %function
	.p2align 6
numora_mont64_mul_a64_48:
	BTI_C
// r = a b R'^-1 mod n for 48 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (96 limbs) at sp, the block's
// quotients at sp + 768.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #832
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	stp	xzr, xzr, [sp, #256]
	stp	xzr, xzr, [sp, #272]
	stp	xzr, xzr, [sp, #288]
	stp	xzr, xzr, [sp, #304]
	stp	xzr, xzr, [sp, #320]
	stp	xzr, xzr, [sp, #336]
	stp	xzr, xzr, [sp, #352]
	stp	xzr, xzr, [sp, #368]
	// a b: 6 blocks of eight rows
	mov	x29, sp
	mov	x28, #6
.Lmul48_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x1, #64]
	ldp	x7, x8, [x1, #80]
	ldp	x9, x10, [x1, #96]
	ldp	x11, x12, [x1, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x1, #128]
	ldp	x7, x8, [x1, #144]
	ldp	x9, x10, [x1, #160]
	ldp	x11, x12, [x1, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x1, #192]
	ldp	x7, x8, [x1, #208]
	ldp	x9, x10, [x1, #224]
	ldp	x11, x12, [x1, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x1, #256]
	ldp	x7, x8, [x1, #272]
	ldp	x9, x10, [x1, #288]
	ldp	x11, x12, [x1, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x1, #320]
	ldp	x7, x8, [x1, #336]
	ldp	x9, x10, [x1, #352]
	ldp	x11, x12, [x1, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// the window's last eight limbs, at t + 8r + 48
	add	x25, x29, #384
	adds	x16, x16, x26
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	stp	x16, x17, [x25]
	stp	x19, x20, [x25, #16]
	stp	x21, x22, [x25, #32]
	stp	x13, x14, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul48_product
	// the reduction: 6 blocks of eight rows
	mov	x29, sp
	mov	x28, #6
	mov	x27, xzr
.Lmul48_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x3, #256]
	ldp	x7, x8, [x3, #272]
	ldp	x9, x10, [x3, #288]
	ldp	x11, x12, [x3, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x3, #320]
	ldp	x7, x8, [x3, #336]
	ldp	x9, x10, [x3, #352]
	ldp	x11, x12, [x3, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// the window's last eight limbs, at t + 8r + 48
	add	x25, x29, #384
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #16]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #32]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #48]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x27, cs
	adds	x16, x16, x26
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adc	x27, x27, xzr
	stp	x16, x17, [x25]
	stp	x19, x20, [x25, #16]
	stp	x21, x22, [x25, #32]
	stp	x13, x14, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul48_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #384
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x3, #256]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x3, #272]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x3, #288]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x3, #304]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x3, #320]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x3, #336]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x3, #352]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x3, #368]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #368]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x0, #256]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x0, #272]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x0, #288]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x0, #304]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x0, #320]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x0, #336]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x0, #352]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x0, #368]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #368]
	add	sp, sp, #832
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_48, .-numora_mont64_mul_a64_48

	.globl numora_mont64_sqr_a64_48
	.hidden numora_mont64_sqr_a64_48
	.type numora_mont64_sqr_a64_48, %function
	.p2align 6
numora_mont64_sqr_a64_48:
	BTI_C
// r = a a R'^-1 mod n for 48 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #832
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	stp	xzr, xzr, [sp, #256]
	stp	xzr, xzr, [sp, #272]
	stp	xzr, xzr, [sp, #288]
	stp	xzr, xzr, [sp, #304]
	stp	xzr, xzr, [sp, #320]
	stp	xzr, xzr, [sp, #336]
	stp	xzr, xzr, [sp, #352]
	stp	xzr, xzr, [sp, #368]
	// the cross products: 6 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #6
	mov	x27, xzr
.Lsqr48_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
	subs	x30, x30, #1
	b.eq	.Lsqr48_last1
	// tile 1: x[8r + 8 .. 8r + 15]
	ldp	x5, x6, [x2, #64]
	ldp	x7, x8, [x2, #80]
	ldp	x9, x10, [x2, #96]
	ldp	x11, x12, [x2, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	subs	x30, x30, #1
	b.eq	.Lsqr48_last2
	// tile 2: x[8r + 16 .. 8r + 23]
	ldp	x5, x6, [x2, #128]
	ldp	x7, x8, [x2, #144]
	ldp	x9, x10, [x2, #160]
	ldp	x11, x12, [x2, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	subs	x30, x30, #1
	b.eq	.Lsqr48_last3
	// tile 3: x[8r + 24 .. 8r + 31]
	ldp	x5, x6, [x2, #192]
	ldp	x7, x8, [x2, #208]
	ldp	x9, x10, [x2, #224]
	ldp	x11, x12, [x2, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	subs	x30, x30, #1
	b.eq	.Lsqr48_last4
	// tile 4: x[8r + 32 .. 8r + 39]
	ldp	x5, x6, [x2, #256]
	ldp	x7, x8, [x2, #272]
	ldp	x9, x10, [x2, #288]
	ldp	x11, x12, [x2, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	subs	x30, x30, #1
	b.eq	.Lsqr48_last5
	// tile 5: x[8r + 40 .. 8r + 47]
	ldp	x5, x6, [x2, #320]
	ldp	x7, x8, [x2, #336]
	ldp	x9, x10, [x2, #352]
	ldp	x11, x12, [x2, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
.Lsqr48_last6:
	add	x25, x29, #384
	add	x26, x26, x27
	adds	x16, x16, x26
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	cset	x27, cs
	stp	x16, x17, [x25]
	stp	x19, x20, [x25, #16]
	stp	x21, x22, [x25, #32]
	stp	x13, x14, [x25, #48]
	b	.Lsqr48_next
.Lsqr48_last5:
	add	x25, x29, #320
	add	x26, x26, x27
	adds	x17, x17, x26
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	cset	x27, cs
	stp	x17, x19, [x25]
	stp	x20, x21, [x25, #16]
	stp	x22, x13, [x25, #32]
	stp	x14, x15, [x25, #48]
	b	.Lsqr48_next
.Lsqr48_last4:
	add	x25, x29, #256
	add	x26, x26, x27
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	cset	x27, cs
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	b	.Lsqr48_next
.Lsqr48_last3:
	add	x25, x29, #192
	add	x26, x26, x27
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	cset	x27, cs
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	b	.Lsqr48_next
.Lsqr48_last2:
	add	x25, x29, #128
	add	x26, x26, x27
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	cset	x27, cs
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	b	.Lsqr48_next
.Lsqr48_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr48_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr48_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #64]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #80]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #96]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #112]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	ldp	x25, x24, [x1, #128]
	ldp	x5, x6, [x29, #256]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #256]
	ldp	x7, x8, [x29, #272]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #272]
	ldp	x25, x24, [x1, #144]
	ldp	x5, x6, [x29, #288]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #288]
	ldp	x7, x8, [x29, #304]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #304]
	ldp	x25, x24, [x1, #160]
	ldp	x5, x6, [x29, #320]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #320]
	ldp	x7, x8, [x29, #336]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #336]
	ldp	x25, x24, [x1, #176]
	ldp	x5, x6, [x29, #352]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #352]
	ldp	x7, x8, [x29, #368]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #368]
	ldp	x25, x24, [x1, #192]
	ldp	x5, x6, [x29, #384]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #384]
	ldp	x7, x8, [x29, #400]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #400]
	ldp	x25, x24, [x1, #208]
	ldp	x5, x6, [x29, #416]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #416]
	ldp	x7, x8, [x29, #432]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #432]
	ldp	x25, x24, [x1, #224]
	ldp	x5, x6, [x29, #448]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #448]
	ldp	x7, x8, [x29, #464]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #464]
	ldp	x25, x24, [x1, #240]
	ldp	x5, x6, [x29, #480]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #480]
	ldp	x7, x8, [x29, #496]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #496]
	add	x29, sp, #512
	ldp	x25, x24, [x1, #256]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #272]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #288]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #304]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #320]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #336]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #352]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #368]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	// the reduction: 6 blocks of eight rows
	mov	x29, sp
	mov	x28, #6
	mov	x27, xzr
.Lsqr48_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x3, #256]
	ldp	x7, x8, [x3, #272]
	ldp	x9, x10, [x3, #288]
	ldp	x11, x12, [x3, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x3, #320]
	ldp	x7, x8, [x3, #336]
	ldp	x9, x10, [x3, #352]
	ldp	x11, x12, [x3, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [sp, #768]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [sp, #776]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [sp, #784]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [sp, #792]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [sp, #800]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [sp, #808]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [sp, #816]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [sp, #824]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// the window's last eight limbs, at t + 8r + 48
	add	x25, x29, #384
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #16]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #32]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x25, #48]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x27, cs
	adds	x16, x16, x26
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adc	x27, x27, xzr
	stp	x16, x17, [x25]
	stp	x19, x20, [x25, #16]
	stp	x21, x22, [x25, #32]
	stp	x13, x14, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr48_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #384
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x3, #256]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x3, #272]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x3, #288]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x3, #304]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x3, #320]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x3, #336]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x3, #352]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x3, #368]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #368]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x0, #256]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x0, #272]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x0, #288]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x0, #304]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x0, #320]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x0, #336]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x0, #352]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x0, #368]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #368]
	add	sp, sp, #832
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_48, .-numora_mont64_sqr_a64_48

	.globl numora_mont64_mul_a64_64
	.hidden numora_mont64_mul_a64_64
	.type numora_mont64_mul_a64_64, %function
	.p2align 6
numora_mont64_mul_a64_64:
	BTI_C
// r = a b R'^-1 mod n for 64 limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
// limb count and the scratch are not read). t (128 limbs) at sp, the block's
// quotients at sp + 1024.
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #1088
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	stp	xzr, xzr, [sp, #256]
	stp	xzr, xzr, [sp, #272]
	stp	xzr, xzr, [sp, #288]
	stp	xzr, xzr, [sp, #304]
	stp	xzr, xzr, [sp, #320]
	stp	xzr, xzr, [sp, #336]
	stp	xzr, xzr, [sp, #352]
	stp	xzr, xzr, [sp, #368]
	stp	xzr, xzr, [sp, #384]
	stp	xzr, xzr, [sp, #400]
	stp	xzr, xzr, [sp, #416]
	stp	xzr, xzr, [sp, #432]
	stp	xzr, xzr, [sp, #448]
	stp	xzr, xzr, [sp, #464]
	stp	xzr, xzr, [sp, #480]
	stp	xzr, xzr, [sp, #496]
	// a b: 8 blocks of eight rows
	mov	x29, sp
	mov	x28, #8
.Lmul64_product:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x1]
	ldp	x7, x8, [x1, #16]
	ldp	x9, x10, [x1, #32]
	ldp	x11, x12, [x1, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #56]
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x1, #64]
	ldp	x7, x8, [x1, #80]
	ldp	x9, x10, [x1, #96]
	ldp	x11, x12, [x1, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x1, #128]
	ldp	x7, x8, [x1, #144]
	ldp	x9, x10, [x1, #160]
	ldp	x11, x12, [x1, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x1, #192]
	ldp	x7, x8, [x1, #208]
	ldp	x9, x10, [x1, #224]
	ldp	x11, x12, [x1, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x1, #256]
	ldp	x7, x8, [x1, #272]
	ldp	x9, x10, [x1, #288]
	ldp	x11, x12, [x1, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x1, #320]
	ldp	x7, x8, [x1, #336]
	ldp	x9, x10, [x1, #352]
	ldp	x11, x12, [x1, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// tile 6: x[48 .. 55]
	ldp	x5, x6, [x1, #384]
	ldp	x7, x8, [x1, #400]
	ldp	x9, x10, [x1, #416]
	ldp	x11, x12, [x1, #432]
	cmp	x26, #1
	ldp	x23, x24, [x29, #384]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #400]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #416]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #432]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #384]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #392]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #400]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #408]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #416]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #424]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #432]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #440]
	// tile 7: x[56 .. 63]
	ldp	x5, x6, [x1, #448]
	ldp	x7, x8, [x1, #464]
	ldp	x9, x10, [x1, #480]
	ldp	x11, x12, [x1, #496]
	cmp	x26, #1
	ldp	x23, x24, [x29, #448]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #464]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #480]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #496]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #448]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #456]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #464]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #472]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #480]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #488]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #496]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #504]
	// the window's last eight limbs, at t + 8r + 64
	add	x25, x29, #512
	adds	x14, x14, x26
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	stp	x14, x15, [x25]
	stp	x16, x17, [x25, #16]
	stp	x19, x20, [x25, #32]
	stp	x21, x22, [x25, #48]
	add	x29, x29, #64
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul64_product
	// the reduction: 8 blocks of eight rows
	mov	x29, sp
	mov	x28, #8
	mov	x27, xzr
.Lmul64_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x3, #256]
	ldp	x7, x8, [x3, #272]
	ldp	x9, x10, [x3, #288]
	ldp	x11, x12, [x3, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x3, #320]
	ldp	x7, x8, [x3, #336]
	ldp	x9, x10, [x3, #352]
	ldp	x11, x12, [x3, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// tile 6: x[48 .. 55]
	ldp	x5, x6, [x3, #384]
	ldp	x7, x8, [x3, #400]
	ldp	x9, x10, [x3, #416]
	ldp	x11, x12, [x3, #432]
	cmp	x26, #1
	ldp	x23, x24, [x29, #384]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #400]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #416]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #432]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #384]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #392]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #400]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #408]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #416]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #424]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #432]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #440]
	// tile 7: x[56 .. 63]
	ldp	x5, x6, [x3, #448]
	ldp	x7, x8, [x3, #464]
	ldp	x9, x10, [x3, #480]
	ldp	x11, x12, [x3, #496]
	cmp	x26, #1
	ldp	x23, x24, [x29, #448]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #464]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #480]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #496]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #448]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #456]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #464]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #472]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #480]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #488]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #496]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #504]
	// the window's last eight limbs, at t + 8r + 64
	add	x25, x29, #512
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #16]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #32]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #48]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	cset	x27, cs
	adds	x14, x14, x26
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adc	x27, x27, xzr
	stp	x14, x15, [x25]
	stp	x16, x17, [x25, #16]
	stp	x19, x20, [x25, #32]
	stp	x21, x22, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lmul64_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #512
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x3, #256]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x3, #272]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x3, #288]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x3, #304]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x3, #320]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x3, #336]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x3, #352]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x3, #368]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #368]
	ldp	x5, x6, [x29, #384]
	ldp	x7, x8, [x3, #384]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #384]
	ldp	x5, x6, [x29, #400]
	ldp	x7, x8, [x3, #400]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #400]
	ldp	x5, x6, [x29, #416]
	ldp	x7, x8, [x3, #416]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #416]
	ldp	x5, x6, [x29, #432]
	ldp	x7, x8, [x3, #432]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #432]
	ldp	x5, x6, [x29, #448]
	ldp	x7, x8, [x3, #448]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #448]
	ldp	x5, x6, [x29, #464]
	ldp	x7, x8, [x3, #464]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #464]
	ldp	x5, x6, [x29, #480]
	ldp	x7, x8, [x3, #480]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #480]
	ldp	x5, x6, [x29, #496]
	ldp	x7, x8, [x3, #496]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #496]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x0, #256]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x0, #272]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x0, #288]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x0, #304]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x0, #320]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x0, #336]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x0, #352]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x0, #368]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #368]
	ldp	x5, x6, [x29, #384]
	ldp	x7, x8, [x0, #384]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #384]
	ldp	x5, x6, [x29, #400]
	ldp	x7, x8, [x0, #400]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #400]
	ldp	x5, x6, [x29, #416]
	ldp	x7, x8, [x0, #416]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #416]
	ldp	x5, x6, [x29, #432]
	ldp	x7, x8, [x0, #432]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #432]
	ldp	x5, x6, [x29, #448]
	ldp	x7, x8, [x0, #448]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #448]
	ldp	x5, x6, [x29, #464]
	ldp	x7, x8, [x0, #464]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #464]
	ldp	x5, x6, [x29, #480]
	ldp	x7, x8, [x0, #480]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #480]
	ldp	x5, x6, [x29, #496]
	ldp	x7, x8, [x0, #496]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #496]
	add	sp, sp, #1088
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_mul_a64_64, .-numora_mont64_mul_a64_64

	.globl numora_mont64_sqr_a64_64
	.hidden numora_mont64_sqr_a64_64
	.type numora_mont64_sqr_a64_64, %function
	.p2align 6
numora_mont64_sqr_a64_64:
	BTI_C
// r = a a R'^-1 mod n for 64 limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
// and the scratch are not read); each cross product a_i a_j once, doubled,
// the squares added, then the reduction and the subtraction of the
// product.
	mov	x4, x3
	mov	x3, x2
	SIGN_LR
	stp	x29, x30, [sp, #-96]!
	stp	x19, x20, [sp, #16]
	stp	x21, x22, [sp, #32]
	stp	x23, x24, [sp, #48]
	stp	x25, x26, [sp, #64]
	stp	x27, x28, [sp, #80]
	sub	sp, sp, #1088
	stp	xzr, xzr, [sp]
	stp	xzr, xzr, [sp, #16]
	stp	xzr, xzr, [sp, #32]
	stp	xzr, xzr, [sp, #48]
	stp	xzr, xzr, [sp, #64]
	stp	xzr, xzr, [sp, #80]
	stp	xzr, xzr, [sp, #96]
	stp	xzr, xzr, [sp, #112]
	stp	xzr, xzr, [sp, #128]
	stp	xzr, xzr, [sp, #144]
	stp	xzr, xzr, [sp, #160]
	stp	xzr, xzr, [sp, #176]
	stp	xzr, xzr, [sp, #192]
	stp	xzr, xzr, [sp, #208]
	stp	xzr, xzr, [sp, #224]
	stp	xzr, xzr, [sp, #240]
	stp	xzr, xzr, [sp, #256]
	stp	xzr, xzr, [sp, #272]
	stp	xzr, xzr, [sp, #288]
	stp	xzr, xzr, [sp, #304]
	stp	xzr, xzr, [sp, #320]
	stp	xzr, xzr, [sp, #336]
	stp	xzr, xzr, [sp, #352]
	stp	xzr, xzr, [sp, #368]
	stp	xzr, xzr, [sp, #384]
	stp	xzr, xzr, [sp, #400]
	stp	xzr, xzr, [sp, #416]
	stp	xzr, xzr, [sp, #432]
	stp	xzr, xzr, [sp, #448]
	stp	xzr, xzr, [sp, #464]
	stp	xzr, xzr, [sp, #480]
	stp	xzr, xzr, [sp, #496]
	// the cross products: 8 blocks of eight rows, the x pointer in x2
	mov	x29, sp
	mov	x2, x1
	mov	x28, #8
	mov	x27, xzr
.Lsqr64_cross:
	mov	x30, x28
	// tile 0: x[8r + 0 .. 8r + 7]
	ldp	x5, x6, [x2]
	ldp	x7, x8, [x2, #16]
	ldp	x9, x10, [x2, #32]
	ldp	x11, x12, [x2, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	umulh	x24, x6, x5
	adds	x15, x15, x24
	umulh	x24, x7, x5
	adcs	x16, x16, x24
	umulh	x24, x8, x5
	adcs	x17, x17, x24
	umulh	x24, x9, x5
	adcs	x19, x19, x24
	umulh	x24, x10, x5
	adcs	x20, x20, x24
	umulh	x24, x11, x5
	adcs	x21, x21, x24
	umulh	x24, x12, x5
	adc	x22, x24, xzr
	mul	x23, x6, x5
	adds	x14, x14, x23
	mul	x23, x7, x5
	adcs	x15, x15, x23
	mul	x23, x8, x5
	adcs	x16, x16, x23
	mul	x23, x9, x5
	adcs	x17, x17, x23
	mul	x23, x10, x5
	adcs	x19, x19, x23
	mul	x23, x11, x5
	adcs	x20, x20, x23
	mul	x23, x12, x5
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29]
	umulh	x24, x7, x6
	adds	x17, x17, x24
	umulh	x24, x8, x6
	adcs	x19, x19, x24
	umulh	x24, x9, x6
	adcs	x20, x20, x24
	umulh	x24, x10, x6
	adcs	x21, x21, x24
	umulh	x24, x11, x6
	adcs	x22, x22, x24
	umulh	x24, x12, x6
	adc	x13, x24, xzr
	mul	x23, x7, x6
	adds	x16, x16, x23
	mul	x23, x8, x6
	adcs	x17, x17, x23
	mul	x23, x9, x6
	adcs	x19, x19, x23
	mul	x23, x10, x6
	adcs	x20, x20, x23
	mul	x23, x11, x6
	adcs	x21, x21, x23
	mul	x23, x12, x6
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #8]
	umulh	x24, x8, x7
	adds	x20, x20, x24
	umulh	x24, x9, x7
	adcs	x21, x21, x24
	umulh	x24, x10, x7
	adcs	x22, x22, x24
	umulh	x24, x11, x7
	adcs	x13, x13, x24
	umulh	x24, x12, x7
	adc	x14, x24, xzr
	mul	x23, x8, x7
	adds	x19, x19, x23
	mul	x23, x9, x7
	adcs	x20, x20, x23
	mul	x23, x10, x7
	adcs	x21, x21, x23
	mul	x23, x11, x7
	adcs	x22, x22, x23
	mul	x23, x12, x7
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #16]
	umulh	x24, x9, x8
	adds	x22, x22, x24
	umulh	x24, x10, x8
	adcs	x13, x13, x24
	umulh	x24, x11, x8
	adcs	x14, x14, x24
	umulh	x24, x12, x8
	adc	x15, x24, xzr
	mul	x23, x9, x8
	adds	x21, x21, x23
	mul	x23, x10, x8
	adcs	x22, x22, x23
	mul	x23, x11, x8
	adcs	x13, x13, x23
	mul	x23, x12, x8
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #24]
	umulh	x24, x10, x9
	adds	x14, x14, x24
	umulh	x24, x11, x9
	adcs	x15, x15, x24
	umulh	x24, x12, x9
	adc	x16, x24, xzr
	mul	x23, x10, x9
	adds	x13, x13, x23
	mul	x23, x11, x9
	adcs	x14, x14, x23
	mul	x23, x12, x9
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #32]
	umulh	x24, x11, x10
	adds	x16, x16, x24
	umulh	x24, x12, x10
	adc	x17, x24, xzr
	mul	x23, x11, x10
	adds	x15, x15, x23
	mul	x23, x12, x10
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #40]
	umulh	x19, x12, x11
	mul	x23, x12, x11
	adds	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #48]
	mov	x20, xzr
	str	x21, [x29, #56]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last1
	// tile 1: x[8r + 8 .. 8r + 15]
	ldp	x5, x6, [x2, #64]
	ldp	x7, x8, [x2, #80]
	ldp	x9, x10, [x2, #96]
	ldp	x11, x12, [x2, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last2
	// tile 2: x[8r + 16 .. 8r + 23]
	ldp	x5, x6, [x2, #128]
	ldp	x7, x8, [x2, #144]
	ldp	x9, x10, [x2, #160]
	ldp	x11, x12, [x2, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last3
	// tile 3: x[8r + 24 .. 8r + 31]
	ldp	x5, x6, [x2, #192]
	ldp	x7, x8, [x2, #208]
	ldp	x9, x10, [x2, #224]
	ldp	x11, x12, [x2, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last4
	// tile 4: x[8r + 32 .. 8r + 39]
	ldp	x5, x6, [x2, #256]
	ldp	x7, x8, [x2, #272]
	ldp	x9, x10, [x2, #288]
	ldp	x11, x12, [x2, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last5
	// tile 5: x[8r + 40 .. 8r + 47]
	ldp	x5, x6, [x2, #320]
	ldp	x7, x8, [x2, #336]
	ldp	x9, x10, [x2, #352]
	ldp	x11, x12, [x2, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last6
	// tile 6: x[8r + 48 .. 8r + 55]
	ldp	x5, x6, [x2, #384]
	ldp	x7, x8, [x2, #400]
	ldp	x9, x10, [x2, #416]
	ldp	x11, x12, [x2, #432]
	cmp	x26, #1
	ldp	x23, x24, [x29, #384]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #400]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #416]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #432]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #384]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #392]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #400]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #408]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #416]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #424]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #432]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #440]
	subs	x30, x30, #1
	b.eq	.Lsqr64_last7
	// tile 7: x[8r + 56 .. 8r + 63]
	ldp	x5, x6, [x2, #448]
	ldp	x7, x8, [x2, #464]
	ldp	x9, x10, [x2, #480]
	ldp	x11, x12, [x2, #496]
	cmp	x26, #1
	ldp	x23, x24, [x29, #448]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #464]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #480]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #496]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	cset	x26, cs
	ldr	x25, [x2]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #448]
	ldr	x25, [x2, #8]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #456]
	ldr	x25, [x2, #16]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #464]
	ldr	x25, [x2, #24]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #472]
	ldr	x25, [x2, #32]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #480]
	ldr	x25, [x2, #40]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #488]
	ldr	x25, [x2, #48]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #496]
	ldr	x25, [x2, #56]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #504]
.Lsqr64_last8:
	add	x25, x29, #512
	add	x26, x26, x27
	adds	x14, x14, x26
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	cset	x27, cs
	stp	x14, x15, [x25]
	stp	x16, x17, [x25, #16]
	stp	x19, x20, [x25, #32]
	stp	x21, x22, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last7:
	add	x25, x29, #448
	add	x26, x26, x27
	adds	x15, x15, x26
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	cset	x27, cs
	stp	x15, x16, [x25]
	stp	x17, x19, [x25, #16]
	stp	x20, x21, [x25, #32]
	stp	x22, x13, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last6:
	add	x25, x29, #384
	add	x26, x26, x27
	adds	x16, x16, x26
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	cset	x27, cs
	stp	x16, x17, [x25]
	stp	x19, x20, [x25, #16]
	stp	x21, x22, [x25, #32]
	stp	x13, x14, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last5:
	add	x25, x29, #320
	add	x26, x26, x27
	adds	x17, x17, x26
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	cset	x27, cs
	stp	x17, x19, [x25]
	stp	x20, x21, [x25, #16]
	stp	x22, x13, [x25, #32]
	stp	x14, x15, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last4:
	add	x25, x29, #256
	add	x26, x26, x27
	adds	x19, x19, x26
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	cset	x27, cs
	stp	x19, x20, [x25]
	stp	x21, x22, [x25, #16]
	stp	x13, x14, [x25, #32]
	stp	x15, x16, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last3:
	add	x25, x29, #192
	add	x26, x26, x27
	adds	x20, x20, x26
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	cset	x27, cs
	stp	x20, x21, [x25]
	stp	x22, x13, [x25, #16]
	stp	x14, x15, [x25, #32]
	stp	x16, x17, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last2:
	add	x25, x29, #128
	add	x26, x26, x27
	adds	x21, x21, x26
	adcs	x22, x22, xzr
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	cset	x27, cs
	stp	x21, x22, [x25]
	stp	x13, x14, [x25, #16]
	stp	x15, x16, [x25, #32]
	stp	x17, x19, [x25, #48]
	b	.Lsqr64_next
.Lsqr64_last1:
	add	x25, x29, #64
	mov	x26, x27
	adds	x22, x22, x26
	adcs	x13, x13, xzr
	adcs	x14, x14, xzr
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	cset	x27, cs
	stp	x22, x13, [x25]
	stp	x14, x15, [x25, #16]
	stp	x16, x17, [x25, #32]
	stp	x19, x20, [x25, #48]
.Lsqr64_next:
	add	x29, x29, #128
	add	x2, x2, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr64_cross
	// t = 2 t + the squares a_i^2 at limb 2i
	mov	x29, sp
	ldp	x25, x24, [x1]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	lsl	x9, x5, #1
	extr	x10, x6, x5, #63
	adds	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #16]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #32]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #48]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #64]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #80]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #96]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #112]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	ldp	x25, x24, [x1, #128]
	ldp	x5, x6, [x29, #256]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #256]
	ldp	x7, x8, [x29, #272]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #272]
	ldp	x25, x24, [x1, #144]
	ldp	x5, x6, [x29, #288]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #288]
	ldp	x7, x8, [x29, #304]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #304]
	ldp	x25, x24, [x1, #160]
	ldp	x5, x6, [x29, #320]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #320]
	ldp	x7, x8, [x29, #336]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #336]
	ldp	x25, x24, [x1, #176]
	ldp	x5, x6, [x29, #352]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #352]
	ldp	x7, x8, [x29, #368]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #368]
	ldp	x25, x24, [x1, #192]
	ldp	x5, x6, [x29, #384]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #384]
	ldp	x7, x8, [x29, #400]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #400]
	ldp	x25, x24, [x1, #208]
	ldp	x5, x6, [x29, #416]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #416]
	ldp	x7, x8, [x29, #432]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #432]
	ldp	x25, x24, [x1, #224]
	ldp	x5, x6, [x29, #448]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #448]
	ldp	x7, x8, [x29, #464]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #464]
	ldp	x25, x24, [x1, #240]
	ldp	x5, x6, [x29, #480]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #480]
	ldp	x7, x8, [x29, #496]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #496]
	add	x29, sp, #512
	ldp	x25, x24, [x1, #256]
	ldp	x5, x6, [x29]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29]
	ldp	x7, x8, [x29, #16]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #16]
	ldp	x25, x24, [x1, #272]
	ldp	x5, x6, [x29, #32]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #32]
	ldp	x7, x8, [x29, #48]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #48]
	ldp	x25, x24, [x1, #288]
	ldp	x5, x6, [x29, #64]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #64]
	ldp	x7, x8, [x29, #80]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #80]
	ldp	x25, x24, [x1, #304]
	ldp	x5, x6, [x29, #96]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #96]
	ldp	x7, x8, [x29, #112]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #112]
	ldp	x25, x24, [x1, #320]
	ldp	x5, x6, [x29, #128]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #128]
	ldp	x7, x8, [x29, #144]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #144]
	ldp	x25, x24, [x1, #336]
	ldp	x5, x6, [x29, #160]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #160]
	ldp	x7, x8, [x29, #176]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #176]
	ldp	x25, x24, [x1, #352]
	ldp	x5, x6, [x29, #192]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #192]
	ldp	x7, x8, [x29, #208]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #208]
	ldp	x25, x24, [x1, #368]
	ldp	x5, x6, [x29, #224]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #224]
	ldp	x7, x8, [x29, #240]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #240]
	ldp	x25, x24, [x1, #384]
	ldp	x5, x6, [x29, #256]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #256]
	ldp	x7, x8, [x29, #272]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #272]
	ldp	x25, x24, [x1, #400]
	ldp	x5, x6, [x29, #288]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #288]
	ldp	x7, x8, [x29, #304]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #304]
	ldp	x25, x24, [x1, #416]
	ldp	x5, x6, [x29, #320]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #320]
	ldp	x7, x8, [x29, #336]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #336]
	ldp	x25, x24, [x1, #432]
	ldp	x5, x6, [x29, #352]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #352]
	ldp	x7, x8, [x29, #368]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #368]
	ldp	x25, x24, [x1, #448]
	ldp	x5, x6, [x29, #384]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #384]
	ldp	x7, x8, [x29, #400]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #400]
	ldp	x25, x24, [x1, #464]
	ldp	x5, x6, [x29, #416]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #416]
	ldp	x7, x8, [x29, #432]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #432]
	ldp	x25, x24, [x1, #480]
	ldp	x5, x6, [x29, #448]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #448]
	ldp	x7, x8, [x29, #464]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #464]
	ldp	x25, x24, [x1, #496]
	ldp	x5, x6, [x29, #480]
	mul	x23, x25, x25
	umulh	x26, x25, x25
	extr	x9, x5, x8, #63
	extr	x10, x6, x5, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x26
	stp	x9, x10, [x29, #480]
	ldp	x7, x8, [x29, #496]
	mul	x23, x24, x24
	umulh	x27, x24, x24
	extr	x9, x7, x6, #63
	extr	x10, x8, x7, #63
	adcs	x9, x9, x23
	adcs	x10, x10, x27
	stp	x9, x10, [x29, #496]
	// the reduction: 8 blocks of eight rows
	mov	x29, sp
	mov	x28, #8
	mov	x27, xzr
.Lsqr64_reduce:
	// tile 0: x[0 .. 7]
	ldp	x5, x6, [x3]
	ldp	x7, x8, [x3, #16]
	ldp	x9, x10, [x3, #32]
	ldp	x11, x12, [x3, #48]
	ldp	x13, x14, [x29]
	ldp	x15, x16, [x29, #16]
	ldp	x17, x19, [x29, #32]
	ldp	x20, x21, [x29, #48]
	mul	x25, x13, x4
	str	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	mul	x25, x14, x4
	str	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	mul	x25, x15, x4
	str	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	mul	x25, x16, x4
	str	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	mul	x25, x17, x4
	str	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	mul	x25, x19, x4
	str	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	mul	x25, x20, x4
	str	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	mul	x25, x21, x4
	str	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	// tile 1: x[8 .. 15]
	ldp	x5, x6, [x3, #64]
	ldp	x7, x8, [x3, #80]
	ldp	x9, x10, [x3, #96]
	ldp	x11, x12, [x3, #112]
	ldp	x23, x24, [x29, #64]
	adds	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #80]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #96]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #112]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #64]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #72]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #80]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #88]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #96]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #104]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #112]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #120]
	// tile 2: x[16 .. 23]
	ldp	x5, x6, [x3, #128]
	ldp	x7, x8, [x3, #144]
	ldp	x9, x10, [x3, #160]
	ldp	x11, x12, [x3, #176]
	cmp	x26, #1
	ldp	x23, x24, [x29, #128]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #144]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #160]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #176]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #128]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #136]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #144]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #152]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #160]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #168]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #176]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #184]
	// tile 3: x[24 .. 31]
	ldp	x5, x6, [x3, #192]
	ldp	x7, x8, [x3, #208]
	ldp	x9, x10, [x3, #224]
	ldp	x11, x12, [x3, #240]
	cmp	x26, #1
	ldp	x23, x24, [x29, #192]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #208]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #224]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x29, #240]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #192]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #200]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #208]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #216]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #224]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #232]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #240]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #248]
	// tile 4: x[32 .. 39]
	ldp	x5, x6, [x3, #256]
	ldp	x7, x8, [x3, #272]
	ldp	x9, x10, [x3, #288]
	ldp	x11, x12, [x3, #304]
	cmp	x26, #1
	ldp	x23, x24, [x29, #256]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #272]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #288]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	ldp	x23, x24, [x29, #304]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #256]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #264]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #272]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #280]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #288]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #296]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #304]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #312]
	// tile 5: x[40 .. 47]
	ldp	x5, x6, [x3, #320]
	ldp	x7, x8, [x3, #336]
	ldp	x9, x10, [x3, #352]
	ldp	x11, x12, [x3, #368]
	cmp	x26, #1
	ldp	x23, x24, [x29, #320]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #336]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #352]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	ldp	x23, x24, [x29, #368]
	adcs	x14, x14, x23
	adcs	x15, x15, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #320]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #328]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #336]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #344]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #352]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #360]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #368]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #376]
	// tile 6: x[48 .. 55]
	ldp	x5, x6, [x3, #384]
	ldp	x7, x8, [x3, #400]
	ldp	x9, x10, [x3, #416]
	ldp	x11, x12, [x3, #432]
	cmp	x26, #1
	ldp	x23, x24, [x29, #384]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x29, #400]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x29, #416]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	ldp	x23, x24, [x29, #432]
	adcs	x13, x13, x23
	adcs	x14, x14, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #384]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #392]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #400]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #408]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #416]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #424]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #432]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x15, x15, x24
	umulh	x24, x6, x25
	adcs	x16, x16, x24
	umulh	x24, x7, x25
	adcs	x17, x17, x24
	umulh	x24, x8, x25
	adcs	x19, x19, x24
	umulh	x24, x9, x25
	adcs	x20, x20, x24
	umulh	x24, x10, x25
	adcs	x21, x21, x24
	umulh	x24, x11, x25
	adcs	x22, x22, x24
	umulh	x24, x12, x25
	adc	x13, x24, xzr
	mul	x23, x5, x25
	adds	x14, x14, x23
	mul	x23, x6, x25
	adcs	x15, x15, x23
	mul	x23, x7, x25
	adcs	x16, x16, x23
	mul	x23, x8, x25
	adcs	x17, x17, x23
	mul	x23, x9, x25
	adcs	x19, x19, x23
	mul	x23, x10, x25
	adcs	x20, x20, x23
	mul	x23, x11, x25
	adcs	x21, x21, x23
	mul	x23, x12, x25
	adcs	x22, x22, x23
	adc	x13, x13, xzr
	str	x14, [x29, #440]
	// tile 7: x[56 .. 63]
	ldp	x5, x6, [x3, #448]
	ldp	x7, x8, [x3, #464]
	ldp	x9, x10, [x3, #480]
	ldp	x11, x12, [x3, #496]
	cmp	x26, #1
	ldp	x23, x24, [x29, #448]
	adcs	x15, x15, x23
	adcs	x16, x16, x24
	ldp	x23, x24, [x29, #464]
	adcs	x17, x17, x23
	adcs	x19, x19, x24
	ldp	x23, x24, [x29, #480]
	adcs	x20, x20, x23
	adcs	x21, x21, x24
	ldp	x23, x24, [x29, #496]
	adcs	x22, x22, x23
	adcs	x13, x13, x24
	cset	x26, cs
	ldr	x25, [sp, #1024]
	umulh	x24, x5, x25
	adds	x16, x16, x24
	umulh	x24, x6, x25
	adcs	x17, x17, x24
	umulh	x24, x7, x25
	adcs	x19, x19, x24
	umulh	x24, x8, x25
	adcs	x20, x20, x24
	umulh	x24, x9, x25
	adcs	x21, x21, x24
	umulh	x24, x10, x25
	adcs	x22, x22, x24
	umulh	x24, x11, x25
	adcs	x13, x13, x24
	umulh	x24, x12, x25
	adc	x14, x24, xzr
	mul	x23, x5, x25
	adds	x15, x15, x23
	mul	x23, x6, x25
	adcs	x16, x16, x23
	mul	x23, x7, x25
	adcs	x17, x17, x23
	mul	x23, x8, x25
	adcs	x19, x19, x23
	mul	x23, x9, x25
	adcs	x20, x20, x23
	mul	x23, x10, x25
	adcs	x21, x21, x23
	mul	x23, x11, x25
	adcs	x22, x22, x23
	mul	x23, x12, x25
	adcs	x13, x13, x23
	adc	x14, x14, xzr
	str	x15, [x29, #448]
	ldr	x25, [sp, #1032]
	umulh	x24, x5, x25
	adds	x17, x17, x24
	umulh	x24, x6, x25
	adcs	x19, x19, x24
	umulh	x24, x7, x25
	adcs	x20, x20, x24
	umulh	x24, x8, x25
	adcs	x21, x21, x24
	umulh	x24, x9, x25
	adcs	x22, x22, x24
	umulh	x24, x10, x25
	adcs	x13, x13, x24
	umulh	x24, x11, x25
	adcs	x14, x14, x24
	umulh	x24, x12, x25
	adc	x15, x24, xzr
	mul	x23, x5, x25
	adds	x16, x16, x23
	mul	x23, x6, x25
	adcs	x17, x17, x23
	mul	x23, x7, x25
	adcs	x19, x19, x23
	mul	x23, x8, x25
	adcs	x20, x20, x23
	mul	x23, x9, x25
	adcs	x21, x21, x23
	mul	x23, x10, x25
	adcs	x22, x22, x23
	mul	x23, x11, x25
	adcs	x13, x13, x23
	mul	x23, x12, x25
	adcs	x14, x14, x23
	adc	x15, x15, xzr
	str	x16, [x29, #456]
	ldr	x25, [sp, #1040]
	umulh	x24, x5, x25
	adds	x19, x19, x24
	umulh	x24, x6, x25
	adcs	x20, x20, x24
	umulh	x24, x7, x25
	adcs	x21, x21, x24
	umulh	x24, x8, x25
	adcs	x22, x22, x24
	umulh	x24, x9, x25
	adcs	x13, x13, x24
	umulh	x24, x10, x25
	adcs	x14, x14, x24
	umulh	x24, x11, x25
	adcs	x15, x15, x24
	umulh	x24, x12, x25
	adc	x16, x24, xzr
	mul	x23, x5, x25
	adds	x17, x17, x23
	mul	x23, x6, x25
	adcs	x19, x19, x23
	mul	x23, x7, x25
	adcs	x20, x20, x23
	mul	x23, x8, x25
	adcs	x21, x21, x23
	mul	x23, x9, x25
	adcs	x22, x22, x23
	mul	x23, x10, x25
	adcs	x13, x13, x23
	mul	x23, x11, x25
	adcs	x14, x14, x23
	mul	x23, x12, x25
	adcs	x15, x15, x23
	adc	x16, x16, xzr
	str	x17, [x29, #464]
	ldr	x25, [sp, #1048]
	umulh	x24, x5, x25
	adds	x20, x20, x24
	umulh	x24, x6, x25
	adcs	x21, x21, x24
	umulh	x24, x7, x25
	adcs	x22, x22, x24
	umulh	x24, x8, x25
	adcs	x13, x13, x24
	umulh	x24, x9, x25
	adcs	x14, x14, x24
	umulh	x24, x10, x25
	adcs	x15, x15, x24
	umulh	x24, x11, x25
	adcs	x16, x16, x24
	umulh	x24, x12, x25
	adc	x17, x24, xzr
	mul	x23, x5, x25
	adds	x19, x19, x23
	mul	x23, x6, x25
	adcs	x20, x20, x23
	mul	x23, x7, x25
	adcs	x21, x21, x23
	mul	x23, x8, x25
	adcs	x22, x22, x23
	mul	x23, x9, x25
	adcs	x13, x13, x23
	mul	x23, x10, x25
	adcs	x14, x14, x23
	mul	x23, x11, x25
	adcs	x15, x15, x23
	mul	x23, x12, x25
	adcs	x16, x16, x23
	adc	x17, x17, xzr
	str	x19, [x29, #472]
	ldr	x25, [sp, #1056]
	umulh	x24, x5, x25
	adds	x21, x21, x24
	umulh	x24, x6, x25
	adcs	x22, x22, x24
	umulh	x24, x7, x25
	adcs	x13, x13, x24
	umulh	x24, x8, x25
	adcs	x14, x14, x24
	umulh	x24, x9, x25
	adcs	x15, x15, x24
	umulh	x24, x10, x25
	adcs	x16, x16, x24
	umulh	x24, x11, x25
	adcs	x17, x17, x24
	umulh	x24, x12, x25
	adc	x19, x24, xzr
	mul	x23, x5, x25
	adds	x20, x20, x23
	mul	x23, x6, x25
	adcs	x21, x21, x23
	mul	x23, x7, x25
	adcs	x22, x22, x23
	mul	x23, x8, x25
	adcs	x13, x13, x23
	mul	x23, x9, x25
	adcs	x14, x14, x23
	mul	x23, x10, x25
	adcs	x15, x15, x23
	mul	x23, x11, x25
	adcs	x16, x16, x23
	mul	x23, x12, x25
	adcs	x17, x17, x23
	adc	x19, x19, xzr
	str	x20, [x29, #480]
	ldr	x25, [sp, #1064]
	umulh	x24, x5, x25
	adds	x22, x22, x24
	umulh	x24, x6, x25
	adcs	x13, x13, x24
	umulh	x24, x7, x25
	adcs	x14, x14, x24
	umulh	x24, x8, x25
	adcs	x15, x15, x24
	umulh	x24, x9, x25
	adcs	x16, x16, x24
	umulh	x24, x10, x25
	adcs	x17, x17, x24
	umulh	x24, x11, x25
	adcs	x19, x19, x24
	umulh	x24, x12, x25
	adc	x20, x24, xzr
	mul	x23, x5, x25
	adds	x21, x21, x23
	mul	x23, x6, x25
	adcs	x22, x22, x23
	mul	x23, x7, x25
	adcs	x13, x13, x23
	mul	x23, x8, x25
	adcs	x14, x14, x23
	mul	x23, x9, x25
	adcs	x15, x15, x23
	mul	x23, x10, x25
	adcs	x16, x16, x23
	mul	x23, x11, x25
	adcs	x17, x17, x23
	mul	x23, x12, x25
	adcs	x19, x19, x23
	adc	x20, x20, xzr
	str	x21, [x29, #488]
	ldr	x25, [sp, #1072]
	umulh	x24, x5, x25
	adds	x13, x13, x24
	umulh	x24, x6, x25
	adcs	x14, x14, x24
	umulh	x24, x7, x25
	adcs	x15, x15, x24
	umulh	x24, x8, x25
	adcs	x16, x16, x24
	umulh	x24, x9, x25
	adcs	x17, x17, x24
	umulh	x24, x10, x25
	adcs	x19, x19, x24
	umulh	x24, x11, x25
	adcs	x20, x20, x24
	umulh	x24, x12, x25
	adc	x21, x24, xzr
	mul	x23, x5, x25
	adds	x22, x22, x23
	mul	x23, x6, x25
	adcs	x13, x13, x23
	mul	x23, x7, x25
	adcs	x14, x14, x23
	mul	x23, x8, x25
	adcs	x15, x15, x23
	mul	x23, x9, x25
	adcs	x16, x16, x23
	mul	x23, x10, x25
	adcs	x17, x17, x23
	mul	x23, x11, x25
	adcs	x19, x19, x23
	mul	x23, x12, x25
	adcs	x20, x20, x23
	adc	x21, x21, xzr
	str	x22, [x29, #496]
	ldr	x25, [sp, #1080]
	umulh	x24, x5, x25
	adds	x14, x14, x24
	umulh	x24, x6, x25
	adcs	x15, x15, x24
	umulh	x24, x7, x25
	adcs	x16, x16, x24
	umulh	x24, x8, x25
	adcs	x17, x17, x24
	umulh	x24, x9, x25
	adcs	x19, x19, x24
	umulh	x24, x10, x25
	adcs	x20, x20, x24
	umulh	x24, x11, x25
	adcs	x21, x21, x24
	umulh	x24, x12, x25
	adc	x22, x24, xzr
	mul	x23, x5, x25
	adds	x13, x13, x23
	mul	x23, x6, x25
	adcs	x14, x14, x23
	mul	x23, x7, x25
	adcs	x15, x15, x23
	mul	x23, x8, x25
	adcs	x16, x16, x23
	mul	x23, x9, x25
	adcs	x17, x17, x23
	mul	x23, x10, x25
	adcs	x19, x19, x23
	mul	x23, x11, x25
	adcs	x20, x20, x23
	mul	x23, x12, x25
	adcs	x21, x21, x23
	adc	x22, x22, xzr
	str	x13, [x29, #504]
	// the window's last eight limbs, at t + 8r + 64
	add	x25, x29, #512
	add	x26, x26, x27
	ldp	x23, x24, [x25]
	adds	x14, x14, x23
	adcs	x15, x15, x24
	ldp	x23, x24, [x25, #16]
	adcs	x16, x16, x23
	adcs	x17, x17, x24
	ldp	x23, x24, [x25, #32]
	adcs	x19, x19, x23
	adcs	x20, x20, x24
	ldp	x23, x24, [x25, #48]
	adcs	x21, x21, x23
	adcs	x22, x22, x24
	cset	x27, cs
	adds	x14, x14, x26
	adcs	x15, x15, xzr
	adcs	x16, x16, xzr
	adcs	x17, x17, xzr
	adcs	x19, x19, xzr
	adcs	x20, x20, xzr
	adcs	x21, x21, xzr
	adcs	x22, x22, xzr
	adc	x27, x27, xzr
	stp	x14, x15, [x25]
	stp	x16, x17, [x25, #16]
	stp	x19, x20, [x25, #32]
	stp	x21, x22, [x25, #48]
	add	x29, x29, #64
	sub	x28, x28, #1
	cbnz	x28, .Lsqr64_reduce
	// r = u - n, or u where that borrows
	add	x29, sp, #512
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x3]
	subs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x3, #16]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x3, #32]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x3, #48]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x3, #64]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x3, #80]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x3, #96]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x3, #112]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x3, #128]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x3, #144]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x3, #160]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x3, #176]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x3, #192]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x3, #208]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x3, #224]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x3, #240]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x3, #256]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x3, #272]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x3, #288]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x3, #304]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x3, #320]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x3, #336]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x3, #352]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x3, #368]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #368]
	ldp	x5, x6, [x29, #384]
	ldp	x7, x8, [x3, #384]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #384]
	ldp	x5, x6, [x29, #400]
	ldp	x7, x8, [x3, #400]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #400]
	ldp	x5, x6, [x29, #416]
	ldp	x7, x8, [x3, #416]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #416]
	ldp	x5, x6, [x29, #432]
	ldp	x7, x8, [x3, #432]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #432]
	ldp	x5, x6, [x29, #448]
	ldp	x7, x8, [x3, #448]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #448]
	ldp	x5, x6, [x29, #464]
	ldp	x7, x8, [x3, #464]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #464]
	ldp	x5, x6, [x29, #480]
	ldp	x7, x8, [x3, #480]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #480]
	ldp	x5, x6, [x29, #496]
	ldp	x7, x8, [x3, #496]
	sbcs	x5, x5, x7
	sbcs	x6, x6, x8
	stp	x5, x6, [x0, #496]
	sbcs	xzr, x27, xzr
	ldp	x5, x6, [x29]
	ldp	x7, x8, [x0]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0]
	ldp	x5, x6, [x29, #16]
	ldp	x7, x8, [x0, #16]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #16]
	ldp	x5, x6, [x29, #32]
	ldp	x7, x8, [x0, #32]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #32]
	ldp	x5, x6, [x29, #48]
	ldp	x7, x8, [x0, #48]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #48]
	ldp	x5, x6, [x29, #64]
	ldp	x7, x8, [x0, #64]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #64]
	ldp	x5, x6, [x29, #80]
	ldp	x7, x8, [x0, #80]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #80]
	ldp	x5, x6, [x29, #96]
	ldp	x7, x8, [x0, #96]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #96]
	ldp	x5, x6, [x29, #112]
	ldp	x7, x8, [x0, #112]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #112]
	ldp	x5, x6, [x29, #128]
	ldp	x7, x8, [x0, #128]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #128]
	ldp	x5, x6, [x29, #144]
	ldp	x7, x8, [x0, #144]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #144]
	ldp	x5, x6, [x29, #160]
	ldp	x7, x8, [x0, #160]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #160]
	ldp	x5, x6, [x29, #176]
	ldp	x7, x8, [x0, #176]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #176]
	ldp	x5, x6, [x29, #192]
	ldp	x7, x8, [x0, #192]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #192]
	ldp	x5, x6, [x29, #208]
	ldp	x7, x8, [x0, #208]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #208]
	ldp	x5, x6, [x29, #224]
	ldp	x7, x8, [x0, #224]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #224]
	ldp	x5, x6, [x29, #240]
	ldp	x7, x8, [x0, #240]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #240]
	ldp	x5, x6, [x29, #256]
	ldp	x7, x8, [x0, #256]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #256]
	ldp	x5, x6, [x29, #272]
	ldp	x7, x8, [x0, #272]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #272]
	ldp	x5, x6, [x29, #288]
	ldp	x7, x8, [x0, #288]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #288]
	ldp	x5, x6, [x29, #304]
	ldp	x7, x8, [x0, #304]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #304]
	ldp	x5, x6, [x29, #320]
	ldp	x7, x8, [x0, #320]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #320]
	ldp	x5, x6, [x29, #336]
	ldp	x7, x8, [x0, #336]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #336]
	ldp	x5, x6, [x29, #352]
	ldp	x7, x8, [x0, #352]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #352]
	ldp	x5, x6, [x29, #368]
	ldp	x7, x8, [x0, #368]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #368]
	ldp	x5, x6, [x29, #384]
	ldp	x7, x8, [x0, #384]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #384]
	ldp	x5, x6, [x29, #400]
	ldp	x7, x8, [x0, #400]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #400]
	ldp	x5, x6, [x29, #416]
	ldp	x7, x8, [x0, #416]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #416]
	ldp	x5, x6, [x29, #432]
	ldp	x7, x8, [x0, #432]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #432]
	ldp	x5, x6, [x29, #448]
	ldp	x7, x8, [x0, #448]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #448]
	ldp	x5, x6, [x29, #464]
	ldp	x7, x8, [x0, #464]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #464]
	ldp	x5, x6, [x29, #480]
	ldp	x7, x8, [x0, #480]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #480]
	ldp	x5, x6, [x29, #496]
	ldp	x7, x8, [x0, #496]
	csel	x7, x7, x5, cs
	csel	x8, x8, x6, cs
	stp	x7, x8, [x0, #496]
	add	sp, sp, #1088
	ldp	x19, x20, [sp, #16]
	ldp	x21, x22, [sp, #32]
	ldp	x23, x24, [sp, #48]
	ldp	x25, x26, [sp, #64]
	ldp	x27, x28, [sp, #80]
	ldp	x29, x30, [sp], #96
	AUTH_LR
	ret
	.size numora_mont64_sqr_a64_64, .-numora_mont64_sqr_a64_64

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
