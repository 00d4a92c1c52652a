"""decima_cr's hard cases (tests/cr/hard_cases.txt, arguments whose exact
result lies next to a rounding boundary) through the package: each entry in
each of the five modes gives the table's record and the signals of its
returned bits. A function whose twin has not landed is left out."""
import operator
import pathlib
import struct
import unittest

import decima
from decima import Decimal, DivisionByZero, Inexact, InvalidOperation, Overflow, Underflow
from support import MODES, TestCase, has_twin

TABLE = pathlib.Path(__file__).resolve().parents[1] / "cr" / "hard_cases.txt"

# decima_cr's name -> (the package's function, its name in the twin table).
FUNCTIONS = {
    "add": (operator.add, None), "sub": (operator.sub, None), "mul": (operator.mul, None),
    "div": (operator.truediv, None), "fma": (decima.fma, None), "from_double": (Decimal, None),
    "from_chars": (Decimal, None), "log": (decima.ln, "ln"), "tgamma": (decima.gamma, "gamma"),
}
for name in decima._decima._TWINS:
    if name.isidentifier() and name not in ("ln", "gamma"):
        FUNCTIONS.setdefault(name, (getattr(decima, name), name))

SIGNALS = [(1 | 2, Inexact), (4, Overflow), (8, Underflow), (16, InvalidOperation), (32, DivisionByZero)]


def value(token):
    """An operand or result of the table: a record as text (with /xx, its
    whole flag byte), a double as 0x and its bits, a text as t: and its bytes."""
    if token.startswith("0x"):
        return struct.unpack(">d", bytes.fromhex(token[2:]))[0]
    if token.startswith("t:"):
        return bytes.fromhex(token[2:]).decode("ascii")
    text, _, flags = token.partition("/")
    with decima.localcontext(traps=[]):
        record = bytearray(Decimal(text).record)
    if flags:
        record[0] = int(flags, 16)
    return Decimal.from_record(bytes(record))


def entries():
    for line in TABLE.read_text(encoding="ascii").splitlines():
        if not line or line.startswith("#"):
            continue
        call, _, results = line.partition(" | ")
        name, *operands = call.split()
        results = results.split()
        if name in FUNCTIONS and len(results) == 2 * len(MODES):
            yield name, operands, [(results[2 * i], int(results[2 * i + 1])) for i in range(len(MODES))]


@unittest.skipUnless(TABLE.is_file(), "the hard-case table of decima_cr is not beside these tests")
class HardCases(TestCase):
    def test_every_entry_in_every_mode(self):
        checked = 0
        for name, operands, results in entries():
            fn, twin = FUNCTIONS[name]
            if twin is not None and not has_twin(twin):
                continue
            args = [value(t) for t in operands]
            for (mode, _), (result, bits) in zip(MODES.items(), results):
                with self.subTest(name=name, operands=operands, mode=mode):
                    with decima.localcontext(rounding=mode, traps=[], flags=[]) as ctx:
                        got = fn(*args)
                        raised = {s for s in ctx.flags if ctx.flags[s]}
                    self.assertEqual(got.record.hex(), value(result).record.hex())
                    self.assertEqual(raised, {signal for mask, signal in SIGNALS if bits & mask})
                    checked += 1
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    unittest.main()
