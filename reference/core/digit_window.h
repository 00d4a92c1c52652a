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
#ifndef DECIMA_REFERENCE_CORE_DIGIT_WINDOW_H
#define DECIMA_REFERENCE_CORE_DIGIT_WINDOW_H

#include <stdint.h>
#include <string.h>

#include <bit>

#include "bcd_format.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// 64 packed digits with no flag byte and no exponent: the fixed-point form of
// the coefficient tables.
struct fixed64 {
    unsigned char digits[32];
};

class DigitWindow {
public:
    static constexpr int kSize = 128;

    constexpr DigitWindow() : m_{} {}

    int digit(int pos) const { return m_[at(pos)]; }
    void set_digit(int pos, int value) { m_[at(pos)] = static_cast<uint8_t>(value); }

    void clear() { memset(m_, 0, sizeof m_); }
    // Positions first..last become zero.
    void clear(int first, int last) {
        if (last >= first) memset(m_ + at(last), 0, static_cast<size_t>(last - first + 1));
    }

    bool is_zero(int first, int last) const { return first_nonzero(first, last) < 0; }

    // this[dst .. dst+count-1] += src[src_first .. src_first+count-1], from the
    // last position towards the first; returns the carry out of position dst.
    int add(const DigitWindow& src, int src_first, int dst, int count) {
        uint8_t* p = m_ + at(dst + count - 1);
        const uint8_t* q = src.m_ + at(src_first + count - 1);
        uint64_t carry = 0;
        for (; count >= 8; count -= 8, p += 8, q += 8) {
            // Each byte is biased by 246 so that a digit sum of ten or more
            // carries into the next byte as a binary carry.
            const uint64_t t = load8(p) + load8(q) + carry;
            const uint64_t s = t + kBias;
            carry = s < t;
            store8(p, unbias(s));
        }
        if (count > 0) {
            const uint64_t mask = low_bytes(count);
            const uint64_t s = (load8(p) & mask) + (load8(q) & mask) + (kBias & mask) + carry;
            carry = s >> (8 * count);
            store_low(p, unbias(s & mask), mask);
        }
        return static_cast<int>(carry);
    }
    // Same positions in both windows: this[first..last] += src[first..last].
    int add(const DigitWindow& src, int first, int last) { return add(src, first, first, last - first + 1); }

    // this[dst ..] -= src[src_first ..] over count positions; returns the
    // borrow out of position dst (1 when the range went below zero, which
    // leaves it in ten's complement).
    int sub(const DigitWindow& src, int src_first, int dst, int count) {
        uint8_t* p = m_ + at(dst + count - 1);
        const uint8_t* q = src.m_ + at(src_first + count - 1);
        uint64_t borrow = 0;
        for (; count >= 8; count -= 8, p += 8, q += 8) {
            // A byte that borrows wraps to 246..255; unbias brings it to 0..9.
            const uint64_t x = load8(p);
            const uint64_t t = load8(q) + borrow;
            borrow = x < t;
            store8(p, unbias(x - t));
        }
        if (count > 0) {
            const uint64_t mask = low_bytes(count);
            const uint64_t s = (load8(p) & mask) - (load8(q) & mask) - borrow;
            borrow = s >> 63;
            store_low(p, unbias(s & mask), mask);
        }
        return static_cast<int>(borrow);
    }
    int sub(const DigitWindow& src, int first, int last) { return sub(src, first, first, last - first + 1); }

    // this[first..last] += src moved k places towards the end: src[p - k] is
    // added at every p in first..last with p >= k (digits moved past last take
    // no part); the carry runs up to position first and the carry out of it is
    // returned. The same as adding src.shifted_right(k, 0, last) over
    // first..last, without the copy. src must be another window.
    int add_shifted(const DigitWindow& src, int k, int first, int last) {
        const int from = first > k ? first : k;
        if (from > last) return 0;
        const int carry = add(src, from - k, from, last - from + 1);
        return from > first ? add_digit(from - 1, carry, first) : carry;
    }

    // Adds value (0..9) at pos and carries towards position stop; returns the
    // carry out of position stop.
    int add_digit(int pos, int value, int stop = 0) {
        int carry = value;
        for (int p = pos; p >= stop && carry != 0; --p) {
            const int s = digit(p) + carry;
            carry = s >= 10;
            set_digit(p, carry ? s - 10 : s);
        }
        return carry;
    }

    // Subtracts value (0..9) at pos, borrowing towards position stop; returns
    // the borrow out of position stop.
    int sub_digit(int pos, int value, int stop = 0) {
        int borrow = value;
        for (int p = pos; p >= stop && borrow != 0; --p) {
            const int s = digit(p) - borrow;
            borrow = s < 0;
            set_digit(p, borrow ? s + 10 : s);
        }
        return borrow;
    }

    // Positions first+1..last move one place towards the front, position last
    // receives 0, the digit at first is lost.
    void shift_left(int first, int last) {
        if (last <= first) {
            set_digit(first, 0);
            return;
        }
        memmove(m_ + at(last) + 1, m_ + at(last), static_cast<size_t>(last - first));
        set_digit(last, 0);
    }

    // Positions first..last-1 move one place towards the end, position first
    // receives 0, the digit at last is lost.
    void shift_right(int first, int last) {
        if (last <= first) {
            set_digit(first, 0);
            return;
        }
        memmove(m_ + at(last), m_ + at(last) + 1, static_cast<size_t>(last - first));
        set_digit(first, 0);
    }

    // A copy of positions first..last moved k places towards the end: the
    // copy holds this[p - k] at p for first + k <= p <= last (digits moved
    // past last are dropped) and zero everywhere else.
    DigitWindow shifted_right(int k, int first, int last) const {
        DigitWindow out;
        if (first + k <= last) out.copy(*this, first, first + k, last - first - k + 1);
        return out;
    }

    // this[dst .. dst+count-1] = src[src_first .. src_first+count-1].
    void copy(const DigitWindow& src, int src_first, int dst, int count) {
        if (count > 0) {
            memmove(m_ + at(dst + count - 1), src.m_ + at(src_first + count - 1), static_cast<size_t>(count));
        }
    }

    // Compares this[first..last] with other[first..last] as numbers.
    int compare(const DigitWindow& other, int first, int last) const {
        for (int p = first; p <= last; ++p) {
            if (digit(p) != other.digit(p)) return digit(p) < other.digit(p) ? -1 : 1;
        }
        return 0;
    }

    // The digits at first..first+count-1 (count <= 9) read as one number.
    uint32_t value(int first, int count) const {
        uint32_t v = 0;
        for (int p = first; p < first + count; ++p) v = v * 10 + static_cast<uint32_t>(digit(p));
        return v;
    }

    // Index of the first non-zero digit in first..last, or -1.
    int first_nonzero(int first, int last) const {
        for (int p = first; p <= last; ++p) {
            if (digit(p) != 0) return p;
        }
        return -1;
    }

    // The 58 mantissa digits of x at positions pos..pos+57; digits that fall
    // past the end of the window are dropped. Other positions stay.
    void load_mantissa(const bcdnum& x, int pos) { unpack(x.mantissa, kDigits, pos); }

    // Mantissa digits of x from positions pos..pos+57 (zeros past the end).
    void store_mantissa(bcdnum& x, int pos) const {
        for (int j = 0; j < kDigits / 2; ++j) {
            const int p = pos + 2 * j;
            const int hi = p < kSize ? digit(p) : 0;
            const int lo = p + 1 < kSize ? digit(p + 1) : 0;
            x.mantissa[j] = static_cast<unsigned char>(hi << 4 | lo);
        }
    }

    // The 64 digits of a fixed-point record at positions pos..pos+63.
    void load_fixed(const fixed64& f, int pos) { unpack(f.digits, 64, pos); }

private:
    // Digits are stored one per byte, least significant position first, so
    // that a little-endian 64-bit word holds eight consecutive positions in
    // order of significance and carries run upward through it. Eight bytes
    // of padding let the last word be loaded whole.
    static constexpr int kPad = 8;
    static constexpr uint64_t kBias = 0xF6F6F6F6F6F6F6F6u;  // 246 in every byte
    static constexpr uint64_t kOnes = 0x0101010101010101u;

    static int at(int pos) { return kSize - 1 - pos; }

    // count packed digits (count even) at positions pos.., cut at the end of
    // the window; nibbles above 9 read as 9.
    void unpack(const unsigned char* packed, int count, int pos) {
        for (int j = 0; j < count / 2; ++j) {
            const int p = pos + 2 * j;
            if (p >= kSize) break;
            m_[at(p)] = static_cast<uint8_t>(nibble_digit(packed[j] >> 4u));
            if (p + 1 < kSize) m_[at(p + 1)] = static_cast<uint8_t>(nibble_digit(packed[j] & 0x0Fu));
        }
    }
    static uint64_t low_bytes(int n) { return (uint64_t{1} << (8 * n)) - 1; }  // n < 8

    // Bytes at 246..255 (no decimal carry out, or a borrow in) lose the bias.
    static uint64_t unbias(uint64_t s) { return s - ((s >> 7) & kOnes) * 246; }

    // Eight bytes as a little-endian word (one move on little-endian machines).
    static uint64_t load8(const uint8_t* p) {
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t v;
            memcpy(&v, p, 8);
            return v;
        } else {
            uint64_t v = 0;
            for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
            return v;
        }
    }
    static void store8(uint8_t* p, uint64_t v) {
        if constexpr (std::endian::native == std::endian::little) {
            memcpy(p, &v, 8);
        } else {
            for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    // Stores the bytes of v under mask, keeping the others.
    static void store_low(uint8_t* p, uint64_t v, uint64_t mask) { store8(p, (load8(p) & ~mask) | v); }

    uint8_t m_[kSize + kPad];
};

DECIMA_REFERENCE_END_NAMESPACE

#endif
