// The measured functions of the family "decima": every export of the library
// beside its MPFR counterpart at 193 bits, or a composition of MPFR functions
// where MPFR has none, each on its operand pools (pools.h). Boost's side of
// these rows is in boost_side.cpp.
#ifndef DECIMA_BENCH_CASES_H
#define DECIMA_BENCH_CASES_H

#include <cstddef>

#include "context.h"
#include "pools.h"

namespace decima_bench {

// How the check compares a case's result with MPFR's.
enum class Agreement : unsigned char {
    value,     // the same value to about 57 digits
    absolute,  // the same to about 57 digits of the operand (fractional parts)
    sign,      // the same sign (comparisons)
    rounded,   // the same value to the operand's n digits (bcdround)
    not_same,  // a comparable amount of work, not the same value (bcde2f; bcdlgamma
               // below 30, where its series is not ln Gamma)
    order,     // the same order (order_out: decima_cmp beside mpfr_cmp)
    binary,    // the same double to about 15 digits (double_out: decima_to_double
               // beside mpfr_get_d)
    text,      // the text written (text_out) reads back as the operand, to about 57
               // digits (decima_to_chars)
};

// No pool: the third operand of a case with two.
inline constexpr Pool kNoPool = Pool::count;

// One measured function: a row of a family's table.
struct Case {
    const char* name;      // the case's name, unique over all families
    const char* function;  // the export measured
    Pool a;
    Pool b;                // the second operand's pool (a again for unary functions)
    const char* mpfr;      // the MPFR side in words
    Agreement agreement;
    Kernel decima;
    Kernel mpfr_call;
    Pool z = kNoPool;      // the third operand's pool (fma's addend)
};

namespace kernels {

inline constexpr mpfr_rnd_t N = MPFR_RNDN;

// MPFR's atan2 in (-pi, pi], moved to [0, 2 pi) like bcdatan2's angle.
inline void polar_angle(const Context& c, std::size_t i) {
    // The pair is (x, y) = (a, b), while MPFR takes y first, so the operands are swapped and
    // MPFR_BINARY would not do.
    mpfr_atan2(c.mr, c.mb + i, c.ma + i, N);
    // For x = 1, y = -1 MPFR gives -pi/4, which becomes 7 pi/4. An angle of zero or above is
    // already in range.
    if (mpfr_sgn(c.mr) < 0) mpfr_add(c.mr, c.mr, c.two_pi, N);
}

// pi/2 - atan x as atan(1/x), plus pi for negative x.
inline void arc_cotangent(const Context& c, std::size_t i) {
    mpfr_ui_div(c.mt, 1, c.ma + i, N);
    mpfr_atan(c.mr, c.mt, N);
    // atan keeps the sign of 1/x, so the result tells whether x was negative. For x = -1 the -pi/4
    // becomes 3 pi/4, which is pi/2 - atan(-1).
    if (mpfr_sgn(c.mr) < 0) mpfr_add(c.mr, c.mr, c.pi, N);
}

// Horner's rule with one multiplication and one addition per degree, like
// bcdpoly.
inline void horner(const Context& c, std::size_t i) {
    // Entry i is the constant term and entry i + 10 the leading coefficient. At the last index,
    // 255, this reads entry 265, which is why the coefficient pool has kPolyDegree extra entries.
    mpfr_set(c.mr, c.ma + i + kPolyDegree, N);
    for (int k = kPolyDegree - 1; k >= 0; --k) {
        // mr is both the running value and an operand, which MPFR allows. For degree 2 the steps
        // would give (c2 x + c1) x + c0, with x taken from entry i of the second pool.
        mpfr_mul(c.mr, c.mr, c.mb + i, N);
        mpfr_add(c.mr, c.mr, c.ma + i + static_cast<std::size_t>(k), N);
    }
}

// f(1/x) for the inverse reciprocal functions that MPFR lacks.
template <int (*F)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
void of_reciprocal(const Context& c, std::size_t i) {
    // 1/x is rounded to 193 bits before F rounds again. The pools keep it in F's domain: |x| >= 1
    // for asin and acos, 0 < x < 1 for acosh, whose argument is then at least 1.
    mpfr_ui_div(c.mt, 1, c.ma + i, N);
    F(c.mr, c.mt, N);
}

}  // namespace kernels

// Each of these macros expands to a lambda without captures, which converts to a Kernel. The
// function is named in the body, so the call is direct. decima takes its destination last.
#define DECIMA_UNARY(f) [](const Context& c, std::size_t i) { f(c.a + i, c.r); }
#define DECIMA_BINARY(f) [](const Context& c, std::size_t i) { f(c.a + i, c.b + i, c.r); }
// MPFR takes the destination first and a rounding mode last, and returns an int that is dropped
// here. N is qualified because the macro expands outside kernels.
#define MPFR_UNARY(f) [](const Context& c, std::size_t i) { f(c.mr, c.ma + i, kernels::N); }
#define MPFR_BINARY(f) [](const Context& c, std::size_t i) { f(c.mr, c.ma + i, c.mb + i, kernels::N); }

// The one table of measured functions, in the order of the library's exports:
// every function of lib/exports has a case (the test registry_benchmarks).
inline constexpr Case kCases[] = {
    {"add", "bcdadd", Pool::general, Pool::general2, "mpfr_add", Agreement::value,
     DECIMA_BINARY(bcdadd), MPFR_BINARY(mpfr_add)},
    {"sub", "bcdsub", Pool::general, Pool::general2, "mpfr_sub", Agreement::value,
     DECIMA_BINARY(bcdsub), MPFR_BINARY(mpfr_sub)},
    {"cmp", "bcdcmp", Pool::general, Pool::general2, "mpfr_cmp", Agreement::sign,
     [](const Context& c, std::size_t i) { (void)bcdcmp(c.a + i, c.b + i); },
     [](const Context& c, std::size_t i) { (void)mpfr_cmp(c.ma + i, c.mb + i); }},
    {"max", "bcdmax", Pool::general, Pool::general2, "mpfr_max", Agreement::value,
     DECIMA_BINARY(bcdmax), MPFR_BINARY(mpfr_max)},
    {"abs", "bcdabs", Pool::general, Pool::general, "mpfr_abs", Agreement::value,
     DECIMA_UNARY(bcdabs), MPFR_UNARY(mpfr_abs)},
    {"neg", "bcdneg", Pool::general, Pool::general, "mpfr_setsign (-|x|)", Agreement::value,
     DECIMA_UNARY(bcdneg),
     [](const Context& c, std::size_t i) { mpfr_setsign(c.mr, c.ma + i, 1, kernels::N); }},
    {"chs", "bcdchs", Pool::general, Pool::general, "mpfr_neg", Agreement::value,
     DECIMA_UNARY(bcdchs), MPFR_UNARY(mpfr_neg)},
    {"mov", "bcdmov", Pool::general, Pool::general, "mpfr_set", Agreement::value,
     DECIMA_UNARY(bcdmov), MPFR_UNARY(mpfr_set)},
    {"clear", "bcdclear", Pool::general, Pool::general, "mpfr_set_zero", Agreement::value,
     [](const Context& c, std::size_t) { bcdclear(c.r); },
     [](const Context& c, std::size_t) { mpfr_set_zero(c.mr, 1); }},
    {"mul", "bcdmul", Pool::general, Pool::general2, "mpfr_mul", Agreement::value,
     DECIMA_BINARY(bcdmul), MPFR_BINARY(mpfr_mul)},
    {"div", "bcddiv", Pool::general, Pool::general2, "mpfr_div", Agreement::value,
     DECIMA_BINARY(bcddiv), MPFR_BINARY(mpfr_div)},
    {"sqrt", "bcdsqrt", Pool::positive, Pool::positive, "mpfr_sqrt", Agreement::value,
     DECIMA_UNARY(bcdsqrt), MPFR_UNARY(mpfr_sqrt)},
    {"int", "bcdint", Pool::integral, Pool::integral, "mpfr_trunc", Agreement::value,
     DECIMA_UNARY(bcdint),
     [](const Context& c, std::size_t i) { mpfr_trunc(c.mr, c.ma + i); }},
    {"frac", "bcdfrac", Pool::integral, Pool::integral, "mpfr_frac", Agreement::absolute,
     DECIMA_UNARY(bcdfrac), MPFR_UNARY(mpfr_frac)},
    {"round", "bcdround", Pool::general, Pool::general, "mpfr_set to ⌈n log2 10⌉ bits", Agreement::rounded,
     [](const Context& c, std::size_t i) { bcdround(c.a + i, c.r, c.digits[i]); },
     [](const Context& c, std::size_t i) { mpfr_set(c.mrounded + i, c.ma + i, kernels::N); }},
    {"e2f", "bcde2f", Pool::general, Pool::general, "mpfr_get_exp + mpfr_set_si", Agreement::not_same,
     DECIMA_UNARY(bcde2f),
     [](const Context& c, std::size_t i) { mpfr_set_si(c.mr, mpfr_get_exp(c.ma + i), kernels::N); }},
    {"log", "bcdlog", Pool::positive, Pool::positive, "mpfr_log", Agreement::value,
     DECIMA_UNARY(bcdlog), MPFR_UNARY(mpfr_log)},
    {"log10", "bcdlog10", Pool::positive, Pool::positive, "mpfr_log10", Agreement::value,
     DECIMA_UNARY(bcdlog10), MPFR_UNARY(mpfr_log10)},
    {"exp", "bcdexp", Pool::exp_arg, Pool::exp_arg, "mpfr_exp", Agreement::value,
     DECIMA_UNARY(bcdexp), MPFR_UNARY(mpfr_exp)},
    {"ten2x", "bcdten2x", Pool::exp_arg, Pool::exp_arg, "mpfr_exp10", Agreement::value,
     DECIMA_UNARY(bcdten2x), MPFR_UNARY(mpfr_exp10)},
    {"pow", "bcdpow", Pool::positive, Pool::exp_arg, "mpfr_pow", Agreement::value,
     DECIMA_BINARY(bcdpow), MPFR_BINARY(mpfr_pow)},
    {"poly", "bcdpoly", Pool::coefficients, Pool::unit, "Horner: mpfr_mul + mpfr_add", Agreement::value,
     [](const Context& c, std::size_t i) { bcdpoly(c.a + i, c.b + i, c.r, kPolyDegree); }, kernels::horner},
    {"sin", "bcdsin", Pool::trig_arg, Pool::trig_arg, "mpfr_sin", Agreement::value,
     DECIMA_UNARY(bcdsin), MPFR_UNARY(mpfr_sin)},
    {"cos", "bcdcos", Pool::trig_arg, Pool::trig_arg, "mpfr_cos", Agreement::value,
     DECIMA_UNARY(bcdcos), MPFR_UNARY(mpfr_cos)},
    {"csc", "bcdcsc", Pool::trig_arg, Pool::trig_arg, "mpfr_csc", Agreement::value,
     DECIMA_UNARY(bcdcsc), MPFR_UNARY(mpfr_csc)},
    {"sec", "bcdsec", Pool::trig_arg, Pool::trig_arg, "mpfr_sec", Agreement::value,
     DECIMA_UNARY(bcdsec), MPFR_UNARY(mpfr_sec)},
    {"tan", "bcdtan", Pool::trig_arg, Pool::trig_arg, "mpfr_tan", Agreement::value,
     DECIMA_UNARY(bcdtan), MPFR_UNARY(mpfr_tan)},
    {"cot", "bcdcot", Pool::trig_arg, Pool::trig_arg, "mpfr_cot", Agreement::value,
     DECIMA_UNARY(bcdcot), MPFR_UNARY(mpfr_cot)},
    {"sin2", "bcdsin2", Pool::trig_arg, Pool::trig_arg, "mpfr_sin + mpfr_abs", Agreement::value,
     DECIMA_UNARY(bcdsin2),
     [](const Context& c, std::size_t i) {
         mpfr_sin(c.mr, c.ma + i, kernels::N);
         // Works in place. The sign is dropped because bcdsin2 is compared with |sin x|, not with
         // a square.
         mpfr_abs(c.mr, c.mr, kernels::N);
     }},
    {"atan", "bcdatan", Pool::wide, Pool::wide, "mpfr_atan", Agreement::value,
     DECIMA_UNARY(bcdatan), MPFR_UNARY(mpfr_atan)},
    {"atan2", "bcdatan2", Pool::general, Pool::general2, "mpfr_atan2(y, x), + 2π below 0", Agreement::value,
     DECIMA_BINARY(bcdatan2), kernels::polar_angle},
    {"acot", "bcdacot", Pool::wide, Pool::wide, "mpfr_atan(1/x), + π below 0", Agreement::value,
     DECIMA_UNARY(bcdacot), kernels::arc_cotangent},
    {"asin", "bcdasin", Pool::unit, Pool::unit, "mpfr_asin", Agreement::value,
     DECIMA_UNARY(bcdasin), MPFR_UNARY(mpfr_asin)},
    {"acos", "bcdacos", Pool::unit, Pool::unit, "mpfr_acos", Agreement::value,
     DECIMA_UNARY(bcdacos), MPFR_UNARY(mpfr_acos)},
    {"acsc", "bcdacsc", Pool::beyond_unit, Pool::beyond_unit, "mpfr_asin(1/x)", Agreement::value,
     DECIMA_UNARY(bcdacsc), kernels::of_reciprocal<mpfr_asin>},
    {"asec", "bcdasec", Pool::beyond_unit, Pool::beyond_unit, "mpfr_acos(1/x)", Agreement::value,
     DECIMA_UNARY(bcdasec), kernels::of_reciprocal<mpfr_acos>},
    {"sinh", "bcdsinh", Pool::exp_arg, Pool::exp_arg, "mpfr_sinh", Agreement::value,
     DECIMA_UNARY(bcdsinh), MPFR_UNARY(mpfr_sinh)},
    {"cosh", "bcdcosh", Pool::exp_arg, Pool::exp_arg, "mpfr_cosh", Agreement::value,
     DECIMA_UNARY(bcdcosh), MPFR_UNARY(mpfr_cosh)},
    {"tanh", "bcdtanh", Pool::exp_arg, Pool::exp_arg, "mpfr_tanh", Agreement::value,
     DECIMA_UNARY(bcdtanh), MPFR_UNARY(mpfr_tanh)},
    {"coth", "bcdcoth", Pool::exp_arg, Pool::exp_arg, "mpfr_coth", Agreement::value,
     DECIMA_UNARY(bcdcoth), MPFR_UNARY(mpfr_coth)},
    {"csch", "bcdcsch", Pool::exp_arg, Pool::exp_arg, "mpfr_csch", Agreement::value,
     DECIMA_UNARY(bcdcsch), MPFR_UNARY(mpfr_csch)},
    {"sech", "bcdsech", Pool::exp_arg, Pool::exp_arg, "mpfr_sech", Agreement::value,
     DECIMA_UNARY(bcdsech), MPFR_UNARY(mpfr_sech)},
    {"asinh", "bcdasinh", Pool::wide, Pool::wide, "mpfr_asinh", Agreement::value,
     DECIMA_UNARY(bcdasinh), MPFR_UNARY(mpfr_asinh)},
    {"acosh", "bcdacosh", Pool::above_one, Pool::above_one, "mpfr_acosh", Agreement::value,
     DECIMA_UNARY(bcdacosh), MPFR_UNARY(mpfr_acosh)},
    {"atanh", "bcdatanh", Pool::unit, Pool::unit, "mpfr_atanh", Agreement::value,
     DECIMA_UNARY(bcdatanh), MPFR_UNARY(mpfr_atanh)},
    {"acsch", "bcdacsch", Pool::wide, Pool::wide, "mpfr_asinh(1/x)", Agreement::value,
     DECIMA_UNARY(bcdacsch), kernels::of_reciprocal<mpfr_asinh>},
    {"asech", "bcdasech", Pool::unit_positive, Pool::unit_positive, "mpfr_acosh(1/x)", Agreement::value,
     DECIMA_UNARY(bcdasech), kernels::of_reciprocal<mpfr_acosh>},
    {"acoth", "bcdacoth", Pool::beyond_unit, Pool::beyond_unit, "mpfr_atanh(1/x)", Agreement::value,
     DECIMA_UNARY(bcdacoth), kernels::of_reciprocal<mpfr_atanh>},
    {"hypot", "bcdhypot", Pool::general, Pool::general2, "mpfr_hypot", Agreement::value,
     DECIMA_BINARY(bcdhypot), MPFR_BINARY(mpfr_hypot)},
    {"lgamma", "bcdlgamma", Pool::lgamma, Pool::lgamma, "mpfr_lngamma", Agreement::value,
     DECIMA_UNARY(bcdlgamma), MPFR_UNARY(mpfr_lngamma)},
    {"lgamma_small", "bcdlgamma", Pool::lgamma_small, Pool::lgamma_small, "mpfr_lngamma", Agreement::not_same,
     DECIMA_UNARY(bcdlgamma), MPFR_UNARY(mpfr_lngamma)},
};

#undef DECIMA_UNARY
#undef DECIMA_BINARY
#undef MPFR_UNARY
#undef MPFR_BINARY

// Sizes the loops built in count_loops.h and bounds the search by name, so a new row in kCases is
// picked up by both.
inline constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];

}  // namespace decima_bench

#endif
