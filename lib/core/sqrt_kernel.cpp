// Core routines: the square-root kernel, sqrtcore's 58 truncated digits as
// an integer square root, digit chunks of eight in limbs.
//
// Why an integer square root does: the odd-number method of the digit loop
// gives floor(sqrt(m 10^57)) (or 10^58) for any decimal digits (first
// paragraph), and so does any exact integer root; this one takes chunks of
// eight digits, each estimated and corrected (second paragraph).
//
// What the odd-number method computes. Let u be the radicand (the mantissa
// value d0.d1..., times ten for an odd exponent; 0 <= u < 100) and s the
// root so far, i digits. The terms of digit i, (10 y + t + 1/2) 10^-2i for
// t = 0, 1, ... (y = s's digits as an integer), sum for t = 0..T to
// ((s + (T+1) 10^-i)^2 - s^2) / 2, so the remainder that starts as u / 2
// (halved exactly: an odd digit's half carries a 5 down) stays
// (u - s'^2) / 2 for the root s' the subtractions stand for. An even-numbered
// digit subtracts terms until the remainder goes negative: the digit is the
// largest t with (s + t 10^-i)^2 <= u and the remainder overshoots by one
// term. The next digit starts from t = 9 with that overshoot, (u - (s +
// 10 10^-i)^2) / 2, and adds terms back until it is non-negative: again the
// largest t with (s + t 10^-i)^2 <= u, now with the exact remainder. The
// borrow and carry tests see the sign of the whole remainder (its digits
// past the term are a non-negative fraction of the term's unit), every
// digit of u / 2 stays in the window, and the remainder is far smaller than
// its range. So the 59 root digits are those of floor(sqrt(u) 10^58), and
// dropping the 59th leaves S = floor(sqrt(m 10^57)) for an even exponent,
// floor(sqrt(m 10^58)) for an odd one (m the integer mantissa) -- for any
// decimal digits, d0 = 0 included.
//
// Here T = floor(sqrt(Y)) with Y = m 10^69 or m 10^70, a 128-digit number
// whose top 64 digits are m's packed digits (moved one place down for the
// even exponent); S = floor(T / 10^6), so T's last six digits are dropped.
// T takes eight chunks of eight digits: t0 = isqrt of Y's first sixteen
// digits, then each chunk t the largest with (D + t) t <= X, D = 2 T' 10^8,
// where T' is the root so far and X the remainder with the next sixteen
// digits of Y brought down; the remainder stays in [0, 2 T']. The estimate
// floor(Xh / Dh) reads X and D at the same places, Xh = floor(X / 10^s) and
// Dh <= D / 10^s < Dh + 2 with Dh >= 200 t0 (at least 6 10^8 once a leading
// zero pair is moved away). It is never too small, as t <= X / D < (Xh + 1)
// / Dh; and from the second chunk on at most one too large, as X / D < t + 1
// + (t + 1)^2 / D and Dh misses D / 10^s by a part below 4 10^-9. So a
// subtraction that borrows takes one back (at the first chunk, where the t^2
// term still counts, a few). Of the last chunk only the first two digits are
// kept: an estimate that does not end in 000000 or 000001 gives them without
// the subtraction (the shortcut; KernelPath::exact subtracts every time).
#include "arith/kernel_limbs.h"
#include "core/bcd_format.h"
#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

namespace {

using limb = Limbs8::limb;
constexpr limb kBase = Limbs8::kBase;

// r -= s + borrow (s + borrow below 10^17 - 10^8) as a limb; returns the
// borrow out. The limb takes 10^17 (10^9 bases) first, so the difference
// stays non-negative.
inline uint64_t subtract_limb(limb& r, uint64_t s, uint64_t borrow) {
    constexpr uint64_t kBias = 100000000000000000u;
    const uint64_t v = r + kBias - s - borrow;
    const uint64_t hi = v / kBase;
    r = static_cast<limb>(v - hi * kBase);
    return kBias / kBase - hi;
}

// r += s + carry as a limb; returns the carry out.
inline uint64_t add_limb(limb& r, uint64_t s, uint64_t carry) {
    const uint64_t v = r + s + carry;
    const uint64_t hi = v / kBase;
    r = static_cast<limb>(v - hi * kBase);
    return hi;
}

}  // namespace

// Literal form: reference/core/sqrt.cpp, sqrtcore (its digit loop).
PackedDigits sqrt_kernel(const PackedDigits& m_digits, bool odd_exponent, KernelPath path) {
    PackedDigits m = decimal_digits(m_digits);
    // A mantissa with two leading zeros is taken with its digits moved up
    // by pairs, the root's digits moving up by one a pair.
    int pairs = 0;
    if ((m.w[0] >> 56) == 0) {
        const int zeros = leading_zero_digits(m);
        if (zeros >= kDigits) return PackedDigits{};
        pairs = zeros / 2;
        m = shifted_left(m, 2 * pairs);
    }

    limb r[16] = {};
    Limbs8::load(odd_exponent ? m : shifted_right_one(m), r);  // Y's top 64 digits
    limb t[8];

    const uint64_t y0 = uint64_t{r[0]} * kBase + r[1];
    t[0] = static_cast<limb>(isqrt_word(y0));
    {
        const uint64_t rem = y0 - uint64_t{t[0]} * t[0];
        r[0] = static_cast<limb>(rem / kBase);
        r[1] = static_cast<limb>(rem % kBase);
    }

    // Step j: the remainder (up to 2 T') sits in r[j-1 .. 2j-1]; with Y's
    // limbs 2j and 2j+1 it is X in r[j-1 .. 2j+1]. (2 T' 10^8 + t) t puts
    // 2 t_i t at limb j+1+i and t^2 at limb 2j+1.
    uint64_t twice[8];  // 2 t_i
    twice[0] = 2 * uint64_t{t[0]};
    // From the second chunk on Dh stays the same: its reciprocal, made once
    // when t1 is known, gives the estimates without a division (Xh is then
    // below 2^62 by far; a larger one, which no remainder makes, is divided).
    WordDivisor later(5);
#pragma GCC unroll 8
    for (int j = 1; j < 8; ++j) {
        const uint64_t xh = uint64_t{r[j - 1]} * 1000000000000000000u + uint64_t{r[j]} * 10000000000u +
                            uint64_t{r[j + 1]} * 100 + r[j + 2] / 1000000;
        const uint64_t dh = uint64_t{t[0]} * 200 + (j >= 2 ? t[1] / 500000 : 0);
        uint64_t tj = j >= 2 && xh < uint64_t{1} << 62 ? later.quotient(xh) : xh / dh;
        if (tj >= kBase) tj = kBase - 1;
        if (j == 7 && path == KernelPath::shortcut && tj % 1000000 >= 2) {
            // Only the first two digits of the last chunk are kept, and the
            // estimate is at most one too large: they stand.
            t[7] = static_cast<limb>(tj);
            break;
        }

        // X -= (2 T' 10^8 + tj) tj, from limb 2j+1 up to limb j-1.
        uint64_t borrow = subtract_limb(r[2 * j + 1], tj * tj, 0);
        for (int i = j - 1; i >= 0; --i) borrow = subtract_limb(r[j + 1 + i], twice[i] * tj, borrow);
        borrow = subtract_limb(r[j], 0, borrow);
        borrow = subtract_limb(r[j - 1], 0, borrow);
        // borrow is 1 when the remainder went below zero.
        while (borrow != 0) {
            // One too many: add back (2 T' 10^8 + tj) tj - (2 T' 10^8 + tj - 1)(tj - 1)
            // = 2 T' 10^8 + 2 tj - 1.
            uint64_t carry = add_limb(r[2 * j + 1], 2 * tj - 1, 0);
            --tj;
            for (int i = j - 1; i >= 0; --i) carry = add_limb(r[j + 1 + i], twice[i], carry);
            carry = add_limb(r[j], 0, carry);
            carry = add_limb(r[j - 1], 0, carry);
            borrow -= carry;
        }
        t[j] = static_cast<limb>(tj);
        twice[j] = 2 * tj;
        if (j == 1) later = WordDivisor(uint64_t{t[0]} * 200 + t[1] / 500000);
    }

    // S 10^6 = T with its last six digits dropped, moved back down by the
    // pairs taken up.
    t[7] -= t[7] % 1000000;
    return first_digits(shifted_right(Limbs8::store(t), pairs), kDigits);
}

DECIMA_INTERNAL_END
