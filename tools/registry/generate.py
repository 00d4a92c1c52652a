#!/usr/bin/env python3
"""Writes the X-macro header of an export file's functions and data.

    generate.py EXPORTS OUTPUT [--prefix DECIMA]

OUTPUT defines, in the order of EXPORTS,
    PREFIX_FUNCTIONS(X)   X(name, shape) for every function export
    PREFIX_FUNCTION_COUNT their number
    PREFIX_DATA(X)        X(name) for every data export
    PREFIX_DATA_COUNT     their number
so that a table of the functions, or a loop over them, is written once
against the macro (tests/support/all_functions.cpp).
"""
import argparse
import pathlib
import sys

import registry


def header(entries, source, prefix):
    guard = f"{prefix}_{pathlib.PurePath(source).name.upper()}_LIST_H"
    funcs = registry.functions(entries)
    data = registry.data(entries)
    lines = [
        f"// Generated from {source} by tools/registry/generate.py: do not edit.",
        f"// {prefix}_FUNCTIONS(X) expands X(name, shape) for each function export,",
        f"// {prefix}_DATA(X) X(name) for each data export, in the order of {source}.",
        f"#ifndef {guard}",
        f"#define {guard}",
        "",
        f"#define {prefix}_FUNCTIONS(X) \\",
    ]
    lines += [f"    X({e.name}, {e.shape}) \\" for e in funcs]
    lines += ["", f"#define {prefix}_FUNCTION_COUNT {len(funcs)}", ""]
    if data:
        lines.append(f"#define {prefix}_DATA(X) \\")
        lines += [f"    X({e.name}) \\" for e in data]
        lines.append("")
    else:
        lines.append(f"#define {prefix}_DATA(X)")
    lines += [f"#define {prefix}_DATA_COUNT {len(data)}", "", "#endif", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exports")
    parser.add_argument("output")
    parser.add_argument("--prefix", default="DECIMA")
    args = parser.parse_args()
    try:
        entries = registry.read(args.exports)
    except registry.RegistryError as e:
        sys.exit(str(e))
    text = header(entries, registry.display(args.exports), args.prefix)
    out = pathlib.Path(args.output)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="ascii")


if __name__ == "__main__":
    main()
