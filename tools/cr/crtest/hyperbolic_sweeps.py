"""The seeded sweeps of the hyperbolic functions, their inverses and the
gamma functions (groups of tools/cr/sweep.py) against mpmath through
hyperbolic_reference.py, whose interval evaluations start at 100 digits and
are accepted only once their relative width is below 10^-(58+40), the
precision doubling until then: 58 + 40 digits beyond whatever cancellation
the value has (next to a zero of lgamma, some 60 digits more).

- hyperbolic: sinh, cosh, tanh, coth, sech, csch on records of any exponent
  and of the usual sizes, tiny ones (next to the library's stand-ins at
  10^-30 and 10^-60 and beyond), huge ones (the overflow thresholds near
  23026.54 and the values next to 1 from 71 on);
- hyperbolic_inverse: asinh, acosh, atanh, acoth, asech, acsch on records of
  any exponent, tiny and huge ones (the stand-ins at 10^-30 and 10^60), the
  neighbourhoods of 1 and the domain errors;
- gamma: lgamma and tgamma on records of any exponent, of the benchmarks'
  range 10^-2 .. 10^3, negative ones, the neighbourhoods of the zeros of
  lgamma at 1 and 2 and of the first ten on the negative axis, tiny
  arguments and the thresholds of tgamma's range.
"""
from fractions import Fraction

import mpmath

from . import arguments, hyperbolic_reference, model, records
from .circular_sweeps import Call

DIGITS = records.DIGITS
FORWARD = hyperbolic_reference.FORWARD
INVERSE = hyperbolic_reference.INVERSE


def calls_of(fn, x):
    value = records.value(x)
    out = []
    for mode in model.MODES:
        r, b = hyperbolic_reference.expected(fn, value, mode)
        out.append(Call(fn, mode, [x], [r.hex(), str(b)], f"{fn}({records.text(x)}) in {model.MODE_NAMES[mode]}"))
    return out


def near(rng, value, spread=12):
    """A record within 10^spread units of its last digit of the real value
    (an mpf or a decimal text)."""
    with mpmath.workdps(120):
        v = mpmath.mpf(value)
        e = int(mpmath.floor(mpmath.log10(abs(v))))
        c = int(mpmath.nint(abs(v) / mpmath.mpf(10) ** (e - DIGITS + 1)))
    c += rng.randint(-10 ** rng.randint(0, spread), 10 ** rng.randint(0, spread))
    c = max(10 ** (DIGITS - 1), min(10 ** DIGITS - 1, c))
    return records.encode(v < 0, c, e - DIGITS + 1)


def forward_operand(rng):
    r = rng.random()
    if r < 0.25:
        return arguments.record(rng)
    if r < 0.55:
        return arguments.record(rng, exponent=rng.randint(-8, 2))
    if r < 0.75:
        return arguments.record(rng, exponent=rng.randint(-65, -9))
    if r < 0.85:
        return near(rng, rng.choice(("23026.54407712101678548933177896510025257909038642209001559", "71", "70.58")),
                    spread=rng.choice((0, 3, 20)))
    if r < 0.95:
        return arguments.record(rng, exponent=rng.randint(-9999, -66))
    return arguments.record(rng, exponent=rng.randint(3, 4))


def inverse_operand(rng, fn):
    r = rng.random()
    if r < 0.2:
        return arguments.record(rng)
    if r < 0.5:
        if fn in ("acosh", "acoth"):
            return arguments.record(rng, exponent=rng.randint(0, 8), negative=False if fn == "acosh" else None)
        if fn in ("atanh", "asech"):
            return arguments.record(rng, exponent=rng.randint(-8, -1), negative=False if fn == "asech" else None)
        return arguments.record(rng, exponent=rng.randint(-8, 8))
    if r < 0.7:
        # Next to 1 (and -1 for the odd ones): a few units of a digit from
        # the 8th to the 58th, above or below.
        k = rng.randint(7, 57)
        delta = Fraction(rng.randint(1, 9), 10 ** k)
        v = 1 + delta if rng.random() < 0.5 else 1 - delta
        if v >= 10 or len(str((v * 10 ** 58).numerator)) > 70:
            v = 1 + delta
        x = records.from_value(v)
        return x if rng.random() < 0.7 or fn in ("acosh", "asech") else records.from_value(-v)
    if r < 0.85:
        return arguments.record(rng, exponent=rng.randint(-70, -25))
    return arguments.record(rng, exponent=rng.randint(25, 9999))


# The zeros of lgamma on the negative axis, to 30 digits (two in each of
# (-3, -2) .. (-7, -6)).
NEGATIVE_ZEROS = (
    "-2.457024738220800623039454347064", "-2.747682646727412601391488482691",
    "-3.143580888349980058694358781820", "-3.955294284858597928532797283247",
    "-4.039361839740536874234577096375", "-4.991544640560047722345260122806",
    "-5.008218168322593521552368137391", "-5.998607480080875629442407911371",
    "-6.001385294453155097261981653741", "-6.999801507890637697892097411868",
)


def gamma_operand(rng):
    r = rng.random()
    if r < 0.15:
        return arguments.record(rng, exponent=rng.randint(-2, 2), negative=False)
    if r < 0.25:
        return arguments.record(rng, negative=rng.random() < 0.3)
    if r < 0.4:
        return arguments.record(rng, exponent=rng.randint(-3, 2), negative=True)
    if r < 0.55:
        centre = rng.choice((1, 2))
        delta = Fraction(rng.randint(1, 10 ** rng.randint(0, 6)), 10 ** rng.randint(7, 57))
        v = centre + delta if rng.random() < 0.5 else centre - delta
        return records.from_value(v)
    if r < 0.75:
        # The records nearest a negative zero and a few units beside.
        return near(rng, rng.choice(NEGATIVE_ZEROS) + "0" * 30, spread=rng.choice((0, 2, 10)))
    if r < 0.85:
        return arguments.record(rng, exponent=rng.randint(-140, -3))
    if r < 0.9:
        return near(rng, rng.choice(("3249.770198726401746409498998923177591727265760851029415376",
                                     "-3249.5", "-3260.25")), spread=rng.choice((0, 5)))
    return records.from_value(rng.randint(-5, 120))


def section_forward(rng, count):
    out = []
    for _ in range(count):
        x = forward_operand(rng)
        for fn in FORWARD:
            out += calls_of(fn, x)
    return out


def section_inverse(rng, count):
    out = []
    for _ in range(count):
        for fn in INVERSE:
            out += calls_of(fn, inverse_operand(rng, fn))
    return out


def section_gamma(rng, count):
    out = []
    for _ in range(count):
        x = gamma_operand(rng)
        out += calls_of("lgamma", x)
        out += calls_of("tgamma", x)
    return out


SECTIONS = {
    "hyperbolic": [("sinh, cosh, tanh, coth, sech, csch", section_forward, 300)],
    "hyperbolic_inverse": [("asinh, acosh, atanh, acoth, asech, acsch", section_inverse, 300)],
    "gamma": [("lgamma and tgamma", section_gamma, 400)],
}
