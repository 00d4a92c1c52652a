"""str, repr and format(): the shortest exact text, and the decimal module's
format mini-language in the context's mode."""
import doctest
import pathlib
import re
import unittest

import decima
from decima import Decimal
from support import TestCase, run_cases

NAN = Decimal.from_record(bytes([0x02]) + bytes(31))


class Text(TestCase):
    def test_str_and_repr(self):
        cases = [
            ("0", "0"), ("-0.0", "0"), ("-2.50", "-2.5"), ("100", "100"),
            ("1e-6", "0.000001"), ("1.5e-6", "0.0000015"), ("1e-7", "1e-07"), ("-2.5e-7", "-2.5e-07"),
            ("1e57", "1" + "0" * 57), ("1e58", "1e+58"), ("1.25e+100", "1.25e+100"),
            ("1e-9999", "1e-9999"), ("-9.99e9999", "-9.99e+9999"),
            ("12345678901234567890123456789012345678901234567890123456.78",
             "12345678901234567890123456789012345678901234567890123456.78"),
        ]

        def check(text, shown):
            x = Decimal(text)
            self.assertEqual(str(x), shown)
            self.assertEqual(repr(x), f"Decimal('{shown}')")
            self.assertEqual(Decimal(str(x)).record, x.record)

        run_cases(self, cases, check)


class Format(TestCase):
    def test_format(self):
        cases = [
            # No type: str(x) laid out.
            ("1234567.891", "", "1234567.891"),
            ("1e-7", "", "1e-07"),
            ("1234567.891", ",", "1,234,567.891"),
            ("1234567.891", ">15", "    1234567.891"),
            ("1234567.891", "*^17", "***1234567.891***"),
            ("1234567.891", "<13", "1234567.891  "),
            ("-5", "=+6", "-    5"),
            ("5", "+", "+5"), ("5", " ", " 5"), ("-5", "+", "-5"),
            ("5", "05", "00005"), ("-5", "05", "-0005"), ("1234", "08,", "0,001,234"),
            ("5", "#", "5."),
            # A type or a precision: decimal's formatting of the exact value.
            ("1234.5678", ".2f", "1234.57"), ("1234.5678", ",.2f", "1,234.57"),
            ("1234.5678", ".3e", "1.235e+3"), ("1234.5678", "E", "1.2345678E+3"),
            ("0.25", "%", "25%"), ("0.25", ".1%", "25.0%"),
            ("1e60", "g", "1e+60"), ("1e-7", ".2", "1e-7"),
            ("0.1", ".30f", "0.100000000000000000000000000000"),
            ("2.5", ".0f", "2"), ("3.5", ".0f", "4"), ("-2.5", ">6.0f", "    -2"),
        ]

        def check(text, spec, shown):
            self.assertEqual(format(Decimal(text), spec), shown)
            self.assertEqual(f"{Decimal(text):{spec}}", shown)

        run_cases(self, cases, check)

    def test_precision_rounds_in_the_context_mode(self):
        cases = [
            (decima.ROUND_HALF_EVEN, "2"), (decima.ROUND_HALF_UP, "3"), (decima.ROUND_DOWN, "2"),
            (decima.ROUND_CEILING, "3"), (decima.ROUND_FLOOR, "2"), (decima.ROUND_LIBRARY, "3"),
        ]

        def check(mode, shown):
            with decima.localcontext(rounding=mode):
                self.assertEqual(format(Decimal("2.5"), ".0f"), shown)

        run_cases(self, cases, check)

    def test_nan_and_bad_specs(self):
        self.assertEqual(format(NAN, ""), "NaN")
        self.assertEqual(format(NAN, ">5"), "  NaN")
        self.assertEqual(format(NAN, ".2f"), "NaN")
        for spec in ("d", "x", "<05", "*=08", ".2q", "10.2.3f"):
            with self.subTest(spec=spec), self.assertRaises(ValueError):
                format(Decimal(1), spec)
        with self.assertRaises(TypeError):
            Decimal(1).__format__(5)


class Sessions(unittest.TestCase):
    """The package's docstring and the README's Python session run as shown."""

    def run_session(self, text, name):
        test = doctest.DocTestParser().get_doctest(text, {}, name, name, 0)
        runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS | doctest.IGNORE_EXCEPTION_DETAIL)
        with decima.localcontext(decima.Context()):
            runner.run(test)
        self.assertEqual(runner.summarize(verbose=False).failed, 0)
        self.assertGreater(runner.summarize(verbose=False).attempted, 0)

    def test_package_docstring(self):
        self.run_session(decima.__doc__, "decima")

    def test_readme_session(self):
        readme = pathlib.Path(__file__).resolve().parents[2] / "README.md"
        if not readme.is_file():
            self.skipTest("no README.md beside the tests")
        sessions = re.findall(r"```pycon\n(.*?)```", readme.read_text(encoding="utf-8"), re.DOTALL)
        self.assertTrue(sessions)
        for session in sessions:
            self.run_session(session, "README.md")


if __name__ == "__main__":
    unittest.main()
