"""Arithmetic contexts, as the decimal module has them: the rounding mode, the
sticky flags and the traps, one current context per thread and per asyncio
task (a contextvars.ContextVar), with getcontext, setcontext and localcontext.
"""
import contextvars
from collections.abc import MutableMapping

from . import _decima

ROUND_HALF_EVEN = "ROUND_HALF_EVEN"
ROUND_HALF_UP = "ROUND_HALF_UP"
ROUND_DOWN = "ROUND_DOWN"
ROUND_CEILING = "ROUND_CEILING"
ROUND_FLOOR = "ROUND_FLOOR"
ROUND_LIBRARY = "ROUND_LIBRARY"

# (signal class, condition bit), most serious first.
_SIGNALS = _decima._SIGNALS
_BIT = dict(_SIGNALS)
_FIELDS = ("rounding", "flags", "traps")


def _bits_of(signals):
    """The condition bits of a dict {signal: bool} or an iterable of signals."""
    if isinstance(signals, dict):
        signals = [s for s, on in signals.items() if _check(s) and on]
    bits = 0
    for s in signals:
        bits |= _BIT[_check(s)]
    return bits


def _check(signal):
    if signal not in _BIT:
        raise KeyError(f"{signal!r} is not one of decima's signals")
    return signal


class _SignalDict(MutableMapping):
    """The flags or the traps of a context as a mapping {signal: bool}, a live
    view of the context's bits."""

    __slots__ = ("_context", "_field")

    def __init__(self, context, field):
        self._context = context
        self._field = field

    def _bits(self):
        return getattr(self._context, self._field)

    def __getitem__(self, signal):
        return bool(self._bits() & _BIT[_check(signal)])

    def __setitem__(self, signal, on):
        bit = _BIT[_check(signal)]
        setattr(self._context, self._field, (self._bits() | bit) if on else (self._bits() & ~bit))

    def __delitem__(self, signal):
        raise ValueError("signals cannot be deleted")

    def __iter__(self):
        return (s for s, _ in _SIGNALS)

    def __len__(self):
        return len(_SIGNALS)

    def __repr__(self):
        return "{" + ", ".join(f"<class 'decima.{s.__name__}'>: {self[s]}" for s, _ in _SIGNALS) + "}"

    def copy(self):
        return {s: self[s] for s, _ in _SIGNALS}


def _names(bits):
    return "[" + ", ".join(s.__name__ for s, bit in _SIGNALS if bits & bit) + "]"


class Context(_decima.ContextBase):
    """Context(rounding=None, flags=None, traps=None)

    The environment of decima's operations:
      rounding  ROUND_HALF_EVEN (the default), ROUND_HALF_UP, ROUND_DOWN,
                ROUND_CEILING, ROUND_FLOOR: every result is the exact value
                rounded once in that mode; ROUND_LIBRARY: libdecima's own
                functions, byte for byte
      flags     the signals raised since they were last cleared
      traps     the signals that raise their exception (by default
                InvalidOperation, DivisionByZero and Overflow)
    flags and traps are mappings {signal: bool}; either may be given as such
    a dict or as a list of the signals that are set. A field not given is
    taken from DefaultContext."""

    __slots__ = ()

    def __init__(self, rounding=None, flags=None, traps=None):
        template = globals().get("DefaultContext")
        if template is not None:
            self.rounding = template.rounding
            self._trap_bits = template._trap_bits
        if rounding is not None:
            self.rounding = rounding
        if traps is not None:
            self.traps = traps
        if flags is not None:
            self.flags = flags

    @property
    def flags(self):
        """The signals raised since the flags were last cleared, as a mapping."""
        return _SignalDict(self, "_flag_bits")

    @flags.setter
    def flags(self, signals):
        self._flag_bits = _bits_of(signals)

    @property
    def traps(self):
        """The signals that raise their exception, as a mapping."""
        return _SignalDict(self, "_trap_bits")

    @traps.setter
    def traps(self, signals):
        self._trap_bits = _bits_of(signals)

    def clear_flags(self):
        """Resets every flag."""
        self._flag_bits = 0

    def clear_traps(self):
        """Turns every trap off."""
        self._trap_bits = 0

    def copy(self):
        """A new context with the same fields."""
        c = Context.__new__(type(self))
        c.rounding = self.rounding
        c._flag_bits = self._flag_bits
        c._trap_bits = self._trap_bits
        return c

    __copy__ = copy

    def __reduce__(self):
        return (type(self), (self.rounding, _flag_list(self._flag_bits), _flag_list(self._trap_bits)))

    def __repr__(self):
        return (f"Context(rounding={self.rounding}, flags={_names(self._flag_bits)}, "
                f"traps={_names(self._trap_bits)})")


def _flag_list(bits):
    return [s for s, bit in _SIGNALS if bits & bit]


# The template of every thread's and task's first context.
DefaultContext = Context()

_current = contextvars.ContextVar("decima.context")


def _first_context():
    context = DefaultContext.copy()
    context.clear_flags()
    return context


_decima._install_context(_current, _first_context)
getcontext = _decima.getcontext


def setcontext(context):
    """Makes context the current context of this thread or task
    (DefaultContext itself is copied, with its flags cleared)."""
    if not isinstance(context, Context):
        raise TypeError("setcontext() takes a decima.Context")
    if context is DefaultContext:
        context = _first_context()
    _current.set(context)


class localcontext:
    """localcontext(ctx=None, **fields): a context manager that makes a copy
    of ctx (the current context by default), with the given fields
    (rounding, flags, traps) changed, current for the with block, and gives
    it to the block:

        with localcontext(rounding=ROUND_DOWN) as ctx:
            ...
    """

    __slots__ = ("_context", "_token")

    def __init__(self, ctx=None, **fields):
        for name in fields:
            if name not in _FIELDS:
                raise TypeError(f"'{name}' is not a field of decima.Context")
        if ctx is not None and not isinstance(ctx, Context):
            raise TypeError("localcontext() takes a decima.Context")
        context = (ctx if ctx is not None else getcontext()).copy()
        for name, value in fields.items():
            setattr(context, name, value)
        self._context = context
        self._token = None

    def __enter__(self):
        self._token = _current.set(self._context)
        return self._context

    def __exit__(self, *exc):
        _current.reset(self._token)
        return False
