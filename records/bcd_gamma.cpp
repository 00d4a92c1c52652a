#include "bcd_gamma.h"

#include "sci_text.h"

namespace decima_records {
namespace {

constexpr int kRationalDegree = 18;      // gmma23n and gmma23d hold 19 coefficients
constexpr double kShortcutLimit = 55.0;  // integers below it come from factr
constexpr double kLogGammaFrom = 30.0;
constexpr double kRecurrenceFrom = 3.0;
constexpr double kRationalFrom = 2.0;
constexpr double kShiftOneFrom = 1.0;

bool is_zero(const bcdnum& v) { return v.mantissa[0] == 0; }

// *r = kpmax with BCD_ERR added: the pole of a negative integer.
void pole(bcdnum* r) {
    bcdmov(&kpmax, r);
    r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
}

// R(t) = N(t) / Dn(t), numerator and denominator each a degree-18 Horner
// chain of bcdpoly, divided with bcddiv.
bcdnum rational_gamma(const bcdnum& t) {
    bcdnum numerator{};
    bcdnum denominator{};
    bcdnum quotient{};
    bcdpoly(gmma23n, &t, &numerator, kRationalDegree);
    bcdpoly(gmma23d, &t, &denominator, kRationalDegree);
    bcddiv(&numerator, &denominator, &quotient);
    return quotient;
}

}  // namespace

void bcdgamma(const bcdnum* x, bcdnum* r) {
    bcdnum X{};
    bcdmov(x, &X);
    double xd = bcd2dbl(&X);  // picks the branch only
    bool reflected = false;
    if (xd < 0) {
        bcdsub(&kp1, &X, &X);
        xd = 1.0 - xd;
        reflected = true;
    }
    // Reflected: X >= 1. Otherwise X >= 0, or X is of no double magnitude.

    bcdnum F{};
    bcdfrac(&X, &F);
    const bool integer = is_zero(F);
    if (integer && !reflected && xd > 0 && xd < kShortcutLimit) {
        const int n = static_cast<int>(xd);
        bcdmov(&factr[n - 1], r);
        return;
    }
    if (is_zero(X)) {
        bcdmov(&k0, r);
        r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
        return;
    }

    if (xd > kLogGammaFrom) {
        if (bcdcmp(&X, &kmaxgam) > 0) {
            bcdmov(&kpmax, r);  // saturates before any reflection
            return;
        }
        bcdlgamma(&X, &F);
        bcdexp(&F, r);
    } else if (xd > kRecurrenceFrom) {
        // Gamma(X) = (X-1)(X-2)...F * Gamma(F), stepping F down into (2, 3].
        bcdnum D{};
        bcdnum A{};
        bcdsub(&X, &kp1, &F);
        bcdmov(&F, &D);
        dbl2bcd(&kRecurrenceFrom, &A);
        while (bcdcmp(&F, &A) > 0) {
            bcdsub(&F, &kp1, &F);
            bcdmul(&F, &D, &D);
        }
        // 2 < F <= 3 and D = (X-1)(X-2)...F.
        const bcdnum C = rational_gamma(F);
        bcdmul(&C, &D, r);
    } else if (xd > kRationalFrom) {
        const bcdnum value = rational_gamma(X);
        bcdmov(&value, r);
    } else if (xd > kShiftOneFrom) {
        // Gamma(X) = Gamma(X + 1) / X.
        bcdadd(&X, &kp1, &F);
        const bcdnum B = rational_gamma(F);
        bcddiv(&B, &X, r);
    } else {
        // 0 < xd <= 1, or a non-zero X whose double is 0 (of either sign):
        // Gamma(X) = Gamma(X + 2) / (X (X + 1)) holds on both sides of 0.
        bcdnum A{};
        bcdmov(&X, &A);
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
            pole(r);
            return;
        }
        // Gamma(x) = pi / (sin(pi (1 - x)) Gamma(1 - x)), with X = 1 - x.
        bcdmov(r, &F);
        bcdmul(&X, &kpi, &X);
        bcdsin(&X, &X);
        bcdmul(&X, &F, &X);
        bcddiv(&kpi, &X, r);
    }
}

}  // namespace decima_records
