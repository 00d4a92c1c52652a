// The operand pools converted once into records and MPFR values, and the
// contexts of the functions over them.
#ifndef DECIMA_BENCH_OPERANDS_H
#define DECIMA_BENCH_OPERANDS_H

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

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

// Every pool in both forms: the same decimal texts read as exact records and
// as MPFR values rounded to 193 bits.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Context context(const Case& c);

    const std::vector<bcdnum>& records(Pool pool) const { return records_[index(pool)]; }
    mpfr_srcptr values(Pool pool) { return values_[index(pool)]->data(); }
    const std::vector<int>& digit_counts() const { return digits_; }

private:
    static std::size_t index(Pool pool) { return static_cast<std::size_t>(pool); }

    static constexpr std::size_t kPools = static_cast<std::size_t>(Pool::count);
    std::array<std::vector<bcdnum>, kPools> records_;
    std::vector<std::unique_ptr<MpfrValues>> values_;
    std::vector<int> digits_;
    MpfrValues rounded_;
    MpfrValues scratch_;  // mr, mt, pi, 2 pi
    bcdnum result_{};
};

}  // namespace decima_bench

#endif
