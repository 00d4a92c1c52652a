"""The reference of the circular functions of decima_cr: mpmath at a
working precision raised past every cancellation, as an oracle for
model.round_value, and the special values of <decima/cr.h>.

An oracle evaluates its function at D digits plus the digits the
evaluation can lose (the argument's exponent for the sine of a large
argument, 62 more for its closest approach to a multiple of pi/2, 60 for the
square roots next to 1, and a margin of 40): mpmath's result is then
trusted to 10^-(D - 5) of the value, and a floor of the scaled value is
taken only when that error cannot move it; otherwise D doubles. No result
of these functions is exactly a rounding boundary (they are
transcendental), so the doubling ends, but for results next to a simple
rational (a tiny argument's sine is x - x^3/6 + ...): those come with a
bracket, rational bounds lo < v < hi from their series (alternating, or
with a bounded tail), which decides the floors first.
"""
from fractions import Fraction
import math

import mpmath

from . import model, records

# Digits an evaluation may lose besides the argument's exponent: the
# closest approach of a record to a multiple of pi/2 (10^-62), 1 - a^2
# next to 1 (58), and a margin.
CANCELLATION = 62 + 60 + 40
MAX_DIGITS = 40000


class Transcendental:
    """The value evaluate(d) gives at the mpmath precision d, exact to within
    a few units of its last digit there; `lost` digits more are added to
    every precision."""

    def __init__(self, evaluate, lost=0, bracket=None):
        self.evaluate = evaluate
        self.lost = lost + CANCELLATION
        self.bracket = bracket  # (lo, hi) with lo < |v| < hi, each (num, den), or None
        self._cache = {}

    def at(self, digits):
        digits = -(-digits // 64) * 64  # a few precisions, reused
        if digits not in self._cache:
            with mpmath.workdps(digits + self.lost):
                v = self.evaluate(digits + self.lost)
            self._cache[digits] = v
        return self._cache[digits]

    def sign(self):
        v = self.at(40)
        return (v > 0) - (v < 0)

    def exponent_estimate(self):
        with mpmath.workdps(40 + self.lost):
            return int(mpmath.floor(mpmath.log10(abs(self.at(40)))))

    def floor_scaled(self, k):
        if self.bracket is not None:
            (ln, ld), (hn, hd) = self.bracket
            scale_num, scale_den = (10 ** k, 1) if k >= 0 else (1, 10 ** -k)
            n = ln * scale_num // (ld * scale_den)
            if hn * scale_num <= (n + 1) * hd * scale_den:
                return n, False
        e = self.exponent_estimate()
        digits = max(k + e + 1, 1) + 30
        while digits <= MAX_DIGITS:
            v = self.at(digits)
            with mpmath.workdps(digits + self.lost):
                s = abs(v) * mpmath.mpf(10) ** k
                err = s * mpmath.mpf(10) ** -(digits - 5)
                low, high = int(mpmath.floor(s - err)), int(mpmath.floor(s + err))
            if low == high:
                return low, False
            digits *= 2
        raise ArithmeticError("the reference cannot decide a floor")


def mp_of(value):
    """The exact Fraction as an mpf at the current precision."""
    return mpmath.mpf(value.numerator) / value.denominator


def exponent_of(value):
    """About log10 |value| for a non-zero Fraction."""
    return len(str(abs(value.numerator))) - len(str(value.denominator))


PI = Transcendental(lambda d: +mpmath.pi)


def reduced(a, big):
    """a minus the nearest multiple of 2 pi, at the current precision plus
    the `big` digits of a's integer part (the periodic functions take it
    instead of a)."""
    if big < 2:
        return mp_of(a)
    with mpmath.workdps(mpmath.mp.dps + big + 10):
        x = mp_of(a)
        r = x - 2 * mpmath.pi * mpmath.nint(x / (2 * mpmath.pi))
    return +r


# Bounds of |f(t)| for 0 < |t| <= 10^-20: each series cut after two terms,
# the first omitted term bounding the rest (alternating series) or a
# constant above the tail. A bound is a pair (numerator, denominator) of
# integers, unreduced (the arguments' powers of ten make gcds costly).
SMALL = Fraction(1, 10 ** 20)


def _poly(t, coefficients):
    """sum c_i t^i for Fractions c_i, t = p/q, as an unreduced pair over
    q^n times the coefficients' common denominator."""
    p, q = abs(t.numerator), t.denominator
    n = len(coefficients) - 1
    common = math.lcm(*(c.denominator for c in coefficients))
    num = sum(c.numerator * (common // c.denominator) * p ** i * q ** (n - i) for i, c in enumerate(coefficients))
    return num, common * q ** n


F = Fraction
TINY_SERIES = {
    # f(t) = t (a + b t^2 + c t^4 ...): (lower, upper) coefficient lists in t
    "sin": ([0, 1, 0, F(-1, 6)], [0, 1, 0, F(-1, 6), 0, F(1, 120)]),
    "sin2": ([0, 1, 0, F(-1, 6)], [0, 1, 0, F(-1, 6), 0, F(1, 120)]),
    "tan": ([0, 1, 0, F(1, 3)], [0, 1, 0, F(1, 3), 0, F(1, 7)]),
    "atan": ([0, 1, 0, F(-1, 3)], [0, 1, 0, F(-1, 3), 0, F(1, 5)]),
    "asin": ([0, 1, 0, F(1, 6)], [0, 1, 0, F(1, 6), 0, F(1, 10)]),
    "cos": ([1, 0, F(-1, 2)], [1, 0, F(-1, 2), 0, F(1, 24)]),
    "sec": ([1, 0, F(1, 2)], [1, 0, F(1, 2), 0, F(1, 4)]),
    # t f(t) for the reciprocals: 1/t + ..., divided below
    "csc": ([1, 0, F(1, 6)], [1, 0, F(1, 6), 0, F(1, 50)]),
    "cot": ([1, 0, F(-1, 3), 0, F(-1, 40)], [1, 0, F(-1, 3)]),
}


def tiny_bracket(fn, t):
    """(lo, hi) of |fn(t)| for a small t (Fraction), each a pair of
    integers, or None."""
    if t == 0 or abs(t) > SMALL or fn not in TINY_SERIES:
        return None
    lower, upper = TINY_SERIES[fn]
    lo, hi = _poly(t, lower), _poly(t, upper)
    if fn in ("csc", "cot"):
        # (t f(t)) / |t|
        p, q = abs(t.numerator), t.denominator
        lo, hi = (lo[0] * q, lo[1] * p), (hi[0] * q, hi[1] * p)
    return lo, hi


def oracle(fn, v):
    """The oracle of a circular function on exact operands v (Fractions), or
    a special result (record, bits)."""
    a = v[0]
    if fn in ("sin", "cos", "tan", "cot", "sec", "csc", "sin2"):
        if a == 0:
            if fn in ("cot", "csc"):
                return records.largest(False, records.BCD_OVF), model.POLE
            return model.Rational(1 if fn in ("cos", "sec") else 0)
        big = max(exponent_of(a), 0)
        f = {
            "sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan, "cot": mpmath.cot,
            "sec": mpmath.sec, "csc": mpmath.csc, "sin2": lambda x: abs(mpmath.sin(x)),
        }[fn]
        bracket = tiny_bracket(fn, a)
        return Transcendental(lambda d: f(reduced(a, big)), bracket=bracket)
    if fn == "atan2":
        y, x = v
        if y == 0:
            return model.Rational(0) if x >= 0 else PI
        bracket = tiny_bracket("atan", y / x) if x > 0 else None
        return Transcendental(lambda d: mpmath.atan2(mp_of(y), mp_of(x)), bracket=bracket)
    if fn in ("asin", "acos") and abs(a) > 1:
        return records.INVALID, model.INVALID
    if fn in ("acsc", "asec") and abs(a) < 1:
        return records.INVALID, model.INVALID
    if (fn in ("atan", "asin") and a == 0) or (fn in ("acos", "asec") and a == 1):
        return model.Rational(0)
    f = {
        "atan": mpmath.atan,
        "acot": lambda x: mpmath.atan(1 / x) + (mpmath.pi if x < 0 else 0) if x != 0 else mpmath.pi / 2,
        "asin": mpmath.asin, "acos": mpmath.acos,
        "acsc": lambda x: mpmath.asin(1 / x), "asec": lambda x: mpmath.acos(1 / x),
    }[fn]
    if fn in ("atan", "asin"):
        bracket = tiny_bracket(fn, a)
    elif fn == "acsc" or (fn == "acot" and a > 0):
        bracket = tiny_bracket("atan" if fn == "acot" else "asin", 1 / a)
    else:
        bracket = None
    return Transcendental(lambda d: f(mp_of(a)), bracket=bracket)


FUNCTIONS = ("sin", "cos", "tan", "cot", "sec", "csc", "sin2", "atan", "atan2", "acot", "asin", "acos", "acsc",
             "asec")


def expected(fn, v, mode, markers=0):
    """(record, bits) of a circular function on the exact operands v in the
    mode; markers as in reference.expected."""
    o = oracle(fn, v)
    if isinstance(o, tuple):
        return o
    return model.round_value(o, mode, markers)
