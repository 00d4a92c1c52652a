#!/usr/bin/env python3
"""Checks the Windows binaries' export and import tables, as objdump -p shows
them, against lib/exports.

  check_pe.py dll EXPORTS DLL
      The DLL exports exactly the entries of EXPORTS: every one under its
      ordinal and its decorated name (_bcdadd), no other ordinal and no other
      name; functions point into the code section, data records outside it.
      It imports from the system DLLs KERNEL32 and msvcrt only.

  check_pe.py dll-names EXPORTS DLL [DLL...]
      The DLL exports exactly the names of EXPORTS (undecorated, ordinals
      free), functions in the code section; it imports from the system DLLs
      and the DLLs named after it only.

  check_pe.py exe EXPORTS EXE COUNT
      EXE imports COUNT entries of decima.dll, every one by ordinal (no name
      in its import table) and every ordinal one of EXPORTS; apart from
      decima.dll it imports from KERNEL32 and msvcrt only.

OBJDUMP in the environment names the objdump to use (default
i686-w64-mingw32-objdump).
"""
import os
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "registry"))
import registry  # noqa: E402

SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}
LIBRARY_DLL = "decima.dll"


def read_exports(path):
    """An export list (lib/exports, cr/exports) as {ordinal: (name, kind)}."""
    try:
        return {e.ordinal: (e.name, e.kind) for e in registry.read(path)}
    except registry.RegistryError as e:
        sys.exit(str(e))


def objdump(*args):
    tool = os.environ.get("OBJDUMP", "i686-w64-mingw32-objdump")
    return subprocess.run([tool, *args], check=True, capture_output=True,
                          text=True).stdout


def imports_by_dll(private_headers):
    """{dll name (lower case): [(hint/name word, ordinal or hint, member)]}."""
    tables = {}
    current = None
    for line in private_headers.splitlines():
        m = re.match(r"\s*DLL Name: (\S+)", line)
        if m:
            current = tables.setdefault(m.group(1).lower(), [])
            continue
        if current is None:
            continue
        if not line.strip():
            current = None
            continue
        m = re.match(r"\s+([0-9a-f]+)\s+(\d+)\s+(\S+)", line)
        if m:
            current.append((int(m.group(1), 16), int(m.group(2)), m.group(3)))
    return tables


def sections(path):
    """[(name, first VMA, end VMA, is code)] of the image."""
    found = []
    lines = objdump("-h", path).splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"\s*\d+\s+(\S+)\s+([0-9a-f]+)\s+([0-9a-f]+)\s", line)
        if m and i + 1 < len(lines):
            size, vma = int(m.group(2), 16), int(m.group(3), 16)
            found.append((m.group(1), vma, vma + size, "CODE" in lines[i + 1]))
    return found


def export_table(headers, problems):
    """(image base, {ordinal: RVA}, {name: ordinal}) of objdump -p's output."""
    image_base = int(re.search(r"^ImageBase\s+([0-9a-f]+)", headers, re.M).group(1), 16)
    base = int(re.search(r"Export Address Table -- Ordinal Base (\d+)", headers).group(1))
    # Export Address Table: "[   0] +base[   1] 3440 Export RVA"
    addresses = {int(o): int(rva, 16) for o, rva in re.findall(
        r"\[\s*\d+\] \+base\[\s*(\d+)\]\s+([0-9a-f]+) Export RVA", headers)}
    # Name table: "[  26] _bcdabs", the index counted from the ordinal base.
    name_table = headers.split("[Ordinal/Name Pointer] Table", 1)[1].split("\n\n", 1)[0]
    names = {}
    for index, name in re.findall(r"\[\s*(\d+)\] (\S+)", name_table):
        if name in names:
            problems.append(f"name {name} exported twice")
        names[name] = int(index) + base
    return image_base, addresses, names


def check_dll(exports_path, dll):
    expected = read_exports(exports_path)
    headers = objdump("-p", dll)
    problems = []
    image_base, addresses, names = export_table(headers, problems)

    if set(addresses) != set(expected):
        problems.append(
            f"exported ordinals differ: missing {sorted(set(expected) - set(addresses))}, "
            f"extra {sorted(set(addresses) - set(expected))}")
    wanted_names = {"_" + name: ordinal for ordinal, (name, _) in expected.items()}
    if names != wanted_names:
        wrong = sorted(n for n in names if n in wanted_names and names[n] != wanted_names[n])
        problems.append(
            f"export names differ: missing {sorted(set(wanted_names) - set(names))}, "
            f"extra {sorted(set(names) - set(wanted_names))}, wrong ordinal {wrong}")

    code = [(lo, hi) for _, lo, hi, is_code in sections(dll) if is_code]
    for ordinal, (name, kind) in sorted(expected.items()):
        if ordinal not in addresses:
            continue
        vma = image_base + addresses[ordinal]
        in_code = any(lo <= vma < hi for lo, hi in code)
        if in_code != (kind == "func"):
            problems.append(f"{name} @{ordinal} is {kind} but its address is "
                            f"{'in' if in_code else 'outside'} the code")

    foreign = sorted(set(imports_by_dll(headers)) - SYSTEM_DLLS)
    if foreign:
        problems.append(f"the DLL imports from more than the system DLLs: {foreign}")
    return problems, f"{len(addresses)} exports checked, by ordinal and name"


def check_dll_names(exports_path, dll, allowed):
    expected = {name: kind for name, kind in read_exports(exports_path).values()}
    headers = objdump("-p", dll)
    problems = []
    image_base, addresses, names = export_table(headers, problems)
    if set(names) != set(expected):
        problems.append(f"export names differ: missing {sorted(set(expected) - set(names))}, "
                        f"extra {sorted(set(names) - set(expected))}")
    code = [(lo, hi) for _, lo, hi, is_code in sections(dll) if is_code]
    for name, ordinal in names.items():
        if name in expected and ordinal in addresses:
            vma = image_base + addresses[ordinal]
            if any(lo <= vma < hi for lo, hi in code) != (expected[name] == "func"):
                problems.append(f"{name} is {expected[name]} but its address says otherwise")
    foreign = sorted(set(imports_by_dll(headers)) - SYSTEM_DLLS - {d.lower() for d in allowed})
    if foreign:
        problems.append(f"the DLL imports from more than the system DLLs and {allowed}: {foreign}")
    return problems, f"{len(names)} exports checked, by name"


def check_exe(exports_path, exe, count):
    expected = read_exports(exports_path)
    tables = imports_by_dll(objdump("-p", exe))
    problems = []
    entries = tables.get(LIBRARY_DLL, [])
    bound = []
    for word, ordinal, member in entries:
        # An import by ordinal has the top bit of its lookup entry set and no
        # member name.
        if not word & 0x80000000 or member != "<none>":
            problems.append(f"import {member} (hint {ordinal}) is bound by name")
        elif ordinal not in expected:
            problems.append(f"import of ordinal {ordinal}, which decima does not export")
        else:
            bound.append(expected[ordinal][0])
    if len(entries) != count:
        problems.append(f"{len(entries)} imports from {LIBRARY_DLL}, expected {count}")
    foreign = sorted(set(tables) - SYSTEM_DLLS - {LIBRARY_DLL})
    if foreign:
        problems.append(f"the program imports from more than the system DLLs: {foreign}")
    return problems, f"{len(bound)} imports by ordinal: {' '.join(sorted(bound))}"


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode == "dll" and len(sys.argv) == 4:
        problems, summary = check_dll(sys.argv[2], sys.argv[3])
    elif mode == "dll-names" and len(sys.argv) >= 4:
        problems, summary = check_dll_names(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif mode == "exe" and len(sys.argv) == 5:
        problems, summary = check_exe(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    else:
        sys.exit(__doc__)
    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print(summary)


if __name__ == "__main__":
    main()
