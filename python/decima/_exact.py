"""Exact values of the numbers that have no record: the native module asks
here for the text of an int beyond 2^63, a decimal.Decimal, a Fraction or
another Rational (text that the library then rounds once, as it rounds the
value itself), for the exact result of an operator whose operand has no
record, and for comparisons with those numbers and floats.

A long coefficient is cut to _KEEP digits with one more "sticky" digit, 1
where anything non-zero was cut and 0 otherwise: rounding to 58 digits in any
mode sees only whether the part beyond the 58th digit is zero, below, at or
above half a unit, and the cut text keeps all four apart. So every text here
rounds exactly as its value does.
"""
import decimal
import math
import numbers
from fractions import Fraction

from . import _decima

_DIGITS = 58
_MAX_EXPONENT = 9999
_KEEP = 70  # digits kept of a longer coefficient (more than 58 + 1)
_INVALID = 16  # DECIMA_INVALID


def _digit_count(c):
    """The number of decimal digits of the integer c > 0."""
    if c < 10**18:
        return len(str(c))
    # n <= floor(log10 c): 0.30102999566 is below log10 2.
    n = (c.bit_length() - 1) * 30102999566 // 100000000000
    p = 10**n
    while c >= p * 10:
        p *= 10
        n += 1
    return n + 1


def _text(negative, c, q):
    """Text of (-1)^negative c 10^q (c >= 0 an int) that rounds as it does."""
    if c == 0:
        return "0"
    d = _digit_count(c)
    if d > _KEEP:
        cut = d - _KEEP
        c, rest = divmod(c, 10**cut)
        c = c * 10 + (rest != 0)
        q += cut - 1
    return f"{'-' if negative else ''}{c}e{q}"


def _fits(c, q):
    """Whether c 10^q (c >= 0) has a record: at most 58 significant digits
    and the leading digit's exponent in -9999..9999."""
    if c == 0:
        return True
    d = _digit_count(c)
    if d > _DIGITS:
        zeros = d - _DIGITS
        if c % 10**zeros != 0:
            return False
        c //= 10**zeros
        q += zeros
        d = _DIGITS
    while c % 10 == 0:
        c //= 10
        q += 1
        d -= 1
    return -_MAX_EXPONENT <= q + d - 1 <= _MAX_EXPONENT


def _quotient_text(n, d):
    """Text of the rational n / d (d > 0) that rounds as it does."""
    negative, n = n < 0, abs(n)
    if n == 0:
        return "0"
    # n 10^k / d has at least _KEEP + 1 digits.
    k = max(0, _KEEP + 1 + _digit_count(d) - _digit_count(n))
    q, rest = divmod(n * 10**k, d)
    return _text(negative, q * 10 + (rest != 0), -k - 1)


def _fraction_text(f):
    if f.denominator == 1:
        return _text(f < 0, abs(f.numerator), 0)
    return _quotient_text(f.numerator, f.denominator)


def exact_text(value):
    """(text, exact) for Decimal(value): text that rounds as value does
    ("nan", "inf", "-inf" for the special values) and whether it has a
    record. Raises TypeError for a type that Decimal() does not take."""
    if isinstance(value, int):
        return _text(value < 0, abs(value), 0), _fits(abs(value), 0)
    if isinstance(value, decimal.Decimal):
        if value.is_nan():
            return "nan", True
        if value.is_infinite():
            return ("-inf" if value < 0 else "inf"), True
        sign, digits, exponent = value.as_tuple()
        text = "".join(map(str, digits)).lstrip("0") or "0"
        if len(text) > _KEEP:
            sticky = "1" if text[_KEEP:].strip("0") else "0"
            exponent += len(text) - _KEEP - 1
            text = text[:_KEEP] + sticky
        c = int(text)
        return f"{'-' if sign else ''}{text}e{exponent}", _fits(c, exponent) and len(text) <= _KEEP
    if isinstance(value, numbers.Rational):
        return _quotient_text(int(value.numerator), int(value.denominator)), False
    raise TypeError(f"conversion from {type(value).__name__} to decima.Decimal is not supported")


def _fraction(value):
    """The exact value of an operand as a Fraction, or None for NaN and the
    infinities (left to the records' path, which signals them)."""
    if isinstance(value, _decima.Decimal):
        return None if value.is_nan() else Fraction(*value.as_integer_ratio())
    if isinstance(value, int):
        return Fraction(value)
    if isinstance(value, decimal.Decimal):
        return Fraction(value) if value.is_finite() else None
    return None


def exact_arith(op, a, b):
    """The text of the exact result of a op b for + - * / // %, rounded once
    by the caller; None where the records' path decides (NaN, an infinity,
    a zero divisor). The integer quotient of // beyond 58 digits is "nan"
    (InvalidOperation)."""
    x, y = _fraction(a), _fraction(b)
    if x is None or y is None:
        return None
    if op == "+":
        return _fraction_text(x + y)
    if op == "-":
        return _fraction_text(x - y)
    if op == "*":
        return _fraction_text(x * y)
    if y == 0:
        return None
    if op == "/":
        return _fraction_text(x / y)
    quotient = math.trunc(x / y)
    if op == "//":
        return str(quotient) if abs(quotient) < 10**_DIGITS else "nan"
    if op == "%":
        return _fraction_text(x - quotient * y)
    return None


_COMPARE = {
    0: lambda c: c < 0,
    1: lambda c: c <= 0,
    2: lambda c: c == 0,
    3: lambda c: c != 0,
    4: lambda c: c > 0,
    5: lambda c: c >= 0,
}
_EQ, _NE = 2, 3


def _unordered(op):
    if op in (_EQ, _NE):
        return op == _NE
    _decima._signal(_INVALID, "comparison with NaN")
    return False


def compare(a, b, op):
    """a op b for a Decimal a and any number b, on the exact values (as int,
    float, Fraction and decimal.Decimal compare with each other); NaN as
    decimal.Decimal has it: unequal to everything, InvalidOperation when
    ordered."""
    if isinstance(b, float):
        if math.isnan(b):
            return _unordered(op)
        if math.isinf(b):
            return _unordered(op) if a.is_nan() else _COMPARE[op](-1 if b > 0 else 1)
    elif isinstance(b, decimal.Decimal):
        if b.is_nan():
            return _unordered(op)
        if b.is_infinite():
            return _unordered(op) if a.is_nan() else _COMPARE[op](-1 if b > 0 else 1)
    elif not isinstance(b, (int, numbers.Rational)):
        return NotImplemented
    if a.is_nan():
        return _unordered(op)
    x = Fraction(*a.as_integer_ratio())
    if isinstance(b, (int, float, decimal.Decimal, Fraction)):
        y = Fraction(b)
    else:
        y = Fraction(int(b.numerator), int(b.denominator))
    return _COMPARE[op]((x > y) - (x < y))
