// Log-gamma: lgamcore and bcdlgamma.
#include "core/constants.h"
#include "core/core.h"
#include "explog/explog.h"
#include "special/special.h"
#include "special/stirling_table.h"

namespace decima {

namespace {

constexpr int kStirlingTerms = 28;  // c0 .. c27 of stirser

}  // namespace

// lgamcore: ln Gamma(x) by Stirling's series, summed straight through:
//   (x - 1/2) ln x - x + ln sqrt(2 pi) + (c0 + c1 z + ... + c27 z^27) / x,
// z = 1/x^2. There is no recurrence shift and no reflection, so the result
// has full precision only from x = 30 on and means nothing below about 3
// (lgamma 1 is about -9.1E+26). No argument test; x <= 0 runs into lncore's
// and divcore's error values.
bcdnum lgamcore(const bcdnum& x) {
    const bcdnum x_minus_half = addcore(x, with_neg(kphalf));
    const bcdnum log_x = lncore(x);
    const bcdnum product = mulcore(log_x, x_minus_half);
    const bcdnum less_x = addcore(product, with_neg(x));  // -|x| as operand B
    const bcdnum leading = addcore(less_x, klnsqrt2pi);

    const bcdnum z = divcore(mulcore(x, x), kp1);  // 1 / x^2
    bcdnum sum = mulcore(stirser[kStirlingTerms - 1], z);
    for (int j = kStirlingTerms - 2; j >= 1; --j) {
        sum = mulcore(addcore(stirser[j], sum), z);
    }
    // sum = (((c27 z + c26) z + ...) z + c1) z
    const bcdnum series = addcore(stirser[0], sum);
    const bcdnum correction = divcore(x, series);  // series / x
    return addcore(correction, leading);
}

}  // namespace decima

using namespace decima;

extern "C" {

void bcdlgamma(const bcdnum* a, bcdnum* r) { *r = lgamcore(*a); }

}
