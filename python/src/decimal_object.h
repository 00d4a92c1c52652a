// decima.Decimal: an immutable Python object holding one 32-byte record.
#ifndef DECIMA_PYTHON_DECIMAL_OBJECT_H
#define DECIMA_PYTHON_DECIMAL_OBJECT_H

#include "decima.h"
#include "python_api.h"

namespace decima_python {

struct DecimalObject {
    PyObject_HEAD
    bcdnum record;
};

// The type (a borrowed reference), once add_decimal_type has run.
PyTypeObject* decimal_type();

inline bool is_decimal(PyObject* o) { return PyObject_TypeCheck(o, decimal_type()) != 0; }
inline const bcdnum& record_of(PyObject* o) { return reinterpret_cast<DecimalObject*>(o)->record; }

// A new Decimal holding r (of the type itself), or nullptr.
PyObject* new_decimal(const bcdnum& r);

// Creates the type and adds it to the module as Decimal.
int add_decimal_type(PyObject* module);

// The slots and methods of the type, from the files that define them.
extern PyType_Slot decimal_number_slots[];  // number.cpp: arithmetic, comparisons
extern PyMethodDef decimal_methods[];       // methods.cpp
extern PyGetSetDef decimal_getset[];        // methods.cpp

// tp_str and tp_repr (text.cpp).
PyObject* decimal_str(PyObject* self);
PyObject* decimal_repr(PyObject* self);
// tp_hash (hash.cpp).
Py_hash_t decimal_hash(PyObject* self);
int init_hash();

}  // namespace decima_python

#endif
