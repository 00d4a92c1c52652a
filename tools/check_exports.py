#!/usr/bin/env python3
"""Checks the shared library's interface against its export file.

- the export file is well formed (tools/registry/registry.py), its ordinals
  are exactly 1..N, and it has the given numbers of functions and data
  exports;
- the public header declares exactly these names, each function with the
  signature its shape implies;
- the shared object's dynamic symbol table defines exactly these names, and
  its dynamic section needs nothing but libc (and the libraries given with
  --also-needs) and carries a SONAME.

Usage: check_exports.py EXPORTS HEADER LIBRARY [--functions N] [--data M]
                        [--also-needs SONAME ...]
"""
import argparse
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "registry"))
import checks  # noqa: E402
import registry  # noqa: E402


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exports")
    parser.add_argument("header")
    parser.add_argument("library")
    parser.add_argument("--functions", type=int)
    parser.add_argument("--data", type=int)
    parser.add_argument("--also-needs", action="append", default=[])
    args = parser.parse_args()
    try:
        entries = registry.read(args.exports)
    except registry.RegistryError as e:
        sys.exit(str(e))
    problems = []

    ordinals = sorted(e.ordinal for e in entries)
    if ordinals != list(range(1, len(entries) + 1)):
        problems.append(f"the ordinals are not exactly 1..{len(entries)}")
    counts = (len(registry.functions(entries)), len(registry.data(entries)))
    if args.functions is not None and counts[0] != args.functions:
        problems.append(f"{counts[0]} functions registered, expected {args.functions}")
    if args.data is not None and counts[1] != args.data:
        problems.append(f"{counts[1]} data exports registered, expected {args.data}")

    header = pathlib.Path(args.header).read_text(encoding="utf-8")
    problems += [f"{registry.display(args.header)}: {p}" for p in checks.check_header(entries, header)]

    names = {e.name for e in entries}
    defined = set()
    for line in run("nm", "-D", "--defined-only", args.library).splitlines():
        fields = line.split()
        if len(fields) == 3:
            defined.add(fields[2].split("@")[0])
    if defined != names:
        problems.append(
            f"exported symbols differ: missing {sorted(names - defined)}, "
            f"extra {sorted(defined - names)}")

    dynamic = run("readelf", "-d", args.library)
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    if any(not n.startswith("libc.so") and n not in args.also_needs for n in needed):
        problems.append(f"the library needs more than libc{' and ' + ', '.join(args.also_needs) if args.also_needs else ''}: {needed}")
    if "(SONAME)" not in dynamic:
        problems.append("the library has no SONAME")

    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(entries)} exports checked")


if __name__ == "__main__":
    main()
