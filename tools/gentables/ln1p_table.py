"""lib/explog/ln1p_table.cpp: ln(1 + 10^-k), k = 0..64, as 64 fraction
digits rounded to 64 decimal places."""

from decimal import Decimal

import precise
from records import RoundingError, array, source, to_fixed_digits

PATH = "lib/explog/ln1p_table.cpp"

ENTRIES = 65
PLACES = 64


def entry_digits(k):
    """The 64 fraction digits of ln(1 + 10^-k). From k = 32 on the rounding
    leaves exactly 10^-k, since ln(1 + t) = t - t^2/2 + ... and t^2/2 is at
    most half a unit of the 64th place."""
    with precise.ctx():
        value = precise.ln(1 + Decimal(10) ** -k)
    digits = to_fixed_digits(value, PLACES, width=PLACES)
    if k >= 32 and digits != "0" * (k - 1) + "1" + "0" * (PLACES - k):
        raise RoundingError(f"ln(1 + 10^-{k}) does not round to 10^-{k}")
    check_near_power(k, digits, PLACES)
    return digits


def check_near_power(k, digits, places):
    """From k = 1 on an entry lies in (10/11 10^-k, 10^-k]: the loops take
    the number of times it fits from one digit of the remainder and at most
    one correction."""
    if k == 0:
        return
    entry = int(digits)
    power = 10 ** (places - k)
    if not (11 * entry > 10 * power and entry <= power):
        raise RoundingError(f"entry {k} is not in (10/11 10^-{k}, 10^-{k}]")


def render():
    exprs = [f'fixed_literal(".{entry_digits(k)}")' for k in range(ENTRIES)]
    notes = ["ln 2"] + [f"ln(1 + 1e-{k})" for k in range(1, ENTRIES)]
    body = ["DECIMA_INTERNAL_BEGIN", ""]
    body.extend(array("fixed64", "ln1ptab", exprs, notes,
                      "Entry k is ln(1 + 10^-k) rounded to 64 decimal places: 64 digits after\n"
                      "the point and no units digit. Entries from k = 32 on are 10^-k.",
                      specifier="constexpr"))
    body.extend(["",
                 "// The same entries as integers in units of 10^-64, for the loops that",
                 "// work on decimal limbs.",
                 "constinit const LimbTable<65> ln1p_limbs = limb_table(ln1ptab);",
                 "", "DECIMA_INTERNAL_END"])
    return source("The table of the logarithm's pseudo-division and the exponential's\n"
                  "pseudo-multiplication.",
                  ["explog/ln1p_table.h", "core/record_literal.h"], body)
