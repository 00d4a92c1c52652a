"""lib/trig/atan_table.cpp: atan(10^-k), k = 0..63, as the units digit and
63 fraction digits rounded to 63 decimal places."""

import precise
from ln1p_table import check_near_power
from records import RoundingError, array, source, to_fixed_digits

PATH = "lib/trig/atan_table.cpp"

ENTRIES = 64
PLACES = 63


# From this entry on the rounding leaves exactly 10^-k, which the loops over
# the table rely on.
FIRST_POWER_ENTRY = 21


def entry_digits(k):
    """The 64 digits (units digit first) of atan(10^-k). From k = 21 on the
    rounding leaves exactly 10^-k, since atan t = t - t^3/3 + ... and t^3/3
    is below half a unit of the 63rd place."""
    digits = to_fixed_digits(precise.atan_pow10(k), PLACES, width=64)
    if digits[0] != "0":
        raise RoundingError(f"atan(10^-{k}) is not below 1")
    if k >= FIRST_POWER_ENTRY and digits != "0" * k + "1" + "0" * (PLACES - k):
        raise RoundingError(f"atan(10^-{k}) does not round to 10^-{k}")
    check_near_power(k, digits, PLACES)
    return digits


def render():
    exprs = []
    for k in range(ENTRIES):
        d = entry_digits(k)
        exprs.append(f'fixed_literal("{d[0]}.{d[1:]}")')
    notes = ["pi/4"] + [f"atan 1e-{k}" for k in range(1, ENTRIES)]
    body = ["DECIMA_INTERNAL_BEGIN", ""]
    body.extend(array("fixed64", "atantab", exprs, notes,
                      "Entry k is atan(10^-k) rounded to 63 decimal places: the units digit and\n"
                      "63 digits after the point. Entries from k = 21 on are 10^-k.",
                      specifier="constexpr"))
    body.extend(["",
                 "// The same entries as integers in units of 10^-63, for the loops that",
                 "// work on decimal limbs.",
                 "constinit const LimbTable<64> atan_limbs = limb_table(atantab);",
                 "",
                 "// d T_k for the entries k = 1..20 and d = 1..9, for the rotation's counts.",
                 "constinit const EntryMultiples atan_multiples = entry_multiples(atantab);",
                 "", "DECIMA_INTERNAL_END"])
    return source("The angles of the pseudo-rotation of sine and tangent and of the\n"
                  "arctangent's pseudo-division.",
                  ["trig/atan_table.h", "core/record_literal.h"], body)
