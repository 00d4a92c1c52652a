// Arithmetic substrate: DecimalLimbs, the fixed-point register of the digit
// loops (the logarithm's pseudo-division, the exponential's
// pseudo-multiplication, the rotation of sine and tangent, the arctangent's
// pseudo-division).
//
// A register is a non-negative integer of up to 18 N decimal digits, held as
// N limbs of 18 digits each (base 10^18 in 64-bit words, limb_arith.h),
// least significant limb first; the loops choose the unit of each register
// (10^-59 for the logarithm's Y, say). What the loops do most is add a
// register moved k decimal places towards its low end: that is an offset of
// k / 18 limbs and, for k % 18 != 0, one split of every limb by 10^(k % 18),
// a multiplication by a reciprocal fixed at compile time. Sums and
// differences carry between limbs in base 10^18; every limb stays below
// 10^18.
//
// The hot operations take the number of live limbs (Live) as a template
// argument: the source is below 10^(18 Live) (for a move by k places, the
// moved value is), so that they work only on the limbs a step can touch and
// their limb loops unroll; with_live_limbs turns a run-time count into one.
// A move by k places reads the source's limbs k / 18 .. k / 18 + Live, the
// last of them possibly the zero pad limb above the top, so Live may not
// exceed M - k / 18 for an M-limb source.
#ifndef DECIMA_ARITH_DECIMAL_LIMBS_H
#define DECIMA_ARITH_DECIMAL_LIMBS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/digit_words.h"
#include "arith/limb_arith.h"
#include "arith/packed_digits.h"

DECIMA_INTERNAL_BEGIN

// A move by k >= 0 decimal places towards the low end, prepared once for
// many registers: k / 18 whole limbs, then a split of every limb at
// 10^(k % 18) by a multiplication with the reciprocal.
class DecimalShift {
public:
    constexpr DecimalShift() : DecimalShift(0) {}
    constexpr explicit DecimalShift(int k)
        : places_(k),
          whole_(k / limb_arith::kLimbDigits),
          part_(k % limb_arith::kLimbDigits),
          multiplier_(part_ == 0 ? 0 : limb_arith::kReciprocals.of[part_].multiplier),
          rshift_(part_ == 0 ? 0 : limb_arith::kReciprocals.of[part_].shift),
          part_power_(limb_arith::kPowers.of[part_]),
          up_(limb_arith::kPowers.of[limb_arith::kLimbDigits - part_]) {}

    constexpr int places() const { return places_; }
    constexpr int whole_limbs() const { return whole_; }
    constexpr int part_digits() const { return part_; }

    // x = high 10^(k % 18) + low for a limb x (k % 18 != 0).
    constexpr limb_arith::Split split(uint64_t x) const {
        const uint64_t high = mul_high(x, multiplier_) >> rshift_;
        return {high, x - high * part_power_};
    }
    // Limb i of the moved value from the splits of limbs i + k / 18 and the
    // one above it.
    constexpr uint64_t join(const limb_arith::Split& at, const limb_arith::Split& above) const {
        return at.high + above.low * up_;
    }

private:
    int places_;
    int whole_;
    int part_;
    uint64_t multiplier_;
    int rshift_;
    uint64_t part_power_;
    uint64_t up_;
};

// The shifts by 0..Count-1 places, prepared at compile time.
template <int Count>
struct ShiftTable {
    DecimalShift by[Count];
};

template <int Count>
constexpr ShiftTable<Count> make_shift_table() {
    ShiftTable<Count> t{};
    for (int k = 0; k < Count; ++k) t.by[k] = DecimalShift(k);
    return t;
}

// f.template operator()<L>() for the run-time count 1 <= n <= Max, so that the
// limb loops inside f are unrolled for the count of live limbs.
template <int Max, typename F>
constexpr decltype(auto) with_live_limbs(int n, F&& f) {
    if constexpr (Max > 1) {
        if (n < Max) return with_live_limbs<Max - 1>(n, static_cast<F&&>(f));
    }
    return f.template operator()<Max>();
}

template <int N>
class DecimalLimbs {
public:
    static constexpr int kLimbs = N;
    static constexpr int kDigits = limb_arith::kLimbDigits * N;

    constexpr DecimalLimbs() : l_{} {}

    // Limbs needed for a value below 10^digits (0 for digits <= 0, at most N).
    static constexpr int limbs_for(int digits) {
        if (digits <= 0) return 0;
        const int n = (digits + limb_arith::kLimbDigits - 1) / limb_arith::kLimbDigits;
        return n < N ? n : N;
    }

    // 10^e for 0 <= e < kDigits.
    static constexpr DecimalLimbs power_of_ten(int e) {
        DecimalLimbs p;
        p.l_[e / limb_arith::kLimbDigits] = limb_arith::kPowers.of[e % limb_arith::kLimbDigits];
        return p;
    }

    // A register from limbs, least significant first (each below 10^18).
    static constexpr DecimalLimbs from_limbs(const uint64_t (&limbs)[N]) {
        DecimalLimbs p;
        for (int i = 0; i < N; ++i) p.l_[i] = limbs[i];
        return p;
    }

    // floor(m 10^weight) for the 58-digit integer m of a mantissa's digits
    // (nibbles above 9 read as 9), cut to kDigits digits.
    static constexpr DecimalLimbs from_mantissa(const PackedDigits& d, int weight) {
        static_assert(N >= 4, "a mantissa needs four limbs");
        using namespace limb_arith;
        // The four words read as a 64-digit number are m 10^6.
        uint64_t b[4];
        for (int i = 0; i < 4; ++i) b[i] = decimal_value(d.w[i]);
        DecimalLimbs v;
        const Split b2 = split(b[2], 2), b1 = split(b[1], 4), b0 = split(b[0], 6);
        v.l_[0] = b[3] + b2.low * kPowers.of[16];
        v.l_[1] = b2.high + b1.low * kPowers.of[14];
        v.l_[2] = b1.high + b0.low * kPowers.of[12];
        v.l_[3] = b0.high;
        if (weight >= 6) {
            v.shift_left(weight - 6);
        } else {
            v.shift_right(6 - weight);
        }
        return v;
    }

    constexpr uint64_t limb(int i) const { return l_[i]; }

    constexpr bool is_zero() const {
        for (int i = 0; i < N; ++i) {
            if (l_[i] != 0) return false;
        }
        return true;
    }

    // -1, 0 or +1 as this is below, equal to or above b.
    constexpr int compare(const DecimalLimbs& b) const {
        for (int i = N - 1; i >= 0; --i) {
            if (l_[i] != b.l_[i]) return l_[i] < b.l_[i] ? -1 : 1;
        }
        return 0;
    }
    constexpr bool less_than(const DecimalLimbs& b) const { return compare(b) < 0; }

    // this < 10^e (0 <= e < kDigits).
    constexpr bool below_power_of_ten(int e) const {
        const int i = e / limb_arith::kLimbDigits;
        for (int j = N - 1; j > i; --j) {
            if (l_[j] != 0) return false;
        }
        return l_[i] < limb_arith::kPowers.of[e % limb_arith::kLimbDigits];
    }

    // Number of decimal digits of the value (0 for zero).
    constexpr int digit_count() const {
        for (int i = N - 1; i >= 0; --i) {
            if (l_[i] != 0) {
                int n = 1;
                while (n < limb_arith::kLimbDigits && l_[i] >= limb_arith::kPowers.of[n]) ++n;
                return limb_arith::kLimbDigits * i + n;
            }
        }
        return 0;
    }

    // floor(this / 10^p) mod 10^w for 0 <= p < 18 N and 1 <= w <= 18: the
    // digits from weight 10^p up, read from the one or two limbs they lie in.
    DECIMA_ALWAYS_INLINE constexpr uint64_t digits(int p, int w) const {
        const int at = p / limb_arith::kLimbDigits;
        return limb_arith::digit_group(l_[at], l_[at + 1], p % limb_arith::kLimbDigits, w);
    }

    // The decimal digit of weight 10^e.
    constexpr int digit(int e) const {
        const uint64_t v = l_[e / limb_arith::kLimbDigits];
        const int r = e % limb_arith::kLimbDigits;
        const uint64_t above = r == 0 ? v : limb_arith::div_pow10(v, r);
        return static_cast<int>(above % 10);
    }

    // this += b, modulo 10^kDigits, for b below 10^(18 Live) (Live limbs of
    // b). Returns the carry out of the top limb.
    template <int Live, int M>
    constexpr uint64_t add(const DecimalLimbs<M>& b) {
        static_assert(Live <= N && Live <= M);
        uint64_t carry = 0;
#pragma GCC unroll 8
        for (int i = 0; i < Live; ++i) carry = limb_arith::add_limb(l_[i], b.limb(i), carry);
        return carry_from(Live, carry);
    }
    constexpr uint64_t add(const DecimalLimbs& b) { return add<N>(b); }

    // this -= b, modulo 10^kDigits, for b below 10^(18 Live). Returns the
    // borrow out of the top limb (1 when b was larger).
    template <int Live, int M>
    constexpr uint64_t sub(const DecimalLimbs<M>& b) {
        static_assert(Live <= N && Live <= M);
        uint64_t borrow = 0;
#pragma GCC unroll 8
        for (int i = 0; i < Live; ++i) borrow = limb_arith::sub_limb(l_[i], b.limb(i), borrow);
        return borrow_from(Live, borrow);
    }
    constexpr uint64_t sub(const DecimalLimbs& b) { return sub<N>(b); }

    // this += v 10^e (v 10^(e % 18) below 10^18), modulo 10^kDigits.
    constexpr uint64_t add_at(int e, uint64_t v) {
        const int i = e / limb_arith::kLimbDigits;
        return carry_from(i + 1,
                          limb_arith::add_limb(l_[i], v * limb_arith::kPowers.of[e % limb_arith::kLimbDigits], 0));
    }

    // this -= v 10^e (v 10^(e % 18) below 10^18), modulo 10^kDigits.
    constexpr uint64_t sub_at(int e, uint64_t v) {
        const int i = e / limb_arith::kLimbDigits;
        return borrow_from(i + 1,
                           limb_arith::sub_limb(l_[i], v * limb_arith::kPowers.of[e % limb_arith::kLimbDigits], 0));
    }

    // The moved value floor(src / 10^k) has at most Live limbs (Live <= M -
    // k / 18, so that the splits read no further than src's zero pad limb).
    //
    // this = floor(src / 10^k).
    template <int Live, int M>
    static constexpr DecimalLimbs shifted_right(const DecimalLimbs<M>& src, const DecimalShift& k) {
        DecimalLimbs out;
        out.combine_shifted<Live, 0>(src, k);
        return out;
    }
    // this += floor(src / 10^k), modulo 10^kDigits; src may be this
    // register. Returns the carry out of the top limb.
    template <int Live, int M>
    constexpr uint64_t add_shifted(const DecimalLimbs<M>& src, const DecimalShift& k) {
        return combine_shifted<Live, 1>(src, k);
    }
    // this -= floor(src / 10^k), modulo 10^kDigits; src is another register.
    // Returns the borrow out of the top limb.
    template <int Live, int M>
    constexpr uint64_t sub_shifted(const DecimalLimbs<M>& src, const DecimalShift& k) {
        return combine_shifted<Live, -1>(src, k);
    }

    // this = floor(this / 10^k).
    constexpr void shift_right(int k) {
        const DecimalShift shift(k);
        const int live = N - shift.whole_limbs();
        DecimalLimbs out;
        if (live > 0) {
            with_live_limbs<N>(live, [&]<int L>() { out.template combine_shifted<L, 0>(*this, shift); });
        }
        *this = out;
    }

    // this = this 10^k modulo 10^kDigits (k >= 0).
    constexpr void shift_left(int k) {
        using namespace limb_arith;
        const int q = k / kLimbDigits;
        const int r = k % kLimbDigits;
        if (q >= N) {
            *this = DecimalLimbs();
            return;
        }
        if (r == 0) {
            for (int i = N - 1; i >= q; --i) l_[i] = l_[i - q];
        } else {
            // Limb i takes the low 18 - r digits of limb i - q, moved up r
            // places, and the high r digits of limb i - q - 1.
            const DecimalShift down(kLimbDigits - r);
            const uint64_t up = kPowers.of[r];
            Split at = down.split(l_[N - 1 - q]);
            for (int i = N - 1; i >= q; --i) {
                const Split below = i - q - 1 >= 0 ? down.split(l_[i - q - 1]) : Split{0, 0};
                l_[i] = at.low * up + below.high;
                at = below;
            }
        }
        for (int i = 0; i < q; ++i) l_[i] = 0;
    }

    // this = this 10 modulo 10^kDigits; with Live < N, for a value whose
    // product stays below 10^(18 Live), only the low Live limbs are touched.
    template <int Live = N>
    constexpr void times_ten() {
        using namespace limb_arith;
        constexpr DecimalShift down(kLimbDigits - 1);
        uint64_t carry = 0;
#pragma GCC unroll 8
        for (int i = 0; i < Live; ++i) {
            const Split s = down.split(l_[i]);
            l_[i] = s.low * 10 + carry;
            carry = s.high;
        }
    }

    // this = this modulo 10^n (0 <= n <= kDigits).
    constexpr void keep_low_digits(int n) {
        const int i = n / limb_arith::kLimbDigits;
        if (i >= N) return;
        const int r = n % limb_arith::kLimbDigits;
        l_[i] = r == 0 ? 0 : limb_arith::split(l_[i], r).low;
        for (int j = i + 1; j < N; ++j) l_[j] = 0;
    }

    // this = this with its lowest n digits zero (0 <= n < 18).
    constexpr void clear_low_digits(int n) {
        if (n > 0) l_[0] -= limb_arith::split(l_[0], n).low;
    }

    // this -= c b for 0 <= c <= 9, modulo 10^kDigits; b has Live limbs.
    // Returns the borrow out of the top limb.
    template <int Live>
    constexpr uint64_t sub_multiple(const DecimalLimbs& b, uint64_t c) {
        uint64_t carry = 0;  // below 10
        uint64_t borrow = 0;
#pragma GCC unroll 8
        for (int i = 0; i < Live; ++i) {
            const limb_arith::Split p = limb_arith::split(c * b.l_[i] + carry, limb_arith::kLimbDigits);
            carry = p.high;
            borrow = limb_arith::sub_limb(l_[i], p.low, borrow);
        }
        for (int i = Live; i < N && (carry | borrow) != 0; ++i) {
            borrow = limb_arith::sub_limb(l_[i], carry, borrow);
            carry = 0;
        }
        return borrow | carry;
    }

    // this = this c modulo 10^kDigits, for 0 <= c <= 9.
    constexpr void times_small(uint64_t c) {
        uint64_t carry = 0;
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i) {
            const limb_arith::Split p = limb_arith::split(c * l_[i] + carry, limb_arith::kLimbDigits);
            l_[i] = p.low;
            carry = p.high;
        }
    }

    // this += c b for 0 <= c <= 20, modulo 10^kDigits; b has Live limbs.
    template <int Live, int M>
    constexpr void add_multiple(const DecimalLimbs<M>& b, int c) {
        static_assert(Live <= N && Live <= M);
        // At most nine at a time, so that a limb product and its carry stay
        // below 2^63.
        while (c > 0) {
            const uint64_t f = static_cast<uint64_t>(c > 9 ? 9 : c);
            c -= static_cast<int>(f);
            uint64_t carry = 0;  // below 10
            uint64_t bit = 0;
#pragma GCC unroll 8
            for (int i = 0; i < Live; ++i) {
                const limb_arith::Split p = limb_arith::split(f * b.limb(i) + carry, limb_arith::kLimbDigits);
                carry = p.high;
                bit = limb_arith::add_limb(l_[i], p.low, bit);
            }
            for (int i = Live; i < N && (carry | bit) != 0; ++i) {
                bit = limb_arith::add_limb(l_[i], carry, bit);
                carry = 0;
            }
        }
    }

    // The 58 digits of weights 10^top .. 10^(top - 57) as mantissa words
    // (digits above top are dropped, digits below 10^0 are zero).
    constexpr PackedDigits mantissa_from(int top) const {
        static_assert(N >= 4, "a mantissa needs four limbs");
        using namespace limb_arith;
        DecimalLimbs v = *this;
        if (top >= 57) {
            v.shift_right(top - 57);
        } else {
            v.shift_left(57 - top);
        }
        // v's low 58 digits: d57..d40 in limb 0, d39..d22 in limb 1,
        // d21..d4 in limb 2, d3..d0 in limb 3.
        const Split l2 = split(v.l_[2], 6), l1 = split(v.l_[1], 8), l0 = split(v.l_[0], 10);
        const uint64_t l3 = split(v.l_[3], 4).low;
        PackedDigits out{};
        out.w[0] = bcd16_digits(l3 * kPowers.of[12] + l2.high);
        out.w[1] = bcd16_digits(l2.low * kPowers.of[10] + l1.high);
        out.w[2] = bcd16_digits(l1.low * kPowers.of[8] + l0.high);
        out.w[3] = bcd16_digits(l0.low * kPowers.of[6]);
        return out;
    }

private:
    template <int>
    friend class DecimalLimbs;

    // Op 0: this = floor(src / 10^k) (this zero on entry); op 1: this +=
    // floor(src / 10^k); op -1: this -= floor(src / 10^k). Every source limb
    // is split once; limb i of the moved value is formed before limb i of
    // this is written, and only source limbs above it are read later, so src
    // may be this register for op 1.
    template <int Live, int Op, int M>
    constexpr uint64_t combine_shifted(const DecimalLimbs<M>& src, const DecimalShift& k) {
        static_assert(Live >= 1 && Live <= N && Live <= M);
        const int q = k.whole_limbs();
        uint64_t carry = 0;
        if (k.part_digits() == 0) {
#pragma GCC unroll 8
            for (int i = 0; i < Live; ++i) carry = apply<Op>(l_[i], src.l_[i + q], carry);
        } else {
            limb_arith::Split at = k.split(src.l_[q]);
#pragma GCC unroll 8
            for (int i = 0; i < Live; ++i) {
                const limb_arith::Split above = k.split(src.l_[i + q + 1]);
                carry = apply<Op>(l_[i], k.join(at, above), carry);
                at = above;
            }
        }
        if constexpr (Op > 0) return carry_from(Live, carry);
        if constexpr (Op < 0) return borrow_from(Live, carry);
        return 0;
    }

    template <int Op>
    static constexpr uint64_t apply(uint64_t& a, uint64_t v, uint64_t carry) {
        if constexpr (Op > 0) return limb_arith::add_limb(a, v, carry);
        if constexpr (Op < 0) return limb_arith::sub_limb(a, v, carry);
        a = v;
        return 0;
    }

    constexpr uint64_t carry_from(int i, uint64_t carry) {
        for (; carry != 0 && i < N; ++i) {
            l_[i] += 1;
            carry = l_[i] == limb_arith::kLimbBase ? 1 : 0;
            if (carry != 0) l_[i] = 0;
        }
        return carry;
    }

    constexpr uint64_t borrow_from(int i, uint64_t borrow) {
        for (; borrow != 0 && i < N; ++i) {
            borrow = l_[i] == 0 ? 1 : 0;
            l_[i] = borrow != 0 ? limb_arith::kLimbBase - 1 : l_[i] - 1;
        }
        return borrow;
    }

    // Limb N stays zero: the last split of a move may read it.
    uint64_t l_[N + 1];
};

DECIMA_INTERNAL_END

#endif
