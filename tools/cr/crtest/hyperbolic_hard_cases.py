"""The sections of the hard-case table (tools/cr/hard_cases.py) for the
hyperbolic functions, their inverses and the gamma functions.

- Arguments whose value lies within 10^-16 units of its 58th digit of a
  midpoint or a representable value, by the first-order search of
  linear_search.py from random records of moderate size, and of the sizes
  where a function changes its method (the series next to 0, the overflow
  thresholds, Stirling's series without a shift), each candidate checked
  with the reference (hyperbolic_reference.py).
- Families near a short rational by construction: sinh, tanh, asinh,
  atanh of 3 10^-k (x^3/6 and x^3/3 fall on the rounding grid, the next
  term decides), cosh and sech of 10^-k (1 + x^2/2 on the grid), coth,
  csch, acoth, acsch and Gamma where the reciprocal of the argument is
  short, acosh and asech next to 1 where sqrt(2t) is short. They need the
  most digits of all: the loop decides them only past the distance of the
  second term.
- The records nearest the zeros of ln |Gamma| on the negative axis (not
  next to a boundary, but where the cancellation costs the most digits).
"""
from fractions import Fraction

import mpmath

from . import hyperbolic_reference, linear_search, records
from .circular_hard_cases import near_boundary, random_record_value, record_of

DIGITS = records.DIGITS


def oracle(fn, x):
    s = hyperbolic_reference._special(fn, x)
    return s if s is not None and not isinstance(s, tuple) else hyperbolic_reference.Interval(fn, x)


def _lgamma(x):
    return mpmath.log(abs(mpmath.gamma(x))) if x < 0 else mpmath.loggamma(x)


# name: (f, f', ranges of leading exponents (low, high, negative too))
SMOOTH = {
    "sinh": (mpmath.sinh, mpmath.cosh, [(-6, 1, True), (3, 3, False)]),
    "cosh": (mpmath.cosh, mpmath.sinh, [(-6, 1, True), (3, 3, False)]),
    "tanh": (mpmath.tanh, lambda x: mpmath.sech(x) ** 2, [(-6, 1, True)]),
    "coth": (mpmath.coth, lambda x: -mpmath.csch(x) ** 2, [(-6, 1, True)]),
    "sech": (mpmath.sech, lambda x: -mpmath.sech(x) * mpmath.tanh(x), [(-6, 1, False), (3, 3, False)]),
    "csch": (mpmath.csch, lambda x: -mpmath.csch(x) * mpmath.coth(x), [(-6, 1, True)]),
    "asinh": (mpmath.asinh, lambda x: 1 / mpmath.sqrt(1 + x * x), [(-6, 8, True)]),
    "acosh": (mpmath.acosh, lambda x: 1 / mpmath.sqrt(x * x - 1), [(0, 8, False)]),
    "atanh": (mpmath.atanh, lambda x: 1 / (1 - x * x), [(-6, -1, True)]),
    "acoth": (mpmath.acoth, lambda x: 1 / (1 - x * x), [(0, 8, True)]),
    "asech": (mpmath.asech, lambda x: -1 / (x * mpmath.sqrt(1 - x * x)), [(-6, -1, False)]),
    "acsch": (mpmath.acsch, lambda x: -1 / (abs(x) * mpmath.sqrt(1 + x * x)), [(-6, 8, True)]),
    "lgamma": (_lgamma, mpmath.digamma, [(-2, 3, False), (-1, 1, True), (20, 60, False)]),
    "tgamma": (mpmath.gamma, lambda x: mpmath.gamma(x) * mpmath.digamma(x), [(-2, 2, False), (-1, 1, True),
                                                                                  (3, 3, False)]),
}


def smooth_section(functions, count):
    """count entries of each of the functions from the first-order search."""
    def section(rng):
        out = []
        for fn in functions:
            f, df, ranges = SMOOTH[fn]
            found = 0
            while found < count:
                low, high, signed = rng.choice(ranges)
                x0, ux = random_record_value(rng, low, high, signed and rng.random() < 0.5)
                if fn == "acoth" and abs(x0) <= 1 or fn == "acosh" and x0 <= 1:
                    continue
                if fn in ("lgamma", "tgamma") and x0 < 0 and abs(x0 - round(x0)) < Fraction(1, 100):
                    continue
                if fn == "tgamma" and x0 > 3249:
                    continue
                for x in linear_search.near_boundary_arguments(f, df, x0, ux, tries=1):
                    r = record_of(x)
                    if r is None or found >= count:
                        continue
                    if near_boundary(oracle(fn, records.value(r))):
                        out.append((fn, [r]))
                        found += 1
        return out
    return section


def _value(c, e):
    """c 10^e."""
    return Fraction(c) * Fraction(10) ** e


def section_next_to_rationals(rng):
    """The families whose value lies next to a short rational by
    construction, kept where the criterion holds."""
    candidates = []
    for e in range(-29, -16):
        for fn in ("sinh", "tanh", "asinh", "atanh"):
            candidates.append((fn, _value(3 * rng.choice((1, 11, 21, 111)), e)))
    for e in range(-29, -20):
        for fn in ("cosh", "sech"):
            candidates.append((fn, _value(rng.choice((1, 2, 3, 4, 6)), e)))
    for e in range(-60, -40, 2):
        for fn in ("coth", "csch"):
            candidates.append((fn, _value(rng.choice((1, 2, 4, 5, 8, 25, 125)), e)))
    for e in range(40, 60, 2):
        for fn in ("acoth", "acsch"):
            candidates.append((fn, _value(rng.choice((1, 2, 4, 5, 8, 25, 125)), e)))
    for e in range(-120, -70, 5):
        candidates.append(("tgamma", _value(rng.choice((1, 2, 4, 5, 8)), e) * rng.choice((1, -1))))
    for j in range(19, 29):
        # t = 2 m^2 10^-2j with 3 | m: sqrt(2t) = 2m 10^-j is short, and so
        # is the series' next term, sqrt(2t) t / 12 (or 5/12 for asech).
        m = rng.choice((3, 9, 21, 33))
        t = Fraction(2 * m * m) * Fraction(10) ** (-2 * j)
        candidates.append(("acosh", 1 + t))
        candidates.append(("asech", 1 - t))
    out = []
    for fn, v in candidates:
        if rng.random() < 0.5 and fn in ("sinh", "tanh", "asinh", "atanh", "coth", "csch", "acoth", "acsch"):
            v = -v
        r = record_of(v)
        if r is not None and near_boundary(oracle(fn, records.value(r))):
            out.append((fn, [r]))
    return out


def section_gamma_zeros(rng):
    """The records nearest the first ten zeros of ln |Gamma| on the negative
    axis, and their neighbours, for both gamma functions."""
    out = []
    with mpmath.workdps(120):
        for n in range(2, 7):
            m = mpmath.findroot(mpmath.digamma, -n - mpmath.mpf(1) / 2)
            for pole in (-n - 1, -n):
                # |Gamma| = 1 between its minimum m and the pole: bisection.
                a, b = m, mpmath.mpf(pole) + (mpmath.mpf(1) if pole < m else -1) * mpmath.mpf(10) ** -30
                for _ in range(400):
                    c = (a + b) / 2
                    a, b = (c, b) if _lgamma(c) < 0 else (a, c)
                z = (a + b) / 2
                u = Fraction(1, 10 ** (DIGITS - 1))
                k = int(mpmath.nint(z * 10 ** (DIGITS - 1)))
                for d in (0, rng.choice((-1, 1))):
                    v = (k + d) * u
                    out.append(("lgamma", [records.from_value(v)]))
                out.append(("tgamma", [records.from_value(k * u)]))
    return out


SECTIONS = [
    ("sinh, cosh, tanh, coth, sech, csch", smooth_section(["sinh", "cosh", "tanh", "coth", "sech", "csch"], 8)),
    ("asinh, acosh, atanh, acoth, asech, acsch",
     smooth_section(["asinh", "acosh", "atanh", "acoth", "asech", "acsch"], 8)),
    ("lgamma, tgamma", smooth_section(["lgamma", "tgamma"], 12)),
    ("hyperbolic and gamma functions next to short rationals", section_next_to_rationals),
    ("the records nearest the zeros of lgamma on the negative axis", section_gamma_zeros),
]
