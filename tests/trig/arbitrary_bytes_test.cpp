// Any 32 bytes, valid record or not, go through every function of this part
// without crashing or hanging, leave the argument records unchanged, and give
// the same bytes into a result record that aliases the argument.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "bcd_text.h"

using namespace decima_test;

namespace {

std::vector<bcdnum> arbitrary_records() {
    std::vector<bcdnum> records;
    for (int fill : {0x00, 0x99, 0xFF, 0xAA, 0x0F, 0xF0}) {
        bcdnum x{};
        std::memset(&x, fill, sizeof x);
        records.push_back(x);
    }
    // Non-normalised mantissas and nibbles above 9 at the exponents where
    // the reductions and digit loops change path.
    for (const char* text : {"1.5", "0.15", "2E-3", "9.99E-4", "1.57", "5E-58", "5E+57", "1E+9999",
                             "1E-9999", "3.14E+30", "0.5E-20"}) {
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
    std::mt19937 gen(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 80; ++i) {
        bcdnum x{};
        unsigned char* p = reinterpret_cast<unsigned char*>(&x);
        for (std::size_t k = 0; k < sizeof x; ++k) p[k] = static_cast<unsigned char>(byte(gen));
        records.push_back(x);
    }
    return records;
}

TEST(ArbitraryBytes, EveryFunctionReturnsAndLeavesItsInputs) {
    using Unary = void (*)(const bcdnum*, bcdnum*);
    const Unary unary[] = {bcdsin,  bcdcos,  bcdcsc,  bcdsec,  bcdtan,  bcdcot,  bcdsin2,
                           bcdatan, bcdacot, bcdasin, bcdacos, bcdacsc, bcdasec};
    const std::vector<bcdnum> records = arbitrary_records();
    for (const bcdnum& x : records) {
        for (Unary f : unary) {
            const bcdnum before = x;
            bcdnum r{};
            f(&x, &r);
            EXPECT_TRUE(same_bytes(x, before)) << show(before);
            bcdnum alias = x;
            f(&alias, &alias);
            EXPECT_TRUE(same_bytes(alias, r)) << show(before);
        }
    }
    for (std::size_t i = 0; i < records.size(); i += 3) {
        for (std::size_t j = 0; j < records.size(); j += 2) {
            bcdnum r{};
            bcdatan2(&records[i], &records[j], &r);
        }
    }
}

}  // namespace
