// The conditions an operation raises, as the package's signals: decima_cr's
// returned bits turned into the context's flags, and the trapped ones into
// the package's exceptions.
#ifndef DECIMA_PYTHON_CONDITIONS_H
#define DECIMA_PYTHON_CONDITIONS_H

#include "python_api.h"

namespace decima_python {

struct ContextObject;

// The context's flag and trap bits, one per signal.
enum Condition : unsigned {
    kInexact = 1,
    kOverflow = 2,
    kUnderflow = 4,
    kInvalidOperation = 8,
    kDivisionByZero = 16,
};
inline constexpr int kConditionCount = 5;

// The conditions that decima_cr's returned bits stand for: DECIMA_BELOW or
// DECIMA_ABOVE is Inexact, DECIMA_POLE is DivisionByZero.
unsigned conditions_of_bits(int bits);

// ORs the conditions of `bits` into the context's flags; where one of them
// is trapped, raises the exception of the most serious trapped one
// (InvalidOperation, DivisionByZero, Overflow, Underflow, Inexact) naming
// the operation, and returns -1. Otherwise returns 0.
int report(ContextObject* context, int bits, const char* operation);

// The same for conditions already in the context's bits.
int report_conditions(ContextObject* context, unsigned conditions, const char* operation);

// Creates the exception classes and adds them to the module. Returns -1
// with an exception set on failure.
int add_exception_classes(PyObject* module);

// The class of one condition (a borrowed reference).
PyObject* exception_class(Condition c);

}  // namespace decima_python

#endif
