"""The reference of decima_cr's logarithms, exponentials and power: their
special values, their exact cases (found here with integer arithmetic, apart
from the library's own detection) and, for every other value, an oracle for
model.round_value from mpmath's interval arithmetic, whose precision rises
until the floor asked for is certain.

expected(fn, operands, mode, markers) gives (record, bits) for fn in exp,
exp10, log, log10, pow on exact operands (Fractions).
"""
from fractions import Fraction
import math

import mpmath
from mpmath import iv, mp

from . import model, records

FUNCTIONS = ("log", "log10", "exp", "exp10", "pow")

# Precisions (decimal digits) of the interval evaluations, tried in turn:
# from 130 digits, which decide nearly every floor at once, up to where any
# value short of an exact one is told apart from its neighbours.
PRECISIONS = (130, 260, 520, 1040, 2080)
# An exact power of ten beyond the range stands for every one beyond it.
FAR = 20000


class Undecided(Exception):
    """The largest precision left the floor in doubt."""


def _iv_fraction(v):
    return iv.mpf(v.numerator) / iv.mpf(v.denominator)


def _iv_log(v):
    """ln v for a Fraction v > 0, with v - 1 kept exact so that ln near 1
    keeps its relative precision."""
    d = v - 1
    if abs(d) < Fraction(1, 2):
        return iv.log1p(_iv_fraction(d)) if hasattr(iv, "log1p") else _log1p(d)
    return iv.log(_iv_fraction(v))


def _log1p(d):
    # ln(1 + d) = 2 atanh(d / (2 + d)) = 2 sum u^(2j+1) / (2j+1), u = d / (2 + d),
    # |u| < 1/3; the tail after J terms is below 2 |u|^(2J+3) / (1 - u^2).
    u = _iv_fraction(d / (2 + d))
    u2 = u * u
    bound = abs(float(d / (2 + d)))
    total = iv.mpf(0)
    term = u
    j = 0
    digits = iv.dps
    while True:
        total += term / (2 * j + 1)
        j += 1
        term = term * u2
        if bound == 0 or (2 * j + 1) * math.log10(bound) < -digits - 10:
            break
    tail = 2 * iv.mpf(bound) ** (2 * j + 1) / (1 - iv.mpf(bound) ** 2) if bound else iv.mpf(0)
    return 2 * total + iv.mpf([-tail.b, tail.b])


def _evaluate(fn, v):
    """The value of fn at the exact operands v, as an interval at the current
    precision."""
    if fn == "exp":
        return iv.exp(_iv_fraction(v[0]))
    if fn == "exp10":
        return iv.exp(_iv_fraction(v[0]) * iv.log(iv.mpf(10)))
    if fn == "log":
        return _iv_log(v[0])
    if fn == "log10":
        return _iv_log(v[0]) / iv.log(iv.mpf(10))
    if fn == "pow":
        return iv.exp(_iv_fraction(v[1]) * _iv_log(abs(v[0])))
    raise KeyError(fn)


class Interval:
    """fn at exact operands, a value that is not a rational with few digits
    (so that no floor asked for is exact)."""

    def __init__(self, fn, v, negative=False):
        self.fn, self.v, self.negative = fn, v, negative
        self._floors = {}
        self._values = {}

    def sign(self):
        for dps in PRECISIONS:
            lo, hi = self._bounds(dps)
            if lo > 0 or hi < 0:
                positive = lo > 0
                return -1 if positive == self.negative else 1
        raise Undecided(self.fn)

    def exponent_estimate(self):
        with mp.workdps(30):
            lo, hi = self._bounds(PRECISIONS[0])
            m = max(abs(lo), abs(hi))
            return int(mpmath.floor(mpmath.log10(m))) if m != 0 else 0

    def _bounds(self, dps, k=0):
        """Bounds of the value times 10^k as mpf at dps + 20 digits."""
        with mp.workdps(dps + 20):
            saved = iv.prec
            iv.dps = dps
            try:
                if dps not in self._values:
                    self._values[dps] = _evaluate(self.fn, self.v)
                value = self._values[dps]
                if k:
                    value = value * iv.mpf(10) ** k
                lo, hi = value._mpi_
                return mpmath.mpf(lo), mpmath.mpf(hi)
            finally:
                iv.prec = saved

    def floor_scaled(self, k):
        if k in self._floors:
            return self._floors[k]
        for dps in PRECISIONS:
            lo, hi = self._bounds(dps, k)
            if lo < 0 < hi:
                continue
            with mp.workdps(dps + 40):  # (mpf arithmetic rounds to the context's precision)
                lo, hi = (lo, hi) if lo >= 0 else (-hi, -lo)
                a, b = int(mpmath.floor(lo)), int(mpmath.floor(hi))
                if a == b and mpmath.mpf(a) != lo:
                    self._floors[k] = (a, False)
                    return self._floors[k]
        raise Undecided(f"{self.fn}{tuple(str(x) for x in self.v)} at 10^{k}")


# --- Exact cases ---------------------------------------------------------------

def _root(n, q):
    """The integer q-th root of n >= 0 when n is a q-th power, else None."""
    if n < 2:
        return n
    if q >= n.bit_length():
        return None  # 1 < n < 2^q: between 1^q and 2^q
    r = int(round(math.exp(math.log(n) / q))) if n.bit_length() < 1000 else None
    if r is None:
        r = 1 << (n.bit_length() // q)
    # Newton's iteration from above.
    x = max(r, 1)
    while x ** q < n:
        x *= 2
    while True:
        y = ((q - 1) * x + n // x ** (q - 1)) // q
        if y >= x:
            break
        x = y
    for c in (x - 1, x, x + 1):
        if c >= 0 and c ** q == n:
            return c
    return None


def _power_of_ten(v):
    """k when the Fraction v > 0 is 10^k, else None."""
    n, d = v.numerator, v.denominator
    if d == 1:
        s = str(n)
        return len(s) - 1 if s == "1" + "0" * (len(s) - 1) else None
    s = str(d)
    return -(len(s) - 1) if n == 1 and s == "1" + "0" * (len(s) - 1) else None


def exact_power(x, y):
    """x^y as a Fraction (or 10^+-FAR beyond the range) for x > 0 when it is
    rational, else None."""
    p, q = y.numerator, y.denominator
    a, b = _root(x.numerator, q), _root(x.denominator, q)
    if a is None or b is None:
        return None
    r = Fraction(a, b)
    if r == 1:
        return Fraction(1)
    k = _power_of_ten(r)
    if k is not None:
        e = k * p
        if abs(e) > FAR:
            e = FAR if e > 0 else -FAR
        return Fraction(10) ** e
    # |p log10 r| beyond the range: out of range, no value needed exactly.
    size = math.log10(abs(p)) + math.log10(abs(_float_log(r)) / math.log(10))
    if size > math.log10(30000):
        return Fraction(10) ** (FAR if (p > 0) == (r > 1) else -FAR)
    if abs(p) > 3000:
        return None  # rational with thousands of digits: the interval oracle decides
    return r ** p


# --- The reference ---------------------------------------------------------------

def _log10_abs(v):
    """log10 |v| of a Fraction v != 0 as a float, for any size."""
    return math.log10(abs(v.numerator)) - math.log10(v.denominator)


def _far_or_near_one(negative, log10_t):
    """e^t as a stand-in when |t| = 10^log10_t is beyond 23100 for sure
    (e^23100 > 10^10032: 10^+-FAR rounds as every value beyond the range)
    or below 10^-80 (then 0 < |e^t - 1| < 2 |t|: 1 +- 10^-100 rounds as
    every value strictly between 1 and 1 +- 10^-70), else None. log10_t is a
    float estimate within far less than 10^-3."""
    if log10_t > math.log10(23100 * 1.001):
        return Fraction(10) ** (-FAR if negative else FAR)
    if log10_t < -80:
        return 1 + Fraction(-1 if negative else 1, 10 ** 100)
    return None


def _float_log(v):
    """ln |v| of a Fraction v != 0 as a float, for any size."""
    v = abs(v)
    if abs(v - 1) < Fraction(1, 2):
        return math.log1p(float(v - 1))
    return math.log(v.numerator) - math.log(v.denominator)


def _is_integer(v):
    return v.denominator == 1


def oracle(fn, v):
    """The oracle of fn at the exact operands v for model.round_value, or a
    special result (record, bits)."""
    if fn in ("log", "log10"):
        x = v[0]
        if x == 0:
            return records.largest(True, records.BCD_OVF), model.POLE
        if x < 0:
            return records.INVALID, model.INVALID
        if x == 1:
            return model.Rational(0)
        if fn == "log10":
            k = _power_of_ten(x)
            if k is not None:
                return model.Rational(k)
        return Interval(fn, v)
    if fn == "exp":
        if v[0] == 0:
            return model.Rational(1)
        far = _far_or_near_one(v[0] < 0, _log10_abs(v[0]))
        return model.Rational(far) if far is not None else Interval(fn, v)
    if fn == "exp10":
        if _is_integer(v[0]):
            e = max(-FAR, min(FAR, int(v[0])))
            return model.Rational(Fraction(10) ** e)
        far = _far_or_near_one(v[0] < 0, _log10_abs(v[0]) + math.log10(math.log(10)))
        return model.Rational(far) if far is not None else Interval(fn, v)
    if fn == "pow":
        x, y = v
        if y == 0:
            return model.Rational(1)
        if x == 0:
            if y < 0:
                return records.largest(False, records.BCD_OVF), model.POLE
            return model.Rational(0)
        negative = False
        if x < 0:
            if not _is_integer(y):
                return records.INVALID, model.INVALID
            negative = int(y) % 2 == 1
        e = exact_power(abs(x), y)
        if e is None:
            ln_x = _float_log(x)
            e = _far_or_near_one((y < 0) != (ln_x < 0), _log10_abs(y) + math.log10(abs(ln_x)))
        if e is not None:
            return model.Rational(-e if negative else e)
        return Interval(fn, v, negative)
    raise KeyError(fn)


def expected(fn, v, mode, markers=0):
    """(record, bits) of fn on the exact operands v in the mode; `markers`
    are the flag bits that a non-zero result carries."""
    o = oracle(fn, v)
    if isinstance(o, tuple):
        return o
    return model.round_value(o, mode, markers)
