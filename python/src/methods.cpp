// The methods of Decimal beyond the number protocol: records in and out,
// pickling and copying, format(), round(), math.floor/ceil/trunc, exact
// ratios, the predicates, and the method forms of sqrt, exp, ln, log10.
#include <string.h>

#include "conditions.h"
#include "context.h"
#include "convert.h"
#include "decimal_object.h"
#include "functions.h"
#include "integers.h"
#include "places.h"
#include "record.h"

namespace decima_python {
namespace {

// A new instance of cls (Decimal or a subclass) holding r.
PyObject* instance_of(PyTypeObject* cls, const bcdnum& r) {
    if (cls == decimal_type()) return new_decimal(r);
    // A subclass instance is allocated directly, so neither its __new__ nor its __init__ runs; the
    // record is its only initialised content.
    PyObject* self = PyType_GenericAlloc(cls, 0);
    if (self != nullptr) reinterpret_cast<DecimalObject*>(self)->record = r;
    return self;
}

// Takes bytes or whatever PyBytes_FromObject converts, such as a bytearray. Only the length is
// checked: flags and digits are kept bit for bit, which is what lets a pickled NaN or overflow
// marker come back unchanged.
PyObject* from_record(PyObject* cls, PyObject* data) {
    Ref bytes(PyBytes_FromObject(data));
    if (!bytes) return nullptr;
    char* s = nullptr;
    Py_ssize_t n = 0;
    if (PyBytes_AsStringAndSize(bytes.get(), &s, &n) < 0) return nullptr;
    if (n != static_cast<Py_ssize_t>(sizeof(bcdnum))) {
        PyErr_Format(PyExc_ValueError, "a record is 32 bytes, not %zd", n);
        return nullptr;
    }
    bcdnum r{};
    // Copied rather than cast, because the bytes buffer promises no alignment for bcdnum and is
    // released with the Ref on return.
    memcpy(&r, s, sizeof r);
    return instance_of(reinterpret_cast<PyTypeObject*>(cls), r);
}

PyObject* from_float(PyObject* cls, PyObject* value) {
    // Subclasses pass as well, so a bool counts as an int. Strings and Decimals are turned away
    // here, before a context is fetched.
    if (!PyFloat_Check(value) && !PyLong_Check(value)) {
        PyErr_SetString(PyExc_TypeError, "from_float() takes a float or an int");
        return nullptr;
    }
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum r{};
    if (to_record(value, context.get(), r, "Decimal.from_float()") < 0) return nullptr;
    return instance_of(reinterpret_cast<PyTypeObject*>(cls), r);
}

PyObject* get_record(PyObject* self, void*) {
    return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(&record_of(self)), sizeof(bcdnum));
}

// Pickles as a call of from_record on the instance's own type with the raw record, so a subclass
// comes back as that subclass. Attributes a subclass instance has gained are not part of the pair.
PyObject* reduce(PyObject* self, PyObject*) {
    Ref constructor(PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(self)), "from_record"));
    Ref record(get_record(self, nullptr));
    if (!constructor || !record) return nullptr;
    return Py_BuildValue("(O(O))", constructor.get(), record.get());
}

PyObject* copy(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

// The second argument is the memo dictionary of copy.deepcopy, ignored because the same object is
// handed back with a new reference.
PyObject* deep_copy(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

PyObject* format(PyObject* self, PyObject* spec) {
    // The hook comes from the Python layer, so formatting works only once that layer has installed
    // it.
    if (hooks.format == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "decima's formatting is not installed");
        return nullptr;
    }
    return PyObject_CallFunctionObjArgs(hooks.format, self, spec, nullptr);
}

// round(x): the nearest int, ties to even. round(x, n): x to n places
// after the point in the context's mode, as decimal's quantize (a result
// of more than 58 digits is InvalidOperation).
PyObject* round_method(PyObject* self, PyObject* args) {
    PyObject* places = Py_None;
    if (!PyArg_ParseTuple(args, "|O:__round__", &places)) return nullptr;
    // Without a number of places the result is an int and the context plays no part: 2.5 gives 2
    // and 3.5 gives 4.
    if (places == Py_None) return integer_of(record_of(self), DECIMA_NEAREST_EVEN);
    if (!PyLong_Check(places)) {
        PyErr_SetString(PyExc_TypeError, "round() takes an integer number of places");
        return nullptr;
    }
    int overflow = 0;
    long long n = PyLong_AsLongLongAndOverflow(places, &overflow);
    // -1 is also a legitimate number of places, and it is what an overflow returns without an
    // exception, so only a pending error ends the call.
    if (n == -1 && PyErr_Occurred()) return nullptr;
    // Beyond +-2^40 places the result is that of +-2^40: x itself, or zero
    // or a unit beyond the range.
    constexpr long long kFar = 1ll << 40;
    // On overflow n is -1 whatever the sign of the argument, so the overflow's own sign has to
    // decide: 10**30 places give overflow 1 and become kFar, -10**30 become -kFar.
    if (overflow != 0 || n > kFar || n < -kFar) n = (overflow > 0 || n > 0) ? kFar : -kFar;
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum r{};
    const int bits = quantize(&record_of(self), &r, n, cr_mode(context.get()));
    // A trapped condition ends the call with its exception; otherwise the record quantize left is
    // returned, as a plain Decimal even for a subclass.
    if (report(context.get(), bits, "round()") < 0) return nullptr;
    return new_decimal(r);
}

PyObject* floor_method(PyObject* self, PyObject*) { return integer_of(record_of(self), DECIMA_DOWNWARD); }
PyObject* ceil_method(PyObject* self, PyObject*) { return integer_of(record_of(self), DECIMA_UPWARD); }
PyObject* trunc_method(PyObject* self, PyObject*) { return integer_of(record_of(self), DECIMA_TOWARD_ZERO); }
PyObject* as_integer_ratio(PyObject* self, PyObject*) { return integer_ratio_of(record_of(self)); }

PyObject* is_nan(PyObject* self, PyObject*) { return PyBool_FromLong(is_nan_record(record_of(self))); }
// Tests the flag alone, so a record carrying both BCD_OVF and BCD_ERR, as library_gamma makes at a
// pole, answers true here and in is_nan().
PyObject* is_overflow(PyObject* self, PyObject*) {
    return PyBool_FromLong(has_flag(record_of(self), BCD_OVF));
}
PyObject* is_zero(PyObject* self, PyObject*) {
    const bcdnum& x = record_of(self);
    // NaN is ruled out first because its digits may be zero: library_gamma returns zero with
    // BCD_ERR for a zero argument.
    return PyBool_FromLong(!is_nan_record(x) && is_zero_record(x));
}
// Reads the sign flag alone, without looking at the digits or at BCD_ERR.
PyObject* is_signed(PyObject* self, PyObject*) { return PyBool_FromLong(has_flag(record_of(self), BCD_NEG)); }

PyObject* adjusted(PyObject* self, PyObject*) {
    const bcdnum& x = record_of(self);
    if (is_nan_record(x) || is_zero_record(x)) return PyLong_FromLong(0);
    // The power of ten of the leading digit: 2 for 123.45, -3 for 0.001.
    return PyLong_FromLong(record_exponent(x));
}

// The method forms look up their row by name and go through apply_row, so they round in the
// current context and raise its trapped conditions.
PyObject* sqrt_method(PyObject* self, PyObject*) { return apply_row(unary_row("sqrt"), self); }
PyObject* exp_method(PyObject* self, PyObject*) { return apply_row(unary_row("exp"), self); }
PyObject* ln_method(PyObject* self, PyObject*) { return apply_row(unary_row("ln"), self); }
PyObject* log10_method(PyObject* self, PyObject*) { return apply_row(unary_row("log10"), self); }

}  // namespace

// The flags must match how each function reads its arguments: METH_CLASS passes the class first,
// METH_O the single argument, and METH_NOARGS a null second argument. Text before the "--" line is
// what Python shows as the signature. The zero entry ends the table.
PyMethodDef decimal_methods[] = {
    {"from_record", from_record, METH_O | METH_CLASS,
     "from_record(data, /)\n--\n\nThe Decimal holding the 32-byte record data as it is (markers included)."},
    {"from_float", from_float, METH_O | METH_CLASS,
     "from_float(f, /)\n--\n\nDecimal(f) for a float or an int: its exact binary value rounded once."},
    {"__reduce__", reduce, METH_NOARGS, "Pickles the record."},
    {"__copy__", copy, METH_NOARGS, "The value itself (it is immutable)."},
    {"__deepcopy__", deep_copy, METH_O, "The value itself (it is immutable)."},
    {"__format__", format, METH_O,
     "__format__(spec, /)\n--\n\nformat(x, spec) with the decimal module's format mini-language."},
    {"__round__", round_method, METH_VARARGS,
     "__round__(n=None, /)\n--\n\nround(x): the nearest int, ties to even. round(x, n): x to n places after\n"
     "the point in the context's mode (InvalidOperation where that needs more than\n"
     "58 digits)."},
    {"__floor__", floor_method, METH_NOARGS, "math.floor(x): the greatest int <= x."},
    {"__ceil__", ceil_method, METH_NOARGS, "math.ceil(x): the least int >= x."},
    {"__trunc__", trunc_method, METH_NOARGS, "math.trunc(x): x truncated toward zero, an int."},
    {"as_integer_ratio", as_integer_ratio, METH_NOARGS,
     "as_integer_ratio()\n--\n\n(n, d) with n / d == x exactly, d > 0, in lowest terms."},
    {"is_nan", is_nan, METH_NOARGS,
     "is_nan()\n--\n\nWhether x is not a number: it carries BCD_ERR (an invalid operation's\n"
     "result) or its record is not well formed."},
    {"is_overflow", is_overflow, METH_NOARGS,
     "is_overflow()\n--\n\nWhether x carries BCD_OVF: the saturated value of an overflow or a pole."},
    {"is_zero", is_zero, METH_NOARGS, "is_zero()\n--\n\nWhether x is zero."},
    {"is_signed", is_signed, METH_NOARGS, "is_signed()\n--\n\nWhether x is negative."},
    {"adjusted", adjusted, METH_NOARGS,
     "adjusted()\n--\n\nThe exponent of x's leading digit (0 for zero and NaN)."},
    {"sqrt", sqrt_method, METH_NOARGS, "sqrt()\n--\n\ndecima.sqrt(x)."},
    {"exp", exp_method, METH_NOARGS, "exp()\n--\n\ndecima.exp(x)."},
    {"ln", ln_method, METH_NOARGS, "ln()\n--\n\ndecima.ln(x)."},
    {"log10", log10_method, METH_NOARGS, "log10()\n--\n\ndecima.log10(x)."},
    {nullptr, nullptr, 0, nullptr},
};

// The null setter makes record read-only; returning self from the copy methods relies on a value
// never changing.
PyGetSetDef decimal_getset[] = {
    {"record", get_record, nullptr, "The 32-byte record of x, as bytes.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace decima_python
