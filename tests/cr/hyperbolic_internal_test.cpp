// The internals of the hyperbolic and gamma functions: the first stage's
// square root against exact squares, the first stage against the ball
// evaluation alone, byte for byte, on seeded random arguments of every
// kind (both are correctly rounded, so they agree wherever the first stage
// decides), and the precision that the hard cases needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "exact/decimal.h"
#include "gamma/gamma.h"
#include "hyperbolic/first_kernels.h"
#include "hyperbolic/hyperbolic.h"
#include "record/record.h"
#include "sweep_size.h"

namespace decima::internal::cr {
namespace {

using hyperbolic::Forward;
using hyperbolic::Inverse;

constexpr decima_rounding kModes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO, DECIMA_UPWARD,
                                      DECIMA_DOWNWARD};

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random records: 58 random digits (or a few), a leading exponent in a
// range, and a sign.
class Arguments {
public:
    explicit Arguments(uint64_t seed) : rng_(seed) {}

    std::string record(int low, int high, bool negative) {
        std::string digits(1, static_cast<char>('1' + rng_() % 9));
        const int count = rng_() % 4 == 0 ? static_cast<int>(rng_() % 6) : 57;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + rng_() % 10);
        const int e = low + static_cast<int>(rng_() % static_cast<uint64_t>(high - low + 1));
        return (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(e);
    }
    bool coin() { return rng_() % 2 == 0; }
    // 1 +- a few units of a digit far down: next to the zeros of acosh,
    // asech, lgamma and the poles of atanh, acoth.
    std::string near(int centre, bool below) {
        const int place = 8 + static_cast<int>(rng_() % 50);
        std::string frac(static_cast<size_t>(place), '0');
        frac.back() = static_cast<char>('1' + rng_() % 9);
        if (!below) return std::to_string(centre) + "." + frac;
        std::string nines(static_cast<size_t>(place), '9');
        nines.back() = static_cast<char>('0' + rng_() % 9);
        return std::to_string(centre - 1) + "." + nines;
    }

    // An argument of the kind that exercises f: the whole range, the usual
    // range, tiny and huge arguments, and the neighbourhoods of the special
    // points.
    std::string of(Forward f) {
        (void)f;
        switch (rng_() % 4) {
            case 0: return record(-9999, 9999, coin());
            case 1: return record(-8, 2, coin());
            case 2: return record(-70, -20, coin());
            default: return record(3, 4, coin());
        }
    }
    std::string of(Inverse f) {
        const int kind = static_cast<int>(rng_() % 4);
        switch (f) {
            case Inverse::asinh:
            case Inverse::acsch:
                return kind == 0 ? record(-9999, 9999, coin()) : kind == 1 ? record(-8, 8, coin()) : record(-70, 70, coin());
            case Inverse::acosh:
                return kind == 0 ? record(0, 9999, false) : kind == 1 ? record(0, 3, false) : near(1, false);
            case Inverse::atanh:
                return kind == 0 ? record(-9999, -1, coin()) : kind == 1 ? record(-8, -1, coin()) : (coin() ? "-" : "") + near(1, true);
            case Inverse::acoth:
                return kind == 0 ? record(0, 9999, coin()) : kind == 1 ? record(0, 70, coin()) : (coin() ? "-" : "") + near(1, false);
            case Inverse::asech:
                return kind == 0 ? record(-9999, -1, false) : kind == 1 ? record(-8, -1, false) : near(1, true);
        }
        return "1";
    }
    std::string of_gamma() {
        switch (rng_() % 6) {
            case 0: return record(-2, 2, false);
            case 1: return record(-9999, 9999, false);
            case 2: return record(-3, 2, true);
            case 3: return near(1 + static_cast<int>(rng_() % 2), coin());
            case 4: return record(-12, -5, coin());
            default: return record(2, 20, coin());
        }
    }

private:
    std::mt19937_64 rng_;
};

// The worst precision the ladder needed, for the report.
struct Worst {
    int digits = 0;
    long calls = 0;
    long beyond_first = 0;  // calls the first stage left undecided
    void add(const RetryStats& s) {
        if (s.evaluations == 0) return;  // rounded before any stage
        ++calls;
        if (s.evaluations > 1) ++beyond_first;
        digits = std::max(digits, s.decided_at == 0 ? 1000 : s.decided_at);
    }
};

template <class Call>
void compare_stages(const char* name, const std::string& text, Call call, Worst& worst) {
    const bcdnum a = decima_test::num(text);
    const Operand x = read_operand(a);
    const unsigned char markers = 0;
    for (const decima_rounding mode : kModes) {
        bcdnum staged{}, alone{};
        RetryStats stats;
        const int sb = call(x, mode, markers, &staged, &stats, 0);
        const int ab = call(x, mode, markers, &alone, nullptr, 1);
        EXPECT_TRUE(same(staged, alone) && sb == ab) << name << " of " << text << " in mode " << mode << ": "
                                                    << decima_test::show(staged) << " / " << decima_test::show(alone);
        worst.add(stats);
    }
}

TEST(HyperbolicStages, FirstStageAgreesWithTheBallEvaluation) {
    const uint64_t seed = decima_test::sweep_seed(20270104);
    Arguments args(seed);
    const long count = decima_test::sweep_count(40);
    const std::pair<const char*, Forward> forward[] = {{"sinh", Forward::sinh}, {"cosh", Forward::cosh},
                                                       {"tanh", Forward::tanh}, {"coth", Forward::coth},
                                                       {"sech", Forward::sech}, {"csch", Forward::csch}};
    const std::pair<const char*, Inverse> inverse[] = {{"asinh", Inverse::asinh}, {"acosh", Inverse::acosh},
                                                       {"atanh", Inverse::atanh}, {"acoth", Inverse::acoth},
                                                       {"asech", Inverse::asech}, {"acsch", Inverse::acsch}};
    std::map<std::string, Worst> worst;
    for (long n = 0; n < count; ++n) {
        for (const auto& [name, f] : forward) {
            compare_stages(name, args.of(f), [f = f](auto&&... a) { return hyperbolic::forward_rounded(f, a...); },
                           worst[name]);
        }
        for (const auto& [name, f] : inverse) {
            compare_stages(name, args.of(f), [f = f](auto&&... a) { return hyperbolic::inverse_rounded(f, a...); },
                           worst[name]);
        }
        compare_stages("lgamma", args.of_gamma(), [](auto&&... a) { return gamma::lgamma_rounded(a...); },
                       worst["lgamma"]);
        compare_stages("tgamma", args.of_gamma(), [](auto&&... a) { return gamma::tgamma_rounded(a...); },
                       worst["tgamma"]);
    }
    std::printf("first stage against the ball evaluation, seed %llu:\n", static_cast<unsigned long long>(seed));
    for (const auto& [name, w] : worst) {
        std::printf("%-6s %5ld calls through the stages, %4ld past the first, the worst decided at %d digits\n",
                    name.c_str(), w.calls, w.beyond_first, w.digits);
        EXPECT_LE(w.digits, kCapDigits) << name;
    }
}

// sqrt_first holds the exact root: (mid - rad)^2 <= v <= (mid + rad)^2,
// checked exactly for random exact v of every size.
TEST(HyperbolicKernels, SquareRootHoldsTheExactRoot) {
    std::mt19937_64 rng(decima_test::sweep_seed(777));
    const long count = decima_test::sweep_count(2000);
    for (long n = 0; n < count; ++n) {
        Decimal<4> v;
        for (int i = 0; i < 4; ++i) v.coefficient.limb[i] = rng() % limb::kBase;
        v.coefficient.size = 1 + static_cast<int>(rng() % 4);
        wide::trim(v.coefficient);
        if (v.coefficient.is_zero()) continue;
        v.exponent = static_cast<int64_t>(rng() % 20001) - 10000;
        const Ball s = hyperbolic::first::sqrt_first(ball::exact(v));
        ASSERT_FALSE(s.rad.is_infinite());
        const Decimal<kBallLimbs + 2> r = radius::decimal_of<kBallLimbs + 2>(s.rad);
        Decimal<kBallLimbs + 4> low, high;
        exact_sum(low, s.mid, negated(r));
        exact_sum(high, s.mid, r);
        Decimal<2 * kBallLimbs + 8> low2, high2;
        exact_product(low2, low, low);
        exact_product(high2, high, high);
        EXPECT_LE(exact_compare(low2, v), 0) << n;
        EXPECT_GE(exact_compare(high2, v), 0) << n;
        // And it is tight: within a few units of its 89th digit.
        EXPECT_LE(s.rad.e + wide::limb_digits(s.rad.m), s.mid.top() - 80) << n;
    }
}

// The precision at which each function's hard cases were decided, in every
// mode: recorded for the report, and bounded by what the functions'
// comments state. A case that the cap did not decide fails.
constexpr int kHardCaseBound = 144;

TEST(HyperbolicStages, HardCasesDecideWithinTheStatedPrecision) {
    const std::map<std::string, Forward> forward = {{"sinh", Forward::sinh}, {"cosh", Forward::cosh},
                                                    {"tanh", Forward::tanh}, {"coth", Forward::coth},
                                                    {"sech", Forward::sech}, {"csch", Forward::csch}};
    const std::map<std::string, Inverse> inverse = {{"asinh", Inverse::asinh}, {"acosh", Inverse::acosh},
                                                    {"atanh", Inverse::atanh}, {"acoth", Inverse::acoth},
                                                    {"asech", Inverse::asech}, {"acsch", Inverse::acsch}};
    std::ifstream in(DECIMA_CR_HARD_CASES);
    std::map<std::string, int> worst;
    std::map<std::string, int> count;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line.substr(0, line.find(" | ")));
        std::string fn, text;
        words >> fn >> text;
        const bool is_forward = forward.count(fn) != 0, is_inverse = inverse.count(fn) != 0;
        if (!is_forward && !is_inverse && fn != "lgamma" && fn != "tgamma") continue;
        const Operand x = read_operand(decima_test::num(text));
        for (const decima_rounding mode : kModes) {
            RetryStats stats;
            bcdnum r{};
            if (is_forward) {
                hyperbolic::forward_rounded(forward.at(fn), x, mode, 0, &r, &stats, 0);
            } else if (is_inverse) {
                hyperbolic::inverse_rounded(inverse.at(fn), x, mode, 0, &r, &stats, 0);
            } else if (fn == "lgamma") {
                gamma::lgamma_rounded(x, mode, 0, &r, &stats, 0);
            } else {
                gamma::tgamma_rounded(x, mode, 0, &r, &stats, 0);
            }
            if (stats.evaluations == 0) continue;  // rounded before any stage
            EXPECT_NE(stats.decided_at, 0) << fn << " of " << text;
            EXPECT_LE(stats.decided_at, kHardCaseBound) << fn << " of " << text;
            worst[fn] = std::max(worst[fn], stats.decided_at);
            ++count[fn];
        }
    }
    EXPECT_FALSE(count.empty());
    for (const auto& [fn, digits] : worst) {
        std::printf("%-6s %4d calls, the worst decided at %d digits\n", fn.c_str(), count[fn], digits);
    }
}

}  // namespace
}  // namespace decima::internal::cr
