// Helpers of the C++ layer's tests: Decimals from readable text, byte
// comparison against C records, and seeded random records.
#ifndef DECIMA_TESTS_CXX_TEST_UTIL_H
#define DECIMA_TESTS_CXX_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "bcd_text.h"
#include "decima/decimal.hpp"
#include "decima/iostream.hpp"

// GoogleTest shows a Decimal with every digit.
namespace decima {
inline void PrintTo(const Decimal& x, std::ostream* os) { *os << to_string(x); }
}  // namespace decima

namespace decima_cxx_test {

using decima::Decimal;

// The exact value of text as a record built by the test support (not by the
// parser under test); flags >= 0 replaces the whole flag byte.
inline Decimal dec(std::string_view text, int flags = -1) {
    return Decimal(flags < 0 ? decima_test::num(text) : decima_test::num(text, static_cast<unsigned>(flags)));
}

inline ::testing::AssertionResult same_record(const Decimal& got, const bcdnum& want) {
    if (decima_test::same_bytes(got.record(), want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n   got " << decima_test::show(got.record()) << "\n  want "
                                         << decima_test::show(want);
}

inline ::testing::AssertionResult same_record(const Decimal& got, const Decimal& want) {
    return same_record(got, want.record());
}

// Normalised records with random digits (1 to 58 of them), sign and exponent,
// no markers: what every parse of a number gives.
class RandomRecords {
public:
    explicit RandomRecords(unsigned seed) : gen_(seed) {}

    bcdnum next() {
        std::uniform_int_distribution<int> digit(0, 9);
        std::uniform_int_distribution<int> length(1, 58);
        std::uniform_int_distribution<int> exponent_kind(0, 3);
        const int n = length(gen_);
        std::string digits(1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(gen_)));
        for (int i = 1; i < n; ++i) digits += static_cast<char>('0' + digit(gen_));
        // Mostly small exponents (where the plain form is chosen), also the
        // whole range and its ends.
        int e = 0;
        switch (exponent_kind(gen_)) {
            case 0:
                e = std::uniform_int_distribution<int>(-8, 60)(gen_);
                break;
            case 1:
                e = std::uniform_int_distribution<int>(-9999, 9999)(gen_);
                break;
            case 2:
                e = std::uniform_int_distribution<int>(0, 1)(gen_) ? 9999 : -9999;
                break;
            default:
                e = std::uniform_int_distribution<int>(-100, 100)(gen_);
        }
        const bool negative = std::uniform_int_distribution<int>(0, 1)(gen_) == 1;
        return decima_test::num((negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                                std::to_string(e));
    }

    // Any 32 bytes.
    bcdnum any() {
        bcdnum r;
        unsigned char* p = reinterpret_cast<unsigned char*>(&r);
        std::uniform_int_distribution<int> byte(0, 255);
        for (std::size_t i = 0; i < sizeof r; ++i) p[i] = static_cast<unsigned char>(byte(gen_));
        return r;
    }

private:
    std::mt19937 gen_;
};

}  // namespace decima_cxx_test

#endif
