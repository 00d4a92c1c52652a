// DigitWindow: a fixed-width row of decimal digits, the working register of
// every digit-by-digit algorithm in the library.
//
// Positions are counted from the most significant end: position 0 first. To
// shift left moves every digit one place towards position 0 (multiplies by
// ten), to shift right moves it towards the end (divides by ten). Arithmetic
// works over an explicit range of positions and reports the carry or borrow
// out of the range's first position; nothing outside the range changes.
//
// The algorithms only use the operations below, never the storage, so the
// representation can change without touching them.
#ifndef DECIMA_CORE_DIGIT_WINDOW_H
#define DECIMA_CORE_DIGIT_WINDOW_H

#include <stdint.h>

#include "bcd_format.h"

namespace decima {

// 64 packed digits with no flag byte and no exponent: the fixed-point form of
// the coefficient tables.
struct fixed64 {
    unsigned char digits[32];
};

class DigitWindow {
public:
    static constexpr int kSize = 128;

    constexpr DigitWindow() : d_{} {}

    int digit(int pos) const { return d_[pos]; }
    void set_digit(int pos, int value) { d_[pos] = static_cast<uint8_t>(value); }

    void clear() { clear(0, kSize - 1); }
    // Positions first..last become zero.
    void clear(int first, int last) {
        for (int p = first; p <= last; ++p) d_[p] = 0;
    }

    bool is_zero(int first, int last) const {
        for (int p = first; p <= last; ++p) {
            if (d_[p] != 0) return false;
        }
        return true;
    }

    // this[dst .. dst+count-1] += src[src_first .. src_first+count-1], from the
    // last position towards the first; returns the carry out of position dst.
    int add(const DigitWindow& src, int src_first, int dst, int count) {
        int carry = 0;
        for (int i = count - 1; i >= 0; --i) {
            int s = d_[dst + i] + src.d_[src_first + i] + carry;
            carry = s >= 10;
            d_[dst + i] = static_cast<uint8_t>(carry ? s - 10 : s);
        }
        return carry;
    }
    // Same positions in both windows: this[first..last] += src[first..last].
    int add(const DigitWindow& src, int first, int last) {
        return add(src, first, first, last - first + 1);
    }

    // this[dst ..] -= src[src_first ..] over count positions; returns the
    // borrow out of position dst (1 when the range went below zero, which
    // leaves it in ten's complement).
    int sub(const DigitWindow& src, int src_first, int dst, int count) {
        int borrow = 0;
        for (int i = count - 1; i >= 0; --i) {
            int s = d_[dst + i] - src.d_[src_first + i] - borrow;
            borrow = s < 0;
            d_[dst + i] = static_cast<uint8_t>(borrow ? s + 10 : s);
        }
        return borrow;
    }
    int sub(const DigitWindow& src, int first, int last) {
        return sub(src, first, first, last - first + 1);
    }

    // Adds value (0..9) at pos and carries towards position stop; returns the
    // carry out of position stop.
    int add_digit(int pos, int value, int stop = 0) {
        int carry = value;
        for (int p = pos; p >= stop && carry != 0; --p) {
            int s = d_[p] + carry;
            carry = s >= 10;
            d_[p] = static_cast<uint8_t>(carry ? s - 10 : s);
        }
        return carry;
    }

    // Subtracts value (0..9) at pos, borrowing towards position stop; returns
    // the borrow out of position stop.
    int sub_digit(int pos, int value, int stop = 0) {
        int borrow = value;
        for (int p = pos; p >= stop && borrow != 0; --p) {
            int s = d_[p] - borrow;
            borrow = s < 0;
            d_[p] = static_cast<uint8_t>(borrow ? s + 10 : s);
        }
        return borrow;
    }

    // Positions first+1..last move one place towards the front, position last
    // receives 0, the digit at first is lost.
    void shift_left(int first, int last) {
        for (int p = first; p < last; ++p) d_[p] = d_[p + 1];
        d_[last] = 0;
    }

    // Positions first..last-1 move one place towards the end, position first
    // receives 0, the digit at last is lost.
    void shift_right(int first, int last) {
        for (int p = last; p > first; --p) d_[p] = d_[p - 1];
        d_[first] = 0;
    }

    // A copy of positions first..last moved k places towards the end: the
    // copy holds this[p - k] at p for first + k <= p <= last (digits moved
    // past last are dropped) and zero everywhere else.
    DigitWindow shifted_right(int k, int first, int last) const {
        DigitWindow out;
        for (int p = first + k; p <= last; ++p) out.d_[p] = d_[p - k];
        return out;
    }

    // this[dst .. dst+count-1] = src[src_first .. src_first+count-1].
    void copy(const DigitWindow& src, int src_first, int dst, int count) {
        for (int i = 0; i < count; ++i) d_[dst + i] = src.d_[src_first + i];
    }

    // Compares this[first..last] with other[first..last] as numbers.
    int compare(const DigitWindow& other, int first, int last) const {
        for (int p = first; p <= last; ++p) {
            if (d_[p] != other.d_[p]) return d_[p] < other.d_[p] ? -1 : 1;
        }
        return 0;
    }

    // The digits at first..first+count-1 (count <= 9) read as one number.
    uint32_t value(int first, int count) const {
        uint32_t v = 0;
        for (int p = first; p < first + count; ++p) v = v * 10 + d_[p];
        return v;
    }

    // Index of the first non-zero digit in first..last, or -1.
    int first_nonzero(int first, int last) const {
        for (int p = first; p <= last; ++p) {
            if (d_[p] != 0) return p;
        }
        return -1;
    }

    // The 58 mantissa digits of x at positions pos..pos+57; digits that fall
    // past the end of the window are dropped. Other positions stay.
    void load_mantissa(const bcdnum& x, int pos) {
        for (int i = 0; i < kDigits && pos + i < kSize; ++i) d_[pos + i] = static_cast<uint8_t>(decima::digit(x, i));
    }

    // Mantissa digits of x from positions pos..pos+57 (zeros past the end).
    void store_mantissa(bcdnum& x, int pos) const {
        for (int i = 0; i < kDigits; ++i) decima::set_digit(x, i, pos + i < kSize ? d_[pos + i] : 0);
    }

    // The 64 digits of a fixed-point record at positions pos..pos+63.
    void load_fixed(const fixed64& f, int pos) {
        for (int i = 0; i < 64 && pos + i < kSize; ++i) {
            const unsigned byte = f.digits[i / 2];
            d_[pos + i] = static_cast<uint8_t>(nibble_digit((i % 2 == 0) ? (byte >> 4) : (byte & 0x0F)));
        }
    }

private:
    uint8_t d_[kSize];
};

}  // namespace decima

#endif
