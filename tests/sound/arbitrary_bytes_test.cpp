// Any 32 bytes, valid record or not, go through every exported function
// without crashing or hanging; the argument records stay unchanged, and a
// result record that aliases an argument gets the same bytes as a separate
// one. The functions come from the table of all exports (all_functions.h), so
// a new export is covered here without a new line.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "all_functions.h"
#include "bcd_text.h"

using namespace decima_test;

namespace {

bcdnum filled(int byte) {
    bcdnum x;
    std::memset(&x, byte, sizeof x);
    return x;
}

void add_random(std::vector<bcdnum>& records, unsigned seed, int count) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < count; ++i) {
        bcdnum x{};
        unsigned char* p = reinterpret_cast<unsigned char*>(&x);
        for (std::size_t k = 0; k < sizeof x; ++k) p[k] = static_cast<unsigned char>(byte(gen));
        records.push_back(x);
    }
}

// The arguments: whole records of one byte value; the saturation value
// under every kind of flag byte; non-normalised mantissas and nibbles above
// 9 at the exponents where the reductions, series and digit loops change
// path; and random bytes.
std::vector<bcdnum> arbitrary_records() {
    std::vector<bcdnum> records;
    for (int fill : {0x00, 0x99, 0xFF, 0xAA, 0x0F, 0xF0}) records.push_back(filled(fill));
    for (int flags : {0x00, 0xC0, 0x22, 0xFF}) {
        bcdnum x = num("9.99E+9999");
        x.flags = static_cast<unsigned char>(flags);
        records.push_back(x);
        x.mantissa[0] = 0x05;
        records.push_back(x);
    }
    for (const char* text : {"1.5", "0.15", "2E-3", "9.99E-4", "1.57", "5E-58", "5E+57", "1E+9999", "1E-9999",
                             "3.14E+30", "0.5E-20", "0.5", "0.999", "30.5", "3250"}) {
        for (int flags : {0x00, 0x80, 0xC2, 0xFF}) {
            bcdnum x = num(text);
            x.flags = static_cast<unsigned char>((x.flags & BCD_EXPNEG) | flags);
            records.push_back(x);
            x.mantissa[0] = 0x05;
            records.push_back(x);
            std::memset(x.mantissa + 1, 0xFA, sizeof x.mantissa - 1);
            records.push_back(x);
        }
    }
    add_random(records, 4, 80);
    add_random(records, 5, 60);
    return records;
}

// The counts of bcdround and bcdpoly: negative, zero, the digit counts at
// and beyond 58, and the extremes of int.
constexpr int kRoundCounts[] = {-2147483647 - 1, -1, 0, 1, 29, 57, 58, 59, 2147483647};
constexpr int kPolyDegrees[] = {-1, 0, 1, 3};

// One call's arguments, each record in storage of its own.
struct CallArgs {
    std::vector<bcdnum> a;  // one record, or the coefficients of bcdpoly
    bcdnum b{};
    int n = 0;
    Args args() const { return {a.data(), &b, n}; }
};

std::string describe(const LibraryFunction& f, const CallArgs& c) {
    std::string s = std::string(f.name) + "(" + show(c.a[0]);
    if (operand_count(f.shape) == 2) s += ", " + show(c.b);
    if (f.shape == Shape::count || f.shape == Shape::poly) s += ", n = " + std::to_string(c.n);
    return s + ")";
}

// f on c: untouched arguments, a result that does not depend on the bytes it
// overwrites, and the same result written over each argument in turn (for
// bcdpoly over x, the first and the last coefficient it reads).
void check_call(const LibraryFunction& f, const CallArgs& c) {
    CallArgs work = c;
    bcdnum first;
    std::memset(&first, 0xAA, sizeof first);
    const int value = call(f, work.args(), &first);
    ASSERT_TRUE(std::memcmp(work.a.data(), c.a.data(), c.a.size() * sizeof(bcdnum)) == 0 && same_bytes(work.b, c.b))
        << describe(f, c) << ": an argument changed";
    if (f.shape == Shape::compare) {
        EXPECT_TRUE(value >= -1 && value <= 1) << describe(f, c) << " returned " << value;
        return;
    }
    bcdnum second;
    std::memset(&second, 0x55, sizeof second);
    call(f, work.args(), &second);
    EXPECT_TRUE(same_bytes(first, second)) << describe(f, c) << ": the result depends on the bytes it overwrites";
    if (f.shape == Shape::clear) return;

    std::vector<bcdnum*> targets;
    CallArgs alias = c;
    targets.push_back(&alias.a[0]);
    if (operand_count(f.shape) == 2) targets.push_back(&alias.b);
    if (f.shape == Shape::poly && c.n > 0 && static_cast<std::size_t>(c.n) < c.a.size()) {
        targets.push_back(&alias.a[static_cast<std::size_t>(c.n)]);
    }
    for (bcdnum* r : targets) {
        alias = c;
        call(f, alias.args(), r);
        EXPECT_TRUE(same_bytes(*r, first)) << describe(f, c) << ": the result aliasing an argument is " << show(*r)
                                           << ", not " << show(first);
    }
}

TEST(ArbitraryBytes, EveryFunctionReturnsLeavesItsArgumentsAndAllowsAliasing) {
    const std::vector<bcdnum> records = arbitrary_records();
    const std::size_t count = records.size();
    for (std::size_t k = 0; k < all_functions_count; ++k) {
        const LibraryFunction& f = all_functions[k];
        SCOPED_TRACE(f.name);
        CallArgs c;
        c.a.resize(1);
        switch (f.shape) {
            case Shape::clear:
            case Shape::unary:
                for (const bcdnum& x : records) {
                    c.a[0] = x;
                    check_call(f, c);
                }
                break;
            case Shape::count:
                for (const bcdnum& x : records) {
                    c.a[0] = x;
                    for (int n : kRoundCounts) {
                        c.n = n;
                        check_call(f, c);
                    }
                }
                break;
            case Shape::binary:
            case Shape::compare:
                // The ordered pairs (i, j) with j - i a multiple of 5: a fifth
                // of them, and since the variants above come in runs of 3
                // and 12, every record meets every variant and flag byte.
                for (std::size_t i = 0; i < count; ++i) {
                    for (std::size_t j = i % 5; j < count; j += 5) {
                        c.a[0] = records[i];
                        c.b = records[j];
                        check_call(f, c);
                    }
                }
                break;
            case Shape::poly:
                // Coefficients: consecutive records; x: every record.
                for (std::size_t i = 0; i < count; ++i) {
                    for (int n : kPolyDegrees) {
                        c.n = n;
                        c.a.clear();
                        for (int m = 0; m <= (n < 0 ? 0 : n); ++m) {
                            c.a.push_back(records[(i * 5 + static_cast<std::size_t>(m)) % count]);
                        }
                        c.b = records[i];
                        check_call(f, c);
                    }
                }
                c.a.resize(1);
                break;
        }
    }
}

}  // namespace
