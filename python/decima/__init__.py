"""decima: decimal floating point with 58 significant digits.

Every Decimal holds one 32-byte record of the C library libdecima: 58 decimal
digits and an exponent in -9999..9999, so 0.1 is exact. Arithmetic and every
function give the exact value of their arguments rounded once, in the
rounding mode of the current context (libdecima_cr); under ROUND_LIBRARY they
give libdecima's own bytes. Contexts, flags and traps work as in the decimal
module:

    >>> from decima import Decimal, sqrt, localcontext, ROUND_DOWN
    >>> Decimal("0.1") * 3
    Decimal('0.3')
    >>> with localcontext(rounding=ROUND_DOWN):
    ...     sqrt(2)
    Decimal('1.414213562373095048801688724209698078569671875376948073176')
"""
import decimal as _decimal
import numbers as _numbers

from . import _decima
from ._context import (
    ROUND_CEILING,
    ROUND_DOWN,
    ROUND_FLOOR,
    ROUND_HALF_EVEN,
    ROUND_HALF_UP,
    ROUND_LIBRARY,
    Context,
    DefaultContext,
    getcontext,
    localcontext,
    setcontext,
)
from . import _constants, _exact, _format
from ._decima import (
    Decimal,
    DecimaException,
    DivisionByZero,
    Inexact,
    InvalidOperation,
    Overflow,
    Underflow,
    acos,
    acosh,
    acot,
    acoth,
    acsc,
    acsch,
    asec,
    asech,
    asin,
    asinh,
    atan,
    atan2,
    atanh,
    cos,
    cosh,
    cot,
    coth,
    csc,
    csch,
    exp,
    exp10,
    factorial,
    fma,
    fmod,
    gamma,
    hypot,
    lgamma,
    ln,
    log,
    log10,
    pow,
    remainder,
    sec,
    sech,
    sin,
    sin2,
    sinh,
    sqrt,
    tan,
    tanh,
)

__version__ = "1.0.0"

_decima._install_hooks(_exact.exact_text, _exact.exact_arith, _exact.compare, _format.format_decimal,
                       _decimal.Decimal)
_numbers.Number.register(Decimal)

#: pi, e, ln 2, ln 10 and Euler's constant, rounded to nearest, ties to even.
pi = Decimal(_constants.PI)
e = Decimal(_constants.E)
ln2 = Decimal(_constants.LN2)
ln10 = Decimal(_constants.LN10)
euler = Decimal(_constants.EULER)
_decima._E = e

__all__ = [
    "Decimal", "Context", "DefaultContext", "getcontext", "setcontext", "localcontext",
    "ROUND_HALF_EVEN", "ROUND_HALF_UP", "ROUND_DOWN", "ROUND_CEILING", "ROUND_FLOOR", "ROUND_LIBRARY",
    "DecimaException", "InvalidOperation", "DivisionByZero", "Overflow", "Underflow", "Inexact",
    "sqrt", "exp", "exp10", "ln", "log", "log10", "pow", "hypot", "fma", "fmod", "remainder",
    "sin", "cos", "tan", "cot", "sec", "csc", "sin2",
    "asin", "acos", "atan", "atan2", "acot", "asec", "acsc",
    "sinh", "cosh", "tanh", "coth", "sech", "csch",
    "asinh", "acosh", "atanh", "acoth", "asech", "acsch",
    "lgamma", "gamma", "factorial",
    "pi", "e", "ln2", "ln10", "euler",
]
