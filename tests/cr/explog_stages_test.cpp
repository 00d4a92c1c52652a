// The stages of the exponentials and logarithms against each other: the
// fixed-point stages' balls against the ball evaluation at the largest
// precision (which must lie inside them, within the relative radius each
// stage claims), the later stages alone against the whole ladder in every
// mode, and the depth on the ladder that the committed hard cases need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bcd_text.h"
#include "explog/ball_stage.h"
#include "explog/exp_stage.h"
#include "explog/explog.h"
#include "explog/ln_stage.h"
#include "sweep_size.h"

namespace decima::internal::cr::explog {
namespace {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    uint64_t below(uint64_t n) { return next() % n; }
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1))); }

private:
    uint64_t state_;
};

// A finite operand with 58 random digits (or few: trailing zeros) and the
// leading digit at `exponent`.
Operand random_operand(Random& g, bool negative, int exponent) {
    Operand x;
    x.kind = Operand::Kind::finite;
    x.negative = negative;
    x.exponent = exponent;
    x.digits.limb[3] = 1000 + g.below(9000);
    for (int i = 0; i < 3; ++i) x.digits.limb[i] = g.below(4) == 0 ? 0 : g.below(limb::kBase);
    x.digits.size = 4;
    return x;
}

// The reference ball lies inside the first stage's: |mid - ref| + ref.rad
// <= rad, and the first stage's radius is within `relative` of its value.
void expect_holds(const Ball& first, const Ball& reference, Radius relative, const std::string& what) {
    Decimal<2 * kBallLimbs + 2> gap;
    exact_sum(gap, first.mid, negated(reference.mid));
    const Radius need = radius::add(radius::magnitude_up(gap), reference.rad);
    EXPECT_LE(radius::compare(need, first.rad), 0) << what;
    EXPECT_LE(radius::compare(first.rad, radius::mul(radius::magnitude_down(first.mid), relative)), 0) << what;
}

std::string describe(const char* f, const Operand& x) {
    std::ostringstream o;
    o << f << "(" << (x.negative ? "-" : "") << x.digits.limb[3];
    for (int i = 2; i >= 0; --i) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%018llu", static_cast<unsigned long long>(x.digits.limb[i]));
        o << buf;
    }
    o << "e" << x.unit_exponent() << ")";
    return o.str();
}

constexpr int kReference = kCapDigits;

// Both fixed-point stages on random arguments of every function: each must
// hold the ball evaluation at the cap inside its radius, and keep that
// radius within the relative bound it states.
template <int N>
void check_stages(Random& g, long count) {
    const int d = 18 * N - 3;  // the exponentials' stated bound is 10^-(18 N - 3)
    for (long n = 0; n < count; ++n) {
        // exp: |x| from 10^-61 to 23099.
        Operand x = random_operand(g, g.below(2) == 0, g.between(-61, 4));
        if (x.exponent == 4) x.digits.limb[3] = 1000 + g.below(1310);
        expect_holds(exp_stage<N>(x), exp_ball(ball::of_operand(x), kReference), Radius{1, -d}, describe("exp", x));
        // exp10: a non-integer x from 10^-62 to 9999.
        Operand t = random_operand(g, g.below(2) == 0, g.between(-62, 3));
        t.digits.limb[0] |= 1;  // a last digit of weight below 10^0
        expect_holds(exp10_stage<N>(t), exp10_ball(t, kReference), Radius{2, -d}, describe("exp10", t));
        // log, log10: the whole range, or next to 1.
        Operand y = random_operand(g, false, g.between(-9999, 9999));
        if (g.below(3) == 0) {
            y.exponent = g.below(2) == 0 ? 0 : -1;
            y.digits.limb[3] = y.exponent == 0 ? 1000 : 9999;
            y.digits.limb[2] = y.exponent == 0 ? g.below(10) : limb::kBase - 1 - g.below(10);
        }
        if (y.exponent == 0 && y.digits.limb[3] == 1000 && y.digits.limb[2] == 0 && y.digits.limb[1] == 0 &&
            y.digits.limb[0] == 0) {
            continue;  // ln 1
        }
        const LnStage stage = ln_stage<N>(y);
        expect_holds(stage.ln, ln_ball(stage, kReference), Radius{2, -(18 * N - 7)}, describe("log", y));
        expect_holds(log10_stage<N>(stage), log10_ball(stage, kReference), Radius{3, -(18 * N - 7)},
                     describe("log10", y));
        // pow: y ln x below 23100 in magnitude.
        Operand e = random_operand(g, g.below(2) == 0, g.between(-8, 1));
        const Ball t_ball = ball::mul(ball::of_operand(e), ln_ball(stage, kReference + 10), kReference + 10);
        if (radius::compare(radius::magnitude_up(t_ball.mid), Radius{23000, 0}) < 0 &&
            radius::compare(radius::magnitude_up(t_ball.mid), Radius{1, -60}) > 0) {
            expect_holds(pow_stage<N>(e, stage), exp_ball(t_ball, kReference), Radius{1, -(18 * N - 12)},
                         describe("pow", y) + " ^ " + describe("", e));
        }
    }
}

TEST(CrExplogStages, FixedPointStagesHoldTheReference) {
    Random g(decima_test::sweep_seed(12));
    check_stages<5>(g, decima_test::sweep_count(150));
    check_stages<8>(g, decima_test::sweep_count(100));
}

// The later stages alone (the ladder from its second rung, the second
// fixed-point stage; from its fourth, the ball evaluations) give what the
// whole ladder gives, in every mode.
TEST(CrExplogStages, LaterStagesAloneAgree) {
    Random g(decima_test::sweep_seed(13));
    const long count = decima_test::sweep_count(40);
    const decima_rounding modes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO, DECIMA_UPWARD,
                                     DECIMA_DOWNWARD};
    for (long n = 0; n < count; ++n) {
        const Operand e = random_operand(g, g.below(2) == 0, g.between(-20, 4));
        const Operand p = random_operand(g, false, g.between(-300, 300));
        const Operand q = random_operand(g, g.below(2) == 0, g.between(-3, 1));
        for (decima_rounding mode : modes) {
            for (int f = 0; f < 5; ++f) {
                for (int rung : {1, 3}) {
                    bcdnum whole{}, later{};
                    int a = 0, b = 0;
                    switch (f) {
                        case 0:
                            a = exp_rounded(e, mode, 0, &whole, nullptr, 0);
                            b = exp_rounded(e, mode, 0, &later, nullptr, rung);
                            break;
                        case 1:
                            a = exp10_rounded(e, mode, 0, &whole, nullptr, 0);
                            b = exp10_rounded(e, mode, 0, &later, nullptr, rung);
                            break;
                        case 2:
                            a = log_rounded(p, mode, 0, &whole, nullptr, 0);
                            b = log_rounded(p, mode, 0, &later, nullptr, rung);
                            break;
                        case 3:
                            a = log10_rounded(p, mode, 0, &whole, nullptr, 0);
                            b = log10_rounded(p, mode, 0, &later, nullptr, rung);
                            break;
                        default:
                            a = pow_rounded(p, q, mode, 0, &whole, nullptr, 0);
                            b = pow_rounded(p, q, mode, 0, &later, nullptr, rung);
                            break;
                    }
                    ASSERT_EQ(a, b) << "function " << f << " case " << n << " mode " << mode << " rung " << rung;
                    ASSERT_EQ(0, std::memcmp(&whole, &later, sizeof whole))
                        << "function " << f << " case " << n << " rung " << rung;
                }
            }
        }
    }
}

// Every hard case of these functions is decided by 144 digits (the bound
// the sources state): the deepest rung each function needed is printed.
TEST(CrExplogStages, HardCasesDepth) {
    std::ifstream in(DECIMA_CR_HARD_CASES);
    ASSERT_TRUE(in);
    std::map<std::string, int> deepest;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find(" | ")));
        std::string name;
        words >> name;
        if (name != "exp" && name != "exp10" && name != "log" && name != "log10" && name != "pow") continue;
        std::string a, b;
        words >> a >> b;
        auto operand = [](const std::string& w) {
            const size_t slash = w.find('/');
            const bcdnum r = slash == std::string::npos
                                 ? decima_test::num(w)
                                 : decima_test::num(w.substr(0, slash),
                                                    static_cast<unsigned>(std::stoul(w.substr(slash + 1), nullptr, 16)));
            return read_operand(r);
        };
        const Operand x = operand(a);
        for (decima_rounding mode : {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO, DECIMA_UPWARD,
                                     DECIMA_DOWNWARD}) {
            RetryStats stats;
            bcdnum r;
            if (name == "exp") exp_rounded(x, mode, 0, &r, &stats, 0);
            if (name == "exp10") exp10_rounded(x, mode, 0, &r, &stats, 0);
            if (name == "log") log_rounded(x, mode, 0, &r, &stats, 0);
            if (name == "log10") log10_rounded(x, mode, 0, &r, &stats, 0);
            if (name == "pow") pow_rounded(x, operand(b), mode, 0, &r, &stats, 0);
            if (stats.evaluations > 0) {
                EXPECT_NE(stats.decided_at, 0) << line.substr(0, 120);
                EXPECT_LE(stats.decided_at, 144) << line.substr(0, 120);
                deepest[name] = std::max(deepest[name], stats.decided_at);
            }
        }
    }
    for (const auto& [name, digits] : deepest) std::printf("%s: deepest %d digits\n", name.c_str(), digits);
    EXPECT_EQ(deepest.size(), 5u);
}

}  // namespace
}  // namespace decima::internal::cr::explog
