// The operand pools in the forms of the three libraries, and the staging
// arrays that the calls of one case read, in the order of a repetition.
#ifndef DECIMA_BENCH_OPERANDS_H
#define DECIMA_BENCH_OPERANDS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "boost_side.h"
#include "cases.h"
#include "context.h"
#include "pools.h"

namespace decima_bench {

// n MPFR values of one precision, initialised to zero; contiguous, so that
// data() + i is value i.
class MpfrValues {
public:
    MpfrValues(std::size_t n, mpfr_prec_t precision);
    ~MpfrValues();
    MpfrValues(const MpfrValues&) = delete;
    MpfrValues& operator=(const MpfrValues&) = delete;

    mpfr_ptr data() { return values_.data(); }
    std::size_t size() const { return values_.size(); }

private:
    std::vector<__mpfr_struct> values_;
};

// Every pool in three forms, read once from the same decimal texts: exact
// records, MPFR values rounded to 193 bits, exact cpp_dec_float<58> values.
// A pool is read when a case first needs it.
class Workspace {
public:
    explicit Workspace(std::size_t operands);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::size_t operands() const { return operands_; }

    // Copies the entries of c's pools, and bcdround's digit counts, into the
    // staging arrays of the three libraries so that call k reads pool entry
    // order[k] (order: a permutation of 0 .. operands() - 1), and returns
    // the context over them. The copies are exact; nothing is converted.
    Context stage(const Case& c, std::span<const std::uint32_t> order);

private:
    struct PoolForms {
        std::vector<bcdnum> records;
        std::unique_ptr<MpfrValues> values;
    };
    const PoolForms& pool(Pool pool);
    void stage_pool(const PoolForms& from, std::span<const std::uint32_t> order, std::vector<bcdnum>& records,
                    MpfrValues& values);

    std::size_t operands_;
    std::array<std::unique_ptr<PoolForms>, kPoolCount> pools_;
    std::vector<int> digits_;
    BoostOperands boost_;

    // The staging arrays: operands of the first and second pool, digit
    // counts, and bcdround's MPFR destinations.
    std::vector<bcdnum> a_, b_;
    MpfrValues ma_, mb_;
    std::vector<int> staged_digits_;
    MpfrValues rounded_;
    MpfrValues scratch_;  // mr, mt, pi, 2 pi
    bcdnum result_{};
};

}  // namespace decima_bench

#endif
