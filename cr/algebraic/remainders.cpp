// decima_fmod and decima_remainder: exact remainders for any gap between the
// exponents, by modular reduction of the power of ten.
//
// With |a| = A 10^ea and |b| = B 10^eb (58-digit coefficients), both are
// multiples of 10^e0, e0 = min(ea, eb): |a| = X 10^e0 and |b| = Y 10^e0. The
// truncated quotient t = floor(X / Y) and r0 = X - t Y give fmod = sign(a)
// r0 10^e0. remainder needs t's parity as well, and X mod 2Y gives both:
// r0 = (X mod 2Y) mod Y, and t is odd exactly when X mod 2Y >= Y. When
// ea >= eb, X = A 10^(ea - eb) may have some 20000 digits, so X mod 2Y is
// (A (10^(ea - eb) mod 2Y)) mod 2Y, the power taken by squaring and
// multiplying modulo 2Y (59 digits). When ea < eb, a gap of two or more
// makes |a| < 10^(ea + 58) <= 10^(eb + 56) < |b| / 2, so a itself is both
// results; a gap of one leaves Y = 10 B of 59 digits.
//
// remainder then takes r0 when 2 r0 < Y, or 2 r0 = Y with t even, and else
// r0 - Y (the nearer multiple above): |result| <= |b| / 2. Both results are
// exact: multiples of 10^e0 of at most 58 digits (fmod's is at most |a|,
// and below |b| when e0 = eb; remainder's r0 - Y, when ea < eb, is below
// 10 B - 5 B < 10^58 since it is taken only for A > 5 B). They round only
// where they fall below 1E-9999.
#include "algebraic/frame.h"
#include "exact/decimal.h"

namespace decima::internal::cr {

namespace {

// (x y) mod m for x, y < m (m of at most 59 digits).
WideInt<4> mul_mod(const WideInt<4>& x, const WideInt<4>& y, const WideInt<4>& m) {
    WideInt<8> p;
    wide::mul(p, x, y);
    WideInt<8> q;
    WideInt<4> rem;
    wide::divmod(q, rem, p, m);
    return rem;
}

// 10^k mod m for m > 1.
WideInt<4> power_of_ten_mod(int64_t k, const WideInt<4>& m) {
    WideInt<4> result = wide::from_u64<4>(1);
    WideInt<4> base = wide::from_u64<4>(10);
    if (wide::compare(base, m) >= 0) {
        WideInt<4> q;
        WideInt<4> rem;
        wide::divmod(q, rem, base, m);
        base = rem;
    }
    for (; k > 0; k >>= 1) {
        if ((k & 1) != 0) result = mul_mod(result, base, m);
        base = mul_mod(base, base, m);
    }
    return result;
}

enum class Kind { fmod, remainder };

int remainder_of(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode, Kind kind) {
    const Operand p = read_operand(*a);
    const Operand q = read_operand(*b);
    if (refused(mode, p, q) || q.is_zero()) return invalid_result(r);
    const unsigned char markers = carried_markers(p, q);
    if (p.is_zero()) {
        write_zero(r);
        return 0;
    }
    const int ea = p.unit_exponent();
    const int eb = q.unit_exponent();
    // y = Y, x2 = X mod 2Y, in units of 10^e0.
    WideInt<8> y;
    WideInt<8> x2;
    int e0;
    if (ea >= eb) {
        e0 = eb;
        y = wide::resized<8>(q.digits);
        WideInt<4> y2;
        wide::add(y2, q.digits, q.digits);
        const WideInt<4> t = power_of_ten_mod(ea - eb, y2);
        WideInt<4> a_mod;
        {
            WideInt<4> quotient;
            wide::divmod(quotient, a_mod, p.digits, y2);
        }
        x2 = wide::resized<8>(mul_mod(a_mod, t, y2));
    } else {
        if (eb - ea >= 2) {
            return round_exact(p.negative, p.digits, ea, false, mode, markers, r);
        }
        e0 = ea;
        wide::shift_up(y, q.digits, eb - ea);
        WideInt<8> y2;
        wide::add(y2, y, y);
        WideInt<8> quotient;
        wide::divmod(quotient, x2, p.digits, y2);
    }
    const bool odd = wide::compare(x2, y) >= 0;
    WideInt<8> r0;
    if (odd) {
        wide::sub(r0, x2, y);
    } else {
        r0 = x2;
    }
    bool negative = p.negative;
    if (kind == Kind::remainder) {
        WideInt<8> twice;
        wide::add(twice, r0, r0);
        const int c = wide::compare(twice, y);
        if (c > 0 || (c == 0 && odd)) {
            wide::sub(r0, y, r0);
            negative = !negative;
        }
    }
    if (r0.is_zero()) {
        write_zero(r);
        return 0;
    }
    return round_exact(negative, r0, e0, false, mode, markers, r);
}

}  // namespace

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_fmod(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return remainder_of(a, b, r, mode, Kind::fmod);
}

extern "C" DECIMA_CR_API int decima_remainder(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return remainder_of(a, b, r, mode, Kind::remainder);
}
