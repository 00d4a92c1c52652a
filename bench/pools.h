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

// Operands per pool. A power of two: the benchmark loops walk a pool by
// masking a counter.
constexpr std::size_t kPoolSize = 256;
constexpr std::size_t kPoolMask = kPoolSize - 1;

// The degree of the measured polynomials; their coefficients are the
// kPolyDegree + 1 consecutive entries of the coefficient pool that start at
// the operand's index.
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
    count
};

// How a pool's values are drawn: x = s * m * 10^e with m a mantissa of 58
// uniform random digits in [1, 10) (first digit 1..9), e uniform in
// [min_exponent, max_exponent], s = +1, or +1 / -1 with equal chance for
// mixed_sign pools. A value whose magnitude lies outside
// [at_least, below) (a bound of zero is no bound) is drawn again.
struct PoolRule {
    Pool pool;
    const char* name;
    bool mixed_sign;
    int min_exponent;
    int max_exponent;
    double at_least;
    double below;
    std::size_t size;
    std::uint64_t seed;
};

// The one table of pool rules.
inline constexpr PoolRule kPoolRules[] = {
    // name            mixed  e from..to  |x| >= , < size                     seed
    {Pool::general, "general", true, -8, 8, 0, 0, kPoolSize, 101},
    {Pool::general2, "general2", true, -8, 8, 0, 0, kPoolSize, 102},
    {Pool::positive, "positive", false, -30, 30, 0, 0, kPoolSize, 103},
    {Pool::integral, "integral", true, -2, 30, 0, 0, kPoolSize, 104},
    {Pool::exp_arg, "exp_arg", true, -3, 1, 0, 0, kPoolSize, 105},
    {Pool::trig_arg, "trig_arg", true, -3, 0, 0, 0, kPoolSize, 106},
    {Pool::unit, "unit", true, -4, -1, 0, 0, kPoolSize, 107},
    {Pool::unit_positive, "unit_positive", false, -4, -1, 0, 0, kPoolSize, 108},
    {Pool::beyond_unit, "beyond_unit", true, 0, 3, 0, 0, kPoolSize, 109},
    {Pool::above_one, "above_one", false, 0, 3, 0, 0, kPoolSize, 110},
    {Pool::wide, "wide", true, -4, 4, 0, 0, kPoolSize, 111},
    {Pool::coefficients, "coefficients", true, -8, 8, 0, 0, kPoolSize + kPolyDegree, 112},
    {Pool::lgamma, "lgamma", false, 1, 2, 30, 0, kPoolSize, 113},
    {Pool::lgamma_small, "lgamma_small", false, -2, 1, 0, 30, kPoolSize, 114},
};
static_assert(sizeof kPoolRules / sizeof kPoolRules[0] == static_cast<std::size_t>(Pool::count));

// The digit counts of bcdround: n uniform in [kRoundMinDigits, kRoundMaxDigits].
constexpr int kRoundMinDigits = 1;
constexpr int kRoundMaxDigits = 57;
constexpr std::uint64_t kRoundDigitsSeed = 115;

const PoolRule& rule_of(Pool pool);

// The pool's values as decimal text ("-d.ddd...dE-e", 58 digits).
std::vector<std::string> pool_texts(const PoolRule& rule);

// The digit counts of bcdround, one per operand.
std::vector<int> round_digit_counts();

// The rule in words, for the tables: "±, 1E-8 ≤ |x| < 1E+9".
std::string describe(const PoolRule& rule);

}  // namespace decima_bench

#endif
