#!/usr/bin/env python3
"""Writes the library's rule-defined constants and tables as C++ sources.

    python3 tools/gentables/gentables.py          write every generated source
    python3 tools/gentables/gentables.py --check  exit 1, naming each file,
                                                   when a committed source
                                                   differs from the output
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of caches

import atan_table  # noqa: E402
import binary_tables  # noqa: E402
import constants_cpp  # noqa: E402
import decoded_constants  # noqa: E402
import decoded_lgamma  # noqa: E402
import decoded_series  # noqa: E402
import lgamma_tables  # noqa: E402
import ln1p_table  # noqa: E402
import series_tables  # noqa: E402
import stirling_table  # noqa: E402

GENERATORS = (constants_cpp, ln1p_table, atan_table, series_tables, stirling_table, lgamma_tables)
# Decoded operand forms of the constants and tables above.
GENERATORS += (decoded_constants, decoded_series, decoded_lgamma)
# Binary forms of the constants of the logarithm's and the exponential's loops.
GENERATORS += (binary_tables,)

ROOT = Path(__file__).resolve().parents[2]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args(argv)

    stale = []
    for module in GENERATORS:
        path = ROOT / module.PATH
        text = module.render()
        if args.check:
            if not path.is_file():
                stale.append((module.PATH, "missing"))
            elif path.read_text(encoding="utf-8") != text:
                stale.append((module.PATH, "differs from the output of tools/gentables/gentables.py"))
        else:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {module.PATH}")
    for name, problem in stale:
        print(f"{name}: {problem}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
