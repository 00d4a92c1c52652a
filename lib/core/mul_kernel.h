// Core routines: the multiplication kernel, the digits of mulcore's window
// from one exact product in binary limbs. Its body is here for the callers
// that inline it (mul_kernel in mul_kernel.cpp, and mulcore and bcdmul in
// multiply.cpp): called across files, its operands and result went through
// memory and two calls, and bcdmul took a fifth longer.
//
// Why one product does: the window is 10 P - 9 r for the exact product P and
// a remainder r of P's even-digit part, and rounding P itself gives the
// window's digits except where a bracket of r decides, which the shortcut
// reads off the product and settles with a second product about once in 250.
//
// What the window holds. Let a and b be the integer mantissas (digits
// d0..d57, any of them 0..9), P = a b, and b_even the multiplier with its
// odd-numbered digits zeroed. The first pass adds the multiples of a for the
// even digits, a b_even, with a's last digit of a b_k at window position
// 67 + k; read with weight 10^(124 - position) that sum is a b_even exactly.
// Shifting positions 0..69 left multiplies its part of weight 10^55 and
// above by ten and leaves the rest, r = (a b_even) mod 10^55, where it was.
// The second pass adds a b_odd one place too high, 10 a b_odd. So the window
// holds V = 10 (a b_even - r) + r + 10 a b_odd = 10 P - 9 r, and mulcore
// returns
//   V >= 10^116:  R = floor((V + 5 10^58) / 10^59), adjust 1
//   otherwise:    R = floor((V + 5 10^57) / 10^58), adjust 0,
// R = 10^58 (rounded up to ten) becoming 10^57 with adjust one more. The
// exact branch computes V and does just that.
//
// The shortcut rounds P itself. Let k = 58 and adjust 1 when P >= 10^115,
// else k = 57 and adjust 0, and P + 5 10^(k-1) = R0 10^k + rho. Then
// R = R0 - [10 rho < 9 r]:
//   P >= 10^115, V >= 10^116: 10 P + 5 10^58 = R0 10^59 + 10 rho, and
//     subtracting 9 r < 10^59 lowers the quotient by one exactly when
//     10 rho < 9 r;
//   P >= 10^115, V < 10^116: then 10^116 <= 10 P < 10^116 + 9 r, so the
//     window's V + 5 10^57 lies in [10^116, 10^116 + 5 10^57) and R is ten,
//     10^57 with adjust 1; the shortcut has R0 = 10^57, adjust 1 and
//     rho >= 5 10^57, so 10 rho > 9 r: the same;
//   P < 10^115: 10 P + 5 10^57 = R0 10^58 + 10 rho, the same argument.
// As r < 10^55, rho >= 9 10^54 settles the bracket without r; only below
// (about one product in 250) is r formed, from a second product a b_even.
#ifndef DECIMA_CORE_MUL_KERNEL_H
#define DECIMA_CORE_MUL_KERNEL_H

#include "arith/kernel_limbs.h"
#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

namespace mul_detail {

template <class L>
class MulKernel {
public:
    using limb = typename L::limb;
    using wide = typename L::wide;
    static constexpr int N = L::kCount;
    static constexpr limb kBase = L::kBase;

    DECIMA_ALWAYS_INLINE static KernelDigits run(const PackedDigits& a_digits, const PackedDigits& b_digits,
                                                 KernelPath path) {
        limb a[N], b[N], p[2 * N];
        L::load(a_digits, a);
        L::load(b_digits, b);
        if (path == KernelPath::exact) {
            multiply(a, b, p);
            return exact_window(a, b_digits, p);
        }
        // p[0..N-1] = the top half of a b 10^12 (the bottom half is formed
        // only where it is read); p[0] below 10^(digits - 1) means a b <
        // 10^115.
        bool low_formed = false;
        if (!LimbProduct<L>::top_half(a, b, p)) {
            multiply(a, b, p);
            low_formed = true;
        }

        // The limbs hold a 10^6 and b 10^6, so the product is P 10^12: weight
        // 10^70 (k = 58) or 10^69 (k = 57) is 10^6 or 10^5 times the unit of
        // limb N - 1 of the 2N limbs, and rho >= 9 10^54 is (that limb's part
        // below the cut) >= 900. Nibbles above 9 make larger limbs, which
        // nothing overflows; the result is then decimal digits of no
        // particular meaning.
        const bool ten_or_more = p[0] >= kBase / 10;
        const limb cut = ten_or_more ? limb_power<L>(6) : limb_power<L>(5);
        limb& last = p[N - 1];
        last += cut / 2;
        const int adjust = ten_or_more ? 1 : 0;
        if (last < kBase && p[0] < (ten_or_more ? kBase : kBase / 10)) {
            // No carry out of the last limb (nearly every product): the
            // packed digits hold the rounding remainder `below` = last mod
            // cut as the 6 or 5 nibbles at the end of word 3, where packed
            // digits compare as their values do. Where it is 900 or more
            // (all but about one product in 250) there is no bracket to
            // settle, and the nibbles are cleared: no division finds them.
            PackedDigits digits = L::store(p);
            const uint64_t below_mask = ten_or_more ? 0xFFFFFF : 0xFFFFF;
            if ((digits.w[3] & below_mask) >= 0x900) {
                digits.w[3] &= ~below_mask;
                return {ten_or_more ? digits : shifted_left(digits, 1), adjust};
            }
        }
        // last % cut, with constant divisors.
        const limb below = ten_or_more ? last % limb_power<L>(6) : last % limb_power<L>(5);
        last -= below;
        carry_up(p, N - 1);
        // p[0..N-1] = R0 times 10^6 (or 10^5); the rounding remainder rho
        // is `below` units of limb N - 1 and the limbs after it.
        if (below < 900) {
            if (!low_formed) {
                limb full[2 * N];
                multiply(a, b, full);
                for (int i = N; i < 2 * N; ++i) p[i] = full[i];
            }
            if (ten_rho_below_nine_r(a, b_digits, below, p + N)) borrow_down(p, N - 1, cut);
        }

        if (p[0] >= (ten_or_more ? kBase : kBase / 10)) {
            // Rounded up to ten: 10^57 (also what a limb beyond the base of
            // nibbles above 9 becomes).
            return {one(), adjust + 1};
        }
        const PackedDigits digits = L::store(p);
        return {ten_or_more ? digits : shifted_left(digits, 1), adjust};
    }

private:
    static void multiply(const limb* a, const limb* b, limb* p) { LimbProduct<L>::full(a, b, p); }

    // Carries out of limbs 1..from (each at most one base too high) into p[0].
    static void carry_up(limb* p, int from) {
        for (int k = from; k >= 1 && p[k] >= kBase; --k) {
            p[k] -= kBase;
            ++p[k - 1];
        }
    }

    // p -= units at limb `at` (p at least that much).
    static void borrow_down(limb* p, int at, limb units) {
        if (p[at] >= units) {
            p[at] -= units;
            return;
        }
        p[at] += kBase - units;
        for (int k = at - 1; k >= 0; --k) {
            if (p[k]-- != 0) break;
            p[k] = kBase - 1;
        }
    }

    // (a b_even) 10^12 mod 10^67: the low N limbs and the low three digits
    // of limb N - 1 of that product (r 10^12, N + 1 limbs, first one
    // below 1000).
    static void low_of_even_product(const limb* a, const PackedDigits& b_digits, limb* r) {
        PackedDigits even = b_digits;
        for (uint64_t& w : even.w) w &= 0xF0F0F0F0F0F0F0F0u;
        limb b_even[N], q[2 * N];
        L::load(even, b_even);
        multiply(a, b_even, q);
        r[0] = q[N - 1] % 1000;
        for (int i = 0; i < N; ++i) r[1 + i] = q[N + i];
    }

    // 10 x - 9 y over n limbs (x and y below the base but for any first
    // limb), into out; returns the carry out of the first limb (negative
    // when 10 x < 9 y).
    static int64_t ten_minus_nine(const limb* x, const limb* y, int n, limb* out) {
        int64_t carry = 0;
        for (int k = n - 1; k >= 0; --k) {
            // 10 x - 9 y + carry + 9 base is non-negative and below 19 bases
            // plus a little.
            const uint64_t t = static_cast<uint64_t>(static_cast<int64_t>(10 * static_cast<uint64_t>(x[k])) -
                                                     static_cast<int64_t>(9 * static_cast<uint64_t>(y[k])) + carry +
                                                     9 * static_cast<int64_t>(kBase));
            out[k] = static_cast<limb>(t % kBase);
            carry = static_cast<int64_t>(t / kBase) - 9;
        }
        return carry;
    }

    // 10 rho < 9 r, with rho = below 10^64 + low (N limbs), all times 10^12.
    static bool ten_rho_below_nine_r(const limb* a, const PackedDigits& b_digits, limb below, const limb* low) {
        limb rho[N + 1], r[N + 1], diff[N + 1];
        rho[0] = below;
        for (int i = 0; i < N; ++i) rho[1 + i] = low[i];
        low_of_even_product(a, b_digits, r);
        return ten_minus_nine(rho, r, N + 1, diff) < 0;
    }

    // The window itself: V = 10 P - 9 r (V 10^12 in 2N limbs and the carry
    // above them), rounded at 10^71 or 10^70.
    static KernelDigits exact_window(const limb* a, const PackedDigits& b_digits, const limb* p) {
        limb r[2 * N] = {};
        low_of_even_product(a, b_digits, r + N - 1);
        limb v[2 * N];
        const int64_t top = ten_minus_nine(p, r, 2 * N, v);
        // V 10^12 = top 10^128 + v; top is 0..9 for decimal digits.
        limb above = static_cast<limb>(top);
        limb& last = v[N - 1];
        int adjust;
        PackedDigits digits;
        if (above != 0) {
            // V >= 10^116: R 10^7 = floor((V + 5 10^58) / 10^59) 10^71.
            last += limb_power<L>(7) / 2;
            last -= last % limb_power<L>(7);
            carry_up(v, N - 1);
            if (v[0] >= kBase) {
                v[0] -= kBase;
                ++above;
            }
            if (above >= 10) return {one(), 2};
            digits = shifted_right_one(L::store(v));
            digits.w[0] |= static_cast<uint64_t>(above) << 60;
            adjust = 1;
        } else {
            last += limb_power<L>(6) / 2;
            last -= last % limb_power<L>(6);
            carry_up(v, N - 1);
            if (v[0] >= kBase) return {one(), 1};
            digits = L::store(v);
            adjust = 0;
        }
        return {digits, adjust};
    }

    // 10^57: d0 = 1 and nothing else.
    static PackedDigits one() { return {{uint64_t{1} << 60, 0, 0, 0}}; }
};

}  // namespace mul_detail

DECIMA_INTERNAL_END

#endif
