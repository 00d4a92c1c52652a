"""An independent model of decima_cr's rounding: an exact real value rounded
to a record and its bits in one of the five modes, with the range rule of
<decima/cr.h>.

A value is given by an oracle with these methods:
    sign()               -1, 0 or +1
    floor_scaled(k)      (floor(|v| 10^k), exact) for an integer k: exact
                         tells whether |v| 10^k is that integer
    exponent_estimate()  (optional) about floor(log10 |v|), within a few
Rational, Sqrt and Hypot below are oracles for the algebraic functions; a
transcendental function supplies its own (from mpmath, raising when its
precision cannot decide a floor).
"""
from fractions import Fraction
import math

from . import records

NEAREST_EVEN, NEAREST_AWAY, TOWARD_ZERO, UPWARD, DOWNWARD = range(5)
MODES = (NEAREST_EVEN, NEAREST_AWAY, TOWARD_ZERO, UPWARD, DOWNWARD)
MODE_NAMES = ("nearest_even", "nearest_away", "toward_zero", "upward", "downward")

BELOW, ABOVE, OVERFLOW, UNDERFLOW, INVALID, POLE, NO_NUMBER = 1, 2, 4, 8, 16, 32, 64


def _floor_div(p, q):
    return p // q, p % q == 0


class Rational:
    """The exact value of a Fraction."""

    def __init__(self, v):
        self.v = Fraction(v)

    def sign(self):
        return (self.v > 0) - (self.v < 0)

    def exponent_estimate(self):
        a = abs(self.v)
        return int((a.numerator.bit_length() - a.denominator.bit_length()) * 0.30103)

    def floor_scaled(self, k):
        a = abs(self.v)
        if k >= 0:
            return _floor_div(a.numerator * 10 ** k, a.denominator)
        return _floor_div(a.numerator, a.denominator * 10 ** -k)


class Sqrt:
    """sqrt(x) for a Fraction x >= 0: floor(sqrt(x) 10^k) = isqrt(floor(x 10^2k))."""

    def __init__(self, x):
        self.x = Fraction(x)
        assert self.x >= 0

    def sign(self):
        return 1 if self.x > 0 else 0

    def exponent_estimate(self):
        return Rational(self.x).exponent_estimate() // 2

    def floor_scaled(self, k):
        n, exact = Rational(self.x).floor_scaled(2 * k)
        root = math.isqrt(n)
        return root, exact and root * root == n


def _exponent_guess(v):
    """An estimate of floor(log10 |v|) from a few floors."""
    if hasattr(v, "exponent_estimate"):
        return v.exponent_estimate()
    # floor(|v| 10^k) for k = 0 tells the integer digits; otherwise search.
    n, _ = v.floor_scaled(0)
    if n > 0:
        return len(str(n)) - 1
    k = 1
    while True:
        n, _ = v.floor_scaled(k)
        if n > 0:
            return len(str(n)) - 1 - k
        k *= 2


def leading_exponent(v):
    """floor(log10 |v|) of a non-zero value, exactly."""
    e = _exponent_guess(v)
    while True:
        n, _ = v.floor_scaled(-e)
        if n >= 10:
            e += max(1, len(str(n)) - 1)
        elif n == 0:
            e -= 1
        else:
            return e


def round_value(v, mode, markers=0, digits=records.DIGITS):
    """(record, bits) of the value v rounded in the mode to `digits`
    significant digits, with the range rule; markers are flag bits that a
    non-zero result carries."""
    s = v.sign()
    if s == 0:
        return records.ZERO, 0
    negative = s < 0
    e = leading_exponent(v)
    away_directed = (mode == UPWARD and not negative) or (mode == DOWNWARD and negative)
    nearest = mode in (NEAREST_EVEN, NEAREST_AWAY)

    def bit(magnitude_up):
        return ABOVE if magnitude_up != negative else BELOW

    if e < -records.MAX_EXPONENT:
        n, _ = v.floor_scaled(records.MAX_EXPONENT + 1)  # |v| in units of 1E-10000
        away = n >= 5 if nearest else away_directed
        record = records.encode(negative, 1, -records.MAX_EXPONENT, markers) if away else records.ZERO
        return record, UNDERFLOW | bit(away)

    k = digits - 1 - e
    t, exact = v.floor_scaled(k)  # digits digits
    nxt, exact_next = v.floor_scaled(k + 1)
    d = nxt % 10
    if exact:
        up = False
    elif d > 5 or (d == 5 and not exact_next):
        up = nearest or away_directed
    elif d == 5:
        up = mode == NEAREST_AWAY or away_directed or (mode == NEAREST_EVEN and t % 2 == 1)
    else:
        up = away_directed
    if up:
        t += 1
        if t == 10 ** digits:
            t //= 10
            k -= 1
    lead = -k + digits - 1
    if lead > records.MAX_EXPONENT:
        away = nearest or away_directed
        return records.largest(negative, markers | (records.BCD_OVF if away else 0)), OVERFLOW | bit(away)
    return records.encode(negative, t, -k, markers), 0 if exact else bit(up)
