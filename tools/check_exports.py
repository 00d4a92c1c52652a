#!/usr/bin/env python3
"""Checks a shared library's interface against its export list (lib/exports
by default, or cr/exports).

- the export list has unique names and unique ordinals 1..N; for libdecima
  73 of them, 50 functions and 23 data records (--counts any: no count);
- the public header declares exactly these names, each with its kind, with
  the export macro DECIMA_API (--macro another);
- the shared object's dynamic symbol table defines exactly these names, and
  its dynamic section needs nothing but libc (and the libraries named by
  --needed) and carries a SONAME.

Usage: check_exports.py [--macro NAME] [--counts any] [--needed LIB]...
                        EXPORTS HEADER LIBRARY
"""
import re
import subprocess
import sys


def read_exports(path, counts):
    exports = {}
    ordinals = set()
    for line in open(path, encoding="ascii"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        # "name ordinal kind", and the shape in a fourth column where given.
        name, ordinal, kind = line.split()[:3]
        if name in exports or ordinal in ordinals:
            sys.exit(f"duplicate export entry: {line}")
        exports[name] = kind
        ordinals.add(ordinal)
    if sorted(int(o) for o in ordinals) != list(range(1, len(ordinals) + 1)):
        sys.exit(f"ordinals are not exactly 1..{len(ordinals)}")
    kinds = list(exports.values())
    if counts != "any" and (kinds.count("func") != 50 or kinds.count("data") != 23):
        sys.exit("expected 50 functions and 23 data exports")
    return exports


def read_header(path, macro):
    text = open(path, encoding="ascii").read()
    declared = {}
    for m in re.finditer(macro + r"\s+(?:void|int)\s+(\w+)\s*\(", text):
        declared[m.group(1)] = "func"
    for m in re.finditer(macro + r"\s+extern\s+const\s+bcdnum\s+(\w+)", text):
        declared[m.group(1)] = "data"
    return declared


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def main():
    args = sys.argv[1:]
    macro, counts, allowed = "DECIMA_API", "", []
    while args and args[0].startswith("--"):
        option, value, args = args[0], args[1], args[2:]
        if option == "--macro":
            macro = value
        elif option == "--counts":
            counts = value
        elif option == "--needed":
            allowed.append(value)
        else:
            sys.exit(__doc__)
    exports_path, header_path, library = args[:3]
    exports = read_exports(exports_path, counts)
    problems = []

    declared = read_header(header_path, macro)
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
    if any(not any(n.startswith(lib) for lib in ["libc.so", *allowed]) for n in needed):
        problems.append(f"the library needs more than {' and '.join(['libc', *allowed])}: {needed}")
    if "(SONAME)" not in dynamic:
        problems.append("the library has no SONAME")

    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(exports)} exports checked")


if __name__ == "__main__":
    main()
