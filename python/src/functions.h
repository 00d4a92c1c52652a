// The functions at module level, one entry per row of the table (rows.h),
// and the calls that apply a row to Python values.
#ifndef DECIMA_PYTHON_FUNCTIONS_H
#define DECIMA_PYTHON_FUNCTIONS_H

#include "python_api.h"
#include "rows.h"

namespace decima_python {

// The row on x (anything Decimal() accepts, rounded once first) in the
// current context: a new Decimal, or nullptr with the exception of a
// trapped condition.
PyObject* apply_row(const UnaryRow& row, PyObject* x);
PyObject* apply_row(const BinaryRow& row, PyObject* a, PyObject* b);

// The module's methods: every row's function, fma, log, factorial and
// the context and hook entries; terminated by a zero entry.
PyMethodDef* module_methods();

// Adds _TWINS, {function name: whether its decima_cr twin is in the table},
// for the tests that hold a function to correct rounding.
int add_twin_table(PyObject* module);

}  // namespace decima_python

#endif
