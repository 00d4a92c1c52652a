// The reference implementation: the library as it stood before its routines
// were rewritten for speed, linked beside it under other names (see
// CMakeLists.txt). ref_NAME is the reference's export NAME, with the same
// parameters and contract; decima_reference holds its internal routines.
#ifndef DECIMA_TESTS_REFERENCE_H
#define DECIMA_TESTS_REFERENCE_H

#include "decima.h"

extern "C" {

// The sum is cut to 58 digits, not rounded, and a zero operand gives back the other operand's
// record byte for byte. The result is complete before r is written, so r may point at a or b.
void ref_bcdadd(const bcdnum *a, const bcdnum *b, bcdnum *r);
// Adds a copy of b with its sign inverted, leaving b itself alone. A zero b keeps its sign, so
// zero minus zero yields b's own record.
void ref_bcdsub(const bcdnum *a, const bcdnum *b, bcdnum *r);
// Returns -1, 0 or 1 from the sign of the truncated difference, so 0 does not prove equal digits:
// 10 against 9.99...9 (58 nines) leaves a remainder only at window position 58, past the 58 digits
// kept, and compares equal.
int ref_bcdcmp(const bcdnum *a, const bcdnum *b);
// Decides through the same truncated comparison, so when that gives 0 the result is a's bytes,
// even if b is larger by a lost digit.
void ref_bcdmax(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdabs(const bcdnum *a, bcdnum *r);
void ref_bcdneg(const bcdnum *a, bcdnum *r);
void ref_bcdchs(const bcdnum *a, bcdnum *r);
void ref_bcdmov(const bcdnum *a, bcdnum *r);
void ref_bcdclear(bcdnum *r);
void ref_bcdmul(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcddiv(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdsqrt(const bcdnum *a, bcdnum *r);
void ref_bcdint(const bcdnum *a, bcdnum *r);
void ref_bcdfrac(const bcdnum *a, bcdnum *r);
void ref_bcdround(const bcdnum *a, bcdnum *r, int n);
void ref_bcde2f(const bcdnum *a, bcdnum *r);
void ref_bcdlog(const bcdnum *a, bcdnum *r);
void ref_bcdlog10(const bcdnum *a, bcdnum *r);
void ref_bcdexp(const bcdnum *a, bcdnum *r);
void ref_bcdten2x(const bcdnum *a, bcdnum *r);
void ref_bcdpow(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdpoly(const bcdnum *c, const bcdnum *x, bcdnum *r, int n);
void ref_bcdsin(const bcdnum *a, bcdnum *r);
void ref_bcdcos(const bcdnum *a, bcdnum *r);
void ref_bcdcsc(const bcdnum *a, bcdnum *r);
void ref_bcdsec(const bcdnum *a, bcdnum *r);
void ref_bcdtan(const bcdnum *a, bcdnum *r);
void ref_bcdcot(const bcdnum *a, bcdnum *r);
void ref_bcdsin2(const bcdnum *a, bcdnum *r);
void ref_bcdatan(const bcdnum *a, bcdnum *r);
// The parameters are named x then y, the reverse of atan2(y, x) in the C library.
void ref_bcdatan2(const bcdnum *x, const bcdnum *y, bcdnum *r);
void ref_bcdacot(const bcdnum *a, bcdnum *r);
void ref_bcdasin(const bcdnum *a, bcdnum *r);
void ref_bcdacos(const bcdnum *a, bcdnum *r);
void ref_bcdacsc(const bcdnum *a, bcdnum *r);
void ref_bcdasec(const bcdnum *a, bcdnum *r);
void ref_bcdsinh(const bcdnum *a, bcdnum *r);
void ref_bcdcosh(const bcdnum *a, bcdnum *r);
void ref_bcdtanh(const bcdnum *a, bcdnum *r);
void ref_bcdcoth(const bcdnum *a, bcdnum *r);
void ref_bcdcsch(const bcdnum *a, bcdnum *r);
void ref_bcdsech(const bcdnum *a, bcdnum *r);
void ref_bcdasinh(const bcdnum *a, bcdnum *r);
void ref_bcdacosh(const bcdnum *a, bcdnum *r);
void ref_bcdatanh(const bcdnum *a, bcdnum *r);
void ref_bcdacsch(const bcdnum *a, bcdnum *r);
void ref_bcdasech(const bcdnum *a, bcdnum *r);
void ref_bcdacoth(const bcdnum *a, bcdnum *r);
void ref_bcdhypot(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdlgamma(const bcdnum *a, bcdnum *r);

// A const object at namespace scope has internal linkage in C++ unless declared extern, so the
// defining source needs these declarations in view for the names to link.
extern const bcdnum ref_k0;
extern const bcdnum ref_kp1;
extern const bcdnum ref_km1;
extern const bcdnum ref_kphalf;
extern const bcdnum ref_kpmax;
extern const bcdnum ref_ksqrt2;
extern const bcdnum ref_kpi;
extern const bcdnum ref_k2pi;
extern const bcdnum ref_kpio2;
extern const bcdnum ref_kpio4;
extern const bcdnum ref_k2opi;
extern const bcdnum ref_kdtor;
extern const bcdnum ref_krtod;
extern const bcdnum ref_kln2;
extern const bcdnum ref_kln10;
extern const bcdnum ref_klnmax;
extern const bcdnum ref_kmaxgam;
extern const bcdnum ref_keuler;
extern const bcdnum ref_ksqrtpi;
// The bounds are part of the declared types, so sizeof can give the element counts here.
extern const bcdnum ref_expser[18];
extern const bcdnum ref_factr[54];
extern const bcdnum ref_gmma23n[19];
extern const bcdnum ref_gmma23d[19];
}

namespace decima_reference {

// The core routines (operand A first, as in the library).
bcdnum addcore(const bcdnum& a, const bcdnum& b);
// Takes its sign from addcore on a and a negated copy of b, so a change to addcore's truncation
// also changes comparisons.
int cmpcore(const bcdnum& a, const bcdnum& b);
bcdnum mulcore(const bcdnum& a, const bcdnum& b);
// The divisor is the first parameter: 6 / 3 is divcore(3, 6).
bcdnum divcore(const bcdnum& divisor, const bcdnum& dividend);
bcdnum sqrtcore(const bcdnum& a);
bcdnum intcore(const bcdnum& a);
bcdnum fraccore(const bcdnum& a);
bcdnum roundcore(const bcdnum& a, int n);
bcdnum e2fcore(const bcdnum& a);

}  // namespace decima_reference

#endif
