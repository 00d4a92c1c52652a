// Trigonometric functions.
// The pair at the start of level 4 of the rotation, from two tables of
// exact complex products made at compile time.
#include "trig/rotation_start.h"

#include "arith/nine_digit_limbs.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

// Numbers of up to 54 digits in limbs of nine digits, for the exact
// products: every factor here is below 2^25.
constexpr int kNineLimbs = 6;
using Nines = nine_digits::Limbs<kNineLimbs>;
using nine_digits::multiply_add;
using nine_digits::multiply_sub;
using nine_digits::of_value;
using nine_digits::times_power_of_ten;

// (re + i im) (10^k + i), k = 1..3: one turn by atan(10^-k) with the
// point moved k places.
struct Complex {
    Nines re;
    Nines im;
};

constexpr Complex turned(const Complex& z, uint64_t scale) {
    return {multiply_sub(z.re, scale, z.im, 1), multiply_add(z.im, scale, z.re, 1)};
}

// (1 + i)^c0 (1 + i/10)^c1 in units of 10^-7: below 1.5 10^7 in each part.
struct SmallComplex {
    uint64_t re;
    uint64_t im;
};
struct FirstTable {
    SmallComplex of[2][8];
};

consteval FirstTable make_first_table() {
    FirstTable t{};
    for (int c0 = 0; c0 <= 1; ++c0) {
        Complex z{of_value<kNineLimbs>(1), of_value<kNineLimbs>(static_cast<uint64_t>(c0))};  // (1 + i)^c0
        for (int c1 = 0; c1 <= 7; ++c1) {
            const Complex scaled{times_power_of_ten(z.re, 7 - c1), times_power_of_ten(z.im, 7 - c1)};
            t.of[c0][c1] = {nine_digits::low_value(scaled.re), nine_digits::low_value(scaled.im)};
            z = turned(z, 10);
        }
    }
    return t;
}

// (1 + i/100)^c2 (1 + i/1000)^c3 in units of 10^-45: 46 digits at most.
struct SecondTable {
    Complex of[10][10];
};

consteval SecondTable make_second_table() {
    SecondTable t{};
    Complex z2{of_value<kNineLimbs>(1), of_value<kNineLimbs>(0)};
    for (int c2 = 0; c2 <= 9; ++c2) {
        Complex z = z2;
        for (int c3 = 0; c3 <= 9; ++c3) {
            const int places = 45 - 2 * c2 - 3 * c3;
            t.of[c2][c3] = {times_power_of_ten(z.re, places), times_power_of_ten(z.im, places)};
            z = turned(z, 1000);
        }
        z2 = turned(z2, 100);
    }
    return t;
}

constexpr FirstTable kFirst = make_first_table();
constexpr SecondTable kSecond = make_second_table();

}  // namespace

// Literal form: reference/trig/rotate.cpp, rottan (its turns of levels 0..3).
Pair start_pair(const int* counts) {
    const SmallComplex& f = kFirst.of[counts[0]][counts[1]];
    const Complex& g = kSecond.of[counts[2]][counts[3]];
    // The product in units of 10^-52: X = (f.re g.re - f.im g.im) 10^-52,
    // Y = (f.re g.im + f.im g.re) 10^-52, so that X 10^62 and S = Y 10^66
    // are the parts moved 10 and 14 places.
    const Nines re = multiply_sub(g.re, f.re, g.im, f.im);
    const Nines im = multiply_add(g.im, f.re, g.re, f.im);
    return {nine_digits::eighteen<Scaled::kLimbs, 14>(im), nine_digits::eighteen<Vector::kLimbs, 10>(re)};
}

}  // namespace rotation

DECIMA_INTERNAL_END
