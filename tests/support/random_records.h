// Seeded random well-formed records for the differential sweeps: every sign,
// exponents over the whole range (weighted towards zero and the range edges),
// full and short mantissas, runs of nines and zeros, values next to small
// integers and to multiples of pi/2, zeros with any of the library's flags,
// and the markers BCD_OVF and BCD_ERR on inputs.
#ifndef DECIMA_TESTS_RANDOM_RECORDS_H
#define DECIMA_TESTS_RANDOM_RECORDS_H

#include <cstdint>
#include <random>

#include "decima.h"

namespace decima_test {

class RandomRecords {
public:
    explicit RandomRecords(uint64_t seed) : rng_(seed) {}

    // One well-formed record: d0 != 0 and decimal digits throughout, a
    // decimal exponent with BCD_EXPNEG only on a non-zero exponent, or a zero
    // mantissa with exponent zero and any of BCD_NEG, BCD_OVF, BCD_ERR.
    bcdnum next();

    // A count for bcdround (mostly 0..60, sometimes far outside) or a degree
    // for bcdpoly (0..max_degree).
    int round_count();
    int poly_degree(int max_degree);

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int exponent();
    void mantissa(bcdnum& x);

    std::mt19937_64 rng_;
};

}  // namespace decima_test

#endif
