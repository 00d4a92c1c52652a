"""format(x, spec) with the decimal module's format mini-language:
[[fill]align][sign][z][#][0][width][grouping][.precision][type].

A spec with a type (e E f F g G n %) or a precision is the decimal module's
own formatting of x's exact value, rounding in the context's mode (halves away
from zero under ROUND_LIBRARY); lower-case 'e' where no type is given, as
str(x) writes it. A spec without either lays out str(x) itself, so that
format(x, "") == str(x), with the same fill, alignment, sign, zero padding and
grouping rules.
"""
import decimal
import re

from . import _decima

_SPEC = re.compile(r"""
    (?:(?P<fill>.)?(?P<align>[<>=^]))?
    (?P<sign>[-+ ])?
    (?P<no_neg_0>z)?
    (?P<alt>\#)?
    (?P<zeropad>0)?
    (?P<width>(?!0)\d+)?
    (?P<grouping>,)?
    (?:\.(?P<precision>0|(?!0)\d+))?
    (?P<type>[eEfFgGn%])?
    \Z""", re.VERBOSE | re.DOTALL)

# The context's rounding as the decimal module's.
_ROUNDING = {
    "ROUND_HALF_EVEN": decimal.ROUND_HALF_EVEN,
    "ROUND_HALF_UP": decimal.ROUND_HALF_UP,
    "ROUND_DOWN": decimal.ROUND_DOWN,
    "ROUND_CEILING": decimal.ROUND_CEILING,
    "ROUND_FLOOR": decimal.ROUND_FLOOR,
    "ROUND_LIBRARY": decimal.ROUND_HALF_UP,
}


def _group(digits, separator, min_width):
    """The digits with separator every three from the right, padded with
    zeros (grouped too) to at least min_width characters."""
    groups = []
    while True:
        take = min(max(len(digits), min_width, 1), 3)
        groups.append("0" * (take - len(digits)) + digits[-take:])
        digits = digits[:-take]
        min_width -= take
        if not digits and min_width <= 0:
            break
        min_width -= len(separator)
    return separator.join(reversed(groups))


def _layout(text, negative, spec):
    sign = "-" if negative else ("" if spec["sign"] in (None, "-") else spec["sign"])
    split = len(text)
    for mark in (".", "e"):
        at = text.find(mark)
        if at >= 0:
            split = min(split, at)
    integer, rest = text[:split], text[split:]
    if spec["alt"] and "." not in rest and integer.isdigit():
        rest = "." + rest
    width = int(spec["width"] or 0)
    zeropad = spec["zeropad"] is not None
    min_width = width - len(rest) - len(sign) if zeropad else 0
    if spec["grouping"] and integer.isdigit():
        integer = _group(integer, spec["grouping"], min_width)
    elif zeropad and integer.isdigit():
        integer = integer.rjust(min_width, "0")
    body = integer + rest
    fill = spec["fill"] or " "
    align = spec["align"] or (">" if not zeropad else "=")
    padding = max(0, width - len(sign) - len(body))
    if align == "<":
        return sign + body + fill * padding
    if align == "=":
        return sign + fill * padding + body
    if align == "^":
        half = padding // 2
        return fill * half + sign + body + fill * (padding - half)
    return fill * padding + sign + body


def format_decimal(x, spec):
    """format(x, spec) for a decima.Decimal x."""
    if not isinstance(spec, str):
        raise TypeError("format spec must be a str")
    match = _SPEC.match(spec)
    if match is None:
        raise ValueError(f"Invalid format specifier {spec!r} for object of type 'decima.Decimal'")
    fields = match.groupdict()
    if fields["zeropad"] is not None and (fields["fill"] is not None or fields["align"] is not None):
        raise ValueError(f"Fill character or alignment conflicts with '0' in format specifier {spec!r}")
    if fields["type"] is None and fields["precision"] is None:
        text = str(x)
        negative = text.startswith("-")
        return _layout(text.lstrip("-"), negative, fields)
    exact = decimal.Decimal(str(x)) if not x.is_nan() else decimal.Decimal("NaN")
    rounding = _ROUNDING[_decima.getcontext().rounding]
    context = decimal.Context(prec=decimal.MAX_PREC, rounding=rounding, Emax=decimal.MAX_EMAX,
                              Emin=decimal.MIN_EMIN, capitals=0)
    with decimal.localcontext(context):
        return format(exact, spec)
