// The generated decoded constants and tables are the records they stand
// for, decoded: the same flag byte, exponent and words, entry by entry.
#include <gtest/gtest.h>

#include <cstring>

#include "bcd_text.h"
#include "core/constants.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "special/decoded_lgamma.h"
#include "special/lgamma_tables.h"
#include "special/stirling_table.h"
#include "trig/decoded_series.h"
#include "trig/series_tables.h"

using namespace decima::internal;

namespace {

// Compares field by field, so padding between the members of Operand cannot cause a difference;
// only the digits are compared as raw bytes.
bool same_operand(const Operand& a, const Operand& b) {
    return a.flags == b.flags && a.exponent == b.exponent && std::memcmp(&a.digits, &b.digits, sizeof a.digits) == 0;
}

// One row pairs decoded operands with the records they must match. A single constant is given by
// its address with count 1, so the same loop handles constants and arrays.
struct Table {
    const char* name;
    const Operand* decoded;
    const bcdnum* records;
    int count;
};

TEST(DecodedConstants, AreTheirRecordsDecoded) {
    // The counts are written by hand. When a table changes length, its row must change too: a
    // count too small leaves entries unchecked, one too large reads past the end.
    const Table tables[] = {
        {"k0", &decoded::k0, &k0, 1},
        {"kp1", &decoded::kp1, &kp1, 1},
        {"km1", &decoded::km1, &km1, 1},
        {"kphalf", &decoded::kphalf, &kphalf, 1},
        {"kpmax", &decoded::kpmax, &kpmax, 1},
        {"kmmax", &decoded::kmmax, &kmmax, 1},
        {"kpi", &decoded::kpi, &kpi, 1},
        {"k2pi", &decoded::k2pi, &k2pi, 1},
        {"kpio2", &decoded::kpio2, &kpio2, 1},
        {"kln2", &decoded::kln2, &kln2, 1},
        {"kln10", &decoded::kln10, &kln10, 1},
        {"klnmax", &decoded::klnmax, &klnmax, 1},
        {"keuler", &decoded::keuler, &keuler, 1},
        {"klnsqrt2pi", &decoded::klnsqrt2pi, &klnsqrt2pi, 1},
        {"oddrecip", decoded::oddrecip, oddrecip, 20},
        {"sintab", decoded::sintab, sintab, 7},
        {"costab", decoded::costab, costab, 8},
        {"tantab", decoded::tantab, tantab, 8},
        {"cottab", decoded::cottab, cottab, 7},
        {"stirser", decoded::stirser, stirser, 28},
        {"klnpi", &decoded::klnpi, &klnpi, 1},
        {"lgamma1ser", decoded::lgamma1ser, lgamma1ser, 6},
        {"lgamma2ser", decoded::lgamma2ser, lgamma2ser, 6},
    };
    for (const Table& t : tables) {
        for (int i = 0; i < t.count; ++i) {
            // Checked in both directions: decoding the record must give the stored operand, and
            // encoding the stored operand must give back the record's bytes.
            EXPECT_TRUE(same_operand(t.decoded[i], decode(t.records[i]))) << t.name << "[" << i << "]";
            EXPECT_TRUE(decima_test::same_bytes(encode(t.decoded[i]), t.records[i])) << t.name << "[" << i << "]";
        }
    }
}

// The integers of the recurrence and of the exponent values, as the record
// text gives them.
TEST(DecodedConstants, SmallIntegersAreTheirRecords) {
    // Zero, and values on both sides of the steps to two, three and four digits, where the decimal
    // exponent changes: 99 has exponent 1, 100 has exponent 2.
    for (int v : {0, 1, 7, 9, 10, 11, 29, 30, 99, 100, 1000, 9999}) {
        const bcdnum want = decima_test::num(std::to_string(v));
        EXPECT_TRUE(same_operand(small_integer_operand(v), decode(want))) << v;
    }
}

}  // namespace
