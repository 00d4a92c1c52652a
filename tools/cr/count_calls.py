#!/usr/bin/env python3
"""Instructions per call of decima_cr's functions beside MPFR's at
193 bits, counted by callgrind one call at a time, so that medians and
maxima mean something (the machines are shared and noisy; instruction
counts are not).

    count_calls.py --build BUILD_DIR FUNCTION [FUNCTION...] [--count N]
                   [--args TEXT... | --hard-cases] [--pool POOL] [--mode M] [--seed S]

Builds tools/cr/count_calls.cpp against BUILD_DIR's libdecima_cr, draws a
shuffled pool of N arguments per function from the bench pools' ranges
(bench/pools.h: sin, cos, tan, sin2 on +-[1E-3, 10); atan, acot on
+-[1E-4, 1E+5); asin, acos on +-[1E-4, 1); acsc, asec on +-[1, 1E+4); atan2 on
two of +-[1E-8, 1E+9); sinh, cosh, tanh, coth, sech, csch on +-[1E-3, 1E+2);
asinh, acsch on +-[1E-4, 1E+5); acosh on [1, 1E+4); atanh on +-[1E-4, 1);
acoth on +-[1, 1E+4); asech on [1E-4, 1); lgamma and tgamma on [30, 1E+3),
and on [1E-2, 30) with --pool lgamma_small), or takes the given arguments,
and prints the
median, mean and largest count of each library with their ratio. Not part
of the suite.
"""
import argparse
import glob
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name: (mixed sign, lowest exponent, highest exponent[, at least, below])
# as in bench/pools.h
RANGES = {
    "trig_arg": (True, -3, 0),
    "wide": (True, -4, 4),
    "unit": (True, -4, -1),
    "beyond_unit": (True, 0, 3),
    "general": (True, -8, 8),
    "exp_arg": (True, -3, 1),
    "above_one": (False, 0, 3),
    "unit_positive": (False, -4, -1),
    "lgamma": (False, 1, 2, 30, None),
    "lgamma_small": (False, -2, 1, None, 30),
}
POOL_OF = {
    "sin": "trig_arg", "cos": "trig_arg", "tan": "trig_arg", "cot": "trig_arg", "sec": "trig_arg",
    "csc": "trig_arg", "sin2": "trig_arg", "atan": "wide", "acot": "wide", "asin": "unit", "acos": "unit",
    "acsc": "beyond_unit", "asec": "beyond_unit", "atan2": "general",
    "sinh": "exp_arg", "cosh": "exp_arg", "tanh": "exp_arg", "coth": "exp_arg", "sech": "exp_arg",
    "csch": "exp_arg", "asinh": "wide", "acsch": "wide", "acosh": "above_one", "atanh": "unit",
    "acoth": "beyond_unit", "asech": "unit_positive", "lgamma": "lgamma", "tgamma": "lgamma",
}


def draw(rng, pool):
    mixed, low, high, at_least, below = (RANGES[pool] + (None, None))[:5]
    while True:
        digits = str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(57))
        e = rng.randint(low, high)
        magnitude = float(f"{digits[0]}.{digits[1:12]}e{e}")
        if (at_least is None or magnitude >= at_least) and (below is None or magnitude < below):
            break
    sign = "-" if mixed and rng.random() < 0.5 else ""
    return f"{sign}{digits[0]}.{digits[1:]}e{e}"


def hard_case_arguments(fn):
    """The operands of the function's entries in the hard-case table."""
    out = []
    with open(os.path.join(ROOT, "tests", "cr", "hard_cases.txt"), encoding="ascii") as f:
        for line in f:
            words = line.split(" | ")[0].split()
            if words and words[0] == fn:
                out.append(words[1:])
    return out


def build(build_dir, out):
    cmd = ["g++", "-std=c++20", "-O2", "-I", os.path.join(ROOT, "cr", "include"), "-I",
           os.path.join(ROOT, "lib", "include"), os.path.join(ROOT, "tools", "cr", "count_calls.cpp"), "-o", out,
           "-L", os.path.join(build_dir, "cr"), "-L", os.path.join(build_dir, "lib"), "-ldecima_cr", "-ldecima",
           "-lmpfr", "-lgmp", f"-Wl,-rpath,{os.path.join(build_dir, 'cr')}:{os.path.join(build_dir, 'lib')}"]
    subprocess.run(cmd, check=True)


def count(program, lines):
    with tempfile.TemporaryDirectory() as tmp:
        base = os.path.join(tmp, "cg.out")
        done = subprocess.run(["valgrind", "--tool=callgrind", "--dump-instr=no", "--dump-line=no",
                               f"--callgrind-out-file={base}", program], input="".join(l + "\n" for l in lines),
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(done.stderr)
        counts = {"decima": {}, "mpfr": {}}
        for path in glob.glob(base + ".*"):
            with open(path) as f:
                text = f.read()
            m = re.search(r"^desc: Trigger: Client Request: (\w+) (\d+)$", text, re.M)
            t = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
            if m and t:
                counts[m.group(1)][int(m.group(2))] = int(t.group(1))
        return [counts["decima"][i] for i in range(len(lines))], [counts["mpfr"][i] for i in range(len(lines))], \
            done.stdout.splitlines()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", required=True)
    p.add_argument("functions", nargs="+")
    p.add_argument("--count", type=int, default=2000)
    p.add_argument("--args", nargs="*")
    p.add_argument("--mode", type=int, default=0)
    p.add_argument("--pool", help="draw from this pool instead of the function's own")
    p.add_argument("--seed", type=int, default=2027)
    p.add_argument("--show", action="store_true", help="print every call's counts")
    p.add_argument("--hard-cases", action="store_true", help="the function's entries of tests/cr/hard_cases.txt")
    p.add_argument("--time", type=int, default=0, metavar="REPEATS",
                   help="also time the calls outside valgrind, REPEATS times over (ns per call, best of three)")
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        program = os.path.join(tmp, "count_calls")
        build(a.build, program)
        timed = " decima ns | MPFR ns | ns ratio |" if a.time else ""
        print(f"| function | calls | decima median | mean | max | MPFR median | mean | max | median ratio |{timed}")
        print("|---|---|---|---|---|---|---|---|---|" + ("---|---|---|" if a.time else ""))
        for fn in a.functions:
            rng = random.Random(a.seed)
            if a.hard_cases:
                args = hard_case_arguments(fn)
            elif a.args:
                args = [[x] for x in a.args] if fn != "atan2" else [a.args[i:i + 2] for i in range(0, len(a.args), 2)]
            else:
                pool = a.pool or POOL_OF[fn]
                args = [[draw(rng, pool)] + ([draw(rng, pool)] if fn == "atan2" else []) for _ in range(a.count)]
                rng.shuffle(args)
            lines = [" ".join([fn, str(a.mode)] + x) for x in args]
            d, m, out = count(program, lines)
            if a.show:
                for x, dc, mc, o in zip(args, d, m, out):
                    print(f"  {' '.join(x)}: decima {dc}, mpfr {mc} -> {o}")
            row = (f"| {fn} | {len(d)} | {statistics.median(d):.0f} | {statistics.mean(d):.0f} | {max(d)} | "
                   f"{statistics.median(m):.0f} | {statistics.mean(m):.0f} | {max(m)} | "
                   f"{statistics.median(d) / statistics.median(m):.2f} |")
            if a.time:
                done = subprocess.run([program, "--time", str(a.time)], input="".join(l + "\n" for l in lines),
                                      capture_output=True, text=True, check=True)
                dn, mn = (float(v) for v in done.stdout.split())
                row += f" {dn:.0f} | {mn:.0f} | {dn / mn:.2f} |"
            print(row)


if __name__ == "__main__":
    main()
