// decima_sqrt: the root of the 58-digit coefficient carried to 60 digits
// with its exact remainder (square_root.h).
//
// The fast path takes the root of the mantissa moved to 127 or 128 digits
// in chunks of eight (fast/root.h); it declines zero, negative and marked
// operands (and the edges of the range, which a root never reaches).
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "algebraic/square_root.h"
#include "fast/root.h"
#include "fast/round_kept.h"

namespace decima::internal::cr {

// For x = A 10^(e - 57) (A the 58-digit integer), Y = A 10^k with k = 70
// for an odd e and 69 for an even one makes e - 57 - k even: sqrt(x) =
// sqrt(Y) 10^((e - 57 - k) / 2), and Y has 128 or 127 digits, the first 64
// of them the mantissa's packed positions as they are or moved one place
// down. T = floor(sqrt(Y)) has 64 digits, its leading one of exponent
// 63 + (e - 57 - k) / 2 = floor(e / 2); the remainder Y - T^2 sticks.
namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return general_sqrt(a, r, mode); };
    fast::Unpacked x;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || x.negative) return settled<Fallback>(fast::kDeclined, general);
    const bool odd = (x.exponent & 1) != 0;
    uint32_t y[16] = {};
    limb::Limbs8::load(odd ? x.digits : limb::shifted_right(x.digits, 1), y);
    const fast::IntegerRoot root = fast::integer_root(y);
    const limb::PackedDigits digits = limb::Limbs8::store(root.chunks);
    fast::KeptDigits v;
    v.negative = false;
    v.lead = odd ? (x.exponent - 1) / 2 : x.exponent / 2;
    v.kept = digits;
    fast::take_tail(digits, root.inexact, v);
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

}  // namespace

int fast_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode) { return fast_path<false>(a, r, mode); }

int general_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    if (x.negative) return invalid_result(r);
    const RootDigits root = sqrt_digits(x.digits, x.unit_exponent());
    return round_exact(false, root.root, root.exponent, root.sticky, mode, carried_markers(x), r);
}

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return fast_path<true>(a, r, mode);
}
