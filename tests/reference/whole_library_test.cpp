// Every export of the library against the reference implementation, on the
// same seeded random well-formed records: all 32 bytes of every result must
// agree. The seed and the number of calls are printed; DECIMA_SWEEP_SEED and
// DECIMA_SWEEP_SCALE (a factor on the counts) change them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "all_functions.h"
#include "bcd_text.h"
#include "function_list.h"
#include "random_records.h"
#include "reference/include/decima_reference.h"
#include "reference_functions.h"
#include "sweep_size.h"

using namespace decima_test;

namespace {

constexpr int kMaxPolyDegree = 12;

// Calls per function at scale 1, about a second natively for the slowest.
int base_calls(const LibraryFunction& f) {
    const std::string name = f.name;
    const bool core = f.shape != Shape::unary || name == "bcdsqrt" || name == "bcdint" || name == "bcdfrac" ||
                      name == "bcde2f" || name == "bcdabs" || name == "bcdneg" || name == "bcdchs" ||
                      name == "bcdmov";
    const bool slow = f.shape == Shape::poly || name == "bcdpow" || name == "bcdlgamma" || name == "bcdhypot" ||
                      name == "bcdatan2";
    return slow ? 8000 : core ? 100000 : 15000;
}

class WholeLibrary : public testing::TestWithParam<size_t> {};

TEST_P(WholeLibrary, SameBytesAsTheReference) {
    const LibraryFunction& fast = all_functions[GetParam()];
    const LibraryFunction& ref = reference_functions[GetParam()];
    ASSERT_STREQ(fast.name, ref.name);
    const uint64_t seed = sweep_seed(20261220) + GetParam();
    const long calls = sweep_count(base_calls(fast));
    std::printf("%s: seed %llu, %ld calls\n", fast.name, static_cast<unsigned long long>(seed), calls);

    RandomRecords gen(seed);
    std::vector<bcdnum> coefficients(kMaxPolyDegree + 1);
    int mismatches = 0;
    for (long i = 0; i < calls && mismatches < 10; ++i) {
        Args args;
        bcdnum a{}, b{};
        if (fast.shape == Shape::poly) {
            args.n = gen.poly_degree(kMaxPolyDegree);
            for (int j = 0; j <= args.n; ++j) coefficients[static_cast<size_t>(j)] = gen.next();
            b = gen.next();
            args.a = coefficients.data();
        } else {
            a = gen.next();
            b = gen.next();
            args.a = &a;
            if (fast.shape == Shape::count) args.n = gen.round_count();
        }
        args.b = &b;
        bcdnum got{}, want{};
        const int got_cmp = call(fast, args, &got);
        const int want_cmp = call(ref, args, &want);
        if (!same_bytes(got, want) || got_cmp != want_cmp) {
            ++mismatches;
            ADD_FAILURE() << fast.name << "(" << show(a) << ", " << show(b) << ", n = " << args.n << ")\n   got "
                          << show(got) << " / " << got_cmp << "\n  want " << show(want) << " / " << want_cmp;
        }
    }
}

std::string function_name(const testing::TestParamInfo<size_t>& info) { return all_functions[info.param].name; }

INSTANTIATE_TEST_SUITE_P(AllExports, WholeLibrary, testing::Range<size_t>(0, all_functions_count), function_name);

// The data exports: every record and table of the library holds the
// reference's bytes, and has its size.
struct DataExport {
    const char* name;
    const void* library;
    std::size_t library_size;
    const void* reference;
    std::size_t reference_size;
};

#define DECIMA_DATA_ENTRY(name) {#name, &name, sizeof name, &ref_##name, sizeof ref_##name},
const DataExport kDataExports[] = {DECIMA_DATA(DECIMA_DATA_ENTRY)};
#undef DECIMA_DATA_ENTRY

TEST(WholeLibrary, DataExportsHaveTheReferenceBytes) {
    for (const DataExport& d : kDataExports) {
        ASSERT_EQ(d.library_size, d.reference_size) << d.name;
        EXPECT_EQ(std::memcmp(d.library, d.reference, d.library_size), 0) << d.name;
    }
}

}  // namespace
