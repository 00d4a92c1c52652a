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
#include "hard_cases.h"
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
// records, MPFR values rounded to 193 bits, exact cpp_dec_float<58> values;
// and, for the conversions, the texts themselves and the nearest doubles.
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

    // Stages `copies` (at most operands()) copies of one hard case as the
    // operands of c, and returns the context over them with the mode given.
    // Stops the program on an operand that is not of the table's forms.
    Context stage_entry(const Case& c, const HardEntry& entry, std::size_t copies, decima_rounding mode);

private:
    struct PoolForms {
        std::vector<bcdnum> records;
        std::unique_ptr<MpfrValues> values;
        std::vector<std::string> texts;
        std::vector<double> doubles;
    };
    const PoolForms& pool(Pool pool);
    void stage_pool(const PoolForms& from, std::span<const std::uint32_t> order, std::vector<bcdnum>& records,
                    MpfrValues& values);

    std::size_t operands_;
    std::array<std::unique_ptr<PoolForms>, kPoolCount> pools_;
    std::vector<int> digits_;
    BoostOperands boost_;

    // Points the context at the staging arrays and the places for results.
    Context context_of(const Case& c);

    // The staging arrays: operands of the first, second and third pool, the
    // first pool's texts and doubles, digit counts, and the MPFR
    // destinations of the roundings to n digits.
    std::vector<bcdnum> a_, b_, z_;
    MpfrValues ma_, mb_, mz_;
    std::vector<const char*> texts_;
    std::vector<std::size_t> text_sizes_;
    std::vector<std::string> entry_texts_;  // a hard case's text, once per copy
    std::vector<double> doubles_;
    std::vector<int> staged_digits_;
    MpfrValues rounded_;
    MpfrValues scratch_;  // mr, mt, pi, 2 pi
    bcdnum result_{};
    char text_out_[kTextRoom] = {};
    char mpfr_text_[kTextRoom] = {};
    double double_out_[2] = {};
    int order_out_[2] = {};
};

}  // namespace decima_bench

#endif
