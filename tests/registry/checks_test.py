#!/usr/bin/env python3
"""The registry checks against a broken registry line: each edit of
lib/exports in the table below must make the named check fail (or the
registry unreadable), while the tree itself passes them all. And the
shapes of decima_cr read and check like libdecima's."""
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "registry"))
import checks  # noqa: E402
import generate  # noqa: E402
import registry  # noqa: E402

EXPORTS = (ROOT / "lib" / "exports").read_text(encoding="ascii")


def text(path):
    return (ROOT / path).read_text(encoding="utf-8")


CXX = [p.read_text(encoding="utf-8") for p in sorted((ROOT / "cxx" / "include" / "decima").rglob("*.hpp"))]
PLACES = {
    "decima.h": lambda e: checks.check_header(e, text("lib/include/decima.h")),
    "reference": lambda e: checks.check_header(e, text("reference/include/decima_reference.h"), "ref_"),
    "cxx": lambda e: checks.check_cxx(e, CXX),
    "calc": lambda e: checks.check_calc(e, text("calc/builtins.cpp"), text("calc/evaluator.cpp")),
    "bench": lambda e: checks.check_bench(e, text("bench/cases.h")),
}


def line_of(name):
    return next(l for l in EXPORTS.splitlines() if l.split()[:1] == [name])


def edited(name, new):
    """lib/exports with the line of export name replaced by new (None
    removes it)."""
    old = line_of(name) + "\n"
    return EXPORTS.replace(old, "" if new is None else new + "\n")


def swapped(a, b):
    la, lb = line_of(a), line_of(b)
    return EXPORTS.replace(la, "\0").replace(lb, la).replace("\0", lb)


def read_text(content):
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "exports"
        path.write_text(content, encoding="ascii")
        return registry.read(path)


# (what is broken, the edited registry, the places whose check must fail;
# None: the registry itself is rejected)
FAULTS = [
    ("a function's shape", edited("bcdadd", "bcdadd 28 func unary cxx=add calc=operator+"),
     {"decima.h", "reference"}),
    ("a function left out", edited("bcdlgamma", None), {"decima.h", "reference", "bench"}),
    ("a data record left out", edited("kpi", None), {"decima.h", "reference"}),
    ("a data record made a function", edited("kpi", "kpi 19 func unary cxx=- calc=- # none"),
     {"decima.h", "reference", "cxx", "bench"}),
    ("a misnamed export", edited("bcdsqrt", "bcdsqr 35 func unary cxx=sqrt calc=sqrt"),
     {"decima.h", "reference", "cxx", "bench"}),
    ("a wrong C++ wrapper", edited("bcdsqrt", "bcdsqrt 35 func unary cxx=exp calc=sqrt"), {"cxx", "calc"}),
    ("a C++ wrapper that does not exist", edited("bcdsqrt", "bcdsqrt 35 func unary cxx=sqrtx calc=sqrt"),
     {"cxx", "calc"}),
    ("a wrapper denied", edited("bcdabs", "bcdabs 27 func unary cxx=- calc=abs # none"), {"cxx", "calc"}),
    ("a wrapper claimed", edited("bcdmax", "bcdmax 65 func binary cxx=max calc=- # none"), {"cxx"}),
    ("no C++ attribute", edited("bcdsin", "bcdsin 9 func unary calc=sin"), {"cxx", "calc"}),
    ("a builtin that does not exist", edited("bcdsin", "bcdsin 9 func unary cxx=sin calc=sine"), {"calc"}),
    ("a builtin of another function", edited("bcdsin", "bcdsin 9 func unary cxx=sin calc=cos"), {"calc"}),
    ("an operator the evaluator lacks", edited("bcdmul", "bcdmul 71 func binary cxx=mul calc=operator%"),
     {"calc"}),
    ("no calculator attribute", edited("bcdsin", "bcdsin 9 func unary cxx=sin"), {"calc"}),
    ("two functions out of order", swapped("bcdsin", "bcdcos"), {"bench"}),
    ("a missing reason", edited("bcdmax", "bcdmax 65 func binary cxx=- calc=-"), None),
    ("an ordinal taken twice", edited("bcdsin", "bcdsin 28 func unary cxx=sin calc=sin"), None),
    ("an unknown shape", edited("bcdsin", "bcdsin 9 func angle cxx=sin calc=sin"), None),
    ("a data shape on a function", edited("bcdsin", "bcdsin 9 func data cxx=sin calc=sin"), None),
    ("an unknown attribute", edited("bcdsin", "bcdsin 9 func unary cxx=sin calc=sin py=sin"), None),
    ("a line without its shape", edited("bcdsin", "bcdsin 9 func"), None),
]


class RegistryChecks(unittest.TestCase):
    def test_the_tree_passes_every_check(self):
        entries = registry.read(ROOT / "lib" / "exports")
        for place, check in PLACES.items():
            self.assertEqual(check(entries), [], place)

    def test_each_broken_line_fails_its_checks(self):
        for what, content, failing in FAULTS:
            with self.subTest(what):
                if failing is None:
                    with self.assertRaises(registry.RegistryError):
                        read_text(content)
                    continue
                entries = read_text(content)
                failed = {place for place, check in PLACES.items() if check(entries)}
                self.assertEqual(failed, failing)


# A part of decima_cr's export file and of a header that declares it.
CR_EXPORTS = """\
decima_add        1 func binary_mode
decima_fma        2 func ternary_mode
decima_round      3 func count_mode
decima_cmp        4 func compare_exact
decima_sqrt       5 func unary_mode
decima_from_double 6 func from_double
decima_to_double  7 func to_double
decima_from_chars 8 func from_chars
decima_to_chars   9 func to_chars
"""
CR_HEADER = """\
typedef enum decima_rounding { DECIMA_NEAREST_EVEN } decima_rounding;
DECIMA_CR_API int decima_add(const bcdnum *a, const bcdnum *b, bcdnum *r, decima_rounding mode);
DECIMA_CR_API int decima_fma(const bcdnum *a, const bcdnum *b, const bcdnum *c, bcdnum *r,
                             decima_rounding mode);
DECIMA_CR_API int decima_round(const bcdnum *a, bcdnum *r, int n, decima_rounding mode);
DECIMA_CR_API int decima_cmp(const bcdnum *a, const bcdnum *b);
DECIMA_CR_API int decima_sqrt(const bcdnum *a, bcdnum *r, decima_rounding mode);
DECIMA_CR_API int decima_from_double(double d, bcdnum *r, decima_rounding mode);
DECIMA_CR_API int decima_to_double(const bcdnum *a, double *d);
DECIMA_CR_API int decima_from_chars(const char *first, const char *last, bcdnum *r,
                                    decima_rounding mode, const char **end);
DECIMA_CR_API int decima_to_chars(char *first, char *last, const bcdnum *a, char **end);
"""


class CorrectlyRoundedBenchmarks(unittest.TestCase):
    CASES = """\
inline constexpr Case kCrCases[] = {
    {"cr_add", "decima_add", Pool::general, Pool::general2, "mpfr_add", Agreement::value,
     CR_BINARY(decima_add), MPFR_BINARY(mpfr_add)},
#ifdef DECIMA_BENCH_HAS_decima_log
    {"cr_log", "decima_log", Pool::positive, Pool::positive, "mpfr_log", Agreement::value,
     CR_UNARY(decima_log), MPFR_UNARY(mpfr_log)},
#endif
};
"""
    EXPORTS = "decima_add 1 func binary_mode\n"

    def test_rows_of_functions_not_exported_stand_under_their_macro(self):
        self.assertEqual(checks.check_cr_bench(read_text(self.EXPORTS), self.CASES), [])
        self.assertEqual(checks.check_cr_bench(read_text(self.EXPORTS + "decima_log 2 func unary_mode\n"),
                                               self.CASES), [])
        unguarded = self.CASES.replace("#ifdef DECIMA_BENCH_HAS_decima_log\n", "").replace("#endif\n", "")
        self.assertEqual(len(checks.check_cr_bench(read_text(self.EXPORTS), unguarded)), 1)
        misguarded = self.CASES.replace("HAS_decima_log", "HAS_decima_exp")
        self.assertEqual(len(checks.check_cr_bench(read_text(self.EXPORTS), misguarded)), 1)
        missing = read_text(self.EXPORTS + "decima_sqrt 2 func unary_mode\n")
        self.assertEqual(checks.check_cr_bench(missing, self.CASES), ["no benchmark case for decima_sqrt"])
        wrong_call = self.CASES.replace("CR_BINARY(decima_add)", "CR_BINARY(decima_sub)")
        self.assertEqual(len(checks.check_cr_bench(read_text(self.EXPORTS), wrong_call)), 1)


class CorrectlyRoundedShapes(unittest.TestCase):
    def test_a_cr_header_checks_against_its_export_file(self):
        entries = read_text(CR_EXPORTS)
        self.assertEqual(checks.check_header(entries, CR_HEADER), [])
        wrong = CR_HEADER.replace("int decima_sqrt(const bcdnum *a, bcdnum *r, decima_rounding mode)",
                                  "int decima_sqrt(const bcdnum *a, bcdnum *r)")
        self.assertEqual(len(checks.check_header(entries, wrong)), 1)

    def test_the_generated_list_carries_the_shapes(self):
        entries = read_text(CR_EXPORTS)
        out = generate.header(entries, "cr/exports", "DECIMA_CR")
        self.assertIn("#define DECIMA_CR_FUNCTIONS(X)", out)
        self.assertIn("    X(decima_fma, ternary_mode) \\", out)
        self.assertIn("#define DECIMA_CR_FUNCTION_COUNT 9", out)
        self.assertIn("#define DECIMA_CR_DATA_COUNT 0", out)


if __name__ == "__main__":
    unittest.main()
