"""The exact reference of each function of decima_cr, from the model: the
value an operation gives on exact operands, as an oracle for
model.round_value, and the special values of <decima/cr.h>.

Operands are Fractions (the exact values of valid records) or, for the
conversions, what the function takes. expected(fn, operands, mode) gives
(record, bits) for the record-shaped functions.
"""
from fractions import Fraction
import math

from . import probe

from . import model, records


def parse_text(s):
    """The exact value of a decimal text."""
    s = s.strip()
    if "e" in s.lower():
        m, e = s.lower().split("e")
        return Fraction(m) * Fraction(10) ** int(e)
    return Fraction(s)


class Hypot(model.Sqrt):
    def __init__(self, a, b):
        super().__init__(Fraction(a) ** 2 + Fraction(b) ** 2)


def _trunc_quotient(a, b):
    q = a / b
    return math.floor(q) if q >= 0 else math.ceil(q)


def fmod(a, b):
    return a - _trunc_quotient(a, b) * b


def remainder(a, b):
    q = a / b
    n = math.floor(q)
    frac = q - n
    if frac > Fraction(1, 2) or (frac == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return a - n * b


def oracle(fn, v):
    """The oracle of fn on exact operands v (a list), or a special result
    (record, bits) for the special values."""
    if fn == "add":
        return model.Rational(v[0] + v[1])
    if fn == "sub":
        return model.Rational(v[0] - v[1])
    if fn == "mul":
        return model.Rational(v[0] * v[1])
    if fn == "div":
        if v[1] == 0:
            if v[0] == 0:
                return records.largest(False, records.BCD_OVF | records.BCD_ERR), model.INVALID
            return records.largest(v[0] < 0, records.BCD_OVF), model.POLE
        return model.Rational(v[0] / v[1])
    if fn == "fma":
        return model.Rational(v[0] * v[1] + v[2])
    if fn == "sqrt":
        if v[0] < 0:
            return records.INVALID, model.INVALID
        return model.Sqrt(v[0])
    if fn == "hypot":
        return Hypot(v[0], v[1])
    if fn in ("fmod", "remainder"):
        if v[1] == 0:
            return records.INVALID, model.INVALID
        return model.Rational((fmod if fn == "fmod" else remainder)(v[0], v[1]))
    raise KeyError(fn)


def expected(fn, v, mode, markers=0):
    """(record, bits) of fn on the exact operands v in the mode; `markers`
    are the flag bits a non-zero result carries (BCD_OVF from an operand).
    round takes (value, n)."""
    if fn == "round":
        value, n = v
        if n < 1:
            return records.INVALID, model.INVALID
        return model.round_value(model.Rational(value), mode, markers, digits=min(int(n), records.DIGITS))
    o = oracle(fn, v)
    if isinstance(o, tuple):
        return o
    return model.round_value(o, mode, markers)


def nearest_double(v):
    """(bits, bits returned) of the exact Fraction v to the nearest double."""
    try:
        d = float(v)  # int / int true division: correctly rounded
    except OverflowError:
        d = math.inf if v > 0 else -math.inf
    result = 0
    if math.isinf(d):
        result = model.OVERFLOW | (model.ABOVE if d > 0 else model.BELOW)
    elif Fraction(d) != v:
        result = model.ABOVE if Fraction(d) > v else model.BELOW
        if abs(v) < Fraction(2) ** -1022:
            result |= model.UNDERFLOW
    if d == 0 and v < 0:
        d = -0.0
    return probe.double_bits(d), result
