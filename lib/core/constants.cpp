// Placeholder until the table generator writes this file.
#include "constants.h"
#include "record_literal.h"

using namespace decima;

extern "C" {
// constinit forces compile-time initialization, so static initializers in other files can already
// read these values.
constinit const bcdnum k0 = bcd_literal("+0.000000000000000000000000000000000000000000000000000000000E+0000");
constinit const bcdnum kp1 = bcd_literal("+1.000000000000000000000000000000000000000000000000000000000E+0000");
// BCD_OVF is part of the constant, so a result saturated to this value carries the overflow flag
// without a separate step.
constinit const bcdnum kpmax = bcd_literal("+9.999999999999999999999999999999999999999999999999999999999E+9999", BCD_OVF);
}
namespace decima {
constinit const bcdnum kmmax = bcd_literal("-9.999999999999999999999999999999999999999999999999999999999E+9999", BCD_OVF);
}
