// The square root of an exact positive decimal, carried to 60 digits with a
// sticky digit: what decima_sqrt and decima_hypot round.
#ifndef DECIMA_CR_ARITH_SQUARE_ROOT_H
#define DECIMA_CR_ARITH_SQUARE_ROOT_H

#include "exact/decimal.h"

namespace decima::internal::cr {

struct RootDigits {
    WideInt<4> root;  // 10^59 <= root < 10^60
    int64_t exponent = 0;
    bool sticky = false;  // sqrt(v) lies strictly between root 10^exponent and (root + 1) 10^exponent
};

// sqrt(v) for v = s 10^e > 0: root 10^exponent <= sqrt(v) < (root + 1)
// 10^exponent with a 60-digit root, and sticky exactly when the first
// inequality is strict.
//
// s is moved by j digits (cut when j > 0, extended when j < 0) to
// s' = floor(s / 10^j) of 119 or 120 digits, with e + j even, and root =
// floor(sqrt(s')). Cutting does not change that floor: with s = s' 10^j + t,
// 0 <= t < 10^j, (root 10^(j/2))^2 <= s' 10^j <= s < (s' + 1) 10^j <=
// ((root + 1) 10^(j/2))^2. And sqrt(v) equals root 10^exponent exactly when
// t = 0 and s' = root^2, so the sticky digit is (t != 0 or s' != root^2).
// When sqrt(v) is representable (at most 58 digits), it is root 10^exponent,
// since root has 60 digits: exact roots are exact.
template <int N>
RootDigits sqrt_digits(const WideInt<N>& s, int64_t e) {
    const int count = wide::digit_count(s);
    int64_t j = count - 120;
    if ((e + j) % 2 != 0) ++j;
    WideInt<8> cut;
    bool dropped = false;
    if (j >= 0) {
        dropped = wide::shift_down(cut, s, static_cast<int>(j)) != Dropped::zero;
    } else {
        wide::shift_up(cut, wide::resized<8>(s), static_cast<int>(-j));
    }
    RootDigits out;
    WideInt<5> root;
    WideInt<8> rem;
    wide::isqrt(root, rem, cut);
    out.root = wide::resized<4>(root);
    out.exponent = (e + j) / 2;
    out.sticky = dropped || !rem.is_zero();
    return out;
}

}  // namespace decima::internal::cr

#endif
