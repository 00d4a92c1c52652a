"""ROUND_LIBRARY gives libdecima's own bytes: every function and operator of
the package against the C function called through ctypes on the same
records (and the compositions for what libdecima lacks: atan2's range, the
integer power by squaring, decprobe's gamma)."""
import ctypes
import os
import subprocess
import unittest

import decima
from decima import Decimal
from support import (Bcdnum, TestCase, c_record, from_c, libdecima, random_text, sweep_count, sweep_random)

UNARY = {
    "sqrt": "bcdsqrt", "exp": "bcdexp", "exp10": "bcdten2x", "ln": "bcdlog", "log10": "bcdlog10",
    "sin": "bcdsin", "cos": "bcdcos", "tan": "bcdtan", "cot": "bcdcot", "sec": "bcdsec", "csc": "bcdcsc",
    "sin2": "bcdsin2", "asin": "bcdasin", "acos": "bcdacos", "atan": "bcdatan", "acot": "bcdacot",
    "asec": "bcdasec", "acsc": "bcdacsc", "sinh": "bcdsinh", "cosh": "bcdcosh", "tanh": "bcdtanh",
    "coth": "bcdcoth", "sech": "bcdsech", "csch": "bcdcsch", "asinh": "bcdasinh", "acosh": "bcdacosh",
    "atanh": "bcdatanh", "acoth": "bcdacoth", "asech": "bcdasech", "acsch": "bcdacsch", "lgamma": "bcdlgamma",
}
BINARY = {"pow": "bcdpow", "hypot": "bcdhypot"}
OPERATORS = {"+": "bcdadd", "-": "bcdsub", "*": "bcdmul", "/": "bcddiv"}
SPECIAL = ["0", "1", "-1", "0.5", "2", "-2", "1e-9999", "-1e-9999", "9." + "9" * 57 + "e9999", "1e29", "1e-29"]


def arguments(rng, count, exponent):
    texts = list(SPECIAL)
    texts += [random_text(rng, rng.randint(1, 58), exponent) for _ in range(count)]
    values = [Decimal(t) for t in texts]
    # The saturated value with its marker, as a library result carries it.
    values.append(Decimal.from_record(bytes([0x20]) + values[8].record[1:]))
    return values


def library():
    lib = libdecima()
    for name in list(UNARY.values()) + ["bcdatan2", "bcdsub", "bcdmul", "bcddiv"] + list(BINARY.values()) + \
            list(OPERATORS.values()):
        getattr(lib, name).restype = None
    return lib


def call(lib, name, *values):
    r = Bcdnum()
    getattr(lib, name)(*(ctypes.byref(c_record(v)) for v in values), ctypes.byref(r))
    return from_c(r)


class LibraryBytes(TestCase):
    def setUp(self):
        super().setUp()
        decima.getcontext().rounding = decima.ROUND_LIBRARY
        decima.getcontext().clear_traps()
        self.lib = library()
        self.rng, self.seed = sweep_random(25)
        self.count = sweep_count(150)

    def assertBytes(self, got, want, what):
        self.assertEqual(got.record.hex(), want.record.hex(), f"{what} (seed {self.seed})")

    def test_functions(self):
        for name, c_name in UNARY.items():
            exponent = (-30, 4) if name in ("exp", "exp10", "sinh", "cosh", "tanh", "coth", "sech", "csch") \
                else (-60, 60)
            for x in arguments(self.rng, self.count, exponent):
                with self.subTest(name=name, x=str(x)):
                    self.assertBytes(getattr(decima, name)(x), call(self.lib, c_name, x), f"{name}({x})")

    def test_two_argument_functions_and_operators(self):
        import operator
        ops = {"+": operator.add, "-": operator.sub, "*": operator.mul, "/": operator.truediv}
        xs = arguments(self.rng, self.count, (-40, 40))
        ys = arguments(self.rng, self.count, (-40, 40))
        for x, y in zip(xs, ys):
            for name, c_name in BINARY.items():
                with self.subTest(name=name, x=str(x), y=str(y)):
                    self.assertBytes(getattr(decima, name)(x, y), call(self.lib, c_name, x, y), f"{name}({x}, {y})")
            for op, c_name in OPERATORS.items():
                with self.subTest(op=op, x=str(x), y=str(y)):
                    self.assertBytes(ops[op](x, y), call(self.lib, c_name, x, y), f"{x} {op} {y}")
            # ** with a Decimal exponent is bcdpow.
            self.assertBytes(x ** y, call(self.lib, "bcdpow", x, y), f"{x} ** {y}")

    def test_atan2_from_the_polar_angle(self):
        pi = Decimal.from_record(bytes((ctypes.c_ubyte * 32).in_dll(self.lib, "kpi")))
        two_pi = Decimal.from_record(bytes((ctypes.c_ubyte * 32).in_dll(self.lib, "k2pi")))
        for y, x in zip(arguments(self.rng, self.count, (-20, 20)), arguments(self.rng, self.count, (-20, 20))):
            with self.subTest(y=str(y), x=str(x)):
                if y == 0 and x == 0:
                    want = Decimal(0)
                else:
                    angle = call(self.lib, "bcdatan2", x, y)
                    want = call(self.lib, "bcdsub", angle, two_pi) if angle > pi else angle
                self.assertBytes(decima.atan2(y, x), want, f"atan2({y}, {x})")

    def test_integer_power_by_squaring(self):
        def squaring(base, n):
            r = Decimal(1)
            if n:
                r = base
                for bit in bin(n)[3:]:
                    r = call(self.lib, "bcdmul", r, r)
                    if bit == "1":
                        r = call(self.lib, "bcdmul", r, base)
            return r

        for x in arguments(self.rng, self.count // 5, (-5, 5)):
            for n in (0, 1, 2, 3, 7, 10, 31, 100, -1, -3, -12):
                if n < 0 and x == 0:
                    continue
                with self.subTest(x=str(x), n=n):
                    power = squaring(x, abs(n))
                    if n >= 0:
                        want = power
                    elif not power.is_overflow() and power != 0:
                        want = call(self.lib, "bcddiv", Decimal(1), power)
                    else:
                        want = squaring(call(self.lib, "bcddiv", Decimal(1), x), -n)
                    self.assertBytes(x ** n, want, f"{x} ** {n}")

    @unittest.skipUnless(os.environ.get("DECIMA_GAMMA_PROBE"), "DECIMA_GAMMA_PROBE names the probe of decprobe's gamma")
    def test_gamma_is_decprobes(self):
        values = arguments(self.rng, self.count, (-3, 2)) + [Decimal(n) for n in range(-5, 60)] + \
            [Decimal("0.5"), Decimal("-0.5"), Decimal("1e-30"), Decimal("-1e-30"), Decimal("170.5"), Decimal("1e5")]
        lines = "".join(v.record.hex() + "\n" for v in values)
        out = subprocess.run([os.environ["DECIMA_GAMMA_PROBE"]], input=lines, capture_output=True, text=True,
                             check=True).stdout.split()
        self.assertEqual(len(out), len(values))
        for x, want in zip(values, out):
            with self.subTest(x=str(x)):
                self.assertEqual(decima.gamma(x).record.hex(), want, f"gamma({x})")


if __name__ == "__main__":
    unittest.main()
