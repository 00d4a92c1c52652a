// The text conversions against the C++ layer's: the same text as its
// shortest to_chars for every record it reads as a number, the same record
// as its from_chars (which rounds half away from zero) for every text in
// range, and a round trip to the same bytes.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>

#include "cases.h"
#include "decima/decimal.hpp"
#include "sweep_size.h"

namespace decima_cr_test {
namespace {

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A normalised record without markers: random digits, sometimes few of them,
// over the whole exponent range.
bcdnum random_record(std::mt19937_64& rng) {
    const int count = static_cast<int>(rng() % 3 == 0 ? 1 + rng() % 4 : 1 + rng() % 58);
    std::string digits(1, static_cast<char>('1' + rng() % 9));
    for (int i = 1; i < count; ++i) digits += static_cast<char>('0' + rng() % 10);
    const int exponent = static_cast<int>(rng() % 2 == 0 ? static_cast<int>(rng() % 140) - 70
                                                          : static_cast<int>(rng() % 19999) - 9999);
    std::string text = (rng() % 2 == 0 ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                       std::to_string(exponent);
    return decima_test::num(text);
}

TEST(CrTextLayer, SameTextAsTheCxxLayer) {
    const uint64_t seed = decima_test::sweep_seed(20240522);
    const long count = decima_test::sweep_count(20000);
    std::mt19937_64 rng(seed);
    for (long i = 0; i < count; ++i) {
        const bcdnum x = random_record(rng);
        char ours[80], theirs[80];
        char* end = nullptr;
        ASSERT_EQ(decima_to_chars(ours, ours + sizeof ours, &x, &end), 0);
        const std::string text(ours, end);
        const std::to_chars_result t = decima::to_chars(theirs, theirs + sizeof theirs, decima::Decimal(x));
        ASSERT_EQ(text, std::string(theirs, t.ptr)) << show_record(x) << " (seed " << seed << ")";
        // Read back: the same bytes, exactly, in every mode.
        for (decima_rounding mode : kModes) {
            bcdnum back;
            const char* stop = nullptr;
            EXPECT_EQ(decima_from_chars(ours, end, &back, mode, &stop), 0) << text;
            EXPECT_EQ(stop, end);
            EXPECT_TRUE(same(back, x)) << text << " read back as " << show_record(back);
        }
    }
}

TEST(CrTextLayer, SameRecordAsTheCxxLayerHalfAway) {
    // The layer's own reading, which rounds halves away from zero under
    // rounding::library.
    const decima::rounding_scope library{decima::rounding::library};
    const uint64_t seed = decima_test::sweep_seed(20240523);
    const long count = decima_test::sweep_count(20000);
    std::mt19937_64 rng(seed);
    for (long i = 0; i < count; ++i) {
        // Up to 70 digits, so that some are rounded.
        const int n = static_cast<int>(1 + rng() % 70);
        std::string text = rng() % 2 == 0 ? "-" : "";
        for (int k = 0; k < n; ++k) text += static_cast<char>('0' + rng() % 10);
        if (rng() % 2 == 0) {
            const size_t back = static_cast<size_t>(rng() % static_cast<uint64_t>(n));
            text.insert(text.size() - back, ".");
        }
        text += "e" + std::to_string(static_cast<int>(rng() % 400) - 200);
        bcdnum ours;
        const char* end = nullptr;
        const int bits = decima_from_chars(text.data(), text.data() + text.size(), &ours, DECIMA_NEAREST_AWAY, &end);
        decima::Decimal theirs;
        const std::from_chars_result r = decima::from_chars(text.data(), text.data() + text.size(), theirs);
        ASSERT_EQ(r.ec, std::errc{}) << text;
        EXPECT_EQ(end, r.ptr) << text;
        EXPECT_TRUE(same(ours, theirs.record())) << text << "\n ours " << show_record(ours) << "\n theirs "
                                                  << show_record(theirs.record());
        EXPECT_EQ((bits & ~(DECIMA_BELOW | DECIMA_ABOVE)), 0) << text;
    }
}

}  // namespace
}  // namespace decima_cr_test
