/*
 * Generates the decimal texts of the operand pools from their rules, and describes those rules in
 * words. pool_texts() runs one generator per pool and keeps drawing until enough candidates have
 * been accepted, so a larger request only extends the same sequence. The number and order of
 * random draws are therefore part of the result: one draw added or moved changes the values that
 * follow it.
 */
#include "pools.h"

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdlib>

namespace decima_bench {

namespace {

std::string draw(const PoolRule& rule, Random& random) {
    std::string s;
    // The short circuit matters: a pool without mixed signs spends no random number on the sign.
    if (rule.mixed_sign && random.next() % 2 == 1) s += '-';
    s += static_cast<char>('0' + random.between(1, 9));
    s += '.';
    for (int i = 1; i < 58; ++i) s += static_cast<char>('0' + random.between(0, 9));
    s += 'E';
    s += std::to_string(random.between(rule.min_exponent, rule.max_exponent));
    return s;
}

// The record nearest k pi/2 for a random integer k, moved by a random number
// of units of its last digit (Draw::half_pi). pi/2 is taken to 600 bits, so
// that k pi/2 is known far beyond the 58 digits kept.
std::string draw_half_pi(const PoolRule& rule, Random& random) {
    // The top 53 bits scaled by 2^-53 give a fraction in [0, 1), so m starts in [1, 10).
    const double m = 1 + 9 * static_cast<double>(random.next() >> 11) * 0x1p-53;
    const double k = std::max(1.0, std::floor(m * std::pow(10.0, random.between(rule.min_exponent, rule.max_exponent))));
    const int units = random.between(-kHalfPiUnits, kHalfPiUnits);
    mpfr_t x;
    mpfr_init2(x, 600);
    mpfr_const_pi(x, MPFR_RNDN);
    mpfr_mul_d(x, x, k / 2, MPFR_RNDN);  // k < 2^53: k / 2 is exact
    // Room for 58 digits, a carry into a 59th and the terminating null.
    char digits[64];
    mpfr_exp_t e = 0;
    mpfr_get_str(digits, &e, 10, 58, x, MPFR_RNDN);
    mpfr_clear(x);
    mpz_t coefficient;
    // The digits are read as one integer, so that adding 1 moves the value by one unit of the last
    // digit, with carries handled exactly.
    mpz_init_set_str(coefficient, digits, 10);
    if (units >= 0) {
        mpz_add_ui(coefficient, coefficient, static_cast<unsigned long>(units));
    } else {
        mpz_sub_ui(coefficient, coefficient, static_cast<unsigned long>(-units));
    }
    mpz_get_str(digits, 10, coefficient);
    mpz_clear(coefficient);
    // 58 digits still (a move across a power of ten is drawn again).
    if (std::string(digits).size() != 58) return {};
    std::string s(1, digits[0]);
    s += '.';
    s += digits + 1;
    s += 'E';
    // MPFR puts the point before the first digit, scientific form after it, hence e - 1: for k = 1
    // the digits 1570... come with e = 1 and give 1.570...E0.
    s += std::to_string(e - 1);
    return s;
}

// Compares the nearest double of the text with the bounds. With at_least = 30, as for lgamma,
// 2.5E1 is refused and 3.5E1 kept.
bool inside(const PoolRule& rule, const std::string& text) {
    const double magnitude = std::fabs(std::strtod(text.c_str(), nullptr));
    return (rule.at_least == 0 || magnitude >= rule.at_least) && (rule.below == 0 || magnitude < rule.below);
}

std::string power_of_ten(int e) { return std::string("1E") + (e < 0 ? "-" : "+") + std::to_string(std::abs(e)); }

std::string number(double x) {
    std::string s = std::to_string(x);
    // std::to_string writes six decimals, so 30 arrives as "30.000000". Stripping stops at the
    // point, which keeps the zero of 30, and the point goes next.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Indexes the table by the enum's value, so the rows must stand in the order of Pool; the
// static_assert checks only their number.
const PoolRule& rule_of(Pool pool) { return kPoolRules[static_cast<std::size_t>(pool)]; }

std::vector<std::string> pool_texts(const PoolRule& rule, std::size_t operands) {
    Random random(rule.seed);
    std::vector<std::string> texts;
    const std::size_t size = pool_size(rule, operands);
    texts.reserve(size);
    while (texts.size() < size) {
        switch (rule.draw) {
            case Draw::uniform: {
                std::string text = draw(rule, random);
                // A refused text is dropped but the generator has moved on, so the next attempt
                // differs.
                if (inside(rule, text)) texts.push_back(std::move(text));
                break;
            }
            case Draw::fixed:
                texts.push_back(power_of_ten(rule.max_exponent));
                break;
            case Draw::half_pi: {
                std::string text = draw_half_pi(rule, random);
                if (!text.empty()) texts.push_back(std::move(text));
                break;
            }
        }
    }
    return texts;
}

std::vector<int> round_digit_counts(std::size_t operands) {
    Random random(kRoundDigitsSeed);
    std::vector<int> counts(operands);
    for (int& n : counts) n = random.between(kRoundMinDigits, kRoundMaxDigits);
    return counts;
}

std::string describe(const PoolRule& rule) {
    if (rule.draw == Draw::fixed) return "x = " + power_of_ten(rule.max_exponent);
    if (rule.draw == Draw::half_pi) {
        return "k π/2 ± " + std::to_string(kHalfPiUnits) + " units of the last digit, 1 ≤ k < " +
               power_of_ten(rule.max_exponent + 1);
    }
    std::string s = rule.mixed_sign ? "±, " : "+, ";
    s += rule.at_least != 0 ? number(rule.at_least) : power_of_ten(rule.min_exponent);
    s += rule.mixed_sign ? " ≤ |x| < " : " ≤ x < ";
    // The mantissa stays below 10, so the open upper bound is one power above max_exponent:
    // lgamma, with exponents to 2 and at_least 30, reads "+, 30 ≤ x < 1E+3".
    s += rule.below != 0 ? number(rule.below) : power_of_ten(rule.max_exponent + 1);
    return s;
}

}  // namespace decima_bench
