/*
 * decima_cr: correctly rounded functions on decima's 58-digit records.
 *
 * Every function returns the exact mathematical value of its arguments,
 * rounded once to 58 significant digits in the rounding mode the caller
 * names. The records are those of <decima.h>; libdecima's own bcd...
 * functions keep their specified, byte-exact results, and this library is
 * the other family beside them.
 *
 * Arguments. A bcdnum argument is the exact decimal value of its digits,
 * sign and exponent, read as libdecima reads it: a record whose leading
 * mantissa byte is zero is zero, whatever its other bytes hold, and every
 * zero is the same zero (records have no signed zero); BCD_EXPNEG with
 * exponent 0 is exponent 0; flag bits other than BCD_NEG, BCD_EXPNEG,
 * BCD_OVF and BCD_ERR are ignored. A non-zero record with a nibble above 9
 * (in its exponent or its mantissa) or with a leading digit d0 of 0 is not a
 * number.
 *
 * Results. The result record is normalised, with BCD_EXPNEG only on a
 * negative exponent; a zero result is canonical zero (32 zero bytes). Inputs
 * are read completely before the result is written, so the result may alias
 * any input. The functions allocate nothing, keep no state and may be
 * called from any number of threads at once.
 *
 * Returned bits (an int, 0 for an exact result):
 *   DECIMA_BELOW      the result is below the exact value
 *   DECIMA_ABOVE      the result is above the exact value
 *   DECIMA_OVERFLOW   the rounded magnitude exceeded 9.99...9E+9999
 *   DECIMA_UNDERFLOW  the exact value was non-zero and below 1E-9999 in magnitude
 *   DECIMA_INVALID    an argument was not a number, carried BCD_ERR, or lay
 *                     outside the function's domain; or the mode was not one
 *                     of the five
 *   DECIMA_POLE       the exact value is infinite (x / 0)
 *   DECIMA_NO_NUMBER  decima_from_chars read no number
 * A result is exact, with neither DECIMA_BELOW nor DECIMA_ABOVE, exactly when
 * the exact value is representable: at most 58 significant digits and an
 * exponent within -9999..9999.
 *
 * The range, without subnormals:
 *   overflow   the exact value rounds (in the mode, to 58 digits) to a
 *              magnitude above 9.99...9E+9999: kpmax or its negative (flag
 *              BCD_OVF) in both nearest modes and in the directed mode that
 *              points away from zero there, 9.99...9E+9999 or its negative
 *              (no marker) in the modes that round toward zero there;
 *              DECIMA_OVERFLOW in every mode. kpmax with BCD_OVF stands for
 *              an infinity: its bit is DECIMA_ABOVE when positive,
 *              DECIMA_BELOW when negative.
 *   underflow  a non-zero exact value below 1E-9999 in magnitude: canonical
 *              zero, or 1E-9999 with the value's sign where the mode rounds
 *              away from zero there (the nearest modes from exactly
 *              0.5E-9999 up, DECIMA_UPWARD for positive values,
 *              DECIMA_DOWNWARD for negative ones); DECIMA_UNDERFLOW in every
 *              mode.
 *
 * Special values:
 *   - an argument that is not a number or carries BCD_ERR: canonical zero with
 *     BCD_ERR (flag byte 0x02), DECIMA_INVALID; an invalid value stays invalid;
 *   - a mode outside the five: the same;
 *   - a domain error (stated per function): zero with BCD_ERR, DECIMA_INVALID;
 *   - a pole: kpmax or its negative (BCD_OVF), DECIMA_POLE;
 *   - an argument that carries BCD_OVF is taken at its digits (kpmax is
 *     9.99...9E+9999), and a non-zero result then carries BCD_OVF as well.
 *
 * Method. The algebraic functions and the conversions are computed exactly:
 * exact wide integers for sums and products, quotients and square roots
 * carried past the 58th digit with the exact remainder as a sticky digit,
 * modular reduction of powers of ten for fmod and remainder, exact products
 * by powers of 2 and 5 for the doubles. Functions whose values are not
 * finite decimals are evaluated with proven error bounds and re-evaluated
 * with more digits until the rounding is decided, up to 288 significant
 * digits (about 100 beyond the estimated hardest case); should that not
 * decide, the result is the rounding of the 288-digit approximation. One
 * routine rounds for every function.
 *
 * The logarithms, exponentials and power evaluate first to about 89 digits,
 * then to about 143 (for the precisions of 108 and 144 digits), then at 216
 * and 288; their exact cases (stated per function) are found before, and
 * every other exact value lies off the rounding boundaries, so that a
 * precision that decides exists. No argument is known to need more than
 * the 143 digits (the estimate for the hardest one is about 125).
 */
#ifndef DECIMA_CR_H
#define DECIMA_CR_H

#include <decima.h>

#ifdef __cplusplus
extern "C" {
#endif

/* On Windows the DLL's exports come from its module-definition file, so the
 * library's own sources and users of a static archive (DECIMA_CR_STATIC) see
 * plain declarations; users of the DLL import. */
#if defined(_WIN32) && !defined(DECIMA_CR_BUILDING) && !defined(DECIMA_CR_STATIC)
#define DECIMA_CR_API __declspec(dllimport)
#elif defined(_WIN32)
#define DECIMA_CR_API
#elif defined(DECIMA_CR_BUILDING)
#define DECIMA_CR_API __attribute__((visibility("default")))
#else
#define DECIMA_CR_API
#endif

typedef enum decima_rounding {
    DECIMA_NEAREST_EVEN = 0, /* to nearest, ties to even */
    DECIMA_NEAREST_AWAY = 1, /* to nearest, ties away from zero */
    DECIMA_TOWARD_ZERO = 2,
    DECIMA_UPWARD = 3,  /* toward +infinity */
    DECIMA_DOWNWARD = 4 /* toward -infinity */
} decima_rounding;

#define DECIMA_BELOW 1
#define DECIMA_ABOVE 2
#define DECIMA_OVERFLOW 4
#define DECIMA_UNDERFLOW 8
#define DECIMA_INVALID 16
#define DECIMA_POLE 32
#define DECIMA_NO_NUMBER 64

/* --- Arithmetic ------------------------------------------------------------ */

/* r = a + b. A zero sum is canonical zero, exact (records have no signed
 * zero). */
DECIMA_CR_API int decima_add(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* r = a - b. */
DECIMA_CR_API int decima_sub(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* r = a b. */
DECIMA_CR_API int decima_mul(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* r = a / b. b zero: a non-zero gives kpmax with a's sign (BCD_OVF),
 * DECIMA_POLE; a zero (0/0) gives kpmax with BCD_OVF|BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_div(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* r = a b + c, rounded once. */
DECIMA_CR_API int decima_fma(const bcdnum *a, const bcdnum *b, const bcdnum *c, bcdnum *r, decima_rounding mode);
/* r = sqrt(a); exact for exact squares. a negative: zero with BCD_ERR,
 * DECIMA_INVALID. */
DECIMA_CR_API int decima_sqrt(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = a rounded to n significant digits in the mode (an overflow past
 * 9.99...9E+9999 as the range rule says). n >= 58: a itself, exact. n < 1:
 * zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_round(const bcdnum *a, bcdnum *r, int n, decima_rounding mode);
/* r = a - t b with t the integer quotient a / b truncated toward zero, as
 * C's fmod: exact, of a's sign (or zero), below |b| in magnitude; it rounds
 * only where it falls below 1E-9999 (the range rule). b zero: zero with
 * BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_fmod(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* r = a - t b with t the integer nearest a / b, ties to the even one, as
 * IEEE 754's remainder: exact, at most |b| / 2 in magnitude; it rounds only
 * where it falls below 1E-9999. b zero: zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_remainder(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
/* -1, 0 or +1 as the exact value of a is below, equal to or above that of b
 * (every zero equal, markers ignored but for BCD_ERR). DECIMA_INVALID (16)
 * when either argument is not a number or carries BCD_ERR: the two are
 * unordered. */
DECIMA_CR_API int decima_cmp(const bcdnum *a, const bcdnum *b);
/* r = sqrt(a^2 + b^2), without overflow or underflow of the squares;
 * hypot(3, 4) = 5 exactly. */
DECIMA_CR_API int decima_hypot(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);

/* --- Conversions ----------------------------------------------------------- */

/* r = the exact binary value of d rounded once in the mode; -0.0 gives
 * canonical zero. NaN: zero with BCD_ERR, DECIMA_INVALID. +-infinity: kpmax
 * or its negative (BCD_OVF) in every mode, DECIMA_OVERFLOW alone. Finite
 * doubles never leave the range. */
DECIMA_CR_API int decima_from_double(double d, bcdnum *r, decima_rounding mode);
/* *d = the exact value of a rounded to the nearest double, ties to even,
 * into the subnormals. DECIMA_BELOW/DECIMA_ABOVE compare *d with the exact
 * value; beyond the double range *d is an infinity (DECIMA_OVERFLOW); an
 * inexact result below the smallest normal double (2^-1022) in magnitude
 * gives DECIMA_UNDERFLOW. Zero gives +0.0. An argument that is not a number
 * or carries BCD_ERR: a quiet NaN, DECIMA_INVALID. */
DECIMA_CR_API int decima_to_double(const bcdnum *a, double *d);
/* Reads the longest prefix of [first, last) that is a number: an optional
 * sign ('+' or '-'), digits with at most one decimal point and at least one
 * digit, and an optional exponent ('e' or 'E', an optional sign, digits; it
 * belongs to the number only when a digit follows). Any number of digits and
 * any exponent length; no blanks are skipped; nothing outside [first, last)
 * is read. The number's exact value is rounded once in the mode, with the
 * range rule for values out of range; every zero gives canonical zero. Sets
 * *end past the number (when end is not NULL) and returns the bits. No
 * number: returns DECIMA_NO_NUMBER, sets *end = first and leaves *r
 * unchanged. */
DECIMA_CR_API int decima_from_chars(const char *first, const char *last, bcdnum *r, decima_rounding mode,
                                    const char **end);
/* Writes the shortest text of the exact value of a into [first, last): its
 * digits without trailing zeros, plain when the decimal exponent lies in
 * -6..57 and otherwise scientific ('e', the exponent's sign, at least two
 * exponent digits: 1e+58, -2.5e-07); zero is "0"; markers are not shown
 * (kpmax is 9.99...9e+9999). decima_from_chars reads the text back to the
 * same value. No terminating NUL is written. Sets *end past the text (when
 * end is not NULL) and returns 0; returns -1 when the text does not fit,
 * writing nothing at or past last. 72 characters always suffice. A record
 * that is not a number is written as "nan" and gives DECIMA_INVALID. */
DECIMA_CR_API int decima_to_chars(char *first, char *last, const bcdnum *a, char **end);

/* --- Logarithms, exponentials and power ---------------------------------- */

/* r = ln a. a negative: zero with BCD_ERR, DECIMA_INVALID; a zero: -kpmax
 * (BCD_NEG|BCD_OVF), DECIMA_POLE. ln 1 = 0 exactly, and no other result is
 * exact. */
DECIMA_CR_API int decima_log(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = log10 a, with the special values of decima_log. Exact exactly at the
 * powers of ten: log10(10^n) = n. */
DECIMA_CR_API int decima_log10(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = e^a. exp(0) = 1 exactly, and no other result is exact. Overflow above
 * about 23025.85 and underflow below about -23023.55, by the range rule. */
DECIMA_CR_API int decima_exp(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = 10^a. Exact exactly at the integers -9999..9999; 10^a overflows for
 * every a >= 10000 and underflows for every a < -9999 (in the nearest modes
 * to 1E-9999 from a = -9999.30103 up, log10 of one half). */
DECIMA_CR_API int decima_exp10(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = a^b. b = 0 gives 1 for every a (0^0 = 1); a = 0 gives 0 for b > 0 and
 * a pole for b < 0 (kpmax, positive, BCD_OVF; DECIMA_POLE); a negative a
 * with a non-integer b is a domain error (zero with BCD_ERR,
 * DECIMA_INVALID), with an integer b the sign is (-1)^b. Exact whenever the
 * power is representable: 2^3, 4^0.5, 1.1^2, (-2)^3, 10^-3. */
DECIMA_CR_API int decima_pow(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);

/* --- Circular functions ---------------------------------------------------- */
/* Angles in radians. The argument is reduced modulo pi/2 exactly, for every
 * record up to 9.99...9E+9999, so results are correctly rounded however
 * large the argument and however close to a multiple of pi/2 (where sin,
 * cos and tan keep their relative accuracy). sin 0, tan 0, sin2 0 are 0 and
 * cos 0, sec 0 are 1, exact; every other result is inexact. */

/* r = sin a. */
DECIMA_CR_API int decima_sin(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = cos a. */
DECIMA_CR_API int decima_cos(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = tan a (never a pole: no record is an odd multiple of pi/2). */
DECIMA_CR_API int decima_tan(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = cot a = cos a / sin a. a zero: kpmax (positive, BCD_OVF),
 * DECIMA_POLE. */
DECIMA_CR_API int decima_cot(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = sec a = 1 / cos a. */
DECIMA_CR_API int decima_sec(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = csc a = 1 / sin a. a zero: kpmax (positive, BCD_OVF), DECIMA_POLE. */
DECIMA_CR_API int decima_csc(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = |sin a|. */
DECIMA_CR_API int decima_sin2(const bcdnum *a, bcdnum *r, decima_rounding mode);

/* --- Inverse circular functions -------------------------------------------- */
/* Results in radians, each in its range; atan 0, asin 0 are 0 and acos 1,
 * asec 1 are 0, exact; every other result (pi/2 and pi among them) is
 * inexact. A rounded result may reach the rounded end of its range (the
 * rounded pi/2 or pi) while the exact value lies inside it. */

/* r = atan a, in (-pi/2, pi/2). */
DECIMA_CR_API int decima_atan(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = atan2(y, x), the angle of the point (x, y), in (-pi, pi], with C's
 * argument order: atan(y/x) for x > 0, that plus or minus pi for x < 0,
 * +-pi/2 for x = 0. y zero: 0 (exact) for x >= 0, pi for x < 0 (a zero
 * record has no sign: BCD_NEG of a zero y is ignored). */
DECIMA_CR_API int decima_atan2(const bcdnum *y, const bcdnum *x, bcdnum *r, decima_rounding mode);
/* r = acot a = pi/2 - atan a, in (0, pi); acot 0 = pi/2. */
DECIMA_CR_API int decima_acot(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = asin a, in [-pi/2, pi/2]. |a| > 1: zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_asin(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = acos a, in [0, pi]. |a| > 1: zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_acos(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = acsc a = asin(1/a), in [-pi/2, pi/2]. |a| < 1 (a = 0 included): zero
 * with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_acsc(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = asec a = acos(1/a), in [0, pi]. |a| < 1 (a = 0 included): zero with
 * BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_asec(const bcdnum *a, bcdnum *r, decima_rounding mode);

/* --- Hyperbolic functions ------------------------------------------------- */

/* r = sinh a. sinh 0 = 0 exactly, and no other result is exact. Overflow
 * from |a| = ln(2 10^10000) = 23026.544..., by the range rule. */
DECIMA_CR_API int decima_sinh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = cosh a. cosh 0 = 1 exactly, and no other result is exact. Overflow
 * from |a| = 23026.544..., as sinh. */
DECIMA_CR_API int decima_cosh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = tanh a. tanh 0 = 0 exactly, and no other result is exact. */
DECIMA_CR_API int decima_tanh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = coth a = 1 / tanh a. a zero: kpmax (BCD_OVF), DECIMA_POLE. No result
 * is exact. */
DECIMA_CR_API int decima_coth(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = sech a = 1 / cosh a. sech 0 = 1 exactly, and no other result is
 * exact; underflow from |a| = 23026.5... on. */
DECIMA_CR_API int decima_sech(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = csch a = 1 / sinh a. a zero: kpmax (BCD_OVF), DECIMA_POLE. No result
 * is exact; underflow from |a| = 23026.5... on. */
DECIMA_CR_API int decima_csch(const bcdnum *a, bcdnum *r, decima_rounding mode);

/* --- Inverse hyperbolic functions ----------------------------------------- */

/* r = asinh a. asinh 0 = 0 exactly, and no other result is exact. */
DECIMA_CR_API int decima_asinh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = acosh a for a >= 1. acosh 1 = 0 exactly, and no other result is
 * exact. a below 1: zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_acosh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = atanh a for |a| < 1. atanh 0 = 0 exactly, and no other result is
 * exact. a = +-1: kpmax with a's sign (BCD_OVF), DECIMA_POLE; |a| > 1: zero
 * with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_atanh(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = acoth a = atanh(1/a) for |a| > 1; no result is exact. a = +-1:
 * kpmax with a's sign (BCD_OVF), DECIMA_POLE; |a| < 1 (zero included): zero
 * with BCD_ERR, DECIMA_INVALID. Underflow for |a| above 10^9999. */
DECIMA_CR_API int decima_acoth(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = asech a = acosh(1/a) for 0 < a <= 1. asech 1 = 0 exactly, and no
 * other result is exact. a zero: kpmax (BCD_OVF), DECIMA_POLE; a negative
 * or above 1: zero with BCD_ERR, DECIMA_INVALID. */
DECIMA_CR_API int decima_asech(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = acsch a = asinh(1/a); no result is exact. a zero: kpmax (BCD_OVF),
 * DECIMA_POLE. Underflow for |a| above 10^9999. */
DECIMA_CR_API int decima_acsch(const bcdnum *a, bcdnum *r, decima_rounding mode);

/* --- Gamma functions ------------------------------------------------------ */

/* r = ln |Gamma(a)|. ln Gamma(1) = ln Gamma(2) = 0 exactly, and no other
 * result is exact. a zero or a negative integer (every record of magnitude
 * 10^57 or more below zero is one): kpmax (BCD_OVF), DECIMA_POLE. Overflow
 * above about 4.3E+9995, by the range rule. */
DECIMA_CR_API int decima_lgamma(const bcdnum *a, bcdnum *r, decima_rounding mode);
/* r = Gamma(a). Gamma(n) = (n - 1)! exactly for the integers 1 <= n <= 54
 * (at most 58 significant digits), and no other result is exact. a zero or
 * a negative integer: kpmax (BCD_OVF), DECIMA_POLE. Overflow from a =
 * 3249.77..., and underflow for the negative a below about -3250 away from
 * the poles, by the range rule. */
DECIMA_CR_API int decima_tgamma(const bcdnum *a, bcdnum *r, decima_rounding mode);

#ifdef __cplusplus
}
#endif

#endif /* DECIMA_CR_H */
