// decprobe: prints sqrt(pi), Gamma(1.5) and 48! in the scientific text form,
// one per line, and exits with 0. It reads no input and takes no arguments.
#include <iostream>

#include "bcd_float.h"
#include "decima.h"
#include "gamma.h"
#include "sci_text.h"

int main() {
    const decprobe::BcdFloat pi(&kpi);
    const decprobe::BcdFloat half_three(1.5);
    const decprobe::BcdFloat forty_eight(48.0);

    std::cout << decprobe::sqrt(pi) << std::endl;
    std::cout << decprobe::gamma(half_three) << std::endl;
    const int n = static_cast<int>(decima_records::bcd2dbl(forty_eight.record()));
    std::cout << decprobe::factorial(n) << std::endl;
    return 0;
}
