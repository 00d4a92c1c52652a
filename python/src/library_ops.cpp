#include "library_ops.h"

#include "decima/cr.h"
#include "record.h"

namespace decima_python {
namespace {

int library_bits(const bcdnum& r, bool operands_overflow, bool pole) {
    if (pole) return DECIMA_POLE;
    if (has_flag(r, BCD_ERR)) return DECIMA_INVALID;
    if (has_flag(r, BCD_OVF) && !operands_overflow) return DECIMA_OVERFLOW;
    return 0;
}

bool is_unit(const bcdnum& x) {
    const Decoded d = decode(x);
    return !d.zero && d.exponent == 0 && d.count == 1 && d.digits[0] == 1;
}

// base^n by squaring from the leading bit of n down, one bcdmul a step.
// Every partial power lies between 1 and the final power in magnitude, so
// no step leaves the range unless the final power does.
bcdnum power_by_squaring(const bcdnum& base, uint64_t n) {
    if (n == 0) return kp1;
    int top = 63;
    while (((n >> top) & 1u) == 0) --top;
    bcdnum r = base;
    for (int bit = top - 1; bit >= 0; --bit) {
        bcdmul(&r, &r, &r);
        if (((n >> bit) & 1u) != 0) bcdmul(&r, &base, &r);
    }
    return r;
}

// R(t) = gmma23n(t) / gmma23d(t), each a degree-18 Horner chain of bcdpoly:
// the rational approximation of Gamma on 2 < t <= 3.
bcdnum rational_gamma(const bcdnum& t) {
    constexpr int kRationalDegree = 18;
    bcdnum numerator{};
    bcdnum denominator{};
    bcdnum quotient{};
    bcdpoly(gmma23n, &t, &numerator, kRationalDegree);
    bcdpoly(gmma23d, &t, &denominator, kRationalDegree);
    bcddiv(&numerator, &denominator, &quotient);
    return quotient;
}

// The nearest double of the record's digits (flags other than the signs
// ignored): what picks the gamma function's branch.
double branch_value(const bcdnum& v) {
    bcdnum digits = v;
    digits.flags = static_cast<unsigned char>(digits.flags & (BCD_NEG | BCD_EXPNEG));
    double d = 0;
    decima_to_double(&digits, &d);
    return d;
}

void pole(bcdnum* r) {
    *r = kpmax;
    r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
}

}  // namespace

int no_pole(const bcdnum& x, const bcdnum& r) { return library_bits(r, has_flag(x, BCD_OVF), false); }
int pole_at_zero(const bcdnum& x, const bcdnum& r) {
    return library_bits(r, has_flag(x, BCD_OVF), is_zero_record(x));
}
int pole_at_unit(const bcdnum& x, const bcdnum& r) { return library_bits(r, has_flag(x, BCD_OVF), is_unit(x)); }
int pole_at_gamma(const bcdnum& x, const bcdnum& r) {
    const Decoded d = decode(x);
    return library_bits(r, has_flag(x, BCD_OVF), is_integral(d) && (d.zero || d.negative));
}
int no_pole2(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), false);
}
int pole_of_quotient(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(b) && !is_zero_record(a));
}
int pole_of_power(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    const bool negative_exponent = !is_zero_record(b) && has_flag(b, BCD_NEG);
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(a) && negative_exponent);
}
int integer_power_conditions(const bcdnum& a, const bcdnum& n, const bcdnum& r) {
    const int bits = pole_of_power(a, n, r);
    if (bits == 0 && is_zero_record(r) && !is_zero_record(a)) return DECIMA_UNDERFLOW;
    return bits;
}

void library_atan2(const bcdnum* y, const bcdnum* x, bcdnum* r) {
    if (is_zero_record(*y) && is_zero_record(*x)) {
        *r = bcdnum{};
        return;
    }
    bcdnum angle{};
    bcdatan2(x, y, &angle);
    if (decima_cmp(&angle, &kpi) == 1) bcdsub(&angle, &k2pi, &angle);
    *r = angle;
}

void library_integer_power(const bcdnum* base, const bcdnum* n, bcdnum* r) {
    SmallInteger p;
    if (!small_integer(*n, p) || (p.negative && is_zero_record(*base))) {
        bcdpow(base, n, r);
        return;
    }
    const bcdnum power = power_by_squaring(*base, p.magnitude);
    if (!p.negative) {
        *r = power;
        return;
    }
    if (!has_flag(power, BCD_OVF) && !is_zero_record(power)) {
        bcddiv(&kp1, &power, r);
        return;
    }
    bcdnum reciprocal{};
    bcddiv(&kp1, base, &reciprocal);
    *r = power_by_squaring(reciprocal, p.magnitude);
}

// The branches, on the argument's double value:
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
void library_gamma(const bcdnum* x, bcdnum* r) {
    constexpr double kShortcutLimit = 55.0;  // integers below it come from factr
    constexpr double kLogGammaFrom = 30.0;
    constexpr double kRecurrenceFrom = 3.0;
    constexpr double kRationalFrom = 2.0;
    constexpr double kShiftOneFrom = 1.0;
    const unsigned char three_digit = 3;
    const bcdnum three = encode(false, 0, &three_digit, 1);

    bcdnum X = *x;
    double xd = branch_value(X);
    bool reflected = false;
    if (xd < 0) {
        bcdsub(&kp1, &X, &X);
        xd = 1.0 - xd;
        reflected = true;
    }
    // Reflected: X >= 1. Otherwise X >= 0, or X is of no double magnitude.

    bcdnum F{};
    bcdfrac(&X, &F);
    const bool integer = is_zero_record(F);
    if (integer && !reflected && xd > 0 && xd < kShortcutLimit) {
        *r = factr[static_cast<int>(xd) - 1];
        return;
    }
    if (is_zero_record(X)) {
        *r = k0;
        r->flags = static_cast<unsigned char>(r->flags | BCD_ERR);
        return;
    }

    if (xd > kLogGammaFrom) {
        if (bcdcmp(&X, &kmaxgam) > 0) {
            *r = kpmax;  // saturates before any reflection
            return;
        }
        bcdlgamma(&X, &F);
        bcdexp(&F, r);
    } else if (xd > kRecurrenceFrom) {
        // Gamma(X) = (X-1)(X-2)...F Gamma(F), stepping F down into (2, 3].
        bcdnum D{};
        bcdsub(&X, &kp1, &F);
        D = F;
        while (bcdcmp(&F, &three) > 0) {
            bcdsub(&F, &kp1, &F);
            bcdmul(&F, &D, &D);
        }
        // 2 < F <= 3 and D = (X-1)(X-2)...F.
        const bcdnum C = rational_gamma(F);
        bcdmul(&C, &D, r);
    } else if (xd > kRationalFrom) {
        *r = rational_gamma(X);
    } else if (xd > kShiftOneFrom) {
        // Gamma(X) = Gamma(X + 1) / X.
        bcdadd(&X, &kp1, &F);
        const bcdnum B = rational_gamma(F);
        bcddiv(&B, &X, r);
    } else {
        // 0 < xd <= 1, or a non-zero X whose double is 0 (of either sign):
        // Gamma(X) = Gamma(X + 2) / (X (X + 1)) holds on both sides of 0.
        bcdnum A = X;
        bcdadd(&A, &kp1, &F);
        bcdmul(&F, &A, &A);
        bcdadd(&F, &kp1, &F);
        // A = X (X + 1), F = X + 2.
        const bcdnum B = rational_gamma(F);
        bcddiv(&B, &A, r);
    }

    if (reflected) {
        if (integer) {
            // x is a negative integer: a pole (the sine of the multiple of
            // pi could leave a residue and make the quotient finite).
            pole(r);
            return;
        }
        // Gamma(x) = pi / (sin(pi (1 - x)) Gamma(1 - x)), with X = 1 - x.
        F = *r;
        bcdmul(&X, &kpi, &X);
        bcdsin(&X, &X);
        bcdmul(&X, &F, &X);
        bcddiv(&kpi, &X, r);
    }
}

}  // namespace decima_python
