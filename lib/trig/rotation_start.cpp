// The pair at the start of level 4 of the rotation, from two tables of
// exact complex products made at compile time.
#include "trig/rotation_start.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

// Numbers of up to 54 digits in limbs of nine digits, least significant
// first, for the exact products: every limb product of a 25-bit factor
// and a limb stays below 2^63.
constexpr int kNineLimbs = 6;
constexpr uint64_t kNineBase = 1000000000u;
struct Nines {
    uint64_t l[kNineLimbs];
};

constexpr Nines nines_from(uint64_t v) {
    Nines n{};
    for (int i = 0; i < kNineLimbs && v != 0; ++i) {
        n.l[i] = v % kNineBase;
        v /= kNineBase;
    }
    return n;
}

// a f + b g for factors f, g < 2^25 (no carry is lost: the sum stays below
// 10^54).
constexpr Nines mul_add(const Nines& a, uint64_t f, const Nines& b, uint64_t g) {
    Nines r{};
    uint64_t carry = 0;
    for (int i = 0; i < kNineLimbs; ++i) {
        const uint64_t t = a.l[i] * f + b.l[i] * g + carry;
        r.l[i] = t % kNineBase;
        carry = t / kNineBase;
    }
    return r;
}

// a f - b g, for a result that is not negative.
constexpr Nines mul_sub(const Nines& a, uint64_t f, const Nines& b, uint64_t g) {
    Nines r{};
    int64_t carry = 0;  // the borrow, as a negative carry
    for (int i = 0; i < kNineLimbs; ++i) {
        int64_t t = static_cast<int64_t>(a.l[i] * f) - static_cast<int64_t>(b.l[i] * g) + carry;
        carry = t / static_cast<int64_t>(kNineBase);
        t %= static_cast<int64_t>(kNineBase);
        if (t < 0) {
            t += static_cast<int64_t>(kNineBase);
            --carry;
        }
        r.l[i] = static_cast<uint64_t>(t);
    }
    return r;
}

constexpr Nines times_power_of_ten(Nines a, int n) {
    for (; n >= 9; n -= 9) {
        for (int i = kNineLimbs - 1; i > 0; --i) a.l[i] = a.l[i - 1];
        a.l[0] = 0;
    }
    uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return mul_add(a, p, Nines{}, 0);
}

// (re + i im) (10^k + i), k = 1..3: one turn by atan(10^-k) with the
// point moved k places.
struct Complex {
    Nines re;
    Nines im;
};

constexpr Complex turned(const Complex& z, uint64_t scale) {
    return {mul_sub(z.re, scale, z.im, 1), mul_add(z.im, scale, z.re, 1)};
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
        Complex z{nines_from(1), nines_from(static_cast<uint64_t>(c0))};  // (1 + i)^c0
        for (int c1 = 0; c1 <= 7; ++c1) {
            const Complex scaled{times_power_of_ten(z.re, 7 - c1), times_power_of_ten(z.im, 7 - c1)};
            t.of[c0][c1] = {scaled.re.l[0] + scaled.re.l[1] * kNineBase, scaled.im.l[0] + scaled.im.l[1] * kNineBase};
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
    Complex z2{nines_from(1), nines_from(0)};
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

// v 10^Places as limbs of eighteen digits: the nine-digit limbs taken in
// pairs p_j (18 digits each), and limb j of the moved value is (p_j mod
// 10^(18 - Places)) 10^Places plus floor(p_(j-1) / 10^(18 - Places)).
template <int N, int Places>
DecimalLimbs<N> eighteen_digit_limbs(const Nines& v) {
    static_assert(Places > 0 && Places < limb_arith::kLimbDigits && N >= kNineLimbs / 2 + 1);
    constexpr int kUp = limb_arith::kLimbDigits - Places;
    uint64_t out[N] = {};
    uint64_t carry = 0;
    for (int j = 0; j < kNineLimbs / 2; ++j) {
        const uint64_t pair = v.l[2 * j] + v.l[2 * j + 1] * kNineBase;
        out[j] = pair % limb_arith::power_of_ten(kUp) * limb_arith::power_of_ten(Places) + carry;
        carry = pair / limb_arith::power_of_ten(kUp);
    }
    out[kNineLimbs / 2] = carry;
    return DecimalLimbs<N>::from_limbs(out);
}

}  // namespace

Pair start_pair(const int* counts) {
    const SmallComplex& f = kFirst.of[counts[0]][counts[1]];
    const Complex& g = kSecond.of[counts[2]][counts[3]];
    // The product in units of 10^-52: X = (f.re g.re - f.im g.im) 10^-52,
    // Y = (f.re g.im + f.im g.re) 10^-52, so that X 10^62 and S = Y 10^66
    // are the parts moved 10 and 14 places.
    const Nines re = mul_sub(g.re, f.re, g.im, f.im);
    const Nines im = mul_add(g.im, f.re, g.re, f.im);
    return {eighteen_digit_limbs<Scaled::kLimbs, 14>(im), eighteen_digit_limbs<Vector::kLimbs, 10>(re)};
}

}  // namespace rotation

DECIMA_INTERNAL_END
