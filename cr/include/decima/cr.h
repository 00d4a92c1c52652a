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
 * Method. The algebraic functions here are computed exactly: exact wide
 * integers for sums and products, quotients and square roots carried one
 * digit past the 58th with the exact remainder as a sticky digit, modular
 * reduction of powers of ten for fmod and remainder. Rounding is one routine
 * for every function. The library works with at most 288 significant digits
 * (see the headers of its sources for the bounds).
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

#ifdef __cplusplus
}
#endif

#endif /* DECIMA_CR_H */
