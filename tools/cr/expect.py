#!/usr/bin/env python3
"""Prints what the model (crtest/model.py) says a function gives in each
mode, for writing tables of cases:

    expect.py sqrt 2
    expect.py hypot 3 4
    expect.py round 3.14159 5

Operands are decimal texts (any number of digits: the exact value).
"""
import sys
import os
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crtest import model, records, reference  # noqa: E402


def main():
    fn, *args = sys.argv[1:]
    values = [reference.parse_text(a) for a in args]
    for mode in model.MODES:
        record, bits = reference.expected(fn, values, mode)
        print(f"{model.MODE_NAMES[mode]:13} {records.text(record):70} bits {bits}")


if __name__ == "__main__":
    main()
