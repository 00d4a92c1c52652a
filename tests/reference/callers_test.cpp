// The functions that pass decoded operands between their core calls,
// against the reference byte for byte: the power, the sine, cosine and
// tangent families, the arcsine family, the hyperbolic functions and their
// inverses, the hypotenuse and log-gamma. Each family runs on a table of
// edge shapes (multiples of pi/2 and their neighbours, the boundaries of the
// series and of the sound forms, the exponent range edges, the saturation
// thresholds of the exponential, log-gamma around 30, 1 and 2 and at
// negative non-integers) and on a seeded sweep of values that keep the
// leading digits of an edge shape and draw the rest. The steps the families
// share (the exact comparison with 1, the exact 1 - |x|, e^x and e^-x from
// one reduction) run on their own tables. Seeds and counts are printed;
// DECIMA_SWEEP_SEED and DECIMA_SWEEP_SCALE change them.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "case_runner.h"
#include "core/unit_distance.h"
#include "explog/explog.h"
#include "random_records.h"
#include "sweep_size.h"
#include "reference/core/unit_distance.h"
#include "reference/explog/explog.h"
#include "reference/include/decima_reference.h"

using namespace decima_test;

namespace {


// ---- Building edge values --------------------------------------------------

void set_exponent(bcdnum& x, int e) {
    const int m = e < 0 ? -e : e;
    x.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    x.flags = static_cast<unsigned char>(e < 0 ? x.flags | BCD_EXPNEG : x.flags & ~BCD_EXPNEG);
}

int exponent_of(const bcdnum& x) {
    const int m = (x.exponent[0] >> 4) * 1000 + (x.exponent[0] & 15) * 100 + (x.exponent[1] >> 4) * 10 +
                  (x.exponent[1] & 15);
    return (x.flags & BCD_EXPNEG) ? -m : m;
}

bool is_zero(const bcdnum& x) { return x.mantissa[0] == 0; }

bcdnum negated(bcdnum x) {
    x.flags = static_cast<unsigned char>(x.flags ^ BCD_NEG);
    return x;
}

bcdnum add(const bcdnum& a, const bcdnum& b) {
    bcdnum r;
    ref_bcdadd(&a, &b, &r);
    return r;
}

bcdnum mul(const bcdnum& a, const bcdnum& b) {
    bcdnum r;
    ref_bcdmul(&a, &b, &r);
    return r;
}

// x plus `units` units of its 58th digit (the reference's addition, exact
// here but where the exponent changes).
bcdnum nudged(const bcdnum& x, int units) {
    if (is_zero(x)) return x;
    const int e = exponent_of(x) - 57;
    if (e < -9999) return x;
    bcdnum step = num(std::to_string(units < 0 ? -units : units) + "E" + std::to_string(e));
    if ((units < 0) != ((x.flags & BCD_NEG) != 0)) step = negated(step);
    return add(x, step);
}

// The decimal digits of n * k, for k below 2E17 (9 k plus the carry fits
// 64 bits).
std::string times(const std::string& n, unsigned long long k) {
    std::string out;
    unsigned long long carry = 0;
    for (size_t i = n.size(); i-- > 0;) {
        const unsigned long long v = static_cast<unsigned long long>(n[i] - '0') * k + carry;
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        carry = v / 10;
    }
    for (; carry != 0; carry /= 10) out.insert(out.begin(), static_cast<char>('0' + carry % 10));
    return out;
}

// The value digits * 10^-places (digits without leading zeros), its first
// 58 digits as a record.
bcdnum leading_digits(const std::string& digits, int places) {
    const int e = static_cast<int>(digits.size()) - 1 - places;
    const std::string head = digits.substr(0, 58);
    return num(head.substr(0, 1) + "." + head.substr(1) + "E" + std::to_string(e));
}

// pi to 111 places, and the library's pi/2 to its 58 digits.
const std::string kPiDigits =
    "3141592653589793238462643383279502884197169399375105820974944592307816406286208998628034825342117067982148086513";
const std::string kPio2Digits = "1570796326794896619231321691639751442098584699687552910487";

// k pi/2 = 5 k pi / 10, and k times the library's pi/2, each with its
// neighbours two units either side.
void add_multiples_of_half_pi(std::vector<bcdnum>& v, unsigned long long k) {
    const int pi_places = static_cast<int>(kPiDigits.size()) - 1;
    for (const bcdnum& m : {leading_digits(times(kPiDigits, 5 * k), pi_places + 1),
                            leading_digits(times(kPio2Digits, k), 57)}) {
        for (int u = -2; u <= 2; ++u) v.push_back(nudged(m, u));
    }
}

// Each value, its neighbours one unit either side and the negations of all.
std::vector<bcdnum> with_neighbours_and_signs(const std::vector<bcdnum>& base) {
    std::vector<bcdnum> v;
    for (const bcdnum& b : base) {
        for (int u = -1; u <= 1; ++u) {
            const bcdnum x = nudged(b, u);
            v.push_back(x);
            v.push_back(negated(x));
        }
    }
    return v;
}

std::vector<bcdnum> nums(std::initializer_list<std::string> texts) {
    std::vector<bcdnum> v;
    for (const std::string& t : texts) v.push_back(num(t));
    return v;
}

// Zeros with every flag, and a normal value carrying each marker.
std::vector<bcdnum> zeros_and_markers() {
    std::vector<bcdnum> v;
    for (unsigned flags : {0u, unsigned{BCD_NEG}, unsigned{BCD_OVF}, unsigned{BCD_ERR}, unsigned{BCD_NEG | BCD_OVF}}) {
        v.push_back(num("0", flags));
        v.push_back(num("0.75", flags | BCD_EXPNEG));
        v.push_back(num("2.5", flags));
    }
    return v;
}

const std::string kNines = rep('9', 57);

// Arguments where the digits of the results change their path: every
// mantissa shape at the exponents of the series and negligible-term
// boundaries and at the range edges.
void add_exponent_shapes(std::vector<bcdnum>& v, std::initializer_list<int> exponents) {
    for (int e : exponents) {
        for (const char* m : {"1", "5", "3.14159265358979323846264338327950288419716939937510582097"}) {
            bcdnum x = num(m);
            set_exponent(x, e);
            v.push_back(x);
        }
        bcdnum nines = num("9." + kNines);
        set_exponent(nines, e);
        v.push_back(nines);
    }
}

std::vector<bcdnum> trig_edges() {
    std::vector<bcdnum> v = zeros_and_markers();
    for (unsigned long long k : {1ull, 2ull, 3ull, 4ull, 5ull, 6ull, 7ull, 8ull, 9ull, 10ull, 11ull, 12ull, 13ull,
                                 100ull, 101ull, 1000ull, 12345ull, 314159ull, 1000001ull, 123456789ull,
                                 100000000000000000ull, 100000000000000003ull}) {
        add_multiples_of_half_pi(v, k);
    }
    std::vector<bcdnum> base;
    add_exponent_shapes(base, {-9999, -9998, -9950, -101, -100, -99, -31, -30, -29, -5, -4, -3, -2, -1, 0, 1,
                               55, 56, 57, 58, 59, 100, 9999});
    // The series boundaries of r and of y = pi/2 - r, near each fold.
    const bcdnum kPio2 = num("1.570796326794896619231321691639751442098584699687552910487");
    const bcdnum kPi = num("3.141592653589793238462643383279502884197169399375105820975");
    for (const char* d : {"1E-3", "9.99999E-4", "1E-4", "5E-6", "1E-10", "1E-15", "1E-20", "1E-30", "1E-56",
                          "1E-57"}) {
        for (const bcdnum& c : {kPio2, kPi, num("6.283185307179586476925286766559005768394338798750211641950")}) {
            base.push_back(add(c, num(d)));
            base.push_back(add(c, negated(num(d))));
        }
        base.push_back(num(d));
    }
    // Where the reductions stop subtracting pi or pi/2 for a sign they can
    // read from the angle's first sixteen digits, for the sine and tangent
    // and, moved by pi/2, the cosine.
    for (const char* b : {"3.141592653589793", "1.570796326794896", "1.569796326794896", "1.5697963267948966"}) {
        base.push_back(num(b));
        base.push_back(add(num(b), negated(kPio2)));
    }
    // The sine of anything below 2 pi 1E-9999 is the argument itself.
    base.push_back(mul(num("6.283185307179586476925286766559005768394338798750211641950"), num("1E-9999")));
    for (const bcdnum& x : with_neighbours_and_signs(base)) v.push_back(x);
    return v;
}

std::vector<bcdnum> arcsine_edges() {
    std::vector<bcdnum> v = zeros_and_markers();
    std::vector<bcdnum> base = nums({"1", "0.5", "0.7071067811865475244008443621048490392848359376884740365883",
                                     "0.99", "0.9999999", "0." + rep('9', 29), "0." + rep('9', 30), "0." + rep('9', 58),
                                     "0." + rep('9', 57) + "1", "0." + rep('9', 56) + "5", "1E-30", "1E-58",
                                     "1E-9999", "1.0000001", "1." + rep('0', 28) + "1", "2", "10", "1E+29",
                                     "1E+57", "9." + kNines + "E+9999", "0.1", "0.123456789", "3E-5"});
    for (const bcdnum& x : with_neighbours_and_signs(base)) v.push_back(x);
    return v;
}

std::vector<bcdnum> hyperbolic_edges() {
    std::vector<bcdnum> v = zeros_and_markers();
    const bcdnum ln10 = num("2.302585092994045684017991454684364207601101488628772976033");
    const bcdnum ln2 = num("0.6931471805599453094172321214581765680755001343602552541207");
    std::vector<bcdnum> base = nums({"1E-29", "9." + kNines + "E-30", "1E-30", "1E-10", "1E-5", "0.1", "0.5", "1",
                                     "2", "10", "20", "30", "66", "67", "68", "70", "100", "1000", "23023.5",
                                     "23025.85", "23026.5", "23027", "1E+5", "1E+57", "9." + kNines + "E+9999"});
    // e^|x| reaches exponent 9999 and saturates; e^(|x| - ln 2) saturates.
    for (int n : {9998, 9999, 10000}) base.push_back(mul(num(std::to_string(n)), ln10));
    base.push_back(add(mul(num("10000"), ln10), ln2));
    base.push_back(num("23025.85092994045684017991454684364207601101488628772976032"));  // klnmax
    for (const bcdnum& x : with_neighbours_and_signs(base)) v.push_back(x);
    return v;
}

std::vector<bcdnum> inverse_hyperbolic_edges() {
    std::vector<bcdnum> v = zeros_and_markers();
    std::vector<bcdnum> base = nums({"1E-29", "9." + kNines + "E-30", "1E-15", "1.5E-16", "1E+15", "3E+14",
                                     "1E+29", "9." + kNines + "E+28", "1E+5000", "9." + kNines + "E+4999",
                                     "1E-5000", "1.000000001E-5000", "1E-4999", "1." + rep('0', 28) + "1",
                                     "1." + rep('0', 29) + "1", "1." + rep('0', 56) + "1", "0." + rep('9', 29),
                                     "0." + rep('9', 30), "0." + rep('9', 58), "1", "0.5", "2", "10",
                                     "9." + kNines + "E+9999", "1E-9999", "1.0001", "0.9999"});
    for (const bcdnum& x : with_neighbours_and_signs(base)) v.push_back(x);
    return v;
}

std::vector<bcdnum> lgamma_edges() {
    std::vector<bcdnum> v = zeros_and_markers();
    std::vector<bcdnum> base = nums({"30", "29.99", "29.5", "30.5", "31", "1", "2", "0.5", "1.5", "2.5", "3",
                                     "10", "1." + rep('0', 9) + "1", "1." + rep('0', 10) + "1", "0." + rep('9', 10),
                                     "0." + rep('9', 11), "2." + rep('0', 9) + "1", "2." + rep('0', 10) + "1",
                                     "1." + rep('9', 10), "1." + rep('9', 11), "1E-29", "1E-30",
                                     "9." + kNines + "E-30", "1E-9999", "0.25", "0.001",
                                     // The poles and the reflection.
                                     "-1", "-2", "-30", "-0.5", "-1.5", "-29.5", "-30.5", "-100.25",
                                     "-1." + rep('0', 9) + "1", "-0." + rep('9', 20), "-1E-30", "-12345.678",
                                     // Large arguments and the saturation of (x - 1/2) ln x.
                                     "100", "1000", "1E+10", "1E+100", "1E+1000", "4.3E+9995", "4.4E+9995",
                                     "3.249770198726401746409498998923177591727265760851029415300E+3",
                                     "9." + kNines + "E+9999"});
    for (const bcdnum& b : base) {
        for (int u = -1; u <= 1; ++u) v.push_back(nudged(b, u));
    }
    return v;
}

std::vector<bcdnum> hypot_values() {
    return nums({"0", "1", "3", "2.5", "9." + kNines, "1E+4998", "1E+4999", "9." + kNines + "E+4998",
                 "5E+5000", "1E+9999", "9." + kNines + "E+9999", "1E-4999", "1E-5000", "1E-5001", "1E-9999",
                 "3E-9998"});
}

std::vector<bcdnum> pow_bases() {
    std::vector<bcdnum> v = nums({"0", "1", "-1", "2", "-2", "0.5", "-0.5", "10", "-10", "3", "-3", "1E-9999",
                                  "9." + kNines + "E+9999", "2.718281828459045235360287471352662497757247093699959574967",
                                  "1E+100", "-1E+100", "1.0000000001", "0.9999999999", "-7.5"});
    v.push_back(num("0", BCD_NEG));
    return v;
}

std::vector<bcdnum> pow_exponents() {
    return nums({"0", "1", "-1", "2", "3", "-3", "0.5", "-0.5", "1.5", "1E+56", "1E+57", "1E+58",
                 "1." + rep('0', 56) + "1E+57", "9999", "-9999", "1E-58", "12345", "2.0000000001", "4.4E+3", "1E+4",
                 "-23026", "7.5E+56"});
}

// ---- The functions ---------------------------------------------------------

enum class Family { trig, arcsine, hyperbolic, inverse_hyperbolic, lgamma, hypot, pow };

struct Function {
    const char* name;
    Family family;
    UnaryFn lib = nullptr;
    UnaryFn ref = nullptr;
    BinaryFn lib2 = nullptr;
    BinaryFn ref2 = nullptr;
    // Sweep calls at scale 1: about a second natively.
    long calls;
};

const Function kFunctions[] = {
    {"bcdsin", Family::trig, bcdsin, ref_bcdsin, nullptr, nullptr, 20000},
    {"bcdcos", Family::trig, bcdcos, ref_bcdcos, nullptr, nullptr, 20000},
    {"bcdcsc", Family::trig, bcdcsc, ref_bcdcsc, nullptr, nullptr, 20000},
    {"bcdsec", Family::trig, bcdsec, ref_bcdsec, nullptr, nullptr, 20000},
    {"bcdtan", Family::trig, bcdtan, ref_bcdtan, nullptr, nullptr, 20000},
    {"bcdcot", Family::trig, bcdcot, ref_bcdcot, nullptr, nullptr, 20000},
    {"bcdsin2", Family::trig, bcdsin2, ref_bcdsin2, nullptr, nullptr, 20000},
    {"bcdasin", Family::arcsine, bcdasin, ref_bcdasin, nullptr, nullptr, 30000},
    {"bcdacos", Family::arcsine, bcdacos, ref_bcdacos, nullptr, nullptr, 30000},
    {"bcdacsc", Family::arcsine, bcdacsc, ref_bcdacsc, nullptr, nullptr, 30000},
    {"bcdasec", Family::arcsine, bcdasec, ref_bcdasec, nullptr, nullptr, 30000},
    {"bcdsinh", Family::hyperbolic, bcdsinh, ref_bcdsinh, nullptr, nullptr, 14000},
    {"bcdcosh", Family::hyperbolic, bcdcosh, ref_bcdcosh, nullptr, nullptr, 14000},
    {"bcdtanh", Family::hyperbolic, bcdtanh, ref_bcdtanh, nullptr, nullptr, 14000},
    {"bcdcoth", Family::hyperbolic, bcdcoth, ref_bcdcoth, nullptr, nullptr, 14000},
    {"bcdcsch", Family::hyperbolic, bcdcsch, ref_bcdcsch, nullptr, nullptr, 14000},
    {"bcdsech", Family::hyperbolic, bcdsech, ref_bcdsech, nullptr, nullptr, 14000},
    {"bcdasinh", Family::inverse_hyperbolic, bcdasinh, ref_bcdasinh, nullptr, nullptr, 20000},
    {"bcdacosh", Family::inverse_hyperbolic, bcdacosh, ref_bcdacosh, nullptr, nullptr, 20000},
    {"bcdatanh", Family::inverse_hyperbolic, bcdatanh, ref_bcdatanh, nullptr, nullptr, 20000},
    {"bcdacsch", Family::inverse_hyperbolic, bcdacsch, ref_bcdacsch, nullptr, nullptr, 20000},
    {"bcdasech", Family::inverse_hyperbolic, bcdasech, ref_bcdasech, nullptr, nullptr, 20000},
    {"bcdacoth", Family::inverse_hyperbolic, bcdacoth, ref_bcdacoth, nullptr, nullptr, 20000},
    {"bcdlgamma", Family::lgamma, bcdlgamma, ref_bcdlgamma, nullptr, nullptr, 5000},
    {"bcdhypot", Family::hypot, nullptr, nullptr, bcdhypot, ref_bcdhypot, 45000},
    {"bcdpow", Family::pow, nullptr, nullptr, bcdpow, ref_bcdpow, 20000},
};

const std::vector<bcdnum>& edges(Family family) {
    static const std::vector<bcdnum> trig = trig_edges();
    static const std::vector<bcdnum> arcsine = arcsine_edges();
    static const std::vector<bcdnum> hyperbolic = hyperbolic_edges();
    static const std::vector<bcdnum> inverse = inverse_hyperbolic_edges();
    static const std::vector<bcdnum> lgamma = lgamma_edges();
    static const std::vector<bcdnum> hypot = with_neighbours_and_signs(hypot_values());
    static const std::vector<bcdnum> bases = pow_bases();
    switch (family) {
        case Family::trig: return trig;
        case Family::arcsine: return arcsine;
        case Family::hyperbolic: return hyperbolic;
        case Family::inverse_hyperbolic: return inverse;
        case Family::lgamma: return lgamma;
        case Family::hypot: return hypot;
        case Family::pow: return bases;
    }
    return trig;
}

// The second operands of the binary functions.
const std::vector<bcdnum>& second_edges(Family family) {
    static const std::vector<bcdnum> exponents = pow_exponents();
    return family == Family::pow ? exponents : edges(family);
}

class Callers : public testing::TestWithParam<size_t> {
protected:
    const Function& f() const { return kFunctions[GetParam()]; }

    void run(const bcdnum& a, const bcdnum& b) {
        ++cases_;
        bcdnum got{}, want{};
        if (f().lib != nullptr) {
            f().lib(&a, &got);
            f().ref(&a, &want);
        } else {
            f().lib2(&a, &b, &got);
            f().ref2(&a, &b, &want);
        }
        if (!same_bytes(got, want) && ++failures_ <= 10) {
            ADD_FAILURE() << f().name << "(" << show(a) << (f().lib == nullptr ? ", " + show(b) : std::string())
                          << ")\n   got " << show(got) << "\n  want " << show(want);
        }
    }
    long cases_ = 0;
    int failures_ = 0;
};

TEST_P(Callers, EdgeShapesMatchTheReference) {
    const std::vector<bcdnum>& first = edges(f().family);
    if (f().lib != nullptr) {
        for (const bcdnum& a : first) run(a, a);
    } else {
        const std::vector<bcdnum>& second = second_edges(f().family);
        for (const bcdnum& a : first) {
            for (const bcdnum& b : second) {
                run(a, b);
                if (f().family == Family::hypot) continue;
                run(negated(a), b);
            }
        }
    }
    std::printf("%s: %ld edge cases\n", f().name, cases_);
}

// A value that keeps the leading digits of `base` (at least one), draws the
// others, and now and then moves the exponent a little or inverts the sign.
bcdnum near(const bcdnum& base, std::mt19937_64& rng) {
    if (is_zero(base)) return base;
    bcdnum x = base;
    const int keep = std::uniform_int_distribution<int>(1, 58)(rng);
    for (int i = keep; i < 58; ++i) {
        const int d = std::uniform_int_distribution<int>(0, 9)(rng);
        unsigned char& byte = x.mantissa[i / 2];
        byte = static_cast<unsigned char>(i % 2 == 0 ? (byte & 0x0F) | (d << 4) : (byte & 0xF0) | d);
    }
    const int move = std::uniform_int_distribution<int>(0, 7)(rng);
    if (move <= 1) {
        const int e = exponent_of(x) + (move == 0 ? -1 : 1);
        if (e >= -9999 && e <= 9999) set_exponent(x, e);
    }
    if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) x = negated(x);
    return x;
}

TEST_P(Callers, SweepMatchesTheReference) {
    const uint64_t seed = sweep_seed(20261222) + GetParam();
    const long calls = sweep_count(f().calls);
    std::printf("%s: seed %llu, %ld calls\n", f().name, static_cast<unsigned long long>(seed), calls);
    std::mt19937_64 rng(seed);
    RandomRecords general(seed);
    const std::vector<bcdnum>& first = edges(f().family);
    const std::vector<bcdnum>& second = second_edges(f().family);
    auto pick = [&](const std::vector<bcdnum>& from) {
        // One call in five takes a record of any shape.
        if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) return general.next();
        return near(from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)], rng);
    };
    for (long i = 0; i < calls && failures_ < 10; ++i) {
        const bcdnum a = pick(first);
        const bcdnum b = f().lib == nullptr ? pick(second) : a;
        run(a, b);
    }
}

std::string function_name(const testing::TestParamInfo<size_t>& info) { return kFunctions[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Functions, Callers, testing::Range<size_t>(0, std::size(kFunctions)), function_name);

// ---- The shared steps ------------------------------------------------------

// Mantissas for the exact comparison and 1 - |x| at every exponent from 0
// to -70 and at the bottom of the range.
TEST(SharedSteps, UnitDistanceMatchesTheReference) {
    std::vector<std::string> mantissas = {"1", "1." + rep('0', 56) + "1", "9." + kNines, "5", "1." + kNines,
                                          "9." + rep('0', 56) + "1", "3",
                                          "1.234567890123456789012345678901234567890123456789012345678"};
    const uint64_t seed = sweep_seed(20261222);
    std::mt19937_64 rng(seed);
    for (int i = 0; i < 40; ++i) {
        std::string m = std::to_string(std::uniform_int_distribution<int>(1, 9)(rng)) + ".";
        const int len = std::uniform_int_distribution<int>(0, 57)(rng);
        for (int j = 0; j < len; ++j) m += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
        mantissas.push_back(m);
    }
    long cases = 0;
    for (const std::string& m : mantissas) {
        std::vector<int> exponents = {1, 2, 9999, -9998, -9999};
        for (int e = 0; e >= -70; --e) exponents.push_back(e);
        for (int e : exponents) {
            for (unsigned flags : {0u, unsigned{BCD_NEG}, unsigned{BCD_OVF | BCD_ERR}}) {
                bcdnum x = num(m, flags);
                set_exponent(x, e);
                ++cases;
                EXPECT_EQ(decima::internal::compare_magnitude_with_one(decima::internal::decode(x)),
                          decima_reference::compare_magnitude_with_one(x))
                    << show(x);
                if (e >= 0) continue;  // 1 - |x| is for |x| < 1
                const bcdnum got = decima::internal::encode(decima::internal::one_minus_magnitude(decima::internal::decode(x)));
                EXPECT_TRUE(same_bytes(got, decima_reference::one_minus_magnitude(x)))
                    << "1 - |" << show(x) << "|\n   got " << show(got) << "\n  want "
                    << show(decima_reference::one_minus_magnitude(x));
            }
        }
    }
    // Zeros and a non-normalised record compare by their value.
    bcdnum tenth_of_ten = num("1E+1");
    tenth_of_ten.mantissa[0] = 0x01;
    for (const bcdnum& x : {num("0"), num("0", BCD_NEG), tenth_of_ten}) {
        EXPECT_EQ(decima::internal::compare_magnitude_with_one(decima::internal::decode(x)),
                  decima_reference::compare_magnitude_with_one(x))
            << show(x);
    }
    std::printf("unit distance: seed %llu, %ld cases\n", static_cast<unsigned long long>(seed), cases);
}

// e^|x| and e^-|x| from one reduction are the exponentials of both signs.
TEST(SharedSteps, ExponentialPairIsTheExponentialOfBothSigns) {
    std::vector<bcdnum> values = edges(Family::hyperbolic);
    const uint64_t seed = sweep_seed(20261222);
    RandomRecords general(seed);
    std::mt19937_64 rng(seed);
    const long draws = sweep_count(3000);
    for (long i = 0; i < draws; ++i) {
        values.push_back(i % 2 == 0 ? general.next() : near(values[static_cast<size_t>(i) % 200], rng));
    }
    for (const bcdnum& x : values) {
        const decima::internal::ExponentialPair pair = decima::internal::exponential_pair(decima::internal::decode(x));
        bcdnum positive = x, negative = x;
        positive.flags = static_cast<unsigned char>(positive.flags & ~BCD_NEG);
        negative.flags = static_cast<unsigned char>(negative.flags | BCD_NEG);
        const bcdnum up = decima::internal::encode(pair.up), down = decima::internal::encode(pair.down);
        const bcdnum want_up = decima_reference::expcore(positive), want_down = decima_reference::expcore(negative);
        EXPECT_TRUE(same_bytes(up, want_up)) << "e^|" << show(x) << "|\n   got " << show(up) << "\n  want "
                                             << show(want_up);
        EXPECT_TRUE(same_bytes(down, want_down)) << "e^-|" << show(x) << "|\n   got " << show(down) << "\n  want "
                                                 << show(want_down);
    }
    std::printf("exponential pair: seed %llu, %zu values\n", static_cast<unsigned long long>(seed), values.size());
}

}  // namespace
