"""Seeded sweeps of the package against references that are certain: Python's
decimal at prec=58 where its documentation promises correct rounding (the
arithmetic, fma, rounding to places and conversions in all five modes; sqrt,
exp, ln, log10 to nearest even), and mpmath for everything else, at enough
digits that each reference's rounding is decided (a case too close to a
rounding boundary for the working precision is computed again with more).

DECIMA_SWEEP_SEED replaces the seed, DECIMA_SWEEP_SCALE multiplies the
counts, DECIMA_SWEEP_DIVISOR divides them (the suite passes 10 in slow
builds). A function whose decima_cr twin has not landed is skipped."""
import decimal
import operator
import unittest
from fractions import Fraction

import decima
from decima import Decimal, Inexact
from support import MODES, TestCase, decimal_context, random_text, sweep_count, sweep_random, twin_or_skip

try:
    import mpmath
except ImportError:  # the sweeps against mpmath are skipped
    mpmath = None

ARITHMETIC = {"+": (operator.add, "add"), "-": (operator.sub, "subtract"), "*": (operator.mul, "multiply"),
              "/": (operator.truediv, "divide")}


def operand_pair(rng):
    """Two operands: random 58-digit ones, or ones whose exact result lies
    on or next to a rounding boundary (a sum at half a unit, a product or
    quotient of short operands)."""
    kind = rng.randrange(4)
    if kind == 0:  # b is half a unit of a's last digit, or a unit and a half
        a = Decimal(random_text(rng, 58, (-20, 20)))
        b = Decimal(f"{rng.choice([5, 15, -5, 49, 51])}e{a.adjusted() - 58}")
        return a, b
    if kind == 1:  # short operands: exact products and quotients, or short repeating ones
        return (Decimal(random_text(rng, rng.randint(1, 30), (-10, 10))),
                Decimal(random_text(rng, rng.randint(1, 30), (-10, 10))))
    return Decimal(random_text(rng, 58, (-30, 30))), Decimal(random_text(rng, 58, (-30, 30)))


class AgainstDecimal(TestCase):
    def assertAgrees(self, got, raised, want, want_flags, what):
        self.assertEqual(got.record, Decimal(str(want)).record, what)
        self.assertEqual(Inexact in raised, bool(want_flags[decimal.Inexact]), f"{what}: Inexact")

    def compute(self, fn, args, mode):
        with decima.localcontext(rounding=mode, traps=[], flags=[]) as ctx:
            result = fn(*args)
            return result, {s for s in ctx.flags if ctx.flags[s]}

    def test_arithmetic_in_every_mode(self):
        rng, seed = sweep_random(2501)
        count = sweep_count(1000)
        for _ in range(count):
            a, b = operand_pair(rng)
            for symbol, (fn, name) in ARITHMETIC.items():
                for mode, dmode in MODES.items():
                    ctx = decimal_context(dmode)
                    want = getattr(ctx, name)(decimal.Decimal(str(a)), decimal.Decimal(str(b)))
                    got, raised = self.compute(fn, (a, b), mode)
                    self.assertAgrees(got, raised, want, ctx.flags, f"{a} {symbol} {b} in {mode} (seed {seed})")

    def test_operands_without_records_in_every_mode(self):
        # An int or decimal.Decimal beyond 58 digits on either side: the
        # exact result rounded once.
        rng, seed = sweep_random(2507)
        for _ in range(sweep_count(200)):
            a = Decimal(random_text(rng, 58, (-5, 75)))
            b = rng.randint(-10**80, 10**80) if rng.random() < 0.5 else \
                decimal.Decimal(random_text(rng, 75, (-20, 70)))
            for symbol, (fn, name) in ARITHMETIC.items():
                for mode, dmode in MODES.items():
                    for x, y in ((a, b), (b, a)):
                        ctx = decimal_context(dmode)
                        want = getattr(ctx, name)(decimal.Decimal(str(x)), decimal.Decimal(str(y)))
                        got, raised = self.compute(fn, (x, y), mode)
                        self.assertAgrees(got, raised, want, ctx.flags, f"{x!r} {symbol} {y!r} in {mode} (seed {seed})")

    def test_fma_in_every_mode(self):
        rng, seed = sweep_random(2502)
        for _ in range(sweep_count(500)):
            a, b = operand_pair(rng)
            c = -a * b if rng.random() < 0.3 else Decimal(random_text(rng, 58, (-30, 30)))
            for mode, dmode in MODES.items():
                ctx = decimal_context(dmode)
                want = ctx.fma(*(decimal.Decimal(str(v)) for v in (a, b, c)))
                got, raised = self.compute(decima.fma, (a, b, c), mode)
                self.assertAgrees(got, raised, want, ctx.flags, f"fma({a}, {b}, {c}) in {mode} (seed {seed})")

    def test_round_to_places_in_every_mode(self):
        rng, seed = sweep_random(2503)
        for _ in range(sweep_count(1000)):
            x = Decimal(random_text(rng, rng.randint(1, 58), (-12, 12)))
            places = rng.randint(-14, 14)
            for mode, dmode in MODES.items():
                got, raised = self.compute(round, (x, places), mode)
                ctx = decimal_context(dmode)
                ctx.prec = 100
                want = ctx.quantize(decimal.Decimal(str(x)), decimal.Decimal(f"1e{-places}"))
                if len(want.as_tuple().digits) > 58:
                    self.assertTrue(got.is_nan(), f"round({x}, {places})")
                    continue
                self.assertAgrees(got, raised, want, ctx.flags, f"round({x}, {places}) in {mode} (seed {seed})")

    def test_conversions_in_every_mode(self):
        rng, seed = sweep_random(2504)
        for _ in range(sweep_count(500)):
            text = random_text(rng, rng.randint(59, 90), (-50, 50))
            f = rng.uniform(-1e6, 1e6) * 10.0 ** rng.randint(-300, 300)
            q = Fraction(rng.randint(-10**40, 10**40), rng.randint(1, 10**30))
            for mode, dmode in MODES.items():
                ctx = decimal_context(dmode)
                for value, want in ((text, ctx.create_decimal(text)), (f, ctx.create_decimal_from_float(f)),
                                    (q, ctx.divide(decimal.Decimal(q.numerator), decimal.Decimal(q.denominator)))):
                    ctx.clear_flags()
                    got, raised = self.compute(Decimal, (value,), mode)
                    self.assertEqual(got.record, Decimal(str(want)).record, f"Decimal({value!r}) in {mode} (seed {seed})")

    def test_functions_to_nearest_even(self):
        rng, seed = sweep_random(2505)
        ctx = decimal_context(decimal.ROUND_HALF_EVEN)
        cases = [
            ("sqrt", ctx.sqrt, lambda: random_text(rng, 58, (-300, 300), sign=False)),
            ("sqrt", ctx.sqrt, lambda: str(Decimal(random_text(rng, 29, (-100, 100), sign=False)) ** 2)),
            ("exp", ctx.exp, lambda: random_text(rng, 58, (-20, 3))),
            ("ln", ctx.ln, lambda: random_text(rng, 58, (-3000, 3000), sign=False)),
            ("ln", ctx.ln, lambda: f"1.{'0' * rng.randint(0, 30)}{rng.randint(1, 10**20)}"),
            ("log10", ctx.log10, lambda: random_text(rng, 58, (-3000, 3000), sign=False)),
            ("log10", ctx.log10, lambda: f"1e{rng.randint(-9999, 9999)}"),
        ]
        for name, reference, draw in cases:
            with self.subTest(name=name):
                twin_or_skip(self, name)
                for _ in range(sweep_count(300)):
                    x = Decimal(draw())
                    ctx.clear_flags()
                    want = reference(decimal.Decimal(str(x)))
                    got, raised = self.compute(getattr(decima, name), (x,), decima.ROUND_HALF_EVEN)
                    self.assertAgrees(got, raised, want, ctx.flags, f"{name}({x}) (seed {seed})")


# --- Against mpmath ----------------------------------------------------------

WORK = 120  # digits of the reference's first evaluation


def _positive(rng, exponent=(-30, 30)):
    return random_text(rng, 58, exponent, sign=False)


def _signed(rng, exponent=(-30, 30)):
    return random_text(rng, 58, exponent)


def _unit(rng):  # |x| < 1
    return random_text(rng, 58, (-20, -1))


def _beyond_unit(rng):  # |x| > 1
    return random_text(rng, 58, (0, 20))


MPMATH_CASES = [
    # (name, mpmath function of the arguments, argument drawers)
    ("sqrt", lambda x: mpmath.sqrt(x), [_positive]),
    ("exp", lambda x: mpmath.exp(x), [lambda r: random_text(r, 58, (-20, 3))]),
    ("exp10", lambda x: mpmath.power(10, x), [lambda r: random_text(r, 58, (-20, 3))]),
    ("ln", lambda x: mpmath.log(x), [_positive]),
    ("log10", lambda x: mpmath.log10(x), [_positive]),
    ("pow", lambda x, y: mpmath.power(x, y), [lambda r: _positive(r, (-3, 3)), lambda r: _signed(r, (-3, 2))]),
    ("hypot", lambda x, y: mpmath.hypot(x, y), [_signed, _signed]),
    ("sin", mpmath.sin, [lambda r: _signed(r, (-20, 6))]),
    ("cos", mpmath.cos, [lambda r: _signed(r, (-20, 6))]),
    ("tan", mpmath.tan, [lambda r: _signed(r, (-20, 6))]),
    ("cot", mpmath.cot, [lambda r: _signed(r, (-20, 6))]),
    ("sec", mpmath.sec, [lambda r: _signed(r, (-20, 6))]),
    ("csc", mpmath.csc, [lambda r: _signed(r, (-20, 6))]),
    ("sin2", lambda x: abs(mpmath.sin(x)), [lambda r: _signed(r, (-20, 6))]),
    ("asin", mpmath.asin, [_unit]),
    ("acos", mpmath.acos, [_unit]),
    ("atan", mpmath.atan, [_signed]),
    ("acot", lambda x: mpmath.pi / 2 - mpmath.atan(x), [_signed]),
    ("asec", mpmath.asec, [_beyond_unit]),
    ("acsc", mpmath.acsc, [_beyond_unit]),
    ("atan2", lambda y, x: mpmath.atan2(y, x), [_signed, _signed]),
    ("sinh", mpmath.sinh, [lambda r: _signed(r, (-30, 3))]),
    ("cosh", mpmath.cosh, [lambda r: _signed(r, (-30, 3))]),
    ("tanh", mpmath.tanh, [lambda r: _signed(r, (-30, 1))]),
    ("coth", mpmath.coth, [lambda r: _signed(r, (-30, 1))]),
    ("sech", mpmath.sech, [lambda r: _signed(r, (-30, 3))]),
    ("csch", mpmath.csch, [lambda r: _signed(r, (-30, 3))]),
    ("asinh", mpmath.asinh, [_signed]),
    ("acosh", mpmath.acosh, [lambda r: random_text(r, 58, (0, 30), sign=False)]),
    ("atanh", mpmath.atanh, [_unit]),
    ("acoth", mpmath.acoth, [_beyond_unit]),
    ("asech", mpmath.asech, [lambda r: random_text(r, 58, (-20, -1), sign=False)]),
    ("acsch", mpmath.acsch, [_signed]),
    ("lgamma", lambda x: mpmath.log(abs(mpmath.gamma(x))), [lambda r: random_text(r, 58, (-2, 2))]),
    ("gamma", mpmath.gamma, [lambda r: random_text(r, 58, (-2, 2))]),
] if mpmath is not None else []


def _rounded(value_text, dmode):
    return decimal_context(dmode).plus(decimal.Decimal(value_text))


def _decided(value_text, digits):
    """Whether the digits-digit text is far enough from every 58-digit
    rounding boundary (a record or a midpoint) that its rounding is the
    exact value's: the part beyond the 58th digit, in units of the 58th,
    lies more than 10^-(digits - 70) from 0, 1/2 and 1."""
    d = decimal.Decimal(value_text)
    if d == 0:
        return True
    with decimal.localcontext(decimal.Context(prec=digits + 20)):
        scaled = d.copy_abs().scaleb(57 - d.adjusted())
        tail = scaled - scaled.to_integral_value(rounding=decimal.ROUND_FLOOR)
        margin = decimal.Decimal(10) ** (70 - digits)
        return all(abs(tail - b) > margin for b in (0, decimal.Decimal("0.5"), 1))


def reference_text(fn, args):
    """mpmath's value of fn at the exact arguments, as decimal text with
    enough digits to decide its rounding (None if 400 do not)."""
    digits = WORK
    while digits <= 400:
        with mpmath.workdps(digits + 20):
            # Enough binary digits that the decimal arguments are exact to
            # far beyond the working precision.
            value = fn(*(mpmath.mpf(str(a)) for a in args))
            text = mpmath.nstr(value, digits, strip_zeros=False, min_fixed=1, max_fixed=0)
        if _decided(text, digits):
            return text
        digits *= 2
    return None


@unittest.skipIf(mpmath is None, "mpmath is not installed")
class AgainstMpmath(TestCase):
    def test_functions_in_every_mode(self):
        rng, seed = sweep_random(2506)
        for name, fn, drawers in MPMATH_CASES:
            with self.subTest(name=name):
                twin_or_skip(self, name)
                for _ in range(sweep_count(60)):
                    args = [Decimal(draw(rng)) for draw in drawers]
                    text = reference_text(fn, args)
                    self.assertIsNotNone(text, f"{name}{tuple(map(str, args))}: no decided reference")
                    for mode, dmode in MODES.items():
                        with decima.localcontext(rounding=mode, traps=[]):
                            got = getattr(decima, name)(*args)
                        want = _rounded(text, dmode)
                        self.assertEqual(got.record, Decimal(str(want)).record,
                                         f"{name}{tuple(map(str, args))} in {mode} (seed {seed})")


if __name__ == "__main__":
    unittest.main()
