"""Python's decimal as the reference where its documentation promises
correct rounding (+ - * /, fma, plus, sqrt in ROUND_HALF_EVEN), with the
records' precision and exponent range; results below 1E-9999 (where
decimal has subnormals and the records do not) go to the model's range rule
instead.
"""
import decimal
from fractions import Fraction

from . import model, records

ROUNDINGS = {
    model.NEAREST_EVEN: decimal.ROUND_HALF_EVEN,
    model.NEAREST_AWAY: decimal.ROUND_HALF_UP,
    model.TOWARD_ZERO: decimal.ROUND_DOWN,
    model.UPWARD: decimal.ROUND_CEILING,
    model.DOWNWARD: decimal.ROUND_FLOOR,
}

# Exact arithmetic: enough digits for any sum or product of records.
EXACT = decimal.Context(prec=60000, Emax=10 ** 6, Emin=-10 ** 6, traps=[])


def context(mode, prec=records.DIGITS):
    return decimal.Context(prec=prec, rounding=ROUNDINGS[mode], Emin=-records.MAX_EXPONENT,
                           Emax=records.MAX_EXPONENT, traps=[])


def of_record(r):
    v = records.decode(r)
    if v is None:
        return decimal.Decimal(0)
    negative, c, e = v
    return decimal.Decimal((1 if negative else 0, tuple(int(d) for d in str(c)), e))


def to_record(d, markers=0):
    """The record of a finite decimal result (or an infinity: the
    saturation value)."""
    if d.is_infinite():
        return records.largest(d.is_signed(), records.BCD_OVF)
    if d.is_zero():
        return records.ZERO
    sign, digits, exponent = d.as_tuple()
    c = int("".join(map(str, digits)))
    return records.encode(bool(sign), c, exponent, markers)


def finish(result, ctx, exact_value, compare, mode, markers=0, digits=records.DIGITS):
    """(record, bits) of an operation that decimal computed as `result` in
    ctx: compare(result) gives the sign of result - exact. exact_value is an
    oracle for the model, used when the exact value lies below 1E-9999."""
    near_bottom = not result.is_zero() and not result.is_infinite() and result.adjusted() <= -records.MAX_EXPONENT
    if (ctx.flags[decimal.Underflow] or ctx.flags[decimal.Subnormal] or near_bottom
            or (result.is_zero() and ctx.flags[decimal.Inexact])):
        # At the bottom of the range decimal has subnormals; the records
        # follow the range rule, which the model applies.
        return model.round_value(exact_value(), mode, markers, digits=min(digits, records.DIGITS))
    bits = 0
    if ctx.flags[decimal.Inexact] or ctx.flags[decimal.Overflow]:
        c = compare(result)
        bits = 0 if c == 0 else (model.ABOVE if c > 0 else model.BELOW)
    if ctx.flags[decimal.Overflow]:
        bits |= model.OVERFLOW
        if result.is_infinite():
            bits = model.OVERFLOW | (model.BELOW if result.is_signed() else model.ABOVE)
    return to_record(result, markers if not result.is_zero() else 0), bits


def compare_exact(a, b):
    """-1, 0, +1 as the decimal a is below, equal to, above the decimal b."""
    d = EXACT.subtract(a, b)
    return 0 if d.is_zero() else (1 if d > 0 else -1)
