#include "functions.h"

#include <utility>

#include "conditions.h"
#include "context.h"
#include "convert.h"
#include "decimal_object.h"
#include "record.h"

namespace decima_python {
namespace {

PyObject* finish(ContextObject* context, int bits, const bcdnum& r, const char* operation) {
    if (report(context, bits, operation) < 0) return nullptr;
    return new_decimal(r);
}

// One entry per row: the row's index is the template argument, so that
// every module function is its own METH_O / METH_VARARGS function.
template <int I>
PyObject* unary_entry(PyObject*, PyObject* x) {
    return apply_row(kUnaryRows[I], x);
}

template <int I>
PyObject* binary_entry(PyObject*, PyObject* args) {
    PyObject* a = nullptr;
    PyObject* b = nullptr;
    if (!PyArg_UnpackTuple(args, kBinaryRows[I].name, 2, 2, &a, &b)) return nullptr;
    return apply_row(kBinaryRows[I], a, b);
}

// fma(x, y, z): x y + z rounded once (halves away from zero under
// ROUND_LIBRARY, which has no such function).
PyObject* fma(PyObject*, PyObject* args) {
    PyObject* values[3] = {};
    if (!PyArg_UnpackTuple(args, "fma", 3, 3, &values[0], &values[1], &values[2])) return nullptr;
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum x[3] = {};
    for (int i = 0; i < 3; ++i)
        if (to_record(values[i], context.get(), x[i], "fma") < 0) return nullptr;
    bcdnum r{};
    return finish(context.get(), decima_fma(&x[0], &x[1], &x[2], &r, cr_mode(context.get())), r, "fma");
}

// Whether a well-formed record equals the integer 10.
bool is_ten(const bcdnum& x) {
    SmallInteger n;
    return !is_nan_record(x) && small_integer(x, n) && !n.negative && n.magnitude == 10;
}

// log(x[, base]): ln x, log10 x for base 10, and otherwise ln x / ln base,
// the quotient of the two rounded logarithms rounded once. A base equal to
// the constant e (e rounded to 58 digits) counts as e.
PyObject* log(PyObject* module, PyObject* args) {
    PyObject* x = nullptr;
    PyObject* base = Py_None;
    if (!PyArg_UnpackTuple(args, "log", 1, 2, &x, &base)) return nullptr;
    if (base == Py_None) return apply_row(unary_row("ln"), x);
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum b{};
    if (to_record(base, context.get(), b, "log") < 0) return nullptr;
    if (is_ten(b)) return apply_row(unary_row("log10"), x);
    Ref e(PyObject_GetAttrString(module, "_E"));
    if (!e) return nullptr;
    if (is_decimal(e.get()) && decima_cmp(&b, &record_of(e.get())) == 0) return apply_row(unary_row("ln"), x);
    bcdnum a{};
    if (to_record(x, context.get(), a, "log") < 0) return nullptr;
    const int rounding = context->rounding;
    bcdnum ln_a{};
    bcdnum ln_b{};
    bcdnum r{};
    int bits = call_row(unary_row("ln"), a, ln_a, rounding);
    bits |= call_row(unary_row("ln"), b, ln_b, rounding);
    bits |= call_row(kDivide, ln_a, ln_b, r, rounding);
    return finish(context.get(), bits, r, "log");
}

// factorial(n): n! = Gamma(n + 1) for an int n >= 0 (ValueError otherwise,
// as math.factorial), exact wherever it has at most 58 digits.
PyObject* factorial(PyObject*, PyObject* n) {
    if (!PyLong_Check(n)) {
        PyErr_SetString(PyExc_TypeError, "factorial() takes an int");
        return nullptr;
    }
    Ref zero(PyLong_FromLong(0));
    if (!zero) return nullptr;
    const int negative = PyObject_RichCompareBool(n, zero.get(), Py_LT);
    if (negative < 0) return nullptr;
    if (negative == 1) {
        PyErr_SetString(PyExc_ValueError, "factorial() not defined for negative values");
        return nullptr;
    }
    Ref one(PyLong_FromLong(1));
    if (!one) return nullptr;
    Ref successor(PyNumber_Add(n, one.get()));
    if (!successor) return nullptr;
    return apply_row(unary_row("gamma"), successor.get());
}

// _signal(bits, operation): reports decima_cr's bits in the current context,
// for the Python layer's own operations.
PyObject* signal(PyObject*, PyObject* args) {
    int bits = 0;
    const char* operation = nullptr;
    if (!PyArg_ParseTuple(args, "is:_signal", &bits, &operation)) return nullptr;
    CurrentContext context;
    if (!context) return nullptr;
    if (report(context.get(), bits, operation) < 0) return nullptr;
    Py_RETURN_NONE;
}

template <int... I>
constexpr auto unary_defs(std::integer_sequence<int, I...>) {
    struct Defs {
        PyMethodDef defs[sizeof...(I)];
    };
    return Defs{{{kUnaryRows[I].name, unary_entry<I>, METH_O, kUnaryRows[I].doc}...}};
}

template <int... I>
constexpr auto binary_defs(std::integer_sequence<int, I...>) {
    struct Defs {
        PyMethodDef defs[sizeof...(I)];
    };
    return Defs{{{kBinaryRows[I].name, binary_entry<I>, METH_VARARGS, kBinaryRows[I].doc}...}};
}

constexpr PyMethodDef kOtherDefs[] = {
    {"fma", fma, METH_VARARGS, "fma(x, y, z, /)\n--\n\nx*y + z rounded once."},
    {"log", log, METH_VARARGS,
     "log(x, base=None, /)\n--\n\nThe logarithm of x: ln x (base None: e), log10 x for base 10, otherwise\nln x / ln base "
     "(the quotient of the two rounded logarithms, rounded once)."},
    {"factorial", factorial, METH_O,
     "factorial(n, /)\n--\n\nn! for an int n >= 0 as a Decimal: Gamma(n + 1), exact wherever it has at\n"
     "most 58 digits; ValueError for negative n."},
    {"getcontext", getcontext, METH_NOARGS, "getcontext()\n--\n\nThe current context of this thread or task."},
    {"_install_context", install_context, METH_VARARGS, "Installs the ContextVar and the context factory."},
    {"_install_hooks", install_hooks, METH_VARARGS, "Installs the Python layer's hooks."},
    {"_signal", signal, METH_VARARGS, "_signal(bits, operation): reports decima_cr's bits."},
};

constexpr int kOtherCount = sizeof kOtherDefs / sizeof kOtherDefs[0];

struct AllDefs {
    PyMethodDef defs[kUnaryRowCount + kBinaryRowCount + kOtherCount + 1];
};

constexpr AllDefs all_defs() {
    AllDefs all{};
    const auto unary = unary_defs(std::make_integer_sequence<int, kUnaryRowCount>{});
    const auto binary = binary_defs(std::make_integer_sequence<int, kBinaryRowCount>{});
    int n = 0;
    for (const PyMethodDef& d : unary.defs) all.defs[n++] = d;
    for (const PyMethodDef& d : binary.defs) all.defs[n++] = d;
    for (const PyMethodDef& d : kOtherDefs) all.defs[n++] = d;
    all.defs[n] = {nullptr, nullptr, 0, nullptr};
    return all;
}

AllDefs g_defs = all_defs();

}  // namespace

PyObject* apply_row(const UnaryRow& row, PyObject* x) {
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum a{};
    if (to_record(x, context.get(), a, row.name) < 0) return nullptr;
    bcdnum r{};
    return finish(context.get(), call_row(row, a, r, context->rounding), r, row.name);
}

PyObject* apply_row(const BinaryRow& row, PyObject* a, PyObject* b) {
    CurrentContext context;
    if (!context) return nullptr;
    bcdnum x{};
    bcdnum y{};
    if (to_record(a, context.get(), x, row.name) < 0 || to_record(b, context.get(), y, row.name) < 0)
        return nullptr;
    bcdnum r{};
    return finish(context.get(), call_row(row, x, y, r, context->rounding), r, row.name);
}

PyMethodDef* module_methods() { return g_defs.defs; }

// Whether a row has its decima_cr twin (a function of the row, so that a row
// whose twin is known at compile time is read the same way).
static bool has_twin(const BinaryRow& row) { return row.twin != nullptr; }

int add_twin_table(PyObject* module) {
    Ref twins(PyDict_New());
    if (!twins) return -1;
    for (const UnaryRow& row : kUnaryRows)
        if (PyDict_SetItemString(twins.get(), row.name, row.twin != nullptr ? Py_True : Py_False) < 0) return -1;
    for (const BinaryRow& row : kBinaryRows)
        if (PyDict_SetItemString(twins.get(), row.name, row.twin != nullptr ? Py_True : Py_False) < 0) return -1;
    if (PyDict_SetItemString(twins.get(), "**", has_twin(kIntegerPower) ? Py_True : Py_False) < 0) return -1;
    return PyModule_AddObject(module, "_TWINS", twins.release());
}

}  // namespace decima_python
