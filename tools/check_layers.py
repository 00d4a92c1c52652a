#!/usr/bin/env python3
"""Checks that no include in lib/ points upward.

    check_layers.py LIB_DIR

The layers, lowest first:
  arith/                 the arithmetic substrate: includes only arith/ and
                         the standard headers (not even the public header);
  core/ record format    bcd_format.h, operand.h, operand_values.h,
                         operand_literal.h, record_literal.h, fixed64.h: the
                         substrate, the public header and one another;
  core/                  the core routines: the layers above and core/;
  explog/, trig/         each the layers below and itself;
  special/               everything below.
Every quoted include names its folder ("core/core.h"), except the public
header "decima.h". Prints each include that breaks a rule; exits 1 if any.
"""
import re
import sys
from pathlib import Path

RECORD_FORMAT = {"bcd_format.h", "operand.h", "operand_values.h", "operand_literal.h", "record_literal.h",
                 "fixed64.h"}
BELOW = {
    "arith": set(),
    "record": {"arith"},
    "core": {"arith", "record"},
    "explog": {"arith", "record", "core"},
    "trig": {"arith", "record", "core"},
    "special": {"arith", "record", "core", "explog", "trig"},
}


def layer(folder, name):
    if folder == "core" and name in RECORD_FORMAT:
        return "record"
    return folder


def main():
    lib = Path(sys.argv[1])
    faults = []
    for path in sorted(lib.glob("*/*")):
        folder = path.parent.name
        if folder not in BELOW or path.suffix not in (".h", ".cpp"):
            continue
        own = layer(folder, path.name)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not m:
                continue
            target = m.group(1)
            where = f"{path.relative_to(lib)}:{number}: {target}"
            if target == "decima.h":
                if own == "arith":
                    faults.append(f"{where}: the substrate does not know the record")
                continue
            parts = target.split("/")
            if len(parts) != 2 or parts[0] not in BELOW:
                faults.append(f"{where}: not a header of a layer (write folder/name.h)")
                continue
            other = layer(parts[0], parts[1])
            if other != own and other not in BELOW[own]:
                faults.append(f"{where}: {own} may not include {other}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
