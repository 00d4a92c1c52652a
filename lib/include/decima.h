/*
 * decima: decimal floating-point arithmetic with 58 significant digits.
 *
 * Every value is a 32-byte bcdnum record passed by address:
 *   byte 0      flag byte (BCD_* bits below)
 *   bytes 1..2  four packed decimal exponent digits, thousands first
 *   bytes 3..31 58 packed decimal mantissa digits d0.d1...d57, two per byte,
 *               high nibble first; non-zero values have d0 != 0
 * value = (-1)^NEG * d0.d1...d57 * 10^(+-exponent), exponent 0..9999.
 * A value is zero when its leading mantissa byte is zero; canonical zero is
 * 32 zero bytes. Exponent zero never carries BCD_EXPNEG.
 *
 * Functions take input pointers first and the result pointer last (bcdround
 * and bcdpoly take their count after it; bcdcmp returns an int). Inputs
 * are read completely before the result is written, so the result may alias
 * an input. Conditions are reported in the value, never by a return code:
 *   overflow or pole   kpmax (or its negative twin), flag byte has BCD_OVF
 *   domain error       BCD_ERR OR-ed into the returned value's flag byte
 *
 * The library keeps no state between calls and no mutable global data: every
 * function is reentrant and may be called from any number of threads at
 * once. It allocates nothing and performs no input or output.
 *
 * Accuracy. Every function is a fixed sequence of 58-digit operations, each
 * truncated or rounded as its comment says, so a result is a function of
 * the argument's bytes alone and the same on every machine. Most results lie
 * within a few units of their 58th digit. What a caller should know beyond
 * that:
 *   - The trigonometric functions reduce their argument with the 58-digit
 *     kpi: relative accuracy is lost near multiples of pi/2 and for large
 *     arguments, and |a / 2pi| >= 1E+57 reduces to 0 (sin 1E+60 = 0). The
 *     sine's series keeps about 46 digits for reduced angles near 1E-3.
 *   - The logarithm takes a series for mantissas 1.0... and 9.9...; near 1.1
 *     it keeps about 46 digits, and so does every function built on it
 *     (powers, inverse hyperbolic functions, log-gamma) where it reaches one.
 *   - The exponential's relative error grows with |a|, to about 3E-53 near
 *     its overflow; e^a and 10^a saturate from an argument whose true result
 *     lies up to about 1E-53 (relative) below 1E+10000.
 *   - bcdcmp compares by a 58-digit subtraction: values that differ only
 *     beyond it compare equal (1 and 0.99...9 with 58 nines).
 *   - bcdpow has no integer path (2^3 = 8.00...07) and bcdlog10 no exact
 *     powers of ten (log10 1E+7 = 6.99...9); atan2(0, 0) is kpio2.
 *   - Closed formulas that cancel keep the digits that survive: sinh, tanh,
 *     asinh, atanh of |a| near 10^-k (1 <= k < 29) keep about 58 - k (below
 *     1E-29 they return a itself); acos and asec near 1 keep those that
 *     survive pi/2 - asin; acosh(1 + d) and asech(1 - d) keep about 58 - k
 *     for d near 10^-k (below 1E-29 they take the leading terms of their
 *     series); lgamma below 30 keeps an absolute error of about 1E-56 to
 *     1E-55, so fewer digits near its zeros at 1 and 2 (outside the series
 *     within 1E-10 of them) and between its poles.
 */
#ifndef DECIMA_H
#define DECIMA_H

#ifdef __cplusplus
extern "C" {
#endif

/* Flag byte bits. The library never sets any other bit. */
#define BCD_NEG 0x80    /* the value is negative */
#define BCD_EXPNEG 0x40 /* the exponent is negative */
#define BCD_OVF 0x20    /* saturation value: overflow or pole */
#define BCD_ERR 0x02    /* result of an invalid argument */

typedef struct bcdnum {
    unsigned char flags;        /* BCD_* bits */
    unsigned char exponent[2];  /* four packed exponent digits */
    unsigned char mantissa[29]; /* 58 packed mantissa digits */
} bcdnum;

/* On Windows the DLL's exports and their ordinals come from its
 * module-definition file alone, so the library's own sources and the users of
 * its static archive (DECIMA_STATIC) see plain declarations; users of the DLL
 * import. */
#if defined(_WIN32) && !defined(DECIMA_BUILDING) && !defined(DECIMA_STATIC)
#define DECIMA_API __declspec(dllimport)
#elif defined(_WIN32)
#define DECIMA_API
#elif defined(DECIMA_BUILDING)
#define DECIMA_API __attribute__((visibility("default")))
#else
#define DECIMA_API
#endif

/* --- Arithmetic core ------------------------------------------------------ */

/* r = a + b, truncated to 58 digits. */
DECIMA_API void bcdadd(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = a - b, truncated to 58 digits. */
DECIMA_API void bcdsub(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* -1, 0 or +1 as a <, =, > b (by the sign of the 58-digit difference). */
DECIMA_API int bcdcmp(const bcdnum *a, const bcdnum *b);
/* r = b when a < b, else a (equal operands give a's bytes). */
DECIMA_API void bcdmax(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = |a|: BCD_NEG cleared. */
DECIMA_API void bcdabs(const bcdnum *a, bcdnum *r);
/* r = -|a|: BCD_NEG set unless a is zero. */
DECIMA_API void bcdneg(const bcdnum *a, bcdnum *r);
/* r = -a: BCD_NEG inverted unless a is zero. */
DECIMA_API void bcdchs(const bcdnum *a, bcdnum *r);
/* r = a, all 32 bytes. */
DECIMA_API void bcdmov(const bcdnum *a, bcdnum *r);
/* r = 32 zero bytes. */
DECIMA_API void bcdclear(bcdnum *r);
/* r = a * b, rounded half up on the 59th digit. */
DECIMA_API void bcdmul(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = a / b. b zero: kpmax with BCD_OVF|BCD_ERR; a quotient beyond the
 * exponent range saturates (BCD_OVF) or becomes zero. */
DECIMA_API void bcddiv(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = sqrt(a), truncated. a negative: zero with BCD_ERR. */
DECIMA_API void bcdsqrt(const bcdnum *a, bcdnum *r);
/* r = integer part of a, toward zero. */
DECIMA_API void bcdint(const bcdnum *a, bcdnum *r);
/* r = fractional part of a, with a's sign. */
DECIMA_API void bcdfrac(const bcdnum *a, bcdnum *r);
/* r = a rounded to n significant digits, halves away from zero; a value
 * with BCD_OVF is returned unchanged. n < 0 counts as 0, n >= 58 leaves a
 * unchanged. Rounding up past 9.99...9E+9999 gives kpmax (or its negative)
 * with BCD_OVF. */
DECIMA_API void bcdround(const bcdnum *a, bcdnum *r, int n);
/* r = the signed decimal exponent of a, as a value. */
DECIMA_API void bcde2f(const bcdnum *a, bcdnum *r);

/* --- Logarithms, exponentials, power, polynomial --------------------------- */

/* r = ln a. a zero: -kpmax (BCD_NEG|BCD_OVF); a negative: zero with BCD_ERR. */
DECIMA_API void bcdlog(const bcdnum *a, bcdnum *r);
/* r = log10 a; the error values of bcdlog pass through unchanged. */
DECIMA_API void bcdlog10(const bcdnum *a, bcdnum *r);
/* r = e^a. Overflow: kpmax; underflow: zero. */
DECIMA_API void bcdexp(const bcdnum *a, bcdnum *r);
/* r = 10^a. Overflow, or a positive a carrying BCD_OVF: kpmax; underflow,
 * or a negative a carrying BCD_OVF: zero. */
DECIMA_API void bcdten2x(const bcdnum *a, bcdnum *r);
/* r = a^b via e^(b ln|a|). Negative a with non-integer b: zero with BCD_ERR. */
DECIMA_API void bcdpow(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = c[0] + c[1] x + ... + c[n] x^n by Horner's rule; c holds n + 1
 * records. n = 0 gives c[0]; n < 0 gives zero. */
DECIMA_API void bcdpoly(const bcdnum *c, const bcdnum *x, bcdnum *r, int n);

/* --- Trigonometric functions (radians) ------------------------------------ */

/* r = sin a; a itself for 0 < |a| < 2pi 1E-9999, below the reduction. */
DECIMA_API void bcdsin(const bcdnum *a, bcdnum *r);
/* r = cos a. */
DECIMA_API void bcdcos(const bcdnum *a, bcdnum *r);
/* r = 1 / sin a. a zero: kpmax (BCD_OVF); sin a zero: kpmax (BCD_OVF|BCD_ERR).
 * A result beyond the exponent range saturates (BCD_OVF). */
DECIMA_API void bcdcsc(const bcdnum *a, bcdnum *r);
/* r = 1 / cos a. cos a zero: kpmax (BCD_OVF). */
DECIMA_API void bcdsec(const bcdnum *a, bcdnum *r);
/* r = tan a; a itself for 0 < |a| < 1E-29. */
DECIMA_API void bcdtan(const bcdnum *a, bcdnum *r);
/* r = 1 / tan a. a zero: kpmax (BCD_OVF); tan a zero: kpmax (BCD_OVF|BCD_ERR). */
DECIMA_API void bcdcot(const bcdnum *a, bcdnum *r);
/* r = |sin a|, computed from tan a; |a| for 0 < |a| < 1E-29. */
DECIMA_API void bcdsin2(const bcdnum *a, bcdnum *r);
/* r = atan a, in [-pi/2, pi/2]. */
DECIMA_API void bcdatan(const bcdnum *a, bcdnum *r);
/* r = the polar angle of the point (x, y), in [0, 2pi]. */
DECIMA_API void bcdatan2(const bcdnum *x, const bcdnum *y, bcdnum *r);
/* r = pi/2 - atan a, in [0, pi]; 1/a for a >= 1E+29. */
DECIMA_API void bcdacot(const bcdnum *a, bcdnum *r);
/* The domain tests of the arcsine family compare |a| with 1 exactly. */
/* r = asin a. |a| > 1: zero with BCD_ERR. */
DECIMA_API void bcdasin(const bcdnum *a, bcdnum *r);
/* r = acos a. |a| > 1: zero with BCD_ERR. */
DECIMA_API void bcdacos(const bcdnum *a, bcdnum *r);
/* r = acsc a = asin(1/a). |a| < 1: zero with BCD_ERR. */
DECIMA_API void bcdacsc(const bcdnum *a, bcdnum *r);
/* r = asec a = pi/2 - asin(1/a). |a| < 1: zero with BCD_ERR. */
DECIMA_API void bcdasec(const bcdnum *a, bcdnum *r);

/* --- Hyperbolic and special functions -------------------------------------- */

/* r = sinh a; a itself for 0 < |a| < 1E-29. Overflow: kpmax or its
 * negative (BCD_OVF). */
DECIMA_API void bcdsinh(const bcdnum *a, bcdnum *r);
/* r = cosh a. Overflow: kpmax (BCD_OVF). */
DECIMA_API void bcdcosh(const bcdnum *a, bcdnum *r);
/* r = tanh a; a itself for 0 < |a| < 1E-29. */
DECIMA_API void bcdtanh(const bcdnum *a, bcdnum *r);
/* r = coth a; 1/a for 0 < |a| < 1E-29. a zero: kpmax (BCD_OVF). */
DECIMA_API void bcdcoth(const bcdnum *a, bcdnum *r);
/* r = csch a; 1/a for 0 < |a| < 1E-29. a zero: kpmax (BCD_OVF). */
DECIMA_API void bcdcsch(const bcdnum *a, bcdnum *r);
/* r = sech a. */
DECIMA_API void bcdsech(const bcdnum *a, bcdnum *r);
/* The domain tests of the inverse hyperbolic functions compare with 1
 * exactly. Near 0, 1 and the ends of the exponent range they take forms that
 * keep their digits: x itself or 1/x where x^2 or 1/x^2 is negligible
 * (|a| < 1E-29, |a| >= 1E+29), the symmetry for the sign whose formula
 * cancels, +-(ln 2 + ln |a|) and +-(ln 2 - ln |a|) where a^2 or 1/a^2 would
 * leave the exponent range, the leading series terms within 1E-29 of 1. */
/* r = asinh a. */
DECIMA_API void bcdasinh(const bcdnum *a, bcdnum *r);
/* r = acosh a. a < 1: zero with BCD_ERR. */
DECIMA_API void bcdacosh(const bcdnum *a, bcdnum *r);
/* r = atanh a. |a| > 1: zero with BCD_ERR; a = 1, -1: kpmax or its
 * negative (BCD_OVF). */
DECIMA_API void bcdatanh(const bcdnum *a, bcdnum *r);
/* r = acsch a. a zero: kpmax (BCD_OVF). */
DECIMA_API void bcdacsch(const bcdnum *a, bcdnum *r);
/* r = asech a. a <= 0 or a > 1: zero with BCD_ERR. */
DECIMA_API void bcdasech(const bcdnum *a, bcdnum *r);
/* r = acoth a. |a| < 1: zero with BCD_ERR; a = 1, -1: kpmax or its
 * negative (BCD_OVF). */
DECIMA_API void bcdacoth(const bcdnum *a, bcdnum *r);
/* r = sqrt(a^2 + b^2), the larger operand's power of ten taken out where a
 * square would leave the exponent range. Overflow: kpmax (BCD_OVF). */
DECIMA_API void bcdhypot(const bcdnum *a, const bcdnum *b, bcdnum *r);
/* r = ln |Gamma(a)|: Stirling's series from a = 30 up, full precision
 * there; below 30 the recurrence up to 30, exactly 0 at 1 and 2 and the
 * Taylor series within 1E-10 of them, -ln a - gamma a below 1E-29; the
 * reflection for negative a. The poles a = 0, -1, -2, ... and results beyond
 * the exponent range (from a = 4.34484E+9995, where (a - 1/2) ln a
 * saturates): kpmax (BCD_OVF). */
DECIMA_API void bcdlgamma(const bcdnum *a, bcdnum *r);

/* --- Constants and tables (read-only) -------------------------------------- */

DECIMA_API extern const bcdnum k0;      /* 0 */
DECIMA_API extern const bcdnum kp1;     /* 1 */
DECIMA_API extern const bcdnum km1;     /* -1 */
DECIMA_API extern const bcdnum kphalf;  /* 1/2 */
DECIMA_API extern const bcdnum kpmax;   /* 9.99...9E+9999, flag BCD_OVF */
DECIMA_API extern const bcdnum ksqrt2;  /* sqrt 2 */
DECIMA_API extern const bcdnum kpi;     /* pi */
DECIMA_API extern const bcdnum k2pi;    /* 2 pi */
DECIMA_API extern const bcdnum kpio2;   /* pi/2 */
DECIMA_API extern const bcdnum kpio4;   /* pi/4 */
DECIMA_API extern const bcdnum k2opi;   /* 2/pi */
DECIMA_API extern const bcdnum kdtor;   /* pi/180 */
DECIMA_API extern const bcdnum krtod;   /* 180/pi */
DECIMA_API extern const bcdnum kln2;    /* ln 2 */
DECIMA_API extern const bcdnum kln10;   /* ln 10 */
DECIMA_API extern const bcdnum klnmax;  /* 10000 ln 10, last digit one low */
DECIMA_API extern const bcdnum kmaxgam; /* x > 2 with Gamma(x) = 10^10000 */
DECIMA_API extern const bcdnum keuler;  /* Euler's constant */
DECIMA_API extern const bcdnum ksqrtpi; /* sqrt pi */
DECIMA_API extern const bcdnum expser[18];  /* 1/k!, k = 0..17 */
DECIMA_API extern const bcdnum factr[54];   /* k!, k = 0..53 */
DECIMA_API extern const bcdnum gmma23n[19]; /* numerator of Gamma on [2,3] */
DECIMA_API extern const bcdnum gmma23d[19]; /* denominator of Gamma on [2,3] */

#ifdef __cplusplus
}
#endif

#endif /* DECIMA_H */
