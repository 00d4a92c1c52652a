#!/usr/bin/env python3
"""Runs every entry of the hard-case table (tests/cr/hard_cases.txt) in
every mode through the probe program (tests/cr/probe.cpp), for builds the
GoogleTest suite cannot run in (a cross-compiled probe under an emulator,
a build in another arithmetic).

    run_hard_cases.py --probe PROBE... [--table FILE]

The probe may be given as a command (an emulator and the program). The
output gives the entries and calls of each function, the first
differences, and a total; the exit status is 1 on any difference.
"""
import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crtest import model, probe, records  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "tests", "cr", "hard_cases.txt")


def operand(fn, index, word):
    """A table operand as an operand of probe.call_line: round's second is
    its count, the others are doubles (0x), texts (t:) or records."""
    if fn == "round" and index == 1:
        return int(word)
    if word.startswith("0x"):
        return ("double", int(word[2:], 16))
    if word.startswith("t:"):
        return ("text", bytes.fromhex(word[2:]))
    return records.parse(word)


def calls(table):
    """(function, line number, probe line, wanted words) for every entry
    and mode of the table."""
    out = []
    with open(table, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            left, right = line.split(" | ")
            fn, *words = left.split()
            operands = [operand(fn, i, w) for i, w in enumerate(words)]
            results = right.split()
            pairs = list(zip(results[0::2], results[1::2]))
            if fn == "to_double":
                (bits, result), = pairs
                out.append((fn, number, probe.call_line(fn, None, *operands), [bits[2:], result]))
                continue
            if len(pairs) != len(model.MODES):
                sys.exit(f"{table}:{number}: {len(pairs)} results for {len(model.MODES)} modes")
            for mode, (result, bits) in zip(model.MODES, pairs):
                want = [records.parse(result).hex(), bits]
                if fn == "from_chars":
                    want.append(str(len(operands[0][1])))
                out.append((fn, number, probe.call_line(fn, mode, *operands), want))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--probe", nargs="+", required=True)
    parser.add_argument("--table", default=TABLE)
    args = parser.parse_args()
    todo = calls(args.table)
    got = probe.run(args.probe, [line for _, _, line, _ in todo])
    entries = collections.Counter()
    bad = []
    for (fn, number, line, want), result in zip(todo, got):
        entries[fn, number] += 1
        if result.split() != want:
            bad.append((number, line, result, want))
    per_function = collections.Counter(fn for fn, _ in entries)
    print(f"hard cases: {len(entries)} entries of {len(per_function)} functions, {len(todo)} calls, "
          f"{len(bad)} differences")
    print("  " + ", ".join(f"{fn} {per_function[fn]}" for fn in sorted(per_function)))
    for number, line, result, want in bad[:20]:
        print(f"  line {number}: {line[:160]}\n    got  {result}\n    want {' '.join(want)}")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
