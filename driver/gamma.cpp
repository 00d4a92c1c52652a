/*
 * Takes gamma from the shared routine, and factorials from a table while it lasts, then from the
 * exponential of a logarithm.
 */
#include "gamma.h"

#include "sci_text.h"

namespace decprobe {
namespace {

constexpr int kFactorialEntries = 54;  // factr holds 0! .. 53!

}  // namespace

BcdFloat gamma(BcdFloat v) {
    BcdFloat result(&k0);
    decima_records::bcdgamma(v.record(), result.record());
    return result;
}

BcdFloat factorial(int n) {
    BcdFloat result(&k0);
    if (n < 0) return result;
    if (n < kFactorialEntries) {
        bcdmov(&factr[n], result.record());
        return result;
    }
    // n! is gamma(n + 1), so 54 gives 55.0; adding in double keeps INT_MAX from overflowing.
    const double argument = static_cast<double>(n) + 1.0;
    decima_records::dbl2bcd(&argument, result.record());
    bcdlgamma(result.record(), result.record());
    bcdexp(result.record(), result.record());
    return result;
}

}  // namespace decprobe
