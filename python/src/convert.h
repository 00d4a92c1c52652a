// Values into records: everything Decimal() accepts, rounded once in the
// context's mode with its conditions reported, and the operands of the
// arithmetic operators, which must convert exactly.
#ifndef DECIMA_PYTHON_CONVERT_H
#define DECIMA_PYTHON_CONVERT_H

#include "context.h"
#include "decima.h"
#include "python_api.h"

namespace decima_python {

// The hooks of the package's Python layer (decima/_exact.py, _format.py),
// installed by _install_hooks:
//   exact_text(value)          -> (text, exact): the exact value of an int,
//                                 decimal.Decimal or Rational as text that
//                                 rounds as the value does ("nan", "inf",
//                                 "-inf" for the special values), and
//                                 whether it fits a record exactly
//   exact_arith(op, a, b)      -> the text of the exact result of a binary
//                                 operator, or None for the records' path
//   compare(a, b, op)          -> the exact comparison with any number
//   format(x, spec)            -> the text of format(x, spec)
struct Hooks {
    PyObject* exact_text = nullptr;
    PyObject* exact_arith = nullptr;
    PyObject* compare = nullptr;
    PyObject* format = nullptr;
    PyObject* decimal_type = nullptr;  // decimal.Decimal
};
extern Hooks hooks;

// _install_hooks(exact_text, exact_arith, compare, format, decimal_type).
PyObject* install_hooks(PyObject* module, PyObject* args);

// r = the number that text [s, s + n) reads, rounded once in the context's
// mode (halves away from zero under ROUND_LIBRARY): the grammar of
// decima_from_chars with blanks around it, or nan, inf, infinity (any case,
// with a sign). Text that is not a number signals InvalidOperation; NaN
// gives the invalid record with InvalidOperation, an infinity the saturated
// value with Overflow. Returns -1 where a trapped condition raised.
int text_to_record(const char* s, Py_ssize_t n, ContextObject* context, bcdnum& r, const char* operation);

// r = value rounded once into a record: a Decimal (copied), str, int, float
// (its exact binary value), decimal.Decimal, fractions.Fraction or another
// numbers.Rational. Returns -1 with an exception set (TypeError for other
// types, or a trapped condition).
int to_record(PyObject* value, ContextObject* context, bcdnum& r, const char* operation);

// An operand of an arithmetic operator: a Decimal, an int or a
// decimal.Decimal.
enum class Operand {
    exact,            // r holds its value
    needs_exact,      // its value has no record: the exact path computes
    not_implemented,  // another type
    error,            // an exception is set
};
Operand operand_record(PyObject* value, ContextObject* context, bcdnum& r);

// The record of an int of magnitude below 2^63, exactly; false otherwise
// (with no exception set).
bool small_int_record(PyObject* value, bcdnum& r);

}  // namespace decima_python

#endif
