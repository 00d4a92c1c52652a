// decima_to_double: the nearest double to the exact value, ties to even,
// with subnormals.
//
// For v = A 10^e > 0 with its leading digit at 10^E, floor(log2 v) lies
// within a step of t = floor(E log2 10) (or 3.33 above it), so with
// k = t - 58 the integer M = floor(v / 2^k) lies between 2^57 and 2^62.4.
// It is exact decimal arithmetic: v / 2^k = (A 5^k) 10^(e - k) for k >= 0
// and (A 2^-k) 10^e for k < 0, a wide product and a cut of decimal digits,
// whose dropped part is the sticky bit. The double's quantum is 2^(T - 52)
// for T = floor(log2 v) = bit_length(M) - 1 + k, or 2^-1074 below the
// normal range; M's bits below it and the sticky bit round it.
#include <bit>

#include "algebraic/frame.h"
#include "convert/powers.h"

using namespace decima::internal::cr;

namespace {

// floor(E log2 10) for |E| <= 400, from 1741647 / 2^19 (log2 10 to 7.6E-8:
// the error stays below 3.1E-5, and the result may be one low or high,
// which the range of M absorbs).
constexpr int floor_log2_ten_times(int exponent) {
    const int64_t p = int64_t{exponent} * 1741647;
    return static_cast<int>(p >= 0 ? p >> 19 : -((-p + (int64_t{1} << 19) - 1) >> 19));
}

double make_double(bool negative, uint64_t biased, uint64_t fraction) {
    return std::bit_cast<double>((negative ? uint64_t{1} << 63 : 0) | biased << 52 | fraction);
}

}  // namespace

extern "C" DECIMA_CR_API int decima_to_double(const bcdnum* a, double* d) {
    const Operand x = read_operand(*a);
    if (x.invalid()) {
        *d = make_double(false, 0x7FF, uint64_t{1} << 51);  // a quiet NaN
        return DECIMA_INVALID;
    }
    if (x.is_zero()) {
        *d = 0.0;
        return 0;
    }
    const bool negative = x.negative;
    const int magnitude_up = negative ? DECIMA_BELOW : DECIMA_ABOVE;
    const int magnitude_down = negative ? DECIMA_ABOVE : DECIMA_BELOW;
    if (x.exponent >= 309) {  // v >= 1E+309 > DBL_MAX
        *d = make_double(negative, 0x7FF, 0);
        return DECIMA_OVERFLOW | magnitude_up;
    }
    if (x.exponent <= -325) {  // v < 1E-324 < 2^-1075, half the least subnormal
        *d = make_double(negative, 0, 0);
        return DECIMA_UNDERFLOW | magnitude_down;
    }
    const int k = floor_log2_ten_times(x.exponent) - 58;
    const int e = x.unit_exponent();
    WideInt<44> n = wide::resized<44>(x.digits);
    int shift;  // M = floor(n 10^shift)
    if (k >= 0) {
        multiply_by_power_of_five(n, k);
        shift = e - k;
    } else {
        multiply_by_power_of_two(n, -k);
        shift = e;
    }
    bool sticky = false;
    if (shift >= 0) {
        wide::shift_up(n, n, shift);
    } else {
        sticky = wide::shift_down(n, n, -shift) != Dropped::zero;
    }
    const uint64_t big = wide::to_u64(n);
    assert(big >= uint64_t{1} << 56 && big < uint64_t{1} << 63);
    const int top = limb::bit_length(big) - 1 + k;  // floor(log2 v)
    const int quantum = top - 52 > -1074 ? top - 52 : -1074;
    const int drop = quantum - k;  // at least 4; beyond 63 everything
    uint64_t mantissa = drop >= 64 ? 0 : big >> drop;
    const uint64_t rest = drop >= 64 ? big : big & ((uint64_t{1} << drop) - 1);
    const uint64_t half = drop >= 65 ? 0 : uint64_t{1} << (drop - 1);
    const bool inexact = rest != 0 || sticky;
    bool up = false;
    if (drop <= 64) {
        up = rest > half || (rest == half && (sticky || (mantissa & 1u) != 0));
    }
    if (up) ++mantissa;
    int bits = inexact ? (up ? magnitude_up : magnitude_down) : 0;
    if (inexact && top < -1022) bits |= DECIMA_UNDERFLOW;
    // mantissa 2^quantum: normal when mantissa >= 2^52 (2^53 after a carry).
    int q = quantum;
    if (mantissa == uint64_t{1} << 53) {
        mantissa >>= 1;
        ++q;
    }
    if (mantissa >= uint64_t{1} << 52) {
        const int biased = q + 1075;
        if (biased >= 0x7FF) {
            *d = make_double(negative, 0x7FF, 0);
            return DECIMA_OVERFLOW | magnitude_up;
        }
        *d = make_double(negative, static_cast<uint64_t>(biased), mantissa - (uint64_t{1} << 52));
    } else {
        *d = make_double(negative, 0, mantissa);
    }
    return bits;
}
