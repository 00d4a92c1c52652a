// Out of a value and onto integers and places: to_double at the ends of the
// double range, to_integer at the limits of the integer types, floor, ceil,
// trunc, round, quantize, fmod, remainder, the integer power, atan2's range
// and the library's gamma.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "bcd_gamma.h"
#include "cxx_test_util.h"

using namespace decima_cxx_test;
using decima::condition;
using decima::rounding;
using decima_test::rep;

namespace {

// The largest value as text, 58 nines in all. Parsed, it carries no overflow marker, so it matches
// a saturated result under ==, which ignores markers, but not byte for byte.
const std::string kMax = "9." + rep('9', 57) + "e9999";

TEST(ToDouble, NearestTiesToEvenIntoTheSubnormals) {
    using L = std::numeric_limits<double>;
    struct Case {
        Decimal x;
        double want;
    };
    // The largest double ends in ...3157e308, and the midpoint to 2^1024 is about
    // 1.79769313486231581e308, so ...3158 still rounds down and ...3159 becomes infinity. Above
    // 2^53 doubles are 2 apart: 9007199254740995 lies halfway between ...994 and ...996 and goes
    // to ...996, whose significand is even.
    const Case cases[] = {
        {dec("0"), 0.0},
        {dec("0.1"), 0.1},
        {dec("-2.5e-7"), -2.5e-7},
        {dec("1.7976931348623157e308"), L::max()},
        {dec("1.7976931348623158e308"), L::max()},  // below the midpoint to the next power of two
        {dec("1.7976931348623159e308"), L::infinity()},
        {dec("-1e400"), -L::infinity()},
        {Decimal(kpmax), L::infinity()},
        {dec("2.2250738585072014e-308"), L::min()},
        {dec("4.9406564584124654e-324"), L::denorm_min()},
        {dec("2.4703282292062328e-324"), L::denorm_min()},  // above half the smallest subnormal
        {dec("2.4703282292062327e-324"), 0.0},              // below it
        {dec("-1e-400"), -0.0},
        {dec("1e-9999"), 0.0},
        {dec("9007199254740993"), 9007199254740992.0},  // 2^53 + 1: the tie goes to even
        {dec("9007199254740995"), 9007199254740996.0},
    };
    for (const Case& c : cases) {
        const double got = static_cast<double>(c.x);
        EXPECT_EQ(got, c.want) << decima_test::show(c.x.record());
        // 0.0 == -0.0 holds, so the comparison above cannot see a lost sign. The row for -1e-400,
        // which has to give -0.0, depends on this check.
        EXPECT_EQ(std::signbit(got), std::signbit(c.want)) << decima_test::show(c.x.record());
        EXPECT_EQ(decima::to_double(c.x), got);
    }
    // An error marker becomes NaN. It needs a check of its own because NaN never compares equal,
    // not even to itself.
    EXPECT_TRUE(std::isnan(decima::to_double(dec("0", BCD_ERR))));
    // Conditions accumulate until cleared, so each probe starts from an empty set. Otherwise the
    // table above, with its overflowing and underflowing rows, would satisfy the checks by itself.
    decima::clear_conditions();
    (void)dec("1e400").to_double();
    // Masking asks for the overflow bit alone and lets others be set beside it.
    EXPECT_NE(decima::conditions() & condition::overflow, condition{});
    decima::clear_conditions();
    (void)dec("4.9406564584124654e-324").to_double();
    EXPECT_NE(decima::conditions() & condition::underflow, condition{});
    decima::clear_conditions();
    (void)dec("0.5").to_double();
    // 0.5 is a power of two and converts exactly, so here the whole set has to be empty, inexact
    // included.
    EXPECT_EQ(decima::conditions(), condition{});
}

// Parses the text, sets any flags asked for and converts. The try form returns nullopt on failure,
// so limits and rejections can be checked in the same way, without exceptions.
template <class T>
std::optional<T> integer(const std::string& text, int flags = -1) {
    return decima::try_to_integer<T>(dec(text, flags));
}

TEST(ToInteger, ExactAtTheLimitsOfEachType) {
    EXPECT_EQ(integer<signed char>("127"), 127);
    EXPECT_EQ(integer<signed char>("-128"), -128);
    EXPECT_EQ(integer<signed char>("128"), std::nullopt);
    EXPECT_EQ(integer<signed char>("-129"), std::nullopt);
    EXPECT_EQ(integer<unsigned char>("255"), 255);
    EXPECT_EQ(integer<unsigned char>("256"), std::nullopt);
    EXPECT_EQ(integer<unsigned char>("-1"), std::nullopt);
    EXPECT_EQ(integer<short>("-32768"), -32768);
    EXPECT_EQ(integer<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The negative limit reaches one further than the positive one, so the range check depends on
    // the sign: 9223372036854775808 is accepted with a minus sign and rejected without.
    EXPECT_EQ(integer<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(integer<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(integer<std::int64_t>("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(integer<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(integer<std::uint64_t>("18446744073709551616"), std::nullopt);
    EXPECT_EQ(integer<std::uint64_t>("1e20"), std::nullopt);
    // The test for a whole number has to use the exponent: 1e2 stores a single nonzero digit yet
    // is the integer 100.
    EXPECT_EQ(integer<int>("1e2"), 100);
    EXPECT_EQ(integer<int>("0"), 0);
    EXPECT_EQ(integer<unsigned>("0", BCD_NEG), 0u);  // a zero is never negative
    // A fraction is refused, not truncated. Callers who want truncation have to apply trunc, floor
    // or round first.
    EXPECT_EQ(integer<int>("2.5"), std::nullopt);
    EXPECT_EQ(integer<int>("1e-9999"), std::nullopt);
    EXPECT_EQ(integer<int>("7", BCD_OVF), std::nullopt);  // a saturated value is no integer
    EXPECT_EQ(integer<int>("0", BCD_ERR), std::nullopt);
    EXPECT_EQ(decima::try_to_integer<int>(Decimal(kpmax)), std::nullopt);
    static_assert(decima::to_integer<long>(Decimal(-42)) == -42);
    EXPECT_EQ(decima::to_integer<unsigned short>(dec("65535")), 65535);
    // to_integer reports both failures, out of range and not whole, with the same exception type,
    // so a handler cannot tell them apart by type.
    EXPECT_THROW(decima::to_integer<unsigned short>(dec("65536")), std::out_of_range);
    EXPECT_THROW(decima::to_integer<int>(dec("0.5")), std::out_of_range);
}

// floor, ceil, trunc and round (halves away from zero) in every mode alike.
TEST(ToIntegralValue, FloorCeilTruncRound) {
    // With .5 appended this has 58 digits, the most a value can hold, so the input is exact.
    // Rounding up turns the final 7 into 8, which is why the expected text replaces the last
    // character.
    const std::string big = "123456789012345678901234567890123456789012345678901234567";  // 57 digits
    struct Case {
        std::string x, floor, ceil, trunc, round;
    };
    const Case cases[] = {
        {"2.5", "2", "3", "2", "3"},
        {"-2.5", "-3", "-2", "-2", "-3"},
        {"0.5", "0", "1", "0", "1"},
        {"-0.4", "-1", "0", "0", "0"},
        {"0.49", "0", "1", "0", "0"},
        {"1e-9999", "0", "1", "0", "0"},
        {"-1e-9999", "-1", "0", "0", "0"},
        {"0." + rep('9', 58), "0", "1", "0", "1"},
        {"9." + rep('9', 57), "9", "10", "9", "10"},
        {big + ".5", big, big.substr(0, 56) + "8", big, big.substr(0, 56) + "8"},
        {"7", "7", "7", "7", "7"},
        {"1e9999", "1e9999", "1e9999", "1e9999", "1e9999"},
        {"0", "0", "0", "0", "0"},
    };
    // The direction of these functions is fixed by their names, so the expected column is the same
    // in all three modes. A floor built on mode-dependent arithmetic would go wrong under upward.
    for (const rounding mode : {rounding::nearest_even, rounding::upward, rounding::library}) {
        const decima::rounding_scope scope{mode};
        for (const Case& c : cases) {
            const Decimal x = dec(c.x);
            // Cleared after parsing, so the check at the end of the loop body covers just the
            // rounding calls and the subtraction used for frac, which also has to be exact.
            decima::clear_conditions();
            EXPECT_TRUE(same_record(decima::floor(x), dec(c.floor))) << "floor " << c.x;
            EXPECT_TRUE(same_record(decima::ceil(x), dec(c.ceil))) << "ceil " << c.x;
            EXPECT_TRUE(same_record(decima::round(x), dec(c.round))) << "round " << c.x;
            if (mode != rounding::library) {  // under library trunc is bcdint, tested against it
                EXPECT_TRUE(same_record(decima::trunc(x), dec(c.trunc))) << "trunc " << c.x;
                EXPECT_TRUE(same_record(decima::frac(x), x - decima::trunc(x))) << "frac " << c.x;
            }
            EXPECT_EQ(decima::conditions(), condition{}) << c.x;  // no inexact, as std::floor
        }
    }
    // An invalid input passes through as invalid: the error marker survives the rounding instead
    // of turning into a plain 0.
    EXPECT_TRUE(same_record(decima::floor(decima::sqrt(-1)), dec("0", BCD_ERR)));
}

TEST(Quantize, PlacesAfterThePointInTheMode) {
    struct Case {
        const char* x;
        int places;
        rounding mode;
        std::string want;  // "invalid" for an invalid result
    };
    const auto even = rounding::nearest_even;
    // Negative places round to the left of the point: 1250 at -2 is 12.5 hundreds and goes to the
    // even 1200, 1350 to 1400. A result may hold 58 digits, so 123.456 fits with 55 places (3 +
    // 55) but not with 56. For 9e9999 at -10000 the unit is 1e10000, so rounding up leaves the
    // range.
    const Case cases[] = {
        {"1234.5678", 2, even, "1234.57"},
        {"2.345", 2, even, "2.34"},
        {"2.345", 2, rounding::nearest_away, "2.35"},
        {"2.345", 2, rounding::library, "2.35"},  // halves away from zero, as bcdround
        {"2.349", 2, rounding::toward_zero, "2.34"},
        {"-2.341", 2, rounding::downward, "-2.35"},
        {"0.004", 2, even, "0"},
        {"0.005", 2, even, "0"},
        {"0.005", 2, rounding::nearest_away, "0.01"},
        {"0.0051", 2, even, "0.01"},
        {"0.0001", 2, rounding::upward, "0.01"},
        {"-0.0001", 2, rounding::downward, "-0.01"},
        {"-0.0001", 2, rounding::upward, "0"},
        {"1250", -2, even, "1200"},
        {"1350", -2, even, "1400"},
        {"9e9999", -10000, even, "overflow"},
        {"123.456", 55, even, "123.456"},
        {"123.456", 56, even, "invalid"},  // 59 digits with 56 places
        {"1e50", 10, even, "invalid"},
        {"0", 20000, even, "0"},
        {"1e-9999", 9999, even, "1e-9999"},
    };
    for (const Case& c : cases) {
        // quantize takes its direction from the mode in force, not from an argument, so the scope
        // has to be in place before the call.
        const decima::rounding_scope scope{c.mode};
        const Decimal got = decima::quantize(dec(c.x), c.places);
        SCOPED_TRACE(std::string(c.x) + " to " + std::to_string(c.places) + " places");
        if (c.want == "invalid") {
            EXPECT_TRUE(same_record(got, dec("0", BCD_ERR)));
        } else if (c.want == "overflow") {
            EXPECT_TRUE(same_record(got, Decimal(kpmax)));
        } else {
            EXPECT_TRUE(same_record(got, dec(c.want)));
        }
    }
}

TEST(Remainders, FmodAndRemainderAreExact) {
    struct Case {
        const char *x, *y, *fmod, *remainder;
    };
    // fmod truncates the quotient and keeps the sign of x; remainder takes the nearest quotient: 8
    // / 3 is nearest 3, giving 8 - 9 = -1. For 1e9999 and 3 the quotient has 9999 digits and could
    // never be stored, yet the result is exactly 1, as every power of ten leaves 1 on division by
    // 3.
    const Case cases[] = {
        {"7", "3", "1", "1"},
        {"-7", "3", "-1", "-1"},
        {"7", "-3", "1", "1"},
        {"8", "3", "2", "-1"},
        {"7.5", "5", "2.5", "-2.5"},  // 1.5: the tie goes to the even quotient 2
        {"1e9999", "3", "1", "1"},
        {"0.3", "0.1", "0", "0"},
        {"1e-9999", "1e9999", "1e-9999", "1e-9999"},
    };
    for (const rounding mode : {rounding::nearest_even, rounding::library}) {
        const decima::rounding_scope scope{mode};
        for (const Case& c : cases) {
            EXPECT_TRUE(same_record(decima::fmod(dec(c.x), dec(c.y)), dec(c.fmod))) << c.x << " fmod " << c.y;
            EXPECT_TRUE(same_record(decima::remainder(dec(c.x), dec(c.y)), dec(c.remainder)))
                << c.x << " remainder " << c.y;
        }
        EXPECT_TRUE(decima::fmod(5, 0).is_domain_error());
        EXPECT_TRUE(decima::remainder(5, 0).is_domain_error());
    }
}

TEST(IntegerPower, ExactWheneverThePowerIsRepresentable) {
    struct Case {
        const char* x;
        long long n;
        std::string want;
    };
    // The ends of the range: 10^-10000 lies below 1e-9999 and gives 0, while 0.1^-10000 is
    // 10^10000 and saturates to kMax. 2^190 has 58 digits, so it still fits without rounding.
    const Case cases[] = {
        {"2", 3, "8"},
        {"1.1", 2, "1.21"},
        {"-2", 3, "-8"},
        {"2", -2, "0.25"},
        {"2", 0, "1"},
        {"0", 0, "1"},
        {"10", -9999, "1e-9999"},
        {"10", -10000, "0"},
        {"0.1", -10000, kMax},
        {"2", 190, "1569275433846670190958947355801916604025588861116008628224"},
    };
    for (const rounding mode : {rounding::nearest_even, rounding::library}) {
        const decima::rounding_scope scope{mode};
        for (const Case& c : cases) {
            EXPECT_EQ(decima::pow(dec(c.x), c.n), dec(c.want)) << c.x << "^" << c.n;
        }
    }
    // The library's own pow has no integer path.
    EXPECT_NE(decima::library::pow(Decimal(2), Decimal(3)), Decimal(8));
    // The type of the exponent selects the overload: a plain 3 gives exactly 8, while Decimal(3)
    // in the line above does not.
    EXPECT_EQ(decima::library::pow(Decimal(2), 3), Decimal(8));
}

TEST(Angles, Atan2HasTheRangeOfStdAtan2) {
    for (const rounding mode : {rounding::nearest_even, rounding::toward_zero, rounding::library}) {
        const decima::rounding_scope scope{mode};
        EXPECT_TRUE(same_record(decima::atan2(0, 0), bcdnum{}));
        EXPECT_TRUE(same_record(decima::atan2(0, 5), bcdnum{}));
        const Decimal pi = decima::atan2(0, -1);
        // The two bounds are neighbours with 56 decimals, while a value near 3 holds 57. That
        // leaves room for the last digit to differ between rounding modes.
        EXPECT_TRUE(pi > dec("3.14159265358979323846264338327950288419716939937510582097") &&
                    pi < dec("3.14159265358979323846264338327950288419716939937510582098"));
        // Here y comes first, so (-1, 0) points straight down at -pi/2. The lines that follow
        // order the other quadrants around it: -3pi/4 for (-1, -1), 3pi/4 for (1, -1) and -pi/4
        // for (-1, 1).
        EXPECT_TRUE(decima::atan2(-1, 0) < 0 && decima::atan2(-1, 0) > -pi);
        EXPECT_TRUE(decima::atan2(-1, -1) < decima::atan2(-1, 0) && decima::atan2(-1, -1) > -pi);
        EXPECT_TRUE(decima::atan2(1, -1) > decima::atan2(1, 0) && decima::atan2(1, -1) < pi);
        EXPECT_TRUE(decima::atan2(-1, 1) < 0 && decima::atan2(-1, 1) > decima::atan2(-1, 0));
        // polar_angle: x first, in [0, 2pi].
        EXPECT_TRUE(decima::polar_angle(1, -1) > pi && decima::polar_angle(1, -1) < 2 * pi);
        // The argument orders are opposite, but on the diagonal x equals y, so both functions have
        // to give the same pi/4.
        EXPECT_EQ(decima::polar_angle(1, 1), decima::atan2(1, 1));
    }
    const decima::rounding_scope library{rounding::library};
    EXPECT_TRUE(same_record(decima::atan2(0, -1), kpi));
    EXPECT_TRUE(same_record(decima::polar_angle(0, 0), kpio2));
}

// library::tgamma is decprobe's gamma, byte for byte, and the default one
// has the same poles.
TEST(Gamma, LibraryGammaIsDecprobesGamma) {
    // The list takes in the poles 0, -1 and -3300, arguments very close to the pole at 0, and
    // 6000, whose gamma is beyond the exponent range. Error and overflow records are compared as
    // well.
    std::vector<std::string> args = {"0.5",  "1.5",    "2.5",      "3.7",      "10",     "29.5",   "30.5",  "54",
                                     "55",   "100.5",  "-0.5",     "-2.5",     "1e-20",  "-1e-20", "1e-400", "171.5",
                                     "3000", "-3300.5", "0.999999", "-30.25", "0", "-1", "-3300", "6000"};
    // A constant seed repeats the sequence from run to run, though the distribution's output may
    // differ between standard libraries. The argument is kept as text, so a failure prints exactly
    // what was parsed.
    std::mt19937 random(31);
    for (int i = 0; i < 200; ++i) {
        args.push_back(std::to_string(std::uniform_real_distribution<double>(-60.0, 60.0)(random)));
    }
    for (const std::string& a : args) {
        const Decimal x = dec(a);
        bcdnum want{};
        decima_records::bcdgamma(&x.record(), &want);
        EXPECT_TRUE(same_record(decima::library::tgamma(x), want)) << a;
    }
    // The loop above may have raised conditions at its poles, so they are cleared before the
    // default gamma is checked: 4! = 24 has to be exact and raise nothing.
    decima::clear_conditions();
    EXPECT_EQ(decima::tgamma(5), 24);
    EXPECT_EQ(decima::conditions(), condition{});
    (void)decima::tgamma(-4);
    // The set was empty just before the call, so equality here shows that a pole raises its own
    // condition and no other.
    EXPECT_EQ(decima::conditions(), condition::pole);
}

}  // namespace
