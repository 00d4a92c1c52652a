// Reading, writing and generating bcdnum records for the sweep.
#ifndef DECIMA_SWEEP_RECORDS_H
#define DECIMA_SWEEP_RECORDS_H

#include <cstdint>
#include <string>
#include <vector>

#include "decima.h"
#include "library.h"

namespace sweep {

// The record fields as numbers.
int digit(const bcdnum& x, int i);  // mantissa digit i, 0 = units digit
int exponent(const bcdnum& x);      // signed exponent
bool is_zero(const bcdnum& x);
bool is_negative(const bcdnum& x);
bool same(const bcdnum& a, const bcdnum& b);

// The normalised record of a decimal text ("1.5", "-2E-9999", "0.999"): at
// most 58 significant digits, exponent within +-9999; flags BCD_NEG and
// BCD_EXPNEG from the signs. Aborts on a malformed text.
bcdnum parse(const std::string& text);

// The 66-character scientific form with the flag byte in hex in front.
std::string show(const bcdnum& x);

// splitmix64: the same sequence from the same seed on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    int below(int n);               // 0 .. n-1
    int between(int lo, int hi);    // lo .. hi
    bool chance(int percent);

private:
    uint64_t state_;
};

// Parses the listed edge values once, so that a bad entry stops the sweep
// at its start.
void check_special_values();

// A well-formed random record: normalised, or a zero whose exponent is 0
// (markers allowed), drawn from the mixture of shapes in records.cpp. The
// reference library forms the shapes built by arithmetic (multiples of pi/2).
bcdnum random_record(Rng& rng, const Library& ref);

// A second operand for a binary function: independent, or close to a in
// magnitude.
bcdnum random_partner(Rng& rng, const Library& ref, const bcdnum& a);

}  // namespace sweep

#endif
