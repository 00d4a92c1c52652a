"""bcdnum records as bytes, their exact values, and readable text."""
from fractions import Fraction

DIGITS = 58
MAX_EXPONENT = 9999

BCD_NEG, BCD_EXPNEG, BCD_OVF, BCD_ERR = 0x80, 0x40, 0x20, 0x02


def encode(negative, coefficient, exponent, flags=0):
    """The record of (-1)^negative coefficient 10^exponent: coefficient a
    positive integer of at most 58 digits (trailing zeros allowed), the
    value within the records' range. flags adds marker bits."""
    assert coefficient > 0
    digits = str(coefficient)
    lead = exponent + len(digits) - 1
    assert len(digits.rstrip("0")) <= DIGITS and -MAX_EXPONENT <= lead <= MAX_EXPONENT, (coefficient, exponent)
    digits = (digits.rstrip("0") or "0").ljust(DIGITS, "0")
    flag = (BCD_NEG if negative else 0) | (BCD_EXPNEG if lead < 0 else 0) | flags
    e = f"{abs(lead):04d}"
    out = bytes([flag, int(e[0]) << 4 | int(e[1]), int(e[2]) << 4 | int(e[3])])
    out += bytes(int(digits[i]) << 4 | int(digits[i + 1]) for i in range(0, DIGITS, 2))
    return out


ZERO = bytes(32)
INVALID = bytes([BCD_ERR]) + bytes(31)


def largest(negative, flags=0):
    """9.99...9E+9999 with the sign, and flags."""
    return bytes([(BCD_NEG if negative else 0) | flags, 0x99, 0x99]) + bytes([0x99] * 29)


KPMAX = largest(False, BCD_OVF)


def from_value(value, flags=0):
    """The record of an exact Fraction (or int) that is representable."""
    value = Fraction(value)
    if value == 0:
        return ZERO
    negative = value < 0
    value = abs(value)
    exponent = 0
    while value.denominator != 1:
        value *= 10
        exponent -= 1
    n = value.numerator
    while n % 10 == 0:
        n //= 10
        exponent += 1
    return encode(negative, n, exponent, flags)


def nibbles(record):
    for b in record:
        yield b >> 4
        yield b & 15


def is_number(record):
    """The record is zero or a valid number (as libdecima reads it)."""
    if record[3] == 0:
        return True
    return all(n <= 9 for n in list(nibbles(record))[2:]) and (record[3] >> 4) != 0


def decode(record):
    """(negative, coefficient, exponent of its last digit) of a valid
    non-zero record, or None for zero; raises ValueError for a record that is
    not a number."""
    if record[3] == 0:
        return None
    if not is_number(record):
        raise ValueError("not a number: " + record.hex())
    n = list(nibbles(record))
    magnitude = n[2] * 1000 + n[3] * 100 + n[4] * 10 + n[5]
    lead = -magnitude if record[0] & BCD_EXPNEG else magnitude
    coefficient = int("".join(str(d) for d in n[6:]))
    return bool(record[0] & BCD_NEG), coefficient, lead - (DIGITS - 1)


def value(record):
    """The exact value of a valid record as a Fraction."""
    d = decode(record)
    if d is None:
        return Fraction(0)
    negative, c, e = d
    v = Fraction(c) * Fraction(10) ** e
    return -v if negative else v


def text(record):
    """Readable form: the value in shortest scientific notation, with the
    flag byte when it holds more than the signs."""
    if not is_number(record):
        return "[not a number " + record.hex() + "]"
    d = decode(record)
    extra = record[0] & ~(BCD_NEG | BCD_EXPNEG) & 0xFF
    suffix = f"/{record[0]:02x}" if extra else ""
    if d is None:
        return "0" + suffix
    negative, c, e = d
    digits = str(c).rstrip("0")
    lead = e + DIGITS - 1
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return ("-" if negative else "") + f"{mantissa}e{lead}" + suffix


def parse(s):
    """A record from text() form, or from 64 hexadecimal digits."""
    if len(s) == 64 and all(c in "0123456789abcdef" for c in s):
        return bytes.fromhex(s)
    flags = 0
    if "/" in s:
        s, f = s.split("/")
        flags = int(f, 16)
    v = Fraction(s) if "e" not in s else Fraction(s.split("e")[0]) * Fraction(10) ** int(s.split("e")[1])
    r = from_value(v)
    if flags:
        r = bytes([flags]) + r[1:]
    return r
