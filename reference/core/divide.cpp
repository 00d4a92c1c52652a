// Division: divcore and ref_bcddiv.
#include "constants.h"
#include "core.h"
#include "multiples.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

constexpr int kQuotientDigits = 59;
constexpr int kFirstQuotient = 6;  // position of the first quotient digit
constexpr int kRemainderLast = 65;

}  // namespace

// divcore: dividend / divisor by exact decimal long division.
// Each of the 59 quotient digits is the largest multiple of the divisor
// whose leading eight digits do not exceed the remainder's, corrected once
// when the full subtraction borrows. When the first quotient digit is
// non-zero the quotient is rounded half up on its 59th digit, otherwise its
// 58 digits stand truncated. Every non-zero divisor takes the same path,
// whatever its exponent; a quotient beyond the exponent range saturates.
// Special values:
//   divisor zero                              kpmax | BCD_ERR
//   dividend zero                             canonical zero
//   quotient of magnitude 1E+10000 or more    kpmax / kmmax (BCD_OVF) by sign
//   quotient below 1E-9999                    canonical zero
bcdnum divcore(const bcdnum& divisor, const bcdnum& dividend) {
    if (is_zero(divisor)) return marked(ref_kpmax, BCD_ERR);
    if (is_zero(dividend)) return zero_record();
    const int ea = exponent(divisor);

    const Multiples mult = mkmultab(divisor);
    DigitWindow rem;
    DigitWindow quot;
    rem.load_mantissa(dividend, 4);

    // The leading eight digits of each multiple, for the trial digits.
    uint32_t slot_lead[10];
    for (int d = 1; d <= 9; ++d) slot_lead[d] = mult.slot[d].value(0, 8);

    for (int step = 0; step < kQuotientDigits; ++step) {
        const uint32_t lead = rem.value(0, 8);
        int q = 9;
        while (q > 0 && slot_lead[q] > lead) --q;
        if (q > 0 && rem.sub(mult.slot[q], 0, 63) != 0) {
            rem.add(mult.slot[1], 0, 63);
            --q;
        }
        // 0 <= remainder < divisor mantissa.
        rem.shift_left(0, kRemainderLast);
        quot.set_digit(kFirstQuotient + step, q);
    }

    int adjust = 0;
    if (quot.digit(kFirstQuotient) == 0) {
        quot.shift_left(0, kRemainderLast);
        adjust = 1;
    }
    // With adjust 1 the 5 lands on the undeveloped 60th digit: truncation.
    quot.add_digit(64, 5);

    const unsigned char flags = static_cast<unsigned char>((divisor.flags ^ dividend.flags) & BCD_NEG);
    return make_result(flags, exponent(dividend) - ea - adjust, quot, kFirstQuotient);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcddiv(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = divcore(*b, *a); }
