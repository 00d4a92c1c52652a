// The number protocol and the comparisons of Decimal.
//
// A binary operator takes a Decimal, an int or a decimal.Decimal on either
// side (any other type: NotImplemented, so float + Decimal is a TypeError as
// with decimal's Decimal). Operands with a record (every Decimal, an int or
// decimal.Decimal of at most 58 digits in range) go straight to the row's
// function; the others go to the Python layer's exact arithmetic, whose
// exact result is then rounded once (but for **, which takes such an
// operand rounded once into a record). Comparisons are exact with every
// number: Decimal and small ints here, the others in the Python layer.
#include "conditions.h"
#include "context.h"
#include "convert.h"
#include "decimal_object.h"
#include "integers.h"
#include "places.h"
#include "record.h"
#include "rows.h"

namespace decima_python {
namespace {

enum class Op { add, subtract, multiply, divide, floor_divide, remainder, power };

const char* name_of(Op op) {
    switch (op) {
        case Op::add: return "+";
        case Op::subtract: return "-";
        case Op::multiply: return "*";
        case Op::divide: return "/";
        case Op::floor_divide: return "//";
        case Op::remainder: return "%";
        case Op::power: return "**";
    }
    return "?";
}

// The result of a row, its conditions reported.
PyObject* finish(ContextObject* context, int bits, const bcdnum& r, const char* operation) {
    if (report(context, bits, operation) < 0) return nullptr;
    return new_decimal(r);
}

// a // b: the quotient truncated toward zero, an integer. Where it needs
// more than 58 digits it has no record: InvalidOperation, as decimal's
// Decimal has it. The quotient rounded toward zero truncates to the same
// integer as the exact one, so one division decides.
int floor_divide(const bcdnum& a, const bcdnum& b, bcdnum& r) {
    bcdnum q{};
    const int bits = decima_div(&a, &b, &q, DECIMA_TOWARD_ZERO);
    if ((bits & (DECIMA_INVALID | DECIMA_POLE)) != 0) {
        r = q;
        return bits & (DECIMA_INVALID | DECIMA_POLE);
    }
    if (!is_zero_record(q) && record_exponent(q) >= kDigits) {
        r = invalid_record();
        return DECIMA_INVALID;
    }
    round_to_place(&q, &r, 0, DECIMA_TOWARD_ZERO);
    return 0;  // an exact integer quotient
}

PyObject* compute(Op op, const bcdnum& a, const bcdnum& b, bool integer_exponent, ContextObject* context) {
    bcdnum r{};
    int bits = 0;
    const int rounding = context->rounding;
    switch (op) {
        case Op::add: bits = call_row(kAdd, a, b, r, rounding); break;
        case Op::subtract: bits = call_row(kSubtract, a, b, r, rounding); break;
        case Op::multiply: bits = call_row(kMultiply, a, b, r, rounding); break;
        case Op::divide: bits = call_row(kDivide, a, b, r, rounding); break;
        case Op::floor_divide: bits = floor_divide(a, b, r); break;
        case Op::remainder: bits = call_row(binary_row("fmod"), a, b, r, rounding); break;
        case Op::power: bits = call_row(integer_exponent ? kIntegerPower : kPower, a, b, r, rounding); break;
    }
    return finish(context, bits, r, name_of(op));
}

// The exact path: the Python layer computes the exact result of a and b
// and gives its text, which is rounded once. Sets handled to false where
// it leaves the operation to the records (a zero divisor, a power).
PyObject* exact_path(Op op, PyObject* a, PyObject* b, ContextObject* context, bool& handled) {
    handled = true;
    if (hooks.exact_arith == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "decima's exact arithmetic is not installed");
        return nullptr;
    }
    Ref name(PyUnicode_FromString(name_of(op)));
    if (!name) return nullptr;
    Ref text(PyObject_CallFunctionObjArgs(hooks.exact_arith, name.get(), a, b, nullptr));
    if (!text) return nullptr;
    if (text.get() == Py_None) {
        handled = false;
        return nullptr;
    }
    Ref bytes(PyUnicode_AsUTF8String(text.get()));
    if (!bytes) return nullptr;
    char* s = nullptr;
    Py_ssize_t n = 0;
    if (PyBytes_AsStringAndSize(bytes.get(), &s, &n) < 0) return nullptr;
    bcdnum r{};
    if (text_to_record(s, n, context, r, name_of(op)) < 0) return nullptr;
    return new_decimal(r);
}

bool may_be_operand(PyObject* v) {
    return is_decimal(v) || PyLong_Check(v) ||
           (hooks.decimal_type != nullptr && PyObject_IsInstance(v, hooks.decimal_type) == 1);
}

PyObject* binary(PyObject* a, PyObject* b, Op op) {
    if (!may_be_operand(a) || !may_be_operand(b)) {
        if (PyErr_Occurred()) return nullptr;
        Py_RETURN_NOTIMPLEMENTED;
    }
    CurrentContext context;
    if (!context) return nullptr;
    const bool integer_exponent = op == Op::power && PyLong_Check(b);
    if (is_decimal(a) && is_decimal(b)) return compute(op, record_of(a), record_of(b), false, context.get());

    bcdnum x{};
    bcdnum y{};
    const Operand ka = operand_record(a, context.get(), x);
    if (ka == Operand::error) return nullptr;
    const Operand kb = operand_record(b, context.get(), y);
    if (kb == Operand::error) return nullptr;
    if (ka == Operand::not_implemented || kb == Operand::not_implemented) Py_RETURN_NOTIMPLEMENTED;
    if (ka == Operand::needs_exact || kb == Operand::needs_exact) {
        if (op != Op::power) {
            bool handled = false;
            PyObject* result = exact_path(op, a, b, context.get(), handled);
            if (handled) return result;
        }
        // The records' path with the operands rounded once.
        if (ka == Operand::needs_exact && to_record(a, context.get(), x, name_of(op)) < 0) return nullptr;
        if (kb == Operand::needs_exact && to_record(b, context.get(), y, name_of(op)) < 0) return nullptr;
    }
    return compute(op, x, y, integer_exponent, context.get());
}

PyObject* nb_add(PyObject* a, PyObject* b) { return binary(a, b, Op::add); }
PyObject* nb_subtract(PyObject* a, PyObject* b) { return binary(a, b, Op::subtract); }
PyObject* nb_multiply(PyObject* a, PyObject* b) { return binary(a, b, Op::multiply); }
PyObject* nb_true_divide(PyObject* a, PyObject* b) { return binary(a, b, Op::divide); }
PyObject* nb_floor_divide(PyObject* a, PyObject* b) { return binary(a, b, Op::floor_divide); }
PyObject* nb_remainder(PyObject* a, PyObject* b) { return binary(a, b, Op::remainder); }

PyObject* nb_power(PyObject* a, PyObject* b, PyObject* modulus) {
    if (modulus != Py_None) {
        PyErr_SetString(PyExc_TypeError, "pow() with a modulus is not supported for decima.Decimal");
        return nullptr;
    }
    return binary(a, b, Op::power);
}

PyObject* nb_divmod(PyObject* a, PyObject* b) {
    Ref quotient(binary(a, b, Op::floor_divide));
    if (!quotient || quotient.get() == Py_NotImplemented) return quotient.release();
    Ref rest(binary(a, b, Op::remainder));
    if (!rest) return nullptr;
    return PyTuple_Pack(2, quotient.get(), rest.get());
}

// The sign operations are exact and raise nothing: -NaN is NaN.
PyObject* nb_negative(PyObject* self) { return new_decimal(negated(record_of(self))); }
PyObject* nb_absolute(PyObject* self) { return new_decimal(absolute(record_of(self))); }
PyObject* nb_positive(PyObject* self) {
    if (Py_TYPE(self) == decimal_type()) {
        Py_INCREF(self);
        return self;
    }
    return new_decimal(record_of(self));
}

int nb_bool(PyObject* self) {
    const bcdnum& x = record_of(self);
    return is_nan_record(x) || !is_zero_record(x);
}

PyObject* nb_int(PyObject* self) { return integer_of(record_of(self), DECIMA_TOWARD_ZERO); }

PyObject* nb_float(PyObject* self) {
    double d = 0;
    decima_to_double(&record_of(self), &d);
    return PyFloat_FromDouble(d);
}

// A comparison with NaN: == is false, != true, and ordering signals
// InvalidOperation (false where untrapped), as decimal's Decimal does.
PyObject* unordered(int op) {
    if (op == Py_EQ) Py_RETURN_FALSE;
    if (op == Py_NE) Py_RETURN_TRUE;
    CurrentContext context;
    if (!context) return nullptr;
    if (report(context.get(), DECIMA_INVALID, "comparison with NaN") < 0) return nullptr;
    Py_RETURN_FALSE;
}

PyObject* richcompare(PyObject* self, PyObject* other, int op) {
    bcdnum y{};
    if (is_decimal(other)) {
        y = record_of(other);
    } else if (!PyLong_Check(other) || !small_int_record(other, y)) {
        if (hooks.compare == nullptr) Py_RETURN_NOTIMPLEMENTED;
        Ref code(PyLong_FromLong(op));
        if (!code) return nullptr;
        return PyObject_CallFunctionObjArgs(hooks.compare, self, other, code.get(), nullptr);
    }
    const bcdnum& x = record_of(self);
    if (is_nan_record(x) || is_nan_record(y)) return unordered(op);
    const int c = decima_cmp(&x, &y);
    Py_RETURN_RICHCOMPARE(c, 0, op);
}

}  // namespace

PyType_Slot decimal_number_slots[] = {
    {Py_nb_add, reinterpret_cast<void*>(nb_add)},
    {Py_nb_subtract, reinterpret_cast<void*>(nb_subtract)},
    {Py_nb_multiply, reinterpret_cast<void*>(nb_multiply)},
    {Py_nb_true_divide, reinterpret_cast<void*>(nb_true_divide)},
    {Py_nb_floor_divide, reinterpret_cast<void*>(nb_floor_divide)},
    {Py_nb_remainder, reinterpret_cast<void*>(nb_remainder)},
    {Py_nb_divmod, reinterpret_cast<void*>(nb_divmod)},
    {Py_nb_power, reinterpret_cast<void*>(nb_power)},
    {Py_nb_negative, reinterpret_cast<void*>(nb_negative)},
    {Py_nb_positive, reinterpret_cast<void*>(nb_positive)},
    {Py_nb_absolute, reinterpret_cast<void*>(nb_absolute)},
    {Py_nb_bool, reinterpret_cast<void*>(nb_bool)},
    {Py_nb_int, reinterpret_cast<void*>(nb_int)},
    {Py_nb_float, reinterpret_cast<void*>(nb_float)},
    {Py_tp_richcompare, reinterpret_cast<void*>(richcompare)},
    {0, nullptr},
};

}  // namespace decima_python
