"""Exact and high-precision values behind the library's tables, from mpmath.

Rationals are exact Fractions (Bernoulli numbers from mpmath.bernfrac,
factorials from math.factorial). Irrational values are computed by mpmath at
MPMATH_DIGITS significant digits and handed out as Decimals of WORK_DIGITS
plus ten digits, or as Fractions within 10^-140 of the value: far more than
the 58 to 64 digits any table stores. The rounding helpers in records.py
refuse to round a value that lies too close to a rounding boundary for
WORK_DIGITS to decide.
"""

import decimal
import math
import sys
from decimal import Decimal
from fractions import Fraction
from functools import lru_cache

try:
    import mpmath
except ImportError:
    sys.exit(f"tools/gentables needs mpmath, which {sys.executable} cannot import: install it "
             "(Debian: apt-get install python3-mpmath; tools/install-deps.sh does) or run the "
             "generator with an interpreter that has it")

WORK_DIGITS = 130

# mpmath's working precision: twenty digits beyond the ten guard digits of
# the Decimal context, so that the conversion to text is the only rounding
# that matters.
MPMATH_DIGITS = WORK_DIGITS + 30

_CONTEXT = decimal.Context(prec=WORK_DIGITS + 10, rounding=decimal.ROUND_HALF_EVEN)


def ctx():
    """The working context: WORK_DIGITS plus ten guard digits."""
    return decimal.localcontext(_CONTEXT)


def _workdps():
    return mpmath.workdps(MPMATH_DIGITS)


def _mpf(x):
    """An int, Fraction or Decimal as an mpf at the working precision."""
    if isinstance(x, Fraction):
        return mpmath.mpf(x.numerator) / x.denominator
    return mpmath.mpf(str(x)) if isinstance(x, Decimal) else mpmath.mpf(x)


def _decimal(x):
    """An mpf as a Decimal of the working context's digits."""
    with ctx():
        return +Decimal(mpmath.nstr(x, WORK_DIGITS + 10, strip_zeros=False, min_fixed=1, max_fixed=0))


def _fraction(x):
    """An mpf as the exact Fraction of its binary value."""
    mantissa, exponent = x.man_exp
    return Fraction(mantissa) * Fraction(2) ** exponent


@lru_cache(maxsize=None)
def pi():
    with _workdps():
        return _decimal(mpmath.pi)


def atan_pow10(k):
    """atan(10^-k) for k >= 0 (k = 0 gives pi/4)."""
    with _workdps():
        return _decimal(mpmath.atan(mpmath.mpf(10) ** -k))


def ln(x):
    """Natural logarithm of a positive int or Decimal."""
    with _workdps():
        return _decimal(mpmath.log(_mpf(x)))


def sqrt(x):
    """Square root of a non-negative int or Decimal."""
    with _workdps():
        return _decimal(mpmath.sqrt(_mpf(x)))


@lru_cache(maxsize=None)
def euler_gamma():
    """Euler's constant."""
    with _workdps():
        return _decimal(mpmath.euler)


@lru_cache(maxsize=None)
def bernoulli(limit):
    """Bernoulli numbers B(0) ... B(limit) as exact Fractions (B(1) = -1/2)."""
    return tuple(Fraction(*mpmath.bernfrac(n)) for n in range(limit + 1))


@lru_cache(maxsize=None)
def zeta(s):
    """zeta(s) for an integer s >= 2, as a Fraction within 10^-140 of it."""
    if s < 2:
        raise ValueError("zeta(s) needs an integer s >= 2")
    with _workdps():
        return _fraction(mpmath.zeta(s))


def factorial(n):
    return math.factorial(n)


@lru_cache(maxsize=None)
def ln_sqrt_2pi():
    """ln sqrt(2 pi) = ln(2 pi) / 2."""
    with _workdps():
        return _decimal(mpmath.log(2 * mpmath.pi) / 2)


@lru_cache(maxsize=None)
def max_gamma_argument():
    """The x > 2 with ln Gamma(x) = 10000 ln 10, by mpmath's root finder
    from x = 3250 (ln Gamma is convex and increasing there)."""
    with _workdps():
        target = 10000 * mpmath.log(10)
        root = mpmath.findroot(lambda x: mpmath.loggamma(x) - target, mpmath.mpf(3250))
        residual = mpmath.loggamma(root) - target
        if abs(residual) > mpmath.mpf(10) ** -(WORK_DIGITS - 5):
            raise ArithmeticError("the root of ln Gamma(x) = 10000 ln 10 did not settle")
        return _decimal(root)
