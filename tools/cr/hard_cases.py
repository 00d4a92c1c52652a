#!/usr/bin/env python3
"""Writes tests/cr/hard_cases.txt: for each function of decima_cr, arguments
whose exact result lies next to a rounding boundary (within 10^-(58+15)
relative of a midpoint, for the nearest modes, or of a representable value,
for the directed ones; exact ties among them), with the correct result and
bits in every mode.

    hard_cases.py            rewrite the table
    hard_cases.py --check    exit 1 when the committed table differs

The arguments are built, not found by luck: each section runs the inverse of
its function from a point next to a boundary (products whose low digits
are fixed by a modular inverse, squares of midpoints by square roots modulo
powers of 2 and 5, and so on), and keeps what the criterion accepts. The
results come from crtest/model.py on the exact values (exact rationals,
integer square roots).

Adding a function: write a section (a function of a random generator that
returns a list of entries, an entry being the function's name and its
operands) and add it to SECTIONS; results in every mode follow from its
reference in crtest/reference.py (or from the section's own oracle,
returned as a third element of the entry).
"""
import math
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crtest import explog_reference, generated, lattice, model, modular, probe, records, reference  # noqa: E402
from crtest import circular_hard_cases, circular_reference  # noqa: E402

import mpmath  # noqa: E402
from mpmath import mp, mpf  # noqa: E402
from crtest import hyperbolic_hard_cases, hyperbolic_reference  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUTPUT = os.path.join(ROOT, "tests", "cr", "hard_cases.txt")

DIGITS = records.DIGITS
EXTRA = 16  # digits beyond the 58th that the criterion looks at
PER_SECTION = 40


def near_boundary(oracle):
    """The exact value lies within 10^-16 units of its 58th digit (so within
    10^-73 relative) of a representable value or of a midpoint."""
    if oracle.sign() == 0:
        return False
    e = model.leading_exponent(oracle)
    n, exact = oracle.floor_scaled(DIGITS - 1 - e + EXTRA)
    tail = n % 10 ** EXTRA
    half = 5 * 10 ** (EXTRA - 1)
    distances = (tail, abs(tail - half), 10 ** EXTRA - tail)
    return min(distances) <= 1


def rec(negative, coefficient, exponent):
    """The record of (-1)^negative coefficient 10^exponent (coefficient of at
    most 58 significant digits), or None when it does not fit the range."""
    if coefficient <= 0:
        return None
    lead = exponent + len(str(coefficient)) - 1
    if not -records.MAX_EXPONENT <= lead <= records.MAX_EXPONENT or len(str(coefficient).rstrip("0")) > DIGITS:
        return None
    return records.encode(negative, coefficient, exponent)


def coprime_digits(rng, n=DIGITS):
    """n random digits ending in 1, 3, 7 or 9."""
    return rng.randrange(10 ** (n - 2), 10 ** (n - 1)) * 10 + rng.choice((1, 3, 7, 9))


def small_offset(rng, limit_digits=42):
    """A small non-zero offset, from 1 up to 10^limit_digits, of either sign."""
    return rng.choice((-1, 1)) * rng.randint(1, 10 ** rng.randint(0, limit_digits))


def random_exponent(rng, spread=9900):
    return rng.randint(-spread, spread)


# --- Sections ------------------------------------------------------------------

def section_add(rng):
    """a + b with b at the half unit of a's last digit (a tie, or a nearby
    58-digit value), or far below it (near the representable a)."""
    out = []
    while len(out) < PER_SECTION:
        a_c = rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS)
        ea = random_exponent(rng)
        negative = rng.random() < 0.5
        a = rec(negative, a_c, ea)
        kind = rng.randrange(4)
        if kind == 0:
            b_c, eb = 5, ea - 1                                 # exactly half a unit
        elif kind == 1:
            b_c, eb = 5 * 10 ** (DIGITS - 1) + rng.choice((-1, 1)) * rng.randint(1, 10 ** 6), ea - DIGITS
        elif kind == 2:
            b_c, eb = rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS), ea - DIGITS - rng.randint(16, 80)
        else:
            b_c, eb = 1, -records.MAX_EXPONENT                   # as far as the range goes
        b = rec(rng.random() < 0.5, b_c, eb)
        fn = rng.choice(("add", "sub"))
        if a is None or b is None or not near_boundary(reference.oracle(fn, [records.value(a), records.value(b)])):
            continue
        out.append((fn, [a, b]))
    return out


def section_mul(rng):
    """A B whose low 58 digits are fixed by B = T A^-1 (mod 10^58): T next to
    5 10^57 (a midpoint) or to 0 (a representable value); and exact ties."""
    out = []
    m = 10 ** DIGITS
    while len(out) < PER_SECTION:
        a_c = coprime_digits(rng)
        if rng.random() < 0.15:
            b_c = 5 * 10 ** rng.randint(0, 3)                   # a tie: ...d5 at the 59th digit
        else:
            target = (5 * 10 ** (DIGITS - 1) if rng.random() < 0.5 else 0) + small_offset(rng)
            b_c = target % m * modular.inverse(a_c, m) % m
            if b_c < 10 ** (DIGITS - 1):
                continue
        ea, eb = random_exponent(rng, 4900), random_exponent(rng, 4900)
        a = rec(rng.random() < 0.5, a_c, ea)
        b = rec(rng.random() < 0.5, b_c, eb)
        if a is None or b is None or not near_boundary(reference.oracle("mul", [records.value(a), records.value(b)])):
            continue
        out.append(("mul", [a, b]))
    return out


def section_div(rng):
    """x / y next to a midpoint: A B' = eps (mod 10^59) with B' of 59 digits
    ending in 5, x = (A B' - eps) / 10^59 and y = A, so that x / y = B' 10^-59
    - eps / (A 10^59); and next to a representable value, with a 58-digit B."""
    out = []
    while len(out) < PER_SECTION:
        a_c = coprime_digits(rng)
        midpoint = rng.random() < 0.5
        places = DIGITS + 1 if midpoint else DIGITS
        m = 10 ** places
        eps = small_offset(rng, 40)
        if midpoint:
            eps = eps * 10 + 5 * (1 if eps > 0 else -1)          # eps = 5 (mod 10)
        b_c = eps % m * modular.inverse(a_c, m) % m
        if b_c < m // 10:
            continue
        x_c = (a_c * b_c - eps) // m
        if x_c <= 0 or len(str(x_c)) > DIGITS:
            continue
        ey = random_exponent(rng, 4900)
        x = rec(rng.random() < 0.5, x_c, random_exponent(rng, 4900))
        y = rec(rng.random() < 0.5, a_c, ey)
        if x is None or y is None or not near_boundary(reference.oracle("div", [records.value(x), records.value(y)])):
            continue
        out.append(("div", [x, y]))
    return out


def section_fma(rng):
    """a b + c with c = T - a b + eps for T a midpoint or a representable
    value at the product's 58-digit grid: c is the product's low digits,
    negated and moved."""
    out = []
    while len(out) < PER_SECTION:
        a_c, b_c = rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS), rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS)
        p = a_c * b_c
        drop = len(str(p)) - DIGITS
        low = p % 10 ** drop
        target = 5 * 10 ** (drop - 1) if rng.random() < 0.5 else 0
        c_c = target - low + small_offset(rng, max(0, drop - 20))
        ea, eb = random_exponent(rng, 4900), random_exponent(rng, 4900)
        negative = rng.random() < 0.5
        a = rec(negative, a_c, ea)
        b = rec(False, b_c, eb)
        c = rec(negative != (c_c < 0), abs(c_c), ea + eb)
        if a is None or b is None or c is None:
            continue
        values = [records.value(r) for r in (a, b, c)]
        if not near_boundary(reference.oracle("fma", values)):
            continue
        out.append(("fma", [a, b, c]))
    return out


def section_sqrt(rng):
    """Squares of midpoints and of representable values, moved by a little:
    M = 5 N (59 digits) with N^2 = eps (mod 2^60 5^58), so that
    M^2 = X 10^60 + 25 eps and sqrt(X 10^60) = M - 25 eps / (2 M) + ...; and
    a 58-digit M with M^2 = eps (mod 10^58)."""
    out = []
    while len(out) < PER_SECTION:
        midpoint = rng.random() < 0.5
        twos, fives = (60, 58) if midpoint else (DIGITS, DIGITS)
        # eps = 1 (mod 8) and a square mod 5: a square modulo 2^k 5^k.
        eps = 8 * rng.choice((-1, 1)) * rng.randint(1, 10 ** rng.randint(0, 30)) + 1
        if eps % 5 not in (1, 4):
            continue
        roots = modular.square_roots(eps, twos, fives)
        n = rng.choice(roots)
        m_c = 5 * n if midpoint else n
        if not 10 ** (DIGITS - (0 if midpoint else 1)) <= m_c < 10 ** (DIGITS + (1 if midpoint else 0)):
            continue
        shift = 60 if midpoint else DIGITS
        square = m_c * m_c
        x_c = (square - (25 * eps if midpoint else eps)) // 10 ** shift
        if len(str(x_c)) > DIGITS:
            continue
        e = 2 * rng.randint(-4900, 4900)
        x = rec(False, x_c, e)
        if x is None or not near_boundary(reference.oracle("sqrt", [records.value(x)])):
            continue
        out.append(("sqrt", [x]))
    return out


def section_hypot(rng):
    """hypot(a, b) next to a target T just above |a| (half a unit, or a unit):
    b = sqrt(T^2 - a^2) cut to 58 digits, whose error moves the result by
    far less than 10^-73 of it."""
    out = []
    while len(out) < PER_SECTION:
        a_c = rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS)
        ea = random_exponent(rng, 4900)
        step = Fraction(rng.choice((1, 2, 3, 5, 10)), 10 if rng.random() < 0.5 else 1)
        t = a_c + step / 2 if rng.random() < 0.5 else a_c + step
        b2 = t * t - a_c * a_c
        # b in units of 10^(ea - 29), from the integer square root.
        scale = 10 ** 40
        b_units = math.isqrt(int(b2 * scale * scale))
        b_c = int(str(b_units)[:DIGITS])
        eb = ea - 40 + len(str(b_units)) - len(str(b_c))
        a = rec(rng.random() < 0.5, a_c, ea)
        b = rec(rng.random() < 0.5, b_c, eb)
        if a is None or b is None:
            continue
        pair_ = [b, a] if rng.random() < 0.5 else [a, b]
        if not near_boundary(reference.oracle("hypot", [records.value(r) for r in pair_])):
            continue
        out.append(("hypot", pair_))
    return out


def section_round(rng):
    """Ties and near ties at the digit kept, for every count of digits; a
    carry past the leading digit and past the range."""
    out = []
    while len(out) < PER_SECTION:
        n = rng.randint(1, DIGITS - 1)
        head = rng.randrange(10 ** (n - 1), 10 ** n)
        if rng.random() < 0.2:
            head = 10 ** n - 1                                   # all nines: a carry
        rest = DIGITS - n
        tail = rng.choice((5 * 10 ** (rest - 1), 5 * 10 ** (rest - 1) + 1, 5 * 10 ** (rest - 1) - 1,
                           1, 10 ** rest - 1))
        c = head * 10 ** rest + tail
        e = records.MAX_EXPONENT - DIGITS + 1 if rng.random() < 0.1 else random_exponent(rng) - DIGITS + 1
        a = rec(rng.random() < 0.5, c, e)
        if a is None:
            continue
        out.append(("round", [a, n]))
    return out


def section_remainders(rng):
    """Quotients with a fraction of exactly one half (the ties of remainder),
    every exponent gap up to the whole range, and results below 1E-9999."""
    out = []
    while len(out) < PER_SECTION:
        fn = rng.choice(("fmod", "remainder"))
        kind = rng.randrange(3)
        if kind == 0:
            # a = (k + 1/2) b, with b even so that a is exact.
            b_c = rng.randrange(10 ** 20, 10 ** 21) * 2
            k = rng.randint(0, 10 ** 30)
            a_c = (2 * k + 1) * b_c // 2
            eb = random_exponent(rng, 4000)
            a, b = rec(rng.random() < 0.5, a_c, eb), rec(rng.random() < 0.5, b_c, eb)
        elif kind == 1:
            a = rec(rng.random() < 0.5, rng.randrange(10 ** 57, 10 ** 58), rng.randint(9000, 9942))
            b = rec(rng.random() < 0.5, coprime_digits(rng, rng.randint(2, DIGITS)), -rng.randint(9000, 9999))
        else:
            # a just above a multiple of a tiny b: a result far below 1E-9999.
            b_c = rng.randrange(10 ** 57, 10 ** 58)
            q = rng.randint(1, 9)
            a = rec(False, b_c * q * 10 + 1, -records.MAX_EXPONENT - 58)
            b = rec(False, b_c, -records.MAX_EXPONENT - 56)
        if a is None or b is None:
            continue
        out.append((fn, [a, b]))
    return out


def section_from_double(rng):
    """Doubles whose exact decimal value lies next to a boundary. Ties: m
    2^-61 for odd m is m 5^61 10^-61, 59 digits ending in 5. Near ties and
    near representable values: for m 2^-k, m 5^k has its j = digits - 58
    digits after the 58th equal to 5^j ((m 5^(k-j)) mod 2^j), which is next
    to 5^j 2^(j-1) (a half) or to 0 when m 5^(k-j) = 2^(j-1) + s or s
    (mod 2^j) for a small s, solved for m; with j from 54 (k about 140) the
    distance 5^j |s| is within 10^-16 units. For large doubles m 2^q, the j
    cut digits of m 2^q are 2^j ((m 2^(q-j)) mod 5^j), next to a half for
    (m 2^(q-j)) mod 5^j = (5^j +- 1) / 2, with j from 23 (q about 220)."""
    out = []
    while len(out) < PER_SECTION // 4:
        m = rng.randrange(1 << 52, 1 << 53) | 1
        out.append(("from_double", [("double", ((1075 - 61) << 52) | (m - (1 << 52)) | (rng.getrandbits(1) << 63))]))
    while len(out) < PER_SECTION:
        if rng.random() < 0.7:
            k = rng.randint(137, 160)
            d = len(str((3 << 51) * 5 ** k))
            j = d - DIGITS
            mod = 1 << j
            reach = max(1, mod // 10 ** 16)
            target = ((1 << (j - 1)) if rng.random() < 0.5 else 0) + rng.choice((-1, 1)) * rng.randint(1, reach)
            m = target % mod * modular.inverse(pow(5, k - j, mod), mod) % mod
            q = -k
        else:
            q = rng.randint(215, 240)
            d = len(str((3 << 51) << q))
            j = d - DIGITS
            mod = 5 ** j
            reach = max(0, mod // (2 * 10 ** 16))
            y = (mod + rng.choice((-1, 1)) * (2 * rng.randint(0, reach) + 1)) // 2
            m = y % mod * modular.inverse(pow(2, q - j, mod), mod) % mod
        if not (1 << 52) <= m < (1 << 53):
            continue
        bits = ((q + 1075) << 52) | (m - (1 << 52)) | (rng.getrandbits(1) << 63)
        if not near_boundary(model.Rational(Fraction(probe.bits_double(bits)))):
            continue
        out.append(("from_double", [("double", bits)]))
    return out


def section_to_double(rng):
    """Decimals at a double's midpoint, exactly (midpoints with at most 58
    digits: binary exponents from -60 to 140) or one unit of the 58th digit
    beside it; and beside the least subnormal's half and the largest
    double's half unit."""
    out = []
    while len(out) < PER_SECTION:
        kind = rng.random()
        if kind < 0.8:
            q = rng.randint(-59, 140)
            m = rng.randrange(1 << 52, 1 << 53)
            mid = Fraction(2 * m + 1) * Fraction(2) ** (q - 1)
        elif kind < 0.9:
            mid = Fraction(2) ** -1075
        else:
            mid = Fraction(2) ** 1024 - Fraction(2) ** 970
        negative = rng.random() < 0.5
        oracle = model.Rational(mid)
        r, _ = model.round_value(oracle, model.NEAREST_EVEN)
        if records.value(r) == mid:
            candidates = [r]
        else:
            candidates = []
        # The 58-digit neighbours of the midpoint.
        d = records.decode(model.round_value(oracle, model.TOWARD_ZERO)[0])
        candidates += [records.encode(False, d[1], d[2]), records.encode(False, d[1] + 1, d[2])]
        a = rng.choice(candidates)
        if negative:
            a = bytes([a[0] | records.BCD_NEG]) + a[1:]
        out.append(("to_double", [a]))
    return out


def section_from_chars(rng):
    """Texts of any length next to a tie: 58 digits, then 5, 4999... or
    5000...01 with up to hundreds of digits, or a run of zeros and a one."""
    out = []
    while len(out) < PER_SECTION:
        head = str(rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS))
        zeros = "0" * rng.randint(0, 300)
        tail = rng.choice(("5", "5" + zeros, "5" + zeros + "1", "4" + "9" * rng.randint(16, 300),
                           "0" * rng.randint(16, 300) + "1", "9" * rng.randint(16, 300)))
        digits = head + tail
        point = rng.randint(0, len(digits))
        text = ("-" if rng.random() < 0.5 else "") + digits[:point] + "." + digits[point:]
        e = rng.randint(-9900, 9900) - point
        text += f"e{e}"
        if not near_boundary(model.Rational(reference.parse_text(text))):
            continue
        out.append(("from_chars", [("text", text.encode())]))
    return out


# --- Logarithms, exponentials, power ---------------------------------------
#
# Two ways to reach a boundary. Where the function's relative condition
# number is tiny (exp and exp10 next to 0, x^y next to 1), its inverse, run
# from a boundary B, gives an argument that the record's 58 digits hold to
# far more absolute precision than B needs: e^x - B ~ x 10^-57 relative for
# x = ln B rounded. Elsewhere the linear approximation on intervals of
# consecutive records (crtest/lattice.py) gives candidates, which the
# criterion then checks with the interval reference. And a few exact powers
# of 60 to 175 digits lie within 10^-110 of a boundary by construction:
# (1 + a 10^-57)^n = 1 + n a 10^-57 + C(n, 2) a^2 10^-114 + ...

def record_near(value, negative=False):
    """The record nearest to the positive mpf value (58 digits)."""
    lead = int(mpmath.floor(mpmath.log10(value)))
    c = int(mpmath.nint(value * mpf(10) ** (DIGITS - 1 - lead)))
    if c == 10 ** DIGITS:
        c //= 10
        lead += 1
    return records.encode(negative, c, lead - DIGITS + 1)


def explog_hard(fn, operands):
    """The entry when the function's exact value at the operands lies next
    to a boundary."""
    o = explog_reference.oracle(fn, [records.value(x) for x in operands])
    if isinstance(o, tuple) or not near_boundary(o):
        return None
    return (fn, operands)


def inverse_near_one(rng, fn, count):
    """exp (exp10) of x = ln B (log10 B) for boundaries B within 10^-16 to
    10^-45 of 1, on either side."""
    out = []
    tries = 0
    while len(out) < count and tries < 50 * count:
        tries += 1
        k = rng.randint(16, 45)
        above = rng.random() < 0.5
        # B = 1 +- m 10^-58 / 2 (a boundary of either kind below 1, where the
        # unit is 10^-58; above 1 m is even, a multiple of the unit 10^-57).
        m = rng.randint(10 ** (58 - k), 9 * 10 ** (58 - k))
        with mp.workdps(130):
            d = mpf(m) / (2 * mpf(10) ** 58) * (2 if above else 1)
            x = mpmath.log1p(d if above else -d)
            if fn == "exp10":
                x = x / mpmath.log(10)
            entry = explog_hard(fn, [record_near(abs(x), x < 0)])
        if entry:
            out.append(entry)
    return out


def lattice_entries(rng, fn, count, draw):
    """Entries from the linear approximation: draw(rng) gives (m0, e, f, df,
    d2f, make) for one interval, make(m) the operands of the record with
    coefficient m."""
    out = []
    tries = 0
    while len(out) < count and tries < 40 * count:
        tries += 1
        m0, e, f, df, d2f, make = draw(rng)
        for m in lattice.search(f, df, d2f, m0, e)[:2]:
            entry = explog_hard(fn, make(m, e))
            if entry and len(out) < count:
                out.append(entry)
    return out


def _coefficient(rng, below=10 ** DIGITS):
    return rng.randrange(10 ** (DIGITS - 1), below - 10 ** 17)


def section_exp(rng):
    def draw(rng):
        negative = rng.random() < 0.5
        r = rng.random()
        if r < 0.2:
            # e^x next to a power of ten, on either side of it.
            n = rng.randint(1, 9999)
            with mp.workdps(80):
                t = n * mpmath.log(10) + (1 if rng.random() < 0.5 else -1) * mpf(10) ** (len(str(n)) - 1 - DIGITS + 17)
                lead = int(mpmath.floor(mpmath.log10(t)))
                m0 = int(mpmath.floor(t * mpf(10) ** (DIGITS - 1 - lead)))
            e = lead
        else:
            e = rng.randint(-3, 4)
            m0 = _coefficient(rng, below=23 * 10 ** (DIGITS - 2) if e == 4 else 10 ** DIGITS)
        s = -1 if negative else 1
        f = lambda x: mpmath.exp(s * x)  # noqa: E731
        return (m0, e, f, lambda x: s * f(x), f,
                lambda m, e: [records.encode(negative, m, e - DIGITS + 1)])
    out = inverse_near_one(rng, "exp", 8)
    # Half a unit of 1's last digit: e^x - (1 + 5 10^-58) = (x - 5 10^-58) + x^2/2.
    for delta in (0, 1, 2):
        out.append(("exp", [records.encode(False, 5 * 10 ** (DIGITS - 1) - delta, -57 - DIGITS)]))
    out.append(("exp", [records.encode(False, 10 ** DIGITS - 1, -58 - DIGITS)]))
    return out + lattice_entries(rng, "exp", PER_SECTION - len(out), draw)


def section_exp10(rng):
    def draw(rng):
        negative = rng.random() < 0.5
        e = rng.randint(-3, 3)
        m0 = _coefficient(rng)
        s = -1 if negative else 1
        # (the constants evaluated at the search's precision)
        f = lambda x: mpmath.exp(s * x * mpmath.log(10))  # noqa: E731
        return (m0, e, f, lambda x: s * mpmath.log(10) * f(x), lambda x: mpmath.log(10) ** 2 * f(x),
                lambda m, e: [records.encode(negative, m, e - DIGITS + 1)])
    out = inverse_near_one(rng, "exp10", 8)
    return out + lattice_entries(rng, "exp10", PER_SECTION - len(out), draw)


def log_draw(fn):
    def draw(rng):
        r = rng.random()
        if r < 0.2:
            # Next to 1, within 10^-8 to 10^-2 on either side.
            k = rng.randint(2, 8)
            if rng.random() < 0.5:
                e, m0 = 0, 10 ** (DIGITS - 1) + rng.randrange(10 ** (DIGITS - 1 - k), 10 ** (DIGITS - k))
            else:
                e, m0 = -1, 10 ** DIGITS - rng.randrange(10 ** (DIGITS - k), 10 ** (DIGITS + 1 - k)) - 10 ** 17
        elif r < 0.35:
            # Next to a power of ten.
            e = rng.randint(-9999, 9999)
            m0 = 10 ** (DIGITS - 1) + rng.randrange(0, 10 ** rng.randint(20, 40))
        else:
            e = rng.choice((rng.randint(-9999, 9999), rng.randint(-30, 30)))
            m0 = _coefficient(rng)
        # (the constant evaluated at the search's precision)
        c = (lambda: 1 / mpmath.log(10)) if fn == "log10" else (lambda: 1)
        f = lambda x: c() * mpmath.log(x)  # noqa: E731
        return (m0, e, f, lambda x: c() / x, lambda x: -c() / (x * x),
                lambda m, e: [records.encode(False, m, e - DIGITS + 1)])
    return draw


def section_log(rng):
    return lattice_entries(rng, "log", PER_SECTION, log_draw("log"))


def section_log10(rng):
    return lattice_entries(rng, "log10", PER_SECTION, log_draw("log10"))


def section_pow(rng):
    def draw(rng):
        r = rng.random()
        if r < 0.6:
            x = rng.choice(("2", "3", "7", "1.5", "0.3", "10.5", "1234.5"))
            base = records.from_value(Fraction(x))
            e = rng.randint(-3, 2)
        elif r < 0.8:
            # A base next to 1 and an exponent up to 10^20.
            k = rng.randint(5, 20)
            base = records.encode(False, 10 ** (DIGITS - 1) + rng.randrange(10 ** (DIGITS - 1 - k), 10 ** (DIGITS - k)),
                                  -DIGITS + 1)
            e = rng.randint(k - 3, k + 1)
        else:
            base = arguments_record(rng)
            e = rng.randint(-3, 1)
        negative = rng.random() < 0.5
        s = -1 if negative else 1
        v = records.value(base)
        lx = lambda: mpmath.log(mpf(v.numerator) / v.denominator)  # noqa: E731  (at the search's precision)
        f = lambda y: mpmath.exp(s * y * lx())  # noqa: E731
        return (_coefficient(rng), e, f, lambda y: s * lx() * f(y), lambda y: lx() ** 2 * f(y),
                lambda m, e: [base, records.encode(negative, m, e - DIGITS + 1)])
    out = []
    # Exact powers of 60 to 175 digits next to a boundary.
    for a, n in ((1, 2), (1, 3), (3, 2), (7, 3), (2, 4), (1, 5)):
        out.append(("pow", [records.encode(False, 10 ** (DIGITS - 1) + a, -DIGITS + 1), records.from_value(n)]))
    return out + lattice_entries(rng, "pow", PER_SECTION - len(out), draw)


def arguments_record(rng):
    return records.encode(False, rng.randrange(10 ** (DIGITS - 1), 10 ** DIGITS), rng.randint(-30, 30) - DIGITS + 1)


SECTIONS = [
    ("add and sub", section_add),
    ("mul", section_mul),
    ("div", section_div),
    ("fma", section_fma),
    ("sqrt", section_sqrt),
    ("hypot", section_hypot),
    ("round", section_round),
    ("fmod and remainder", section_remainders),
    ("from_double", section_from_double),
    ("to_double", section_to_double),
    ("from_chars", section_from_chars),
    ("exp", section_exp),
    ("exp10", section_exp10),
    ("log", section_log),
    ("log10", section_log10),
    ("pow", section_pow),
] + circular_hard_cases.SECTIONS + hyperbolic_hard_cases.SECTIONS


# --- The table ----------------------------------------------------------------------

def operand_text(x):
    if isinstance(x, bytes):
        return records.text(x)
    if isinstance(x, int):
        return str(x)
    if x[0] == "double":
        return f"0x{x[1]:016x}"
    return "t:" + x[1].hex()


def results(fn, operands):
    """The result words of an entry: five (record, bits) pairs, or one for a
    function without a mode."""
    if fn == "to_double":
        bits, result = reference.nearest_double(records.value(operands[0]))
        return [f"0x{bits:016x}", str(result)]
    words = []
    for mode in model.MODES:
        if fn == "from_double":
            r, b = model.round_value(model.Rational(Fraction(probe.bits_double(operands[0][1]))), mode)
        elif fn == "from_chars":
            r, b = model.round_value(model.Rational(reference.parse_text(operands[0][1].decode())), mode)
        elif fn == "round":
            r, b = reference.expected("round", [records.value(operands[0]), operands[1]], mode)
        elif fn in explog_reference.FUNCTIONS:
            r, b = explog_reference.expected(fn, [records.value(x) for x in operands], mode)
        elif fn in circular_reference.FUNCTIONS:
            r, b = circular_reference.expected(fn, [records.value(x) for x in operands], mode)
        elif fn in hyperbolic_reference.FUNCTIONS:
            r, b = hyperbolic_reference.expected(fn, records.value(operands[0]), mode)
        else:
            r, b = reference.expected(fn, [records.value(x) for x in operands], mode)
        words += [records.text(r), str(b)]
    return words


def render():
    lines = [
        "# Hard cases of decima_cr: generated by tools/cr/hard_cases.py; do not edit.",
        "# FUNCTION OPERAND... | RESULT BITS for nearest_even, nearest_away, toward_zero, upward, downward",
        "# (one pair for a function without a mode). Records as decimal text with a /xx flag byte where it",
        "# holds more than the signs; doubles as 0x and their bits; texts as t: and their bytes in hex.",
    ]
    for index, (name, section) in enumerate(SECTIONS):
        rng = random.Random(1000 + index)
        lines.append(f"# {name}")
        for fn, operands in section(rng):
            lines.append(" ".join([fn] + [operand_text(x) for x in operands]) + " | " + " ".join(results(fn, operands)))
    return "\n".join(lines) + "\n"


def main():
    generated.write_or_check(OUTPUT, render(), sys.argv)


if __name__ == "__main__":
    main()
