// BcdFloat: a decima record as a value type of the driver.
#ifndef DECPROBE_BCD_FLOAT_H
#define DECPROBE_BCD_FLOAT_H

#include <iosfwd>
#include <type_traits>

#include "decima.h"

namespace decprobe {

// Holds exactly one bcdnum and nothing else; copies move the 32 bytes as
// they are. The record's address is what the library calls receive.
class BcdFloat {
public:
    // A copy of a library constant such as &kpi or &k0, made with bcdmov.
    explicit BcdFloat(const bcdnum* constant);
    // dbl2bcd of `value`: at most six significant digits reach the record.
    explicit BcdFloat(double value);

    const bcdnum* record() const { return &value_; }
    bcdnum* record() { return &value_; }

private:
    bcdnum value_;
};

static_assert(sizeof(BcdFloat) == sizeof(bcdnum));
static_assert(std::is_trivially_copyable_v<BcdFloat>);

// bcdsqrt of x into a fresh value that starts as zero: truncated to 58
// digits; a negative x gives whatever bcdsqrt gives (zero with BCD_ERR).
BcdFloat sqrt(BcdFloat x);

// Writes the 66-character scientific text form of v, without a newline.
std::ostream& operator<<(std::ostream& out, BcdFloat v);

}  // namespace decprobe

#endif
