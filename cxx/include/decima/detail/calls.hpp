// Calling a function in a rounding mode: a row names a function of
// libdecima, how to read conditions from its result, and its correctly
// rounded twin in decima_cr. In rounding::library the row's library function
// gives the bytes and its flags the conditions; in the other modes the twin
// gives both, and a row whose twin decima_cr does not have yet calls the
// library function there too, keeping an invalid operand invalid.
#ifndef DECIMA_DETAIL_CALLS_HPP
#define DECIMA_DETAIL_CALLS_HPP

#include "decima/cr.h"
#include "decima/detail/environment.hpp"
#include "decima/detail/record.hpp"

namespace decima::detail {

using LibraryUnary = void (*)(const bcdnum*, bcdnum*);
using LibraryBinary = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using LibraryCount = void (*)(const bcdnum*, bcdnum*, int);
using TwinUnary = int (*)(const bcdnum*, bcdnum*, decima_rounding);
using TwinBinary = int (*)(const bcdnum*, const bcdnum*, bcdnum*, decima_rounding);
using TwinCount = int (*)(const bcdnum*, bcdnum*, int, decima_rounding);
// decima_cr's bits for a library result r of the operands.
using UnaryConditions = int (*)(const bcdnum& x, const bcdnum& r);
using BinaryConditions = int (*)(const bcdnum& a, const bcdnum& b, const bcdnum& r);

struct UnaryRow {
    const char* name;
    LibraryUnary library;
    UnaryConditions conditions;
    TwinUnary twin;  // nullptr: decima_cr has no twin yet
};

struct BinaryRow {
    const char* name;
    LibraryBinary library;  // nullptr: libdecima has no such function
    BinaryConditions conditions;
    TwinBinary twin;
};

struct CountRow {
    const char* name;
    LibraryCount library;
    TwinCount twin;
};

// Operations that libdecima lacks round halves away from zero under
// rounding::library, as bcdround and the text input there do.
inline constexpr decima_rounding kLibraryModeRounding = DECIMA_NEAREST_AWAY;

constexpr bool has_flag(const bcdnum& r, unsigned flag) { return (r.flags & flag) != 0; }

// The result of an invalid operation: canonical zero with BCD_ERR.
constexpr bcdnum invalid_record() {
    bcdnum r{};
    r.flags = BCD_ERR;
    return r;
}

// What libdecima's flags say: BCD_ERR is invalid, a BCD_OVF that no operand
// carried an overflow, or a pole where the row says the operands are one.
constexpr int library_bits(const bcdnum& r, bool operands_overflow, bool pole) {
    if (pole) return DECIMA_POLE;
    if (has_flag(r, BCD_ERR)) return DECIMA_INVALID;
    if (has_flag(r, BCD_OVF) && !operands_overflow) return DECIMA_OVERFLOW;
    return 0;
}

// Row conditions: no pole, a pole at zero (ln, cot, ...), at +-1 (atanh,
// acoth), at the non-positive integers (the gamma functions), of a quotient
// (x / 0, x != 0) and of a power (0 to a negative power).
constexpr int no_pole(const bcdnum& x, const bcdnum& r) { return library_bits(r, has_flag(x, BCD_OVF), false); }
constexpr int pole_at_zero(const bcdnum& x, const bcdnum& r) {
    return library_bits(r, has_flag(x, BCD_OVF), is_zero_record(x));
}
constexpr int pole_at_unit(const bcdnum& x, const bcdnum& r) {
    const Decoded d = decode(x);
    return library_bits(r, has_flag(x, BCD_OVF), !d.zero && d.exponent == 0 && d.count == 1 && d.digits[0] == '1');
}
constexpr bool is_integral(const Decoded& d) { return d.zero || (d.exponent >= 0 && d.count <= d.exponent + 1); }
constexpr int pole_at_gamma(const bcdnum& x, const bcdnum& r) {
    const Decoded d = decode(x);
    return library_bits(r, has_flag(x, BCD_OVF), is_integral(d) && (d.zero || d.negative));
}
constexpr int no_pole2(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), false);
}
constexpr int pole_of_quotient(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(b) && !is_zero_record(a));
}
constexpr int pole_of_power(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    const bool negative_exponent = !is_zero_record(b) && has_flag(b, BCD_NEG);
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(a) && negative_exponent);
}

inline int as_mode(rounding m) { return static_cast<int>(m); }

constexpr bool is_mode(int m) { return m >= DECIMA_NEAREST_EVEN && m <= DECIMA_DOWNWARD; }

// A twin call where decima_cr has none yet: the library function, but an
// operand with BCD_ERR, or a mode that is not one of the five, gives the
// invalid result as decima_cr would.
inline int library_as_twin(const UnaryRow& row, const bcdnum& x, bcdnum& r, int mode) {
    if (!is_mode(mode) || has_flag(x, BCD_ERR)) {
        r = invalid_record();
        return DECIMA_INVALID;
    }
    bcdnum out{};
    row.library(&x, &out);
    r = out;
    return row.conditions(x, out);
}

inline int library_as_twin(const BinaryRow& row, const bcdnum& a, const bcdnum& b, bcdnum& r, int mode) {
    if (!is_mode(mode) || has_flag(a, BCD_ERR) || has_flag(b, BCD_ERR)) {
        r = invalid_record();
        return DECIMA_INVALID;
    }
    bcdnum out{};
    row.library(&a, &b, &out);
    r = out;
    return row.conditions(a, b, out);
}

// The row's function in decima_cr's mode `mode` (0 to 4; anything else is
// invalid, as decima_cr has it): the result and the conditions reported.
inline bcdnum call_twin(const UnaryRow& row, const bcdnum& x, int mode) {
    bcdnum r{};
    const int bits = row.twin != nullptr ? row.twin(&x, &r, static_cast<decima_rounding>(mode))
                                         : library_as_twin(row, x, r, mode);
    report(conditions_of_bits(bits), row.name);
    return r;
}

inline bcdnum call_twin(const BinaryRow& row, const bcdnum& a, const bcdnum& b, int mode) {
    bcdnum r{};
    const int bits = row.twin != nullptr ? row.twin(&a, &b, &r, static_cast<decima_rounding>(mode))
                                         : library_as_twin(row, a, b, r, mode);
    report(conditions_of_bits(bits), row.name);
    return r;
}

inline bcdnum call_twin(const CountRow& row, const bcdnum& x, int n, int mode) {
    bcdnum r{};
    report(conditions_of_bits(row.twin(&x, &r, n, static_cast<decima_rounding>(mode))), row.name);
    return r;
}

// The row's library function, byte for byte, with the conditions its flags
// show.
inline bcdnum call_library(const UnaryRow& row, const bcdnum& x) {
    bcdnum r{};
    row.library(&x, &r);
    report(conditions_of_bits(row.conditions(x, r)), row.name);
    return r;
}

inline bcdnum call_library(const BinaryRow& row, const bcdnum& a, const bcdnum& b) {
    if (row.library == nullptr) return call_twin(row, a, b, kLibraryModeRounding);
    bcdnum r{};
    row.library(&a, &b, &r);
    report(conditions_of_bits(row.conditions(a, b, r)), row.name);
    return r;
}

inline bcdnum call_library(const CountRow& row, const bcdnum& x, int n) {
    bcdnum r{};
    row.library(&x, &r, n);
    report(conditions_of_bits(library_bits(r, has_flag(x, BCD_OVF), false)), row.name);
    return r;
}

// The row in the thread's mode.
inline bcdnum call(const UnaryRow& row, const bcdnum& x) {
    const rounding m = current_rounding();
    return m == rounding::library ? call_library(row, x) : call_twin(row, x, as_mode(m));
}

inline bcdnum call(const BinaryRow& row, const bcdnum& a, const bcdnum& b) {
    const rounding m = current_rounding();
    return m == rounding::library ? call_library(row, a, b) : call_twin(row, a, b, as_mode(m));
}

inline bcdnum call(const CountRow& row, const bcdnum& x, int n) {
    const rounding m = current_rounding();
    return m == rounding::library ? call_library(row, x, n) : call_twin(row, x, n, as_mode(m));
}

// decima_cr's mode for an operation libdecima lacks, in the thread's mode.
inline int mode_without_library() {
    const rounding m = current_rounding();
    return m == rounding::library ? kLibraryModeRounding : as_mode(m);
}

}  // namespace decima::detail

#endif
