#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets to tests/fuzz/corpus/<target>/.

The seeds are small valid inputs in each target's layout (see
tests/fuzz/check_*.cpp): for every exported function a call on ordinary
values and one near the edges of the exponent range, plus texts for the
driver's conversions. libFuzzer grows its working corpus from them.

Usage: seeds.py [REPOSITORY]   (default: the repository holding this script)
"""
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "registry"))
import registry  # noqa: E402


def functions():
    return [e.name for e in registry.functions(registry.read(ROOT / "lib" / "exports"))]


def digits_of(mantissa, exponent, negative=False, extra_flags=0):
    """(flag byte, 2 exponent bytes, 29 mantissa bytes) of d0.d1... x 10^exponent."""
    digits = (mantissa + "0" * 58)[:58]
    flags = extra_flags | (0x80 if negative else 0) | (0x40 if exponent < 0 else 0)
    e = "%04d" % abs(exponent)
    packed = bytes(int(digits[2 * i]) << 4 | int(digits[2 * i + 1]) for i in range(29))
    return flags, bytes([int(e[0]) << 4 | int(e[1]), int(e[2]) << 4 | int(e[3])]), packed


def raw(mantissa, exponent, negative=False, extra_flags=0):
    flags, e, m = digits_of(mantissa, exponent, negative, extra_flags)
    return bytes([flags]) + e + m


def normalised(mantissa, exponent, negative=False, markers=0):
    """normalised_record's encoding (tests/fuzz/fuzz_input.cpp)."""
    flags, e, m = digits_of(mantissa, exponent, negative)
    control = (flags & 0xE0) | (0x10 if markers & 0x02 else 0) | (markers & 0x20) | 0x01
    body = m.rstrip(b"\0")
    return bytes([control]) + e + bytes([len(body)]) + body


RAW_VALUES = [
    [raw("15", 0), raw("25", 0, negative=True)],
    [raw("1", 9999), raw("99999", -9999, extra_flags=0x20)],
    # Not normalised and not decimal: leading zero digit, nibbles A..F, all bits.
    [bytes([0xFF]) + b"\xAB\xCD" + bytes(range(0x10, 0x10 + 29)), bytes([0x1D, 0x00, 0x00, 0x0F] + [0xFA] * 28)],
]

NORMAL_VALUES = [
    [normalised("15", 0), normalised("25", 0, negative=True)],
    [normalised("314159265358979323846", 0), normalised("1", -3)],
    [normalised("999999999999", 9999), normalised("1", -9999, markers=0x02)],
]


def write(target, name, data):
    directory = ROOT / "tests" / "fuzz" / "corpus" / target
    directory.mkdir(parents=True, exist_ok=True)
    (directory / name).write_bytes(data)


def call_seed(index, name, operands):
    head = bytes([index])
    if name == "bcdround":
        return head + bytes([20]) + operands[0]
    if name == "bcdpoly":
        # Degree 2: three coefficients, then x.
        return head + bytes([2]) + operands[0] + operands[1] + operands[0] + operands[1]
    return head + b"".join(operands)


def main():
    for index, name in enumerate(functions()):
        for k, values in enumerate(RAW_VALUES):
            write("records", "%s-%d" % (name, k), call_seed(index, name, values))
        for k, values in enumerate(NORMAL_VALUES):
            write("normalised", "%s-%d" % (name, k), call_seed(index, name, values))
        # The reference target: a mode byte (0 normalised, 1 raw), then a call.
        for k, values in enumerate(NORMAL_VALUES):
            write("reference", "%s-%d" % (name, k), b"\x00" + call_seed(index, name, values))
        write("reference", "%s-raw" % name, b"\x01" + call_seed(index, name, RAW_VALUES[1]))
    texts = ["1.5", "-0.00125", "00012.5e-3", ".5", "5.", "12e9999", "1e-10000", "1.2.3", " 1.5", "1.5x",
             "-0", "0.000e5", "", "9" * 70, "1e+" + "9" * 30, "--1..2e-+3"]
    for k, text in enumerate(texts):
        write("text", "parse-%d" % k, b"\x00" + text.encode("ascii"))
    for k, values in enumerate(NORMAL_VALUES):
        write("text", "roundtrip-%d" % k, b"\x01" + values[0])
    for k, values in enumerate(RAW_VALUES):
        write("text", "render-%d" % k, b"\x02" + values[1])
    # decima::from_chars (the C++ layer): the whole input is the text.
    numbers = ["1.5", "-0.00125e-3", "+.5E+9999", "5.", "1e-9999", "1e-10000", "9" * 58 + "5e9941",
               "1." + "0" * 57 + "5", "-0", "0e99999999999999999999", "1.2.3", "1e+", "0x1A", "", "+-1",
               "1e" + "9" * 40, "12345678901234567890123456789"]
    for k, text in enumerate(numbers):
        write("from_chars", "number-%d" % k, text.encode("ascii"))


if __name__ == "__main__":
    main()
