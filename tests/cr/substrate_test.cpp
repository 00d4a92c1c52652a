// The one primitive that wide/substrate.h forms itself from the substrate's
// (the bit length of a word, from the count of leading zeros), in whichever
// arithmetic this program is built. The primitives it re-exports are tested
// with the substrate, in tests/arith.
#include "wide/substrate.h"

#include <gtest/gtest.h>

namespace decima::internal::cr {
namespace {

TEST(CrSubstrate, BitLength) {
    EXPECT_EQ(limb::bit_length(0), 0);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(limb::bit_length(uint64_t{1} << k), k + 1);
        EXPECT_EQ(limb::bit_length((uint64_t{1} << k) | ((uint64_t{1} << k) - 1)), k + 1);
    }
}

}  // namespace
}  // namespace decima::internal::cr
