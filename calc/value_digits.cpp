#include "value_digits.h"

#include <cstddef>
#include <limits>

namespace decima_calc {
namespace {

constexpr int kInt64Digits = 19;  // 2^63 - 1 has 19 digits

}  // namespace

int significant_digits(const decima::Decimal& x) {
    if (x.is_zero()) return 0;
    const decima::Decimal::digit_array d = x.digits();
    int n = static_cast<int>(d.size());
    while (n > 1 && d[static_cast<std::size_t>(n - 1)] == 0) --n;
    return n;
}

std::optional<std::int64_t> exact_int64(const decima::Decimal& x) {
    if (x.is_zero()) return 0;
    const int e = x.exponent();
    // Digits d0..de are the integer part; every later one must be zero.
    if (e < 0 || e >= kInt64Digits || significant_digits(x) > e + 1) return std::nullopt;
    const decima::Decimal::digit_array d = x.digits();
    std::uint64_t magnitude = 0;
    for (int i = 0; i <= e; ++i) magnitude = magnitude * 10 + d[static_cast<std::size_t>(i)];
    // 19 digits stay below 10^19 < 2^64, so the sum above cannot wrap.
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > kMax) return std::nullopt;
    const auto n = static_cast<std::int64_t>(magnitude);
    return x.is_negative() ? -n : n;
}

}  // namespace decima_calc
