// Arithmetic substrate: the limbs of the multiplication, division and
// square-root kernels. A 64-digit number (a PackedDigits read as one number)
// as binary limbs of 8 or 16 decimal digits each, most significant first:
// a limb holds whole packed words (or halves of them), so the conversions
// to and from packed digits go word by word.
//
// Two limb types share one interface, so that an algorithm is written once:
//   Limbs8   base 10^8 in 32-bit limbs, 32 x 32 -> 64-bit products: every
//            machine has them (the portable arithmetic);
//   Limbs16  base 10^16 in 64-bit limbs, 64 x 64 -> 128-bit products, where
//            the 128-bit type is there (DECIMA_HAVE_INT128).
// WideLimbs is the wider of the two that the build has.
#ifndef DECIMA_ARITH_KERNEL_LIMBS_H
#define DECIMA_ARITH_KERNEL_LIMBS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/digit_words.h"
#include "arith/limb_arith.h"
#include "arith/packed_digits.h"
#include "arith/words.h"

DECIMA_INTERNAL_BEGIN

// The base of the 16-digit limbs, and the split of a two-word sum of their
// products, in every arithmetic.
inline constexpr uint64_t kBase16 = 10000000000000000u;  // 10^16

// floor(2^116 / 10^16): the reciprocal of the splits below.
inline constexpr uint64_t kReciprocal16 = 8307674973655724205u;
static_assert(product(kReciprocal16, kBase16).high < uint64_t{1} << 52 &&
              product(kReciprocal16 + 1, kBase16).high >= uint64_t{1} << 52);

// x = q 10^16 + r for x < 2^112 given as two words, with q = floor(x /
// 10^16) or one less and r below two bases accordingly.
//
// With t = floor(x / 2^52) < 2^60 and m = floor(2^116 / 10^16), the estimate
// q' = floor(t m / 2^64) misses q by less than two:
//   x / 10^16 - t 2^52 / 10^16 < 2^52 / 10^16 < 0.46   (the bits cut from t)
//   t 2^52 / 10^16 - t m / 2^64 < t / 2^64 < 0.07        (m cut from 2^116 / 10^16)
//   t m / 2^64 - q' < 1                                   (the floor)
// and q' <= x / 10^16, so q - q' is 0 or 1; the remainder x - q' 10^16 lies
// below 2 10^16 < 2^64, so its low word alone is exact.
constexpr limb_arith::Split split16_near(Wide x) {
    const uint64_t t = x.high << 12 | x.low >> 52;
    const uint64_t q = mul_high(t, kReciprocal16);
    return {q, x.low - q * kBase16};
}

// x = q 10^16 + r, 0 <= r < 10^16, for x < 2^112: split16_near and one
// comparison.
constexpr limb_arith::Split split16(Wide x) {
    limb_arith::Split s = split16_near(x);
    if (s.low >= kBase16) {
        s.low -= kBase16;
        ++s.high;
    }
    return s;
}

struct Limbs8 {
    using limb = uint32_t;
    using wide = uint64_t;
    static constexpr int kDigits = 8;
    static constexpr int kCount = 8;  // limbs of a 64-digit number
    static constexpr limb kBase = 100000000;

    static constexpr wide product(limb a, limb b) { return static_cast<wide>(a) * b; }

    // x / base, leaving x % base in low.
    static constexpr wide split(wide x, limb& low) {
        const wide q = x / kBase;
        low = static_cast<limb>(x - q * kBase);
        return q;
    }
    // x = q base + low with q floor(x / base) or one less (here always the
    // first), low below two bases.
    static constexpr wide split_near(wide x, uint64_t& low) {
        const wide q = x / kBase;
        low = x - q * kBase;
        return q;
    }

    // The 64 digits of d as limbs: d times 10^6 for a mantissa.
    static void load(const PackedDigits& d, limb* out) {
        uint64_t v[4];
        half_values(d, v);
        for (int i = 0; i < 4; ++i) {
            out[2 * i] = static_cast<limb>(v[i] >> 32);
            out[2 * i + 1] = static_cast<limb>(v[i]);
        }
    }

    // Limbs below the base as 64 packed digits.
    static PackedDigits store(const limb* v) {
        uint64_t y[4];
        for (int i = 0; i < 4; ++i) y[i] = static_cast<uint64_t>(v[2 * i]) << 32 | v[2 * i + 1];
        return words_of_half_values(y);
    }
};

#ifdef DECIMA_HAVE_INT128

struct Limbs16 {
    using limb = uint64_t;
    using wide = uint128_t;
    static constexpr int kDigits = 16;
    static constexpr int kCount = 4;
    static constexpr limb kBase = kBase16;

    static constexpr wide product(limb a, limb b) { return static_cast<wide>(a) * b; }

    // split16_near in the 128-bit type, where the column sums of the kernels
    // are: the same reciprocal, the same bound. (Written on the two words of
    // split16_near, GCC 12 compiles the multiplication kernel into 7 % more
    // code.)
    static constexpr uint64_t split_near(wide x, uint64_t& low) {
        const uint64_t t = static_cast<uint64_t>(x >> 52);
        const uint64_t q = static_cast<uint64_t>((static_cast<wide>(t) * kReciprocal16) >> 64);
        low = static_cast<uint64_t>(x) - q * kBase;
        return q;
    }

    // x / base for x < 2^112, leaving x % base in low: split_near, then the
    // correction by a mask, not a branch (it is taken about half the time,
    // at random).
    static constexpr uint64_t split(wide x, limb& low) {
        uint64_t r;
        const uint64_t q = split_near(x, r);
        const uint64_t over = r >= kBase ? 1 : 0;
        low = r - ((0 - over) & kBase);
        return q + over;
    }

    static void load(const PackedDigits& d, limb* out) { values(d, out); }
    static PackedDigits store(const limb* v) { return words_of_values(v); }
};

using WideLimbs = Limbs16;

#else

using WideLimbs = Limbs8;

#endif

// 10^k as a limb (k at most the limb's digits).
template <class L>
constexpr typename L::limb limb_power(int k) {
    return static_cast<typename L::limb>(limb_arith::power_of_ten(k));
}

// Products of two numbers of L::kCount limbs each (most significant limb
// first, every limb below 1.7 bases: the values of any nibbles), the full
// product in 2N limbs or its top N limbs alone. Column k of the product
// (1 <= k < 2N) sums the products a[i] b[k - 1 - i]; limb k takes its low
// part and limb 0 the carry out of column 1.
template <class L>
struct LimbProduct {
    using limb = typename L::limb;
    using wide = typename L::wide;
    static constexpr int N = L::kCount;
    static constexpr limb kBase = L::kBase;

    DECIMA_ALWAYS_INLINE static wide column(const limb* a, const limb* b, int k) {
        wide sum = 0;
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i) {
            const int j = k - 1 - i;
            if (j >= 0 && j < N) sum += L::product(a[i], b[j]);
        }
        return sum;
    }

    // p = a b in 2N limbs: each column summed with the carry from the one
    // below, then split.
    static void full(const limb* a, const limb* b, limb* p) {
        uint64_t carry = 0;
#pragma GCC unroll 16
        for (int k = 2 * N - 1; k >= 1; --k) carry = L::split(column(a, b, k) + carry, p[k]);
        p[0] = static_cast<limb>(carry);
    }

    // The top half without the bottom half: what limbs N .. 2N - 1 send
    // limb N - 1, the carry floor(sum over k >= N of column_k base^(N - 1 -
    // k)), is floor(E / base) for E = column_N + floor(column_(N+1) /
    // base) - f (f = 0 or 1, where split_near takes one base too few),
    // unless E lies within kCarryMargin of the next multiple of the base. E
    // falls short of the sum's numerator by f, the fraction the floor drops
    // (below 1), column N + 2 over base^2 (N - 2 products, each below 3
    // base^2 for limbs below 1.7 bases) and the columns after it (below 1
    // together).
    static constexpr limb kCarryMargin = 3 * (N - 2) + 4;

    // p[0..N-1] = the top N limbs of a b, or false where the carry into
    // limb N - 1 is not settled (about once in 10^15 products for limbs of
    // 16 digits, twice in 10^7 for limbs of 8).
    //
    // The columns are split independently, so that no split waits for the
    // carry of another: column k = q_k base + r_k, q_N taking the carry
    // from below. Then t_k = r_k + q_(k+1) (r_k below 2 bases, q_k below
    // 3 N + 1) is split by a division of a word, t_k = h_k base + u_k, and
    // limb k is u_k + h_(k+1): below base + 3 N + 3, a limb that reaches
    // the base (about as rare) carrying into the limbs above it.
    DECIMA_ALWAYS_INLINE static bool top_half(const limb* a, const limb* b, limb* p) {
        // The columns are split by split_near: its quotients and remainders
        // (below two bases) stand for the columns as exactly as split's.
        uint64_t q[N + 1];
        uint64_t r[N];
        {
            // E = q base + e with e = r + floor(column_(N+1) / base) - f,
            // below 3 N - 1 bases: both columns split at once.
            uint64_t r_n, ignored;
            const uint64_t q_n = L::split_near(column(a, b, N), r_n);
            const uint64_t e = r_n + L::split_near(column(a, b, N + 1), ignored);
            const uint64_t e_high = e / kBase;
            if (e - e_high * kBase >= kBase - kCarryMargin) return false;
            q[N] = q_n + e_high;
        }
#pragma GCC unroll 8
        for (int k = N - 1; k >= 1; --k) q[k] = L::split_near(column(a, b, k), r[k]);
        uint64_t h[N + 1];
        uint64_t u[N];
        h[N] = 0;
#pragma GCC unroll 8
        for (int k = N - 1; k >= 1; --k) {
            const uint64_t t = r[k] + q[k + 1];
            h[k] = t / kBase;
            u[k] = t - h[k] * kBase;
        }
        uint64_t over = 0;
#pragma GCC unroll 8
        for (int k = N - 1; k >= 1; --k) {
            const uint64_t v = u[k] + h[k + 1];
            over |= v >= kBase ? 1 : 0;
            p[k] = static_cast<limb>(v);
        }
        p[0] = static_cast<limb>(q[1] + h[1]);
        if (over != 0) {
            for (int k = N - 1; k >= 1; --k) {
                if (p[k] >= kBase) {
                    p[k] = static_cast<limb>(p[k] - kBase);
                    ++p[k - 1];
                }
            }
        }
        return true;
    }
};

DECIMA_INTERNAL_END

#endif
