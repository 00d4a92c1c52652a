#!/usr/bin/env python3
"""Seeded sweeps of decima_cr against Python's decimal (where its
documentation promises correct rounding), exact rational arithmetic and,
for the transcendental functions, mpmath's interval arithmetic at a
precision that leaves every digit certain (crtest/explog_reference.py).

    sweep.py --group GROUP --probe PROBE... [--divisor D] [--list]

Each group is a list of sections; a section draws its random operands,
works out the expected result of every call in every mode, runs all of them
through the probe program (tests/cr/probe.cpp) in one batch and compares.
The probe may be given as a command (an emulator and the program).

DECIMA_SWEEP_SCALE multiplies every section's count; --divisor divides it
(the suite passes 10 for instrumented and unoptimised builds);
DECIMA_SWEEP_SEED replaces the base seed. The output names the seed and the
count of each section, and the first differences.

Adding a function: add a section (a function that returns a list of Call)
to SECTIONS under its group, or a group of its own (and its name to the
group list in tests/cr/CMakeLists.txt).
"""
import argparse
import decimal
import math
import os
import random
import struct
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crtest import arguments, model, probe, records, reference  # noqa: E402
from crtest import decimal_reference as dref  # noqa: E402
from crtest import explog_reference  # noqa: E402
from crtest.text import shortest_text  # noqa: E402
from crtest import circular_sweeps  # noqa: E402
from crtest import hyperbolic_sweeps  # noqa: E402

MODES = model.MODES


class Call:
    """One call of the probe and what it must give: `want` is the list of
    words of the probe's output line."""

    def __init__(self, fn, mode, operands, want, describe):
        self.line = probe.call_line(fn, mode, *operands)
        self.want = want
        self.describe = describe


def record_want(record, bits):
    return [record.hex(), str(bits)]


def describe(fn, mode, *values):
    shown = []
    for v in values:
        shown.append(records.text(v) if isinstance(v, bytes) else repr(v))
    return f"{fn}({', '.join(shown)}) in {model.MODE_NAMES[mode] if mode is not None else '-'}"


# --- The arithmetic -------------------------------------------------------

def decimal_binary(fn, a, b, mode):
    """(record, bits) of a + b, a - b, a * b, a / b by Python's decimal."""
    ctx = dref.context(mode)
    x, y = dref.of_record(a), dref.of_record(b)
    va, vb = records.value(a), records.value(b)
    if fn == "add":
        result, exact = ctx.add(x, y), dref.EXACT.add(x, y)
        oracle = lambda: model.Rational(va + vb)  # noqa: E731
        compare = lambda r: dref.compare_exact(r, exact)  # noqa: E731
    elif fn == "sub":
        result, exact = ctx.subtract(x, y), dref.EXACT.subtract(x, y)
        oracle = lambda: model.Rational(va - vb)  # noqa: E731
        compare = lambda r: dref.compare_exact(r, exact)  # noqa: E731
    elif fn == "mul":
        result, exact = ctx.multiply(x, y), dref.EXACT.multiply(x, y)
        oracle = lambda: model.Rational(va * vb)  # noqa: E731
        compare = lambda r: dref.compare_exact(r, exact)  # noqa: E731
    else:
        result = ctx.divide(x, y)
        oracle = lambda: model.Rational(va / vb)  # noqa: E731
        # sign(r - x/y) = sign(r y - x) sign(y)
        sign_y = -1 if y < 0 else 1

        def compare(r):
            if r.is_infinite():
                return 1 if r > 0 else -1
            return dref.compare_exact(dref.EXACT.multiply(r, y), x) * sign_y
    return dref.finish(result, ctx, oracle, compare, mode)


def pair(rng):
    a = arguments.mixed(rng)
    b = arguments.related(rng, a) if rng.random() < 0.5 else arguments.mixed(rng)
    return a, b


def section_binary(fn):
    def calls(rng, count):
        out = []
        for _ in range(count):
            a, b = pair(rng)
            if fn == "div" and records.decode(b) is None:
                continue
            for mode in MODES:
                out.append(Call(fn, mode, [a, b], record_want(*decimal_binary(fn, a, b, mode)),
                                describe(fn, mode, a, b)))
        return out
    return calls


def section_fma(rng, count):
    out = []
    for _ in range(count):
        a, b = pair(rng)
        # c near the product, so that the sum cancels, or anywhere.
        p = records.value(a) * records.value(b)
        if p != 0 and rng.random() < 0.6:
            lead = math.floor(math.log10(abs(float(p)))) if abs(p) > Fraction(10) ** -300 and abs(p) < Fraction(10) ** 300 else None
            if lead is None:
                lead = len(str(abs(p.numerator))) - len(str(p.denominator))
            lead = max(-9999, min(9999, lead + rng.randint(-60, 2)))
            c = arguments.record(rng, exponent=lead)
        else:
            c = arguments.mixed(rng)
        x, y, z = (dref.of_record(r) for r in (a, b, c))
        exact = dref.EXACT.fma(x, y, z)
        for mode in MODES:
            ctx = dref.context(mode)
            result = ctx.fma(x, y, z)
            want = dref.finish(result, ctx, lambda: model.Rational(p + records.value(c)),
                               lambda r: dref.compare_exact(r, exact), mode)
            out.append(Call("fma", mode, [a, b, c], record_want(*want), describe("fma", mode, a, b, c)))
    return out


# --- Roots ------------------------------------------------------------------

def sqrt_operand(rng):
    r = rng.random()
    if r < 0.3:
        # An exact square, or one unit beside it.
        y = arguments.digits(rng, rng.randint(1, 29))
        s = y * y + (0 if rng.random() < 0.6 else rng.choice((-1, 1)))
        e = 2 * rng.randint(-4900, 4900)
        while len(str(s).rstrip("0")) > records.DIGITS:
            s //= 10
        return records.encode(False, max(s, 1), e)
    if r < 0.5:
        return arguments.near_one(rng)
    if r < 0.6:
        return arguments.near_top(rng, False)
    if r < 0.7:
        return arguments.near_bottom(rng, False)
    return arguments.record(rng, negative=False)


def section_sqrt(rng, count):
    out = []
    for _ in range(count):
        a = sqrt_operand(rng)
        v = records.value(a)
        for mode in MODES:
            want = model.round_value(model.Sqrt(v), mode)
            if mode == model.NEAREST_EVEN:
                # Python's decimal promises correct rounding of sqrt in this mode.
                ctx = dref.context(mode)
                result = ctx.sqrt(dref.of_record(a))
                assert dref.to_record(result) == want[0], describe("sqrt", mode, a)
            out.append(Call("sqrt", mode, [a], record_want(*want), describe("sqrt", mode, a)))
    return out


def section_hypot(rng, count):
    out = []
    for _ in range(count):
        a = arguments.mixed(rng)
        b = arguments.related(rng, a, spread=rng.choice((2, 40, 70, 200))) if rng.random() < 0.7 else arguments.mixed(rng)
        for mode in MODES:
            want = model.round_value(reference.Hypot(records.value(a), records.value(b)), mode)
            out.append(Call("hypot", mode, [a, b], record_want(*want), describe("hypot", mode, a, b)))
    return out


# --- Rounding to n digits, remainders ------------------------------------

def section_round(rng, count):
    out = []
    for _ in range(count):
        a = arguments.mixed(rng)
        n = rng.choice((rng.randint(1, 57), rng.randint(1, 5), 58, 59, 1000))
        for mode in MODES:
            ctx = dref.context(mode, prec=n)
            result = ctx.plus(dref.of_record(a))
            x = dref.of_record(a)
            want = dref.finish(result, ctx, lambda: model.Rational(records.value(a)),
                               lambda r: dref.compare_exact(r, x), mode, digits=n)
            out.append(Call("round", mode, [a, n], record_want(*want), describe("round", mode, a, n)))
    return out


def section_remainders(rng, count):
    out = []
    for _ in range(count):
        a = arguments.mixed(rng)
        b = arguments.related(rng, a, spread=rng.choice((3, 60, 20000))) if rng.random() < 0.6 else arguments.mixed(rng)
        va, vb = records.value(a), records.value(b)
        for fn in ("fmod", "remainder"):
            for mode in MODES:
                want = reference.expected(fn, [va, vb], mode)
                out.append(Call(fn, mode, [a, b], record_want(*want), describe(fn, mode, a, b)))
    return out


# --- Conversions --------------------------------------------------------------

def random_double(rng):
    r = rng.random()
    if r < 0.5:
        bits = rng.getrandbits(64)
        if (bits >> 52) & 0x7FF == 0x7FF:
            bits &= ~(1 << 62)
        return probe.bits_double(bits)
    if r < 0.7:
        return rng.uniform(-10, 10)
    if r < 0.85:  # subnormal
        return probe.bits_double(rng.getrandbits(52) | (rng.getrandbits(1) << 63))
    return float(rng.randint(-10 ** 17, 10 ** 17))


def section_from_double(rng, count):
    out = []
    for _ in range(count):
        d = random_double(rng)
        for mode in MODES:
            want = model.round_value(model.Rational(Fraction(d)), mode)
            out.append(Call("from_double", mode, [("double", d)], record_want(*want),
                            describe("from_double", mode, d)))
    return out


def double_operand(rng):
    r = rng.random()
    if r < 0.4:
        # The rounding of a double, or of a double's midpoint.
        d = abs(random_double(rng))
        if d == 0 or math.isinf(d):
            d = 1.0
        v = Fraction(d)
        if rng.random() < 0.5:
            v += (Fraction(math.nextafter(d, math.inf)) - v) / 2
        return model.round_value(model.Rational(v if rng.random() < 0.5 else -v), rng.choice(MODES))[0]
    if r < 0.6:
        return arguments.record(rng, exponent=rng.randint(-330, 310))
    return arguments.mixed(rng)


def section_to_double(rng, count):
    out = []
    for _ in range(count):
        a = double_operand(rng)
        bits, result = reference.nearest_double(records.value(a))
        out.append(Call("to_double", None, [a], [f"{bits:016x}", str(result)], describe("to_double", None, a)))
    return out


# --- Text ---------------------------------------------------------------------

def random_text(rng):
    n = rng.choice((rng.randint(1, 20), rng.randint(55, 62), rng.randint(60, 400)))
    body = str(arguments.digits(rng, n))
    if rng.random() < 0.3:  # a tie or a near tie after 58 digits
        body = body[:58] + rng.choice(("5", "4" + "9" * rng.randint(1, 30), "5" + "0" * rng.randint(1, 30) + "1"))
    point = rng.randint(0, len(body))
    text = ("-" if rng.random() < 0.4 else rng.choice(("", "+"))) + body[:point] + "." + body[point:]
    if text.endswith(".") and rng.random() < 0.5:
        text = text[:-1]
    if text in ("", ".", "-.", "+.") or text.rstrip(".").lstrip("+-") == "":
        text = "1"
    e = rng.choice((rng.randint(-30, 30), rng.randint(-10100, 10100), rng.randint(-10 ** 30, 10 ** 30)))
    if rng.random() < 0.8:
        text += rng.choice("eE") + str(e)
    return text


def section_from_chars(rng, count):
    out = []
    for _ in range(count):
        text = random_text(rng)
        value = reference.parse_text(text.replace("E", "e")) if abs(_exponent_of(text)) < 10 ** 6 else None
        for mode in MODES:
            if value is None:
                # An exponent far out: the range rule, by the value's sign.
                negative = text.startswith("-")
                zero = set(text.split("e")[0].split("E")[0]) <= set("+-.0")
                if zero:
                    want = (records.ZERO, 0)
                elif _exponent_of(text) > 0:
                    want = model.round_value(model.Rational(Fraction(-1 if negative else 1) * Fraction(10) ** 20000), mode)
                else:
                    want = model.round_value(model.Rational(Fraction(-1 if negative else 1) / Fraction(10) ** 20000), mode)
            else:
                ctx = dref.context(mode)
                result = ctx.create_decimal(text)
                exact = dref.EXACT.create_decimal(text) if len(text) < 50000 else None
                want = dref.finish(result, ctx, lambda: model.Rational(value),
                                   lambda r: dref.compare_exact(r, exact), mode)
            out.append(Call("from_chars", mode, [("text", text.encode())], record_want(*want) + [str(len(text))],
                            f"from_chars({text[:90]!r}) in {model.MODE_NAMES[mode]}"))
    return out


def _exponent_of(text):
    t = text.replace("E", "e")
    return int(t.split("e")[1]) if "e" in t else 0


def section_to_chars(rng, count):
    out = []
    for _ in range(count):
        a = arguments.mixed(rng) if rng.random() < 0.7 else arguments.record(rng, exponent=rng.randint(-9, 60))
        text = shortest_text(a)
        size = rng.choice((72, len(text), len(text) - 1))
        want = ["-1", "-"] if size < len(text) else ["0", text.encode().hex()]
        out.append(Call("to_chars", None, [a, size], want, describe("to_chars", None, a, size)))
    return out


# --- Logarithms, exponentials, power ---------------------------------------

LN10 = 2.302585092994045684017991454684364207601101488628772976033


def near(rng, value, spread=None):
    """A record within a few units of its last digits (or up to 10^-spread
    relative) of the real `value` (a decimal text or float)."""
    v = dref.EXACT.create_decimal(value)
    lead = v.adjusted()
    c = int(dref.EXACT.to_integral_value(v.scaleb(records.DIGITS - 1 - lead, dref.EXACT)))
    delta = rng.randint(-10 ** rng.randint(0, spread or 12), 10 ** rng.randint(0, spread or 12))
    c = max(10 ** (records.DIGITS - 1), min(10 ** records.DIGITS - 1, abs(c) + delta))
    return records.encode(v < 0, c, lead - records.DIGITS + 1)


# ln 10 times 10000, 9999 and 9999 plus ln 2, to 70 digits: the exponential's
# overflow and underflow thresholds.
THRESHOLDS = ("23025.85092994045684017991454684364207601101488628772976033327900967573",
              "-23023.54834484746279449589655538895771180341378479910098735724568177476",
              "-23024.24149202802273980531378751041588837148928493346124261136636178425")


def exp_operand(rng, ten):
    """An argument of exp (ten False) or exp10: the whole range, the usual
    range, the overflow and underflow thresholds, near points where e^x is a
    power of ten or where the result's last digit is decided by x^2/2, and
    tiny arguments."""
    r = rng.random()
    if r < 0.15:
        return arguments.record(rng)
    if r < 0.45:
        return arguments.record(rng, exponent=rng.randint(-20, 3 if ten else 4))
    if r < 0.6:
        if ten:
            t = rng.choice(("10000", "-9999", "-9999.301029995663981195213738894724493026768189881462108541310427"))
        else:
            t = rng.choice(THRESHOLDS)
        return near(rng, t, spread=rng.choice((0, 2, 6)))
    if r < 0.8:
        # e^x near a power of ten (exp) or x near an integer (exp10).
        n = rng.randint(-9999, 9999) if rng.random() < 0.5 else rng.randint(-60, 60)
        if n == 0:
            n = 1
        return near(rng, repr(n * LN10) if not ten else str(n), spread=rng.choice((3, 20, 40)))
    if r < 0.9:
        return arguments.record(rng, exponent=rng.randint(-70, -50))
    return arguments.record(rng, exponent=rng.randint(-9999, -60))


def log_operand(rng):
    """An argument of log and log10: the whole range, next to 1, next to
    powers of ten, and the special values now and then."""
    r = rng.random()
    if r < 0.3:
        return arguments.record(rng, negative=False)
    if r < 0.55:
        return arguments.near_one(rng)
    if r < 0.65:
        return near(rng, "1", spread=rng.choice((20, 40, 56)))
    if r < 0.85:
        k = rng.randint(-9999, 9999)
        return near(rng, f"1e{k}" if rng.random() < 0.5 else f"9.999999999999999999e{k}", spread=rng.choice((0, 10, 40)))
    if r < 0.95:
        return arguments.record(rng, negative=False, exponent=rng.randint(-30, 30))
    return rng.choice((records.ZERO, arguments.record(rng, negative=True)))


def pow_operands(rng):
    """(x, y): random pairs; exact powers and their neighbours (small bases,
    integer and short fractional exponents); bases next to 1 with large
    exponents; powers of ten; negative bases with integer exponents; and
    exponents near the overflow and underflow thresholds of x^y."""
    r = rng.random()
    if r < 0.2:
        return arguments.record(rng, negative=False, exponent=rng.randint(-30, 30)), arguments.record(rng, exponent=rng.randint(-3, 1))
    if r < 0.4:
        base = rng.choice((2, 3, 5, 7, 11, 1.5, 0.5, 0.2, 1.1, 1.21, 4, 9, 16, 25, 0.04, 1024, 6.25))
        x = records.from_value(Fraction(str(base)))
        if rng.random() < 0.3:
            x = near(rng, str(base), spread=rng.choice((0, 3)))
        y = rng.choice((records.from_value(rng.randint(-200, 200)),
                        records.from_value(Fraction(rng.randint(-40, 40), rng.choice((2, 4, 5, 8, 10, 16, 25))))))
        if rng.random() < 0.5 and records.decode(x)[0] is False:
            x = bytes([x[0] | records.BCD_NEG]) + x[1:] if records.value(y).denominator == 1 else x
        return x, y
    if r < 0.55:
        x = arguments.near_one(rng) if rng.random() < 0.5 else near(rng, "1", spread=rng.choice((20, 40)))
        return x, arguments.record(rng, exponent=rng.randint(0, 70))
    if r < 0.65:
        x = records.from_value(Fraction(10) ** rng.randint(-30, 30))
        return x, arguments.record(rng, exponent=rng.randint(-5, 5), count=rng.choice((1, 3, 58)))
    if r < 0.8:
        # x^y near 10^10000 or 10^-9999: y = t / ln x for t at a threshold.
        x = arguments.record(rng, negative=False, exponent=rng.randint(-30, 30))
        lx = float(explog_reference._float_log(records.value(x)))
        if lx == 0:
            return x, records.from_value(2)
        t = float(rng.choice(THRESHOLDS))
        return x, near(rng, repr(t / lx), spread=rng.choice((2, 8)))
    if r < 0.9:
        x = arguments.record(rng, negative=True, exponent=rng.randint(-5, 5))
        return x, records.from_value(rng.randint(-500, 500))
    return arguments.mixed(rng), arguments.mixed(rng)


DECIMAL_FUNCTION = {"exp": "exp", "log": "ln", "log10": "log10"}


def explog_call(fn, operands, mode):
    want = explog_reference.expected(fn, [records.value(x) for x in operands], mode)
    if mode == model.NEAREST_EVEN and fn in DECIMAL_FUNCTION:
        # Python's decimal promises correct rounding of exp, ln and log10 in
        # this mode; at the bottom of the range its subnormals differ from the
        # range rule, and its special values from the records'.
        x = dref.of_record(operands[0])
        ctx = dref.context(mode)
        if x > 0 or fn == "exp":
            result = getattr(ctx, DECIMAL_FUNCTION[fn])(x)
            if not (ctx.flags[decimal.Subnormal] or ctx.flags[decimal.Underflow]):
                assert dref.to_record(result) == want[0], describe(fn, mode, *operands)
    return Call(fn, mode, operands, record_want(*want), describe(fn, mode, *operands))


def section_explog(fn):
    def calls(rng, count):
        out = []
        for _ in range(count):
            if fn in ("exp", "exp10"):
                operands = [exp_operand(rng, fn == "exp10")]
            elif fn in ("log", "log10"):
                operands = [log_operand(rng)]
            else:
                operands = list(pow_operands(rng))
            for mode in MODES:
                out.append(explog_call(fn, operands, mode))
        return out
    return calls


# Groups of sections: (name, function, base count of operand sets).
SECTIONS = {
    "arithmetic": [
        ("add", section_binary("add"), 2000),
        ("sub", section_binary("sub"), 1000),
        ("mul", section_binary("mul"), 2000),
        ("div", section_binary("div"), 2000),
    ],
    "fma": [("fma", section_fma, 2000)],
    "roots": [("sqrt", section_sqrt, 2000), ("hypot", section_hypot, 2000)],
    "rounding": [("round", section_round, 3000)],
    "remainders": [("fmod and remainder", section_remainders, 1000)],
    "conversions": [("from_double", section_from_double, 2000), ("to_double", section_to_double, 5000)],
    "text": [("from_chars", section_from_chars, 2000), ("to_chars", section_to_chars, 5000)],
    "explog": [
        ("exp", section_explog("exp"), 400),
        ("exp10", section_explog("exp10"), 300),
        ("log", section_explog("log"), 400),
        ("log10", section_explog("log10"), 300),
        ("pow", section_explog("pow"), 500),
    ],
}
SECTIONS.update(circular_sweeps.SECTIONS)
SECTIONS.update(hyperbolic_sweeps.SECTIONS)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--group", required=True, choices=sorted(SECTIONS))
    parser.add_argument("--probe", nargs="+", required=True)
    parser.add_argument("--divisor", type=int, default=1)
    args = parser.parse_args()
    scale = int(os.environ.get("DECIMA_SWEEP_SCALE", "1") or "1")
    base_seed = int(os.environ.get("DECIMA_SWEEP_SEED", "0") or "0", 0) or 20260101
    failures = 0
    for index, (name, section, base) in enumerate(SECTIONS[args.group]):
        seed = base_seed + 1000 * index + sum(map(ord, args.group))
        count = max(1, base * scale // args.divisor)
        rng = random.Random(seed)
        calls = section(rng, count)
        results = probe.run(args.probe, [c.line for c in calls])
        # A probe may add words after the result (cr_explog_probe: the
        # precision that decided it); only the result is compared.
        bad = [(c, r) for c, r in zip(calls, results) if r.split()[:len(c.want)] != c.want]
        depths = [int(r.split()[len(c.want)]) for c, r in zip(calls, results) if len(r.split()) > len(c.want)]
        depth = f", deepest {max(depths)} digits" if depths else ""
        print(f"{args.group}/{name}: seed {seed}, {count} operand sets, {len(calls)} calls, {len(bad)} differences"
              f"{depth}")
        for c, r in bad[:10]:
            print(f"  {c.describe}\n    got  {r}\n    want {' '.join(c.want)}")
        failures += len(bad)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
