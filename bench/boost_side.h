// Boost.Multiprecision's cpp_dec_float<58> beside decima and MPFR: its rows
// (the cases where Boost has the function, or the same composition as MPFR's
// side), their loops, and its form of the operand pools. Only boost_side.cpp
// reads Boost's headers.
#ifndef DECIMA_BENCH_BOOST_SIDE_H
#define DECIMA_BENCH_BOOST_SIDE_H

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cases.h"
#include "context.h"
#include "loops.h"
#include "pools.h"

namespace decima_bench {

struct BoostRow {
    const char* name;       // the case it stands beside
    const char* boost;      // the Boost side in words
    Agreement agreement;    // how the check compares it with MPFR's result
    Kernel kernel;
};

// Boost's rows; boost_loops()[i] runs boost_rows()[i].kernel.
std::span<const BoostRow> boost_rows();
std::span<const Loop> boost_loops();

// "Boost 1.74".
std::string boost_version();

// The pools as cpp_dec_float<58> values (the decimal texts read exactly) and
// the staging arrays that a context points into.
class BoostOperands {
public:
    explicit BoostOperands(std::size_t entries);  // staging entries per operand pool
    ~BoostOperands();
    BoostOperands(const BoostOperands&) = delete;
    BoostOperands& operator=(const BoostOperands&) = delete;

    void add_pool(Pool pool, const std::vector<std::string>& texts);
    // Stages pools a and b (added before) in the order given, as
    // stage_entries does, and points c's Boost fields at them.
    void stage(Pool a, Pool b, std::span<const std::uint32_t> order, Context& c);

    // The value as decimal text with 60 significant digits, for the check.
    static std::string text(const BoostValue& v);

private:
    struct Values;
    std::unique_ptr<Values> values_;
};

}  // namespace decima_bench

#endif
