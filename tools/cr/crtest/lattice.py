"""The search for arguments next to a rounding boundary by linear
approximation: on an interval of N consecutive records x0 + i u, a smooth
function scaled so that the boundaries (the representable values and the
midpoints between them) are the integers is g(i) = alpha + beta i + gamma i^2
+ ..., and for N small enough that |gamma| N^2 is far below eps, the i with
||g(i)|| < eps (the distance to the nearest integer) are those with
||alpha + beta i|| < eps, found as the points of a 2-D lattice near a target
point (Lagrange's reduction, then a small neighbourhood of the target's
coordinates in the reduced basis).

Candidates are only candidates: the caller checks each with a certain
oracle."""
import math

import mpmath
from mpmath import mp, mpf


def _reduce(b1, b2):
    """A Lagrange-reduced basis of the lattice of b1, b2 (pairs of mpf)."""
    def dot(u, v):
        return u[0] * v[0] + u[1] * v[1]
    if dot(b1, b1) < dot(b2, b2):
        b1, b2 = b2, b1
    while True:
        mu = mpmath.nint(dot(b1, b2) / dot(b2, b2))
        b1 = (b1[0] - mu * b2[0], b1[1] - mu * b2[1])
        if dot(b1, b1) >= dot(b2, b2):
            return b2, b1
        b1, b2 = b2, b1


def near_integers(alpha, beta, n, eps, reach=8):
    """Some i in [0, n) with ||alpha + beta i|| < eps, nearest first: the
    lattice of the vectors (i, K (beta i - j)), K = n / eps, near the target
    (n / 2, -K alpha), whose points within (n, n) of it are the solutions."""
    k = n / eps
    beta = beta - mpmath.floor(beta)
    alpha = alpha - mpmath.floor(alpha)
    r1, r2 = _reduce((mpf(1), k * beta), (mpf(0), k))
    target = (mpf(n) / 2, -k * alpha)
    det = r1[0] * r2[1] - r1[1] * r2[0]
    a = (target[0] * r2[1] - target[1] * r2[0]) / det
    b = (r1[0] * target[1] - r1[1] * target[0]) / det
    a0, b0 = int(mpmath.nint(a)), int(mpmath.nint(b))
    found = {}
    for da in range(-reach, reach + 1):
        for db in range(-reach, reach + 1):
            i = int(mpmath.nint((a0 + da) * r1[0] + (b0 + db) * r2[0]))
            if 0 <= i < n:
                d = alpha + beta * i
                d = abs(d - mpmath.nint(d))
                if d < eps:
                    found[i] = d
    return sorted(found, key=found.get)


def search(f, df, d2f, m0, e, eps_units=mpf("1.5e-16"), n_max=10 ** 16, dps=80):
    """Candidates x = (m0 + i) 10^(e - 57) for a 58-digit m0 and
    0 <= i < N: records of one decade on which f (with its first two
    derivatives df, d2f, all of mpf) lies within eps_units units of its
    58th digit of a boundary by the linear approximation. Returns the
    coefficients m0 + i, nearest first."""
    with mp.workdps(dps):
        u = mpf(10) ** (e - 57)
        x0 = m0 * u
        v0 = f(x0)
        lead = int(mpmath.floor(mpmath.log10(abs(v0))))
        scale = 2 * mpf(10) ** (57 - lead)  # the boundaries become the integers
        alpha = v0 * scale
        beta = df(x0) * u * scale
        gamma = abs(d2f(x0)) * u * u * scale / 2
        eps = 2 * eps_units  # a unit of the 58th digit is two steps of the grid
        n = n_max
        if gamma > 0:
            n = min(n, int(mpmath.sqrt(eps / (100 * gamma))))
        n = min(n, 10 ** 58 - m0)
        if n < 2:
            return []
        # The result's decade must not change within the interval.
        if int(mpmath.floor(mpmath.log10(abs(f(x0 + (n - 1) * u))))) != lead:
            return []
        return [m0 + i for i in near_integers(alpha, beta, n, eps)]
