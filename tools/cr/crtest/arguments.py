"""Random operands for the sweeps and the hard-case generator: records over
the whole exponent range and near the points where functions are
interesting (1, integers, exact squares, the ends of the range)."""
from fractions import Fraction
import random

from . import records

DIGITS = records.DIGITS
MAX = records.MAX_EXPONENT


def digits(rng, n):
    """n random digits, the first non-zero, as an integer."""
    return rng.randrange(10 ** (n - 1), 10 ** n)


def record(rng, negative=None, exponent=None, count=None):
    """A random valid record: `count` significant digits (random when not
    given: often 58, sometimes few), the leading digit at `exponent`."""
    if count is None:
        count = DIGITS if rng.random() < 0.6 else rng.randint(1, DIGITS)
    if exponent is None:
        exponent = rng.randint(-MAX, MAX)
    if negative is None:
        negative = rng.random() < 0.5
    c = digits(rng, count)
    return records.encode(negative, c, exponent - count + 1)


def small_exponent(rng):
    return rng.randint(-30, 30)


def near_one(rng, negative=False):
    """1 plus or minus a few units of the last digits."""
    delta = rng.randint(1, 10 ** rng.randint(1, 20))
    one = 10 ** (DIGITS - 1)
    c = one + delta if rng.random() < 0.5 else 10 ** DIGITS - delta
    e = -(DIGITS - 1) if c >= one else -DIGITS
    return records.encode(negative, c, e)


def integer(rng, negative=None):
    n = rng.randint(1, 10 ** rng.randint(1, 30))
    return records.from_value(-n if (negative if negative is not None else rng.random() < 0.5) else n)


def near_top(rng, negative=None):
    """Next to the largest record: nines, exponent near 9999."""
    c = 10 ** DIGITS - rng.randint(1, 10 ** rng.randint(1, 10))
    return records.encode(rng.random() < 0.5 if negative is None else negative, c, MAX - rng.randint(0, 3) - DIGITS + 1)


def near_bottom(rng, negative=None):
    """Next to 1E-9999."""
    c = 10 ** (DIGITS - 1) + rng.randint(0, 10 ** rng.randint(1, 10))
    return records.encode(rng.random() < 0.5 if negative is None else negative, c, -MAX + rng.randint(0, 3) - DIGITS + 1)


def mixed(rng):
    """One operand of any of the kinds above."""
    r = rng.random()
    if r < 0.35:
        return record(rng)
    if r < 0.6:
        return record(rng, exponent=small_exponent(rng))
    if r < 0.7:
        return near_one(rng, rng.random() < 0.5)
    if r < 0.8:
        return integer(rng)
    if r < 0.9:
        return near_top(rng)
    return near_bottom(rng)


def related(rng, x, spread=70):
    """An operand whose leading digit lies within `spread` digits of x's (so
    that sums cancel and round), of either sign."""
    v = records.decode(x)
    lead = 0 if v is None else v[2] + DIGITS - 1
    e = max(-MAX, min(MAX, lead + rng.randint(-spread, spread)))
    return record(rng, exponent=e)
