// Every exported function called from many threads at once on one shared set
// of inputs: each result must equal the one computed on a single thread
// before. The library keeps no state, so any difference (or a report of the
// thread sanitizer) is a fault.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "all_functions.h"
#include "bcd_text.h"

using namespace decima_test;

namespace {

constexpr size_t kThreads = 8;
constexpr int kRounds = 2;

// Normalised values across the ranges the functions distinguish, some
// carrying markers, and a few records of arbitrary bytes.
std::vector<bcdnum> shared_inputs() {
    const std::string nines = "9." + rep('9', 57);
    std::vector<bcdnum> in = {
        num("0"), num("0", BCD_NEG), num("0", BCD_ERR), num("1"), num("-1"), num("0.5"), num("-0.5"),
        num("2"), num("3"), num("-7.25"), num("10"), num("0.1"), num("1E-10"), num("-1E-30"),
        num("1E+10"), num("1E+20"), num("-3.5E+3"), num("1E+57"), num("1E-60"), num("2.3E+4"),
        num("30"), num("1.000000000000000000000000000000000000000000000000000000001"),
        num(nines), num(nines + "E+9999"), num(nines + "E+9999", BCD_OVF), num("1E-9999"),
        num("-1E+5000"), num("2.5", BCD_ERR), kpi, kpio2, kln10, klnmax, kmaxgam, kpmax,
    };
    // Arbitrary bytes: the results are unspecified but must not depend on
    // the thread.
    uint32_t state = 12345;
    for (int k = 0; k < 6; ++k) {
        bcdnum x;
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&x);
        for (size_t i = 0; i < sizeof x; ++i) {
            state = state * 1103515245u + 12345u;
            bytes[i] = static_cast<unsigned char>(state >> 24);
        }
        in.push_back(x);
    }
    return in;
}

// One call and the result of its single-threaded run.
struct Work {
    const LibraryFunction* fn;
    Args args;
    bcdnum want;
    int want_value;
};

std::string describe(const Work& w) {
    std::string s = std::string(w.fn->name) + "(";
    if (operand_count(w.fn->shape) >= 1) s += show(*w.args.a);
    if (operand_count(w.fn->shape) >= 2) s += ", " + show(*w.args.b);
    if (w.fn->shape == Shape::count || w.fn->shape == Shape::poly) s += ", n=" + std::to_string(w.args.n);
    return s + ")";
}

std::vector<Work> all_work(const std::vector<bcdnum>& in) {
    const size_t size = in.size();
    std::vector<Work> work;
    auto add = [&](const LibraryFunction& f, const bcdnum* a, const bcdnum* b, int n) {
        Work w{&f, {a, b, n}, {}, 0};
        w.want_value = call(f, w.args, &w.want);
        work.push_back(w);
    };
    for (size_t k = 0; k < all_functions_count; ++k) {
        const LibraryFunction& f = all_functions[k];
        for (size_t i = 0; i < size; ++i) {
            const int index = static_cast<int>(i);
            switch (f.shape) {
                case Shape::clear: if (i == 0) add(f, nullptr, nullptr, 0); break;
                case Shape::unary: add(f, &in[i], nullptr, 0); break;
                case Shape::count: add(f, &in[i], nullptr, index % 63 - 1); break;
                case Shape::binary:
                case Shape::compare:
                    add(f, &in[i], &in[(i * 7 + 3) % size], 0);
                    add(f, &in[i], &in[i], 0);
                    break;
                case Shape::poly: {
                    // Coefficients are consecutive shared inputs.
                    const size_t n = i % 5;
                    if (i + n < size) add(f, &in[i], &in[(i * 5 + 1) % size], static_cast<int>(n));
                    break;
                }
            }
        }
    }
    return work;
}

TEST(Threads, EveryFunctionGivesItsSingleThreadedResult) {
    const std::vector<bcdnum> inputs = shared_inputs();
    const std::vector<Work> work = all_work(inputs);
    ASSERT_FALSE(work.empty());

    std::latch start(kThreads);
    std::atomic<int> mismatches{0};
    std::vector<std::string> first_mismatch(kThreads);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Each thread starts at a different place so that different
            // functions overlap in time.
            const size_t offset = work.size() * t / kThreads;
            for (int round = 0; round < kRounds; ++round) {
                for (size_t i = 0; i < work.size(); ++i) {
                    const Work& w = work[(offset + i) % work.size()];
                    bcdnum got;
                    std::memset(&got, 0xA5, sizeof got);
                    const int value = call(*w.fn, w.args, &got);
                    const bool same = w.fn->shape == Shape::compare ? value == w.want_value : same_bytes(got, w.want);
                    if (same) continue;
                    mismatches.fetch_add(1);
                    if (first_mismatch[t].empty()) {
                        first_mismatch[t] = describe(w) + ": got " + show(got) + " / " + std::to_string(value) +
                                            ", single-threaded " + show(w.want) + " / " + std::to_string(w.want_value);
                    }
                }
            }
        });
    }
    for (std::thread& th : threads) th.join();

    EXPECT_EQ(mismatches.load(), 0);
    for (size_t t = 0; t < kThreads; ++t) EXPECT_EQ(first_mismatch[t], "") << "thread " << t;
}

// The table above is what the threads and the fuzz targets exercise: it must
// name every function of the export list, in the same order.
TEST(Threads, TheFunctionTableIsTheExportList) {
    std::ifstream exports(DECIMA_EXPORTS_FILE);
    ASSERT_TRUE(exports) << DECIMA_EXPORTS_FILE;
    std::vector<std::string> listed;
    std::string line;
    while (std::getline(exports, line)) {
        std::istringstream fields(line);
        std::string name, ordinal, kind;
        if (line.empty() || line[0] == '#' || !(fields >> name >> ordinal >> kind)) continue;
        if (kind == "func") listed.push_back(name);
    }
    std::vector<std::string> table;
    for (size_t k = 0; k < all_functions_count; ++k) table.push_back(all_functions[k].name);
    EXPECT_EQ(table, listed);
}

}  // namespace
