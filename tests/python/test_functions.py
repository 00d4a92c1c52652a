"""The module's functions: exact cases, poles and domain errors with their
signals, the arguments they take, log with a base, fma, factorial, the
constants."""
import decimal
import math
import unittest
from fractions import Fraction

import decima
from decima import Decimal, DivisionByZero, Inexact, InvalidOperation, Overflow
from support import TestCase, evaluate, has_twin, run_cases

MAX = "9." + "9" * 57 + "e+9999"
PI = "3.141592653589793238462643383279502884197169399375105820975"


class SpecialValues(TestCase):
    def test_exact_cases(self):
        # (function, arguments, exact result); the last column names the
        # twin whose exactness the row needs (libdecima's own function is not
        # exact there), None where the library's is exact too.
        cases = [
            ("sqrt", ("4",), "2", None), ("sqrt", ("0.0625",), "0.25", None), ("sqrt", ("0",), "0", None),
            ("exp", ("0",), "1", None), ("ln", ("1",), "0", None),
            ("log10", ("1000",), "3", "log10"), ("log10", ("1e-300",), "-300", "log10"),
            ("exp10", ("3",), "1000", "exp10"), ("pow", ("2", "3"), "8", "pow"), ("pow", ("4", "0.5"), "2", "pow"),
            ("pow", ("0", "0"), "1", None), ("hypot", ("3", "4"), "5", None), ("hypot", ("0", "-7"), "7", None),
            ("sin", ("0",), "0", None), ("cos", ("0",), "1", None), ("tan", ("0",), "0", None),
            ("atan", ("0",), "0", None), ("asin", ("0",), "0", None), ("acos", ("1",), "0", None),
            ("sinh", ("0",), "0", None), ("cosh", ("0",), "1", None), ("tanh", ("0",), "0", None),
            ("asinh", ("0",), "0", None), ("acosh", ("1",), "0", None), ("atanh", ("0",), "0", None),
            ("atan2", ("0", "0"), "0", None), ("atan2", ("0", "5"), "0", None),
            ("lgamma", ("1",), "0", None), ("lgamma", ("2",), "0", None),
            ("gamma", ("5",), "24", None), ("gamma", ("1",), "1", None),
            ("fmod", ("7.5", "2"), "1.5", None), ("fmod", ("-7.5", "2"), "-1.5", None),
            ("remainder", ("7.5", "2"), "-0.5", None), ("remainder", ("5", "2"), "1", None),
        ]

        def check(name, args, shown, needs):
            if needs is not None and not has_twin(needs):
                self.skipTest(f"{needs}: twin not landed")
            value, raised = evaluate(getattr(decima, name), *map(Decimal, args))
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, set())

        run_cases(self, cases, check)

    def test_poles_and_domain_errors(self):
        # (function, arguments, signal, result where the row's twin gives it)
        cases = [
            ("sqrt", ("-1",), InvalidOperation, "NaN"),
            ("ln", ("0",), DivisionByZero, "-" + MAX), ("ln", ("-1",), InvalidOperation, "NaN"),
            ("log10", ("0",), DivisionByZero, "-" + MAX), ("log10", ("-2",), InvalidOperation, "NaN"),
            ("pow", ("0", "-1"), DivisionByZero, MAX), ("pow", ("-8", "0.5"), InvalidOperation, "NaN"),
            ("cot", ("0",), DivisionByZero, MAX), ("csc", ("0",), DivisionByZero, MAX),
            ("coth", ("0",), DivisionByZero, MAX), ("csch", ("0",), DivisionByZero, MAX),
            ("asin", ("1.5",), InvalidOperation, "NaN"), ("acos", ("-2",), InvalidOperation, "NaN"),
            ("asec", ("0.5",), InvalidOperation, "NaN"), ("acsc", ("0.5",), InvalidOperation, "NaN"),
            ("acosh", ("0.5",), InvalidOperation, "NaN"), ("atanh", ("2",), InvalidOperation, "NaN"),
            ("atanh", ("1",), DivisionByZero, MAX), ("atanh", ("-1",), DivisionByZero, "-" + MAX),
            ("acoth", ("0.5",), InvalidOperation, "NaN"), ("acoth", ("-1",), DivisionByZero, "-" + MAX),
            # asech 0 is a pole of the twin, a domain error of the library's.
            ("asech", ("0",), DivisionByZero if has_twin("asech") else InvalidOperation, MAX),
            ("asech", ("2",), InvalidOperation, "NaN"),
            ("acsch", ("0",), DivisionByZero, MAX),
            ("lgamma", ("0",), DivisionByZero, MAX), ("lgamma", ("-3",), DivisionByZero, MAX),
            ("gamma", ("0",), DivisionByZero, MAX), ("gamma", ("-2",), DivisionByZero, MAX),
            ("fmod", ("1", "0"), InvalidOperation, "NaN"), ("remainder", ("1", "0"), InvalidOperation, "NaN"),
        ]

        def check(name, args, signal, shown):
            fn = getattr(decima, name)
            value, raised = evaluate(fn, *map(Decimal, args))
            self.assertEqual(raised, {signal})
            if has_twin(name):
                self.assertEqual(str(value), shown)
            with self.assertRaises(signal):
                fn(*args)

        run_cases(self, cases, check)

    def test_an_invalid_argument_stays_invalid(self):
        nan = Decimal.from_record(bytes([0x02]) + bytes(31))
        for name in ("sqrt", "exp", "ln", "sin", "atanh", "lgamma", "gamma"):
            with self.subTest(name=name):
                value, raised = evaluate(getattr(decima, name), nan)
                self.assertTrue(value.is_nan())
                self.assertEqual(raised, {InvalidOperation})

    def test_atan2_range(self):
        cases = [(1, 1), (1, -1), (-1, -1), (-1, 1), (0, -1), (-1, 0), (1, 0), (1e-300, -1)]
        if has_twin("atan2"):
            # The library's angle of (-1, -1e-300), pi + 1e-300, rounds to pi
            # itself and so stays there: only the twin gives -pi + 1e-300.
            cases.append((-1e-300, -1))
        for y, x in cases:
            with self.subTest(y=y, x=x):
                got = decima.atan2(y, x)
                self.assertAlmostEqual(float(got), math.atan2(y, x), places=14)
                # (-pi, pi], where the rounded result may be pi rounded.
                self.assertTrue(-decima.pi <= got <= decima.pi)
        value, raised = evaluate(decima.atan2, 0, -1)
        self.assertEqual(raised, {Inexact} if has_twin("atan2") else set())
        if has_twin("atan2"):
            self.assertEqual(str(value), PI)


class Arguments(TestCase):
    def test_anything_decimal_takes(self):
        for arg in (4, "4", 4.0, Fraction(16, 4), decimal.Decimal(4), Decimal(4), True * 4):
            with self.subTest(arg=arg):
                self.assertEqual(str(decima.sqrt(arg)), "2")
        self.assertEqual(str(decima.sqrt(Fraction(1, 4))), "0.5")
        for bad in ([], None, "four", 1j):
            with self.subTest(bad=bad), self.assertRaises((TypeError, InvalidOperation)):
                decima.sqrt(bad)
        with self.assertRaises(TypeError):
            decima.hypot(1)
        with self.assertRaises(TypeError):
            decima.sin(1, 2)

    def test_method_forms(self):
        x = Decimal("2.25")
        self.assertEqual(x.sqrt(), decima.sqrt(x))
        self.assertEqual(x.exp().record, decima.exp(x).record)
        self.assertEqual(x.ln().record, decima.ln(x).record)
        self.assertEqual(x.log10().record, decima.log10(x).record)

    def test_log(self):
        x = Decimal("123.456")
        self.assertEqual(decima.log(x).record, decima.ln(x).record)
        self.assertEqual(decima.log(x, 10).record, decima.log10(x).record)
        self.assertEqual(decima.log(x, decima.e).record, decima.ln(x).record)
        with decima.localcontext():
            want = decima.ln(x) / decima.ln(2)
        self.assertEqual(decima.log(x, 2).record, want.record)
        with self.assertRaises(DivisionByZero):
            decima.log(5, 1)
        with self.assertRaises(TypeError):
            decima.log(1, 2, 3)

    def test_fma_rounds_once(self):
        a = Decimal("1." + "0" * 56 + "1")  # 1 + 1e-57
        exact = "2." + "0" * 56 + "1e-57"  # a*a - 1 = 2e-57 + 1e-114
        value, raised = evaluate(decima.fma, a, a, -1)
        self.assertEqual((str(value), raised), (exact, set()))
        self.assertEqual(str(a * a - 1), "2e-57")  # two roundings
        self.assertEqual(str(decima.fma(2, 3, 4)), "10")

    def test_factorial(self):
        cases = [(0, "1"), (1, "1"), (5, "120"), (20, "2432902008176640000"),
                 (25, "15511210043330985984000000"), (40, "815915283247897734345611269596115894272000000000")]
        for n, shown in cases:
            with self.subTest(n=n):
                self.assertEqual(str(decima.factorial(n)), shown)
                self.assertEqual(decima.factorial(n), math.factorial(n))
        with self.assertRaises(ValueError):
            decima.factorial(-1)
        for bad in (2.0, Decimal(2), "2"):
            with self.subTest(bad=bad), self.assertRaises(TypeError):
                decima.factorial(bad)
        with self.assertRaises(Overflow):
            decima.factorial(4000)
        value, raised = evaluate(decima.factorial, 60)
        self.assertEqual(raised, {Inexact} if has_twin("gamma") else set())
        self.assertEqual(str(value).replace(".", "")[:25], str(math.factorial(60))[:25])

    def test_constants(self):
        self.assertEqual(str(decima.pi), PI)
        self.assertEqual(str(decima.e), "2.718281828459045235360287471352662497757247093699959574967")
        for name in ("pi", "e", "ln2", "ln10", "euler"):
            with self.subTest(name=name):
                value = getattr(decima, name)
                self.assertIsInstance(value, Decimal)
                self.assertEqual(len(str(value).replace(".", "").lstrip("0")), 58)
        self.assertEqual(decima.ln2, Decimal("0.6931471805599453094172321214581765680755001343602552541207"))


if __name__ == "__main__":
    unittest.main()
