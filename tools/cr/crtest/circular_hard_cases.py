"""The sections of the hard-case table (tools/cr/hard_cases.py) for the
circular functions and their inverses.

- Arguments of moderate size whose value lies within 10^-16 units of its
  58th digit of a midpoint or a representable value, by the first-order
  search of linear_search.py from random records, each candidate checked
  with the reference (circular_reference.py).
- Tiny arguments, where sin x = x (1 - x^2/6 ...) and its kin lie within
  10^-73 of a representable value by nature (and cos, sec within that of 1;
  cot, csc, acot, acsc within that of 1/x for the x whose reciprocal is
  short).
- The records closest to a multiple of pi/2 (closest_approach.py), where
  the reduction needs all the digits its bound allows: not next to a
  boundary, but the reduction's hardest arguments.
"""
from fractions import Fraction
import os
import sys

import mpmath

from . import circular_reference, linear_search, model, records

DIGITS = records.DIGITS
EXTRA = 16


def near_boundary(oracle):
    """The value lies within 10^-16 units of its 58th digit of a midpoint or
    of a representable value."""
    e = model.leading_exponent(oracle)
    n, _ = oracle.floor_scaled(DIGITS - 1 - e + EXTRA)
    tail = n % 10 ** EXTRA
    return min(tail, abs(tail - 5 * 10 ** (EXTRA - 1)), 10 ** EXTRA - tail) <= 1


def record_of(value):
    """The record of an exact Fraction with at most 58 digits, or None."""
    try:
        return records.from_value(value)
    except AssertionError:
        return None


def random_record_value(rng, low, high, negative=None):
    """A random 58-digit value with its leading digit at 10^low .. 10^high,
    its mantissa in [2, 9) so that small moves keep the exponent."""
    e = rng.randint(low, high)
    m = rng.randrange(2 * 10 ** (DIGITS - 1), 9 * 10 ** (DIGITS - 1))
    v = Fraction(m) * Fraction(10) ** (e - DIGITS + 1)
    if negative if negative is not None else rng.random() < 0.5:
        v = -v
    return v, Fraction(10) ** (e - DIGITS + 1)


# name: (f, f', the range of leading exponents, the domain check)
SMOOTH = {
    "sin": (mpmath.sin, mpmath.cos, (-3, 1)),
    "cos": (mpmath.cos, lambda x: -mpmath.sin(x), (-3, 1)),
    "tan": (mpmath.tan, lambda x: 1 / mpmath.cos(x) ** 2, (-3, 1)),
    "sin2": (lambda x: abs(mpmath.sin(x)), lambda x: mpmath.cos(x) * mpmath.sign(mpmath.sin(x)), (-3, 1)),
    "cot": (mpmath.cot, lambda x: -1 / mpmath.sin(x) ** 2, (-3, 1)),
    "sec": (mpmath.sec, lambda x: mpmath.sec(x) * mpmath.tan(x), (-3, 1)),
    "csc": (mpmath.csc, lambda x: -mpmath.csc(x) * mpmath.cot(x), (-3, 1)),
    "atan": (mpmath.atan, lambda x: 1 / (1 + x * x), (-3, 3)),
    "acot": (lambda x: mpmath.atan(1 / x) + (mpmath.pi if x < 0 else 0), lambda x: -1 / (1 + x * x), (-3, 3)),
    "asin": (mpmath.asin, lambda x: 1 / mpmath.sqrt(1 - x * x), (-3, -1)),
    "acos": (mpmath.acos, lambda x: -1 / mpmath.sqrt(1 - x * x), (-3, -1)),
    "acsc": (lambda x: mpmath.asin(1 / x), lambda x: -1 / (abs(x) * mpmath.sqrt(x * x - 1)), (0, 3)),
    "asec": (lambda x: mpmath.acos(1 / x), lambda x: 1 / (abs(x) * mpmath.sqrt(x * x - 1)), (0, 3)),
}


def smooth_section(functions, count):
    """Entries of the given functions from the first-order search."""
    def section(rng):
        out = []
        while len(out) < count:
            fn = rng.choice(functions)
            f, df, (low, high) = SMOOTH[fn]
            x0, ux = random_record_value(rng, low, high)
            if fn in ("acsc", "asec") and abs(x0) < 1:
                continue
            if fn == "atan2":
                continue
            for x in linear_search.near_boundary_arguments(f, df, x0, ux, tries=1):
                r = record_of(x)
                if r is None or len(out) >= count:
                    continue
                if near_boundary(circular_reference.oracle(fn, [x])):
                    out.append((fn, [r]))
        return out
    return section


def section_atan2(rng):
    """atan2(y, x) next to a boundary, searched in y for a random x."""
    out = []
    while len(out) < 20:
        xv, _ = random_record_value(rng, -3, 3)
        y0, uy = random_record_value(rng, -3, 3)
        with mpmath.workdps(160):
            xm = mpmath.mpf(xv.numerator) / xv.denominator
        f = lambda y: mpmath.atan2(y, xm)  # noqa: E731
        df = lambda y: xm / (xm * xm + y * y)  # noqa: E731
        for y in linear_search.near_boundary_arguments(f, df, y0, uy, tries=1):
            r = record_of(y)
            if r is None or len(out) >= 20:
                continue
            if near_boundary(circular_reference.oracle("atan2", [y, xv])):
                out.append(("atan2", [r, records.from_value(xv)]))
    return out


def section_tiny(rng):
    """Tiny arguments: the value next to x, 1 or 1/x by x^2/6 or so, below
    10^-73 of it."""
    out = []
    for fn in ("sin", "tan", "sin2", "atan", "asin", "cos", "sec", "cot", "csc"):
        for _ in range(3):
            e = rng.randint(-44, -37)
            c = rng.choice((1, 2, 5, 25, 125, rng.randrange(10 ** 57, 10 ** 58)))
            v = Fraction(c) * Fraction(10) ** (e - len(str(c)) + 1)
            if rng.random() < 0.5:
                v = -v
            out.append((fn, [records.from_value(v)]))
    for fn in ("acot", "acsc"):
        for _ in range(3):
            e = rng.randint(37, 44)
            c = rng.choice((1, 2, 4, 5, 8, 25))
            v = Fraction(c) * Fraction(10) ** e
            if fn == "acsc" and rng.random() < 0.5:
                v = -v
            out.append((fn, [records.from_value(v)]))
    return out


def section_closest(rng):
    """The records closest to a multiple of pi/2, and their negatives."""
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import closest_approach  # noqa: E402
    out = []
    for b, u, q in closest_approach.search()[:6]:
        for fn in ("sin", "cos", "tan", "cot", "sec", "csc", "sin2"):
            v = Fraction(q) * Fraction(10) ** u
            if rng.random() < 0.5:
                v = -v
            out.append((fn, [records.from_value(v)]))
    return out


SECTIONS = [
    ("sin, cos, tan, sin2", smooth_section(["sin", "cos", "tan", "sin2"], 40)),
    ("cot, sec, csc", smooth_section(["cot", "sec", "csc"], 30)),
    ("circular functions of tiny arguments", section_tiny),
    ("the records closest to a multiple of pi/2", section_closest),
    ("atan, acot", smooth_section(["atan", "acot"], 30)),
    ("atan2", section_atan2),
    ("asin, acos, acsc, asec", smooth_section(["asin", "acos", "acsc", "asec"], 40)),
]
