#!/usr/bin/env python3
"""The Python package's benchmark: nanoseconds per call of decima beside
Python's decimal at prec=58 (this format's exponent range) and mpmath at 58
digits, on shuffled pools of operands drawn as bench/pools.h draws them, and
for a loop that sums the series of e.

    bench.py [--operands N] [--repetitions R] [--seed S] [--smoke]

Each case is timed as a loop over its pool, the same loop with an empty body
subtracted, in R interleaved repetitions (every library once a repetition,
in turn), and the median is shown: a time is meaningful only beside its
peers of the same run. --smoke runs a tiny pool once (the suite's check that
the benchmark starts). The table names mpmath's backend (pure Python or
gmpy) and ends with the ratios against the package's targets.
"""
import argparse
import decimal
import platform
import random
import statistics
import sys
import time

import decima
import mpmath

DIGITS = 58


# --- Pools (as bench/pools.h draws them) -----------------------------------

def pool_texts(rng, n, mixed_sign, min_exponent, max_exponent, at_least=0.0, below=0.0):
    texts = []
    while len(texts) < n:
        mantissa = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(DIGITS - 1))
        e = rng.randint(min_exponent, max_exponent)
        text = f"{'-' if mixed_sign and rng.random() < 0.5 else ''}{mantissa[0]}.{mantissa[1:]}e{e}"
        magnitude = abs(float(text))
        if (at_least and magnitude < at_least) or (below and magnitude >= below):
            continue
        texts.append(text)
    return texts


POOLS = {
    "general": (True, -8, 8),
    "general2": (True, -8, 8),
    "positive": (False, -30, 30),
    "exp_arg": (True, -3, 1),
    "trig_arg": (True, -3, 0),
    "wide": (True, -4, 4),
    "lgamma": (False, -2, 2, 1e-2, 1e3),
}


# --- The libraries ---------------------------------------------------------

class Library:
    def __init__(self, name, convert, functions):
        self.name = name
        self.convert = convert
        self.functions = functions  # case name -> the callable, or None


def libraries():
    decimal_context = decimal.Context(prec=DIGITS, Emax=9999, Emin=-9999, rounding=decimal.ROUND_HALF_EVEN)
    decimal.setcontext(decimal_context)
    mpmath.mp.dps = DIGITS
    return [
        Library("decima", decima.Decimal, {
            "sqrt": decima.sqrt, "exp": decima.exp, "ln": decima.ln, "sin": decima.sin, "atan": decima.atan,
            "lgamma": decima.lgamma, "one": decima.Decimal(1)}),
        Library("decimal", decimal.Decimal, {
            "sqrt": decimal_context.sqrt, "exp": decimal_context.exp, "ln": decimal_context.ln,
            "sin": None, "atan": None, "lgamma": None, "one": decimal.Decimal(1)}),
        Library("mpmath", mpmath.mpf, {
            "sqrt": mpmath.sqrt, "exp": mpmath.exp, "ln": mpmath.log, "sin": mpmath.sin, "atan": mpmath.atan,
            "lgamma": mpmath.loggamma, "one": mpmath.mpf(1)}),
    ]


# (case, operator or function, pools of its operands)
CASES = [
    ("+", "a + b", ("general", "general2")),
    ("*", "a * b", ("general", "general2")),
    ("/", "a / b", ("general", "general2")),
    ("sqrt", "f(a)", ("positive",)),
    ("exp", "f(a)", ("exp_arg",)),
    ("ln", "f(a)", ("positive",)),
    ("sin", "f(a)", ("trig_arg",)),
    ("atan", "f(a)", ("wide",)),
    ("lgamma", "f(a)", ("lgamma",)),
]
SERIES_TERMS = 60  # e = sum 1/k!: 60 terms reach 58 digits

# One compiled loop for each shape: the body, and the empty body.
_LOOPS = {}


def _loop(body, arity):
    key = (body, arity)
    if key not in _LOOPS:
        names = "a, b" if arity == 2 else "a"
        source = f"def loop(items, f):\n    for {names} in items:\n        {body}\n"
        scope = {}
        exec(source, scope)
        _LOOPS[key] = scope["loop"]
    return _LOOPS[key]


def series(one, terms):
    term = total = one
    for k in range(1, terms):
        term = term / k
        total = total + term
    return total


def time_once(fn, *args):
    start = time.perf_counter_ns()
    fn(*args)
    return time.perf_counter_ns() - start


def measure(libs, pools, repetitions):
    """{(case, library): [ns per call of each repetition]}"""
    results = {}
    for _ in range(repetitions):
        for case, body, pool_names in CASES:
            for lib in libs:
                f = lib.functions.get(case)
                if body == "f(a)" and f is None:
                    continue
                operands = [pools[(lib.name, p)] for p in pool_names]
                items = list(zip(*operands)) if len(operands) == 2 else operands[0]
                loop = _loop(body, len(operands))
                empty = _loop("pass", len(operands))
                elapsed = time_once(loop, items, f) - time_once(empty, items, f)
                results.setdefault((case, lib.name), []).append(max(elapsed, 0) / len(items))
        for lib in libs:
            elapsed = time_once(series, lib.functions["one"], SERIES_TERMS)
            results.setdefault(("series", lib.name), []).append(elapsed / (SERIES_TERMS - 1))
    return {key: statistics.median(values) for key, values in results.items()}


# Targets: decima no slower than decimal on + * /, at least 3x faster on exp
# and ln; at least 10x faster than mpmath on + * / and 20x on the rest.
def targets(case):
    against_decimal = {"+": 1, "*": 1, "/": 1, "exp": 3, "ln": 3}.get(case)
    against_mpmath = 10 if case in ("+", "*", "/") else 20
    return against_decimal, against_mpmath


def table(times):
    lines = [
        "| case | decima ns | decimal ns | mpmath ns | decimal / decima | mpmath / decima | targets |",
        "|---|---:|---:|---:|---:|---:|---|",
    ]
    for case in [c for c, _, _ in CASES] + ["series"]:
        mine = times[(case, "decima")]
        theirs = times.get((case, "decimal"))
        slow = times[(case, "mpmath")]
        want_decimal, want_mpmath = targets(case)
        verdicts = []
        if want_decimal and theirs is not None:
            verdicts.append(f"decimal >={want_decimal}x {'met' if theirs / mine >= want_decimal else 'MISSED'}")
        if case != "series":
            verdicts.append(f"mpmath >={want_mpmath}x {'met' if slow / mine >= want_mpmath else 'MISSED'}")
        lines.append(
            f"| {case} | {mine:.0f} | {'-' if theirs is None else f'{theirs:.0f}'} | {slow:.0f} | "
            f"{'-' if theirs is None else f'{theirs / mine:.2f}'} | {slow / mine:.1f} | {', '.join(verdicts)} |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--operands", type=int, default=4096)
    parser.add_argument("--repetitions", type=int, default=11)
    parser.add_argument("--seed", type=int, default=25)
    parser.add_argument("--smoke", action="store_true")
    args = parser.parse_args()
    if args.smoke:
        args.operands, args.repetitions = 16, 1

    rng = random.Random(args.seed)
    libs = libraries()
    pools = {}
    for name, rule in POOLS.items():
        texts = pool_texts(rng, args.operands, *rule)
        rng.shuffle(texts)
        for lib in libs:
            pools[(lib.name, name)] = [lib.convert(t) for t in texts]
    twins = decima._decima._TWINS
    print(f"Python {platform.python_version()} ({sys.executable}), decima {decima.__version__}, "
          f"mpmath {mpmath.__version__} with the {mpmath.libmp.BACKEND} backend, "
          f"{args.operands} operands a pool, median of {args.repetitions} interleaved repetitions")
    library_rows = [case for case in ("sqrt", "exp", "ln", "sin", "atan", "lgamma") if not twins[case]]
    if library_rows:
        print(f"decima functions without their correctly rounded twin yet (libdecima's): {', '.join(library_rows)}")
    print(table(measure(libs, pools, args.repetitions)))


if __name__ == "__main__":
    main()
