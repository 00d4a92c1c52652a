#!/usr/bin/env python3
"""Medians of the per-call instruction counts that count_explog dumped under
callgrind: python3 count_explog.py DUMP_FILES..."""
import re
import statistics
import sys


def main(paths):
    counts = {}
    for path in paths:
        trigger = total = None
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("desc: Trigger:"):
                    m = re.search(r"Client Request: (\S+)", line)
                    trigger = m.group(1) if m else None
                elif line.startswith("summary:"):  # the instructions of this dump alone
                    total = int(line.split()[1])
        if trigger is not None and total is not None:
            counts.setdefault(trigger, []).append(total)
    base = statistics.median(counts.get("nothing", [0]))
    for name in ("decima", "mpfr"):
        if name not in counts:
            continue
        values = sorted(v - base for v in counts[name])
        print(f"{name}: calls {len(values)}, median {statistics.median(values):.0f}, "
              f"mean {statistics.mean(values):.0f}, max {values[-1]}")


if __name__ == "__main__":
    main(sys.argv[1:])
