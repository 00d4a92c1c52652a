// Core routines: the division kernel, divcore's 59 quotient digits by long
// division in limbs of eight digits. Its body is here for the callers that
// inline it (div_kernel and div_kernel_limbs in div_kernel.cpp, divcore and
// bcddiv in divide.cpp), as the multiplication kernel's is.
//
// Why eight digits at a time give the digit loop's quotient: that loop is
// exact long division (first paragraph), so any exact long division gives
// its digits; this one estimates each chunk of eight from leading digits and
// lets the next chunk take the estimate's error over (second and third).
//
// What the digit loop computes. With the divisor mantissa a (10^57 <= a <
// 10^58) and the dividend's b (b < 10^58 <= 10 a), the remainder starts as
// b and stays below 10 a: each step's trial digit, the largest multiple of a
// whose leading eight digits do not exceed the remainder's, is the true
// digit or one more (an excess of one a would be at least 10^57 times ten,
// more than the 10^56 that eight leading digits can hide), and the borrow
// of the full subtraction corrects it. So the loop is exact long division
// and its 59 digits are Q = floor(b 10^58 / a).
//
// Here Q = floor(b 10^6 10^56 / (a 10^4)): the divisor A = a 10^4 and the
// dividend b 10^6 are both 64-digit numbers in eight limbs (a's packed
// digits moved two places down, b's as they are); the first quotient chunk,
// floor(b 10^6 / A), has three digits, and seven chunks of eight follow,
// each from the remainder times 10^8.
//
// The remainder is kept lazily: its limbs are signed and take the products
// q a[i] without carrying, and a chunk q is estimated from the remainder's
// leading digits, Xh / Ah with Ah = floor(A / 10^52) (10^9 <= Ah < 10^10).
// The limbs the estimate leaves out (and the two units by which Xh is
// formed short of them, see the steps) move Xh by far less than one Ah, so
// the estimate is one off either way at most, but for a hair, and the remainder
// X - q A stays within (-A, 2A) but for a hair; the next chunk then comes out
// negative or a base too large and takes the error over. Only the final
// remainder is brought into [0, A), the last chunk taking the multiples of A
// moved: the remainder's leading digits tell how many but for about one
// quotient in 2000 (the shortcut); then it is carried and compared (the
// exact path, always taken with KernelPath::exact). The chunks are then
// carried into digits. Throughout, sum q_j 10^(8 (7 - j)) A + remainder =
// b 10^62, so the carried chunks are Q.
#ifndef DECIMA_CORE_DIV_KERNEL_H
#define DECIMA_CORE_DIV_KERNEL_H

#include "arith/kernel_limbs.h"
#include "core/bcd_format.h"
#include "core/kernels.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

namespace div_detail {


constexpr int64_t kBase = Limbs8::kBase;
constexpr int kChunks = 8;  // 3 + 7 * 8 = 59 quotient digits

// floor(v / 10^8) for |v| < 2 10^17, with v - 10^8 floor(v / 10^8) in low.
constexpr int64_t carry_of(int64_t v, int64_t& low) {
    constexpr int64_t kBias = 2000000000;  // bases
    const uint64_t u = static_cast<uint64_t>(v + kBias * kBase);
    const uint64_t c = u / kBase;
    low = static_cast<int64_t>(u - c * kBase);
    return static_cast<int64_t>(c) - kBias;
}

// Carries x[first..last] so that x[first+1..last] are limbs and x[first]
// takes what is left.
inline void carry_limbs(int64_t* x, int first, int last) {
    for (int k = last; k > first; --k) x[k - 1] += carry_of(x[k], x[k]);
}

// x - a as eight carried limbs, into x; x[0] takes the sign.
inline void subtract_limbs(int64_t* x, const int64_t* a) {
    for (int i = 0; i < 8; ++i) x[i] -= a[i];
    carry_limbs(x, 0, 7);
}

inline void add_limbs(int64_t* x, const int64_t* a) {
    for (int i = 0; i < 8; ++i) x[i] += a[i];
    carry_limbs(x, 0, 7);
}

// x >= a for carried limbs.
inline bool at_least(const int64_t* x, const int64_t* a) {
    for (int i = 0; i < 8; ++i) {
        if (x[i] != a[i]) return x[i] > a[i];
    }
    return true;
}

// The quotient digits from the operands in limbs of eight digits (see
// div_kernel_limbs).
DECIMA_ALWAYS_INLINE KernelDigits quotient_from_limbs(const uint32_t* a32, const uint32_t* b32, KernelPath path) {
    int64_t a[8], x[8 + kChunks - 1] = {};
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        a[i] = a32[i];
        x[i] = b32[i];
    }
    const int64_t ah = a[0] * 10000 + a[1] / 10000;

    // Step j: the remainder (times 10^8 after the first step) is x[j-1 ..
    // j+7], nothing above x[j-1]; the divisor is aligned with x[j .. j+7].
    // No limb overflows 64 bits: |q| <= 2 10^8 + 2 and a[i] < 10^8, so a
    // limb takes at most eight products below 2 10^16; the leading limb is
    // folded into the next after each step and the second brought into
    // [0, 10^8), so Xh stays below 2.1 10^18.
    //
    // Xh of the next step without waiting for this step's carries: with T,
    // U, V, W the limbs x[j-1 .. j+2] before the step (U in [0, 10^8)),
    // the step leaves x[j] = U - q a0 + c + 10^8 T, x[j+1] = V - q a1 -
    // 10^8 c (c its carry) and x[j+2] = W - q a2, so that the next Xh,
    // x[j] 10^12 + x[j+1] 10^4 + trunc(x[j+2] / 10^4), is
    //   10^20 T + 10^12 U + 10^4 V - q (10^12 a0 + 10^4 a1) + trunc((W - q a2) / 10^4):
    // the carry cancels. The sum is formed modulo 2^64, where every term
    // wraps but the value, below 2.1 10^18 in magnitude, comes out whole.
    // The last term is taken as trunc(W / 10^4) - s floor(|q| c / 2^48)
    // with s the sign of q and c = ceil(a2 2^48 / 10^4): |q| c / 2^48
    // exceeds |q| a2 / 10^4 by less than 10^-6, and each of the three
    // roundings moves the term by less than 1, so it is off by 2 units at
    // most, and so is Xh: far less than the Ah that the estimate may be
    // off by anyway. So each step waits for its quotient's magnitude and
    // one product, not for the carries of the limbs.
    constexpr uint64_t kE4 = 10000, kE12 = 1000000000000, kE20 = kE12 * 100000000;  // kE20 wraps
    const uint64_t m = static_cast<uint64_t>(a[0]) * kE12 + static_cast<uint64_t>(a[1]) * kE4;
    // c = ceil(a2 2^48 / 10^4), below 2^62, without forming a2 2^48.
    const uint64_t a2 = static_cast<uint64_t>(a[2]);
    const uint64_t third_factor = (a2 / kE4 << 48) + ((a2 % kE4 << 48) + kE4 - 1) / kE4;
    int64_t q[kChunks];
    // trunc(Xh / Ah) by the divisor's reciprocal (|Xh| < 2^62): the sign
    // taken off and put back as masks.
    const WordDivisor divisor(static_cast<uint64_t>(ah));
    int64_t xh = x[0] * 10000 + x[1] / 10000;
#pragma GCC unroll 8
    for (int j = 0; j < kChunks; ++j) {
        const int64_t top = j == 0 ? 0 : x[j - 1];
        const int64_t sign = xh >> 63;
        const uint64_t magnitude = divisor.quotient(static_cast<uint64_t>((xh ^ sign) - sign));
        const int64_t qj = (static_cast<int64_t>(magnitude) ^ sign) - sign;
        if (j + 1 < kChunks) {
            const uint64_t k = static_cast<uint64_t>(top) * kE20 + static_cast<uint64_t>(x[j]) * kE12 +
                               static_cast<uint64_t>(x[j + 1]) * kE4 + static_cast<uint64_t>(x[j + 2] / 10000);
            const Wide p = product(magnitude, third_factor);
            const int64_t third = static_cast<int64_t>(p.high << 16 | p.low >> 48);
            xh = static_cast<int64_t>(k - static_cast<uint64_t>(qj) * m - static_cast<uint64_t>((third ^ sign) - sign));
        }
#pragma GCC unroll 8
        for (int i = 0; i < 8; ++i) x[j + i] -= qj * a[i];
        q[j] = qj;
        x[j] += carry_of(x[j + 1], x[j + 1]) + top * kBase;
    }

    // The remainder x[7..14] must be brought into [0, A), the last chunk
    // taking the multiples of A moved. Its leading digits, in units of 10^52
    // like Ah, tell the multiple unless they are within 10^6 of a multiple
    // of Ah (the limbs left out move them by less than 2 10^5); then, or on
    // the exact path, it is carried and compared.
    int64_t* rem = x + kChunks - 1;
    const int64_t rh = rem[0] * 10000 + rem[1] / 10000;
    constexpr int64_t kMargin = 1000000;
    int64_t moved = 2;  // none settled
    for (int64_t k = -1; k <= 1; ++k) {
        if (rh >= k * ah + kMargin && rh < (k + 1) * ah - kMargin) moved = k;
    }
    if (path == KernelPath::exact || moved == 2) {
        carry_limbs(rem, 0, 7);
        while (rem[0] < 0) {
            add_limbs(rem, a);
            --q[kChunks - 1];
        }
        while (at_least(rem, a)) {
            subtract_limbs(rem, a);
            ++q[kChunks - 1];
        }
    } else {
        q[kChunks - 1] += moved;
    }
    // Each chunk is within a base and one of its place: carry them.
    for (int j = kChunks - 1; j >= 1; --j) {
        while (q[j] < 0) {
            q[j] += kBase;
            --q[j - 1];
        }
        while (q[j] >= kBase) {
            q[j] -= kBase;
            ++q[j - 1];
        }
    }

    // Q = q[0] 10^56 + ... + q[7]: the 59 digits, q[0] below 1000.
    int adjust = 1;
    if (q[0] >= 100) {
        // First digit non-zero: round half up on the 59th.
        adjust = 0;
        q[kChunks - 1] += 5;
        for (int j = kChunks - 1; j >= 1 && q[j] >= kBase; --j) {
            q[j] -= kBase;
            ++q[j - 1];
        }
    }
    uint64_t halves[kChunks / 2];
    for (int j = 0; j < kChunks / 2; ++j) {
        halves[j] = static_cast<uint64_t>(q[2 * j]) << 32 | static_cast<uint64_t>(q[2 * j + 1]);
    }
    const PackedDigits c = words_of_half_values(halves);  // the chunks' digits, eight a half word
    // Three digits of q[0], then the chunks of eight, from the top nibble.
    PackedDigits digits{
        {c.w[0] << 20 | c.w[1] >> 44, c.w[1] << 20 | c.w[2] >> 44, c.w[2] << 20 | c.w[3] >> 44, c.w[3] << 20}};
    if (adjust == 1) digits = shifted_left(digits, 1);
    return {first_digits(digits, kDigits), adjust};
}

// div_kernel's body: the operands' digits clamped, a divisor's leading
// zeros moved away, both read into limbs.
DECIMA_ALWAYS_INLINE KernelDigits packed_quotient(const PackedDigits& divisor, const PackedDigits& dividend,
                                                  KernelPath path) {
    PackedDigits a_digits = decimal_digits(divisor);
    const PackedDigits b_digits = decimal_digits(dividend);
    // A divisor with leading zeros is taken with its digits moved up.
    int adjust_lead = 0;
    if ((a_digits.w[0] >> 60) == 0) {
        const int zeros = leading_zero_digits(a_digits);
        if (zeros >= kDigits) {
            using packed::kNines;
            return {{{kNines, kNines, kNines, kNines << 24}}, 0};
        }
        a_digits = shifted_left(a_digits, zeros);
        adjust_lead = zeros;
    }

    Limbs8::limb a32[8], b32[8];
    Limbs8::load(shifted_right(a_digits, 2), a32);  // a 10^4
    Limbs8::load(b_digits, b32);                    // b 10^6
    const KernelDigits q = quotient_from_limbs(a32, b32, path);
    return {q.digits, q.adjust - adjust_lead};
}

}  // namespace div_detail

DECIMA_INTERNAL_END

#endif
