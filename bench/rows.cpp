/*
 * Joins the family tables and Boost's table into one list of rows and looks rows up by name.
 * Families go in first, because Boost's entries are then attached to existing rows by case name.
 * Inconsistent tables end the process, so a list that is returned has unique case names.
 */
#include "rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace decima_bench {

namespace {

[[noreturn]] void fail(const char* what, std::string_view name) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "decima_bench: %s: %.*s\n", what, static_cast<int>(name.size()), name.data());
    std::exit(2);
}

}  // namespace

std::vector<Row> make_rows() {
    std::vector<Row> rows;
    for (const Family& family : kFamilies) {
        for (std::size_t i = 0; i < family.cases.size(); ++i) {
            const Case& c = family.cases[i];
            if (find_row(rows, c.name)) fail("a case name in two rows", c.name);
            // The family's loop arrays run parallel to its cases, so index i picks the loops of
            // case i. Boost's two fields stay null unless a match is found below.
            rows.push_back({&family, &c, family.decima[i], family.mpfr[i], nullptr, nullptr});
        }
    }
    const auto boost = boost_rows();
    for (std::size_t i = 0; i < boost.size(); ++i) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const Row& r) { return std::string_view(r.c->name) == boost[i].name; });
        if (row == rows.end()) fail("a Boost row of no case", boost[i].name);
        if (row->boost) fail("two Boost rows of one case", boost[i].name);
        row->boost = &boost[i];
        row->boost_loop = boost_loops()[i];
    }
    return rows;
}

const Row* find_row(const std::vector<Row>& rows, std::string_view name) {
    for (const Row& row : rows) {
        if (name == row.c->name) return &row;
    }
    return nullptr;
}

const Row* hard_case_row(const std::vector<Row>& rows, std::string_view function) {
    for (const Row& row : rows) {
        const std::string_view name = row.c->function;
        // Both the family and the prefix must match; the seven characters of "decima_" are cut off
        // before comparing. The first match wins, so the order of the family's cases decides which
        // row is used.
        if (std::string_view(row.family->name) == "decima_cr" && name.substr(0, 7) == "decima_" &&
            name.substr(7) == function) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace decima_bench
