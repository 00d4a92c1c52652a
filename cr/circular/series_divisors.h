// The small divisors of the first stage's series, prepared at compile time:
// entry n of a table divides by f(n) for n = 0 .. kSeriesTerms - 1.
#ifndef DECIMA_CR_CIRCULAR_SERIES_DIVISORS_H
#define DECIMA_CR_CIRCULAR_SERIES_DIVISORS_H

#include <stdint.h>

#include <utility>

#include "wide/substrate.h"

namespace decima::internal::cr::circular {

inline constexpr int kSeriesTerms = 32;

struct DivisorTable {
    limb::LimbDivisor of[kSeriesTerms];
};

template <class F, int... I>
constexpr DivisorTable make_divisors(F f, std::integer_sequence<int, I...>) {
    return DivisorTable{{limb::LimbDivisor(f(I))...}};
}

template <class F>
constexpr DivisorTable divisors(F f) {
    return make_divisors(f, std::make_integer_sequence<int, kSeriesTerms>{});
}

// (2n - 1) 2n and 2n + 1 (the sine's and cosine's series; entry 0 unused),
// and 2n + 1 again for the arctangent's.
inline constexpr DivisorTable kEvenFactorials =
    divisors([](int n) { return n == 0 ? uint64_t{1} : static_cast<uint64_t>((2 * n - 1) * (2 * n)); });
inline constexpr DivisorTable kOddNumbers = divisors([](int n) { return static_cast<uint64_t>(2 * n + 1); });

}  // namespace decima::internal::cr::circular

#endif
