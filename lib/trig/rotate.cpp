// rottan: the tangent of a reduced angle by decimal pseudo-rotation, over
// decimal limbs.
#include "trig/rotate.h"

#include "core/core.h"
#include "core/decoded_constants.h"
#include "trig/rotation_counts.h"
#include "trig/rotation_registers.h"
#include "trig/rotation_start.h"
#include "trig/rotation_tail.h"
#include "trig/trig.h"

namespace decima {

namespace {

using namespace rotation;
using namespace limb_arith;

// Levels 4..21 of an angle up to pi/2, a turn at a time on registers held
// in machine words: S < 1.5 10^(62 + k) has at most five limbs at these
// levels (a sixth, zero, is read by the moves), X < 1.5 10^62 four, and the
// W of a turn, below 1.5 10^(62 - k), four up to level 8 and three after.
// X never falls below W (Y / X stays the tangent of an angle below pi/2)
// and never reaches 10^63, so the window's wrap never comes into play.
constexpr int kMiddleLast = kTailLevel - 1;
struct MiddlePair {
    uint64_t s[6];
    uint64_t x[4];
};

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
    for (int n = count; n > 0; --n) {
        uint64_t w[L];
        if constexpr (r == 0) {
            for (int j = 0; j < L; ++j) w[j] = s[Q + j];
        } else {
            Split at = kMove.split(s[Q]);
#pragma GCC unroll 4
            for (int j = 0; j < L; ++j) {
                const Split above = kMove.split(s[Q + j + 1]);
                w[j] = kMove.join(at, above);
                at = above;
            }
        }
        uint64_t carry = 0;
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) carry = add_limb(s[i], x[i], carry);
        s[4] += carry;
        uint64_t borrow = 0;
#pragma GCC unroll 4
        for (int i = 0; i < L; ++i) borrow = sub_limb(x[i], w[i], borrow);
        if constexpr (L < 4) x[3] -= borrow;
    }
    for (int i = 0; i < 6; ++i) p.s[i] = s[i];
    for (int i = 0; i < 4; ++i) p.x[i] = x[i];
}

// S times ten: five limbs, the top one below 10^16.
void move_level(MiddlePair& p) {
    constexpr DecimalShift down(kLimbDigits - 1);
    uint64_t carry = 0;
    for (int i = 0; i < 5; ++i) {
        const Split s = down.split(p.s[i]);
        p.s[i] = s.low * 10 + carry;
        carry = s.high;
    }
}

template <int K>
void turn_levels_from(MiddlePair& p, const int* counts) {
    if constexpr (K <= kMiddleLast) {
        turn_level<K>(p, counts[K]);
        move_level(p);
        turn_levels_from<K + 1>(p, counts);
    }
}

void turn_middle_levels(Pair& pair, const int* counts) {
    MiddlePair p{};
    for (int i = 0; i < 5; ++i) p.s[i] = pair.s.limb(i);
    for (int i = 0; i < 4; ++i) p.x[i] = pair.x.limb(i);
    turn_levels_from<kStartLevels>(p, counts);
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
// levels 4..21 a turn at a time in machine words, and levels 22..58 in
// closed form (rotation_tail.cpp), where the closed form decides the
// digits; the step-by-step form turns every rotation on its own.
Operand rottan(const Operand& theta, LoopForm form) {
    Counts counts;
    count_rotations(theta, form, counts);
    Pair p;
    if (form == LoopForm::fast && within_quarter_turn(theta)) {
        p = pair_before_tail(counts);
        const Tail tail = close_tail(p, counts);
        if (tail.decided) return divcore(x_operand(tail.x, counts.rotations), tail.y);
        turn_levels_one_by_one(p, counts.count, kTailLevel);
    } else {
        p = {Scaled(), Vector::power_of_ten(kXUnitsWeight)};  // X = 1, Y = 0
        turn_levels_one_by_one(p, counts.count, 0);
    }
    return divcore(x_operand(p.x, counts.rotations), y_operand(p.s));
}

Operand rottan(const Operand& theta) { return rottan(theta, LoopForm::fast); }

bcdnum rottan(const bcdnum& theta) { return encode(rottan(decode(theta), LoopForm::fast)); }

bcdnum rottan(const bcdnum& theta, LoopForm form) { return encode(rottan(decode(theta), form)); }

}  // namespace decima
