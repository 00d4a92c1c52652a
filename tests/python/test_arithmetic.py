"""The operators: + - * / // % ** and the signs, with Decimal, int and
decimal.Decimal on either side, each result rounded once; conversions to
int and float, round(), math.floor/ceil/trunc."""
import decimal
import math
import operator
import unittest
from fractions import Fraction

import decima
from decima import Decimal, DivisionByZero, Inexact, InvalidOperation, Overflow, Underflow
from support import TestCase, evaluate, run_cases

THIRD = "0." + "3" * 58
MAX = "9." + "9" * 57 + "e+9999"
UP_58 = "1." + "0" * 56 + "1e+58"  # 10^58 + 10
OPS = {"+": operator.add, "-": operator.sub, "*": operator.mul, "/": operator.truediv,
       "//": operator.floordiv, "%": operator.mod, "**": operator.pow}


class Operators(TestCase):
    def test_decimals(self):
        cases = [
            ("0.1", "+", "0.2", "0.3", set()),
            ("1", "-", "1", "0", set()),
            ("1.5", "*", "-4", "-6", set()),
            ("1", "/", "3", THIRD, {Inexact}),
            ("1", "/", "8", "0.125", set()),
            ("9.9e9999", "*", "10", MAX, {Overflow, Inexact}),
            ("1e-9999", "/", "10", "0", {Underflow, Inexact}),
            ("1", "/", "0", MAX, {DivisionByZero}),
            ("-1", "/", "0", "-" + MAX, {DivisionByZero}),
            ("0", "/", "0", "NaN", {InvalidOperation}),
            ("2", "**", "0.5", "1.414213562373095048801688724209698078569671875376948073176", None),
        ]

        def check(a, op, b, shown, flags):
            value, raised = evaluate(OPS[op], Decimal(a), Decimal(b))
            if flags is None:  # the power's twin may not have landed: its digits only
                self.assertEqual(str(value)[:40], shown[:40])
                return
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)

    def test_modes(self):
        cases = [
            ("1", "/", "3", decima.ROUND_DOWN, THIRD),
            ("1", "/", "3", decima.ROUND_CEILING, "0." + "3" * 57 + "4"),
            ("-1", "/", "3", decima.ROUND_CEILING, "-" + THIRD),
            ("-1", "/", "3", decima.ROUND_FLOOR, "-0." + "3" * 57 + "4"),
            ("2", "/", "3", decima.ROUND_HALF_UP, "0." + "6" * 57 + "7"),
            ("1e58", "+", "5", decima.ROUND_HALF_EVEN, "1e+58"),
            ("1e58", "+", "5", decima.ROUND_HALF_UP, UP_58),
            ("9.9e9999", "*", "10", decima.ROUND_DOWN, MAX),
            ("1e-9999", "/", "10", decima.ROUND_CEILING, "1e-9999"),
        ]

        def check(a, op, b, mode, shown):
            self.assertEqual(str(evaluate(OPS[op], Decimal(a), Decimal(b), rounding=mode)[0]), shown)

        run_cases(self, cases, check)

    def test_traps(self):
        cases = [("1", "/", "0", DivisionByZero), ("0", "/", "0", InvalidOperation),
                 ("9e9999", "*", "9", Overflow), ("1", "//", "0", DivisionByZero), ("1", "%", "0", InvalidOperation)]
        for a, op, b, signal in cases:
            with self.subTest(op=op, a=a, b=b), self.assertRaises(signal):
                OPS[op](Decimal(a), Decimal(b))
        with self.assertRaises(ZeroDivisionError):
            Decimal(1) / 0
        self.assertTrue(issubclass(Overflow, Inexact) and issubclass(Underflow, Inexact))
        self.assertTrue(issubclass(InvalidOperation, ArithmeticError))

    def test_mixed_operands(self):
        D = decimal.Decimal
        cases = [
            (Decimal("1.5"), "+", 2, "3.5"),
            (2, "-", Decimal("0.5"), "1.5"),
            (3, "*", Decimal("0.1"), "0.3"),
            (1, "/", Decimal(4), "0.25"),
            (Decimal("0.1"), "+", D("0.2"), "0.3"),
            (D("0.2"), "-", Decimal("0.1"), "0.1"),
            (7, "//", Decimal(2), "3"),
            (7, "%", Decimal(2), "1"),
            (2, "**", Decimal(10), None),
            # Operands without a record: the exact result, rounded once (the
            # operand rounded first would give 1e+58).
            (10**58 + 4, "+", Decimal("1.5"), UP_58),
            (Decimal("1.5"), "+", 10**58 + 4, UP_58),
            (D("1" + "0" * 57 + "4"), "+", Decimal("1.5"), UP_58),
            (10**80, "/", Decimal(3), "3." + "3" * 57 + "e+79"),
            (10**80 + 7, "%", Decimal(10), "7"),
            (10**70, "//", Decimal("1e20"), "1" + "0" * 50),
            (Decimal(1), "-", 10**70, "-1e+70"),
            (Decimal("1e-3000"), "*", 10**3010, "10000000000"),
        ]

        def check(a, op, b, shown):
            value = OPS[op](a, b)
            self.assertIs(type(value), Decimal)
            if shown is not None:
                self.assertEqual(str(value), shown)

        run_cases(self, cases, check)
        with self.assertRaises(InvalidOperation):
            10**70 // Decimal(10)  # an integer quotient of 70 digits
        with self.assertRaises(InvalidOperation):
            Decimal(1) + D("NaN")

    def test_other_operand_types_are_refused(self):
        for other in (1.5, Fraction(1, 2), 1j, "1", None):
            for op in ("+", "-", "*", "/", "//", "%", "**"):
                with self.subTest(other=other, op=op):
                    with self.assertRaises(TypeError):
                        OPS[op](Decimal(1), other)
                    with self.assertRaises(TypeError):
                        OPS[op](other, Decimal(1))
        with self.assertRaises(TypeError):
            pow(Decimal(2), 3, 5)

    def test_floor_division_and_remainder(self):
        # As decimal's Decimal: // truncates toward zero, % takes the
        # dividend's sign.
        cases = [("7", "2", "3", "1"), ("-7", "2", "-3", "-1"), ("7", "-2", "-3", "1"), ("-7", "-2", "3", "-1"),
                 ("7.5", "2", "3", "1.5"), ("0.3", "0.1", "3", "0"), ("1e-9999", "3", "0", "1e-9999"),
                 ("1e57", "7", str(10**57 // 7), str(10**57 % 7))]

        def check(a, b, quotient, rest):
            q, r = divmod(Decimal(a), Decimal(b))
            self.assertEqual((str(q), str(r)), (quotient, rest))
            self.assertEqual((str(Decimal(a) // Decimal(b)), str(Decimal(a) % Decimal(b))), (quotient, rest))
            want = decimal.Context(prec=58).divmod(decimal.Decimal(a), decimal.Decimal(b))
            self.assertEqual(q, want[0])
            self.assertEqual(r, want[1])

        run_cases(self, cases, check)
        # An integer quotient beyond 58 digits has no record; the remainder
        # is still exact.
        with self.assertRaises(InvalidOperation):
            Decimal("1e60") // 3
        self.assertEqual(Decimal("1e60") % 3, 1)
        value, raised = evaluate(operator.floordiv, Decimal("1e60"), Decimal(3))
        self.assertTrue(value.is_nan())
        self.assertEqual(raised, {InvalidOperation})
        self.assertEqual(evaluate(operator.floordiv, Decimal(1), Decimal(3))[1], set())

    def test_integer_powers(self):
        cases = [("2", 3, "8"), ("2", -1, "0.5"), ("1.1", 2, "1.21"), ("-2", 3, "-8"), ("10", -3, "0.001"),
                 ("5", 0, "1"), ("0", 0, "1"), ("0", 5, "0")]

        def check(base, n, shown):
            self.assertEqual(str(Decimal(base) ** n), shown)

        run_cases(self, cases, check)
        with self.assertRaises(DivisionByZero):
            Decimal(0) ** -1
        value, raised = evaluate(operator.pow, Decimal(10), 10000)
        self.assertEqual(str(value), MAX)
        self.assertIn(Overflow, raised)

    def test_signs(self):
        self.assertEqual(str(-Decimal("2.5")), "-2.5")
        self.assertEqual((-Decimal(0)).record, bytes(32))
        self.assertEqual(str(abs(Decimal("-2.5"))), "2.5")
        x = Decimal("3")
        self.assertIs(+x, x)
        nan = Decimal.from_record(bytes([0x02]) + bytes(31))
        self.assertTrue((-nan).is_nan())
        self.assertTrue(abs(nan).is_nan())


class Conversions(TestCase):
    def test_to_int_and_float(self):
        cases = [("2.7", 2, 2.7), ("-2.7", -2, -2.7), ("1e30", 10**30, 1e30), ("0", 0, 0.0),
                 ("1e-9999", 0, 0.0), ("1e9999", 10**9999, math.inf), ("-1e400", -10**400, -math.inf),
                 ("0.1", 0, 0.1), ("123456789012345678901234567890.5", 123456789012345678901234567890,
                                   1.2345678901234568e29)]

        def check(text, integer, f):
            self.assertEqual(int(Decimal(text)), integer)
            self.assertEqual(math.trunc(Decimal(text)), integer)
            self.assertEqual(float(Decimal(text)), f)

        run_cases(self, cases, check)
        nan = Decimal.from_record(bytes([0x02]) + bytes(31))
        self.assertTrue(math.isnan(float(nan)))
        with self.assertRaises(ValueError):
            int(nan)
        self.assertTrue(bool(nan))
        self.assertFalse(bool(Decimal(0)))

    def test_floor_ceil_round(self):
        cases = [("2.5", 2, 3, 2), ("3.5", 3, 4, 4), ("-2.5", -3, -2, -2), ("-0.5", -1, 0, 0), ("7", 7, 7, 7),
                 ("0.5000000000000000001", 0, 1, 1), ("1e50", 10**50, 10**50, 10**50)]

        def check(text, floor, ceil, rounded):
            x = Decimal(text)
            self.assertEqual((math.floor(x), math.ceil(x), round(x)), (floor, ceil, rounded))
            self.assertIs(type(round(x)), int)

        run_cases(self, cases, check)

    def test_round_to_places(self):
        cases = [
            ("1234.5678", 2, decima.ROUND_HALF_EVEN, "1234.57", {Inexact}),
            ("1234.5678", 0, decima.ROUND_HALF_EVEN, "1235", {Inexact}),
            ("1234.5678", -2, decima.ROUND_HALF_EVEN, "1200", {Inexact}),
            ("1234.5678", -4, decima.ROUND_HALF_EVEN, "0", {Inexact}),
            ("1234.5678", -4, decima.ROUND_CEILING, "10000", {Inexact}),
            ("5000", -4, decima.ROUND_HALF_EVEN, "0", {Inexact}),
            ("5000", -4, decima.ROUND_HALF_UP, "10000", {Inexact}),
            ("0.125", 2, decima.ROUND_HALF_EVEN, "0.12", {Inexact}),
            ("0.125", 2, decima.ROUND_HALF_UP, "0.13", {Inexact}),
            ("-0.125", 2, decima.ROUND_FLOOR, "-0.13", {Inexact}),
            ("0.125", 2, decima.ROUND_LIBRARY, "0.13", {Inexact}),
            ("1.5", 5, decima.ROUND_HALF_EVEN, "1.5", set()),
            ("1e50", 10, decima.ROUND_HALF_EVEN, "NaN", {InvalidOperation}),  # 61 digits
            ("1", -10000, decima.ROUND_CEILING, MAX, {Overflow, Inexact}),
        ]

        def check(text, places, mode, shown, flags):
            value, raised = evaluate(round, Decimal(text), places, rounding=mode)
            self.assertEqual((str(value), raised), (shown, flags))

        run_cases(self, cases, check)
        with self.assertRaises(TypeError):
            round(Decimal(1), 1.5)

    def test_integer_ratio(self):
        cases = [("0", (0, 1)), ("2.5", (5, 2)), ("-0.125", (-1, 8)), ("1e3", (1000, 1)), ("0.3", (3, 10))]
        for text, ratio in cases:
            with self.subTest(text=text):
                self.assertEqual(Decimal(text).as_integer_ratio(), ratio)
                self.assertEqual(Fraction(*ratio), Fraction(str(Decimal(text))))


if __name__ == "__main__":
    unittest.main()
