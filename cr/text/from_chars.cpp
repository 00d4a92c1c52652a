// decima_from_chars: decimal text of any length to its exact value, rounded
// once.
//
// Only the first 60 significant digits are kept; any non-zero digit after
// them is a sticky digit, which is all that the rounding to 58 digits needs
// of them (round_exact). The exponent is read as the C++ layer reads it:
// its value saturates at 2^60, far outside the range, where it can no
// longer come back in, and the decimal exponent of the leading digit (the
// count of integer digits, or minus the position of the first significant
// fraction digit) is added to it in 64 bits.
#include <stdint.h>

#include "algebraic/frame.h"

using namespace decima::internal::cr;

namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr int kKept = 60;

}  // namespace

extern "C" DECIMA_CR_API int decima_from_chars(const char* first, const char* last, bcdnum* r, decima_rounding mode,
                                               const char** end) {
    constexpr int64_t kSaturated = int64_t{1} << 60;
    if (end != nullptr) *end = first;
    if (!valid_mode(static_cast<int>(mode))) return invalid_result(r);
    const char* p = first;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    WideInt<4> kept;  // the first kKept significant digits
    int kept_count = 0;
    bool sticky = false;       // a non-zero significant digit beyond them
    bool any_digit = false;
    bool significant = false;  // a non-zero digit has been seen
    // Decimal exponent of the first significant digit, before the exponent part.
    int64_t lead_exponent = -1;
    auto take = [&](char c) {
        any_digit = true;
        if (!significant) {
            if (c == '0') return false;
            significant = true;
        }
        if (kept_count < kKept) {
            wide::mul_small(kept, kept, 10, static_cast<uint64_t>(c - '0'));
            ++kept_count;
        } else if (c != '0') {
            sticky = true;
        }
        return true;
    };

    for (; p != last && is_digit(*p); ++p) {
        if (take(*p) && lead_exponent < kSaturated) ++lead_exponent;
    }
    if (p != last && *p == '.') {
        int64_t fraction_zeros = 0;  // zeros between the point and the first significant digit
        const bool integer_significant = significant;
        for (++p; p != last && is_digit(*p); ++p) {
            const bool was_significant = significant;
            take(*p);
            if (!was_significant && !significant && fraction_zeros < kSaturated) ++fraction_zeros;
        }
        if (!integer_significant && significant) lead_exponent = -(fraction_zeros + 1);
    }
    if (!any_digit) return DECIMA_NO_NUMBER;

    int64_t exponent_part = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exponent_negative = false;
        if (q != last && (*q == '+' || *q == '-')) {
            exponent_negative = *q == '-';
            ++q;
        }
        if (q != last && is_digit(*q)) {
            for (; q != last && is_digit(*q); ++q) {
                if (exponent_part < kSaturated / 10) exponent_part = exponent_part * 10 + (*q - '0');
            }
            if (exponent_negative) exponent_part = -exponent_part;
            p = q;
        }
    }
    if (end != nullptr) *end = p;
    if (!significant) {
        write_zero(r);
        return 0;
    }
    const int64_t lead = lead_exponent + exponent_part;
    return round_exact(negative, kept, lead - kept_count + 1, sticky, mode, 0, r);
}
