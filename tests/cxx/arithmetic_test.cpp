// The value type: construction, operators and functions against the C
// functions byte for byte, the exact order, hashing, condition queries, the
// digit and exponent accessors, constants and numeric_limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "cxx_test_util.h"

using namespace decima_cxx_test;
using namespace decima::literals;
using decima_test::rep;

namespace {

// 58 digits packed two to a byte take 29 bytes, which leaves one for the flags and two for the
// exponent. Padding or an extra member would break both the size and the byte comparisons the
// tests below rest on.
static_assert(std::is_trivially_copyable_v<Decimal> && sizeof(Decimal) == 32);
static_assert(std::is_convertible_v<int, Decimal> && std::is_convertible_v<std::uint64_t, Decimal> &&
              std::is_convertible_v<signed char, Decimal> && std::is_convertible_v<unsigned short, Decimal>);
// Not even an explicit constructor takes a binary floating-point value, so a double has to go
// through Decimal::from_double, where the choice of digits is visible at the call.
static_assert(!std::is_convertible_v<double, Decimal> && !std::is_constructible_v<Decimal, double> &&
              !std::is_constructible_v<Decimal, float>);
// bool and the character types are integral in C++, so a plain integral constraint would let them
// in. signed char and unsigned char stay allowed above as small integers.
static_assert(!std::is_convertible_v<bool, Decimal> && !std::is_convertible_v<char, Decimal> &&
              !std::is_convertible_v<char8_t, Decimal> && !std::is_convertible_v<wchar_t, Decimal>);
// Not convertible but constructible means the constructor is explicit: text, and a raw record on
// the next line, become a Decimal only where the code asks for it.
static_assert(!std::is_convertible_v<std::string_view, Decimal> && std::is_constructible_v<Decimal, std::string_view>);
static_assert(!std::is_convertible_v<bcdnum, Decimal> && std::is_constructible_v<Decimal, bcdnum>);
static_assert(!std::is_convertible_v<Decimal, double> && !std::is_convertible_v<Decimal, bool>);
// Being inside a static_assert, this also proves that integer construction, the literal and the
// comparisons work in constant expressions.
static_assert(Decimal(5) == 5_dec && Decimal() == 0 && Decimal(-7) < Decimal(-6));

// Operands for the operators: ordinary values, the ends of the range,
// markers, a zero with flags and values whose sum cancels.
std::vector<Decimal> operands() {
    // The second argument of dec sets flags on the record. The entry with 56 zeros fills all 58
    // digits just above 1, and the 58 nines lie 1e-58 below 1, so subtracting them from 1 cancels
    // nearly everything. Adding 1 to 1e58 needs 59 digits and forces rounding.
    std::vector<Decimal> v = {
        dec("0"),          dec("1"),         dec("-1"),   dec("0.1"),    dec("3"),     dec("-2.5"),
        dec("1e-9999"),    dec("-1e9999"),   Decimal(kpmax), dec("0", BCD_NEG | BCD_ERR), dec("7", BCD_OVF),
        dec("1." + rep('0', 56) + "1"), dec("0." + rep('9', 58)), dec("1e58"), dec("123456789.987654321"),
    };
    RandomRecords random(13);
    // With the 15 fixed values this makes 40 operands, so the operator test runs 1600 ordered
    // pairs for each of its four operators. A longer list grows that cost quadratically.
    for (int i = 0; i < 25; ++i) v.push_back(Decimal(random.next()));
    return v;
}

TEST(Operators, AreTheCFunctionsBitForBit) {
    // Rounding is a mode in force while this scope object lives. The C functions are the reference
    // for the library mode, and another mode may round the last digit differently, so the scope
    // has to outlive all the comparisons.
    const decima::rounding_scope library{decima::rounding::library};
    using CBinary = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
    // One row ties a C function to the binary and the compound form of the same operator. The
    // lambdas capture nothing, so they convert to plain function pointers and one loop can drive
    // all the rows.
    struct Op {
        const char* name;
        CBinary c;
        Decimal (*op)(const Decimal&, const Decimal&);
        Decimal& (*assign)(Decimal&, const Decimal&);
    };
    const Op ops[] = {
        {"+", bcdadd, [](const Decimal& a, const Decimal& b) { return a + b; },
         [](Decimal& a, const Decimal& b) -> Decimal& { return a += b; }},
        {"-", bcdsub, [](const Decimal& a, const Decimal& b) { return a - b; },
         [](Decimal& a, const Decimal& b) -> Decimal& { return a -= b; }},
        {"*", bcdmul, [](const Decimal& a, const Decimal& b) { return a * b; },
         [](Decimal& a, const Decimal& b) -> Decimal& { return a *= b; }},
        {"/", bcddiv, [](const Decimal& a, const Decimal& b) { return a / b; },
         [](Decimal& a, const Decimal& b) -> Decimal& { return a /= b; }},
    };
    const std::vector<Decimal> values = operands();
    for (const Op& op : ops) {
        for (const Decimal& a : values) {
            for (const Decimal& b : values) {
                bcdnum want{};
                op.c(&a.record(), &b.record(), &want);
                // Comparing records rather than values also checks the flags: == ignores markers,
                // so it would miss a lost overflow or error marker.
                EXPECT_TRUE(same_record(op.op(a, b), want)) << decima_test::show(a.record()) << ' ' << op.name << ' '
                                                            << decima_test::show(b.record());
                Decimal x = a;
                // The compound form has to return its own left operand, not a copy, or chained
                // assignments would change a temporary. x is a fresh copy because the values are
                // used again for later pairs.
                EXPECT_EQ(&op.assign(x, b), &x);
                EXPECT_TRUE(same_record(x, want)) << op.name << '=';
                Decimal self = a;
                // Both operands and the destination are the same object here. An implementation
                // that wrote part of the result before it had finished reading the right operand
                // would fail, while the C reference below writes to a separate record.
                op.assign(self, self);
                bcdnum want_self{};
                op.c(&a.record(), &a.record(), &want_self);
                EXPECT_TRUE(same_record(self, want_self)) << "x " << op.name << "= x";
            }
        }
    }
    // Integers convert on either side.
    EXPECT_TRUE(same_record(dec("0.1") * 3, dec("0.3")));
    // The int stands on the left, where a member operator of Decimal could not be found, so the
    // operator has to accept conversion of both operands.
    EXPECT_TRUE(same_record(1 - dec("0.25"), dec("0.75")));
}

TEST(Operators, SignAndCopyAreTheCSignOperations) {
    RandomRecords random(17);
    // The fixed records cover what random ones may miss: the all-zero record, a zero with its sign
    // flag set and a negative value that also carries an error marker.
    std::vector<bcdnum> records = {bcdnum{}, dec("0", BCD_NEG).record(), dec("-2.5", BCD_NEG | BCD_ERR).record()};
    for (int i = 0; i < 200; ++i) records.push_back(random.any());
    for (const bcdnum& r : records) {
        const Decimal x(r);
        bcdnum want{};
        bcdchs(&r, &want);
        EXPECT_TRUE(same_record(-x, want));
        // Unary plus has to hand back the record untouched, markers and the sign of a zero
        // included.
        EXPECT_TRUE(same_record(+x, r));
        bcdabs(&r, &want);
        EXPECT_TRUE(same_record(decima::abs(x), want));
        if (!x.is_zero()) {  // a zero keeps its sign under bcdneg, -abs clears it
            bcdneg(&r, &want);
            EXPECT_TRUE(same_record(-decima::abs(x), want));
        }
        Decimal copy = x;
        EXPECT_TRUE(same_record(copy, r));
    }
    // A default-constructed Decimal has defined contents: the all-zero record, which is the value
    // 0 without flags.
    EXPECT_TRUE(same_record(Decimal(), bcdnum{}));
}

TEST(Functions, AreTheCFunctionsBitForBit) {
    // Matching the C results down to the last digit needs the library rounding mode for the whole
    // test, as with the operators.
    const decima::rounding_scope library{decima::rounding::library};
    using CUnary = void (*)(const bcdnum*, bcdnum*);
    struct Unary {
        const char* name;
        Decimal (*f)(const Decimal&);
        CUnary c;
    };
    // Most pairs share a name, but exp10 is bcdten2x, trunc is bcdint and exponent_of is bcde2f. A
    // new wrapper with this signature is covered by adding a row.
    const Unary unary[] = {
        {"abs", decima::abs, bcdabs},       {"sqrt", decima::sqrt, bcdsqrt},   {"exp", decima::exp, bcdexp},
        {"exp10", decima::exp10, bcdten2x}, {"log", decima::log, bcdlog},      {"log10", decima::log10, bcdlog10},
        {"sin", decima::sin, bcdsin},       {"cos", decima::cos, bcdcos},      {"tan", decima::tan, bcdtan},
        {"cot", decima::cot, bcdcot},       {"sec", decima::sec, bcdsec},      {"csc", decima::csc, bcdcsc},
        {"sin2", decima::sin2, bcdsin2},    {"asin", decima::asin, bcdasin},   {"acos", decima::acos, bcdacos},
        {"atan", decima::atan, bcdatan},    {"acot", decima::acot, bcdacot},   {"asec", decima::asec, bcdasec},
        {"acsc", decima::acsc, bcdacsc},    {"sinh", decima::sinh, bcdsinh},   {"cosh", decima::cosh, bcdcosh},
        {"tanh", decima::tanh, bcdtanh},    {"coth", decima::coth, bcdcoth},   {"sech", decima::sech, bcdsech},
        {"csch", decima::csch, bcdcsch},    {"asinh", decima::asinh, bcdasinh}, {"acosh", decima::acosh, bcdacosh},
        {"atanh", decima::atanh, bcdatanh}, {"acoth", decima::acoth, bcdacoth}, {"asech", decima::asech, bcdasech},
        {"acsch", decima::acsch, bcdacsch}, {"lgamma", decima::lgamma, bcdlgamma}, {"trunc", decima::trunc, bcdint},
        {"frac", decima::frac, bcdfrac},    {"exponent_of", decima::exponent_of, bcde2f},
    };
    // Several arguments lie outside the domain of some functions, such as -0.5 for sqrt, 0 for log
    // and 2 for asin. That is intended: the error and overflow records have to match the C ones
    // too.
    const Decimal args[] = {dec("0"),   dec("0.5"),   dec("-0.5"), dec("1"),      dec("-1"),    dec("2"),
                            dec("-3.75"), dec("12.345"), dec("1e-20"), dec("1e300"), dec("0.99"), dec("40.5")};
    for (const Unary& u : unary) {
        for (const Decimal& x : args) {
            bcdnum want{};
            u.c(&x.record(), &want);
            EXPECT_TRUE(same_record(u.f(x), want)) << u.name << '(' << decima_test::show(x.record()) << ')';
        }
    }
    for (const Decimal& x : args) {
        for (const Decimal& y : args) {
            bcdnum want{};
            bcdpow(&x.record(), &y.record(), &want);
            EXPECT_TRUE(same_record(decima::pow(x, y), want));
            bcdhypot(&x.record(), &y.record(), &want);
            EXPECT_TRUE(same_record(decima::hypot(x, y), want));
            // x first, as bcdatan2 takes it.
            bcdatan2(&x.record(), &y.record(), &want);
            EXPECT_TRUE(same_record(decima::polar_angle(x, y), want));
            EXPECT_EQ(decima::coarse_compare(x, y), bcdcmp(&x.record(), &y.record()));
        }
        // The digit counts run past both ends of what a 58-digit value can hold, so the wrapper
        // has to pass -1 and 100 through and give what bcdround gives. Note that bcdround takes
        // the destination before the count.
        for (int n : {-1, 0, 1, 2, 5, 57, 58, 100}) {
            bcdnum want{};
            bcdround(&x.record(), &want, n);
            EXPECT_TRUE(same_record(decima::round_digits(x, n), want)) << n;
        }
    }
}

TEST(Functions, PolarAngleIsBcdatan2UnderLibrary) {
    const decima::rounding_scope library{decima::rounding::library};
    // The origin has no angle, and this function answers pi/2 there, unlike decima::atan2, which
    // gives 0. Code that swaps one for the other changes results at the origin.
    EXPECT_TRUE(same_record(decima::polar_angle(0, 0), kpio2));
    EXPECT_TRUE(same_record(decima::polar_angle(0, 1), kpio2));
    EXPECT_TRUE(same_record(decima::polar_angle(-1, 0), kpi));
    EXPECT_GT(decima::polar_angle(1, -1), Decimal(kpi));  // below the x axis: above pi, not negative
}

TEST(Functions, PolyTakesTheCoefficientsInAscendingOrder) {
    const decima::rounding_scope library{decima::rounding::library};
    const std::array<Decimal, 3> c = {1, 2, 3};  // 1 + 2x + 3x^2
    const Decimal x = dec("0.5");
    // bcdpoly reads a contiguous array of raw records, and its last argument is the degree, 2, not
    // the number of coefficients, 3.
    bcdnum records[3] = {c[0].record(), c[1].record(), c[2].record()};
    bcdnum want{};
    bcdpoly(records, &x.record(), &want, 2);
    EXPECT_TRUE(same_record(decima::poly(x, c), want));
    // By hand: 1 + 2 * 0.5 + 3 * 0.25 = 2.75. Reading the coefficients in the opposite order would
    // give 3 + 1 + 0.25 = 4.25.
    EXPECT_EQ(decima::poly(x, c), dec("2.75"));
    const std::vector<Decimal> one = {dec("4.5")};
    EXPECT_TRUE(same_record(decima::poly(x, one), dec("4.5")));
    // No coefficients give the zero record. The C call takes a degree, which for an empty list
    // would be -1, so the wrapper has to settle this case itself.
    EXPECT_TRUE(same_record(decima::poly(x, std::span<const Decimal>()), bcdnum{}));
}

TEST(Comparison, IsByExactValueIgnoringMarkers) {
    const std::string nines58 = "0." + rep('9', 58);
    struct Case {
        Decimal a;
        Decimal b;
        // The order is weak rather than strong because equivalent values can have different bytes:
        // markers, the sign of a zero and leading zero digits do not count.
        std::weak_ordering want;
    };
    const auto less = std::weak_ordering::less;
    const auto equal = std::weak_ordering::equivalent;
    const auto greater = std::weak_ordering::greater;
    // The last row holds the digits 0, 1, 5 with exponent 1, that is 0.15 * 10 = 1.5, so comparing
    // exponents before allowing for leading zeros would rank it above 1.5. The pairs with
    // exponents of 5000 differ by 10000 decades, too far to align digits within 58 places.
    const Case cases[] = {
        {dec("2"), dec("3"), less},
        {dec("-2"), dec("-3"), greater},
        {dec("1"), dec(nines58), greater},  // bcdcmp finds these equal
        {dec("1"), dec("1." + rep('0', 56) + "1"), less},
        {dec("0"), dec("0", BCD_ERR), equal},
        {dec("0"), dec("0", BCD_NEG), equal},
        {Decimal(bcdnum{0, {0x12, 0x34}, {0x00, 0x77}}), dec("0"), equal},  // zero by its leading byte
        {dec("0"), dec("1e-9999"), less},
        {dec("-1e-9999"), dec("0"), less},
        {Decimal(kpmax), std::numeric_limits<Decimal>::max(), equal},
        {dec("2.5", BCD_ERR), dec("2.5"), equal},
        {dec("1e58"), dec("1"), greater},
        {dec("-1e58"), dec("1"), less},
        {dec("1e5000"), dec("1e-5000"), greater},
        {dec("-1e-5000"), dec("-1e5000"), greater},
        {dec("1.5e3"), dec("1.5e-3"), greater},
        {dec("9.9e2"), dec("1e3"), less},
        // A record whose leading digit is zero is the value it denotes.
        {Decimal(bcdnum{0, {0x00, 0x01}, {0x01, 0x50}}), dec("1.5"), equal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(decima_test::show(c.a.record()) + " vs " + decima_test::show(c.b.record()));
        EXPECT_EQ(c.a <=> c.b, c.want);
        // Comparing 0 with an ordering reverses it, so less becomes greater and equivalent stays.
        // This checks that swapping the operands gives the mirrored answer.
        EXPECT_EQ(c.b <=> c.a, 0 <=> (c.a <=> c.b));
        EXPECT_EQ(c.a == c.b, c.want == equal);
        EXPECT_EQ(c.a < c.b, c.want == less);
        if (c.want == equal) {
            // Hash containers need equal values to hash alike. Hashing the raw bytes would fail
            // here, since several equal pairs differ in flags or in the placing of their digits.
            EXPECT_EQ(std::hash<Decimal>{}(c.a), std::hash<Decimal>{}(c.b));
        }
    }
    // The same pair that the exact order tells apart: the coarse comparison follows bcdcmp and
    // calls them equal, so it cannot stand in for the operators.
    EXPECT_EQ(decima::coarse_compare(dec("1"), dec(nines58)), 0);
    EXPECT_EQ(std::max(dec("1"), dec(nines58)), dec("1"));
}

TEST(Comparison, HashSetsHoldOneEntryPerValue) {
    std::unordered_set<Decimal> set;
    RandomRecords random(23);
    std::vector<Decimal> values;
    for (int i = 0; i < 2000; ++i) values.push_back(Decimal(random.next()));
    for (const Decimal& v : values) {
        set.insert(v);
        bcdnum marked = v.record();
        // The markers are added to a copy of the record. The set has to treat it as the value
        // already inserted, because equality and hash both ignore flags.
        marked.flags = static_cast<unsigned char>(marked.flags | BCD_ERR | BCD_OVF);
        set.insert(Decimal(marked));
    }
    set.insert(dec("0"));
    set.insert(dec("0", BCD_ERR));
    std::unordered_set<std::string> texts;
    for (const Decimal& v : values) texts.insert(decima::to_string(v));
    // Counting distinct texts gives the expected size without using Decimal's own equality or
    // hash. The extra one is the zero, inserted twice but held once; the sum holds as long as no
    // random value is itself zero.
    EXPECT_EQ(set.size(), texts.size() + 1);
}

TEST(Construction, IntegersAreExact) {
    struct Case {
        Decimal x;
        const char* want;
    };
    // The minimum of int64_t is the delicate row: its magnitude, 9223372036854775808, is one more
    // than the type's maximum, so it cannot be had by negating in the same type.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {static_cast<signed char>(-128), "-128"},
        {static_cast<unsigned char>(255), "255"},
        {static_cast<short>(-32768), "-32768"},
        {1000000000u, "1000000000"},
        {-100L, "-100"},
    };
    for (const Case& c : cases) EXPECT_TRUE(same_record(c.x, dec(c.want))) << c.want;
}

TEST(Construction, FromDoubleTakesTheShortestDigits) {
    struct Case {
        double v;
        Decimal want;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The expected result for minus infinity has the digits of kpmax with the sign and overflow
    // flags. The flags are assigned outright, so nothing else from kpmax's flags is carried over.
    bcdnum minus_max = kpmax;
    minus_max.flags = BCD_NEG | BCD_OVF;
    // The digits are the fewest that identify the double: 0.1 becomes 0.1, not the long expansion
    // of its binary value. Values with no decimal counterpart map to markers: NaN to a zero with
    // BCD_ERR, infinities to the saturated ends. Negative zero loses its sign.
    const Case cases[] = {
        {0.1, dec("0.1")},
        {1.5, dec("1.5")},
        {123456789.0, dec("123456789")},
        {3.14159265358979, dec("3.14159265358979")},
        {-2.5e-7, dec("-2.5e-7")},
        {1e300, dec("1e300")},
        {5e-324, dec("5e-324")},
        {std::numeric_limits<double>::max(), dec("1.7976931348623157e308")},
        {0.0, dec("0")},
        {-0.0, dec("0")},
        {std::nan(""), dec("0", BCD_ERR)},
        {inf, Decimal(kpmax)},
        {-inf, Decimal(minus_max)},
    };
    for (const Case& c : cases) EXPECT_TRUE(same_record(Decimal::from_double(c.v), c.want)) << c.v;
}

TEST(Conditions, QueriesReadTheLibraryResult) {
    const decima::rounding_scope library{decima::rounding::library};
    EXPECT_TRUE(decima::sqrt(-1).is_domain_error());
    EXPECT_FALSE(decima::sqrt(-1).is_overflow());
    // Division by zero sets both conditions at once, whereas the square root of -1 above is a
    // domain error without overflow. Callers that test one query first should keep this overlap in
    // mind.
    EXPECT_TRUE((Decimal(1) / 0).is_overflow() && (Decimal(1) / 0).is_domain_error());
    // e^100000 is about 10^43429, far beyond the largest exponent, 9999.
    EXPECT_TRUE(decima::exp(100000).is_overflow());
    EXPECT_TRUE(decima::log(0).is_overflow() && decima::log(0).is_negative());
    EXPECT_FALSE(Decimal(2).is_overflow() || Decimal(2).is_domain_error() || Decimal(2).is_negative());
    EXPECT_TRUE(Decimal(-2).is_negative());
    EXPECT_FALSE(dec("0", BCD_NEG).is_negative());
    EXPECT_TRUE(dec("0", BCD_NEG).is_zero() && Decimal().is_zero() && !dec("1e-9999").is_zero());
    // An invalid result is a zero carrying the error marker, so is_zero alone cannot tell it from
    // a true zero.
    EXPECT_TRUE(decima::acos(2).is_domain_error() && decima::acos(2).is_zero());
}

// The digits as text "d0d1...d57" (a nibble above 9 as 'A'..'F').
std::string digit_text(const Decimal& x) {
    std::string s;
    // A nibble ranges from 0 to 15, so it always has a character in the 16-letter string. Digits
    // above 9 show as letters instead of being mistaken for decimal ones.
    for (const unsigned char d : x.digits()) s += "0123456789ABCDEF"[d];
    return s;
}

TEST(Accessors, ExponentAndDigitsReadTheRecord) {
    // The exponent belongs to the first digit: 1234 is 1.234e3, so it is 3 and digits()[3] is the
    // 4.
    static_assert(Decimal(1234).exponent() == 3 && Decimal(1234).digits()[0] == 1 && Decimal(1234).digits()[3] == 4);
    static_assert(std::is_same_v<decltype(Decimal().digits()), std::array<unsigned char, 58>>);
    bcdnum unnormalised = decima_test::num("5e-3");  // leading digit zero: the value 0.5e-3 read one place lower
    // The first byte changes from digits 5, 0 to 0, 5 while the exponent stays -3. The accessors
    // have to report this as stored, without normalising.
    unnormalised.mantissa[0] = 0x05;
    bcdnum nibbles = decima_test::num("1.5e12");
    // Byte 1 holds the digits at index 2 and 3, so the text starts 15AF. The accessor must not
    // correct or reject nibbles that are not decimal digits.
    nibbles.mantissa[1] = 0xAF;
    struct Case {
        Decimal x;
        int exponent;
        std::string digits;
    };
    const Case cases[] = {
        {dec("1234.5"), 3, "12345" + rep('0', 53)},
        {dec("-0.01"), -2, "1" + rep('0', 57)},
        {dec("0"), 0, rep('0', 58)},
        {Decimal(kpmax), 9999, rep('9', 58)},  // the marker does not show
        {dec("-1e-9999"), -9999, "1" + rep('0', 57)},
        {dec("1." + rep('0', 56) + "7"), 0, "1" + rep('0', 56) + "7"},
        {Decimal(unnormalised), -3, "05" + rep('0', 56)},
        {Decimal(nibbles), 12, "15AF" + rep('0', 54)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.x.exponent(), c.exponent) << decima_test::show(c.x.record());
        EXPECT_EQ(digit_text(c.x), c.digits) << decima_test::show(c.x.record());
    }
}

TEST(Accessors, SignDigitsAndExponentGiveTheValueBack) {
    RandomRecords random(29);
    for (int i = 0; i < 2000; ++i) {
        const Decimal x(random.next());
        const std::string d = digit_text(x);
        // For -2.5 this builds -2.5 followed by 56 zeros and e0. All 58 digits are written out, so
        // parsing has nothing to round and the record should come back byte for byte.
        const std::string text = (x.is_negative() ? "-" : "") + d.substr(0, 1) + "." + d.substr(1) + "e" +
                                 std::to_string(x.exponent());
        EXPECT_TRUE(same_record(dec(text), x)) << text;
    }
}

TEST(Constants, HaveTheBytesOfTheLibraryData) {
    // The rows hold references, so the comparison reads the constants and the C data themselves.
    // No rounding scope is set, as nothing is calculated here.
    struct Case {
        const char* name;
        const Decimal& constant;
        const bcdnum& data;
    };
    namespace n = decima::numbers;
    const Case cases[] = {
        {"pi", n::pi, kpi},
        {"two_pi", n::two_pi, k2pi},
        {"pi_2", n::pi_2, kpio2},
        {"pi_4", n::pi_4, kpio4},
        {"two_over_pi", n::two_over_pi, k2opi},
        {"sqrt_pi", n::sqrt_pi, ksqrtpi},
        {"sqrt2", n::sqrt2, ksqrt2},
        {"ln2", n::ln2, kln2},
        {"ln10", n::ln10, kln10},
        {"egamma", n::egamma, keuler},
        {"deg_to_rad", n::deg_to_rad, kdtor},
        {"rad_to_deg", n::rad_to_deg, krtod},
    };
    for (const Case& c : cases) EXPECT_TRUE(same_record(c.constant, c.data)) << c.name;
}

TEST(Limits, DescribeTheFormat) {
    using L = std::numeric_limits<Decimal>;
    static_assert(L::is_specialized && L::is_signed && !L::is_integer && !L::is_exact && L::is_bounded);
    static_assert(L::radix == 10 && L::digits == 58 && L::digits10 == 58 && L::max_digits10 == 58);
    // numeric_limits counts these exponents as if the significand were below 1, so they are one
    // higher than the decimal ones: the smallest value, 1e-9999, is 10^(-9998 - 1).
    static_assert(L::min_exponent == -9998 && L::max_exponent == 10000);
    static_assert(L::min_exponent10 == -9999 && L::max_exponent10 == 9999);
    // Overflow saturates to the largest digits and errors are flags on the record, so there is no
    // infinity or NaN for generic code to ask for.
    static_assert(!L::has_infinity && !L::has_quiet_NaN && !L::has_signaling_NaN && !L::is_iec559);
    static_assert(L::round_style == std::round_indeterminate);
    static_assert(L::lowest() < -L::min() && L::min() < L::epsilon() && L::max() > 1);
    const std::string max = "9." + rep('9', 57) + "e9999";
    EXPECT_TRUE(same_record(L::max(), dec(max)));  // kpmax's digits without BCD_OVF
    EXPECT_TRUE(same_record(L::lowest(), dec("-" + max)));
    EXPECT_TRUE(same_record(L::min(), dec("1e-9999")));
    EXPECT_TRUE(same_record(L::epsilon(), dec("1e-57")));
    // There are no subnormal values, and in that case numeric_limits defines denorm_min as the
    // smallest normal value.
    EXPECT_TRUE(same_record(L::denorm_min(), L::min()));
    // epsilon is the step from 1 to the next value.
    EXPECT_TRUE(same_record(Decimal(1) + L::epsilon(), dec("1." + rep('0', 56) + "1")));
}

}  // namespace
