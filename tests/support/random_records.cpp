/*
 * Builds each record from draws on one shared engine: next() picks a kind, then a mantissa
 * pattern, an exponent and a sign. Since every draw advances that engine, adding, removing or
 * reordering one changes the records that follow for a given seed.
 */
#include "random_records.h"

#include <cstring>

namespace decima_test {

namespace {

// pi/2 and pi to 60 digits, for arguments next to their multiples.
const char kHalfPi[] = "157079632679489661923132169163975144209858469968755291048747";

// Replaces one nibble and keeps its neighbour; digit 5, for example, is the low half of
// mantissa[2].
void set_digit(bcdnum& x, int i, int d) {
    unsigned char& byte = x.mantissa[i / 2];
    byte = static_cast<unsigned char>(i % 2 == 0 ? (byte & 0x0F) | (d << 4) : (byte & 0xF0) | d);
}

// BCD_EXPNEG is set here but not cleared, so the flag byte must arrive without it, as it does from
// next().
void set_exponent(bcdnum& x, int e) {
    const int m = e < 0 ? -e : e;
    x.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    if (e < 0) x.flags = static_cast<unsigned char>(x.flags | BCD_EXPNEG);
}

}  // namespace

int RandomRecords::exponent() {
    switch (uniform(0, 9)) {
        case 0: return uniform(-9999, 9999);
        case 1: return uniform(0, 1) ? uniform(9980, 9999) : -uniform(9980, 9999);
        case 2: return uniform(-70, 70);
        case 3: return uniform(-400, 400);
        // Six draws in ten land here, close to exponent zero.
        default: return uniform(-4, 4);
    }
}

void RandomRecords::mantissa(bcdnum& x) {
    int digits[58];
    switch (uniform(0, 9)) {
        case 0: {  // short: a few digits, then zeros
            const int len = uniform(1, 6);
            for (int i = 0; i < 58; ++i) digits[i] = i < len ? uniform(0, 9) : 0;
            break;
        }
        case 1: {  // a leading digit, then a run of nines or zeros, then noise
            const int run = uniform(1, 57);
            const int fill = uniform(0, 1) ? 9 : 0;
            // With run 57, fill 9 and leading digit 2 this gives 2.99...9, one last-place unit
            // below 3 at exponent 0.
            for (int i = 0; i < 58; ++i) digits[i] = i == 0 ? uniform(1, 9) : i <= run ? fill : uniform(0, 9);
            break;
        }
        case 2: {  // a multiple of pi/2 (k = 1..9 of the leading digits) and a small offset
            const int k = uniform(1, 9);
            int carry = 0;
            int prod[61];
            // Schoolbook multiplication from the last digit, leaving the final carry in prod[0].
            // For k = 7 the carry is 1 (10.99...) and the copy starts there; for k = 6 it is 0
            // (9.42...) and the copy starts at prod[1], so the leading digit is not zero.
            for (int i = 59; i >= 0; --i) {
                const int v = (kHalfPi[i] - '0') * k + carry;
                prod[i + 1] = v % 10;
                carry = v / 10;
            }
            prod[0] = carry;
            const int first = prod[0] == 0 ? 1 : 0;
            for (int i = 0; i < 58; ++i) digits[i] = prod[first + i];
            digits[uniform(30, 57)] = uniform(0, 9);
            break;
        }
        default:
            for (int i = 0; i < 58; ++i) digits[i] = uniform(0, 9);
            break;
    }
    // The short and fully random patterns can draw a leading zero, which would break
    // normalisation.
    if (digits[0] == 0) digits[0] = uniform(1, 9);
    for (int i = 0; i < 58; ++i) set_digit(x, i, digits[i]);
}

bcdnum RandomRecords::next() {
    bcdnum x{};
    const int kind = uniform(0, 39);
    if (kind == 0) {  // a zero with any of the library's flags but BCD_EXPNEG
        x.flags = static_cast<unsigned char>(uniform(0, 7));
        // The three low bits of the draw each switch one flag. BCD_EXPNEG stays out because a zero
        // has exponent zero.
        x.flags = static_cast<unsigned char>(((x.flags & 1) ? BCD_NEG : 0) | ((x.flags & 2) ? BCD_OVF : 0) |
                                             ((x.flags & 4) ? BCD_ERR : 0));
        return x;
    }
    mantissa(x);
    int e = exponent();
    if (kind == 1) e = 0;  // [1, 10): with the runs above, neighbours of small integers
    set_exponent(x, e);
    if (uniform(0, 1)) x.flags = static_cast<unsigned char>(x.flags | BCD_NEG);
    if (kind == 2) x.flags = static_cast<unsigned char>(x.flags | BCD_OVF);
    if (kind == 3) x.flags = static_cast<unsigned char>(x.flags | BCD_ERR);
    return x;
}

int RandomRecords::round_count() {
    switch (uniform(0, 19)) {
        case 0: return uniform(-5, -1);
        // The most negative int is written as a subtraction because its magnitude does not fit in
        // an int.
        case 1: return uniform(0, 1) ? 0x7FFFFFFF : -0x7FFFFFFF - 1;
        default: return uniform(0, 60);
    }
}

int RandomRecords::poly_degree(int max_degree) { return uniform(0, max_degree); }

}  // namespace decima_test
