// Exponential and logarithm.
// Levels 4 to 58 of the logarithm's pseudo-division in binary words: the
// exact product of the factors stands in for the decimal loop's, which it
// bounds tightly, and decides every count that is not within the bound of
// the limit 10 (below); a level it cannot decide goes back to the decimal
// loop.
//
// The decimal loop (ln_pseudo_division.cpp) keeps Y = 10^k (10 - Q) in units
// of 10^-59, where Q is the mantissa times the factors 1 + 10^-k taken so
// far, each product cut upwards to a multiple of 10^-(59 + k) at level k
// (the copy of Y is cut downwards); a factor is taken while Q stays at most
// 10. From level 4 on this form follows instead the exact product Qx: Q at
// level 4 times the same factors without the cuts, as u = 1 - Qx/10 in a
// binary fraction U 2^-256. Two facts tie it to the decimal loop:
//  (a) Q >= Qx: a cut upwards never lowers Q;
//  (b) Q - Qx < rho = 1.12 10^-62 up to level 32: each factor adds less than
//      10^-(59 + k) to Q, which the later factors grow by less than 10/9.99
//      in all (Q > 9.99 from level 4 on), and a level takes at most ten
//      factors: 10 (10^-63 + 10^-64 + ...) 10/9.99 < 1.12 10^-62.
// So a factor after which the exact product leaves u >= rho/10 keeps Q <= 10
// and is taken; one that takes u below 0 takes Q past 10 and is not. A
// product within rho of 10 is undecided here, and the decimal loop takes the
// level instead.
//
// U is within eps = 2^-246 of u. c factors of level k make u' = 1 -
// (1 - u)(1 + 10^-k)^c = u - (1 - u) f, f = (1 + 10^-k)^c - 1 from
// kFactorGrowth (rounded down); 1 - u is taken as the complement of U
// (2^-256 low) and the product is truncated (less than 8 2^-256 low), so U'
// is within eps (1 + f) + 10 2^-256 of u', f < 1.001 10^-3 here. Level 4
// starts within 2 2^-256 (kLnFromRegister) and every level forms its final U'
// from its starting U once, so 28 levels stay within (2 + 280) 1.001^28
// 2^-256 < 300 2^-256 < eps.
#include "explog/ln_binary_levels.h"

#include "explog/binary_digits.h"
#include "explog/binary_tables.h"

DECIMA_INTERNAL_BEGIN

namespace {

constexpr int kFirstLevel = 4;
constexpr int kLastLevel = 31;

// The count c of level k and u after it, into u and count; false where
// undecided. The estimate from 64 bits of U is at most floor(U 2^-256 10^k)
// and at least one less; the count itself is at least floor(u 10^k)
// (-ln(1 - u) >= u and ln(1 + 10^-k) <= 10^-k) and rarely more than that.
// With U' the binary u after c factors:
//   U' >= kLnAcceptFrom 2^-256: u' >= rho/10, all c factors are taken;
//   U' < reject_below:          u' < 10^-k / (1 + 10^-k) = 1 - 1/(1 + 10^-k),
//                               so one more factor takes u below 0.
// Both together decide the count c. U' below kLnAcceptFrom (or below zero:
// c is then too large for certain) leaves the level undecided; U' at or
// above reject_below means more factors fit, and c + 1 is tried from U.
//
// From level 21 on f's top word is zero (Z = 1), and so are those of U
// (u < 10^-20) and of everything compared with it.
template <int Z>
bool take_level(BinaryWords& u, int k, int& count) {
    constexpr int W = 4 - Z;
    const LnBinaryLevel& level = kLnBinaryLevels[k];
    int c = static_cast<int>(product(bits_from(u, static_cast<unsigned>(level.window_bit)), level.multiplier).high >>
                             level.shift);
    const BinaryWords one_less = complement(u);  // 1 - u
    for (;; ++c) {
        if (c > kMaxGrowthCount) return false;
        BinaryWords after = u;
        if (c > 0) {
            if (subtract_words<W>(after, product_high<Z>(one_less, kFactorGrowth[k][c])) != 0) return false;
            if ((after.w[W - 1] | after.w[2] | after.w[1]) == 0 && after.w[0] < kLnAcceptFrom) return false;
        }
        if (less_than<W>(after, level.reject_below)) {
            u = after;
            count = c;
            return true;
        }
    }
}

// The largest digit that h / 10^28 can start with, from h's top word: an
// upper bound of floor(h / 10^28) (the carry test needs no more), capped at 9.
int level32_count_bound(uint64_t h_top) {
    // ceil(2^128 / 10^28): (h_top + 1) 2^64 / 10^28 >= h / 10^28.
    constexpr uint64_t kPerTopUnit = 34028236693u;
    const uint64_t c = product(h_top + 1, kPerTopUnit).high;
    return c > 9 ? 9 : static_cast<int>(c);
}

}  // namespace

// Levels 32..58, from Y at level 32: the decimal loop's Y is at most the
// exact product's Yx = 10^92 u and less than rho 10^91 = 1.12 10^29 below it.
// Write Y = h 10^32 + l. At level k >= 32 the copy floor(Y / 10^k) is below
// 10^(61 - k) <= 10^29 < 10^k; with Y = H 10^k + L a factor is taken iff
// H + floor((L + H) / 10^k) >= 10^(60 - k), and it makes H' = H - 10^(60 - k)
// plus that carry and L' = (L + H) mod 10^k; moving to level k + 1 multiplies
// Y by ten, which keeps H and multiplies L by ten. While no carry arises the
// counts are the digits of h: level k takes the digit of weight 10^(60 - k),
// which it removes from H (H < 10^(61 - k) at the level's start). No carry
// arises while L + H stays below 10^k at every trial. In units of 10^k, L
// starts at l 10^-32 and each level adds at most (c_k + 1) H_k 10^-k to what
// a trial sees, with H_k < (c_k + 1) 10^(60 - k): (c_32 + 1)^2 10^-4 at level
// 32 and less than 100 (10^-6 + 10^-8 + ...) < 2 10^-4 after it. So the
// digits of h are the counts when l 10^-32 + ((c_32 + 1)^2 + 2) 10^-4 <= 1.
//
// From u: Z = U 2^-256 10^60 = h' + lambda (h' its integer part) is within
// delta = eps 10^60 < 10^-14 of Yx 10^-32. With lambda >= 1.12 10^-3 + delta
// (kLnCarryFrom) and lambda + delta < 1, h = h' and l 10^-32 <= lambda +
// delta; kLnCarryUpTo[c] asks lambda <= 1 - delta - ((c + 1)^2 + 2) 10^-4,
// c at least c_32.
// Literal form: reference/explog/ln.cpp, minus_ln_ten_over.
bool ln_binary_levels(const DecimalLimbs<4>& y, int* counts, BinaryWords& tail) {
    // u = Y 10^-64 at level 4.
    uint64_t wide[8];
    const BinaryWords value = binary_value(y);
    multiply_words<4, 4>(value.w, kLnFromRegister.w, wide);
    BinaryWords u;
    for (int i = 0; i < 4; ++i) u.w[i] = wide[3 + i] >> 20 | wide[4 + i] << 44;

    for (int k = kFirstLevel; k < kShortGrowthLevel; ++k) {
        if (!take_level<0>(u, k, counts[k])) return false;
    }
    for (int k = kShortGrowthLevel; k <= kLastLevel; ++k) {
        if (!take_level<1>(u, k, counts[k])) return false;
    }

    // Z = u 10^60 below 10^29 + 1: integer part in words 4 and 5.
    multiply_words<4, 4>(u.w, kLnTenTo60.w, wide);
    if ((wide[6] | wide[7]) != 0) return false;
    const uint64_t lambda = wide[3];
    if (lambda < kLnCarryFrom || lambda > kLnCarryUpTo[level32_count_bound(wide[5])]) return false;

    // The entries of levels 32..58: (h - h mod 100) 10^4 (2^64 = 16 mod 100).
    const uint64_t h_low = wide[4], h_high = wide[5];
    const uint64_t rest = (h_high % 100 * 16 + h_low % 100) % 100;
    BinaryWords t{{h_low - rest, h_high - (h_low < rest ? 1 : 0), 0, 0}};
    times_word(t, 10000);
    tail = t;
    return true;
}

DECIMA_INTERNAL_END
