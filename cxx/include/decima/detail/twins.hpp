// The one table that pairs each function of libdecima with its correctly
// rounded twin in decima_cr: every operator and function of Decimal calls
// through a row of it (see calls.hpp). A row's twin is nullptr where
// decima_cr does not have the function yet: the library's then serves in
// every mode, and the twin's arrival is the change of that one row.
#ifndef DECIMA_DETAIL_TWINS_HPP
#define DECIMA_DETAIL_TWINS_HPP

#include "decima/cr.h"
#include "decima/detail/calls.hpp"
#include "decima/detail/exact_ops.hpp"
#include "decima/detail/library_gamma.hpp"

namespace decima::detail::rows {

// Adapts library_gamma to the two-argument shape a row holds by supplying the two callables it
// takes: one turns a record into a double, the other copies a record byte for byte, so this copy
// step adds no rounding.
inline void library_tgamma(const bcdnum* x, bcdnum* r) {
    library_gamma(x, r, [](const bcdnum& v) {
        bcdnum digits = v;
        // Only the sign and the exponent's sign survive. With BCD_ERR still set, decima_to_double
        // would give a quiet NaN instead of the value of the digits. The mask works on a copy, so
        // the caller's markers stay as they are.
        digits.flags = static_cast<unsigned char>(digits.flags & (BCD_NEG | BCD_EXPNEG));
        double d = 0;
        // The returned condition bits are dropped here, unlike in Decimal::to_double, which
        // reports them.
        decima_to_double(&digits, &d);
        return d;
    }, [](const bcdnum* from, bcdnum* to) { *to = *from; });
}

// clang-format off
//                             name         libdecima    conditions     decima_cr
inline UnaryRow sqrt()  { return {"sqrt",   bcdsqrt,     no_pole,       decima_sqrt}; }
inline UnaryRow exp()   { return {"exp",    bcdexp,      no_pole,       decima_exp}; }
inline UnaryRow exp10() { return {"exp10",  bcdten2x,    no_pole,       decima_exp10}; }
// The logarithm has no finite limit at 0, so zero is a pole here, while exp above is finite at
// every finite argument.
inline UnaryRow log()   { return {"log",    bcdlog,      pole_at_zero,  decima_log}; }
inline UnaryRow log10() { return {"log10",  bcdlog10,    pole_at_zero,  decima_log10}; }
inline UnaryRow sin()   { return {"sin",    bcdsin,      no_pole,       decima_sin}; }
inline UnaryRow cos()   { return {"cos",    bcdcos,      no_pole,       decima_cos}; }
// The poles of tan are odd multiples of pi/2. These are irrational, so no decimal record can equal
// one; the same holds for sec. cot and csc do have a pole a record can hit, at 0.
inline UnaryRow tan()   { return {"tan",    bcdtan,      no_pole,       decima_tan}; }
inline UnaryRow cot()   { return {"cot",    bcdcot,      pole_at_zero,  decima_cot}; }
inline UnaryRow sec()   { return {"sec",    bcdsec,      no_pole,       decima_sec}; }
inline UnaryRow csc()   { return {"csc",    bcdcsc,      pole_at_zero,  decima_csc}; }
inline UnaryRow sin2()  { return {"sin2",   bcdsin2,     no_pole,       decima_sin2}; }
inline UnaryRow asin()  { return {"asin",   bcdasin,     no_pole,       decima_asin}; }
inline UnaryRow acos()  { return {"acos",   bcdacos,     no_pole,       decima_acos}; }
inline UnaryRow atan()  { return {"atan",   bcdatan,     no_pole,       decima_atan}; }
inline UnaryRow acot()  { return {"acot",   bcdacot,     no_pole,       decima_acot}; }
inline UnaryRow asec()  { return {"asec",   bcdasec,     no_pole,       decima_asec}; }
inline UnaryRow acsc()  { return {"acsc",   bcdacsc,     no_pole,       decima_acsc}; }
inline UnaryRow sinh()  { return {"sinh",   bcdsinh,     no_pole,       decima_sinh}; }
inline UnaryRow cosh()  { return {"cosh",   bcdcosh,     no_pole,       decima_cosh}; }
inline UnaryRow tanh()  { return {"tanh",   bcdtanh,     no_pole,       decima_tanh}; }
inline UnaryRow coth()  { return {"coth",   bcdcoth,     pole_at_zero,  decima_coth}; }
inline UnaryRow sech()  { return {"sech",   bcdsech,     no_pole,       decima_sech}; }
inline UnaryRow csch()  { return {"csch",   bcdcsch,     pole_at_zero,  decima_csch}; }
inline UnaryRow asinh() { return {"asinh",  bcdasinh,    no_pole,       decima_asinh}; }
inline UnaryRow acosh() { return {"acosh",  bcdacosh,    no_pole,       decima_acosh}; }
// atanh and acoth both grow without bound as the argument nears 1 or -1, so they share one
// condition entry.
inline UnaryRow atanh() { return {"atanh",  bcdatanh,    pole_at_unit,  decima_atanh}; }
inline UnaryRow acoth() { return {"acoth",  bcdacoth,    pole_at_unit,  decima_acoth}; }
inline UnaryRow asech() { return {"asech",  bcdasech,    no_pole,       decima_asech}; }
inline UnaryRow acsch() { return {"acsch",  bcdacsch,    pole_at_zero,  decima_acsch}; }
// Both gamma rows have their poles at zero and the negative integers.
inline UnaryRow lgamma(){ return {"lgamma", bcdlgamma,   pole_at_gamma, decima_lgamma}; }
inline UnaryRow tgamma(){ return {"tgamma", library_tgamma, pole_at_gamma, decima_tgamma}; }
// Truncation and fraction only select digits the record already has (2.75 gives 2 and 0.75), so
// the result always fits and no rounding mode can change it.
inline UnaryRow trunc() { return {"trunc",  bcdint,      no_pole,       trunc_twin}; }
inline UnaryRow frac()  { return {"frac",   bcdfrac,     no_pole,       frac_twin}; }

inline BinaryRow add()   { return {"+",     bcdadd,      no_pole2,        decima_add}; }
inline BinaryRow sub()   { return {"-",     bcdsub,      no_pole2,        decima_sub}; }
inline BinaryRow mul()   { return {"*",     bcdmul,      no_pole2,        decima_mul}; }
// The condition depends on both operands: x / 0 is a pole for non-zero x, but 0 / 0 is invalid.
inline BinaryRow div()   { return {"/",     bcddiv,      pole_of_quotient, decima_div}; }
inline BinaryRow pow()   { return {"pow",   bcdpow,      pole_of_power,   decima_pow}; }
// Shares its name and its decima_cr function with pow; only the libdecima function and the
// conditions differ.
inline BinaryRow ipow()  { return {"pow",   library_integer_power, integer_power_conditions, decima_pow}; }
inline BinaryRow hypot() { return {"hypot", bcdhypot,    no_pole2,        decima_hypot}; }
inline BinaryRow atan2() { return {"atan2", library_atan2, no_pole2,      decima_atan2}; }
// Here the libdecima entry is the null one, as in remainder below, so code that picks a function
// by mode must not call that pointer.
inline BinaryRow fmod()  { return {"fmod",  nullptr,     no_pole2,        decima_fmod}; }
inline BinaryRow remainder() { return {"remainder", nullptr, no_pole2,    decima_remainder}; }

// A count row has no conditions entry, unlike the unary and binary rows.
inline CountRow round_digits() { return {"round_digits", bcdround, decima_round}; }
// clang-format on

}  // namespace decima::detail::rows

#endif
