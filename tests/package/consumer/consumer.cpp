// A C++ program of the installed C++ layer: four results, each in the
// shortest form, to ten places and in scientific notation to twenty. The
// layer's default is decima_cr's rounding (sqrt 2 to nearest, 1/3), and
// cr::sqrt names a mode (downward).
#include <decima/decimal.hpp>
#include <decima/iostream.hpp>

#include <iomanip>
#include <iostream>

using decima::Decimal;

int main() {
    const Decimal values[] = {decima::sqrt(2), Decimal(1) / 3, decima::cr::sqrt(2, decima::rounding::downward),
                              Decimal("0.1") * 3};
    for (const Decimal& x : values) {
        std::cout << decima::to_string(x) << ' ' << std::fixed << std::setprecision(10) << x << ' '
                  << std::scientific << std::setprecision(20) << x << std::defaultfloat << '\n';
    }
}
