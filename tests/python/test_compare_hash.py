"""Comparisons and hashes across the numeric tower: exact against int,
float, Fraction and decimal.Decimal as those compare with each other, equal
values hashing alike, NaN unordered."""
import decimal
import math
import unittest
from fractions import Fraction

import decima
from decima import Decimal, InvalidOperation
from support import TestCase, run_cases

D = decimal.Decimal
NAN = Decimal.from_record(bytes([0x02]) + bytes(31))
# 1 and the record just below it: bcdcmp's 58-digit difference calls them
# equal, the exact order does not.
BELOW_ONE = "0." + "9" * 58


class Comparisons(TestCase):
    def test_exact_order(self):
        # (Decimal text, other, sign of Decimal - other)
        cases = [
            ("1", 1, 0), ("1", 2, -1), ("-1", -2, 1), ("0", 0, 0), ("1e58", 10**58, 0),
            ("1e58", 10**58 + 1, -1), ("1e70", 10**70 - 1, 1), ("-1e70", -10**70 - 1, 1),
            ("0.1", 0.1, -1), ("0.5", 0.5, 0), ("1e400", 1e308, 1), ("1", math.inf, -1), ("-1e9999", -math.inf, 1),
            ("0.5", Fraction(1, 2), 0), ("0." + "3" * 58, Fraction(1, 3), -1), ("-0.25", Fraction(-1, 4), 0),
            ("0.1", D("0.1"), 0), ("0.1", D("0.10000000000000000000000000000000000000000000000000000000001"), -1),
            ("1", D("Infinity"), -1), ("1", D("-Infinity"), 1),
            (BELOW_ONE, 1, -1), (BELOW_ONE, Decimal(1), -1),
            ("1e-9999", 0, 1), ("-1e-9999", 0, -1),
        ]

        def check(text, other, sign):
            x = Decimal(text)
            self.assertEqual((x < other, x <= other, x == other, x != other, x > other, x >= other),
                             (sign < 0, sign <= 0, sign == 0, sign != 0, sign > 0, sign >= 0))
            # The reflected forms.
            self.assertEqual((other > x, other == x, other < x), (sign < 0, sign == 0, sign > 0))

        run_cases(self, cases, check)

    def test_nan_is_unordered(self):
        others = [NAN, Decimal(1), 1, 1.5, Fraction(1, 2), D(1), math.nan, D("NaN")]
        for other in others:
            with self.subTest(other=other):
                self.assertFalse(NAN == other)
                self.assertTrue(NAN != other)
                with self.assertRaises(InvalidOperation):
                    NAN < other
        for other in (math.nan, D("NaN")):
            with self.subTest(other=other):
                self.assertFalse(Decimal(1) == other)
                with self.assertRaises(InvalidOperation):
                    Decimal(1) <= other
        with decima.localcontext(traps=[]) as ctx:
            self.assertFalse(NAN < 1)
            self.assertFalse(NAN >= 1)
            self.assertTrue(ctx.flags[InvalidOperation])

    def test_unrelated_types(self):
        self.assertFalse(Decimal(1) == "1")
        self.assertTrue(Decimal(1) != None)  # noqa: E711
        for other in ("1", None, 1j, [1]):
            with self.subTest(other=other), self.assertRaises(TypeError):
                Decimal(1) < other

    def test_sorting_and_containers(self):
        values = [Decimal("2.5"), 1, Fraction(7, 3), 2.25, D("2.4")]
        self.assertEqual(sorted(values), [1, 2.25, Fraction(7, 3), D("2.4"), Decimal("2.5")])
        self.assertEqual(max(Decimal(1), Decimal(BELOW_ONE)), 1)
        self.assertIn(Decimal("0.5"), {0.5})
        self.assertEqual({Decimal(2): "two"}[2], "two")


class Hashes(TestCase):
    def test_equal_values_hash_alike(self):
        cases = [
            ("0", [0, 0.0, Fraction(0), D(0)]),
            ("1", [1, 1.0, Fraction(1), D("1.000")]),
            ("-7", [-7, -7.0, D(-7)]),
            ("0.5", [0.5, Fraction(1, 2), D("0.5")]),
            ("-0.125", [-0.125, Fraction(-1, 8), D("-0.125")]),
            ("0.1", [Fraction(1, 10), D("0.1")]),
            ("1e58", [10**58, Fraction(10**58), D("1E+58")]),
            ("1.5e300", [15 * 10**299, D("1.5E300")]),
            ("1e-300", [Fraction(1, 10**300), D("1E-300")]),
            ("2.5e-9999", [Fraction(25, 10**10000), D("2.5E-9999")]),
            ("-9.999e9999", [D("-9.999E+9999")]),
            ("123456789012345678901234567890123456789.0123456789012345678",
             [D("123456789012345678901234567890123456789.0123456789012345678")]),
        ]

        def check(text, others):
            x = Decimal(text)
            for other in others:
                self.assertEqual(x, other)
                self.assertEqual(hash(x), hash(other), other)

        run_cases(self, cases, check)

    def test_hash_of_nan_and_markers(self):
        self.assertEqual(hash(NAN), hash(NAN))
        overflow = Decimal.from_record(bytes([0x20]) + Decimal("9.9e9999").record[1:])
        self.assertEqual(hash(overflow), hash(Decimal("9.9e9999")))
        self.assertEqual(hash(Decimal(-1)), -2)  # as hash(-1)


if __name__ == "__main__":
    unittest.main()
