/*
 * Turns library constants and doubles into driver values and hands their records to the library
 * for roots and text.
 */
#include "bcd_float.h"

#include <ostream>

#include "sci_text.h"

namespace decprobe {

BcdFloat::BcdFloat(const bcdnum* constant) : value_{} { bcdmov(constant, &value_); }

BcdFloat::BcdFloat(double value) : value_{} { decima_records::dbl2bcd(&value, &value_); }

BcdFloat sqrt(BcdFloat x) {
    BcdFloat root(&k0);
    bcdsqrt(x.record(), root.record());
    return root;
}

std::ostream& operator<<(std::ostream& out, BcdFloat v) {
    // Formatting into a local buffer first makes the stream's width apply to the whole text.
    char sci[decima_records::kSciBufferSize];
    decima_records::bcd2sci(v.record(), sci);
    return out << sci;
}

}  // namespace decprobe
