// Records from decimal text and back, for the benchmark operand pools.
#ifndef DECIMA_BENCH_RECORD_TEXT_H
#define DECIMA_BENCH_RECORD_TEXT_H

#include <optional>
#include <string>
#include <string_view>

#include "decima.h"

namespace decima_bench {

// The record of a decimal text: an optional sign, digits with at most one
// point, an optional exponent ("E-12", "e+3"). The value is kept exactly, so it
// must have at most 58 significant digits and a normalised decimal exponent
// within -9999..9999; zero gives 32 zero bytes. Anything else gives nothing.
std::optional<bcdnum> record_from_text(std::string_view text);

// The scientific form of a record, digits as stored: "-d.ddd...dE-eeee" with
// all 58 mantissa digits; "0" for zero.
std::string text_from_record(const bcdnum& x);

}  // namespace decima_bench

#endif
