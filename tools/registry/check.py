#!/usr/bin/env python3
"""Checks a place that holds hand-written code for every export against an
export file (the registry, tools/registry/registry.py).

    check.py header EXPORTS HEADER [--prefix P]
        HEADER declares every export (named P + name) with the signature its
        shape implies, and no other function or record.
    check.py cxx EXPORTS HEADER...
        The C++ layer (its headers) calls each function export from the
        function its cxx= attribute names, and none marked cxx=-.
    check.py cxx-twins EXPORTS HEADER...
        The C++ layer calls every function export of decima_cr (cr/exports).
    check.py calc EXPORTS BUILTINS EVALUATOR
        The calculator offers each function export as its calc= attribute
        says (a builtin that calls the C++ wrapper, or an operator).
    check.py bench EXPORTS CASES
        The benchmark table measures every function export, in the
        registry's order.
    check.py cr-bench EXPORTS CASES
        decima_cr's benchmark family measures every function export; rows
        of functions not exported stand under their export's macro.

Prints the problems and exits with 1 when there are any.
"""
import argparse
import pathlib
import sys

import checks
import registry


def read(path):
    return pathlib.Path(path).read_text(encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="place", required=True)
    p = sub.add_parser("header")
    p.add_argument("exports")
    p.add_argument("header")
    p.add_argument("--prefix", default="")
    p = sub.add_parser("cxx")
    p.add_argument("exports")
    p.add_argument("headers", nargs="+")
    p = sub.add_parser("cxx-twins")
    p.add_argument("exports")
    p.add_argument("headers", nargs="+")
    p = sub.add_parser("calc")
    p.add_argument("exports")
    p.add_argument("builtins")
    p.add_argument("evaluator")
    p = sub.add_parser("bench")
    p.add_argument("exports")
    p.add_argument("cases")
    p = sub.add_parser("cr-bench")
    p.add_argument("exports")
    p.add_argument("cases")
    args = parser.parse_args()

    try:
        entries = registry.read(args.exports)
    except registry.RegistryError as e:
        sys.exit(str(e))
    if args.place == "header":
        where = registry.display(args.header)
        problems = checks.check_header(entries, read(args.header), args.prefix)
    elif args.place == "cxx":
        where = "the C++ layer"
        problems = checks.check_cxx(entries, [read(h) for h in args.headers])
    elif args.place == "cxx-twins":
        where = "the C++ layer"
        problems = checks.check_cxx_twins(entries, [read(h) for h in args.headers])
    elif args.place == "calc":
        where = registry.display(args.builtins)
        problems = checks.check_calc(entries, read(args.builtins), read(args.evaluator))
    elif args.place == "bench":
        where = registry.display(args.cases)
        problems = checks.check_bench(entries, read(args.cases))
    else:
        where = registry.display(args.cases)
        problems = checks.check_cr_bench(entries, read(args.cases))

    source = registry.display(args.exports)
    for problem in problems:
        print(f"{where}: {problem}")
    if problems:
        print(f"{where} disagrees with {source}: see the checklist for adding a function in CONTRIBUTING.md")
        sys.exit(1)
    print(f"{where} agrees with the {len(entries)} exports of {source}")


if __name__ == "__main__":
    main()
