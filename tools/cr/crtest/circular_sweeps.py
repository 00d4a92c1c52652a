"""The seeded sweeps of the circular functions (groups of tools/cr/sweep.py)
against mpmath through circular_reference.py, whose working precision
lies 162 digits above what the rounding asks (58 digits and 30 more for
the floors, so some 250 in all) and, for the periodic functions, the
argument's exponent above that again: at least 58 + 40 digits beyond any
cancellation (62 digits for a record next to a multiple of pi/2, 58 for
1 - a^2 next to |a| = 1).

- circular: the seven of the sine family on records of any exponent (up
  to 9.99...9E+9999), and on tiny ones;
- circular_near: on records next to multiples of pi/2, built from the
  digits of pi: k pi/2 rounded for k of 1 to 30 digits and a few units
  beside, and for random exponents the record nearest a multiple (the best
  convergent of closest_approach.py), up to 1E+9999;
- arc: atan, acot, asin, acos, acsc, asec on records of any exponent, next
  to +-1, tiny and huge, domain errors included; atan2 on pairs of any
  exponents and of near ones.
"""
from fractions import Fraction
import os
import sys

import mpmath

from . import arguments, circular_reference, model, probe, records

DIGITS = records.DIGITS
SINES = ("sin", "cos", "tan", "cot", "sec", "csc", "sin2")
ARCS = ("atan", "acot", "asin", "acos", "acsc", "asec")


class Call:
    def __init__(self, fn, mode, operands, want, describe):
        self.line = probe.call_line(fn, mode, *operands)
        self.want = want
        self.describe = describe


def calls_of(fn, operands):
    values = [records.value(x) for x in operands]
    o = circular_reference.oracle(fn, values)
    out = []
    for mode in model.MODES:
        r, b = o if isinstance(o, tuple) else model.round_value(o, mode)
        shown = ", ".join(records.text(x) for x in operands)
        out.append(Call(fn, mode, operands, [r.hex(), str(b)], f"{fn}({shown}) in {model.MODE_NAMES[mode]}"))
    return out


def every_sine(x):
    out = []
    for fn in SINES:
        out += calls_of(fn, [x])
    return out


def section_sine_random(rng, count):
    out = []
    for _ in range(count):
        r = rng.random()
        if r < 0.5:
            x = arguments.record(rng)
        elif r < 0.8:
            x = arguments.record(rng, exponent=rng.randint(-3, 60))
        else:
            x = arguments.near_top(rng)
        out += every_sine(x)
    return out


def section_sine_tiny(rng, count):
    out = []
    for _ in range(count):
        x = arguments.record(rng, exponent=rng.choice((rng.randint(-9999, -30), rng.randint(-45, -2))))
        out += every_sine(x)
    return out


def _closest_approach():
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import closest_approach  # noqa: E402
    return closest_approach


def near_multiple(rng):
    """A record next to a multiple of pi/2."""
    if rng.random() < 0.5:
        k = rng.randint(1, 10 ** rng.randint(1, 30))
        with mpmath.workdps(200):
            v = k * mpmath.pi / 2
            e = int(mpmath.floor(mpmath.log10(v)))
            c = int(mpmath.nint(v * mpmath.mpf(10) ** (DIGITS - 1 - e)))
        c += rng.choice((0, 0, 0, 1, -1, rng.randint(-1000, 1000)))
        return records.encode(rng.random() < 0.5, c, e - DIGITS + 1)
    ca = _closest_approach()
    u = rng.randint(ca.LOWEST, ca.HIGHEST)
    _, q = ca.bound(u)
    if q < 10 ** (DIGITS - 1):
        # A multiple of the convergent within the digits, as near as that.
        q *= 10 ** (DIGITS - 1) // q
    return records.encode(rng.random() < 0.5, q, u)


def section_sine_near(rng, count):
    out = []
    for _ in range(count):
        out += every_sine(near_multiple(rng))
    return out


def arc_operand(rng):
    r = rng.random()
    if r < 0.3:
        return arguments.record(rng)
    if r < 0.5:
        return arguments.record(rng, exponent=rng.randint(-6, 6))
    if r < 0.75:
        return arguments.near_one(rng, rng.random() < 0.5)
    if r < 0.85:
        return arguments.record(rng, exponent=rng.choice((rng.randint(-9999, -25), rng.randint(25, 9999))))
    return arguments.mixed(rng)


def section_arc(rng, count):
    out = []
    for _ in range(count):
        x = arc_operand(rng)
        for fn in ARCS:
            out += calls_of(fn, [x])
    return out


def section_atan2(rng, count):
    out = []
    for _ in range(count):
        y = arc_operand(rng)
        x = arguments.related(rng, y, spread=rng.choice((3, 70, 20000))) if rng.random() < 0.6 else arc_operand(rng)
        if rng.random() < 0.05:
            y = records.ZERO
        out += calls_of("atan2", [y, x])
    return out


SECTIONS = {
    "circular": [
        ("sine family, any exponent", section_sine_random, 200),
        ("sine family, tiny arguments", section_sine_tiny, 100),
    ],
    "circular_near": [
        ("sine family, next to multiples of pi/2", section_sine_near, 200),
    ],
    "arc": [
        ("atan, acot, asin, acos, acsc, asec", section_arc, 300),
        ("atan2", section_atan2, 600),
    ],
}
