// The gamma function built from libdecima's tables and functions, the one
// decprobe computes: Gamma of rounding::library. Its branch is chosen on
// the argument as a double, which the caller converts (decprobe through its
// text form, the C++ layer with decima_to_double: both are the nearest
// double of a well-formed record).
#ifndef DECIMA_DETAIL_LIBRARY_GAMMA_HPP
#define DECIMA_DETAIL_LIBRARY_GAMMA_HPP

#include "decima.h"

namespace decima::detail {

// R(t) = gmma23n(t) / gmma23d(t), each a degree-18 Horner chain of bcdpoly:
// the rational approximation of Gamma on 2 < t <= 3.
inline bcdnum rational_gamma(const bcdnum& t) {
    constexpr int kRationalDegree = 18;
    bcdnum numerator{};
    bcdnum denominator{};
    bcdnum quotient{};
    bcdpoly(gmma23n, &t, &numerator, kRationalDegree);
    bcdpoly(gmma23d, &t, &denominator, kRationalDegree);
    bcddiv(&numerator, &denominator, &quotient);
    return quotient;
}

// *r = Gamma(*x); r may equal x. to_double(const bcdnum&) gives the double
// that picks the branch, move(const bcdnum*, bcdnum*) copies a record
// (decprobe's bcdmov):
//   positive integer below 55      factr entry x - 1, exact
//   zero                           zero with flag byte BCD_ERR
//   negative integer               the pole: kpmax with BCD_OVF | BCD_ERR
//   x < 0 otherwise                pi / (sin(pi (1 - x)) Gamma(1 - x))
//   1 - x or x above kmaxgam       kpmax (flag BCD_OVF), no reflection
//   x > 30                         exp(lgamma(x))
//   3 < x <= 30                    (x-1)(x-2)...f R(f), 2 < f <= 3
//   2 < x <= 3                     R(x)
//   1 < x <= 2                     R(x + 1) / x
//   0 < x <= 1, or x non-zero      R(x + 2) / (x (x + 1))
//     but of no double magnitude
// Every product and quotient rounds as bcdmul and bcddiv do.
template <class ToDouble, class Move>
void library_gamma(const bcdnum* x, bcdnum* r, ToDouble to_double, Move move) {
    constexpr double kShortcutLimit = 55.0;  // integers below it come from factr
    constexpr double kLogGammaFrom = 30.0;
    constexpr double kRecurrenceFrom = 3.0;
    constexpr double kRationalFrom = 2.0;
    constexpr double kShiftOneFrom = 1.0;
    constexpr bcdnum kThree{0, {0x00, 0x00}, {0x30}};

    bcdnum X{};
    move(x, &X);
    double xd = to_double(X);  // picks the branch only
    bool reflected = false;
    if (xd < 0) {
        bcdsub(&kp1, &X, &X);
        xd = 1.0 - xd;
        reflected = true;
    }
    // Reflected: X >= 1. Otherwise X >= 0, or X is of no double magnitude.

    bcdnum F{};
    bcdfrac(&X, &F);
    const bool integer = F.mantissa[0] == 0;
    if (integer && !reflected && xd > 0 && xd < kShortcutLimit) {
        const int n = static_cast<int>(xd);
        move(&factr[n - 1], r);
        return;
    }
    if (X.mantissa[0] == 0) {
        move(&k0, r);
        r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
        return;
    }

    if (xd > kLogGammaFrom) {
        if (bcdcmp(&X, &kmaxgam) > 0) {
            move(&kpmax, r);  // saturates before any reflection
            return;
        }
        bcdlgamma(&X, &F);
        bcdexp(&F, r);
    } else if (xd > kRecurrenceFrom) {
        // Gamma(X) = (X-1)(X-2)...F * Gamma(F), stepping F down into (2, 3].
        bcdnum D{};
        bcdsub(&X, &kp1, &F);
        move(&F, &D);
        while (bcdcmp(&F, &kThree) > 0) {
            bcdsub(&F, &kp1, &F);
            bcdmul(&F, &D, &D);
        }
        // 2 < F <= 3 and D = (X-1)(X-2)...F.
        const bcdnum C = rational_gamma(F);
        bcdmul(&C, &D, r);
    } else if (xd > kRationalFrom) {
        const bcdnum value = rational_gamma(X);
        move(&value, r);
    } else if (xd > kShiftOneFrom) {
        // Gamma(X) = Gamma(X + 1) / X.
        bcdadd(&X, &kp1, &F);
        const bcdnum B = rational_gamma(F);
        bcddiv(&B, &X, r);
    } else {
        // 0 < xd <= 1, or a non-zero X whose double is 0 (of either sign):
        // Gamma(X) = Gamma(X + 2) / (X (X + 1)) holds on both sides of 0.
        bcdnum A{};
        move(&X, &A);
        bcdadd(&A, &kp1, &F);
        bcdmul(&F, &A, &A);
        bcdadd(&F, &kp1, &F);
        // A = X (X + 1), F = X + 2.
        const bcdnum B = rational_gamma(F);
        bcddiv(&B, &A, r);
    }

    if (reflected) {
        if (integer) {
            // x is a negative integer: a pole. The sine of the multiple of pi
            // could leave a residue and turn it into a finite quotient.
            move(&kpmax, r);
            r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
            return;
        }
        // Gamma(x) = pi / (sin(pi (1 - x)) Gamma(1 - x)), with X = 1 - x.
        move(r, &F);
        bcdmul(&X, &kpi, &X);
        bcdsin(&X, &X);
        bcdmul(&X, &F, &X);
        bcddiv(&kpi, &X, r);
    }
}

}  // namespace decima::detail

#endif
