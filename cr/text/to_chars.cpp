// decima_to_chars: the shortest text of a record's exact value, in the
// layout of the C++ layer's to_chars (its shortest form).
#include "algebraic/frame.h"

using namespace decima::internal::cr;

namespace {

// The text of a record: its sign, its significant digits and the decimal
// exponent of the first, and how it is laid out.
struct Layout {
    bool negative = false;
    char digits[kDigits];
    int count = 0;     // significant digits, up to the last non-zero one
    int exponent = 0;  // of digits[0]
    bool scientific = false;

    int size() const {
        int n = negative ? 1 : 0;
        if (scientific) {
            const int e = exponent < 0 ? -exponent : exponent;
            n += count + (count > 1 ? 1 : 0) + 2 + (e >= 1000 ? 4 : e >= 100 ? 3 : 2);
        } else if (exponent >= 0) {
            n += (count > exponent + 1 ? count + 1 : exponent + 1);
        } else {
            n += 2 + (-exponent - 1) + count;  // "0." zeros digits
        }
        return n;
    }

    char* write(char* p) const {
        if (negative) *p++ = '-';
        if (scientific) {
            *p++ = digits[0];
            if (count > 1) {
                *p++ = '.';
                for (int i = 1; i < count; ++i) *p++ = digits[i];
            }
            *p++ = 'e';
            *p++ = exponent < 0 ? '-' : '+';
            const int e = exponent < 0 ? -exponent : exponent;
            if (e >= 1000) *p++ = static_cast<char>('0' + e / 1000);
            if (e >= 100) *p++ = static_cast<char>('0' + e / 100 % 10);
            *p++ = static_cast<char>('0' + e / 10 % 10);
            *p++ = static_cast<char>('0' + e % 10);
        } else if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) *p++ = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                *p++ = '.';
                for (int i = exponent + 1; i < count; ++i) *p++ = digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
            for (int i = 0; i < count; ++i) *p++ = digits[i];
        }
        return p;
    }
};

int put(char* first, char* last, const char* text, int n, char** end) {
    if (last - first < n) return -1;
    for (int i = 0; i < n; ++i) first[i] = text[i];
    if (end != nullptr) *end = first + n;
    return 0;
}

}  // namespace

extern "C" DECIMA_CR_API int decima_to_chars(char* first, char* last, const bcdnum* a, char** end) {
    const Operand x = read_operand(*a);
    if (x.kind == Operand::Kind::not_a_number) return put(first, last, "nan", 3, end) < 0 ? -1 : DECIMA_INVALID;
    if (x.is_zero()) return put(first, last, "0", 1, end);
    Layout t;
    t.negative = x.negative;
    t.exponent = x.exponent;
    // Digits 57 down to 0: the limbs from the lowest, 18 digits each (4 in
    // the top one).
    int i = kDigits - 1;
    for (int l = 0; l < x.digits.size; ++l) {
        uint64_t v = x.digits.limb[l];
        for (int j = 0; j < limb::kDigits && i >= 0; ++j, --i) {
            t.digits[i] = static_cast<char>('0' + v % 10);
            v /= 10;
            if (t.count == 0 && t.digits[i] != '0') t.count = i + 1;
        }
    }
    t.scientific = t.exponent < -6 || t.exponent > kDigits - 1;
    const int n = t.size();
    if (last - first < n) return -1;
    char* p = t.write(first);
    if (end != nullptr) *end = p;
    return 0;
}
