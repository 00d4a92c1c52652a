#!/usr/bin/env python3
"""Checks the shared library's interface against lib/exports.

- the export list has 73 unique names and 73 unique ordinals 1..73, 50
  functions and 23 data records;
- the public header declares exactly these names, each with its kind;
- the shared object's dynamic symbol table defines exactly these names, and
  its dynamic section needs nothing but libc and carries a SONAME.

Usage: check_exports.py EXPORTS HEADER LIBRARY
"""
import re
import subprocess
import sys


def read_exports(path):
    exports = {}
    ordinals = set()
    for line in open(path, encoding="ascii"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, ordinal, kind = line.split()
        if name in exports or ordinal in ordinals:
            sys.exit(f"duplicate export entry: {line}")
        exports[name] = kind
        ordinals.add(ordinal)
    if sorted(int(o) for o in ordinals) != list(range(1, 74)):
        sys.exit("ordinals are not exactly 1..73")
    kinds = list(exports.values())
    if kinds.count("func") != 50 or kinds.count("data") != 23:
        sys.exit("expected 50 functions and 23 data exports")
    return exports


def read_header(path):
    text = open(path, encoding="ascii").read()
    declared = {}
    for m in re.finditer(r"DECIMA_API\s+(?:void|int)\s+(\w+)\s*\(", text):
        declared[m.group(1)] = "func"
    for m in re.finditer(r"DECIMA_API\s+extern\s+const\s+bcdnum\s+(\w+)", text):
        declared[m.group(1)] = "data"
    return declared


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def main():
    exports_path, header_path, library = sys.argv[1:4]
    exports = read_exports(exports_path)
    problems = []

    declared = read_header(header_path)
    if declared != exports:
        missing = sorted(set(exports) - set(declared))
        extra = sorted(set(declared) - set(exports))
        wrong = sorted(n for n in exports if n in declared and declared[n] != exports[n])
        problems.append(f"header differs from the export list: missing {missing}, extra {extra}, kind {wrong}")

    defined = set()
    for line in run("nm", "-D", "--defined-only", library).splitlines():
        fields = line.split()
        if len(fields) == 3:
            defined.add(fields[2].split("@")[0])
    if defined != set(exports):
        problems.append(
            f"exported symbols differ: missing {sorted(set(exports) - defined)}, "
            f"extra {sorted(defined - set(exports))}")

    dynamic = run("readelf", "-d", library)
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    if any(not n.startswith("libc.so") for n in needed):
        problems.append(f"the library needs more than libc: {needed}")
    if "(SONAME)" not in dynamic:
        problems.append("the library has no SONAME")

    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(exports)} exports checked")


if __name__ == "__main__":
    main()
