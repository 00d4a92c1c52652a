// The quotient that ends the rotation, Y / X read from the registers' limbs,
// against the same quotient of operands built from a plain digit model of
// the registers (one decimal digit per element): X's first non-zero digit of
// weight 10^61 or below and the 58 from it, Y's 58 digits from weight
// 10^y_top, then divcore. A fault in the reading of the limbs shows here as
// the digits or the exponent it got wrong.
#include "trig/rotation_quotient.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "core/core.h"
#include "core/decoded_constants.h"

using namespace decima::internal;

namespace {

// An integer as decimal digits, least significant first.
using Digits = std::vector<int>;

template <int N>
DecimalLimbs<N> limbs(const Digits& d) {
    uint64_t l[N] = {};
    for (int i = N - 1; i >= 0; --i) {
        for (int j = 17; j >= 0; --j) {
            const size_t at = static_cast<size_t>(18 * i + j);
            l[i] = l[i] * 10 + static_cast<uint64_t>(at < d.size() ? d[at] : 0);
        }
    }
    return DecimalLimbs<N>::from_limbs(l);
}

int digit(const Digits& d, int i) { return i >= 0 && i < static_cast<int>(d.size()) ? d[static_cast<size_t>(i)] : 0; }

// The operand of 58 digits from weight 10^top down with exponent e.
Operand operand_from(const Digits& d, int top, int e) {
    PackedDigits m{};
    for (int j = 0; j < 58; ++j) m.w[j / 16] |= static_cast<uint64_t>(digit(d, top - j)) << (60 - 4 * (j % 16));
    return finished(0, e, m);
}

// X (units 10^-62): its first non-zero digit from weight 10^61 down leads,
// the digits above are not X's; one rotation in all leaves X = 1.
Operand x_model(const Digits& x, int rotations) {
    if (rotations <= 1) return decoded::kp1;
    int top = 61;
    while (top >= 0 && digit(x, top) == 0) --top;
    return operand_from(x, top, top - 62);
}

// Y in units of 10^-75 with its first digit at weight 10^y_top.
Operand y_model(const Digits& y, int y_top) { return operand_from(y, y_top, y_top - 75); }

struct Case {
    std::string name;
    Digits x;
    int rotations;
    Digits y;
    int y_top;
};

// `lead` digits of X from weight 10^lead down (the first non-zero), junk in
// the digits above 10^61 when asked.
Digits x_digits(std::mt19937_64& rng, int lead, int shape, bool junk_above) {
    Digits d(72, 0);
    for (int i = 0; i <= lead; ++i)
        d[static_cast<size_t>(i)] = shape == 0 ? 9 : shape == 1 ? 0 : static_cast<int>(rng() % 10);
    d[static_cast<size_t>(lead)] = shape == 1 ? 1 : 1 + static_cast<int>(rng() % 9);
    if (junk_above) {
        for (int i = 62; i < 66; ++i) d[static_cast<size_t>(i)] = static_cast<int>(rng() % 10);
    }
    return d;
}

Digits y_digits(std::mt19937_64& rng, int top, int shape) {
    Digits d(90, 0);
    for (int i = 0; i <= top; ++i)
        d[static_cast<size_t>(i)] = shape == 0 ? 9 : shape == 1 ? 0 : static_cast<int>(rng() % 10);
    d[static_cast<size_t>(top)] = shape == 1 ? 1 : 1 + static_cast<int>(rng() % 9);
    return d;
}

void check(const Case& c) {
    const Operand got = rotation::rotation_quotient(limbs<4>(c.x), c.rotations, limbs<5>(c.y), c.y_top);
    const Operand want = divcore(x_model(c.x, c.rotations), y_model(c.y, c.y_top));
    const bcdnum g = encode(got), w = encode(want);
    EXPECT_TRUE(decima_test::same_bytes(g, w))
        << c.name << " (" << c.rotations << " rotations, Y from 10^" << c.y_top << ")\n   got " << decima_test::show(g)
        << "\n  want " << decima_test::show(w);
}

// Every place of X's first digit the limbs are read from (57..61) and the
// one below (the operand path), every place of Y's (71..75), in the shapes
// whose digits run across every limb boundary: all nines, a power of ten,
// random digits, with and without digits above X's window.
TEST(RotationQuotient, MatchesTheQuotientOfTheDigitModel) {
    std::mt19937_64 rng(20261233);
    for (int x_lead : {40, 56, 57, 58, 59, 60, 61}) {
        for (int y_top = 71; y_top <= 75; ++y_top) {
            for (int shape = 0; shape < 3; ++shape) {
                for (int rotations : {1, 2, 17}) {
                    for (int round = 0; round < (shape == 2 ? 20 : 1); ++round) {
                        const Digits x = x_digits(rng, x_lead, shape, round % 2 == 1);
                        const Digits y = y_digits(rng, y_top, (shape + round) % 3);
                        check({"X from 10^" + std::to_string(x_lead) + ", shape " + std::to_string(shape), x, rotations,
                               y, y_top});
                    }
                }
            }
        }
    }
}

}  // namespace
