"""What the package's tests share: the runner of case tables, records by
text, the modes, the sweep sizes and the C libraries through ctypes."""
import ctypes
import decimal
import os
import pathlib
import random
import unittest

import decima
from decima import Decimal

# The five correctly rounded modes with decimal's twin of each.
MODES = {
    decima.ROUND_HALF_EVEN: decimal.ROUND_HALF_EVEN,
    decima.ROUND_HALF_UP: decimal.ROUND_HALF_UP,
    decima.ROUND_DOWN: decimal.ROUND_DOWN,
    decima.ROUND_CEILING: decimal.ROUND_CEILING,
    decima.ROUND_FLOOR: decimal.ROUND_FLOOR,
}

BCD_NEG, BCD_EXPNEG, BCD_OVF, BCD_ERR = 0x80, 0x40, 0x20, 0x02
NO_TRAPS = dict(traps=[])


def has_twin(name):
    """Whether the function's decima_cr twin is in the module's table."""
    return decima._decima._TWINS[name]


def twin_or_skip(test, name):
    if not has_twin(name):
        test.skipTest(f"the decima_cr twin of {name} has not landed: the row uses the library function")


def record(text, flags=0):
    """The record of the text (exact: at most 58 digits), with extra flag bits."""
    with decima.localcontext(traps=[]):
        data = bytearray(Decimal(text).record)
    data[0] |= flags
    return Decimal.from_record(bytes(data))


def run_cases(test, cases, check):
    """Runs check(*case) for every case of the table, each as a subTest."""
    for case in cases:
        with test.subTest(case=case):
            check(*case)


def flags_of(context):
    return {s for s in (decima.Inexact, decima.Overflow, decima.Underflow, decima.InvalidOperation,
                        decima.DivisionByZero) if context.flags[s]}


def evaluate(fn, *args, rounding=decima.ROUND_HALF_EVEN):
    """(result, set of flags) of fn(*args) in a fresh context without traps."""
    with decima.localcontext(rounding=rounding, traps=[], flags=[]) as ctx:
        result = fn(*args)
        return result, flags_of(ctx)


# --- Sweeps ----------------------------------------------------------------

def sweep_count(base):
    """base / DECIMA_SWEEP_DIVISOR (10 in slow builds) * DECIMA_SWEEP_SCALE, at least 1."""
    divisor = int(os.environ.get("DECIMA_SWEEP_DIVISOR", "1"))
    scale = float(os.environ.get("DECIMA_SWEEP_SCALE", "1"))
    return max(1, int(base / divisor * scale))


def sweep_random(base_seed):
    """A seeded generator (DECIMA_SWEEP_SEED replaces the seed), and the seed."""
    seed = int(os.environ.get("DECIMA_SWEEP_SEED", base_seed))
    return random.Random(seed), seed


def random_text(rng, digits=58, exponent=(-40, 40), sign=True):
    """A number with `digits` random significant digits (the first non-zero)
    and a leading digit's exponent drawn from the range."""
    mantissa = str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(digits - 1))
    e = rng.randint(*exponent)
    negative = sign and rng.random() < 0.5
    return f"{'-' if negative else ''}{mantissa[0]}.{mantissa[1:]}e{e}"


def decimal_context(mode):
    """decimal's context of the same digits and range as decima's records."""
    return decimal.Context(prec=58, rounding=mode, Emax=9999, Emin=-9999, traps=[])


# --- The C libraries -------------------------------------------------------

class Bcdnum(ctypes.Structure):
    _fields_ = [("bytes", ctypes.c_ubyte * 32)]


def libdecima():
    """libdecima as the package loads it (beside the module)."""
    path = pathlib.Path(decima._decima.__file__).parent / "libdecima.so.1"
    return ctypes.CDLL(str(path))


def c_record(value):
    r = Bcdnum()
    ctypes.memmove(ctypes.byref(r), value.record, 32)
    return r


def from_c(r):
    return Decimal.from_record(bytes(r.bytes))


class TestCase(unittest.TestCase):
    """A TestCase that starts each test in a fresh default context."""

    def setUp(self):
        decima.setcontext(decima.Context())

    def assertSame(self, got, want, msg=None):
        """Equal records: the same 32 bytes."""
        self.assertIsInstance(got, Decimal, msg)
        self.assertEqual(got.record.hex(), want.record.hex(), msg or f"{got!r} != {want!r}")
