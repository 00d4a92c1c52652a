// The measured functions of the family "decima_cr": every function of the
// correctly rounded library beside MPFR's correctly rounded counterpart at 193
// bits, DECIMA_NEAREST_EVEN (the context's mode) beside MPFR_RNDN, on the
// pools of the functions of the same name in the family "decima" (lgamma and
// tgamma on 1E-2 <= x < 1E+3). The sine's huge argument and the
// neighbourhoods of the multiples of pi/2 have rows of their own.
//
// A row whose function decima_cr does not export (yet) is left out: each
// stands under the macro that cr_exports.h (generated from cr/exports)
// defines for its export, so that a function joins the table when its line
// joins cr/exports. Boost has no side in this family: cpp_dec_float is not
// correctly rounded.
#ifndef DECIMA_BENCH_CR_CASES_H
#define DECIMA_BENCH_CR_CASES_H

#include <cstddef>

#include "cases.h"
#include "context.h"
#include "cr_exports.h"
#include "decima/cr.h"
#include "pools.h"

namespace decima_bench {

// The modes in the order of decima_rounding, in which the hard cases run.
inline constexpr decima_rounding kCrModes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO,
                                               DECIMA_UPWARD, DECIMA_DOWNWARD};

// The lambda captures nothing, so it converts to a Kernel pointer, and f is called by name inside
// it. Operand i comes from the pool, but c.r is a single destination that the next call
// overwrites, so a loop leaves just its last result there. The mode is read from the context at
// run time, which lets the hard-case run stage one row under each of kCrModes in turn.
#define CR_UNARY(f) [](const Context& c, std::size_t i) { (void)f(c.a + i, c.r, c.mode); }
// Both operands use the same i, so the pair taken from a and b matches the pair that MPFR_BINARY
// takes from ma and mb. Order matters where the function is not symmetric: cr_sub computes a - b,
// cr_pow raises a to the power b, and cr_atan2 takes y from a and x from b.
#define CR_BINARY(f) [](const Context& c, std::size_t i) { (void)f(c.a + i, c.b + i, c.r, c.mode); }
// MPFR takes the destination first and rounds to that destination's precision, so c.mr decides how
// many bits are computed. The rounding is kernels::N and c.mode is not read, which is why
// count_hard_cases runs this side under DECIMA_NEAREST_EVEN alone. cr_round has its own lambda
// because it writes c.mrounded + i, where each operand has its own destination.
#define MPFR_UNARY(f) [](const Context& c, std::size_t i) { f(c.mr, c.ma + i, kernels::N); }
// The first operand is y for mpfr_atan2, the base for mpfr_pow and the dividend for mpfr_fmod and
// mpfr_remainder; swapping ma and mb would still compile but measure a different function.
// Functions of another shape, such as mpfr_fma with three operands or mpfr_cmp without a
// destination, need a lambda in their row.
#define MPFR_BINARY(f) [](const Context& c, std::size_t i) { f(c.mr, c.ma + i, c.mb + i, kernels::N); }

namespace kernels {

// |sin x|, as decima_sin2.
inline void absolute_sine(const Context& c, std::size_t i) {
    // The signed sine goes straight into c.mr, so the temporary c.mt is not needed. This is the
    // step that rounds: for x = 4 it leaves about -0.7568.
    mpfr_sin(c.mr, c.ma + i, N);
    // MPFR lets source and destination be the same variable, and at equal precision dropping the
    // sign is exact, so -0.7568 becomes 0.7568 without a second rounding. The result is still the
    // correctly rounded |sin x| because rounding to nearest treats a value and its negative alike;
    // rounding toward one infinity would not.
    mpfr_abs(c.mr, c.mr, N);
}

}  // namespace kernels

// A row gives its name, the decima function, the pools of the first and second operand, the MPFR
// label, the agreement, both kernels and, for cr_fma, a third pool. Functions of one operand
// repeat their pool. The rows up to cr_to_chars have no #ifdef, so the build needs those functions
// regardless of the export macros. The later rows vary with the exports, and so do the length and
// the positions: find a row by name, not by a fixed index. kFamilies builds its loops from this
// same array, which keeps loop i and case i together.
inline constexpr Case kCrCases[] = {
    {"cr_add", "decima_add", Pool::general, Pool::general2, "mpfr_add", Agreement::value,
     CR_BINARY(decima_add), MPFR_BINARY(mpfr_add)},
    {"cr_sub", "decima_sub", Pool::general, Pool::general2, "mpfr_sub", Agreement::value,
     CR_BINARY(decima_sub), MPFR_BINARY(mpfr_sub)},
    {"cr_mul", "decima_mul", Pool::general, Pool::general2, "mpfr_mul", Agreement::value,
     CR_BINARY(decima_mul), MPFR_BINARY(mpfr_mul)},
    {"cr_div", "decima_div", Pool::general, Pool::general2, "mpfr_div", Agreement::value,
     CR_BINARY(decima_div), MPFR_BINARY(mpfr_div)},
    {"cr_fma", "decima_fma", Pool::general, Pool::general2, "mpfr_fma", Agreement::value,
     [](const Context& c, std::size_t i) { (void)decima_fma(c.a + i, c.b + i, c.z + i, c.r, c.mode); },
     [](const Context& c, std::size_t i) { mpfr_fma(c.mr, c.ma + i, c.mb + i, c.mz + i, kernels::N); },
     Pool::general3},
    {"cr_sqrt", "decima_sqrt", Pool::positive, Pool::positive, "mpfr_sqrt", Agreement::value,
     CR_UNARY(decima_sqrt), MPFR_UNARY(mpfr_sqrt)},
    {"cr_round", "decima_round", Pool::general, Pool::general, "mpfr_set to ⌈n log2 10⌉ bits", Agreement::rounded,
     [](const Context& c, std::size_t i) { (void)decima_round(c.a + i, c.r, c.digits[i], c.mode); },
     [](const Context& c, std::size_t i) { mpfr_set(c.mrounded + i, c.ma + i, kernels::N); }},
    {"cr_fmod", "decima_fmod", Pool::general, Pool::general2, "mpfr_fmod", Agreement::absolute,
     CR_BINARY(decima_fmod), MPFR_BINARY(mpfr_fmod)},
    {"cr_remainder", "decima_remainder", Pool::general, Pool::general2, "mpfr_remainder", Agreement::absolute,
     CR_BINARY(decima_remainder), MPFR_BINARY(mpfr_remainder)},
    {"cr_cmp", "decima_cmp", Pool::general, Pool::general2, "mpfr_cmp", Agreement::order,
     [](const Context& c, std::size_t i) { c.order_out[0] = decima_cmp(c.a + i, c.b + i); },
     [](const Context& c, std::size_t i) { c.order_out[1] = mpfr_cmp(c.ma + i, c.mb + i); }},
    {"cr_hypot", "decima_hypot", Pool::general, Pool::general2, "mpfr_hypot", Agreement::value,
     CR_BINARY(decima_hypot), MPFR_BINARY(mpfr_hypot)},
    {"cr_from_double", "decima_from_double", Pool::general, Pool::general, "mpfr_set_d", Agreement::value,
     [](const Context& c, std::size_t i) { (void)decima_from_double(c.doubles[i], c.r, c.mode); },
     [](const Context& c, std::size_t i) { mpfr_set_d(c.mr, c.doubles[i], kernels::N); }},
    {"cr_to_double", "decima_to_double", Pool::general, Pool::general, "mpfr_get_d", Agreement::binary,
     [](const Context& c, std::size_t i) { (void)decima_to_double(c.a + i, c.double_out); },
     [](const Context& c, std::size_t i) { c.double_out[1] = mpfr_get_d(c.ma + i, kernels::N); }},
    {"cr_from_chars", "decima_from_chars", Pool::general, Pool::general, "mpfr_strtofr", Agreement::value,
     [](const Context& c, std::size_t i) {
         (void)decima_from_chars(c.texts[i], c.texts[i] + c.text_sizes[i], c.r, c.mode, nullptr);
     },
     [](const Context& c, std::size_t i) { mpfr_strtofr(c.mr, c.texts[i], nullptr, 10, kernels::N); }},
    {"cr_to_chars", "decima_to_chars", Pool::general, Pool::general, "mpfr_get_str, 58 digits", Agreement::text,
     [](const Context& c, std::size_t i) {
         // Starting end at the buffer's beginning means that a call which leaves it untouched
         // yields an empty text, not a write through an uninitialised pointer. The range passed on
         // holds 79 characters, one less than kTextRoom, so even a text that filled it would have
         // its NUL at index 79, inside the buffer.
         char* end = c.text_out;
         (void)decima_to_chars(c.text_out, c.text_out + kTextRoom - 1, c.a + i, &end);
         *end = '\0';
     },
     [](const Context& c, std::size_t i) {
         // MPFR returns the power of ten apart from the digits, with the radix point implied
         // before the first digit: 2.5 gives 25 followed by 56 zeros and exponent 1, and 0.25
         // gives the same digits and exponent 0. The exponent is dropped when the lambda ends, so
         // c.mpfr_text alone holds digits and sign but no magnitude.
         mpfr_exp_t exponent = 0;
         // Passing a buffer keeps MPFR from allocating the returned string, so the call needs no
         // matching mpfr_free_str. The count of 58 includes trailing zeros; a count of 0 would let
         // MPFR choose one from the operand's precision.
         mpfr_get_str(c.mpfr_text, &exponent, 10, 58, c.ma + i, kernels::N);
     }},
#ifdef DECIMA_BENCH_HAS_decima_log
    {"cr_log", "decima_log", Pool::positive, Pool::positive, "mpfr_log", Agreement::value,
     CR_UNARY(decima_log), MPFR_UNARY(mpfr_log)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_log10
    {"cr_log10", "decima_log10", Pool::positive, Pool::positive, "mpfr_log10", Agreement::value,
     CR_UNARY(decima_log10), MPFR_UNARY(mpfr_log10)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_exp
    {"cr_exp", "decima_exp", Pool::exp_arg, Pool::exp_arg, "mpfr_exp", Agreement::value,
     CR_UNARY(decima_exp), MPFR_UNARY(mpfr_exp)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_exp10
    {"cr_exp10", "decima_exp10", Pool::exp_arg, Pool::exp_arg, "mpfr_exp10", Agreement::value,
     CR_UNARY(decima_exp10), MPFR_UNARY(mpfr_exp10)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_pow
    {"cr_pow", "decima_pow", Pool::positive, Pool::exp_arg, "mpfr_pow", Agreement::value,
     CR_BINARY(decima_pow), MPFR_BINARY(mpfr_pow)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_sin
    {"cr_sin", "decima_sin", Pool::trig_arg, Pool::trig_arg, "mpfr_sin", Agreement::value,
     CR_UNARY(decima_sin), MPFR_UNARY(mpfr_sin)},
    {"cr_sin_huge", "decima_sin", Pool::huge, Pool::huge, "mpfr_sin", Agreement::value,
     CR_UNARY(decima_sin), MPFR_UNARY(mpfr_sin)},
    {"cr_sin_half_pi", "decima_sin", Pool::half_pi, Pool::half_pi, "mpfr_sin", Agreement::value,
     CR_UNARY(decima_sin), MPFR_UNARY(mpfr_sin)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_cos
    {"cr_cos", "decima_cos", Pool::trig_arg, Pool::trig_arg, "mpfr_cos", Agreement::value,
     CR_UNARY(decima_cos), MPFR_UNARY(mpfr_cos)},
    {"cr_cos_half_pi", "decima_cos", Pool::half_pi, Pool::half_pi, "mpfr_cos", Agreement::value,
     CR_UNARY(decima_cos), MPFR_UNARY(mpfr_cos)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_tan
    {"cr_tan", "decima_tan", Pool::trig_arg, Pool::trig_arg, "mpfr_tan", Agreement::value,
     CR_UNARY(decima_tan), MPFR_UNARY(mpfr_tan)},
    {"cr_tan_half_pi", "decima_tan", Pool::half_pi, Pool::half_pi, "mpfr_tan", Agreement::value,
     CR_UNARY(decima_tan), MPFR_UNARY(mpfr_tan)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_cot
    {"cr_cot", "decima_cot", Pool::trig_arg, Pool::trig_arg, "mpfr_cot", Agreement::value,
     CR_UNARY(decima_cot), MPFR_UNARY(mpfr_cot)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_sec
    {"cr_sec", "decima_sec", Pool::trig_arg, Pool::trig_arg, "mpfr_sec", Agreement::value,
     CR_UNARY(decima_sec), MPFR_UNARY(mpfr_sec)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_csc
    {"cr_csc", "decima_csc", Pool::trig_arg, Pool::trig_arg, "mpfr_csc", Agreement::value,
     CR_UNARY(decima_csc), MPFR_UNARY(mpfr_csc)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_sin2
    {"cr_sin2", "decima_sin2", Pool::trig_arg, Pool::trig_arg, "mpfr_sin + mpfr_abs", Agreement::value,
     CR_UNARY(decima_sin2), kernels::absolute_sine},
#endif
#ifdef DECIMA_BENCH_HAS_decima_atan
    {"cr_atan", "decima_atan", Pool::wide, Pool::wide, "mpfr_atan", Agreement::value,
     CR_UNARY(decima_atan), MPFR_UNARY(mpfr_atan)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_atan2
    {"cr_atan2", "decima_atan2", Pool::general, Pool::general2, "mpfr_atan2(y, x)", Agreement::value,
     CR_BINARY(decima_atan2), MPFR_BINARY(mpfr_atan2)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acot
    {"cr_acot", "decima_acot", Pool::wide, Pool::wide, "mpfr_atan(1/x), + π below 0", Agreement::value,
     CR_UNARY(decima_acot), kernels::arc_cotangent},
#endif
#ifdef DECIMA_BENCH_HAS_decima_asin
    {"cr_asin", "decima_asin", Pool::unit, Pool::unit, "mpfr_asin", Agreement::value,
     CR_UNARY(decima_asin), MPFR_UNARY(mpfr_asin)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acos
    {"cr_acos", "decima_acos", Pool::unit, Pool::unit, "mpfr_acos", Agreement::value,
     CR_UNARY(decima_acos), MPFR_UNARY(mpfr_acos)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acsc
    {"cr_acsc", "decima_acsc", Pool::beyond_unit, Pool::beyond_unit, "mpfr_asin(1/x)", Agreement::value,
     CR_UNARY(decima_acsc), kernels::of_reciprocal<mpfr_asin>},
#endif
#ifdef DECIMA_BENCH_HAS_decima_asec
    {"cr_asec", "decima_asec", Pool::beyond_unit, Pool::beyond_unit, "mpfr_acos(1/x)", Agreement::value,
     CR_UNARY(decima_asec), kernels::of_reciprocal<mpfr_acos>},
#endif
#ifdef DECIMA_BENCH_HAS_decima_sinh
    {"cr_sinh", "decima_sinh", Pool::exp_arg, Pool::exp_arg, "mpfr_sinh", Agreement::value,
     CR_UNARY(decima_sinh), MPFR_UNARY(mpfr_sinh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_cosh
    {"cr_cosh", "decima_cosh", Pool::exp_arg, Pool::exp_arg, "mpfr_cosh", Agreement::value,
     CR_UNARY(decima_cosh), MPFR_UNARY(mpfr_cosh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_tanh
    {"cr_tanh", "decima_tanh", Pool::exp_arg, Pool::exp_arg, "mpfr_tanh", Agreement::value,
     CR_UNARY(decima_tanh), MPFR_UNARY(mpfr_tanh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_coth
    {"cr_coth", "decima_coth", Pool::exp_arg, Pool::exp_arg, "mpfr_coth", Agreement::value,
     CR_UNARY(decima_coth), MPFR_UNARY(mpfr_coth)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_sech
    {"cr_sech", "decima_sech", Pool::exp_arg, Pool::exp_arg, "mpfr_sech", Agreement::value,
     CR_UNARY(decima_sech), MPFR_UNARY(mpfr_sech)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_csch
    {"cr_csch", "decima_csch", Pool::exp_arg, Pool::exp_arg, "mpfr_csch", Agreement::value,
     CR_UNARY(decima_csch), MPFR_UNARY(mpfr_csch)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_asinh
    {"cr_asinh", "decima_asinh", Pool::wide, Pool::wide, "mpfr_asinh", Agreement::value,
     CR_UNARY(decima_asinh), MPFR_UNARY(mpfr_asinh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acosh
    {"cr_acosh", "decima_acosh", Pool::above_one, Pool::above_one, "mpfr_acosh", Agreement::value,
     CR_UNARY(decima_acosh), MPFR_UNARY(mpfr_acosh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_atanh
    {"cr_atanh", "decima_atanh", Pool::unit, Pool::unit, "mpfr_atanh", Agreement::value,
     CR_UNARY(decima_atanh), MPFR_UNARY(mpfr_atanh)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acoth
    {"cr_acoth", "decima_acoth", Pool::beyond_unit, Pool::beyond_unit, "mpfr_atanh(1/x)", Agreement::value,
     CR_UNARY(decima_acoth), kernels::of_reciprocal<mpfr_atanh>},
#endif
#ifdef DECIMA_BENCH_HAS_decima_asech
    {"cr_asech", "decima_asech", Pool::unit_positive, Pool::unit_positive, "mpfr_acosh(1/x)", Agreement::value,
     CR_UNARY(decima_asech), kernels::of_reciprocal<mpfr_acosh>},
#endif
#ifdef DECIMA_BENCH_HAS_decima_acsch
    {"cr_acsch", "decima_acsch", Pool::wide, Pool::wide, "mpfr_asinh(1/x)", Agreement::value,
     CR_UNARY(decima_acsch), kernels::of_reciprocal<mpfr_asinh>},
#endif
#ifdef DECIMA_BENCH_HAS_decima_lgamma
    {"cr_lgamma", "decima_lgamma", Pool::gamma, Pool::gamma, "mpfr_lngamma", Agreement::value,
     CR_UNARY(decima_lgamma), MPFR_UNARY(mpfr_lngamma)},
#endif
#ifdef DECIMA_BENCH_HAS_decima_tgamma
    {"cr_tgamma", "decima_tgamma", Pool::gamma, Pool::gamma, "mpfr_gamma", Agreement::value,
     CR_UNARY(decima_tgamma), MPFR_UNARY(mpfr_gamma)},
#endif
};

#undef CR_UNARY
#undef CR_BINARY
#undef MPFR_UNARY
#undef MPFR_BINARY

}  // namespace decima_bench

#endif
