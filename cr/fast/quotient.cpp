#include "fast/quotient.h"

#include <assert.h>

namespace decima::internal::cr::fast {

namespace {

constexpr uint64_t kBase = limb::kBase16;

// a < b for two-word numbers.
constexpr bool below(limb::Wide a, limb::Wide b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }

}  // namespace

MantissaQuotient mantissa_quotient(const limb::PackedDigits& a, const limb::PackedDigits& b) {
    MantissaQuotient q;
    q.scaled_down = a.w[0] != b.w[0]   ? a.w[0] > b.w[0]
                    : a.w[1] != b.w[1] ? a.w[1] > b.w[1]
                    : a.w[2] != b.w[2] ? a.w[2] > b.w[2]
                                       : a.w[3] >= b.w[3];
    uint64_t x[4], y[4];
    limb::word_values(q.scaled_down ? limb::shifted_right_one(a) : a, x);
    limb::word_values(b, y);
    const uint64_t f = kBase / (y[0] + 1);
    // v = f B, u = f A 10^64: limb 0 the most significant. The products of
    // a limb by f (at most 9) fit one word.
    uint64_t v[4], u[9];
    uint64_t carry = 0;
    for (int i = 3; i >= 0; --i) {
        const uint64_t t = y[i] * f + carry;
        carry = t / kBase;
        v[i] = t - carry * kBase;
    }
    assert(carry == 0 && v[0] >= kBase / 2);
    carry = 0;
    for (int i = 3; i >= 0; --i) {
        const uint64_t t = x[i] * f + carry;
        carry = t / kBase;
        u[i + 1] = t - carry * kBase;
    }
    u[0] = carry;
    for (int i = 5; i < 9; ++i) u[i] = 0;

    const limb::LimbDivisorIn<kBase> top(v[0]);
    for (int j = 1; j < 5; ++j) {
        // The partial remainder is u[j .. j+4], below V 10^16; the estimate
        // reads u[j], u[j+1] and u[j+2].
        uint64_t qhat;
        uint64_t rhat;
        bool rhat_small;  // rhat < 10^16
        if (u[j] >= v[0]) {
            // u[j] = v[0] (the remainder is below V 10^16): 10^16 - 1.
            qhat = kBase - 1;
            rhat = u[j + 1] + v[0];
            rhat_small = rhat < kBase;
        } else {
            const limb::Split s = top.divide(u[j], u[j + 1]);
            qhat = s.high;
            rhat = s.low;
            rhat_small = true;
        }
        while (rhat_small) {
            // qhat v[1] > rhat 10^16 + u[j+2]: one too large.
            const limb::Wide test = limb::product(rhat, kBase);
            const uint64_t low = test.low + u[j + 2];
            const limb::Wide bound{low, test.high + (low < test.low ? 1u : 0u)};
            if (!below(bound, limb::product(qhat, v[1]))) break;
            --qhat;
            rhat += v[0];
            rhat_small = rhat < kBase;
        }
        if (j == 4 && qhat % 100000 >= 2) {
            // The last limb's estimate is Q's or one more; ending in 2 or
            // more units of 10^5 either way, its first eleven digits (Q's
            // digits 48..58) stand and the digits after them are non-zero.
            q.limbs[3] = qhat;
            q.inexact = true;
            return q;
        }
        // u[j .. j+4] -= qhat V.
        uint64_t owed = 0;  // what limb i - 1 still owes
        for (int i = 3; i >= 0; --i) {
            limb::Wide p = limb::product(qhat, v[i]);
            p.low += owed;
            p.high += p.low < owed ? 1u : 0u;
            const limb::Split s = limb::split16(p);
            const uint64_t borrow = u[j + 1 + i] < s.low ? 1 : 0;
            u[j + 1 + i] = u[j + 1 + i] + borrow * kBase - s.low;
            owed = s.high + borrow;
        }
        if (u[j] < owed) {
            // One too large: V goes back, its carry out paying the rest.
            uint64_t c = 0;
            for (int i = 3; i >= 0; --i) {
                const uint64_t sum = u[j + 1 + i] + v[i] + c;
                c = sum >= kBase ? 1 : 0;
                u[j + 1 + i] = sum - c * kBase;
            }
            assert(u[j] + c == owed);
            --qhat;
        } else {
            assert(u[j] == owed);
        }
        u[j] = 0;
        q.limbs[j - 1] = qhat;
    }
    q.inexact = (u[5] | u[6] | u[7] | u[8]) != 0;
    return q;
}

}  // namespace decima::internal::cr::fast
