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

    // The functions of the library; each result carries 58 digits.
    fmt::print("sqrt(2) = {:.30f}\n", decima::sqrt(2));
    fmt::print("e       = {:e}\n", decima::exp(1));
    fmt::print("sin 0.5 = {:.20g}\n", decima::sin(0.5_dec));
    fmt::print("pi      = {:>+12.6f}\n", decima::numbers::pi);

    // Conditions are values, not exceptions.
    const Decimal bad = decima::log(-1);
    if (bad.is_domain_error()) std::cout << "log(-1) is a domain error\n";

    // Reading a number from the front of a text.
    const std::string_view text = "2.5e3 apples";
    Decimal count;
    const auto [end, ec] = decima::from_chars(text.data(), text.data() + text.size(), count);
    if (ec == std::errc{}) {
        std::cout << count << " and \"" << std::string_view(end, text.data() + text.size()) << "\"\n";
    }
}
