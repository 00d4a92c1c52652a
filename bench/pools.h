// The operand pools of the benchmarks: which values each function is measured
// on. Every pool is drawn from its own fixed seed as decimal text, so that the
// pools, and the figures measured on them, are the same on every machine.
#ifndef DECIMA_BENCH_POOLS_H
#define DECIMA_BENCH_POOLS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace decima_bench {

// The two sizes of the pools. The small pools are the first operands of the
// large ones: each pool's values are one sequence drawn from its seed.
constexpr std::size_t kSmallOperands = 256;
constexpr std::size_t kLargeOperands = 32768;

// The degree of the measured polynomials; their coefficients are the
// kPolyDegree + 1 consecutive entries of the coefficient pool that start at
// the operand's index, so that pool holds kPolyDegree entries more.
constexpr int kPolyDegree = 10;

enum class Pool : unsigned char {
    general,
    general2,
    positive,
    integral,
    exp_arg,
    trig_arg,
    unit,
    unit_positive,
    beyond_unit,
    above_one,
    wide,
    coefficients,
    lgamma,
    lgamma_small,
    general3,
    gamma,
    huge,
    half_pi,
    count
};

constexpr std::size_t kPoolCount = static_cast<std::size_t>(Pool::count);

// How a pool's values are drawn (Draw::uniform): x = s * m * 10^e with m a
// mantissa of 58 uniform random digits in [1, 10) (first digit 1..9), e
// uniform in [min_exponent, max_exponent], s = +1, or +1 / -1 with equal
// chance for mixed_sign pools. A value whose magnitude lies outside
// [at_least, below) (a bound of zero is no bound) is drawn again.
//
// Draw::fixed: every entry is 1E+max_exponent. Draw::half_pi: the record
// nearest k pi/2, moved by u units of its last digit, with k = m 10^e (m
// uniform in [1, 10), e uniform in [min_exponent, max_exponent], k rounded
// to an integer of at least 1) and u uniform in [-kHalfPiUnits,
// kHalfPiUnits]: the neighbourhoods of the multiples of pi/2, where sin,
// cos and tan come close to a zero or a pole.
enum class Draw : unsigned char { uniform, fixed, half_pi };

constexpr int kHalfPiUnits = 1000;

struct PoolRule {
    Pool pool;
    const char* name;
    bool mixed_sign;
    int min_exponent;
    int max_exponent;
    double at_least;
    double below;
    std::size_t extra;  // entries beyond one per operand
    std::uint64_t seed;
    Draw draw = Draw::uniform;
};

// The one table of pool rules.
inline constexpr PoolRule kPoolRules[] = {
    // name                             mixed  e from..to  |x| >= , <  extra  seed
    {Pool::general, "general", true, -8, 8, 0, 0, 0, 101},
    {Pool::general2, "general2", true, -8, 8, 0, 0, 0, 102},
    {Pool::positive, "positive", false, -30, 30, 0, 0, 0, 103},
    {Pool::integral, "integral", true, -2, 30, 0, 0, 0, 104},
    {Pool::exp_arg, "exp_arg", true, -3, 1, 0, 0, 0, 105},
    {Pool::trig_arg, "trig_arg", true, -3, 0, 0, 0, 0, 106},
    {Pool::unit, "unit", true, -4, -1, 0, 0, 0, 107},
    {Pool::unit_positive, "unit_positive", false, -4, -1, 0, 0, 0, 108},
    {Pool::beyond_unit, "beyond_unit", true, 0, 3, 0, 0, 0, 109},
    {Pool::above_one, "above_one", false, 0, 3, 0, 0, 0, 110},
    {Pool::wide, "wide", true, -4, 4, 0, 0, 0, 111},
    {Pool::coefficients, "coefficients", true, -8, 8, 0, 0, kPolyDegree, 112},
    {Pool::lgamma, "lgamma", false, 1, 2, 30, 0, 0, 113},
    {Pool::lgamma_small, "lgamma_small", false, -2, 1, 0, 30, 0, 114},
    {Pool::general3, "general3", true, -8, 8, 0, 0, 0, 116},
    {Pool::gamma, "gamma", false, -2, 2, 0, 0, 0, 117},
    {Pool::huge, "huge", false, 9999, 9999, 0, 0, 0, 0, Draw::fixed},
    {Pool::half_pi, "half_pi", false, 0, 8, 0, 0, 0, 118, Draw::half_pi},
};
static_assert(sizeof kPoolRules / sizeof kPoolRules[0] == kPoolCount);

// The digit counts of bcdround: n uniform in [kRoundMinDigits, kRoundMaxDigits].
constexpr int kRoundMinDigits = 1;
constexpr int kRoundMaxDigits = 57;
constexpr std::uint64_t kRoundDigitsSeed = 115;

const PoolRule& rule_of(Pool pool);

// Entries of a pool for the given number of operands.
inline std::size_t pool_size(const PoolRule& rule, std::size_t operands) { return operands + rule.extra; }

// The pool's first pool_size(rule, operands) values as decimal text
// ("-d.ddd...dE-e", 58 digits).
std::vector<std::string> pool_texts(const PoolRule& rule, std::size_t operands);

// The digit counts of bcdround, one per operand.
std::vector<int> round_digit_counts(std::size_t operands);

// The rule in words, for the tables: "±, 1E-8 ≤ |x| < 1E+9".
std::string describe(const PoolRule& rule);

// splitmix64: a small generator whose sequence is fixed by its seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi] (the bias of the modulo is below 2^-50).
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // Uniform in [0, n) for n > 0.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t state_;
};

}  // namespace decima_bench

#endif
