#!/usr/bin/env python3
"""Checks a shared library's interface against its export file.

- libdecima (lib/exports): the file is well formed (tools/registry/registry.py),
  its ordinals are exactly 1..N, it has the given numbers of functions and
  data exports, and the public header declares exactly these names, each
  function with the signature its shape implies;
- another library's list (cr/exports, given with --macro, its header's
  export macro): unique names and ordinals 1..N, and the header declares
  exactly these names with their kinds;
- in both, the shared object's dynamic symbol table defines exactly these
  names, and its dynamic section needs nothing but libc (and the libraries
  given with --also-needs, or by prefix with --needed) and carries a SONAME.

Usage: check_exports.py EXPORTS HEADER LIBRARY [--functions N] [--data M]
                        [--also-needs SONAME ...] [--macro NAME]
                        [--counts any] [--needed PREFIX ...]
"""
import argparse
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "registry"))
import checks  # noqa: E402
import registry  # noqa: E402


def read_plain_exports(path, counts):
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
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exports")
    parser.add_argument("header")
    parser.add_argument("library")
    parser.add_argument("--functions", type=int)
    parser.add_argument("--data", type=int)
    parser.add_argument("--also-needs", action="append", default=[])
    parser.add_argument("--macro")
    parser.add_argument("--counts", default="any")
    parser.add_argument("--needed", action="append", default=[])
    args = parser.parse_args()
    problems = []

    if args.macro:
        exports = read_plain_exports(args.exports, args.counts)
        names = set(exports)
        declared = read_header(args.header, args.macro)
        if declared != exports:
            missing = sorted(set(exports) - set(declared))
            extra = sorted(set(declared) - set(exports))
            wrong = sorted(n for n in exports if n in declared and declared[n] != exports[n])
            problems.append(f"header differs from the export list: missing {missing}, extra {extra}, kind {wrong}")
    else:
        try:
            entries = registry.read(args.exports)
        except registry.RegistryError as e:
            sys.exit(str(e))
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
    allowed = ["libc.so", *args.needed]
    if any(not any(n.startswith(p) for p in allowed) and n not in args.also_needs for n in needed):
        problems.append(f"the library needs more than {' and '.join(['libc', *args.needed, *args.also_needs])}: {needed}")
    if "(SONAME)" not in dynamic:
        problems.append("the library has no SONAME")

    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(f"{len(names)} exports checked")


if __name__ == "__main__":
    main()
