/*
 * Checks that adding one and two gives three, as text.
 */
#include <gtest/gtest.h>
#include "bcd_text.h"
using namespace decima_test;
TEST(Smoke, Add) {
  bcdnum a = num("1"), b = num("2"), r;
  bcdadd(&a, &b, &r);
  EXPECT_EQ(sci(r), sci(num("3")));
}
