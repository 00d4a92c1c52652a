"""The reference of decima_cr's hyperbolic functions, their inverses and the
gamma functions: their special values and exact cases, stand-ins for the
values that lie within a tiny known relative distance of a rational (with
thresholds far inside the library's own, so that the library's stand-ins are
checked against evaluations), and for every other value an oracle for
model.round_value from mpmath's interval arithmetic, whose precision rises
until the floor asked for is certain: a value next to a zero of its function
costs the reference digits, never certainty.

expected(fn, x, mode, markers) gives (record, bits) for an exact operand x (a
Fraction).
"""
from fractions import Fraction
import math

import mpmath
from mpmath import iv, mp

from . import model, records

FORWARD = ("sinh", "cosh", "tanh", "coth", "sech", "csch")
INVERSE = ("asinh", "acosh", "atanh", "acoth", "asech", "acsch")
GAMMA = ("lgamma", "tgamma")
FUNCTIONS = FORWARD + INVERSE + GAMMA

# Precisions (decimal digits) of the interval evaluations, tried in turn; an
# evaluation counts only once its relative width is below 10^-WIDTH, 58 + 40
# digits however much its value cancelled.
PRECISIONS = (100, 200, 400, 800, 1600, 3200)
WIDTH = 58 + 40
# A power of ten beyond the range stands for every value beyond it.
FAR = 20000


class Undecided(Exception):
    """The largest precision left the floor in doubt."""


def _iv(v):
    return iv.mpf(v.numerator) / iv.mpf(v.denominator)


def _sinh(a):
    m = iv.expm1(a)
    return m * (m + 2) / (2 * (m + 1))


def _cosh(a):
    e = iv.exp(a)
    return (e + 1 / e) / 2


def _tanh(a):
    m = iv.expm1(2 * a)
    return m / (m + 2)


def _asinh(a):
    """asinh a for an interval a >= 0, relatively exact near 0."""
    return iv.log1p(a + a * a / (1 + iv.sqrt(1 + a * a)))


def _reflection_sine(x):
    """sin(pi x) for a non-integer Fraction x, from x's distance to the
    nearest integer (exact), and that integer's parity."""
    n = round(x)
    s = iv.sin(iv.pi * _iv(x - n))
    return -s if n % 2 else s


def _evaluate(fn, x):
    """fn at the exact x as an interval at the current precision (x in the
    function's domain, away from its poles)."""
    a = abs(x)
    ai = _iv(a)
    sign = -1 if x < 0 else 1
    if fn == "sinh":
        return sign * _sinh(ai)
    if fn == "cosh":
        return _cosh(ai)
    if fn == "tanh":
        return sign * _tanh(ai)
    if fn == "coth":
        return sign / _tanh(ai)
    if fn == "sech":
        return 1 / _cosh(ai)
    if fn == "csch":
        return sign / _sinh(ai)
    if fn == "asinh":
        return sign * _asinh(ai)
    if fn == "acosh":
        t = _iv(x - 1)
        return iv.log1p(t + iv.sqrt(t * (t + 2)))
    if fn == "atanh":
        return sign * iv.log1p(_iv(2 * a / (1 - a))) / 2
    if fn == "acoth":
        return sign * iv.log1p(_iv(2 / (a - 1))) / 2
    if fn == "asech":
        t = _iv(1 - x)
        return iv.log1p((t + iv.sqrt(t * (2 - t))) / _iv(x))
    if fn == "acsch":
        return sign * _asinh(_iv(1 / a))
    if fn == "lgamma":
        if x > 0:
            return iv.loggamma(_iv(x))
        # ln |Gamma(x)| = ln pi - ln |sin(pi x)| - ln Gamma(1 - x).
        return iv.log(iv.pi) - iv.log(abs(_reflection_sine(x))) - iv.loggamma(_iv(1 - x))
    if fn == "tgamma":
        if x > 0:
            return iv.gamma(_iv(x))
        return iv.pi / (_reflection_sine(x) * iv.gamma(_iv(1 - x)))
    raise KeyError(fn)


class Interval:
    """fn at the exact x: a value that is not a rational with few digits (so
    that no floor asked for is exact)."""

    def __init__(self, fn, x):
        self.fn, self.x = fn, x
        self._values = {}
        self._floors = {}

    def _bounds(self, dps, k=0):
        with mp.workdps(dps + 20):
            saved = iv.prec
            iv.dps = dps
            try:
                if dps not in self._values:
                    self._values[dps] = _evaluate(self.fn, self.x)
                value = self._values[dps]
                if k:
                    value = value * iv.mpf(10) ** k
                lo, hi = value._mpi_
                return mpmath.mpf(lo), mpmath.mpf(hi)
            finally:
                iv.prec = saved

    def sign(self):
        for dps in PRECISIONS:
            lo, hi = self._bounds(dps)
            if lo > 0 or hi < 0:
                return 1 if lo > 0 else -1
        raise Undecided(self.fn)

    def exponent_estimate(self):
        for dps in PRECISIONS:
            lo, hi = self._bounds(dps)
            if lo > 0 or hi < 0:
                with mp.workdps(30):
                    return int(mpmath.floor(mpmath.log10(max(abs(lo), abs(hi)))))
        raise Undecided(self.fn)

    def floor_scaled(self, k):
        if k in self._floors:
            return self._floors[k]
        for dps in PRECISIONS:
            lo, hi = self._bounds(dps, k)
            if lo < 0 < hi:
                continue
            with mp.workdps(dps + 40):
                lo, hi = (lo, hi) if lo >= 0 else (-hi, -lo)
                if hi - lo > hi * mpmath.mpf(10) ** -WIDTH:
                    continue
                a, b = int(mpmath.floor(lo)), int(mpmath.floor(hi))
                if a == b and mpmath.mpf(a) != lo:
                    self._floors[k] = (a, False)
                    return self._floors[k]
        raise Undecided(f"{self.fn}({self.x}) at 10^{k}")


# --- Special values and stand-ins -----------------------------------------------

def _pole(negative=False):
    return records.largest(negative, records.BCD_OVF), model.POLE


def _invalid():
    return records.INVALID, model.INVALID


def _exponent(v):
    """floor(log10 |v|) for a Fraction v != 0, exactly."""
    v = abs(v)
    e = len(str(v.numerator)) - len(str(v.denominator))
    while Fraction(10) ** e > v:
        e -= 1
    while Fraction(10) ** (e + 1) <= v:
        e += 1
    return e


def _beside(value, above, tiny):
    """value (1 +- 10^-tiny): a stand-in for a value strictly on that side of
    a rational whose distance to it is far below every rounding boundary's
    distance (boundaries other than value itself lie at least ~10^-118 of
    value away from it, for value a record or the reciprocal of one)."""
    return model.Rational(value * (1 + Fraction(1 if above else -1, 10 ** tiny)))


def _beyond(huge, negative):
    v = Fraction(10) ** (FAR if huge else -FAR)
    return model.Rational(-v if negative else v)


def _gamma_sign(x):
    """The sign of Gamma(x) for a non-integer x < 0: (-1)^(n+1) on (-n-1, -n)."""
    n = math.floor(-x)
    return -1 if n % 2 == 0 else 1


def _special(fn, x):
    """A (record, bits) result, an oracle standing for the value, or None."""
    a = abs(x)
    negative = x < 0
    sign = -1 if negative else 1
    e = _exponent(x) if x != 0 else None
    if fn in ("sinh", "tanh", "asinh", "atanh") and x == 0:
        return model.Rational(0)
    if fn in ("cosh", "sech") and x == 0:
        return model.Rational(1)
    if fn in ("coth", "csch", "acsch") and x == 0:
        return _pole()
    if fn == "sinh":
        if e < -40:
            return _beside(x, True, 100)
        if a > 23200:
            return _beyond(True, negative)
    if fn == "cosh":
        if e < -40:
            return model.Rational(1 + Fraction(1, 10 ** 100))
        if a > 23200:
            return _beyond(True, False)
    if fn in ("tanh", "coth"):
        if fn == "tanh" and e < -40:
            return _beside(x, False, 100)
        if fn == "coth" and e < -80:
            return _beside(1 / x, True, 150)
        if a > 100:
            return model.Rational(sign * (1 + Fraction(-1 if fn == "tanh" else 1, 10 ** 100)))
    if fn == "sech":
        if e < -40:
            return model.Rational(1 - Fraction(1, 10 ** 100))
        if a > 23200:
            return _beyond(False, False)
    if fn == "csch":
        if e < -80:
            return _beside(1 / x, False, 150)
        if a > 23200:
            return _beyond(False, negative)
    if fn in ("asinh", "atanh"):
        if fn == "atanh":
            if a > 1:
                return _invalid()
            if a == 1:
                return _pole(negative)
        if e < -40:
            return _beside(x, fn == "atanh", 100)
    if fn == "acosh":
        if x < 1:
            return _invalid()
        if x == 1:
            return model.Rational(0)
    if fn == "acoth":
        if a < 1:
            return _invalid()
        if a == 1:
            return _pole(negative)
        if e > 80:
            return _beside(1 / x, True, 150)
    if fn == "asech":
        if x < 0 or x > 1:
            return _invalid()
        if x == 0:
            return _pole()
        if x == 1:
            return model.Rational(0)
    if fn == "acsch" and e > 80:
        return _beside(1 / x, False, 150)
    if fn in GAMMA:
        if x.denominator == 1 and x <= 0:
            return _pole()
        if fn == "lgamma":
            if x in (1, 2):
                return model.Rational(0)
            if e >= 9996:
                return _beyond(True, False)
        else:
            if x.denominator == 1 and x <= 3300:
                return model.Rational(math.factorial(int(x) - 1))
            if x > 3300:
                return _beyond(True, False)
            if x < -3300:
                return _beyond(False, _gamma_sign(x) < 0)
            if e < -160:
                return _beside(1 / x, False if x > 0 else True, 150)
    return None


def expected(fn, x, mode, markers=0):
    """(record, bits) of fn at the exact operand x (a Fraction) in the mode."""
    s = _special(fn, x)
    if isinstance(s, tuple):
        return s
    oracle = s if s is not None else Interval(fn, x)
    return model.round_value(oracle, mode, markers)
