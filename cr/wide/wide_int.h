// WideInt<N>: a non-negative integer of up to 18 N decimal digits, in limbs
// of base 10^18 (the substrate's limbs), least significant first, with a
// count of live limbs. The exact arithmetic of the correctly rounded library
// is built on it: sums, products, quotients and square roots with their
// remainders, and shifts by powers of ten that report what they drop.
//
// Invariants: 0 <= size <= N; every live limb is below 10^18; the top live
// limb is non-zero (zero has size 0). Limbs at and above size hold anything.
//
// Capacity is the caller's proof: every operation states how many limbs its
// result may need, and callers choose N so that it fits (the contract of
// each routine says why); assert() guards it in the checked builds.
#ifndef DECIMA_CR_WIDE_WIDE_INT_H
#define DECIMA_CR_WIDE_WIDE_INT_H

#include <assert.h>
#include <stdint.h>

#include "wide/substrate.h"

namespace decima::internal::cr {

template <int N>
struct WideInt {
    static_assert(N >= 1);
    static constexpr int kCapacity = N;
    int size = 0;
    uint64_t limb[N];

    constexpr bool is_zero() const { return size == 0; }
    constexpr bool is_odd() const { return size != 0 && (limb[0] & 1u) != 0; }
    // Limb i, zero above the live ones.
    constexpr uint64_t at(int i) const { return i < size ? limb[i] : 0; }
};

// What a shift toward the low end dropped, against half a unit of the new
// last digit.
enum class Dropped { zero, below_half, half, above_half };

namespace wide {

template <int N>
constexpr void trim(WideInt<N>& x) {
    while (x.size > 0 && x.limb[x.size - 1] == 0) --x.size;
}

// (The results of from_u64 and resized start from zero limbs, so that no
// copy of them reads an unset limb.)
template <int N>
constexpr WideInt<N> from_u64(uint64_t v) {
    WideInt<N> x{};
    if (v >= limb::kBase) {
        if constexpr (N >= 2) {
            x.limb[0] = v % limb::kBase;
            x.limb[1] = v / limb::kBase;
            x.size = 2;
        } else {
            assert(false);
        }
    } else if (v != 0) {
        x.limb[0] = v;
        x.size = 1;
    }
    return x;
}

// x as a number of at most 64 bits (x below 2^64).
template <int N>
constexpr uint64_t to_u64(const WideInt<N>& x) {
    uint64_t v = 0;
    for (int i = x.size - 1; i >= 0; --i) v = v * limb::kBase + x.limb[i];
    return v;
}

// y with another capacity (y fits).
template <int N, int M>
constexpr WideInt<N> resized(const WideInt<M>& y) {
    assert(y.size <= N);
    WideInt<N> x{};
    x.size = y.size;
    for (int i = 0; i < y.size; ++i) x.limb[i] = y.limb[i];
    return x;
}

// Decimal digits of v < 10^19 (1 for 0). With b = bit_length(v), the
// digit count is floor(log10 v) + 1 and floor(b 1233 / 4096) (1233 / 4096
// just above log10 2) is that count or one less for v >= 1, which one
// comparison settles.
constexpr int limb_digits(uint64_t v) {
    const int estimate = (limb::bit_length(v) * 1233) >> 12;
    return v < 10 ? 1 : estimate + (v >= limb::pow10(estimate) ? 1 : 0);
}

// Number of decimal digits of x (0 for zero).
template <int N>
constexpr int digit_count(const WideInt<N>& x) {
    return x.size == 0 ? 0 : limb::kDigits * (x.size - 1) + limb_digits(x.limb[x.size - 1]);
}

// The decimal digit of weight 10^e (0 beyond the top).
template <int N>
constexpr int digit(const WideInt<N>& x, int e) {
    const uint64_t v = x.at(e / limb::kDigits);
    const int r = e % limb::kDigits;
    return static_cast<int>((r == 0 ? v : limb::split(v, r).high) % 10);
}

// -1, 0 or +1 as x is below, equal to or above y.
template <int N, int M>
constexpr int compare(const WideInt<N>& x, const WideInt<M>& y) {
    if (x.size != y.size) return x.size < y.size ? -1 : 1;
    for (int i = x.size - 1; i >= 0; --i) {
        if (x.limb[i] != y.limb[i]) return x.limb[i] < y.limb[i] ? -1 : 1;
    }
    return 0;
}

// r = x + y; r may be x or y. Needs max(x.size, y.size) + 1 limbs.
template <int R, int N, int M>
constexpr void add(WideInt<R>& r, const WideInt<N>& x, const WideInt<M>& y) {
    const int n = x.size > y.size ? x.size : y.size;
    assert(n <= R);
    uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        uint64_t v = x.at(i);
        carry = limb::add_with_carry(v, y.at(i), carry);
        r.limb[i] = v;
    }
    r.size = n;
    if (carry != 0) {
        assert(n < R);
        r.limb[r.size++] = 1;
    }
}

// r = x - y for x >= y; r may be x or y.
template <int R, int N, int M>
constexpr void sub(WideInt<R>& r, const WideInt<N>& x, const WideInt<M>& y) {
    assert(compare(x, y) >= 0 && x.size <= R);
    uint64_t borrow = 0;
    const int n = x.size;
    for (int i = 0; i < n; ++i) {
        uint64_t v = x.limb[i];
        borrow = limb::sub_with_borrow(v, y.at(i), borrow);
        r.limb[i] = v;
    }
    r.size = n;
    trim(r);
}

// r = x + v for v < 10^18; r may be x. Needs x.size + 1 limbs.
template <int R, int N>
constexpr void add_small(WideInt<R>& r, const WideInt<N>& x, uint64_t v) {
    assert(x.size <= R);
    uint64_t carry = v;
    int i = 0;
    for (; i < x.size; ++i) {
        uint64_t l = x.limb[i];
        carry = limb::add_with_carry(l, carry, 0);
        r.limb[i] = l;
        if (carry == 0) {
            ++i;
            break;
        }
    }
    for (; i < x.size; ++i) r.limb[i] = x.limb[i];
    r.size = x.size;
    if (carry != 0) {
        assert(r.size < R);
        r.limb[r.size++] = carry;
    }
}

// r = x - v for x >= v, v < 10^18; r may be x.
template <int R, int N>
constexpr void sub_small(WideInt<R>& r, const WideInt<N>& x, uint64_t v) {
    assert(x.size <= R);
    uint64_t borrow = 0;
    uint64_t take = v;
    for (int i = 0; i < x.size; ++i) {
        uint64_t l = x.limb[i];
        borrow = limb::sub_with_borrow(l, take, borrow);
        take = 0;
        r.limb[i] = l;
    }
    assert(borrow == 0);
    r.size = x.size;
    trim(r);
}

// r = x f + c for f, c < 10^18; r may be x. Needs x.size + 1 limbs.
template <int R, int N>
constexpr void mul_small(WideInt<R>& r, const WideInt<N>& x, uint64_t f, uint64_t c = 0) {
    assert(x.size <= R);
    if (f == 0) {
        r = from_u64<R>(c);
        return;
    }
    uint64_t carry = c;
    for (int i = 0; i < x.size; ++i) {
        const limb::Split p = limb::mul_add(x.limb[i], f, carry);
        r.limb[i] = p.low;
        carry = p.high;
    }
    r.size = x.size;
    if (carry != 0) {
        assert(r.size < R);
        r.limb[r.size++] = carry;
    }
}

// r = x y; r is neither x nor y. Needs x.size + y.size limbs.
template <int R, int N, int M>
constexpr void mul(WideInt<R>& r, const WideInt<N>& x, const WideInt<M>& y) {
    if (x.size == 0 || y.size == 0) {
        r.size = 0;
        return;
    }
    const int n = x.size + y.size;
    assert(n <= R);
    for (int i = 0; i < n; ++i) r.limb[i] = 0;
    for (int i = 0; i < x.size; ++i) {
        uint64_t carry = 0;
        const uint64_t xi = x.limb[i];
        for (int j = 0; j < y.size; ++j) {
            // x_i y_j + carry + r_{i+j} < 10^36 + 2 10^18: the sum of the
            // low part and the old limb is carried separately.
            const limb::Split p = limb::mul_add(xi, y.limb[j], carry);
            uint64_t l = r.limb[i + j];
            carry = p.high + limb::add_with_carry(l, p.low, 0);
            r.limb[i + j] = l;
        }
        r.limb[i + y.size] = carry;
    }
    r.size = n;
    trim(r);
}

// r = x 10^k for k >= 0; r may be x. Needs digit_count(x) + k digits.
template <int R, int N>
constexpr void shift_up(WideInt<R>& r, const WideInt<N>& x, int k) {
    assert(k >= 0);
    if (x.size == 0) {
        r.size = 0;
        return;
    }
    const int whole = k / limb::kDigits;
    const int part = k % limb::kDigits;
    const int n = x.size;
    if (part == 0) {
        assert(n + whole <= R);
        for (int i = n - 1; i >= 0; --i) r.limb[i + whole] = x.limb[i];
        r.size = n + whole;
    } else {
        // Limb i of x 10^part is the low 18 - part digits of x_i moved up
        // and the high part digits of x_{i-1}.
        const uint64_t up = limb::pow10(part);
        const int keep = limb::kDigits - part;
        const uint64_t top = limb::split(x.limb[n - 1], keep).high;
        int size = n + whole;
        if (top != 0) {
            assert(n + whole < R);
            r.limb[n + whole] = top;
            size = n + whole + 1;
        } else {
            assert(n + whole <= R);
        }
        for (int i = n - 1; i >= 0; --i) {
            const uint64_t low = limb::split(x.limb[i], keep).low;
            const uint64_t below = i > 0 ? limb::split(x.limb[i - 1], keep).high : 0;
            r.limb[i + whole] = low * up + below;
        }
        r.size = size;
    }
    for (int i = 0; i < whole; ++i) r.limb[i] = 0;
}

// r = floor(x / 10^k) for k >= 0; r may be x. Returns what was dropped,
// x mod 10^k, against half of 10^k.
template <int R, int N>
constexpr Dropped shift_down(WideInt<R>& r, const WideInt<N>& x, int k) {
    assert(k >= 0);
    if (k == 0) {
        if (static_cast<const void*>(&r) != static_cast<const void*>(&x)) r = resized<R>(x);
        return Dropped::zero;
    }
    const int whole = k / limb::kDigits;
    const int part = k % limb::kDigits;
    // The leading dropped digit (weight 10^(k-1)) and whether any digit below
    // it is non-zero.
    int lead;
    bool rest = false;
    {
        const int li = (k - 1) / limb::kDigits;
        const int lr = (k - 1) % limb::kDigits;
        const uint64_t v = x.at(li);
        const limb::Split s = lr == 0 ? limb::Split{v, 0} : limb::split(v, lr);
        lead = static_cast<int>(s.high % 10);
        rest = s.low != 0;
        for (int i = 0; i < li && !rest; ++i) rest = x.at(i) != 0;
    }
    if (whole >= x.size) {
        r.size = 0;
    } else {
        const int n = x.size - whole;
        assert(n <= R);
        if (part == 0) {
            for (int i = 0; i < n; ++i) r.limb[i] = x.limb[i + whole];
        } else {
            const uint64_t up = limb::pow10(limb::kDigits - part);
            for (int i = 0; i < n; ++i) {
                const uint64_t high = limb::split(x.limb[i + whole], part).high;
                const uint64_t above = i + whole + 1 < x.size ? limb::split(x.limb[i + whole + 1], part).low : 0;
                r.limb[i] = high + above * up;
            }
        }
        r.size = n;
        trim(r);
    }
    if (lead > 5 || (lead == 5 && rest)) return Dropped::above_half;
    if (lead == 5) return Dropped::half;
    return lead != 0 || rest ? Dropped::below_half : Dropped::zero;
}

// x mod 10^k is zero.
template <int N>
constexpr bool divisible_by_power_of_ten(const WideInt<N>& x, int k) {
    const int whole = k / limb::kDigits;
    for (int i = 0; i < whole && i < x.size; ++i) {
        if (x.limb[i] != 0) return false;
    }
    const int part = k % limb::kDigits;
    return part == 0 || limb::split(x.at(whole), part).low == 0;
}

// q = floor(u / v) for v non-zero by Knuth's algorithm D in base 10^18,
// leaving in un the normalised partial remainder (the remainder times f,
// in its low v.size limbs) and returning the normaliser f. q needs
// max(u.size - v.size + 1, 1) limbs and is distinct from u and v; v has at
// least two limbs and u is not below v.
//
// The divisor is normalised by f = floor(10^18 / (v_top + 1)), which makes
// its top limb at least 10^18 / 2 without lengthening it; each quotient limb
// is then estimated from the top two limbs of the partial remainder and the
// top limb of the divisor, lowered while the second divisor limb shows it too
// large (after which it is at most one too large), and confirmed by the
// multiply-and-subtract, which adds the divisor back in the rare case that
// it was.
template <int Q, int N, int M>
constexpr uint64_t divide_normalised(WideInt<Q>& q, WideInt<N + 1>& un, const WideInt<N>& u, const WideInt<M>& v) {
    const int nv = v.size;
    const int m = u.size - nv;
    assert(nv >= 2 && m >= 0 && m + 1 <= Q);
    const uint64_t f = limb::kBase / (v.limb[nv - 1] + 1);
    WideInt<M + 1> vn;
    mul_small(un, u, f);
    mul_small(vn, v, f);
    // un gets a top limb of its own (zero when the normalisation did not
    // lengthen it), so that every step reads two limbs above the divisor's.
    if (un.size == u.size) un.limb[un.size] = 0;
    const uint64_t vtop = vn.limb[nv - 1];
    const uint64_t vnext = vn.limb[nv - 2];
    const limb::LimbDivisor d(vtop);
    for (int j = m; j >= 0; --j) {
        const uint64_t u2 = un.limb[j + nv];
        const uint64_t u1 = un.limb[j + nv - 1];
        const uint64_t u0 = un.limb[j + nv - 2];
        uint64_t qhat;
        uint64_t rhat;
        bool rhat_small;  // rhat < 10^18
        if (u2 >= vtop) {
            // The partial remainder is below the divisor, so u2 == vtop.
            qhat = limb::kBase - 1;
            rhat = u1 + vtop;  // u2 10^18 + u1 - qhat vtop
            rhat_small = rhat < limb::kBase;
        } else {
            const limb::Split s = d.divide(u2, u1);
            qhat = s.high;
            rhat = s.low;
            rhat_small = true;
        }
        while (rhat_small) {
            const limb::Split p = limb::mul(qhat, vnext);
            if (p.high < rhat || (p.high == rhat && p.low <= u0)) break;
            --qhat;
            rhat += vtop;
            rhat_small = rhat < limb::kBase;
        }
        // un[j .. j + nv] -= qhat vn.
        uint64_t carry = 0;
        uint64_t borrow = 0;
        for (int i = 0; i < nv; ++i) {
            const limb::Split p = limb::mul_add(qhat, vn.limb[i], carry);
            carry = p.high;
            borrow = limb::sub_with_borrow(un.limb[j + i], p.low, borrow);
        }
        const uint64_t take = carry + borrow;
        if (un.limb[j + nv] < take) {
            // One too large: add the divisor back; the carry out cancels
            // the top limb's deficit.
            --qhat;
            uint64_t c = 0;
            for (int i = 0; i < nv; ++i) c = limb::add_with_carry(un.limb[j + i], vn.limb[i], c);
        }
        un.limb[j + nv] = 0;
        q.limb[j] = qhat;
    }
    q.size = m + 1;
    trim(q);
    return f;
}

// Number of trailing zero digits of a non-zero x.
template <int N>
constexpr int trailing_zeros(const WideInt<N>& x) {
    int n = 0;
    int i = 0;
    while (x.limb[i] == 0) {
        ++i;
        n += limb::kDigits;
    }
    uint64_t v = x.limb[i];
    while (v % 10 == 0) {
        v /= 10;
        ++n;
    }
    return n;
}

// q = floor(u / v) and rem = u mod v for v non-zero. q needs
// max(u.size - v.size + 1, 1) limbs, rem v.size; q and rem are distinct from
// u, v and each other.
template <int Q, int Rm, int N, int M>
constexpr void divmod(WideInt<Q>& q, WideInt<Rm>& rem, const WideInt<N>& u, const WideInt<M>& v) {
    assert(v.size > 0);
    if (compare(u, v) < 0) {
        q.size = 0;
        rem = resized<Rm>(u);
        return;
    }
    const int nv = v.size;
    assert(u.size - nv + 1 <= Q && nv <= Rm);
    if (nv == 1) {
        const limb::LimbDivisor d(v.limb[0]);
        uint64_t r = 0;
        for (int i = u.size - 1; i >= 0; --i) {
            const limb::Split s = d.divide(r, u.limb[i]);
            q.limb[i] = s.high;
            r = s.low;
        }
        q.size = u.size;
        trim(q);
        rem = from_u64<Rm>(r);
        return;
    }
    WideInt<N + 1> un;
    const uint64_t f = divide_normalised(q, un, u, v);
    // The remainder is un's low nv limbs divided by f, exactly.
    const limb::LimbDivisor df(f);
    uint64_t r = 0;
    for (int i = nv - 1; i >= 0; --i) {
        const limb::Split s = df.divide(r, un.limb[i]);
        rem.limb[i] = s.high;
        r = s.low;
    }
    assert(r == 0);
    rem.size = nv;
    trim(rem);
}

// q = floor(u / v) for v non-zero; returns whether the remainder is non-zero
// (it is, exactly when the normalised one is). q needs
// max(u.size - v.size + 1, 1) limbs and is distinct from u and v.
template <int Q, int N, int M>
constexpr bool divide(WideInt<Q>& q, const WideInt<N>& u, const WideInt<M>& v) {
    assert(v.size > 0);
    if (compare(u, v) < 0) {
        q.size = 0;
        return !u.is_zero();
    }
    if (v.size == 1) {
        WideInt<1> rem;
        divmod(q, rem, u, v);
        return !rem.is_zero();
    }
    WideInt<N + 1> un;
    divide_normalised(q, un, u, v);
    for (int i = 0; i < v.size; ++i) {
        if (un.limb[i] != 0) return true;
    }
    return false;
}

// floor(sqrt(v)) for a 64-bit v, bit by bit.
constexpr uint64_t isqrt_u64(uint64_t v) {
    uint64_t root = 0;
    uint64_t bit = uint64_t{1} << 62;
    while (bit > v) bit >>= 2;
    while (bit != 0) {
        if (v >= root + bit) {
            v -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// floor(sqrt(t1 10^18 + t0)) for t1 < 10^18, by Newton's iteration in two
// limbs from (isqrt(t1) + 1) 10^9 (at least the root, as t < (t1 + 1)
// 10^18): while x > t1, t / x is a division of two limbs by one; the
// iteration stops at the floor of the root.
constexpr uint64_t isqrt_two_limbs(uint64_t t1, uint64_t t0) {
    if (t1 == 0) return isqrt_u64(t0);
    uint64_t x = (isqrt_u64(t1) + 1) * 1000000000u;
    if (x >= limb::kBase) x = limb::kBase - 1;  // the root is below 10^18
    for (;;) {
        // x <= t1 only at the root itself (t / x >= 10^18 > x there).
        if (t1 >= x) return x;
        const limb::LimbDivisor d(x);
        const uint64_t next = (x + d.divide(t1, t0).high) / 2;
        if (next >= x) return x;
        x = next;
    }
}

// root = floor(sqrt(s)) and rem = s - root^2. root needs s.size / 2 + 1
// limbs, rem s.size.
//
// For more than 36 digits: the root of s's leading 35 or 36 digits (an even
// number of digits cut away, t = floor(s / 10^(2h))), plus one, moved up h
// places, is x0 >= sqrt(s) with x0 / sqrt(s) <= 1 + 10^-17 (the leading
// root has 18 digits). Newton's step x' = floor((x + floor(s / x)) / 2)
// never goes below floor(sqrt(s)) and takes the relative error e of x >=
// sqrt(s) to at most e^2 / 2, so after k steps x - sqrt(s) < sqrt(s)
// 10^(-17 2^k) < 1 once 17 2^k reaches the root's digit count: then x is the
// root or one above it, which the square of x tells.
template <int Rt, int Rm, int N>
constexpr void isqrt(WideInt<Rt>& root, WideInt<Rm>& rem, const WideInt<N>& s) {
    const int digits = digit_count(s);
    if (digits <= 36) {
        const uint64_t r = isqrt_two_limbs(s.at(1), s.at(0));
        root = from_u64<Rt>(r);
        WideInt<2> square;
        mul(square, root, root);
        sub(rem, s, square);
        return;
    }
    int cut = digits - 36;
    if (cut % 2 != 0) ++cut;
    WideInt<N> top;
    shift_down(top, s, cut);
    WideInt<Rt> x = from_u64<Rt>(isqrt_two_limbs(top.at(1), top.at(0)) + 1);
    shift_up(x, x, cut / 2);
    const int root_digits = (digits + 1) / 2;
    for (int precision = 17; precision < root_digits; precision *= 2) {
        WideInt<N> quotient;
        divide(quotient, s, x);
        WideInt<N + 1> next;
        add(next, quotient, x);
        // next / 2: the limbs halved from the top, each odd limb passing
        // half a base down.
        uint64_t carry = 0;
        for (int i = next.size - 1; i >= 0; --i) {
            const uint64_t l = next.limb[i];
            next.limb[i] = l / 2 + carry;
            carry = (l & 1u) != 0 ? limb::kBase / 2 : 0;
        }
        trim(next);
        x = resized<Rt>(next);
    }
    WideInt<2 * Rt> square;
    mul(square, x, x);
    if (compare(square, s) > 0) {
        sub_small(x, x, 1);
        mul(square, x, x);
    }
    root = x;
    sub(rem, s, square);
}

}  // namespace wide
}  // namespace decima::internal::cr

#endif
