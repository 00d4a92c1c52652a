// The substrate as code outside the library sees it: the one header brings
// the whole layer, and its primitives are constant expressions in every
// arithmetic (so that tables can be built from them at compile time).
#include <gtest/gtest.h>

#include "arith/arith.h"

namespace {

using namespace decima::internal;

static_assert(product(uint64_t{1} << 32, uint64_t{1} << 32).high == 1);
static_assert(product(~uint64_t{0}, ~uint64_t{0}).low == 1);
static_assert(mul_high(limb_arith::kLimbBase, limb_arith::kLimbBase) == 54210108624275221u);
static_assert(limb_arith::split(limb_arith::kLimbBase - 1, 9).high == 999999999);
static_assert(limb_arith::digit_group(123456789012345678u, 987u, 17, 3) == 871);
static_assert(DecimalLimbs<2>::power_of_ten(20).digits(19, 2) == 10);
static_assert(nine_digits::product(nine_digits::of_value<2>(999999999999999999u), nine_digits::of_value<1>(2)).l[2] ==
              1);
static_assert(bcd16_digits(1234567890123456u) == 0x1234567890123456u);
static_assert(decimal_value(0xA0000000000000B1u) == 9000000000000091u);

TEST(ArithInterface, WordsAreReadMostSignificantByteFirst) {
    const unsigned char bytes[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_EQ(load_be64(bytes), 0x0123456789ABCDEFu);
    constexpr unsigned char kBytes[8] = {0xFE, 0, 0, 0, 0, 0, 0, 0x01};
    static_assert(load_be64(kBytes) == 0xFE00000000000001u);
}

}  // namespace
