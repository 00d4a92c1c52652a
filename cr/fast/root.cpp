#include "fast/root.h"

namespace decima::internal::cr::fast {

namespace {

constexpr uint64_t kChunk = limb::Limbs8::kBase;  // 10^8

// floor(sqrt(v)) for 0 < v < 2^62, by Newton's iteration from above: g =
// 2^ceil(bits / 2) exceeds the root, each step (g + v / g) / 2 stays at or
// above it and falls while above, and the first step that does not fall
// stands at the root.
uint64_t root_of_word(uint64_t v) {
    uint64_t g = uint64_t{1} << ((limb::bit_length(v) + 1) / 2);
    for (;;) {
        const uint64_t next = (g + v / g) / 2;
        if (next >= g) return g;
        g = next;
    }
}

// r -= v for v below 3 10^16: the new limb and what the limb above owes.
inline uint64_t take(uint64_t& r, uint64_t v) {
    const uint64_t high = v / kChunk;
    const uint64_t low = v - high * kChunk;
    const uint64_t borrow = r < low ? 1 : 0;
    r = r + borrow * kChunk - low;
    return high + borrow;
}

// r += v: the new limb and the carry (v below 3 10^8).
inline uint64_t give(uint64_t& r, uint64_t v) {
    const uint64_t sum = r + v;
    const uint64_t high = sum / kChunk;
    r = sum - high * kChunk;
    return high;
}

}  // namespace

IntegerRoot integer_root(const uint32_t* y) {
    // The remainder in place of Y's limbs: after chunk j it stands in
    // r[j-1 .. 2j-1] and the limbs of Y not yet brought down follow it.
    uint64_t r[16];
    for (int i = 0; i < 16; ++i) r[i] = y[i];
    IntegerRoot root;
    uint64_t twice[8];  // 2 t_i

    const uint64_t top = r[0] * kChunk + r[1];
    const uint64_t t1 = root_of_word(top);
    const uint64_t first_rem = top - t1 * t1;
    r[0] = first_rem / kChunk;
    r[1] = first_rem % kChunk;
    root.chunks[0] = static_cast<uint32_t>(t1);
    twice[0] = 2 * t1;

    for (int j = 1; j < 8; ++j) {
        // X in r[j-1 .. 2j+1]: limb r[k] weighs 10^(8 (2j + 1 - k)).
        const uint64_t xh = r[j - 1] * 1000000000000000000u + r[j] * 10000000000u + r[j + 1] * 100 + r[j + 2] / 1000000;
        const uint64_t dh = 200 * t1 + (j >= 2 ? 2 * uint64_t{root.chunks[1]} / 1000000 : 0);
        uint64_t t = xh / dh;
        if (t >= kChunk) t = kChunk - 1;
        if (j == 7 && t % 100000 >= 2) {
            // The last chunk's estimate is the chunk or one more; ending in
            // 2 or more units of 10^5 either way, its first three digits
            // (T's digits 56..58) stand and the digits after them are not
            // all zero.
            root.chunks[7] = static_cast<uint32_t>(t);
            root.inexact = true;
            return root;
        }
        // X -= (D + t) t: 2 t_i t at limb j + 1 + i, t^2 at limb 2j + 1.
        uint64_t owed = take(r[2 * j + 1], t * t);
        for (int i = j - 1; i >= 0; --i) owed = take(r[j + 1 + i], twice[i] * t + owed);
        owed = take(r[j], owed);
        bool negative = r[j - 1] < owed;
        r[j - 1] -= owed;  // wraps when negative; the steps back restore it
        while (negative) {
            // (D + t) t - (D + t - 1)(t - 1) = D + 2 t - 1 goes back.
            uint64_t carry = give(r[2 * j + 1], 2 * t - 1);
            for (int i = j - 1; i >= 0; --i) carry = give(r[j + 1 + i], twice[i] + carry);
            carry = give(r[j], carry);
            r[j - 1] += carry;
            negative = r[j - 1] > (uint64_t{1} << 63);  // still below zero
            --t;
        }
        root.chunks[j] = static_cast<uint32_t>(t);
        twice[j] = 2 * t;
    }
    uint64_t left = 0;
    for (int i = 6; i < 16; ++i) left |= r[i];
    root.inexact = left != 0;
    return root;
}

}  // namespace decima::internal::cr::fast
