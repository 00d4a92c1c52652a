#!/usr/bin/env python3
"""The closest approach of a record to a multiple of pi/2, by a
continued-fraction search over every exponent.

    closest_approach.py            print the bound and the closest records
    closest_approach.py --check    exit 1 unless kClosestApproach in
                                   cr/circular/reduction.h is the bound

A record x = m 10^u (10^57 <= m < 10^58, -57 <= u <= 9942; smaller ones
lie below pi/4 or in [pi/4, 1), far from every multiple) has
x 2/pi = m beta_u modulo 1, beta_u = frac(10^u 2/pi) (10^u 2/pi itself
for u < 0). Among the convergents p/q of beta_u let q_k be the last below
10^58: every 0 < m < q_(k+1) has ||m beta_u|| >= ||q_k beta_u|| (best
approximation of the second kind), so ||q_k beta_u|| bounds the distance
of every record of that exponent from a multiple of pi/2, in units of
pi/2, from below; when q_k has 58 digits the bound is attained there.
beta_u is taken to 220 digits after the point, so that ||q beta_u|| for
q < 10^58 is off by less than 10^-160.

The smallest bound over all exponents is 3.2E-62 (x =
3168449233393087506675892693975075333728435201385674468915E+5686), so
|x 2/pi - k| > 10^-62 for every record: the reduction needs at most 62
digits past the 58 + p of a p-digit result.
"""
import math
import os
import re
import sys
from fractions import Fraction

import mpmath

sys.set_int_max_str_digits(0)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HEADER = os.path.join(ROOT, "cr", "circular", "reduction.h")

DIGITS = 58
LOWEST, HIGHEST = -57, 9999 - DIGITS + 1
TABLE_DIGITS = 10300
AFTER_POINT = 220

_DIGITS = None


def two_over_pi():
    """The first TABLE_DIGITS digits of 2/pi after the point, as text."""
    global _DIGITS
    if _DIGITS is None:
        with mpmath.workdps(TABLE_DIGITS + 30):
            _DIGITS = str(int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(10) ** TABLE_DIGITS)))
    return _DIGITS


def beta(u):
    """beta_u as a fraction num / 10^AFTER_POINT (u >= 0), or 10^u 2/pi to
    AFTER_POINT - u digits (u < 0)."""
    digits = two_over_pi()
    if u >= 0:
        return int(digits[u:u + AFTER_POINT]), 10 ** AFTER_POINT
    return int(digits[:AFTER_POINT]), 10 ** (AFTER_POINT - u)


def last_convergent(num, den, limit=10 ** DIGITS):
    """(q, p) of the last convergent p/q of num/den with q < limit."""
    p0, q0, p1, q1 = 0, 1, 1, 0
    while den:
        a = num // den
        num, den = den, num - a * den
        p0, q0, p1, q1 = p1, q1, a * p1 + p0, a * q1 + q0
        if q1 >= limit:
            return q0, p0
    return q1, p1


def bound(u):
    """(||q_k beta_u||, q_k) for the exponent u."""
    num, den = beta(u)
    q, p = last_convergent(num, den)
    return abs(Fraction(q * num, den) - p), q


def log10_of(f):
    return math.log10(f.numerator) - math.log10(f.denominator)


def search():
    """Every exponent's bound, smallest first: (bound, u, q)."""
    found = [(*bound(u), u) for u in range(LOWEST, HIGHEST + 1)]
    found.sort()
    return [(b, u, q) for b, q, u in found]


def header_constant():
    with open(HEADER, encoding="ascii") as f:
        return int(re.search(r"kClosestApproach = (\d+);", f.read()).group(1))


def main():
    found = search()
    smallest = found[0][0]
    digits = math.ceil(-log10_of(smallest))  # smallest > 10^-digits
    if sys.argv[1:] == ["--check"]:
        constant = header_constant()
        if constant != digits:
            print(f"{HEADER}: kClosestApproach = {constant}, the search gives {digits}")
            sys.exit(1)
        print(f"{HEADER}: kClosestApproach = {digits} (the closest approach {float(smallest):.4g})")
        return
    print(f"every record x: |x 2/pi - k| >= {float(smallest):.6g} > 10^-{digits}")
    for b, u, q in found[:12]:
        attained = "attained" if q >= 10 ** (DIGITS - 1) else "a bound"
        print(f"  {float(b):.4e}  x = {q}E{u:+d}  ({attained})")


if __name__ == "__main__":
    main()
