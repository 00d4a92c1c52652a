/*
 * Turns the status bits of a finished operation into accumulated context flags and, where a trap
 * is set, a Python exception. Bits are mapped to a set of conditions, the set is merged into the
 * context, and the first trapped entry of the class table picks the exception. The classes are
 * created once by add_exception_classes, which has to succeed before a trapped condition can be
 * reported, since reporting and lookup read the same global array.
 */
#include "conditions.h"

#include "context.h"
#include "decima/cr.h"

namespace decima_python {
namespace {

struct ConditionClass {
    Condition condition;
    const char* name;     // the class's qualified name
    const char* message;  // what the exception says after the operation
    const char* doc;
};

// In the order of seriousness: the first trapped one raises.
constexpr ConditionClass kClasses[kConditionCount] = {
    {kInvalidOperation, "decima.InvalidOperation", "invalid operation",
     "An argument outside the function's domain, a value that is not a number (NaN),\n"
     "text that is not a number, or an integer quotient beyond 58 digits.\n"
     "Untrapped, the result is NaN (zero with BCD_ERR)."},
    {kDivisionByZero, "decima.DivisionByZero", "division by zero",
     "An exact infinity: x / 0 with x non-zero, ln 0, a pole of a function.\n"
     "Untrapped, the result is the saturated value 9.99...9E+9999 (BCD_OVF) with\n"
     "the pole's sign."},
    {kOverflow, "decima.Overflow", "overflow",
     "The rounded result's magnitude exceeds 9.99...9E+9999. Untrapped, the result\n"
     "is the saturated value (BCD_OVF), or 9.99...9E+9999 in a mode that rounds\n"
     "toward zero there."},
    {kUnderflow, "decima.Underflow", "underflow",
     "A non-zero exact result below 1E-9999 in magnitude. Untrapped, the result is\n"
     "0, or 1E-9999 with its sign where the mode rounds away from zero there."},
    {kInexact, "decima.Inexact", "inexact result", "The result differs from the exact value: it was rounded."},
};

// Null until add_exception_classes fills them; the references kept here are separate from those
// given to the module.
PyObject* g_classes[kConditionCount] = {};  // in the order of kClasses
PyObject* g_base = nullptr;

// A condition that is not in the table yields index 0, the invalid-operation entry, so pass a
// single listed condition and not a combined mask.
int index_of(Condition c) {
    for (int i = 0; i < kConditionCount; ++i)
        if (kClasses[i].condition == c) return i;
    return 0;
}

PyObject* make_class(const char* name, const char* doc, PyObject* bases) {
    return PyErr_NewExceptionWithDoc(name, doc, bases, nullptr);
}

}  // namespace

// The tests are independent, so one result can carry several conditions: DECIMA_ABOVE with
// DECIMA_OVERFLOW gives kInexact | kOverflow.
unsigned conditions_of_bits(int bits) {
    unsigned c = 0;
    if ((bits & (DECIMA_BELOW | DECIMA_ABOVE)) != 0) c |= kInexact;
    if ((bits & DECIMA_OVERFLOW) != 0) c |= kOverflow;
    if ((bits & DECIMA_UNDERFLOW) != 0) c |= kUnderflow;
    if ((bits & DECIMA_INVALID) != 0) c |= kInvalidOperation;
    if ((bits & DECIMA_POLE) != 0) c |= kDivisionByZero;
    return c;
}

// Returns -1 with a Python exception set, or 0 to go on. Flags are merged before the traps are
// looked at, so they record the conditions even when the call raises.
int report_conditions(ContextObject* context, unsigned conditions, const char* operation) {
    if (conditions == 0) return 0;
    context->flags |= conditions;
    const unsigned trapped = conditions & context->traps;
    if (trapped == 0) return 0;
    // With overflow and inexact both trapped, index 2 is met before index 4 and Overflow is
    // raised; with only inexact trapped, the same result raises Inexact.
    for (int i = 0; i < kConditionCount; ++i) {
        if ((trapped & kClasses[i].condition) != 0) {
            PyErr_Format(g_classes[i], "%s: %s", operation, kClasses[i].message);
            return -1;
        }
    }
    return 0;
}

int report(ContextObject* context, int bits, const char* operation) {
    return report_conditions(context, conditions_of_bits(bits), operation);
}

PyObject* exception_class(Condition c) { return g_classes[index_of(c)]; }

int add_exception_classes(PyObject* module) {
    g_base = make_class("decima.DecimaException",
                        "The base class of decima's signals (an ArithmeticError, as decimal's are).",
                        PyExc_ArithmeticError);
    if (g_base == nullptr) return -1;
    const int inexact = index_of(kInexact);
    // Inexact first: Overflow and Underflow derive from it, as in decimal.
    g_classes[inexact] = make_class(kClasses[inexact].name, kClasses[inexact].doc, g_base);
    if (g_classes[inexact] == nullptr) return -1;
    for (int i = 0; i < kConditionCount; ++i) {
        // Making it again would replace the class that Overflow and Underflow already derive from.
        if (i == inexact) continue;
        Ref bases;
        switch (kClasses[i].condition) {
            // The second base lets a handler for Python's own ZeroDivisionError catch this class
            // too.
            case kDivisionByZero: bases.reset(PyTuple_Pack(2, g_base, PyExc_ZeroDivisionError)); break;
            case kOverflow:
            case kUnderflow: bases.reset(PyTuple_Pack(1, g_classes[inexact])); break;
            default: bases.reset(PyTuple_Pack(1, g_base)); break;
        }
        if (!bases) return -1;
        g_classes[i] = make_class(kClasses[i].name, kClasses[i].doc, bases.get());
        if (g_classes[i] == nullptr) return -1;
    }

    // PyModule_AddObject takes over a reference only on success, so one is added for the module
    // and given back on failure.
    Py_INCREF(g_base);
    if (PyModule_AddObject(module, "DecimaException", g_base) < 0) {
        Py_DECREF(g_base);
        return -1;
    }
    // _SIGNALS: ((class, bit), ...) for the context's mapping views.
    Ref signals(PyTuple_New(kConditionCount));
    if (!signals) return -1;
    for (int i = 0; i < kConditionCount; ++i) {
        // sizeof counts the terminating null, hence the -1: skipping 7 characters turns
        // "decima.Overflow" into "Overflow". Each name in the table needs this prefix.
        const char* short_name = kClasses[i].name + sizeof("decima.") - 1;
        Py_INCREF(g_classes[i]);
        if (PyModule_AddObject(module, short_name, g_classes[i]) < 0) {
            Py_DECREF(g_classes[i]);
            return -1;
        }
        PyObject* pair = Py_BuildValue("(OI)", g_classes[i], static_cast<unsigned>(kClasses[i].condition));
        if (pair == nullptr) return -1;
        // The tuple takes over the reference to pair, so it is not released here.
        PyTuple_SetItem(signals.get(), i, pair);
    }
    return PyModule_AddObject(module, "_SIGNALS", signals.release());
}

}  // namespace decima_python
