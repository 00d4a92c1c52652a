#!/usr/bin/env python3
"""Checks that the reference archive stands apart from the library it is
compared with: it defines the twin ref_NAME of every export NAME of the
export file, and refers to no export of the library itself (a slip such as
kpi for ref_kpi would otherwise link the test programs against the library's
record and compare the library with itself).

Usage: check_separate.py EXPORTS ARCHIVE [NM]
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "registry"))
import registry  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[-1])
    exports, archive = sys.argv[1:3]
    nm = sys.argv[3] if len(sys.argv) == 4 else "nm"
    try:
        names = {e.name for e in registry.read(exports)}
    except registry.RegistryError as e:
        sys.exit(str(e))
    listing = subprocess.run([nm, "--format=posix", archive], check=True, capture_output=True,
                             text=True).stdout
    defined, undefined = set(), set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not line.endswith(":"):
            (undefined if fields[1] == "U" else defined).add(fields[0])
    problems = []
    missing = sorted(n for n in names if "ref_" + n not in defined)
    if missing:
        problems.append(f"no ref_ twin for {', '.join(missing)}")
    used = sorted(undefined & names)
    if used:
        problems.append(f"the reference refers to the library's {', '.join(used)}")
    for p in problems:
        print(f"{registry.display(archive)}: {p}")
    if problems:
        sys.exit(1)
    print(f"the reference defines the ref_ twin of each of the {len(names)} exports and uses none of them")


if __name__ == "__main__":
    main()
