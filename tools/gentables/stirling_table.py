"""lib/special/stirling_table.cpp: the coefficients of Stirling's series for
ln Gamma, exact rationals rounded half up to 58 significant digits."""

from fractions import Fraction

import precise
from records import HALF_UP, array, bcd_expr, source, to_record

PATH = "lib/special/stirling_table.cpp"

ENTRIES = 28


def coefficients():
    """c_j = B(2j + 2) / ((2j + 2)(2j + 1)), j = 0..27: 1/12, -1/360, 1/1260, ..."""
    b = precise.bernoulli(2 * ENTRIES)
    return [b[2 * j + 2] / Fraction((2 * j + 2) * (2 * j + 1)) for j in range(ENTRIES)]


def render():
    cs = coefficients()
    exprs = [bcd_expr(to_record(c, HALF_UP)) for c in cs]
    notes = [f"c{j} = B({2 * j + 2})/{(2 * j + 2) * (2 * j + 1)}" for j in range(ENTRIES)]
    body = ["DECIMA_INTERNAL_BEGIN", ""]
    body.extend(array("bcdnum", "stirser", exprs, notes,
                      "ln Gamma(x) ~ (x - 1/2) ln x - x + ln sqrt(2 pi) + (1/x) sum c_j x^(-2j)\n"
                      "with c_j = B(2j + 2) / ((2j + 2)(2j + 1))."))
    body.extend(["", "DECIMA_INTERNAL_END"])
    return source("Coefficients of Stirling's series for ln Gamma.",
                  ["special/stirling_table.h", "core/record_literal.h"], body)
