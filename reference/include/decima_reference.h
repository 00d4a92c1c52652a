// The reference: the literal form of every algorithm of libdecima.
//
// Each routine here follows its algorithm step by step, digit position by
// digit position in a window of decimal digits (core/digit_window.h), with
// none of the library's word-level kernels and loops. The library computes
// the same bytes faster, and the differential tests (tests/reference/)
// compare the two byte for byte. The rule:
//   - the reference is the literal form of the algorithms: every result byte
//     of the library is the byte the reference computes;
//   - a sanctioned change of results is made here first, then in lib/, and
//     the comparisons keep both equal;
//   - a change for speed is made in lib/ alone and leaves this tree as it is.
//
// The reference is a static archive that only tests link, beside the
// library. Its exports are the library's with the prefix ref_: ref_bcdadd is
// the literal form of bcdadd, with the parameters and the contract that
// decima.h gives bcdadd, and ref_kpi holds the bytes of kpi. Its internal
// routines live in namespace decima_reference, which its sources open and
// close with the two macros below. It shares with the library the record
// type and the flag bits of decima.h, and nothing else.
#ifndef DECIMA_REFERENCE_H
#define DECIMA_REFERENCE_H

#include "decima.h"

#define DECIMA_REFERENCE_BEGIN_NAMESPACE namespace decima_reference {
#define DECIMA_REFERENCE_END_NAMESPACE }

extern "C" {

// --- Arithmetic core -------------------------------------------------------
void ref_bcdadd(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdsub(const bcdnum *a, const bcdnum *b, bcdnum *r);
int ref_bcdcmp(const bcdnum *a, const bcdnum *b);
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

// --- Logarithms, exponentials, power, polynomial ---------------------------
void ref_bcdlog(const bcdnum *a, bcdnum *r);
void ref_bcdlog10(const bcdnum *a, bcdnum *r);
void ref_bcdexp(const bcdnum *a, bcdnum *r);
void ref_bcdten2x(const bcdnum *a, bcdnum *r);
void ref_bcdpow(const bcdnum *a, const bcdnum *b, bcdnum *r);
void ref_bcdpoly(const bcdnum *c, const bcdnum *x, bcdnum *r, int n);

// --- Trigonometric functions (radians) -------------------------------------
void ref_bcdsin(const bcdnum *a, bcdnum *r);
void ref_bcdcos(const bcdnum *a, bcdnum *r);
void ref_bcdcsc(const bcdnum *a, bcdnum *r);
void ref_bcdsec(const bcdnum *a, bcdnum *r);
void ref_bcdtan(const bcdnum *a, bcdnum *r);
void ref_bcdcot(const bcdnum *a, bcdnum *r);
void ref_bcdsin2(const bcdnum *a, bcdnum *r);
void ref_bcdatan(const bcdnum *a, bcdnum *r);
void ref_bcdatan2(const bcdnum *x, const bcdnum *y, bcdnum *r);
void ref_bcdacot(const bcdnum *a, bcdnum *r);
void ref_bcdasin(const bcdnum *a, bcdnum *r);
void ref_bcdacos(const bcdnum *a, bcdnum *r);
void ref_bcdacsc(const bcdnum *a, bcdnum *r);
void ref_bcdasec(const bcdnum *a, bcdnum *r);

// --- Hyperbolic and special functions --------------------------------------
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

// --- Constants and tables --------------------------------------------------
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
extern const bcdnum ref_expser[18];
extern const bcdnum ref_factr[54];
extern const bcdnum ref_gmma23n[19];
extern const bcdnum ref_gmma23d[19];

}  // extern "C"

#endif
