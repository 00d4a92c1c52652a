// Arithmetic substrate: numbers in limbs of nine decimal digits, for exact
// products on every machine. A limb product is below 10^18, so the products
// of two such numbers and their column sums need only 32 x 32 -> 64-bit
// multiplications and 64-bit sums, and a limb times a factor below 2^32
// stays below 2^63. The rotation's closed-form tail multiplies its sums in
// them, and its first levels form their table of exact complex products.
#ifndef DECIMA_ARITH_NINE_DIGIT_LIMBS_H
#define DECIMA_ARITH_NINE_DIGIT_LIMBS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/decimal_limbs.h"
#include "arith/limb_arith.h"

DECIMA_INTERNAL_BEGIN

namespace nine_digits {

constexpr uint32_t kBase = 1000000000u;
constexpr int kDigits = 9;

// N limbs below 10^9, least significant first.
template <int N>
struct Limbs {
    uint32_t l[N];
};

// The limbs of v (limbs of 18 digits) from limb `first` on: floor(v /
// 10^(9 first)), cut to N limbs.
template <int N, int M>
constexpr Limbs<N> from(const DecimalLimbs<M>& v, int first = 0) {
    Limbs<N> out{};
    // Unrolled, so that each group's places are known to the compiler.
#pragma GCC unroll 16
    for (int i = 0; i < N; ++i) {
        const int j = first + i;
        if (j >= 2 * M) break;
        out.l[i] = static_cast<uint32_t>(v.digits(kDigits * j, kDigits));
    }
    return out;
}

// The exact product a b in NA + NB limbs, column by column: a column sums
// at most min(NA, NB) products below 10^18 and a carry below 2^35, below
// 2^64 for up to 18 products.
template <int NA, int NB>
constexpr Limbs<NA + NB> product(const Limbs<NA>& a, const Limbs<NB>& b) {
    static_assert(NA <= 18 || NB <= 18, "a column would overflow");
    Limbs<NA + NB> out{};
    uint64_t carry = 0;
#pragma GCC unroll 16
    for (int c = 0; c < NA + NB - 1; ++c) {
        uint64_t sum = carry;
#pragma GCC unroll 16
        for (int i = 0; i < NA; ++i) {
            if (c - i >= 0 && c - i < NB) sum += static_cast<uint64_t>(a.l[i]) * b.l[c - i];
        }
        out.l[c] = static_cast<uint32_t>(sum % kBase);
        carry = sum / kBase;
    }
    out.l[NA + NB - 1] = static_cast<uint32_t>(carry);
    return out;
}

// The limbs First .. First + N - 1 of v.
template <int N, int First, int M>
constexpr Limbs<N> part(const Limbs<M>& v) {
    Limbs<N> out{};
    for (int i = 0; i < N && First + i < M; ++i) out.l[i] = v.l[First + i];
    return out;
}

// floor(v / 10^(9 Q + R)) for 0 <= R < 9, cut to M limbs.
template <int M, int Q, int R, int N>
constexpr Limbs<M> shifted_right(const Limbs<N>& v) {
    static_assert(R >= 0 && R < kDigits);
    constexpr uint32_t p = static_cast<uint32_t>(limb_arith::power_of_ten(R));
    constexpr uint32_t up = kBase / p;
    constexpr int kLive = M < N - Q ? M : N - Q;  // limbs of out that v reaches
    Limbs<M> out{};
#pragma GCC unroll 16
    for (int i = 0; i < kLive; ++i) {
        const uint32_t here = v.l[Q + i] / p;
        const uint32_t above = Q + i + 1 < N ? v.l[Q + i + 1] % p : 0;
        out.l[i] = here + above * up;
    }
    return out;
}

// a += b (b's limbs up to a's length; the carry out of the top is dropped).
template <int N, int M>
constexpr void add(Limbs<N>& a, const Limbs<M>& b) {
    uint32_t carry = 0;
    for (int i = 0; i < N; ++i) {
        const uint32_t s = a.l[i] + (i < M ? b.l[i] : 0u) + carry;
        carry = s >= kBase ? 1u : 0u;
        a.l[i] = s - ((0u - carry) & kBase);  // a mask: the carry goes either way
    }
}

// a -= b; returns the borrow out of the top limb (1 when b was larger: a
// is then left as a + 10^(9 N) - b).
template <int N, int M>
constexpr uint32_t sub(Limbs<N>& a, const Limbs<M>& b) {
    uint32_t borrow = 0;
    for (int i = 0; i < N; ++i) {
        const uint32_t t = (i < M ? b.l[i] : 0u) + borrow;
        borrow = a.l[i] < t ? 1u : 0u;
        a.l[i] = a.l[i] - t + ((0u - borrow) & kBase);
    }
    return borrow;
}

// The value v < 10^(9 N) as a number of limbs, least significant first.
template <int N>
constexpr Limbs<N> of_value(uint64_t v) {
    Limbs<N> out{};
    for (int i = 0; i < N && v != 0; ++i) {
        out.l[i] = static_cast<uint32_t>(v % kBase);
        v /= kBase;
    }
    return out;
}

// The low two limbs as a value.
template <int N>
constexpr uint64_t low_value(const Limbs<N>& v) {
    return v.l[0] + (N > 1 ? static_cast<uint64_t>(v.l[1]) * kBase : 0u);
}

// v 10^Places (0 <= Places < 18) as limbs of 18 digits, cut to M limbs.
// With Places > 0 (and N even) the limbs are taken in pairs p_j of 18
// digits, and limb j of the moved value is (p_j mod 10^(18 - Places))
// 10^Places plus floor(p_(j-1) / 10^(18 - Places)).
template <int M, int Places = 0, int N>
constexpr DecimalLimbs<M> eighteen(const Limbs<N>& v) {
    static_assert(Places >= 0 && Places < limb_arith::kLimbDigits);
    uint64_t out[M] = {};
    if constexpr (Places == 0) {
        for (int i = 0; i < N && i / 2 < M; ++i) {
            out[i / 2] += i % 2 == 0 ? v.l[i] : static_cast<uint64_t>(v.l[i]) * kBase;
        }
    } else {
        static_assert(N % 2 == 0 && M >= N / 2 + 1);
        constexpr uint64_t kUp = limb_arith::power_of_ten(limb_arith::kLimbDigits - Places);
        uint64_t carry = 0;
        for (int j = 0; j < N / 2; ++j) {
            const uint64_t pair = v.l[2 * j] + static_cast<uint64_t>(v.l[2 * j + 1]) * kBase;
            out[j] = pair % kUp * limb_arith::power_of_ten(Places) + carry;
            carry = pair / kUp;
        }
        out[N / 2] = carry;
    }
    return DecimalLimbs<M>::from_limbs(out);
}

// a f + b g for factors f, g below 2^32 (each limb product below 2^62); the
// carry out of the top limb is dropped.
template <int N>
constexpr Limbs<N> multiply_add(const Limbs<N>& a, uint64_t f, const Limbs<N>& b, uint64_t g) {
    Limbs<N> r{};
    uint64_t carry = 0;
    for (int i = 0; i < N; ++i) {
        const uint64_t t = a.l[i] * f + b.l[i] * g + carry;
        r.l[i] = static_cast<uint32_t>(t % kBase);
        carry = t / kBase;
    }
    return r;
}

// a f - b g for factors f, g below 2^32 and a result that is not negative.
template <int N>
constexpr Limbs<N> multiply_sub(const Limbs<N>& a, uint64_t f, const Limbs<N>& b, uint64_t g) {
    constexpr int64_t kSignedBase = kBase;
    Limbs<N> r{};
    int64_t carry = 0;  // the borrow, as a negative carry
    for (int i = 0; i < N; ++i) {
        int64_t t = static_cast<int64_t>(a.l[i] * f) - static_cast<int64_t>(b.l[i] * g) + carry;
        carry = t / kSignedBase;
        t %= kSignedBase;
        if (t < 0) {
            t += kSignedBase;
            --carry;
        }
        r.l[i] = static_cast<uint32_t>(t);
    }
    return r;
}

// a 10^n, cut to N limbs.
template <int N>
constexpr Limbs<N> times_power_of_ten(Limbs<N> a, int n) {
    for (; n >= kDigits; n -= kDigits) {
        for (int i = N - 1; i > 0; --i) a.l[i] = a.l[i - 1];
        a.l[0] = 0;
    }
    return multiply_add(a, limb_arith::power_of_ten(n), Limbs<N>{}, 0);
}

// Number of decimal digits of v (0 for zero).
template <int N>
constexpr int digit_count(const Limbs<N>& v) {
    for (int i = N - 1; i >= 0; --i) {
        if (v.l[i] != 0) {
            int n = 1;
            for (uint32_t p = 10; n < kDigits && v.l[i] >= p; p *= 10) ++n;
            return kDigits * i + n;
        }
    }
    return 0;
}

}  // namespace nine_digits

DECIMA_INTERNAL_END

#endif
