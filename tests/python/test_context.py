"""Contexts as in decimal: the fields and their defaults, localcontext and
setcontext, one context per thread and per asyncio task, and the flags and
traps of every signal."""
import asyncio
import decimal
import operator
import pickle
import threading
import unittest

import decima
from decima import (Context, Decimal, DivisionByZero, Inexact, InvalidOperation, Overflow, Underflow,
                    getcontext, localcontext, setcontext)
from support import TestCase, flags_of, run_cases

THIRD = {
    decima.ROUND_HALF_EVEN: "0." + "3" * 58,
    decima.ROUND_CEILING: "0." + "3" * 57 + "4",
}


class Fields(TestCase):
    def test_defaults(self):
        ctx = getcontext()
        self.assertEqual(ctx.rounding, decima.ROUND_HALF_EVEN)
        self.assertEqual({s for s in ctx.traps if ctx.traps[s]}, {InvalidOperation, DivisionByZero, Overflow})
        self.assertEqual(flags_of(ctx), set())
        self.assertEqual(repr(ctx), "Context(rounding=ROUND_HALF_EVEN, flags=[], "
                                    "traps=[InvalidOperation, DivisionByZero, Overflow])")

    def test_fields(self):
        ctx = Context(rounding=decima.ROUND_FLOOR, traps=[Inexact], flags={Overflow: True, Underflow: False})
        self.assertEqual(ctx.rounding, "ROUND_FLOOR")
        self.assertEqual(dict(ctx.traps), {InvalidOperation: False, DivisionByZero: False, Overflow: False,
                                           Underflow: False, Inexact: True})
        self.assertTrue(ctx.flags[Overflow])
        ctx.traps[Overflow] = True
        ctx.flags[Overflow] = False
        self.assertTrue(ctx.traps[Overflow] and not ctx.flags[Overflow])
        ctx.clear_traps()
        self.assertFalse(any(ctx.traps.values()))
        copy = ctx.copy()
        copy.rounding = decima.ROUND_LIBRARY
        self.assertEqual(ctx.rounding, "ROUND_FLOOR")
        again = pickle.loads(pickle.dumps(ctx))
        self.assertEqual((again.rounding, dict(again.traps)), (ctx.rounding, dict(ctx.traps)))

    def test_bad_fields(self):
        ctx = Context()
        for rounding in ("ROUND_UP", "ROUND_05UP", "half_even", 0):
            with self.subTest(rounding=rounding), self.assertRaises(TypeError):
                ctx.rounding = rounding
        with self.assertRaises(KeyError):
            ctx.traps[ZeroDivisionError] = True
        with self.assertRaises(KeyError):
            Context(flags=[ArithmeticError])
        with self.assertRaises(TypeError):
            localcontext(prec=28)
        with self.assertRaises(TypeError):
            setcontext(object())
        with self.assertRaises(TypeError):
            localcontext(decimal.Context())
        # A foreign object set in the context variable itself is refused, not
        # read as a context.
        token = decima._context._current.set(decimal.Context())
        try:
            with self.assertRaises(TypeError):
                Decimal(1) + 1
        finally:
            decima._context._current.reset(token)


class Scopes(TestCase):
    def test_localcontext(self):
        outer = getcontext()
        with localcontext(rounding=decima.ROUND_CEILING) as ctx:
            self.assertIs(getcontext(), ctx)
            self.assertEqual(str(Decimal(1) / 3), THIRD[decima.ROUND_CEILING])
            with localcontext(traps=[]):
                self.assertTrue((Decimal(1) / 0).is_overflow())
            with self.assertRaises(DivisionByZero):
                Decimal(1) / 0
        self.assertIs(getcontext(), outer)
        self.assertEqual(str(Decimal(1) / 3), THIRD[decima.ROUND_HALF_EVEN])
        self.assertFalse(outer.flags[DivisionByZero])  # raised in the copies only
        with self.assertRaises(ZeroDivisionError):
            with localcontext(rounding=decima.ROUND_DOWN):
                Decimal(1) / 0
        self.assertIs(getcontext(), outer)
        template = Context(rounding=decima.ROUND_FLOOR)
        with localcontext(template) as ctx:
            self.assertEqual(ctx.rounding, decima.ROUND_FLOOR)
            self.assertIsNot(ctx, template)

    def test_setcontext(self):
        mine = Context(rounding=decima.ROUND_DOWN)
        setcontext(mine)
        self.assertIs(getcontext(), mine)
        setcontext(decima.DefaultContext)
        self.assertIsNot(getcontext(), decima.DefaultContext)
        self.assertEqual(getcontext().rounding, decima.ROUND_HALF_EVEN)

    def test_threads_have_their_own_contexts(self):
        results = {}
        barrier = threading.Barrier(len(THIRD))

        def work(mode):
            ctx = getcontext()
            first = (ctx.rounding, flags_of(ctx))
            ctx.rounding = mode
            barrier.wait()  # every thread has set its mode before any computes
            values = {str(Decimal(1) / 3) for _ in range(200)}
            results[mode] = (first, values, getcontext() is ctx)

        threads = [threading.Thread(target=work, args=(mode,)) for mode in THIRD]
        getcontext().flags[Inexact] = True  # not seen by the new threads
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for mode, (first, values, same) in results.items():
            self.assertEqual(first, (decima.ROUND_HALF_EVEN, set()))
            self.assertEqual(values, {THIRD[mode]})
            self.assertTrue(same)
        self.assertEqual(getcontext().rounding, decima.ROUND_HALF_EVEN)

    def test_new_threads_start_from_the_default_context(self):
        seen = []
        saved = decima.DefaultContext.rounding
        decima.DefaultContext.rounding = decima.ROUND_FLOOR
        try:
            t = threading.Thread(target=lambda: seen.append(getcontext().rounding))
            t.start()
            t.join()
        finally:
            decima.DefaultContext.rounding = saved
        self.assertEqual(seen, [decima.ROUND_FLOOR])

    def test_asyncio_tasks_have_their_own_contexts(self):
        async def task(mode, steps):
            with localcontext(rounding=mode):
                seen = []
                for _ in range(steps):
                    await asyncio.sleep(0)  # the other task runs in between
                    seen.append(str(Decimal(1) / 3))
                return set(seen)

        async def main():
            return await asyncio.gather(*(task(mode, 20) for mode in THIRD))

        results = asyncio.run(main())
        self.assertEqual(results, [{THIRD[mode]} for mode in THIRD])
        self.assertEqual(str(Decimal(1) / 3), THIRD[decima.ROUND_HALF_EVEN])


class Signals(TestCase):
    def test_each_signal_and_its_neighbour(self):
        # (operation, operands, the signal it raises); the same operation on
        # the neighbouring operands raises none.
        sqrt = decima.sqrt
        cases = [
            (operator.truediv, ("1", "3"), ("1", "4"), {Inexact}),
            (operator.mul, ("9e9999", "10"), ("9e9999", "1"), {Overflow, Inexact}),
            (operator.truediv, ("1e-9999", "10"), ("1e-9999", "1"), {Underflow, Inexact}),
            (sqrt, ("-1",), ("1",), {InvalidOperation}),
            (operator.truediv, ("1", "0"), ("1", "1"), {DivisionByZero}),
            (operator.truediv, ("0", "0"), ("0", "1"), {InvalidOperation}),
            (decima.fmod, ("1", "0"), ("1", "2"), {InvalidOperation}),
        ]

        def check(fn, operands, neighbour, signals):
            for args, want in ((operands, signals), (neighbour, set())):
                with localcontext(traps=[], flags=[]) as ctx:
                    fn(*map(Decimal, args))
                    self.assertEqual(flags_of(ctx), want, args)
            # Trapped alone, the first of the signals raises.
            first = sorted(signals, key=lambda s: [InvalidOperation, DivisionByZero, Overflow, Underflow,
                                                   Inexact].index(s))[0]
            with localcontext(traps=[first]), self.assertRaises(first):
                fn(*map(Decimal, operands))

        run_cases(self, cases, check)

    def test_flags_are_sticky(self):
        with localcontext(traps=[]) as ctx:
            Decimal(1) / 3
            Decimal(1) / 4
            Decimal(1) / 0
            self.assertEqual(flags_of(ctx), {Inexact, DivisionByZero})
            ctx.clear_flags()
            self.assertEqual(flags_of(ctx), set())

    def test_trapped_result_sets_its_flag_and_raises(self):
        with localcontext() as ctx:
            with self.assertRaises(Overflow) as raised:
                Decimal("9e9999") * 10
            self.assertEqual(str(raised.exception), "*: overflow")
            self.assertTrue(ctx.flags[Overflow])

    def test_library_mode_sees_overflow_pole_and_invalid_only(self):
        cases = [
            (operator.truediv, ("1", "3"), set()),
            (operator.mul, ("9e9999", "10"), {Overflow}),
            (operator.truediv, ("1", "0"), {DivisionByZero}),
            (decima.sqrt, ("-1",), {InvalidOperation}),
            (decima.ln, ("0",), {DivisionByZero}),
        ]

        def check(fn, operands, signals):
            with localcontext(rounding=decima.ROUND_LIBRARY, traps=[], flags=[]) as ctx:
                fn(*map(Decimal, operands))
                self.assertEqual(flags_of(ctx), signals)

        run_cases(self, cases, check)


if __name__ == "__main__":
    unittest.main()
