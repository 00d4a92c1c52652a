#!/usr/bin/env python3
"""The benchmark table: decima beside MPFR at 193 bits and Boost's cpp_dec_float<58>.

    tools/bench/table.py BUILD_DIR [--pools large|small] [--repetitions N] [--seed S]
                         [--min-sample-ms T] [--jobs N] [--cases a,b,...] [--no-counts]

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


def list_cases(bench):
    """(case, function, first pool in words, Boost's side or '') for every case, in table order."""
    out = subprocess.run([bench, "list"], check=True, capture_output=True, text=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines() if line]


def time_cases(bench, args, names):
    """{(case, side): (median, first quartile, third quartile)} in ns per call."""
    command = [bench, "time", "--pools", args.pools, "--repetitions", str(args.repetitions),
               "--seed", str(args.seed), "--min-sample-ms", str(args.min_sample_ms)]
    if args.cases:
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


def count_case(count, case, pools):
    """{'decima': ..., 'mpfr': ...}: instructions per call of one case, under callgrind."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                              count, case, "--pools", pools], capture_output=True, text=True)
        if run.returncode != 0:
            fail(f"callgrind run of {case} failed:\n{run.stderr}")
        calls = int(re.search(r"calls (\d+)", run.stdout).group(1))
        dumps = {}
        for name in os.listdir(tmp):
            with open(os.path.join(tmp, name)) as f:
                text = f.read()
            trigger = re.search(r"^desc: Trigger: Client Request: (\w+)$", text, re.M)
            if trigger:
                # "summary" is the instructions executed since the previous
                # dump or zeroing.
                dumps[trigger.group(1)] = int(re.search(r"^summary: (\d+)$", text, re.M).group(1))
    if set(dumps) != {"empty", "decima", "mpfr"}:
        fail(f"callgrind run of {case} left the dumps {sorted(dumps)}")
    return {side: (dumps[side] - dumps["empty"]) / calls for side in ("decima", "mpfr")}


def labels(cases):
    """Row names: the function, with its pool where a function has several rows."""
    functions = [c[1] for c in cases]
    # The pool's range without its sign ("+, 30 ≤ x < 1E+3").
    return {c[0]: c[1] if functions.count(c[1]) == 1 else f"{c[1]} ({c[2].split(', ', 1)[-1]})" for c in cases}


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
    parser.add_argument("--no-counts", action="store_true", help="times only, no callgrind runs")
    args = parser.parse_args()

    bench, count = programs(args.build_dir)
    info = about(bench)
    if info.get("build") != "Release":
        fail(f"{args.build_dir} is a {info.get('build') or 'no'} build: the table measures the library as it ships, "
             "in a Release tree (cmake --preset release)")
    cases = list_cases(bench)
    if args.cases:
        wanted = args.cases.split(",")
        unknown = set(wanted) - {c[0] for c in cases}
        if unknown:
            fail(f"no case {', '.join(sorted(unknown))}")
        cases = [c for c in cases if c[0] in wanted]
    names = [c[0] for c in cases]

    # The times first and alone: the callgrind runs would load the machine.
    times = time_cases(bench, args, names)
    counts = {}
    if not args.no_counts:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            counts = dict(zip(names, pool.map(lambda n: count_case(count, n, args.pools), names)))

    label = labels(cases)
    header = ["function", "decima ns", "MPFR ns", "Boost ns", "decima/MPFR", "decima/Boost"]
    if counts:
        header += ["decima instructions/call", "MPFR instructions/call", "instructions decima/MPFR"]
    print("| " + " | ".join(header) + " |")
    print("|---|" + "---:|" * (len(header) - 1))
    for name in names:
        ns = {side: times[(name, side)][0] if (name, side) in times else None for side in SIDES}
        cells = [label[name], figure(ns["decima"]), figure(ns["mpfr"]), figure(ns["boost"]),
                 ratio(ns["decima"], ns["mpfr"]), ratio(ns["decima"], ns["boost"])]
        if counts:
            ir = counts[name]
            cells += [figure(ir["decima"]), figure(ir["mpfr"]), ratio(ir["decima"], ir["mpfr"])]
        print("| " + " | ".join(cells) + " |")
    print()
    operands = OPERANDS[args.pools]
    if args.pools == "large":
        pools = f"Large pools: {operands} operands per function, in a fresh random order for each repetition."
    else:
        pools = f"Small pools: the {operands} operands of each function in their drawn order, walked over and over."
    note = (f"{pools} {info.get('mpfr', 'MPFR')} at 193 bits, round to nearest; {info.get('boost', 'Boost')} "
            f"cpp_dec_float<58>; {info.get('compiler', '')} {info.get('flags', '')}. "
            f"ns: thread CPU time per call, the median of {args.repetitions} repetitions, the functions and the "
            f"libraries interleaved in random order (seed {args.seed}), each sample at least {args.min_sample_ms:g} ms. ")
    if counts:
        note += f"Instructions: callgrind, mean over the {operands} operands of the pool, less the empty loop. "
    note += "Boost lacks the functions with a dash. " + spread_note(times)
    print(note)


if __name__ == "__main__":
    main()
