// Records as the module reads and writes them: the value's sign, exponent
// and digits decoded from the 32 bytes (as libdecima and decima_cr read
// them), and records built from digits. Header-only and allocation-free.
#ifndef DECIMA_PYTHON_RECORD_H
#define DECIMA_PYTHON_RECORD_H

#include <stdint.h>

#include "decima.h"

namespace decima_python {

inline constexpr int kDigits = 58;
inline constexpr int kMaxExponent = 9999;

constexpr bool has_flag(const bcdnum& r, unsigned flag) { return (r.flags & flag) != 0; }

// Zero as the library reads it: the leading mantissa byte is zero, whatever
// the other bytes hold.
constexpr bool is_zero_record(const bcdnum& r) { return r.mantissa[0] == 0; }

// Whether every nibble of the exponent and the mantissa is a digit and a
// non-zero value has a non-zero leading digit: what decima_cr takes as a
// number. Zero is well formed whatever follows its leading byte.
constexpr bool is_well_formed(const bcdnum& r) {
    if (is_zero_record(r)) return true;
    if ((r.mantissa[0] >> 4) == 0) return false;
    for (unsigned char b : r.exponent)
        if ((b >> 4) > 9 || (b & 15) > 9) return false;
    for (unsigned char b : r.mantissa)
        if ((b >> 4) > 9 || (b & 15) > 9) return false;
    return true;
}

// Not a number: a record that carries BCD_ERR or is not well formed. Such a
// value compares unequal to everything and prints as NaN.
constexpr bool is_nan_record(const bcdnum& r) { return has_flag(r, BCD_ERR) || !is_well_formed(r); }

// The canonical invalid result: zero with BCD_ERR.
constexpr bcdnum invalid_record() {
    bcdnum r{};
    r.flags = BCD_ERR;
    return r;
}

// The decimal exponent of a well-formed record (BCD_EXPNEG of exponent 0 is
// exponent 0).
constexpr int record_exponent(const bcdnum& r) {
    const int e = (r.exponent[0] >> 4) * 1000 + (r.exponent[0] & 15) * 100 + (r.exponent[1] >> 4) * 10 +
                  (r.exponent[1] & 15);
    return has_flag(r, BCD_EXPNEG) ? -e : e;
}

constexpr int mantissa_digit(const bcdnum& r, int i) {
    const unsigned char b = r.mantissa[i / 2];
    return (i % 2 == 0) ? b >> 4 : b & 15;
}

// A well-formed record as d0.d1...d(count-1) x 10^exponent with the
// trailing zeros dropped (count 0 for zero). digits[] holds digit values.
struct Decoded {
    bool zero = true;
    bool negative = false;
    int exponent = 0;
    int count = 0;
    unsigned char digits[kDigits] = {};
};

constexpr Decoded decode(const bcdnum& r) {
    Decoded d;
    if (is_zero_record(r)) return d;
    d.zero = false;
    d.negative = has_flag(r, BCD_NEG);
    d.exponent = record_exponent(r);
    for (int i = 0; i < kDigits; ++i) {
        d.digits[i] = static_cast<unsigned char>(mantissa_digit(r, i));
        if (d.digits[i] != 0) d.count = i + 1;
    }
    return d;
}

// Whether a decoded value is an integer.
constexpr bool is_integral(const Decoded& d) { return d.zero || (d.exponent >= 0 && d.count <= d.exponent + 1); }

// The record of +-d0.d1... x 10^exponent from `count` digit values (1 to 58,
// the first non-zero), exponent within the range.
constexpr bcdnum encode(bool negative, int exponent, const unsigned char* digits, int count) {
    bcdnum r{};
    const int e = exponent < 0 ? -exponent : exponent;
    r.flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (exponent < 0 ? BCD_EXPNEG : 0));
    r.exponent[0] = static_cast<unsigned char>((e / 1000) << 4 | (e / 100 % 10));
    r.exponent[1] = static_cast<unsigned char>((e / 10 % 10) << 4 | (e % 10));
    for (int i = 0; i < count && i < kDigits; ++i)
        r.mantissa[i / 2] = static_cast<unsigned char>(r.mantissa[i / 2] | (digits[i] << (i % 2 == 0 ? 4 : 0)));
    return r;
}

// The record of an integer of magnitude m, exactly (m has at most 20 digits).
constexpr bcdnum integer_record(bool negative, uint64_t m) {
    if (m == 0) return bcdnum{};
    unsigned char reversed[20] = {};
    int n = 0;
    for (; m != 0; m /= 10) reversed[n++] = static_cast<unsigned char>(m % 10);
    unsigned char digits[20] = {};
    for (int i = 0; i < n; ++i) digits[i] = reversed[n - 1 - i];
    return encode(negative, n - 1, digits, n);
}

// The magnitude and sign of an integral record of at most 19 digits, or
// false (not integral, or too large).
struct SmallInteger {
    uint64_t magnitude = 0;
    bool negative = false;
};
constexpr bool small_integer(const bcdnum& r, SmallInteger& out) {
    const Decoded d = decode(r);
    out = {};
    if (d.zero) return true;
    if (!is_integral(d) || d.exponent > 18) return false;
    for (int i = 0; i <= d.exponent; ++i) out.magnitude = out.magnitude * 10 + d.digits[i];
    out.negative = d.negative;
    return true;
}

// x with its sign changed (zero stays canonical zero: records have no
// signed zero), and |x|.
constexpr bcdnum negated(const bcdnum& x) {
    bcdnum r = x;
    if (!is_zero_record(x)) r.flags = static_cast<unsigned char>(r.flags ^ BCD_NEG);
    return r;
}
constexpr bcdnum absolute(const bcdnum& x) {
    bcdnum r = x;
    r.flags = static_cast<unsigned char>(r.flags & ~BCD_NEG);
    return r;
}

}  // namespace decima_python

#endif
