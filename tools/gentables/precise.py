"""Exact and high-precision values behind the library's tables.

Rationals are exact Fractions. Irrational values are Decimals carrying
WORK_DIGITS significant digits, far more than the 58 to 64 digits any table
stores; the rounding helpers in records.py refuse to round a value that lies
too close to a rounding boundary for that precision to decide.
"""

import decimal
from decimal import Decimal
from fractions import Fraction
from functools import lru_cache

WORK_DIGITS = 130

_CONTEXT = decimal.Context(prec=WORK_DIGITS + 10, rounding=decimal.ROUND_HALF_EVEN)


def ctx():
    """The working context: WORK_DIGITS plus ten guard digits."""
    return decimal.localcontext(_CONTEXT)


def _atan_series(x):
    """atan x for |x| <= 1/5 by its Taylor series, summed until the terms
    fall below the working precision."""
    with ctx():
        x = Decimal(x)
        x2 = x * x
        power = x
        total = Decimal(0)
        n = 0
        limit = Decimal(10) ** -(WORK_DIGITS + 8) * abs(x)
        while abs(power) > limit:
            term = power / (2 * n + 1)
            total += term if n % 2 == 0 else -term
            power *= x2
            n += 1
        return +total


@lru_cache(maxsize=None)
def pi():
    """pi by Machin's formula, pi/4 = 4 atan(1/5) - atan(1/239)."""
    with ctx():
        fifth = _atan_series(Decimal(1) / 5)
        inv239 = _atan_series(Decimal(1) / 239)
        return +(4 * (4 * fifth - inv239))


def atan_pow10(k):
    """atan(10^-k) for k >= 0 (k = 0 gives pi/4)."""
    if k == 0:
        with ctx():
            return pi() / 4
    return _atan_series(Decimal(10) ** -k)


def ln(x):
    """Natural logarithm of a positive int or Decimal, correctly rounded to
    the working context."""
    with ctx():
        return Decimal(x).ln()


def sqrt(x):
    """Square root of a non-negative int or Decimal, correctly rounded to
    the working context."""
    with ctx():
        return Decimal(x).sqrt()


@lru_cache(maxsize=None)
def euler_gamma():
    """Euler's constant by the Brent-McMillan formula
    gamma = A/B - ln n with A = sum (n^k/k!)^2 H_k, B = sum (n^k/k!)^2,
    whose error is about pi e^(-4n); n = 90 leaves e^-360 ~ 10^-156."""
    n = 90
    with ctx():
        term = Decimal(1)  # (n^k / k!)^2
        harmonic = Decimal(0)  # H_k
        a = Decimal(0)
        b = Decimal(0)
        k = 0
        limit = Decimal(10) ** -(WORK_DIGITS + 40)
        while k < n or term > limit:
            a += term * harmonic
            b += term
            k += 1
            term = term * n * n / (k * k)
            harmonic += Decimal(1) / k
        return +(a / b - Decimal(n).ln())


@lru_cache(maxsize=None)
def bernoulli(limit):
    """Bernoulli numbers B(0) ... B(limit) as exact Fractions (B(1) = -1/2),
    from sum_{j<=m} C(m+1, j) B(j) = 0."""
    b = [Fraction(1)]
    for m in range(1, limit + 1):
        total = Fraction(0)
        binom = 1  # C(m + 1, j)
        for j in range(m):
            total += binom * b[j]
            binom = binom * (m + 1 - j) // (j + 1)
        b.append(-total / (m + 1))
    return tuple(b)


# Euler-Maclaurin summation of zeta(s): the first _ZETA_TERMS - 1 terms
# directly, the tail by its integral and _ZETA_CORRECTIONS Bernoulli
# corrections; the first omitted correction is below 10^-140 for s <= 20.
_ZETA_TERMS = 100
_ZETA_CORRECTIONS = 60


@lru_cache(maxsize=None)
def zeta(s):
    """zeta(s) for an integer s >= 2, as an exact Fraction within 10^-140 of
    it: sum_{n<N} n^-s + N^(1-s)/(s-1) + N^-s/2
    + sum_j B(2j)/(2j)! s(s+1)...(s+2j-2) N^(-s-2j+1)."""
    if s < 2:
        raise ValueError("zeta(s) needs an integer s >= 2")
    n = _ZETA_TERMS
    b = bernoulli(2 * _ZETA_CORRECTIONS + 2)
    total = sum(Fraction(1, k**s) for k in range(1, n))
    total += Fraction(1, (s - 1) * n ** (s - 1)) + Fraction(1, 2 * n**s)

    def correction(j):
        rising = 1  # s (s + 1) ... (s + 2j - 2)
        for i in range(2 * j - 1):
            rising *= s + i
        return b[2 * j] / factorial(2 * j) * rising / Fraction(n) ** (s + 2 * j - 1)

    for j in range(1, _ZETA_CORRECTIONS + 1):
        total += correction(j)
    if abs(correction(_ZETA_CORRECTIONS + 1)) > Fraction(1, 10 ** (WORK_DIGITS + 10)):
        raise ArithmeticError(f"zeta({s}): the Euler-Maclaurin tail is not small enough")
    return total


def factorial(n):
    result = 1
    for k in range(2, n + 1):
        result *= k
    return result


# Terms of the asymptotic series used for ln Gamma(x) at x in the thousands:
# the first omitted term is below x^-79, far under the working precision.
_STIRLING_TERMS = 40


def ln_gamma_large(x):
    """ln Gamma(x) for x in the thousands by Stirling's series
    (x - 1/2) ln x - x + ln sqrt(2 pi) + sum B(2k) / (2k (2k - 1) x^(2k-1))."""
    b = bernoulli(2 * _STIRLING_TERMS)
    with ctx():
        x = Decimal(x)
        total = (x - Decimal("0.5")) * x.ln() - x + ln_sqrt_2pi()
        for k in range(1, _STIRLING_TERMS + 1):
            c = b[2 * k] / (2 * k * (2 * k - 1))
            total += Decimal(c.numerator) / Decimal(c.denominator) / x ** (2 * k - 1)
        return +total


def digamma_large(x):
    """psi(x) = ln x - 1/(2x) - sum B(2k) / (2k x^(2k)), the derivative of
    ln_gamma_large."""
    b = bernoulli(2 * _STIRLING_TERMS)
    with ctx():
        x = Decimal(x)
        total = x.ln() - 1 / (2 * x)
        for k in range(1, _STIRLING_TERMS + 1):
            c = b[2 * k] / (2 * k)
            total -= Decimal(c.numerator) / Decimal(c.denominator) / x ** (2 * k)
        return +total


@lru_cache(maxsize=None)
def ln_sqrt_2pi():
    """ln sqrt(2 pi) = ln(2 pi) / 2."""
    with ctx():
        return (2 * pi()).ln() / 2


@lru_cache(maxsize=None)
def max_gamma_argument():
    """The x > 2 with ln Gamma(x) = 10000 ln 10, by Newton's method from
    x = 3250 (ln Gamma is convex and increasing there)."""
    with ctx():
        target = 10000 * ln(10)
        x = Decimal(3250)
        for _ in range(60):
            step = (ln_gamma_large(x) - target) / digamma_large(x)
            x -= step
            if abs(step) < Decimal(10) ** -(WORK_DIGITS - 5):
                return +x
    raise ArithmeticError("Newton iteration for the maximum gamma argument did not settle")
