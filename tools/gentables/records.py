"""Rounding of exact or high-precision values to the stored digits, and the
C++ text of the records that hold them.

A bcdnum is written in the library's 66-character scientific form
"+d.ddd...dE+eeee" (58 mantissa digits, four exponent digits) inside
bcd_literal(); a fixed-point record as 64 digits inside fixed_literal().
"""

from dataclasses import dataclass
from decimal import Decimal
from fractions import Fraction

from precise import WORK_DIGITS

MANTISSA_DIGITS = 58

# Relative error allowed for an approximate value: an approximate value
# whose discarded part lies within this much of a rounding boundary is
# rejected, since its working precision cannot tell on which side of the
# boundary the true value lies.
_RELATIVE_ERROR = Fraction(1, 10**WORK_DIGITS)

HALF_UP = "half up"
CUT = "cut"


class RoundingError(ArithmeticError):
    pass


def _exact(value):
    if isinstance(value, Fraction):
        return value
    if isinstance(value, (int, Decimal)):
        return Fraction(value)
    raise TypeError(f"not an exact or decimal value: {value!r}")


def _decade(v):
    """The e with 10^e <= v < 10^(e+1), for a positive Fraction v."""
    e = (v.numerator.bit_length() - v.denominator.bit_length()) * 30103 // 100000
    while Fraction(10) ** e > v:
        e -= 1
    while Fraction(10) ** (e + 1) <= v:
        e += 1
    return e


def _round_scaled(scaled, mode, exact):
    """Integer nearest to the non-negative Fraction `scaled` under `mode`.
    An exact value must not sit on a half (a half-up tie); an approximate
    one must not lie near a boundary its precision cannot resolve."""
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    margin = scaled * _RELATIVE_ERROR
    if mode == HALF_UP:
        if exact and rest == Fraction(1, 2):
            raise RoundingError("exact value sits on a half")
        if not exact and abs(rest - Fraction(1, 2)) < margin:
            raise RoundingError("value too close to a half for its precision")
        return whole + (1 if rest >= Fraction(1, 2) else 0)
    if mode == CUT:
        if not exact and (rest < margin or rest > 1 - margin):
            raise RoundingError("value too close to a digit boundary for its precision")
        return whole
    raise ValueError(f"unknown rounding mode {mode!r}")


@dataclass(frozen=True)
class Record:
    """A bcdnum value: sign, 58 mantissa digits (d0 first) and exponent."""

    negative: bool
    mantissa: str
    exponent: int

    def __post_init__(self):
        if len(self.mantissa) != MANTISSA_DIGITS or not self.mantissa.isdigit():
            raise ValueError(f"mantissa must be {MANTISSA_DIGITS} digits: {self.mantissa!r}")
        if not -9999 <= self.exponent <= 9999:
            raise ValueError(f"exponent out of range: {self.exponent}")
        if self.mantissa[0] == "0" and (self.mantissa.strip("0") or self.exponent or self.negative):
            raise ValueError("a record with a leading zero digit must be canonical zero")

    def text(self):
        """The 66-character scientific form."""
        return "%s%s.%sE%s%04d" % (
            "-" if self.negative else "+",
            self.mantissa[0],
            self.mantissa[1:],
            "-" if self.exponent < 0 else "+",
            abs(self.exponent),
        )

    def value(self):
        v = Fraction(int(self.mantissa)) * Fraction(10) ** (self.exponent - MANTISSA_DIGITS + 1)
        return -v if self.negative else v

    def negated(self):
        return Record(not self.negative, self.mantissa, self.exponent)


ZERO = Record(False, "0" * MANTISSA_DIGITS, 0)


def parse_record(text):
    """A record from its 66-character scientific form (ASCII signs)."""
    if len(text) != 66 or text[0] not in "+-" or text[2] != "." or text[60] != "E" or text[61] not in "+-":
        raise ValueError(f"not a 66-character scientific text: {text!r}")
    exponent = int(text[62:66])
    return Record(text[0] == "-", text[1] + text[3:60], -exponent if text[61] == "-" else exponent)


def to_record(value, mode=HALF_UP, digits=MANTISSA_DIGITS, exact=True):
    """value rounded (HALF_UP) or cut (CUT) to `digits` significant digits,
    the mantissa then padded with zeros to 58 digits."""
    v = _exact(value)
    if v == 0:
        return ZERO
    negative = v < 0
    v = abs(v)
    e = _decade(v)
    q = _round_scaled(v / Fraction(10) ** (e - digits + 1), mode, exact)
    if q == 10**digits:  # rounding carried into a new leading digit
        q //= 10
        e += 1
    return Record(negative, str(q) + "0" * (MANTISSA_DIGITS - digits), e)


def exact_record(value):
    """An exact value that must fit 58 significant digits unchanged."""
    record = to_record(value, CUT)
    if record.value() != _exact(value):
        raise RoundingError(f"{value} does not fit {MANTISSA_DIGITS} digits")
    return record


def to_fixed_digits(value, places, width=64, exact=False):
    """value (0 <= value < 10^(width - places)) rounded half up to `places`
    decimal places, as `width` digits with the last `places` after the point."""
    v = _exact(value)
    q = _round_scaled(v * 10**places, HALF_UP, exact)
    if not 0 <= q < 10**width:
        raise RoundingError(f"{value} does not fit {width} fixed-point digits")
    return str(q).rjust(width, "0")


# --- C++ text -----------------------------------------------------------------

GENERATED_NOTICE = "// Generated by tools/gentables/gentables.py; do not edit by hand."


def bcd_expr(record, extra=None):
    """The bcd_literal() expression of a record, with extra flag bits
    (a C++ expression such as "BCD_OVF") when given."""
    if extra:
        return f'bcd_literal("{record.text()}", {extra})'
    return f'bcd_literal("{record.text()}")'


def scalar(name, record, extra=None, comment=None, indent=""):
    lines = []
    if comment:
        lines.append(f"{indent}// {comment}")
    lines.append(f"{indent}constinit const bcdnum {name} = {bcd_expr(record, extra)};")
    return lines


def array(ctype, name, exprs, notes=None, comment=None, indent="", specifier="constinit const"):
    """A constinit array definition (or one with another `specifier`, such
    as constexpr for a table that other compile-time tables are made from);
    `notes` gives an optional trailing comment per entry."""
    lines = []
    if comment:
        lines.extend(f"{indent}// {line}" if line else f"{indent}//" for line in comment.split("\n"))
    lines.append(f"{indent}{specifier} {ctype} {name}[{len(exprs)}] = {{")
    for i, expr in enumerate(exprs):
        note = f"  // {notes[i]}" if notes and notes[i] else ""
        lines.append(f"{indent}    {expr},{note}")
    lines.append(f"{indent}}};")
    return lines


def source(header_comment, includes, body_lines):
    """A whole generated source file as text."""
    lines = [GENERATED_NOTICE]
    lines.extend(f"// {line}" if line else "//" for line in header_comment.split("\n"))
    lines.extend(f'#include "{inc}"' for inc in includes)
    lines.append("")
    lines.extend(body_lines)
    return "\n".join(lines) + "\n"
