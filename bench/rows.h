// The measured functions with all their sides: every family's cases in table
// order, each with its loops and Boost's side where Boost has the function.
#ifndef DECIMA_BENCH_ROWS_H
#define DECIMA_BENCH_ROWS_H

#include <string_view>
#include <vector>

#include "boost_side.h"
#include "families.h"
#include "loops.h"

namespace decima_bench {

struct Row {
    const Family* family;
    const Case* c;
    Loop decima;
    Loop mpfr;
    const BoostRow* boost;  // nullptr where Boost lacks the function
    Loop boost_loop;
};

// Stops the program when a case name is repeated or a Boost row names no case.
std::vector<Row> make_rows();

const Row* find_row(const std::vector<Row>& rows, std::string_view name);

// The row that the hard cases of a decima_cr function run on (the function's
// name as the hard-case table writes it, without the decima_ prefix): the
// family's first row of that function, the one on the function's own pool.
const Row* hard_case_row(const std::vector<Row>& rows, std::string_view function);

}  // namespace decima_bench

#endif
