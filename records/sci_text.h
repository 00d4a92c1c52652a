// Conversions between numeric text, the 66-character scientific text form,
// decima records and machine doubles.
//
// The scientific text form is "+d.ddd...dE+eeee": the value's sign, the units
// digit, a point, 57 more mantissa digits, the letter E, the exponent's sign
// and four exponent digits, then a NUL (67 characters with the NUL). Every
// conversion here goes through it; callers give buffers of kSciBufferSize
// characters. decprobe prints records in this form, and the calculator's
// --raw notation shows it.
#ifndef DECIMA_RECORDS_SCI_TEXT_H
#define DECIMA_RECORDS_SCI_TEXT_H

#include <cstddef>

#include "decima.h"

namespace decima_records {

inline constexpr std::size_t kSciLength = 66;      // characters before the NUL
inline constexpr std::size_t kSciBufferSize = 80;  // room callers provide

// The characters from which numeric text is made; parsing looks at the
// leading run of these only.
inline constexpr const char* kNumberChars = "+-.0123456789eE";

// Fills *out from the leading run of `text` made of kNumberChars (nothing is
// skipped in front), through str2sci and sci2bcd. Text without a non-zero
// digit in that run gives 32 zero bytes.
void str2bcd(const char* text, bcdnum* out);

// Writes the scientific text form of the first `length` characters of `text`
// into `out` (kSciBufferSize characters). Leading zeros are dropped; the
// first 59 significant digits are kept, later ones only move the point; the
// last point counts; any minus sign before the exponent marker makes the
// value negative; the exponent text after the marker is read whole with
// strtol. The exponent is clamped to -9999..9999 without touching the
// mantissa. No non-zero digit gives the template, positive zero. A 59th
// digit lands on the position of the E, which sci2bcd does not read.
void str2sci(const char* text, std::size_t length, char* out);

// Packs the scientific text form `sci` into all 32 bytes of *out: the two
// signs become BCD_NEG and BCD_EXPNEG, each other byte is made of two
// characters as (c1 - '0') * 16 + (c2 - '0'), without validation.
void sci2bcd(const char* sci, bcdnum* out);

// Writes the scientific text form of *x into `out` (kSciBufferSize
// characters): the sign bits as '-', every exponent and mantissa digit as
// stored (also for a zero). BCD_OVF and BCD_ERR are not shown.
void bcd2sci(const bcdnum* x, char* out);

// Fills *out from *d formatted with "%lg": six significant digits at most,
// so 3.14159265358979 gives 3.14159 and 123456789 gives 1.23457E+8.
void dbl2bcd(const double* d, bcdnum* out);

// The value of *x read back with "%lf" from its scientific text form; values
// beyond the range of a double give what that conversion gives (an infinity
// or zero).
double bcd2dbl(const bcdnum* x);

}  // namespace decima_records

#endif
