// The properties each fuzz target checks, as functions of the input bytes.
// Each returns an empty string when the input passes and otherwise says what
// went wrong. The libFuzzer entry points abort on a failure; the replay test
// runs the committed corpus and regression inputs through the same checks in
// every build.
#ifndef DECIMA_TESTS_FUZZ_CHECKS_H
#define DECIMA_TESTS_FUZZ_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace decima_fuzz {

// Any bytes as records for one exported function (chosen by the first byte):
// two calls give the same bytes, inputs stay unchanged, and a result that
// aliases an input gives the same bytes as a separate one.
std::string check_records(const uint8_t* data, size_t size);

// Normalised records for one exported function: the result is well formed.
std::string check_normalised(const uint8_t* data, size_t size);

// Any records for one exported function, in the library and in the reference:
// for well-formed operands all 32 result bytes (and bcdcmp's value) agree and
// the result is well formed; for others the result is decimal (or an
// operand passed through).
std::string check_reference(const uint8_t* data, size_t size);

// The programs' text conversions of records: str2bcd of any text gives a well-formed
// record, and bcd2sci followed by str2bcd gives a normalised record back.
std::string check_text(const uint8_t* data, size_t size);

// The calculator's program on any bytes, as arguments and standard input
// (through its real entry and line readers, with failing reads and writes
// and interrupts): it ends, gives the same transcript twice, reports failed
// transfers with status 2, and every message carries a line and a column
// inside the input.
std::string check_calc(const uint8_t* data, size_t size);

// Any bytes for one function of the correctly rounded library (chosen by the
// first byte), in any mode: well-formed results, repeatable calls, aliasing;
// the direction bits, the mode's direction and the distance to the exact
// value (GMP) where it is cheap (check_cr.cpp).
std::string check_cr(const uint8_t* data, size_t size);

// The verdict of a libFuzzer entry point: a failure is printed and aborts,
// which libFuzzer records as a finding with the input that caused it.
inline int abort_on_failure(const std::string& failure) {
    if (failure.empty()) return 0;
    std::fprintf(stderr, "decima fuzz check failed: %s\n", failure.c_str());
    std::abort();
}

}  // namespace decima_fuzz

#endif
