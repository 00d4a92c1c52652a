#include "explog/exact_power.h"

namespace decima::internal::cr::explog {

namespace {

constexpr int kBoundaryDigits = kDigits + 1;  // a midpoint has 59 digits
constexpr int64_t kFarExponent = 20000;       // 10^+-20000 rounds as any power beyond the range

using Integer = WideInt<4>;  // up to 72 digits: the records' digits and the powers found here

// c / d exactly, for a d (below 10^18) that divides c.
void divide_exactly(Integer& c, uint64_t d) {
    const limb::LimbDivisor divisor(d);
    uint64_t rest = 0;
    for (int i = c.size - 1; i >= 0; --i) {
        const limb::Split s = divisor.divide(rest, c.limb[i]);
        c.limb[i] = s.high;
        rest = s.low;
    }
    assert(rest == 0);
    wide::trim(c);
}

// Removes the factors `prime` (2 or 5) from c > 0, at most `most` of them,
// and returns how many it removed. c mod prime^18 is its lowest limb's,
// since 10^18 = 2^18 5^18.
int strip_factor(Integer& c, uint64_t prime, int most) {
    const uint64_t chunk = prime == 2 ? uint64_t{1} << 18 : 3814697265625u;  // prime^18
    int count = 0;
    while (count < most) {
        const uint64_t low = c.limb[0];
        if (most - count >= 18 && low % chunk == 0) {
            divide_exactly(c, chunk);
            count += 18;
            continue;
        }
        uint64_t power = 1;
        uint64_t rest = low;
        while (count < most && rest % prime == 0) {
            rest /= prime;
            power *= prime;
            ++count;
        }
        if (power > 1) divide_exactly(c, power);
        break;
    }
    return count;
}

bool is_one(const Integer& c) { return c.size == 1 && c.limb[0] == 1; }

// The number of trailing zero digits of c > 0.
int trailing_zeros(const Integer& c) {
    int n = 0;
    int i = 0;
    while (c.limb[i] == 0) {
        ++i;
        n += limb::kDigits;
    }
    for (uint64_t v = c.limb[i]; limb::split(v, 1).low == 0; v = limb::split(v, 1).high) ++n;
    return n;
}

// n = n f unless that passes 59 digits.
bool multiply_within(Integer& n, const Integer& f) {
    WideInt<8> product;
    wide::mul(product, n, f);
    if (wide::digit_count(product) > kBoundaryDigits) return false;
    n = wide::resized<4>(product);
    return true;
}

// n = n prime^e unless that passes 59 digits (prime 2 or 5).
bool multiply_power_within(Integer& n, uint64_t prime, int64_t e) {
    const int chunk = prime == 2 ? 59 : 25;  // 2^59, 5^25 < 10^18
    while (e > 0) {
        const int k = e < chunk ? static_cast<int>(e) : chunk;
        uint64_t f = 1;
        for (int i = 0; i < k; ++i) f *= prime;
        if (!multiply_within(n, wide::from_u64<4>(f))) return false;
        e -= k;
    }
    return true;
}

// The integer fifth root of c (< 10^58), when c is a fifth power.
bool fifth_root(Integer& c) {
    uint64_t low = 1;
    uint64_t high = 400000000000u;  // (4 10^11)^5 > 10^58
    while (low < high) {
        const uint64_t mid = low + (high - low) / 2;
        const Integer m = wide::from_u64<4>(mid);
        Integer power = m;
        bool above = false;
        for (int i = 0; i < 4 && !above; ++i) above = !multiply_within(power, m) || wide::compare(power, c) > 0;
        if (above) {
            high = mid;
        } else if (wide::compare(power, c) == 0) {
            c = m;
            return true;
        } else {
            low = mid + 1;
        }
    }
    return false;
}

// c = c^(1 / (2^i 5^j)) when that is an integer.
bool exact_root(Integer& c, int64_t i, int64_t j) {
    for (; i > 0; --i) {
        Integer root;
        Integer rest;
        wide::isqrt(root, rest, c);
        if (!rest.is_zero()) return false;
        c = root;
    }
    for (; j > 0; --j) {
        if (!fifth_root(c)) return false;
    }
    return true;
}

}  // namespace

bool exact_power(const Operand& x, const Operand& y, Decimal<4>& power) {
    // y = +-Y 10^ye with 10 not dividing Y; t fraction digits.
    Integer yc = y.digits;
    const int y_zeros = trailing_zeros(yc);
    wide::shift_down(yc, yc, y_zeros);
    const int64_t ye = y.unit_exponent() + y_zeros;
    const int64_t t = ye < 0 ? -ye : 0;
    // q >= 2^t: with t >= 14 it exceeds every |A|, |B| (at most 9999 + 57 +
    // 193), so that q divides them only when both are zero, and then c' > 1
    // (x is not 1) would have to be a q-th power, at least 3^16384.
    if (t >= 14) return false;

    // x = c 10^k with 10 not dividing c; x = 2^A 5^B c'.
    Integer c = x.digits;
    const int x_zeros = trailing_zeros(c);
    wide::shift_down(c, c, x_zeros);
    const int64_t k = x.unit_exponent() + x_zeros;
    const int64_t a = strip_factor(c, 2, 1000) + k;
    const int64_t b = strip_factor(c, 5, 1000) + k;

    // y = p / q in lowest terms: q = 2^q2 5^q5.
    bool p_huge = false;
    uint64_t p = 0;
    int64_t q2 = 0;
    int64_t q5 = 0;
    if (t == 0) {
        if (wide::digit_count(yc) + ye > 18) {
            p_huge = true;
        } else {
            p = wide::to_u64(yc) * limb::pow10(static_cast<int>(ye));
        }
    } else {
        q2 = t - strip_factor(yc, 2, static_cast<int>(t));
        q5 = t - strip_factor(yc, 5, static_cast<int>(t));
        if (wide::digit_count(yc) > 18) {
            p_huge = true;
        } else {
            p = wide::to_u64(yc);
        }
    }
    int64_t q = 1;
    for (int64_t i = 0; i < q2; ++i) q *= 2;
    for (int64_t i = 0; i < q5; ++i) q *= 5;
    if (a % q != 0 || b % q != 0) return false;

    if (is_one(c) && a == b) {
        // x = 10^a: x^y = 10^(a p / q), beyond the range as 10^+-20000.
        const int64_t tens = a / q;
        const bool negative_exponent = (tens < 0) != y.negative;
        const uint64_t magnitude = static_cast<uint64_t>(tens < 0 ? -tens : tens);
        power.negative = false;
        power.coefficient = wide::from_u64<4>(1);
        if (p_huge || p > static_cast<uint64_t>(kFarExponent) || magnitude * p > static_cast<uint64_t>(kFarExponent)) {
            power.exponent = negative_exponent ? -kFarExponent : kFarExponent;
        } else {
            const int64_t e = static_cast<int64_t>(magnitude * p);
            power.exponent = negative_exponent ? -e : e;
        }
        return true;
    }
    if (p_huge) return false;

    Integer n = wide::from_u64<4>(1);
    if (!is_one(c)) {
        // s = c'^(1/q) >= 3 with s^p below 10^59: q <= log3(10^58) < 122,
        // p <= log3(10^59) < 124, and p > 0 (1/s^p does not terminate).
        if (q > 121 || p > 123 || y.negative) return false;
        if (!exact_root(c, q2, q5)) return false;
        for (uint64_t i = 0; i < p; ++i) {
            if (!multiply_within(n, c)) return false;
        }
    } else {
        // x = 2^a 5^b, a != b: the significand is 2^|alpha - beta| or
        // 5^|alpha - beta|, below 10^59 only for |alpha - beta| <= 196.
        const int64_t gap = a > b ? a - b : b - a;
        if (p > static_cast<uint64_t>(196 * q / gap)) return false;
    }
    const int64_t sign = y.negative ? -1 : 1;
    const int64_t alpha = sign * (a / q) * static_cast<int64_t>(p);
    const int64_t beta = sign * (b / q) * static_cast<int64_t>(p);
    const int64_t m = alpha < beta ? alpha : beta;
    if (!multiply_power_within(n, 2, alpha - m) || !multiply_power_within(n, 5, beta - m)) return false;
    power.negative = false;
    power.coefficient = n;
    power.exponent = m;
    return true;
}

}  // namespace decima::internal::cr::explog
