"""Decimal(): every type it takes, rounded once in the context's mode, with
the signals of bad text, NaN, the infinities and the range; records in and
out."""
import copy
import decimal
import numbers
import pickle
import unittest
from fractions import Fraction

import decima
from decima import Decimal, Inexact, InvalidOperation, Overflow, Underflow
from support import BCD_ERR, BCD_NEG, BCD_OVF, TestCase, evaluate, record, run_cases

ONES_59 = "1" * 59
MAX = "9." + "9" * 57 + "e+9999"
NAN = "NaN"


class FromText(TestCase):
    def test_text(self):
        cases = [
            ("0.1", "0.1", set()),
            (" \t1.5\n", "1.5", set()),
            ("-0", "0", set()),
            ("+12", "12", set()),
            (".5", "0.5", set()),
            ("5.", "5", set()),
            ("1.5E-3", "0.0015", set()),
            ("00012.5e-3", "0.0125", set()),
            ("1e9999", "1e+9999", set()),
            ("1e-9999", "1e-9999", set()),
            ("123456789012345678901234567890123456789012345678901234567.8",
             "123456789012345678901234567890123456789012345678901234567.8", set()),
            (ONES_59, "1." + "1" * 57 + "e+58", {Inexact}),
            ("0." + "0" * 100 + "25", "2.5e-101", set()),
            ("1e10000", MAX, {Overflow, Inexact}),
            ("-1e10000", "-" + MAX, {Overflow, Inexact}),
            ("1e-10000", "0", {Underflow, Inexact}),
            ("nan", NAN, {InvalidOperation}),
            ("-NaN", NAN, {InvalidOperation}),
            ("Infinity", MAX, {Overflow}),
            ("-inf", "-" + MAX, {Overflow}),
            ("", NAN, {InvalidOperation}),
            ("abc", NAN, {InvalidOperation}),
            ("1.2.3", NAN, {InvalidOperation}),
            ("1e", NAN, {InvalidOperation}),
            ("0x10", NAN, {InvalidOperation}),
            ("1 2", NAN, {InvalidOperation}),
            ("\u0661", NAN, {InvalidOperation}),  # an Arabic-Indic digit
        ]

        def check(text, shown, flags):
            value, raised = evaluate(Decimal, text)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)

    def test_long_text_rounds_once_in_each_mode(self):
        tie = "1." + "0" * 57 + "5"  # halfway between 1 and the next record
        above = tie + "000000000001"
        up = "1." + "0" * 56 + "1"
        cases = [
            (tie, decima.ROUND_HALF_EVEN, "1"), (tie, decima.ROUND_HALF_UP, up),
            (tie, decima.ROUND_DOWN, "1"), (tie, decima.ROUND_CEILING, up), (tie, decima.ROUND_FLOOR, "1"),
            ("-" + tie, decima.ROUND_CEILING, "-1"), ("-" + tie, decima.ROUND_FLOOR, "-" + up),
            (above, decima.ROUND_HALF_EVEN, up), (above, decima.ROUND_DOWN, "1"),
            # Under ROUND_LIBRARY text rounds halves away from zero.
            (tie, decima.ROUND_LIBRARY, up),
        ]

        def check(text, mode, shown):
            value, raised = evaluate(Decimal, text, rounding=mode)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, {Inexact})

        run_cases(self, cases, check)

    def test_traps_raise(self):
        cases = [("abc", InvalidOperation), ("nan", InvalidOperation), ("inf", Overflow), ("1e10000", Overflow)]
        for text, signal in cases:
            with self.subTest(text=text), self.assertRaises(signal):
                Decimal(text)
        with decima.localcontext() as ctx:
            ctx.traps[Inexact] = True
            with self.assertRaises(Inexact):
                Decimal(ONES_59)
        self.assertEqual(str(Decimal(ONES_59)), "1." + "1" * 57 + "e+58")


class FromNumbers(TestCase):
    def test_int(self):
        cases = [
            (0, "0", set()), (-1, "-1", set()), (2**63 - 1, str(2**63 - 1), set()),
            (-2**63, str(-2**63), set()), (2**64, str(2**64), set()),
            (10**57, "1" + "0" * 57, set()), (10**58, "1e+58", set()),
            (10**58 + 1, "1e+58", {Inexact}), (10**58 + 5, "1e+58", {Inexact}), (10**58 + 15, "1." + "0" * 56 + "2e+58", {Inexact}),
            (-(10**100 + 10**50), "-1." + "0" * 49 + "1e+100", set()),
            (3**200, "2.656139888758747693387813220357796268292334526533944959746e+95", {Inexact}),
            (10**9999 * 9, "9e+9999", set()), (10**10000, MAX, {Overflow, Inexact}),
            (True, "1", set()),
        ]

        def check(n, shown, flags):
            value, raised = evaluate(Decimal, n)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)

    def test_huge_int_rounds_once_in_each_mode(self):
        # 10^70 + 10^12 + 1 lies just above 10^70: only the upward mode moves.
        n = 10**70 + 10**12 + 1
        up = "1." + "0" * 56 + "1e+70"
        for mode, shown in [(decima.ROUND_HALF_EVEN, "1e+70"), (decima.ROUND_CEILING, up),
                            (decima.ROUND_FLOOR, "1e+70"), (decima.ROUND_DOWN, "1e+70")]:
            with self.subTest(mode=mode):
                self.assertEqual(str(evaluate(Decimal, n, rounding=mode)[0]), shown)
                self.assertEqual(str(evaluate(Decimal, -n, rounding=mode)[0]),
                                 "-" + (up if mode == decima.ROUND_FLOOR else "1e+70"))

    def test_float(self):
        cases = [
            (0.1, "0.1000000000000000055511151231257827021181583404541015625", set()),
            (-0.0, "0", set()),
            (1.5, "1.5", set()),
            (2.0**-1074, "4.940656458412465441765687928682213723650598026143247644256e-324", {Inexact}),
            (1e300, "1.000000000000000052504760255204420248704468581108159154916e+300", {Inexact}),
            (float("nan"), NAN, {InvalidOperation}),
            (float("inf"), MAX, {Overflow}),
            (float("-inf"), "-" + MAX, {Overflow}),
        ]

        def check(f, shown, flags):
            value, raised = evaluate(Decimal, f)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)
        self.assertEqual(Decimal.from_float(0.5), Decimal("0.5"))
        with self.assertRaises(TypeError):
            Decimal.from_float("0.5")

    def test_decimal_module_values(self):
        D = decimal.Decimal
        long = D("1." + "0" * 57 + "5000")
        cases = [
            (D("1.23E+5"), "123000", set()),
            (D("-0.000"), "0", set()),
            (D("1E-10005"), "0", {Underflow, Inexact}),
            (D("5E+9999"), "5e+9999", set()),
            (D("1E+10000"), MAX, {Overflow, Inexact}),
            (long, "1", {Inexact}),
            (long.copy_negate(), "-1", {Inexact}),
            (D("0." + "3" * 200), "0." + "3" * 58, {Inexact}),
            (D("NaN"), NAN, {InvalidOperation}),
            (D("sNaN"), NAN, {InvalidOperation}),
            (D("-Infinity"), "-" + MAX, {Overflow}),
        ]

        def check(d, shown, flags):
            value, raised = evaluate(Decimal, d)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)
        self.assertEqual(str(evaluate(Decimal, long, rounding=decima.ROUND_HALF_UP)[0]), "1." + "0" * 56 + "1")

    def test_fraction(self):
        cases = [
            (Fraction(1, 4), decima.ROUND_HALF_EVEN, "0.25", set()),
            (Fraction(1, 3), decima.ROUND_HALF_EVEN, "0." + "3" * 58, {Inexact}),
            (Fraction(2, 3), decima.ROUND_HALF_EVEN, "0." + "6" * 57 + "7", {Inexact}),
            (Fraction(2, 3), decima.ROUND_DOWN, "0." + "6" * 58, {Inexact}),
            (Fraction(-2, 3), decima.ROUND_CEILING, "-0." + "6" * 58, {Inexact}),
            (Fraction(1, 10**10001), decima.ROUND_CEILING, "1e-9999", {Underflow, Inexact}),
            (Fraction(10**10000, 3), decima.ROUND_DOWN, "3." + "3" * 57 + "e+9999", {Inexact}),
        ]

        def check(f, mode, shown, flags):
            value, raised = evaluate(Decimal, f, rounding=mode)
            self.assertEqual(str(value), shown)
            self.assertEqual(raised, flags)

        run_cases(self, cases, check)

    def test_other_types_are_refused(self):
        for value in ([], None, 1j, b"1", object()):
            with self.subTest(value=value), self.assertRaises(TypeError):
                Decimal(value)

    def test_default_and_copy(self):
        self.assertEqual(Decimal().record, bytes(32))
        x = Decimal("2.5")
        self.assertIs(Decimal(x), x)
        self.assertEqual(Decimal(value="7"), 7)


class Records(TestCase):
    def test_round_trip(self):
        for text in ["0", "1", "-2.5e-300", "9.999e9999", "3.141592653589793238462643383279502884197169399375105820975"]:
            with self.subTest(text=text):
                x = Decimal(text)
                self.assertEqual(len(x.record), 32)
                self.assertEqual(Decimal.from_record(x.record).record, x.record)
        self.assertEqual(Decimal("-2.5e-3").record.hex()[:6], "c00003")  # BCD_NEG | BCD_EXPNEG, exponent 3
        self.assertEqual(Decimal.from_record(bytearray(Decimal("1.5").record)), Decimal("1.5"))

    def test_markers(self):
        overflow = record("9." + "9" * 57 + "e9999", BCD_OVF)
        self.assertTrue(overflow.is_overflow())
        self.assertEqual(str(overflow), MAX)  # the digits, marker not shown
        self.assertEqual(overflow, Decimal(MAX))
        invalid = Decimal.from_record(bytes([BCD_ERR]) + bytes(31))
        malformed = Decimal.from_record(bytes([0, 0, 0, 0x1A]) + bytes(28))  # a nibble above 9
        leading_zero = Decimal.from_record(bytes([0, 0, 0, 0x01]) + bytes(28))  # d0 = 0, d1 != 0
        for nan in (invalid, malformed, leading_zero):
            with self.subTest(record=nan.record.hex()):
                self.assertTrue(nan.is_nan())
                self.assertEqual(str(nan), "NaN")
                self.assertEqual(repr(nan), "Decimal('NaN')")
                self.assertNotEqual(nan, nan)
                self.assertFalse(nan == 0)
                with self.assertRaises(InvalidOperation):
                    nan < 1
                with self.assertRaises(InvalidOperation):
                    nan + 1
        # Zero is its leading byte: whatever follows, and BCD_NEG, it is zero.
        self.assertEqual(Decimal.from_record(bytes([BCD_NEG, 0x12, 0x34, 0]) + bytes([0x55] * 28)), 0)

    def test_bad_length(self):
        for data in (b"", bytes(31), bytes(33)):
            with self.subTest(size=len(data)), self.assertRaises(ValueError):
                Decimal.from_record(data)
        with self.assertRaises(TypeError):
            Decimal.from_record("x" * 32)

    def test_untrapped_results_are_marked(self):
        with decima.localcontext(traps=[]):
            self.assertTrue((Decimal(1) / 0).is_overflow())
            self.assertTrue(Decimal("nan").is_nan())
            self.assertTrue((Decimal(-1)).sqrt().is_nan())


class Money(Decimal):
    """A subclass, for the protocols' test."""


class Protocols(TestCase):
    def test_pickle_and_copy_keep_the_record(self):
        values = [Decimal("2.5"), Decimal("-1e-9999"), record("9." + "9" * 57 + "e9999", BCD_OVF),
                  Decimal.from_record(bytes([BCD_ERR]) + bytes(31))]
        for x in values:
            with self.subTest(x=x.record.hex()):
                for protocol in range(2, pickle.HIGHEST_PROTOCOL + 1):
                    self.assertEqual(pickle.loads(pickle.dumps(x, protocol)).record, x.record)
                self.assertIs(copy.copy(x), x)
                self.assertIs(copy.deepcopy(x), x)

    def test_numbers_and_subclasses(self):
        self.assertIsInstance(Decimal(1), numbers.Number)
        self.assertNotIsInstance(Decimal(1), numbers.Real)  # as decimal's Decimal

        m = Money("1.25")
        self.assertIs(type(m), Money)
        self.assertIs(type(Money.from_record(m.record)), Money)
        self.assertIs(type(pickle.loads(pickle.dumps(m))), Money)
        self.assertIs(type(m + 1), Decimal)
        self.assertIs(type(+m), Decimal)
        self.assertEqual(m, Decimal("1.25"))
        self.assertEqual(hash(m), hash(Decimal("1.25")))
        with self.assertRaises(AttributeError):
            Decimal(1).record = bytes(32)


if __name__ == "__main__":
    unittest.main()
