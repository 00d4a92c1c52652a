// What ROUND_LIBRARY needs beyond libdecima's exports: the conditions that
// a library result shows (libdecima reports only through its markers), and
// the compositions of library functions that stand for the functions
// libdecima lacks (atan2 with math.atan2's range, the integer power by
// squaring, the gamma function), each in the shape of a library function.
#ifndef DECIMA_PYTHON_LIBRARY_OPS_H
#define DECIMA_PYTHON_LIBRARY_OPS_H

#include "decima.h"

namespace decima_python {

// decima_cr's bits for a library result r of argument x: BCD_ERR is
// invalid, a BCD_OVF that no argument carried an overflow, and a pole where
// the function has one at x (the library cannot see inexact or underflow).
using UnaryConditions = int (*)(const bcdnum& x, const bcdnum& r);
using BinaryConditions = int (*)(const bcdnum& a, const bcdnum& b, const bcdnum& r);

int no_pole(const bcdnum& x, const bcdnum& r);
int pole_at_zero(const bcdnum& x, const bcdnum& r);   // ln, cot, csc, coth, ...
int pole_at_unit(const bcdnum& x, const bcdnum& r);   // atanh, acoth at +-1
int pole_at_gamma(const bcdnum& x, const bcdnum& r);  // 0, -1, -2, ...
int no_pole2(const bcdnum& a, const bcdnum& b, const bcdnum& r);
int pole_of_quotient(const bcdnum& a, const bcdnum& b, const bcdnum& r);  // x / 0, x != 0
int pole_of_power(const bcdnum& a, const bcdnum& b, const bcdnum& r);     // 0 ^ b, b < 0
// Those of a power, and underflow where a non-zero base gave zero.
int integer_power_conditions(const bcdnum& a, const bcdnum& n, const bcdnum& r);

// atan2(y, x) in (-pi, pi]: bcdatan2(x, y)'s angle in [0, 2pi], less k2pi
// by one bcdsub where it exceeds pi; atan2(0, 0) = 0.
void library_atan2(const bcdnum* y, const bcdnum* x, bcdnum* r);

// base^n for an integral n of at most 19 digits by squaring with bcdmul
// (a negative n: 1 / base^|n| with bcddiv, or (1/base)^|n| where base^|n|
// left the range); any other n is bcdpow's.
void library_integer_power(const bcdnum* base, const bcdnum* n, bcdnum* r);

// Gamma(x) from libdecima's tables and functions, as decprobe computes it.
void library_gamma(const bcdnum* x, bcdnum* r);

}  // namespace decima_python

#endif
