#include <decima/decimal.hpp>
#include <decima/fmt.hpp>       // fmt::formatter<decima::Decimal>
#include <decima/iostream.hpp>  // std::cout << x

#include <iostream>
#include <string_view>

using decima::Decimal;
using namespace decima::literals;

int main() {
    // Exact decimal input: text at run time, literals at compile time.
    const Decimal price("19.99");
    const Decimal rate = 0.075_dec;
    const Decimal tax = price * rate;  // 1.49925, exactly
    fmt::print("tax {} is {:.2f} to the cent\n", tax, tax);
    std::cout << std::boolalpha << (Decimal("0.1") * 3 == 0.3_dec) << '\n';

    // Every result is the exact value rounded once (to nearest, ties to
    // even), unless a scope names another mode.
    fmt::print("sqrt(2) = {}\n", decima::sqrt(2));
    fmt::print("2^100   = {}\n", decima::pow(Decimal(2), 100));
    {
        const decima::rounding_scope down{decima::rounding::downward};
        fmt::print("1/3 down {:.60f}\n", Decimal(1) / 3);
    }
    fmt::print("1234.5678 to 2 significant digits {}, to 2 places {}\n", decima::round_digits(1234.5678_dec, 2),
               decima::quantize(1234.5678_dec, 2));

    // Conditions: sticky per thread, or exceptions where a trap_scope asks.
    decima::clear_conditions();
    const Decimal big = 1e9999_dec * 10;
    if ((decima::conditions() & decima::condition::overflow) != decima::condition{}) {
        std::cout << "overflow: " << big.is_overflow() << '\n';
    }
    try {
        const decima::trap_scope traps{decima::condition::invalid | decima::condition::pole};
        std::cout << decima::log(-1) << '\n';
    } catch (const std::domain_error& e) {
        std::cout << e.what() << '\n';
    }

    // Reading a number from the front of a text, and out to other types.
    const std::string_view text = "2.5e3 apples";
    Decimal count;
    const auto [end, ec] = decima::from_chars(text.data(), text.data() + text.size(), count);
    if (ec == std::errc{}) {
        std::cout << decima::to_integer<int>(count) << " and \"" << std::string_view(end, text.data() + text.size())
                  << "\", " << static_cast<double>(Decimal(1) / 3) << '\n';
    }
}
