"""lib/special/lgamma_tables.cpp: ln pi and the Taylor coefficients of
ln Gamma about 1 and about 2, rounded half up to 58 significant digits."""

from fractions import Fraction

import precise
from records import HALF_UP, array, bcd_expr, scalar, source, to_record

PATH = "lib/special/lgamma_tables.cpp"

# Coefficients of eps^1 .. eps^6: for |eps| < 1E-10 the first omitted term
# lies below 3E-61 of the series.
TERMS = 6


def _approximate(value):
    return to_record(value, HALF_UP, exact=False)


def about_one():
    """ln Gamma(1 + eps) = -gamma eps + sum_{k>=2} (-1)^k zeta(k)/k eps^k."""
    gamma = Fraction(precise.euler_gamma())
    return [-gamma] + [Fraction((-1) ** k, k) * precise.zeta(k) for k in range(2, TERMS + 1)]


def about_two():
    """ln Gamma(2 + eps) = (1 - gamma) eps + sum_{k>=2} (-1)^k (zeta(k) - 1)/k eps^k."""
    gamma = Fraction(precise.euler_gamma())
    return [1 - gamma] + [Fraction((-1) ** k, k) * (precise.zeta(k) - 1) for k in range(2, TERMS + 1)]


def render():
    with precise.ctx():
        ln_pi = _approximate(precise.ln(precise.pi()))
    body = ["DECIMA_INTERNAL_BEGIN", ""]
    body.extend(scalar("klnpi", ln_pi, comment="ln pi, rounded to 58 digits."))
    body.append("")
    body.extend(array("bcdnum", "lgamma1ser", [bcd_expr(_approximate(c)) for c in about_one()],
                      ["-gamma"] + [f"{'+' if k % 2 == 0 else '-'}zeta({k})/{k}" for k in range(2, TERMS + 1)],
                      "ln Gamma(1 + e) = a1 e + a2 e^2 + ... + a6 e^6 + ...:\n"
                      "a1 = -gamma, a_k = (-1)^k zeta(k) / k."))
    body.append("")
    body.extend(array("bcdnum", "lgamma2ser", [bcd_expr(_approximate(c)) for c in about_two()],
                      ["1 - gamma"] + [f"{'+' if k % 2 == 0 else '-'}(zeta({k}) - 1)/{k}"
                                       for k in range(2, TERMS + 1)],
                      "ln Gamma(2 + e) = b1 e + b2 e^2 + ... + b6 e^6 + ...:\n"
                      "b1 = 1 - gamma, b_k = (-1)^k (zeta(k) - 1) / k."))
    body.extend(["", "DECIMA_INTERNAL_END"])
    return source("ln pi and the Taylor coefficients of ln Gamma about 1 and 2.",
                  ["special/lgamma_tables.h", "core/record_literal.h"], body)
