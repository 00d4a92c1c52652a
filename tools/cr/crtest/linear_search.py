"""Arguments of a smooth function whose value lies next to a rounding
boundary, by a first-order search (in the manner of Lefevre's): near a
record x0 with the unit ux of its 58th digit, and the unit uy of the 58th
digit of y0 = f(x0),

    f(x0 + j ux) / uy = g0 + g1 j + g2 j^2 + ...,  g1 = f'(x0) ux / uy,

and for |j| <= J the quadratic term stays below 10^-17 when f'' ux^2 J^2 /
uy is that small (records of moderate exponent and J = 10^18). A boundary
lies at an integer (a representable value) or half an integer (a
midpoint) of f / uy, so the search wants j with g0 + g1 j within 10^-17 of
t + k for t = 0 or 1/2 and an integer k: a closest vector in the lattice
{(j A, g1 j - k)} scaled to integers, found by Gauss's reduction of its
basis and Babai's rounding, with the neighbouring lattice points tried as
well. Every candidate is then checked at a high precision by the caller.
"""
from fractions import Fraction

import mpmath

SCALE = 10 ** 80  # fixed point of g0, g1


def _reduce(b1, b2):
    """Gauss's reduction of a two-dimensional integer basis."""
    def norm(v):
        return v[0] * v[0] + v[1] * v[1]

    def dot(u, v):
        return u[0] * v[0] + u[1] * v[1]

    if norm(b1) > norm(b2):
        b1, b2 = b2, b1
    while True:
        m = round(Fraction(dot(b1, b2), norm(b1)))
        b2 = (b2[0] - m * b1[0], b2[1] - m * b1[1])
        if norm(b2) >= norm(b1):
            return b1, b2
        b1, b2 = b2, b1


def offsets(g0, g1, t, bound=10 ** 18, width=Fraction(1, 10 ** 17)):
    """Integers j with |j| <= bound for which g0 + g1 j - t lies near an
    integer, nearest first (g0, g1, t mpf or Fraction)."""
    c = int(mpmath.nint((mpmath.mpf(t.numerator) / t.denominator - g0) * SCALE)) % SCALE
    g = int(mpmath.nint(g1 * SCALE)) % SCALE
    a = max(1, int(SCALE * width / bound))
    b1, b2 = _reduce((a, g), (0, SCALE))
    # The target (0, c) in the basis, rounded, and its neighbours.
    det = b1[0] * b2[1] - b1[1] * b2[0]
    u = Fraction(0 * b2[1] - c * b2[0], det)
    v = Fraction(b1[0] * c - b1[1] * 0, det)
    found = {}
    for du in range(-2, 3):
        for dv in range(-2, 3):
            p, q = round(u) + du, round(v) + dv
            x = p * b1[0] + q * b2[0]
            if x % a:
                continue
            j = x // a
            if abs(j) > bound:
                continue
            miss = (g * j - c) % SCALE
            miss = min(miss, SCALE - miss)
            found[j] = miss
    return [j for j, _ in sorted(found.items(), key=lambda item: item[1])]


def near_boundary_arguments(f, df, x0, ux, tries=2):
    """Candidate exact arguments x0 + j ux (Fractions) near which f (an
    mpmath function, with its derivative df) has a value next to a
    midpoint or a representable value, for the caller to check."""
    with mpmath.workdps(160):
        x = mpmath.mpf(x0.numerator) / x0.denominator
        y = f(x)
        ey = int(mpmath.floor(mpmath.log10(abs(y))))
        uy = mpmath.mpf(10) ** (ey - 57)
        u = mpmath.mpf(ux.numerator) / ux.denominator
        g0 = abs(y) / uy
        g0 -= mpmath.floor(g0)
        g1 = df(x) * u / uy * (1 if y > 0 else -1)
        out = []
        for t in (Fraction(0), Fraction(1, 2)):
            for j in offsets(g0, g1, t)[:tries]:
                out.append(x0 + j * ux)
        return out
