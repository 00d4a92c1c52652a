#!/usr/bin/env python3
"""The benchmark tables: decima beside MPFR at 193 bits and Boost's cpp_dec_float<58>, and decima_cr beside MPFR.

    tools/bench/table.py BUILD_DIR [--pools large|small] [--repetitions N] [--seed S]
                         [--min-sample-ms T] [--jobs N] [--cases a,b,...] [--families F,G]
                         [--no-counts] [--no-hard-cases]

BUILD_DIR is a Release tree with DECIMA_BUILD_BENCH=ON (the release preset's
build/release), so that the library and the benchmark carry the flags the
library ships with; the script builds nothing. It runs BUILD_DIR/bench/decima_bench
time once, alone (nanoseconds per call: the median of interleaved
repetitions), then BUILD_DIR/bench/decima_count under callgrind for every case
(decima's and MPFR's instructions per call over one pass of the pool, less the
empty loop's count; these runs go in parallel and do not disturb each other's
counts; Boost's cannot be counted under valgrind, see bench/boost_absent.cpp),
and prints one Markdown table with a note on how it was measured.

--pools large (the default) times 32768 operands per pool in a fresh order for
each repetition; --pools small the 256 operands of the old table, in their
drawn order, walked over and over (which the branch predictor learns).

Each family of cases (bench/families.h) gets a table of its own: "decima"
(libdecima's exports) and "decima_cr" (the correctly rounded functions, with
each function's target: its instructions at most that many times MPFR's).
For decima_cr the script also counts every entry of the hard-case table in
every mode (decima_count --hard), times the slowest entry of each function
(decima_bench hard) and prints a third table: the slowest hard case beside
the function's figure on its pool, against the target of 30 times.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

OPERANDS = {"large": 32768, "small": 256}
SIDES = ("decima", "mpfr", "boost")


def fail(message):
    sys.exit(f"table.py: {message}")


def programs(build_dir):
    bench = os.path.join(build_dir, "bench", "decima_bench")
    count = os.path.join(build_dir, "bench", "decima_count")
    for path in (bench, count):
        if not os.access(path, os.X_OK):
            fail(f"{path} is missing: configure with -DDECIMA_BUILD_BENCH=ON and build "
                 "the targets decima_bench and decima_count first")
    return bench, count


def about(bench):
    """{'compiler': ..., 'build': ..., 'flags': ..., 'mpfr': ..., 'boost': ...}."""
    out = subprocess.run([bench, "about"], check=True, capture_output=True, text=True).stdout
    return dict(line.split("\t", 1) for line in out.splitlines() if "\t" in line)


# decima_cr's targets: instructions at most this many times MPFR's on the
# function's pool; the slowest hard case at most HARD_TARGET times the
# function's own figure (for these functions; the conversions, round, fmod,
# remainder and cmp have no target).
CR_TARGETS = {
    **{f: 1.5 for f in ("add", "sub", "mul", "div", "sqrt", "fma", "hypot", "sin", "cos", "tan")},
    **{f: 1.0 for f in ("exp", "log", "log10", "exp10", "pow", "atan", "asin", "acos", "sinh", "cosh", "tanh",
                        "asinh", "acosh", "atanh", "lgamma", "tgamma")},
}
HARD_TARGET = 30
MODE_NAMES = ("nearest_even", "nearest_away", "toward_zero", "upward", "downward")


def list_cases(bench):
    """(case, function, first pool in words, Boost's side or '', family) for every case, in table order."""
    out = subprocess.run([bench, "list"], check=True, capture_output=True, text=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines() if line]


def time_cases(bench, args, names):
    """{(case, side): (median, first quartile, third quartile)} in ns per call."""
    command = [bench, "time", "--pools", args.pools, "--repetitions", str(args.repetitions),
               "--seed", str(args.seed), "--min-sample-ms", str(args.min_sample_ms)]
    if args.cases or args.families:
        command += ["--cases", ",".join(names)]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"{' '.join(command)} failed:\n{run.stderr}")
    times = {}
    lines = [line for line in run.stdout.splitlines() if line and not line.startswith("#")]
    header = lines[0].split("\t")
    for line in lines[1:]:
        row = dict(zip(header, line.split("\t")))
        times[(row["case"], row["side"])] = tuple(float(row[k]) for k in ("median_ns", "q1_ns", "q3_ns"))
    return times


def callgrind_dumps(command, what):
    """(stdout, {dump name: instructions}) of a run of command under callgrind: each client-request dump's
    "summary", the instructions executed since the previous dump or zeroing."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + command,
                             capture_output=True, text=True)
        if run.returncode != 0:
            fail(f"callgrind run of {what} failed:\n{run.stderr}")
        dumps = {}
        for name in os.listdir(tmp):
            with open(os.path.join(tmp, name)) as f:
                text = f.read()
            trigger = re.search(r"^desc: Trigger: Client Request: (\w+)$", text, re.M)
            if trigger:
                dumps[trigger.group(1)] = int(re.search(r"^summary: (\d+)$", text, re.M).group(1))
    return run.stdout, dumps


def count_case(count, case, pools):
    """{'decima': ..., 'mpfr': ...}: instructions per call of one case, under callgrind."""
    stdout, dumps = callgrind_dumps([count, case, "--pools", pools], case)
    calls = int(re.search(r"calls (\d+)", stdout).group(1))
    if set(dumps) != {"empty", "decima", "mpfr"}:
        fail(f"callgrind run of {case} left the dumps {sorted(dumps)}")
    return {side: (dumps[side] - dumps["empty"]) / calls for side in ("decima", "mpfr")}


def hard_functions():
    """The functions of the hard-case table, in its order (as the table names them: add, sqrt, ...)."""
    names = []
    with open(hard_cases_file()) as f:
        for line in f:
            if line.strip() and not line.startswith("#") and " | " in line:
                name = line.split()[0]
                if name not in names:
                    names.append(name)
    return names


def hard_cases_file():
    """The table the build was configured with: the tests/cr/hard_cases.txt of its source tree."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    return os.path.join(root, "tests", "cr", "hard_cases.txt")


def count_hard_cases(count, function):
    """{(line, mode): decima's instructions}, {line: MPFR's}: one call each, under callgrind."""
    _, dumps = callgrind_dumps([count, "--hard", function, "--file", hard_cases_file()],
                               f"the hard cases of {function}")
    empty = dumps.pop("empty", 0)
    decima, mpfr = {}, {}
    for name, value in dumps.items():
        parts = name.split("_")
        if parts[0] == "hard":
            decima[(int(parts[1]), int(parts[2]))] = value - empty
        elif parts[0] == "hardmpfr":
            mpfr[int(parts[1])] = value - empty
    return decima, mpfr


def time_hard_cases(bench, args, entries):
    """{(line, mode, side): median ns} of the given (line, mode) entries."""
    command = [bench, "hard", "--file", hard_cases_file(), "--repetitions", str(args.repetitions),
               "--seed", str(args.seed), "--min-sample-ms", str(args.min_sample_ms),
               "--entries", ",".join(f"{line}:{mode}" for line, mode in entries)]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"{' '.join(command)} failed:\n{run.stderr}")
    lines = [line for line in run.stdout.splitlines() if line and not line.startswith("#")]
    header = lines[0].split("\t")
    times = {}
    for line in lines[1:]:
        row = dict(zip(header, line.split("\t")))
        times[(int(row["line"]), int(row["mode"]), row["side"])] = float(row["median_ns"])
    return times


def labels(cases):
    """Row names: the function, with its pool where a function has several rows."""
    functions = [c[1] for c in cases]

    def pool(words):
        # The pool's range without its sign ("+, 30 ≤ x < 1E+3").
        return words.split(", ", 1)[1] if words.startswith(("±, ", "+, ")) else words
    return {c[0]: c[1] if functions.count(c[1]) == 1 else f"{c[1]} ({pool(c[2])})" for c in cases}


def figure(x):
    """Three or more significant digits; a dash where there is nothing."""
    if x is None:
        return "—"
    return f"{x:.1f}" if x < 100 else f"{x:.0f}"


def ratio(x, y):
    return "—" if x is None or y is None else f"{x / y:.2f}"


def spread_note(times):
    """The interquartile range of the repetitions, relative to the median: how noisy the run was."""
    spreads = sorted(((q3 - q1) / median, f"{case}/{side}") for (case, side), (median, q1, q3) in times.items())
    if not spreads:
        return ""
    middle = spreads[len(spreads) // 2][0]
    worst, where = spreads[-1]
    return (f"Spread: the interquartile range of the repetitions is {100 * middle:.1f} % of the median "
            f"for the middle figure, {100 * worst:.1f} % at most ({where}).")


def print_family_table(family, names, label, times, counts):
    """One family's table: libdecima's with its Boost columns, decima_cr's with its targets."""
    cr = family == "decima_cr"
    if cr:
        header = ["function", "decima_cr ns", "MPFR ns", "decima_cr/MPFR"]
        if counts:
            header += ["decima_cr instructions/call", "MPFR instructions/call", "instructions decima_cr/MPFR",
                       "target"]
    else:
        header = ["function", "decima ns", "MPFR ns", "Boost ns", "decima/MPFR", "decima/Boost"]
        if counts:
            header += ["decima instructions/call", "MPFR instructions/call", "instructions decima/MPFR"]
    print("| " + " | ".join(header) + " |")
    print("|---|" + "---:|" * (len(header) - 1))
    for name in names:
        ns = {side: times[(name, side)][0] if (name, side) in times else None for side in SIDES}
        if cr:
            cells = [label[name], figure(ns["decima"]), figure(ns["mpfr"]), ratio(ns["decima"], ns["mpfr"])]
        else:
            cells = [label[name], figure(ns["decima"]), figure(ns["mpfr"]), figure(ns["boost"]),
                     ratio(ns["decima"], ns["mpfr"]), ratio(ns["decima"], ns["boost"])]
        if counts:
            ir = counts[name]
            cells += [figure(ir["decima"]), figure(ir["mpfr"]), ratio(ir["decima"], ir["mpfr"])]
            if cr:
                target = CR_TARGETS.get(name[len("cr_"):])
                cells.append("—" if target is None else f"≤ {target:g}")
        print("| " + " | ".join(cells) + " |")
    print()


def print_hard_table(hard, case_of, counts, times, hard_times):
    """The slowest hard case of each function beside the function's figure on its pool."""
    print("| function | entries × modes | slowest (line, mode) | decima_cr instructions | on the pool | ratio | "
          "target | decima_cr ns | on the pool | ratio | MPFR instructions there |")
    print("|---|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for function, (decima, mpfr) in hard.items():
        if not decima:
            continue
        (line, mode), worst = max(decima.items(), key=lambda item: item[1])
        case = case_of[function]
        pool_ir = counts[case]["decima"] if case in counts else None
        pool_ns = times.get((case, "decima"), (None,))[0]
        ns = hard_times.get((line, mode, "decima"))
        target = f"≤ {HARD_TARGET}" if function in CR_TARGETS else "—"
        cells = [f"decima_{function}", str(len(decima)), f"{line}, {MODE_NAMES[mode]}", figure(worst),
                 figure(pool_ir), ratio(worst, pool_ir), target, figure(ns), figure(pool_ns),
                 ratio(ns, pool_ns), figure(mpfr.get(line))]
        print("| " + " | ".join(cells) + " |")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--pools", choices=sorted(OPERANDS), default="large",
                        help="large: 32768 operands, shuffled each repetition (default); small: 256, in order")
    parser.add_argument("--repetitions", type=int, default=20, help="interleaved repetitions, the median counts (default 20)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the orders (default 1)")
    parser.add_argument("--min-sample-ms", type=float, default=5,
                        help="least duration of one sample, ms: cheap functions repeat their pass (default 5)")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1),
                        help="callgrind runs at once (default: 6, or the cores if fewer)")
    parser.add_argument("--cases", help="comma-separated case names (default: all, see decima_bench list)")
    parser.add_argument("--families", help="comma-separated families (default: all: decima, decima_cr)")
    parser.add_argument("--no-counts", action="store_true", help="times only, no callgrind runs (and no hard cases)")
    parser.add_argument("--no-hard-cases", action="store_true", help="no table of decima_cr's hard cases")
    args = parser.parse_args()

    bench, count = programs(args.build_dir)
    info = about(bench)
    if info.get("build") != "Release":
        fail(f"{args.build_dir} is a {info.get('build') or 'no'} build: the table measures the library as it ships, "
             "in a Release tree (cmake --preset release)")
    cases = list_cases(bench)
    if args.families:
        wanted = args.families.split(",")
        unknown = set(wanted) - {c[4] for c in cases}
        if unknown:
            fail(f"no family {', '.join(sorted(unknown))}")
        cases = [c for c in cases if c[4] in wanted]
    if args.cases:
        wanted = args.cases.split(",")
        unknown = set(wanted) - {c[0] for c in cases}
        if unknown:
            fail(f"no case {', '.join(sorted(unknown))}")
        cases = [c for c in cases if c[0] in wanted]
    names = [c[0] for c in cases]

    # The hard cases of the decima_cr functions measured: each on the
    # family's first row of its function.
    case_of = {}
    for c in cases:
        if c[4] == "decima_cr" and c[1].startswith("decima_"):
            case_of.setdefault(c[1][len("decima_"):], c[0])
    hard_wanted = not args.no_counts and not args.no_hard_cases
    hard_names = [f for f in hard_functions() if f in case_of] if hard_wanted else []

    # The times first and alone: the callgrind runs would load the machine.
    times = time_cases(bench, args, names)
    counts = {}
    hard = {}
    if not args.no_counts:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            counted = pool.map(lambda n: count_case(count, n, args.pools), names)
            hard_counted = pool.map(lambda f: count_hard_cases(count, f), hard_names)
            counts = dict(zip(names, counted))
            hard = dict(zip(hard_names, hard_counted))
    # The slowest hard case of each function, timed alone as well.
    hard_times = {}
    slowest = [max(d.items(), key=lambda item: item[1])[0] for d, _ in hard.values() if d]
    if slowest:
        hard_times = time_hard_cases(bench, args, slowest)

    label = labels(cases)
    for family in dict.fromkeys(c[4] for c in cases):
        print_family_table(family, [c[0] for c in cases if c[4] == family], label, times, counts)
    if hard:
        print_hard_table(hard, case_of, counts, times, hard_times)

    operands = OPERANDS[args.pools]
    if args.pools == "large":
        pools = f"Large pools: {operands} operands per function, in a fresh random order for each repetition."
    else:
        pools = f"Small pools: the {operands} operands of each function in their drawn order, walked over and over."
    note = (f"{pools} {info.get('mpfr', 'MPFR')} at 193 bits, round to nearest (decima_cr in DECIMA_NEAREST_EVEN); "
            f"{info.get('boost', 'Boost')} cpp_dec_float<58>; {info.get('compiler', '')} {info.get('flags', '')}. "
            f"ns: thread CPU time per call, the median of {args.repetitions} repetitions, the functions and the "
            f"libraries interleaved in random order (seed {args.seed}), each sample at least {args.min_sample_ms:g} ms. ")
    if counts:
        note += f"Instructions: callgrind, mean over the {operands} operands of the pool, less the empty loop. "
    if hard:
        note += ("Hard cases: every entry of tests/cr/hard_cases.txt in every mode, one call each under callgrind; "
                 "the slowest timed on 256 copies of itself, MPFR's instructions on the same operands in MPFR_RNDN. ")
    if any(c[4] == "decima" for c in cases):
        note += "Boost lacks the functions with a dash. "
    note += spread_note(times)
    print(note)


if __name__ == "__main__":
    main()
