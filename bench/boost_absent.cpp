// The Boost side left out, for decima_count, the program that callgrind runs:
// cpp_dec_float's static initialiser converts the largest long double to its
// own form, and under valgrind, which computes long doubles as doubles, that
// value is infinite and the conversion never ends. So callgrind counts decima
// and MPFR only, and this program has no Boost rows.
#include "boost_side.h"

namespace decima_bench {

std::span<const BoostRow> boost_rows() { return {}; }
std::span<const Loop> boost_loops() { return {}; }
std::string boost_version() { return "no Boost"; }

struct BoostOperands::Values {};

BoostOperands::BoostOperands(std::size_t) {}
BoostOperands::~BoostOperands() = default;
void BoostOperands::add_pool(Pool, const std::vector<std::string>&) {}
void BoostOperands::stage(Pool, Pool, std::span<const std::uint32_t>, Context&) {}
std::string BoostOperands::text(const BoostValue&) { return {}; }

}  // namespace decima_bench
