#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets to tests/fuzz/corpus/<target>/.

The seeds are small valid inputs in each target's layout (see
tests/fuzz/check_*.cpp): for every exported function a call on ordinary
values and one near the edges of the exponent range, texts for the record
conversions and the C++ layer's parser, and runs of the calculator. libFuzzer grows its working corpus from them.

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


def cr_functions():
    """(name, shape) of cr/exports, in order."""
    out = []
    for line in open(ROOT / "cr" / "exports", encoding="ascii"):
        fields = line.split()
        if len(fields) == 4 and not line.startswith("#"):
            out.append((fields[0], fields[3]))
    return out


CR_RECORDS = {"unary_mode": 1, "binary_mode": 2, "ternary_mode": 3, "count_mode": 1, "compare_exact": 2,
              "to_double": 1, "to_chars": 1, "from_double": 0, "from_chars": 0}


def cr_seed(index, shape, mode, records):
    """check_cr's layout (tests/fuzz/check_cr.cpp): selector, mode, control
    (0: records made decimal and normalised), the operands of the shape."""
    data = bytes([index, mode, 0]) + b"".join(records[:CR_RECORDS[shape]])
    if shape == "count_mode":
        data += (5).to_bytes(4, "little")
    elif shape == "from_double":
        data += bytes.fromhex("9a9999999999b93f")  # 0.1
    elif shape == "to_chars":
        data += bytes([72])
    elif shape == "from_chars":
        data += b"-1.00000000000000000000000000000000000000000000000000000000050001e-9999"
    return data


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
    # The correctly rounded library: each function in two modes, on ordinary
    # values and next to the ends of the range.
    cr_values = [raw("15", 0), raw("25", -1, negative=True), raw("3", 0)]
    cr_edges = [raw("9" * 58, 9999), raw("1", -9999, negative=True), raw("5", -9999)]
    for index, (name, shape) in enumerate(cr_functions()):
        for mode in (0, 3):
            write("cr", "%s-%d" % (name, mode), cr_seed(index, shape, mode, cr_values))
        write("cr", "%s-edges" % name, cr_seed(index, shape, 1, cr_edges))
    # decima::from_chars (the C++ layer): the whole input is the text.
    numbers = ["1.5", "-0.00125e-3", "+.5E+9999", "5.", "1e-9999", "1e-10000", "9" * 58 + "5e9941",
               "1." + "0" * 57 + "5", "-0", "0e99999999999999999999", "1.2.3", "1e+", "0x1A", "", "+-1",
               "1e" + "9" * 40, "12345678901234567890123456789"]
    for k, text in enumerate(numbers):
        write("from_chars", "number-%d" % k, text.encode("ascii"))
    calc_seeds()


# The calculator (tests/fuzz/check_calc.cpp): a control byte (bits 0-1 the
# mode: 0 standard input, 1 expressions split at NUL, 2 a session whose byte
# 0x03 is Ctrl-C, 3 a whole command line; bit 2 a write limit and bit 3 a
# read limit, each from a byte that follows; bits 4-6 an option put first:
# --sci, --fixed, --raw, or -d with a count from a byte that follows), then
# the text.
PIPE, ARGUMENTS, SESSION, COMMAND_LINE = 0x00, 0x01, 0x02, 0x03
WRITE_LIMIT, READ_LIMIT = 0x04, 0x08
SCI, FIXED, RAW, DIGITS = 0x10, 0x20, 0x30, 0x40

CALC_EXPRESSIONS = [
    "1 + 2*sinn(1)",
    "2*(3+",
    "sqrt(2); 30!; -2^2; 2^3!; -3!",
    "x = 2; x^10; ans * 2",
    "pi*1E+100; 1E-9999; 9.999E9999; 1E10000",
    "ln(-1) + (1",
    "poly(2, 1, 2, 3) + atan2(1, 0) - hypot(3, 4)",
    "round(pi, 5) + round_digits(2.5, 0) + exponent_of(12345)",
    "gamma(-2.5) + lgamma(40.5) + (-2)! + 1.5!",
    "(-8)^(1/3) + pow(2, 0.5) + 0^-1 + 1/0",
    "sin(cos(tan(cot(sec(csc(sin2(0.5)))))))",
    "asin(0.5) acos(0.5) atan(2) acot(2) asec(2) acsc(2)",
    "sinh(1)+cosh(1)+tanh(1)+coth(1)+sech(1)+csch(1)",
    "asinh(1)+acosh(2)+atanh(0.5)+acoth(2)+asech(0.5)+acsch(2)",
    "exp(1E5) * 0; 10^10000; cot(0); 9^9^9",
    "e + euler + ln2 + ln10 + coarse_compare(1, 2) + trunc(-2.7) + frac(1.25) + abs(-1)",
    ":digits 5",
    ":fixed",
    ":raw",
    "1.2.3 2x $ ) , = # comment",
    "1\n2 +\n(((((((((((3",
    "a = 1\nb = a + 1\n:sci\nb\n:vars",
    ":fixed\n1E-9999\n-9.99E9999\n:sci\n:digits 1\n0.95",
]

CALC_RUNS = [
    bytes([PIPE]) + b"x = 3\nx^-2\n0.1^-10000\n10^-10000\n(-1)!\ngamma(0)\n",
    bytes([ARGUMENTS]) + b"1\x002^64\x00(1e-9999)^-2",
    bytes([ARGUMENTS | DIGITS, 2]) + b"9.999e9999\x00-9.999e9999\x00pi",
    bytes([ARGUMENTS | FIXED | DIGITS, 0]) + b"9.6e9999",
    bytes([SESSION]) + b"x = 5\n12+3\x03x*2\n\x03\x03never\n",
    bytes([SESSION]) + b":digits 3\n1/3\n\x03:vars\n",
    bytes([PIPE | WRITE_LIMIT, 1]) + b"sqrt(2)\n" * 8,
    bytes([PIPE | READ_LIMIT, 2]) + b"1\n2\n" * 20,
    bytes([SESSION | WRITE_LIMIT | READ_LIMIT, 2, 3]) + b"1\n" * 30,
    bytes([COMMAND_LINE]) + b"--help",
    bytes([COMMAND_LINE | WRITE_LIMIT, 0]) + b"--version",
    bytes([COMMAND_LINE]) + b"-d\x003\x00--sci\x00pi\x00--\x00-2^2",
    bytes([COMMAND_LINE]) + b"--raw\x01x = 1\nx / 7\n",
    bytes([COMMAND_LINE]) + b"--frobnicate\x00-d",
]


def calc_seeds():
    for k, expression in enumerate(CALC_EXPRESSIONS):
        write("calc", "seed-%02d" % (k + 1), bytes([ARGUMENTS]) + expression.encode("utf-8"))
    for k, run in enumerate(CALC_RUNS):
        write("calc", "run-%02d" % (k + 1), run)


if __name__ == "__main__":
    main()
