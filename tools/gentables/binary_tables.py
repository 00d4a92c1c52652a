"""lib/explog/binary_tables.cpp: the constants of the binary forms of the
logarithm's pseudo-division and the exponential's pseudo-multiplication
(declared and described in lib/explog/binary_tables.h).

Every number is formed exactly from Fractions and rounded in the direction
the loops' arguments need; each assumption a loop makes of a constant is
checked here."""

import math
from fractions import Fraction

import precise
from ln1p_table import entry_digits
from records import RoundingError, source

PATH = "lib/explog/binary_tables.cpp"

WORDS = 4
ONE = 2**256

GROWTH_LEVELS = 33
MAX_COUNT = 10
SHORT_GROWTH_LEVEL = 21

LN_FIRST_LEVEL = 4
LN_LAST_LEVEL = 31
# The binary form's distance from u = 1 - Q/10 is below EPSILON at every
# level (ln_binary_levels.cpp counts it: under 300 units of 2^-256).
EPSILON = Fraction(1, 2**246)
# The decimal loop's truncations add less than RHO to Q from level 4 to level
# 32: at most ten factors a level, each short of 10^-(59 + k), grown by less
# than 10 / 9.99.
RHO = Fraction(112, 10**64)
# The distance of u 10^60 from the binary form's: EPSILON 10^60 < 10^-14.
DELTA = Fraction(1, 10**14)

EXP_LEVELS = 33


def words(value, count=WORDS):
    if not 0 <= value < 2 ** (64 * count):
        raise RoundingError(f"{value} does not fit {count} words")
    return [(value >> (64 * i)) & (2**64 - 1) for i in range(count)]


def words_expr(value):
    return "{{" + ", ".join(f"0x{w:016x}u" for w in words(value)) + "}}"


def floor_fraction(value):
    return math.floor(value * ONE)


def growth(k, c):
    """(1 + 10^-k)^c - 1 rounded down to 256 bits, or 0 where unused."""
    if k == 0 or c == 0:
        return 0
    f = Fraction(10**k + 1, 10**k) ** c - 1
    if f >= 1:
        if k == 1 and c >= 8:
            return 0
        raise RoundingError(f"growth of level {k}, count {c} is not a fraction")
    v = floor_fraction(f)
    if k >= SHORT_GROWTH_LEVEL and v >= 2**192:
        raise RoundingError(f"growth of level {k}, count {c} fills the top word")
    return v


def ln_level(k):
    """(window_bit, shift, multiplier, reject_below) of a level of the
    logarithm's binary form."""
    # u < 10^(1 - k) <= 2^-z: U < 2^(256 - z), so its 64 bits from 192 - z
    # up hold all of it.
    z = (10 ** (k - 1)).bit_length() - 1
    window_bit = 192 - z
    # window M / 2^(64 + shift) <= U 10^k / 2^256 for M = floor(10^k 2^(shift - z)),
    # the shift chosen so that M fills 64 bits.
    shift = 63 - ((10**k) // 2**z).bit_length() + 1
    multiplier = (10**k * 2**shift) // 2**z
    if not 2**63 <= multiplier < 2**64:
        raise RoundingError(f"estimate multiplier of level {k} does not fill a word")
    reject = floor_fraction(Fraction(1, 10**k + 1) - EPSILON)
    return window_bit, shift, multiplier, reject


def exp_level(k):
    """(entry, window_bit, multiplier) of a level of the exponential's binary
    form."""
    entry = int(entry_digits(k))
    if k > 0 and not int(entry_digits(k - 1)) < 10 * entry:
        raise RoundingError(f"entry {k - 1} is not below ten entries {k}")
    window_bit = entry.bit_length() - 60
    top = (entry >> window_bit) + 1  # above entry / 2^window_bit
    multiplier = 2**123 // top
    if not 2**63 <= multiplier < 2**64:
        raise RoundingError(f"estimate multiplier of level {k} does not fill a word")
    return entry, window_bit, multiplier


def render():
    body = ["DECIMA_INTERNAL_BEGIN", ""]

    body.append("constinit const BinaryWords kFactorGrowth[kGrowthLevels][kMaxGrowthCount + 1] = {")
    for k in range(GROWTH_LEVELS):
        body.append(f"    {{  // level {k}")
        for c in range(MAX_COUNT + 1):
            body.append(f"        {words_expr(growth(k, c))},")
        body.append("    },")
    body.append("};")
    body.append("")

    body.append("constinit const LnBinaryLevel kLnBinaryLevels[32] = {")
    for k in range(32):
        if k < LN_FIRST_LEVEL:
            body.append(f"    {{0, 0, 0, {words_expr(0)}}},  // level {k}: decimal")
            continue
        window_bit, shift, multiplier, reject = ln_level(k)
        body.append(f"    {{{window_bit}, {shift}, 0x{multiplier:016x}u, {words_expr(reject)}}},  // level {k}")
    body.append("};")
    body.append("")

    accept = math.ceil((RHO / 10 + EPSILON) * ONE)
    if accept >= 2**64:
        raise RoundingError("the accepting margin fills more than a word")
    body.append(f"constinit const uint64_t kLnAcceptFrom = 0x{accept:016x}u;")
    body.append(f"constinit const BinaryWords kLnFromRegister = {words_expr(2**468 // 10**64)};")
    body.append(f"constinit const BinaryWords kLnTenTo60 = {words_expr(10**60)};")
    carry_from = math.ceil((RHO * 10**59 + DELTA) * 2**64)
    body.append(f"constinit const uint64_t kLnCarryFrom = 0x{carry_from:016x}u;")
    up_to = [math.floor((1 - DELTA - Fraction((c + 1) ** 2 + 2, 10**4)) * 2**64) for c in range(10)]
    body.append("constinit const uint64_t kLnCarryUpTo[10] = {")
    body.extend(f"    0x{v:016x}u,  // count {c}" for c, v in enumerate(up_to))
    body.append("};")
    body.append("constinit const BinaryWords kLnSumPowers[3] = {")
    body.extend(f"    {words_expr(10**e)},  // 10^{e}" for e in (63, 64, 65))
    body.append("};")
    body.append(f"constinit const BinaryWords kLnSumToFraction = {words_expr(-(-(2**468) // 10**65))};")
    body.append("")

    body.append("constinit const BinaryWords kLn1pWords[33] = {")
    for k in range(EXP_LEVELS):
        body.append(f"    {words_expr(exp_level(k)[0])},  // entry {k}")
    body.append("};")
    body.append("constinit const ExpBinaryEstimate kExpEstimates[33] = {")
    for k in range(EXP_LEVELS):
        _, window_bit, multiplier = exp_level(k)
        body.append(f"    {{{window_bit}, 0x{multiplier:016x}u}},  // level {k}")
    body.append("};")
    body.append("")

    with precise.ctx():
        ln10 = precise.ln(10)
    bound = int((ln10 * 10**64).to_integral_value(rounding="ROUND_FLOOR")) - 1000
    library_ln10 = int("2302585092994045684017991454684364207601101488628772976033") * 10**6
    if not library_ln10 <= bound:
        raise RoundingError("the library's ln 10 is above the remainder bound")
    body.append(f"constinit const BinaryWords kExpRemainderBound = {words_expr(bound)};")
    body.append(f"constinit const BinaryWords kExpTenth = {words_expr(ONE // 10)};")
    body.append(f"constinit const BinaryWords kExpFromUnits = {words_expr(2**384 // 10**64)};")
    body.extend(["", "DECIMA_INTERNAL_END"])
    return source("The constants of the binary forms of the logarithm's and the exponential's\n"
                  "digit loops.",
                  ["explog/binary_tables.h"], body)
