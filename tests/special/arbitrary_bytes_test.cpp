// Any 32 bytes, valid record or not, go through every function of this part
// without crashing or hanging, and the argument records stay unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "bcd_text.h"

using namespace decima_test;

namespace {

// Builds 73 records: 5 of one repeated byte, 8 from four flag values with two mantissas each, and
// 60 of random bytes.
std::vector<bcdnum> arbitrary_records() {
    std::vector<bcdnum> records;
    // 0x00 and 0x99 hold only decimal digits in their nibbles; 0xFF, 0xAA and 0x0F put values
    // above 9 there.
    for (int fill : {0x00, 0x99, 0xFF, 0xAA, 0x0F}) {
        bcdnum x{};
        std::memset(&x, fill, sizeof x);
        records.push_back(x);
    }
    // Flag and exponent extremes around a non-normalised mantissa.
    for (int flags : {0x00, 0xC0, 0x22, 0xFF}) {
        bcdnum x = num("9.99E+9999");
        x.flags = static_cast<unsigned char>(flags);
        records.push_back(x);
        // A leading zero digit makes the second record of each flag value non-normalised.
        x.mantissa[0] = 0x05;
        records.push_back(x);
    }
    // The fixed seed repeats the same bytes on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 60; ++i) {
        bcdnum x{};
        unsigned char* p = reinterpret_cast<unsigned char*>(&x);
        for (std::size_t k = 0; k < sizeof x; ++k) p[k] = static_cast<unsigned char>(byte(gen));
        records.push_back(x);
    }
    return records;
}

TEST(ArbitraryBytes, EveryFunctionReturnsAndLeavesItsInputs) {
    using Unary = void (*)(const bcdnum*, bcdnum*);
    const Unary unary[] = {bcdsinh, bcdcosh, bcdtanh, bcdcoth, bcdcsch, bcdsech, bcdasinh,
                           bcdacosh, bcdatanh, bcdacsch, bcdasech, bcdacoth, bcdlgamma};
    const std::vector<bcdnum> records = arbitrary_records();
    for (const bcdnum& x : records) {
        for (Unary f : unary) {
            const bcdnum before = x;
            bcdnum r{};
            // The result is not compared with anything, since garbage input has no expected value;
            // returning is what counts.
            f(&x, &r);
            EXPECT_TRUE(same_bytes(x, before)) << show(before);
        }
        // Covers all 73 * 73 = 5329 ordered pairs, including a record with itself, where both
        // operands share one address.
        for (const bcdnum& y : records) {
            bcdnum r{};
            bcdhypot(&x, &y, &r);
        }
    }
}

}  // namespace
