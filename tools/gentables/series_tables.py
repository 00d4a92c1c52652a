"""lib/trig/series_tables.cpp: Taylor coefficients of the short sine,
cosine, tangent and cotangent series, as exact rationals rounded half up to
58 significant digits."""

from fractions import Fraction

import precise
from records import HALF_UP, array, bcd_expr, source, to_record

PATH = "lib/trig/series_tables.cpp"


def sin_coefficients():
    """(-1)^k / (2k + 1)!, k = 0..6."""
    return [Fraction((-1) ** k, precise.factorial(2 * k + 1)) for k in range(7)]


def cos_coefficients():
    """(-1)^k / (2k)!, k = 0..7."""
    return [Fraction((-1) ** k, precise.factorial(2 * k)) for k in range(8)]


def tan_coefficients():
    """2^(2k+2) (2^(2k+2) - 1) |B(2k+2)| / (2k+2)!, k = 0..7: 1, 1/3, 2/15, ..."""
    b = precise.bernoulli(16)
    return [Fraction(2 ** (2 * k + 2) * (2 ** (2 * k + 2) - 1)) * abs(b[2 * k + 2])
            / precise.factorial(2 * k + 2) for k in range(8)]


def cot_coefficients():
    """2^(2k+2) |B(2k+2)| / (2k+2)!, k = 0..6: 1/3, 1/45, 2/945, ..."""
    b = precise.bernoulli(14)
    return [Fraction(2 ** (2 * k + 2)) * abs(b[2 * k + 2]) / precise.factorial(2 * k + 2)
            for k in range(7)]


def _table(name, coefficients, comment):
    exprs = [bcd_expr(to_record(c, HALF_UP)) for c in coefficients]
    notes = [str(c) for c in coefficients]
    return array("bcdnum", name, exprs, notes, comment) + [""]


def render():
    body = ["DECIMA_INTERNAL_BEGIN", ""]
    body += _table("sintab", sin_coefficients(), "sin x = x (1 + s1 x^2 + s2 x^4 + ...): s_k = (-1)^k / (2k + 1)!.")
    body += _table("costab", cos_coefficients(), "cos x = 1 + c1 x^2 + c2 x^4 + ...: c_k = (-1)^k / (2k)!.")
    body += _table("tantab", tan_coefficients(),
                   "tan x = x (1 + t1 x^2 + t2 x^4 + ...):\n"
                   "t_k = 2^(2k+2) (2^(2k+2) - 1) |B(2k+2)| / (2k+2)!.")
    body += _table("cottab", cot_coefficients(),
                   "cot x = 1/x - x (c0 + c1 x^2 + c2 x^4 + ...), magnitudes:\n"
                   "c_k = 2^(2k+2) |B(2k+2)| / (2k+2)!.")
    body.append("DECIMA_INTERNAL_END")
    return source("Coefficients of the short trigonometric series, exact rationals rounded\n"
                  "half up to 58 significant digits.",
                  ["trig/series_tables.h", "core/record_literal.h"], body)
