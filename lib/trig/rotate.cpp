// Trigonometric functions.
// rottan: the tangent of a reduced angle by decimal pseudo-rotation, over
// decimal limbs.
#include "trig/rotate.h"

#include "core/core.h"
#include "core/decoded_constants.h"
#include "trig/rotation_counts.h"
#include "trig/rotation_quotient.h"
#include "trig/rotation_registers.h"
#include "trig/rotation_start.h"
#include "trig/rotation_tail.h"
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

namespace {

using namespace rotation;
using namespace limb_arith;

// Levels 4..17 of an angle up to pi/2, a turn at a time on registers held
// in machine words: S < 1.5 10^(62 + k) has at most five limbs at these
// levels (a sixth, zero, is read by the moves; the fifth is zero up to level
// 9), X < 1.5 10^62 four, and the W of a turn, below 1.5 10^(62 - k), four
// up to level 8 and three after. X never falls below W (Y / X stays the
// tangent of an angle below pi/2) and never reaches 10^63, so the window's
// wrap never comes into play.
//
// Where W is S moved by a part of a limb (every level but 9), S's limbs are
// kept lazily: a turn adds X's limbs into them without carrying, and only
// the limbs below the move's whole limbs (limb 0 from level 10 on) are
// carried before W is read. Then W = floor(S / 10^2k) is still the sum of
// the joins of the splits, floor(s_j / 10^r) + (s_(j+1) mod 10^r) 10^(18-r):
// the limbs below limb Q carry no fraction into it, and for j > Q the part
// s_j 10^(18 (j - Q) - r) is whole. A limb starts a level below 10^18 + 93
// (see move_level) and takes at most eight additions below 10^18 before
// the level carries them all (and a ninth after), so it stays below 9.1
// 10^18 < 2^63, where the splits are exact. W's limbs are then below 10^18
// + 9.1 10^18 / 10^r < 1.1 10^18 (r >= 2), so X - W borrows at most two
// from a limb. The limbs above the ones that take X only ever receive
// carries, so they are never more than S's own limbs.
constexpr int kMiddleLast = kTailLevel - 1;
constexpr int kLazyTurns = 8;
struct MiddlePair {
    uint64_t s[6];
    uint64_t x[4];
};

// Carries S's four low limbs into the fifth: each limb below 2^63 sends at
// most nine up.
inline void carry_lazy_limbs(uint64_t* s) {
    for (int i = 0; i < 4; ++i) {
        const Split c = split(s[i], kLimbDigits);
        s[i] = c.low;
        s[i + 1] += c.high;
    }
}

// The turns of level K: W from S's limbs Q .. Q + L moved 2K - 18 Q places
// (a whole-limb move when that is zero), with the move's constants known
// to the compiler.
template <int K>
void turn_level(MiddlePair& p, int count) {
    constexpr int kPlaces = 2 * K;
    constexpr int Q = kPlaces / kLimbDigits;
    constexpr int r = kPlaces % kLimbDigits;
    constexpr int L = K <= 8 ? 4 : 3;  // W < 1.5 10^(62 - K)
    constexpr DecimalShift kMove(kPlaces);
    uint64_t s[6];
    uint64_t x[4];
    for (int i = 0; i < 6; ++i) s[i] = p.s[i];
    for (int i = 0; i < 4; ++i) x[i] = p.x[i];
    if constexpr (r == 0) {
        carry_lazy_limbs(s);
        for (int n = count; n > 0; --n) {
            uint64_t w[L];
            for (int j = 0; j < L; ++j) w[j] = s[Q + j];
            uint64_t carry = 0;
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) carry = add_limb(s[i], x[i], carry);
            s[4] += carry;
            uint64_t borrow = 0;
#pragma GCC unroll 4
            for (int i = 0; i < L; ++i) borrow = sub_limb(x[i], w[i], borrow);
            if constexpr (L < 4) x[3] -= borrow;
        }
    } else {
        constexpr int64_t kBase = static_cast<int64_t>(kLimbBase);
        const auto turn = [&]() __attribute__((always_inline)) {
            if constexpr (Q == 1) {
                // s_0 < 2 10^18: it was carried before the last addition.
                const uint64_t over = s[0] >= kLimbBase ? 1 : 0;
                s[0] -= mask_of(over) & kLimbBase;
                s[1] += over;
            }
            // Up to level 8 the fifth limb is zero: W's top limb is the
            // high part of the fourth.
            constexpr int kJoins = K <= 8 ? L - 1 : L;
            uint64_t w[L];
            Split at = kMove.split(s[Q]);
#pragma GCC unroll 4
            for (int j = 0; j < kJoins; ++j) {
                const Split above = kMove.split(s[Q + j + 1]);
                w[j] = kMove.join(at, above);
                at = above;
            }
            if constexpr (kJoins < L) w[L - 1] = at.high;
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) s[i] += x[i];
            // X -= W, each limb borrowing 0, 1 or 2; X stays positive, so
            // its top limb takes what is left.
            // The borrows are masks: t's sign bit, spread over the word.
            int64_t borrow = 0;
#pragma GCC unroll 4
            for (int i = 0; i < 3; ++i) {
                int64_t t = static_cast<int64_t>(x[i]) - static_cast<int64_t>(i < L ? w[i] : 0) - borrow;
                const int64_t first = t >> 63;  // -1 when t < 0
                t += first & kBase;
                const int64_t second = t >> 63;
                t += second & kBase;
                borrow = -(first + second);
                x[i] = static_cast<uint64_t>(t);
            }
            x[3] = static_cast<uint64_t>(static_cast<int64_t>(x[3]) - static_cast<int64_t>(L == 4 ? w[L - 1] : 0) -
                                         borrow);
        };
        const int lazy = count < kLazyTurns ? count : kLazyTurns;
        for (int n = lazy; n > 0; --n) turn();
        if (count > kLazyTurns) {
            carry_lazy_limbs(s);
            for (int n = count - kLazyTurns; n > 0; --n) turn();
        }
    }
    for (int i = 0; i < 6; ++i) p.s[i] = s[i];
    for (int i = 0; i < 4; ++i) p.x[i] = x[i];
}

// S times ten after level K: five limbs, the top one below 10^16, and four
// up to level 8 (S < 1.5 10^71 after the move). A lazy limb s below 2^63
// is 10^17 h + l with h < 93, and becomes 10 l plus the h of the limb below
// it: below 10^18 + 93, and S's value is kept.
template <int K>
void move_level(MiddlePair& p) {
    constexpr DecimalShift down(kLimbDigits - 1);
    constexpr int kLive = K <= 8 ? 4 : 5;
    uint64_t carry = 0;
    for (int i = 0; i < kLive; ++i) {
        const Split s = down.split(p.s[i]);
        p.s[i] = s.low * 10 + carry;
        carry = s.high;
    }
}

template <int K>
void turn_levels_from(MiddlePair& p, const int* counts) {
    if constexpr (K <= kMiddleLast) {
        turn_level<K>(p, counts[K]);
        move_level<K>(p);
        turn_levels_from<K + 1>(p, counts);
    }
}

void turn_middle_levels(Pair& pair, const int* counts) {
    MiddlePair p{};
    for (int i = 0; i < 5; ++i) p.s[i] = pair.s.limb(i);
    for (int i = 0; i < 4; ++i) p.x[i] = pair.x.limb(i);
    turn_levels_from<kStartLevels>(p, counts);
    carry_lazy_limbs(p.s);
    const uint64_t s[Scaled::kLimbs] = {p.s[0], p.s[1], p.s[2], p.s[3], p.s[4], 0, 0};
    pair.s = Scaled::from_limbs(s);
    pair.x = Vector::from_limbs(p.x);
}

// An angle whose pair the shortcuts take: 10^-3 <= theta <= kpio2 with a
// normalised mantissa (exponents below -3 are taken as -3). The raw
// nibbles are compared: reading those above 9 as 9 can only lower them.
bool within_quarter_turn(const Operand& theta) {
    if ((theta.digits.w[0] >> 60) == 0) return false;
    if (theta.exponent < 0) return true;
    if (theta.exponent > 0) return false;
    const PackedDigits& a = theta.digits;
    const PackedDigits& b = decoded::kpio2.digits;
    for (int i = 0; i < 4; ++i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    }
    return true;
}

}  // namespace

namespace rotation {

bool takes_shortcuts(const Operand& theta) { return within_quarter_turn(theta); }

Pair pair_before_tail(const Counts& counts) {
    Pair p = start_pair(counts.count);
    turn_middle_levels(p, counts.count);
    return p;
}

}  // namespace rotation

// rottan: tan theta, 10^-3 <= theta <= kpio2.
// For k = 0..58 the angle atan(10^-k) is taken from A as often as A stays
// non-negative, and each time the vector (X, Y) is turned by it and
// stretched by sqrt(1 + 10^-2k): Y' = Y + 10^-k X, X' = X - 10^-k Y. Then
// Y / X = tan(theta - A) throughout, and the last A < 10^-58 is dropped. S
// keeps Y 10^k, so that every addition into S has the same alignment and X
// is updated from S moved 2k places. Y and X are cut, not rounded, to 58
// digits; X is exactly 1 when one rotation was made in all. The quotient is
// divcore's. A's subtractions do not depend on the vector, so the counts
// per level come first and the rotations after them, in the same order.
//
// The fast form takes levels 0..3 as one exact product (rotation_start.h),
// levels 4..17 a turn at a time in machine words, and levels 18..58 in
// closed form (rotation_tail.cpp), where the closed form decides the
// digits; the step-by-step form turns every rotation on its own.
// Literal form: reference/trig/rotate.cpp, rottan.
Operand rottan(const Operand& theta, LoopForm form) {
    Counts counts;
    count_rotations(theta, form, counts);
    Pair p;
    if (form == LoopForm::fast && within_quarter_turn(theta)) {
        p = pair_before_tail(counts);
        const Tail tail = close_tail(p, counts);
        if (tail.decided) return rotation_quotient(tail.x, counts.rotations, tail.y, tail.y_top);
        turn_levels_one_by_one(p, counts.count, kTailLevel);
    } else {
        p = {Scaled(), Vector::power_of_ten(kXUnitsWeight)};  // X = 1, Y = 0
        turn_levels_one_by_one(p, counts.count, 0);
    }
    return divcore(x_operand(p.x, counts.rotations), y_operand(p.s));
}

DECIMA_INTERNAL_END
