/*
 * Supplies the Boost side of the benchmark: a table of kernels, the loops built from it, and the
 * operand pools as 58-digit decimals. Pools are converted from text once by add_pool; stage then
 * copies the chosen ones into staging arrays and points the context at them. A kernel reads its
 * operands through ba and bb and writes br, with bt as scratch space. So add_pool must come before
 * stage, and stage before a kernel runs. All kernels share the one result slot, which must be read
 * before the next call.
 */
#include "boost_side.h"

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/acosh.hpp>
#include <boost/math/special_functions/asinh.hpp>
#include <boost/math/special_functions/atanh.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/version.hpp>

#include <array>
#include <ios>

#include "staging.h"

namespace decima_bench {

// 58 decimal digits, expression templates on (Boost's default): an assignment
// of an expression evaluates it into its destination.
using Dec = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<58>>;

// Wraps the number in a plain struct, which headers can name by reference without including Boost.
struct BoostValue {
    Dec x;
};

namespace {

namespace kernels {

// The functions below compose Boost's functions where MPFR's side composes
// MPFR's (cases.h), the same steps on the other library.

// atan2(y, x) in (-pi, pi], moved to [0, 2 pi) like bcdatan2's angle.
void polar_angle(const Context& c, std::size_t i) {
    // Pool b supplies y and pool a supplies x. A result of -pi/2 becomes 3 pi/2, while zero and
    // positive angles stay as they are.
    c.br->x = atan2(c.bb[i].x, c.ba[i].x);
    if (c.br->x.sign() < 0) c.br->x += c.btwo_pi->x;
}

// atan(1/x), plus pi for negative x.
void arc_cotangent(const Context& c, std::size_t i) {
    // The reciprocal goes through the shared temporary, so no new number is constructed per call.
    // For x = -1, atan gives -pi/4 and the correction makes it 3 pi/4.
    c.bt->x = 1 / c.ba[i].x;
    c.br->x = atan(c.bt->x);
    if (c.br->x.sign() < 0) c.br->x += c.bpi->x;
}

// Horner's rule with one multiplication and one addition per degree.
void horner(const Context& c, std::size_t i) {
    // Coefficients lie in ascending order from entry i, so the highest is read first and the array
    // must reach kPolyDegree entries past i. With degree 2 this computes (a2 * y + a1) * y + a0,
    // where y is bb[i].
    c.br->x = c.ba[i + kPolyDegree].x;
    for (int k = kPolyDegree - 1; k >= 0; --k) {
        // The compound operators work in place on the result, keeping to one multiplication and
        // one addition per step.
        c.br->x *= c.bb[i].x;
        c.br->x += c.ba[i + static_cast<std::size_t>(k)].x;
    }
}

}  // namespace kernels

// The expression names its operand x, bound by reference so that no operand copy is timed. The
// lambda captures nothing, which lets it convert to the plain kernel pointer stored in the table.
#define DEC58_UNARY(expr) [](const Context& c, std::size_t i) { const Dec& x = c.ba[i].x; c.br->x = expr; }
// As above, with y from the second pool. In a case with a single pool, y is the same object as x,
// so an expression must not modify its operands.
#define DEC58_BINARY(expr) \
    [](const Context& c, std::size_t i) { const Dec& x = c.ba[i].x; const Dec& y = c.bb[i].x; c.br->x = expr; }
// f(1/x), like MPFR's side of the inverse reciprocal functions.
#define DEC58_OF_RECIPROCAL(f) \
    [](const Context& c, std::size_t i) { c.bt->x = 1 / c.ba[i].x; c.br->x = f(c.bt->x); }

constexpr Agreement kValue = Agreement::value;

// Boost lacks round (to n digits), ten2x (10^x), csc, sec, cot, coth, csch
// and sech: those cases have no Boost row.
constexpr BoostRow kBoostRows[] = {
    {"add", "x + y", kValue, DEC58_BINARY(x + y)},
    {"sub", "x - y", kValue, DEC58_BINARY(x - y)},
    {"cmp", "x.compare(y)", Agreement::sign,
     [](const Context& c, std::size_t i) {
         // The sign is kept: unused, the inlined comparison would vanish.
         const int sign = c.ba[i].x.compare(c.bb[i].x);
         asm volatile("" : : "r"(sign));
     }},
    {"max", "fmax", kValue, DEC58_BINARY(fmax(x, y))},
    {"abs", "abs", kValue, DEC58_UNARY(abs(x))},
    {"neg", "-abs(x)", kValue, DEC58_UNARY(-abs(x))},
    {"chs", "-x", kValue, DEC58_UNARY(-x)},
    {"mov", "copy", kValue, DEC58_UNARY(x)},
    {"clear", "= 0", kValue, [](const Context& c, std::size_t) { c.br->x = 0; }},
    {"mul", "x * y", kValue, DEC58_BINARY(x * y)},
    {"div", "x / y", kValue, DEC58_BINARY(x / y)},
    {"sqrt", "sqrt", kValue, DEC58_UNARY(sqrt(x))},
    {"int", "trunc", kValue, DEC58_UNARY(trunc(x))},
    {"frac", "modf", Agreement::absolute,
     [](const Context& c, std::size_t i) { c.br->x = modf(c.ba[i].x, &c.bt->x); }},
    {"e2f", "ilogb (the decimal exponent)", Agreement::not_same, DEC58_UNARY(ilogb(x))},
    {"log", "log", kValue, DEC58_UNARY(log(x))},
    {"log10", "log10", kValue, DEC58_UNARY(log10(x))},
    {"exp", "exp", kValue, DEC58_UNARY(exp(x))},
    {"pow", "pow", kValue, DEC58_BINARY(pow(x, y))},
    {"poly", "Horner: *= and +=", kValue, kernels::horner},
    {"sin", "sin", kValue, DEC58_UNARY(sin(x))},
    {"cos", "cos", kValue, DEC58_UNARY(cos(x))},
    {"tan", "tan", kValue, DEC58_UNARY(tan(x))},
    {"sin2", "abs(sin(x))", kValue, DEC58_UNARY(abs(sin(x)))},
    {"atan", "atan", kValue, DEC58_UNARY(atan(x))},
    {"atan2", "atan2(y, x), + 2π below 0", kValue, kernels::polar_angle},
    {"acot", "atan(1/x), + π below 0", kValue, kernels::arc_cotangent},
    {"asin", "asin", kValue, DEC58_UNARY(asin(x))},
    {"acos", "acos", kValue, DEC58_UNARY(acos(x))},
    {"acsc", "asin(1/x)", kValue, DEC58_OF_RECIPROCAL(asin)},
    {"asec", "acos(1/x)", kValue, DEC58_OF_RECIPROCAL(acos)},
    {"sinh", "sinh", kValue, DEC58_UNARY(sinh(x))},
    {"cosh", "cosh", kValue, DEC58_UNARY(cosh(x))},
    {"tanh", "tanh", kValue, DEC58_UNARY(tanh(x))},
    {"asinh", "boost::math::asinh", kValue, DEC58_UNARY(boost::math::asinh(x))},
    {"acosh", "boost::math::acosh", kValue, DEC58_UNARY(boost::math::acosh(x))},
    {"atanh", "boost::math::atanh", kValue, DEC58_UNARY(boost::math::atanh(x))},
    {"acsch", "boost::math::asinh(1/x)", kValue, DEC58_OF_RECIPROCAL(boost::math::asinh)},
    {"asech", "boost::math::acosh(1/x)", kValue, DEC58_OF_RECIPROCAL(boost::math::acosh)},
    {"acoth", "boost::math::atanh(1/x)", kValue, DEC58_OF_RECIPROCAL(boost::math::atanh)},
    {"hypot", "hypot", kValue, DEC58_BINARY(hypot(x, y))},
    {"lgamma", "boost::math::lgamma", kValue, DEC58_UNARY(boost::math::lgamma(x))},
    {"lgamma_small", "boost::math::lgamma", Agreement::not_same, DEC58_UNARY(boost::math::lgamma(x))},
};

#undef DEC58_UNARY
#undef DEC58_BINARY
#undef DEC58_OF_RECIPROCAL

// The loops are generated from the table itself, so a new row gets its loop at the same index
// without a second list to maintain.
constexpr auto kBoostLoops = kLoops<kBoostRows, &BoostRow::kernel>;

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const BoostRow> boost_rows() { return kBoostRows; }
std::span<const Loop> boost_loops() { return kBoostLoops; }

// BOOST_VERSION packs major, minor and patch into one integer: 107400 / 100000 is 1, and 107400 /
// 100 % 1000 is 74. The patch level is dropped.
std::string boost_version() {
    return "Boost " + std::to_string(BOOST_VERSION / 100000) + "." + std::to_string(BOOST_VERSION / 100 % 1000);
}

// The pools keep the converted operands in their original order and are only read when staging; a
// and b hold the copies that kernels see.
struct BoostOperands::Values {
    std::array<std::vector<BoostValue>, kPoolCount> pools;
    std::vector<BoostValue> a, b;
    // One result and one temporary serve all kernels, so two kernels must not run at once on the
    // same object.
    BoostValue result, temporary, pi, two_pi;
};

// The staging arrays get their full size here and are never resized, so pointers handed out by
// stage stay valid while this object lives. The two constants are computed once, which keeps their
// cost out of the timed kernels.
BoostOperands::BoostOperands(std::size_t entries) : values_(std::make_unique<Values>()) {
    values_->a.resize(entries);
    values_->b.resize(entries);
    values_->pi.x = boost::math::constants::pi<Dec>();
    values_->two_pi.x = 2 * values_->pi.x;
}

// Defined here because unique_ptr can destroy Values only where that type is complete.
BoostOperands::~BoostOperands() = default;

// Entry j of the pool comes from texts[j]. Values are appended, so adding the same pool twice
// would leave it with both sets.
void BoostOperands::add_pool(Pool pool, const std::vector<std::string>& texts) {
    std::vector<BoostValue>& values = values_->pools[static_cast<std::size_t>(pool)];
    values.reserve(texts.size());
    for (const std::string& text : texts) values.push_back(BoostValue{Dec(text)});
}

void BoostOperands::stage(Pool a, Pool b, std::span<const std::uint32_t> order, Context& c) {
    const auto stage_pool = [&](Pool pool, std::vector<BoostValue>& into) {
        const std::vector<BoostValue>& from = values_->pools[static_cast<std::size_t>(pool)];
        // Position k of the staging array receives pool entry j. Copying the values lets the
        // kernels walk memory in sequence whatever the order drawn.
        stage_entries(from.size(), order, [&](std::size_t k, std::size_t j) { into[k].x = from[j].x; });
    };
    stage_pool(a, values_->a);
    c.ba = values_->a.data();
    if (b != a) stage_pool(b, values_->b);
    // With a single pool, bb aliases a's array and the second copy is saved; values_->b then still
    // holds operands of an earlier case.
    c.bb = b != a ? values_->b.data() : values_->a.data();
    // The context only borrows these addresses, so it must not outlive this object. A later stage
    // call overwrites the arrays that earlier contexts point into.
    c.br = &values_->result;
    c.bt = &values_->temporary;
    c.bpi = &values_->pi;
    c.btwo_pi = &values_->two_pi;
}

// Asking for 60 digits covers the 58 the type promises, so the text does not limit the agreement
// measured. Scientific form keeps those digits for tiny values too, where a fixed number of
// decimals would cut them off.
std::string BoostOperands::text(const BoostValue& v) { return v.x.str(60, std::ios_base::scientific); }

}  // namespace decima_bench
