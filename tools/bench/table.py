#!/usr/bin/env python3
"""The benchmark table: decima beside MPFR at 193 bits, every export.

    tools/bench/table.py BUILD_DIR [--min-time SECONDS] [--repetitions N] [--jobs N]
                         [--cases a,b,...]

BUILD_DIR is a configured and built tree with DECIMA_BUILD_BENCH=ON (the
default preset's build/default). The script builds nothing. It runs
BUILD_DIR/bench/decima_bench once (nanoseconds per call: the least CPU time of
a few repetitions of each benchmark, the repetitions of all benchmarks run in
random order, so that a burst of load on the shared machine falls on no
function or library alone), then
BUILD_DIR/bench/decima_count under callgrind for every case (instructions per
call over one pass of the case's operand pool, less the empty loop's count;
these runs go in parallel and do not disturb each other's counts), and prints
one Markdown table.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile


def fail(message):
    sys.exit(f"table.py: {message}")


def programs(build_dir):
    bench = os.path.join(build_dir, "bench", "decima_bench")
    count = os.path.join(build_dir, "bench", "decima_count")
    for program in (bench, count):
        if not os.access(program, os.X_OK):
            fail(f"{program} is missing: configure with -DDECIMA_BUILD_BENCH=ON and build first")
    return bench, count


def list_cases(count):
    """(case, function, first pool in words) for every case, in table order."""
    out = subprocess.run([count, "--list"], check=True, capture_output=True, text=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines() if line]


def time_cases(bench, names, min_time, repetitions):
    """{(case, 'decima' | 'mpfr'): least CPU nanoseconds per call}."""
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")/(decima|mpfr)$"
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "bench.json")
        run = subprocess.run([bench, f"--benchmark_min_time={min_time}", f"--benchmark_filter={pattern}",
                              f"--benchmark_repetitions={repetitions}",
                              "--benchmark_enable_random_interleaving=true",
                              f"--benchmark_out={out}", "--benchmark_out_format=json"],
                             capture_output=True, text=True)
        if run.returncode != 0:
            fail(f"{bench} failed:\n{run.stderr}")
        with open(out) as f:
            report = json.load(f)
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    times = {}
    for b in report["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue  # the aggregates of the repetitions
        key = tuple(b["name"].split("/"))
        t = b["cpu_time"] * scale[b["time_unit"]]
        times[key] = min(t, times.get(key, t))
    return times


def count_case(count, case):
    """(decima, MPFR) instructions per call of one case, under callgrind."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", count, case],
                             capture_output=True, text=True)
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
    return ((dumps["decima"] - dumps["empty"]) / calls, (dumps["mpfr"] - dumps["empty"]) / calls)


def labels(cases):
    """Row names: the function, with its pool where a function has several rows."""
    functions = [function for _, function, _ in cases]
    # The pool's range without its sign ("+, 30 ≤ x < 1E+3").
    return {case: function if functions.count(function) == 1 else f"{function} ({pool.split(', ', 1)[-1]})"
            for case, function, pool in cases}


def figure(x):
    """Three or more significant digits."""
    return f"{x:.1f}" if x < 100 else f"{x:.0f}"


def mpfr_version():
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libmpfr-dev"],
                             capture_output=True, text=True).stdout
        return "MPFR " + out.split("-")[0] if out else "MPFR"
    except OSError:
        return "MPFR"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--min-time", type=float, default=0.05,
                        help="Google Benchmark's minimum time per repetition, seconds (default 0.05)")
    parser.add_argument("--repetitions", type=int, default=10,
                        help="repetitions of each benchmark, the least time counts (default 10)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="callgrind runs at once (default: the number of cores)")
    parser.add_argument("--cases", help="comma-separated case names (default: all, see decima_count --list)")
    args = parser.parse_args()

    bench, count = programs(args.build_dir)
    cases = list_cases(count)
    if args.cases:
        wanted = args.cases.split(",")
        unknown = set(wanted) - {c[0] for c in cases}
        if unknown:
            fail(f"no case {', '.join(sorted(unknown))}")
        cases = [c for c in cases if c[0] in wanted]
    names = [c[0] for c in cases]

    times = time_cases(bench, names, args.min_time, args.repetitions)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        counts = dict(zip(names, pool.map(lambda n: count_case(count, n), names)))

    label = labels(cases)
    print("| function | decima ns | MPFR ns | ns ratio | decima instructions/call "
          "| MPFR instructions/call | instruction ratio |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name in names:
        d_ns, m_ns = times[(name, "decima")], times[(name, "mpfr")]
        d_ir, m_ir = counts[name]
        print(f"| {label[name]} | {figure(d_ns)} | {figure(m_ns)} | {d_ns / m_ns:.2f} "
              f"| {figure(d_ir)} | {figure(m_ir)} | {d_ir / m_ir:.2f} |")
    print()
    print(f"{mpfr_version()} at 193 bits, round to nearest. ns: CPU time per call, Google Benchmark, "
          f"the least of {args.repetitions} repetitions of at least {args.min_time:g} s in random order. "
          f"Instructions: callgrind, mean over the 256 operands of the pool, less the empty loop.")


if __name__ == "__main__":
    main()
