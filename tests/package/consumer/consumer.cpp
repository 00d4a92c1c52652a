// A C++ program of the installed C++ layer: four results, each in the
// shortest form, to ten places and in scientific notation to twenty.
#include <decima/decimal.hpp>

#include <iomanip>
#include <iostream>

using decima::Decimal;
using namespace decima::literals;

int main() {
    const Decimal values[] = {decima::sqrt(2), decima::exp(1), decima::sin(0.5_dec), Decimal("0.1") * 3};
    for (const Decimal& x : values) {
        std::cout << x << ' ' << std::fixed << std::setprecision(10) << x << ' ' << std::scientific
                  << std::setprecision(20) << x << std::defaultfloat << '\n';
    }
}
