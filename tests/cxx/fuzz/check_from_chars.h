// The property the from_chars fuzz target checks, as a function of the input
// bytes: empty when the input passes, otherwise what went wrong. The libFuzzer
// entry point aborts on a failure; the replay test runs the committed inputs
// through the same check in every build.
#ifndef DECIMA_TESTS_CXX_FUZZ_CHECK_FROM_CHARS_H
#define DECIMA_TESTS_CXX_FUZZ_CHECK_FROM_CHARS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace decima_cxx_fuzz {

// decima::from_chars on the bytes as text, in the default mode (to nearest,
// ties to even) and under rounding::library (halves away from zero): it
// reads nothing outside them, consumes what a slow reference parser
// consumes and gives the value it gives
// (or the same error), leaves its output alone on failure, gives a
// well-formed record, and what it gives prints and reads back to the same
// bytes.
std::string check_from_chars(const uint8_t* data, size_t size);

}  // namespace decima_cxx_fuzz

#endif
