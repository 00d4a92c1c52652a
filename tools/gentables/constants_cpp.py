"""lib/core/constants.cpp: the exported constants and small tables, and the
library's unexported negative saturation value, ln sqrt(2 pi) and odd
reciprocals."""

from fractions import Fraction

import gamma_fit
import precise
from records import (CUT, HALF_UP, MANTISSA_DIGITS, Record, RoundingError, array, bcd_expr,
                     exact_record, parse_record, scalar, source, to_record)

PATH = "lib/core/constants.cpp"

# Entries stored cut after the 58th digit instead of rounded. They are
# deliberate: the series of the logarithm and the arctangent read the odd
# reciprocals, and their last digits depend on these exact entries.
EXPSER_CUT = {6}      # 1/6!
ODDRECIP_CUT = {3, 7}  # 1/7, 1/15


def _irrational(value):
    return to_record(value, HALF_UP, exact=False)


def _largest(negative):
    return Record(negative, "9" * MANTISSA_DIGITS, 9999)


def _ln_max():
    """10000 ln 10 rounded to 58 digits, then lowered by one unit in the
    last place (the same digits as ln 10, ending in 2 instead of 3)."""
    rounded = _irrational(10000 * precise.ln(10))
    lowered = Record(False, str(int(rounded.mantissa) - 1), rounded.exponent)
    if lowered.mantissa[:-1] != _irrational(precise.ln(10)).mantissa[:-1]:
        raise RoundingError("10000 ln 10 and ln 10 do not share their digits")
    return lowered


def _max_gamma():
    """The root of ln Gamma(x) = 10000 ln 10, cut to 56 digits, two zeros after."""
    return to_record(precise.max_gamma_argument(), CUT, digits=56, exact=False)


def _expser():
    return [
        to_record(Fraction(1, precise.factorial(k)), CUT if k in EXPSER_CUT else HALF_UP)
        for k in range(18)
    ]


def _oddrecip():
    return [to_record(Fraction(1, 2 * k + 1), CUT if k in ODDRECIP_CUT else HALF_UP) for k in range(20)]


def _fitted(texts):
    return [parse_record(t) for t in texts]


def single_constants():
    """(name, record, extra flag bits, comment) of the exported single constants."""
    pi = precise.pi()
    with precise.ctx():
        return [
            ("k0", Record(False, "0" * MANTISSA_DIGITS, 0), None, "0, 1, -1 and 1/2."),
            ("kp1", exact_record(1), None, None),
            ("km1", exact_record(-1), None, None),
            ("kphalf", exact_record(Fraction(1, 2)), None, None),
            ("kpmax", _largest(False), "BCD_OVF", "The largest value, marked as the saturation value."),
            ("ksqrt2", _irrational(precise.sqrt(2)), None,
             "Irrational constants, rounded to 58 significant digits."),
            ("kpi", _irrational(pi), None, None),
            ("k2pi", _irrational(2 * pi), None, None),
            ("kpio2", _irrational(pi / 2), None, None),
            ("kpio4", _irrational(pi / 4), None, None),
            ("k2opi", _irrational(2 / pi), None, None),
            ("kdtor", _irrational(pi / 180), None, None),
            ("krtod", _irrational(180 / pi), None, None),
            ("kln2", _irrational(precise.ln(2)), None, None),
            ("kln10", _irrational(precise.ln(10)), None, None),
            ("klnmax", _ln_max(), None,
             "10000 ln 10 one unit low in the last digit (ln 10's digits ending in 2):\n"
             "the saturation threshold that 10^x compares its argument with."),
            ("kmaxgam", _max_gamma(), None,
             "The x > 2 with ln Gamma(x) = 10000 ln 10: 56 digits of the root, cut,\n"
             "then two zeros."),
            ("keuler", _irrational(precise.euler_gamma()), None, "Euler's constant and sqrt pi."),
            ("ksqrtpi", _irrational(precise.sqrt(pi)), None, None),
        ]


def _comment_lines(comment):
    return [f"// {line}" for line in comment.split("\n")]


def render():
    body = ['extern "C" {', ""]
    for name, record, extra, comment in single_constants():
        if comment:
            body.extend(_comment_lines(comment))
        body.extend(scalar(name, record, extra))
    body.append("")
    expser_notes = [f"1/{k}!" + (", cut" if k in EXPSER_CUT else "") for k in range(18)]
    body.extend(array("bcdnum", "expser", [bcd_expr(r) for r in _expser()], expser_notes,
                      "1/k!, k = 0..17, rounded to 58 digits; 1/6! is cut after its 58th digit."))
    body.append("")
    body.extend(array("bcdnum", "factr",
                      [bcd_expr(exact_record(precise.factorial(k))) for k in range(54)],
                      [f"{k}!" for k in range(54)],
                      "k!, k = 0..53, exact."))
    body.append("")
    body.extend(array("bcdnum", "gmma23n", [bcd_expr(r) for r in _fitted(gamma_fit.NUMERATOR)],
                      [f"x^{k}" for k in range(19)],
                      "Numerator and denominator, constant term first, of a fitted degree 18/18\n"
                      "rational approximation of Gamma(x) on 2 <= x <= 3."))
    body.append("")
    body.extend(array("bcdnum", "gmma23d", [bcd_expr(r) for r in _fitted(gamma_fit.DENOMINATOR)],
                      [f"x^{k}" for k in range(19)]))
    body.append("")
    body.append('}  // extern "C"')
    body.append("")
    body.append("DECIMA_INTERNAL_BEGIN")
    body.append("")
    body.extend(scalar("kmmax", _largest(True), "BCD_OVF", "The negative saturation value."))
    with precise.ctx():
        body.extend(scalar("klnsqrt2pi", _irrational(precise.ln_sqrt_2pi()), None,
                           "ln sqrt(2 pi), rounded to 58 digits."))
    body.append("")
    oddrecip_notes = [f"1/{2 * k + 1}" + (", cut" if k in ODDRECIP_CUT else "") for k in range(20)]
    body.extend(array("bcdnum", "oddrecip", [bcd_expr(r) for r in _oddrecip()], oddrecip_notes,
                      "1/(2k + 1), k = 0..19, rounded to 58 digits; 1/7 and 1/15 are cut after\n"
                      "their 58th digit."))
    body.append("")
    body.append("DECIMA_INTERNAL_END")
    return source(
        "Constants and small tables of the library. Values below 1 carry BCD_EXPNEG\n"
        "and negative values BCD_NEG through the signs of their text.",
        ["core/constants.h", "core/record_literal.h"],
        ["using decima::internal::bcd_literal;", ""] + body,
    )
