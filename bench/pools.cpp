#include "pools.h"

#include <cmath>
#include <cstdlib>

namespace decima_bench {

namespace {

std::string draw(const PoolRule& rule, Random& random) {
    std::string s;
    if (rule.mixed_sign && random.next() % 2 == 1) s += '-';
    s += static_cast<char>('0' + random.between(1, 9));
    s += '.';
    for (int i = 1; i < 58; ++i) s += static_cast<char>('0' + random.between(0, 9));
    s += 'E';
    s += std::to_string(random.between(rule.min_exponent, rule.max_exponent));
    return s;
}

bool inside(const PoolRule& rule, const std::string& text) {
    const double magnitude = std::fabs(std::strtod(text.c_str(), nullptr));
    return (rule.at_least == 0 || magnitude >= rule.at_least) && (rule.below == 0 || magnitude < rule.below);
}

std::string power_of_ten(int e) { return std::string("1E") + (e < 0 ? "-" : "+") + std::to_string(std::abs(e)); }

std::string number(double x) {
    std::string s = std::to_string(x);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

const PoolRule& rule_of(Pool pool) { return kPoolRules[static_cast<std::size_t>(pool)]; }

std::vector<std::string> pool_texts(const PoolRule& rule, std::size_t operands) {
    Random random(rule.seed);
    std::vector<std::string> texts;
    const std::size_t size = pool_size(rule, operands);
    texts.reserve(size);
    while (texts.size() < size) {
        std::string text = draw(rule, random);
        if (inside(rule, text)) texts.push_back(std::move(text));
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
    std::string s = rule.mixed_sign ? "±, " : "+, ";
    s += rule.at_least != 0 ? number(rule.at_least) : power_of_ten(rule.min_exponent);
    s += rule.mixed_sign ? " ≤ |x| < " : " ≤ x < ";
    s += rule.below != 0 ? number(rule.below) : power_of_ten(rule.max_exponent + 1);
    return s;
}

}  // namespace decima_bench
