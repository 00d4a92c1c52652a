/*
 * Assigns one call to a numbered region of inputs, or to 0, from the function's name and its
 * arguments. region_of runs one test per region in ascending order and returns the first that
 * matches, so a call that fits several counts for the lowest. Where a condition concerns a value
 * inside the computation, such as the exponential behind a hyperbolic tangent, the test computes
 * that value with the reference library. No state is kept between calls.
 */
#include "regions.h"

#include <cstring>

#include "records.h"

namespace sweep {

// Indexed by the result of region_of, with entry 0 for no match, so the order must follow the
// numbers returned there.
const char* const kRegionNames[kRegionCount + 1] = {
    "outside every region",
    "1 division by a divisor of exponent magnitude 9999",
    "2 exact comparison with 1 in a domain test",
    "3 differences with 1 that cancel (1 - x^2, 1 - |x|, acosh/asech near 1)",
    "4 x^2 or 1/x^2 negligible",
    "5 odd functions by their symmetry",
    "6 squares that leave the exponent range",
    "7 overflow that is not marked",
    "8 lgamma outside the Stirling range",
};

namespace {

constexpr int kDigits = 58;

// The match is exact: a misspelt name compiles and simply makes its rule match nothing.
bool named(int f, const char* name) { return std::strcmp(kFunctions[f].name, name) == 0; }

template <typename... Names>
bool named(int f, const char* first, Names... rest) {
    // Takes off one name per step; the last one goes to the plain overload above, which ends the
    // recursion.
    return named(f, first) || named(f, rest...);
}

int magnitude_exponent(const bcdnum& x) { return exponent(x) < 0 ? -exponent(x) : exponent(x); }

bcdnum abs_of(bcdnum x) {
    // Clears the sign alone; overflow and error markers stay on the copy.
    x.flags = static_cast<unsigned char>(x.flags & ~BCD_NEG);
    return x;
}

bool mantissa_is_one(const bcdnum& x) {
    if (digit(x, 0) != 1) return false;
    for (int i = 1; i < kDigits; ++i) {
        if (digit(x, i) != 0) return false;
    }
    return true;
}

// |x| = 1 exactly (normalised records).
bool magnitude_one(const bcdnum& x) { return !is_zero(x) && exponent(x) == 0 && mantissa_is_one(x); }

// |x| <= 10^e for a non-zero x.
bool at_most_power(const bcdnum& x, int e) {
    // At the same exponent the digits decide: for e = -15, 1E-15 passes and 1.01E-15 does not.
    return !is_zero(x) && (exponent(x) < e || (exponent(x) == e && mantissa_is_one(x)));
}

// The first `count` digits of x are nines, and some digit after them is not
// zero.
bool nines_then_more(const bcdnum& x, int count) {
    for (int i = 0; i < count; ++i) {
        if (digit(x, i) != 9) return false;
    }
    for (int i = count; i < kDigits; ++i) {
        if (digit(x, i) != 0) return true;
    }
    return false;
}

// cmpcore sees |x| (or x) equal to 1 although it is not.
bool compares_as_one(const bcdnum& x, const Library& ref) {
    // An exact 1 is ruled out by its digits first, so what remains is a value such as 1 - 7 10^-58
    // that the comparison takes for 1.
    return !magnitude_one(x) && ref.compare(abs_of(x), ref.constant("kp1")) == 0;
}

bool region1(int f, const bcdnum& a, const bcdnum& b, const Library& ref) {
    // The exponent counts at both ends, 9999 and -9999; a zero divisor is excluded.
    auto at_edge = [](const bcdnum& v) { return !is_zero(v) && magnitude_exponent(v) == 9999; };
    if (named(f, "bcddiv")) return !is_zero(a) && at_edge(b);
    // The first operand is the one tested against the edge here, unlike bcddiv, where it is the
    // second.
    if (named(f, "bcdatan2")) return at_edge(a) && !is_zero(b);
    if (named(f, "bcdacsc", "bcdasec", "bcdatan", "bcdacot", "bcdacsch", "bcdasech")) return at_edge(a);
    // The divisor arises inside the function, so it is recomputed: a = 23025 gives e^a near
    // 4.3E+9999, which is at the edge although a is not.
    if (named(f, "bcdtanh", "bcdcoth")) return at_edge(ref.unary("bcdexp", abs_of(a)));
    if (named(f, "bcdcsch")) return at_edge(ref.unary("bcdsinh", a));
    if (named(f, "bcdsech")) return at_edge(ref.unary("bcdcosh", a));
    if (named(f, "bcdcsc")) return at_edge(ref.unary("bcdsin", a));
    if (named(f, "bcdcot", "bcdsin2")) return at_edge(ref.unary("bcdtan", a));
    if (named(f, "bcdlgamma")) return !is_negative(a) && at_edge(ref.binary("bcdmul", a, a));
    return false;
}

bool region2(int f, const bcdnum& a, const Library& ref) {
    if (named(f, "bcdasin", "bcdacos", "bcdacsc", "bcdasec")) return compares_as_one(a, ref);
    // These two include an exact magnitude of 1, which the arcsine family above leaves out.
    if (named(f, "bcdatanh", "bcdacoth")) return magnitude_one(a) || compares_as_one(a, ref);
    if (named(f, "bcdacosh", "bcdasech")) return !is_negative(a) && compares_as_one(a, ref);
    return false;
}

bool region3(int f, const bcdnum& a) {
    if (is_negative(a) || is_zero(a)) return false;
    // 1 < a < 1 + 1E-29: a - 1 has no digit above 1E-30.
    if (named(f, "bcdacosh")) {
        if (exponent(a) != 0 || digit(a, 0) != 1) return false;
        for (int i = 1; i < 30; ++i) {
            if (digit(a, i) != 0) return false;
        }
        // For a = 1 the difference is exactly zero and nothing cancels.
        return !mantissa_is_one(a);
    }
    // 1 - 1E-29 < a < 1: 29 leading nines and more digits.
    if (named(f, "bcdasech")) return exponent(a) == -1 && nines_then_more(a, 29);
    return false;
}

bool region4(int f, const bcdnum& a, const Library& ref) {
    // From exponent -30 down x^2 is below 10^-58: 9.99E-30 squared is about 9.98E-59.
    const bool tiny = !is_zero(a) && exponent(a) <= -30;
    if (named(f, "bcdsinh", "bcdtanh", "bcdasinh", "bcdatanh", "bcdtan", "bcdsin2", "bcdcsch", "bcdcoth", "bcdcot")) {
        return tiny;
    }
    // Sine and cosecant depend on the reduction by 2 pi, so the test is whether a non-zero
    // argument gives a zero quotient, not the -30 limit.
    if (named(f, "bcdsin", "bcdcsc")) return !is_zero(a) && is_zero(ref.binary("bcddiv", a, ref.constant("k2pi")));
    // The mirror of tiny: at 1E+29, 1/x^2 is 10^-58.
    const bool huge = !is_zero(a) && exponent(a) >= 29;
    if (named(f, "bcdacoth", "bcdacsch")) return huge;
    if (named(f, "bcdacot")) return huge && !is_negative(a);
    return false;
}

bool region5(int f, const bcdnum& a) {
    if (!is_negative(a) || is_zero(a)) return false;
    if (named(f, "bcdasinh")) return exponent(a) >= 15;
    // Same limit as bcdasinh seen through the reciprocal: |a| <= 1E-15 means |1/a| >= 1E+15.
    if (named(f, "bcdacsch")) return at_most_power(a, -15);
    return false;
}

bool region6(int f, const bcdnum& a, const bcdnum& b) {
    // At exponent 5000 the square is at least 1E+10000, above the largest exponent.
    if (named(f, "bcdasinh", "bcdacosh")) return !is_zero(a) && exponent(a) >= 5000;
    if (named(f, "bcdasech", "bcdacsch")) return at_most_power(a, -5000);
    if (named(f, "bcdhypot")) {
        // The upper limit is one lower than for a single square, because 8E+4999 twice gives
        // 6.4E+9999 + 6.4E+9999 = 1.28E+10000. At the lower end 3E-5000 squares to 9E-10000.
        auto out = [](const bcdnum& v) { return !is_zero(v) && (exponent(v) >= 4999 || exponent(v) <= -5000); };
        return out(a) || out(b);
    }
    return false;
}

bool region7(int f, const Args& args, const Library& ref) {
    const bcdnum& a = *args.a;
    if (named(f, "bcdsinh", "bcdcosh")) return (ref.unary("bcdexp", abs_of(a)).flags & BCD_OVF) != 0;
    if (named(f, "bcdten2x")) return (a.flags & BCD_OVF) != 0 && is_negative(a) && !is_zero(a);
    if (named(f, "bcdround")) {
        // A carry out of the leading digit at the top exponent.
        const int n = args.n < 0 ? 0 : args.n;
        // The test of n also keeps digit(a, n) below inside the mantissa.
        if ((a.flags & BCD_OVF) != 0 || n >= kDigits || is_zero(a) || exponent(a) != 9999) return false;
        for (int i = 0; i < n; ++i) {
            if (digit(a, i) != 9) return false;
        }
        // With n = 2, 9.96E+9999 has two nines and then a 6, so rounding would need 1E+10000.
        return digit(a, n) >= 5;
    }
    return false;
}

bool region8(int f, const bcdnum& a, const Library& ref) {
    if (!named(f, "bcdlgamma")) return false;
    // Decided before the logarithm below, which therefore gets positive arguments.
    if (is_zero(a) || is_negative(a)) return true;
    if (ref.compare(a, parse("30")) < 0) return true;
    const bcdnum half = parse("0.5");
    // The product ln(a) (a - 0.5) overflows between two of the listed edge values: 4.3E+9995 gives
    // about 9.9E+9999, 4.4E+9995 about 1.01E+10000.
    const bcdnum product = ref.binary("bcdmul", ref.unary("bcdlog", a), ref.binary("bcdsub", a, half));
    return (product.flags & BCD_OVF) != 0;
}

}  // namespace

int region_of(int f, const Args& args, const Library& ref) {
    const Shape shape = kFunctions[f].shape;
    // Leaves before args.a is dereferenced, which bcdclear does not need.
    if (shape == Shape::clear || shape == Shape::poly || shape == Shape::compare) return 0;
    const bcdnum& a = *args.a;
    // args.b may be null for the other shapes, so they get a zero record in its place.
    const bcdnum b = shape == Shape::binary ? *args.b : bcdnum{};
    // The order settles overlaps: bcdacsch of -1E-9999 fits regions 1, 5 and 6 and is reported as
    // 1.
    if (region1(f, a, b, ref)) return 1;
    if (region2(f, a, ref)) return 2;
    if (region3(f, a)) return 3;
    if (region4(f, a, ref)) return 4;
    if (region5(f, a)) return 5;
    if (region6(f, a, b)) return 6;
    if (region7(f, args, ref)) return 7;
    if (region8(f, a, ref)) return 8;
    return 0;
}

}  // namespace sweep
