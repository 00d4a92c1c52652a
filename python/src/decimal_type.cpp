// The type decima.Decimal: construction, deallocation and the type object
// assembled from the slots of number.cpp, methods.cpp, text.cpp, hash.cpp.
#include "conditions.h"
#include "context.h"
#include "convert.h"
#include "decimal_object.h"

namespace decima_python {
namespace {

// Set by add_decimal_type. The constructor, the free list and is_decimal all compare against it,
// so the type must exist before any of them is used.
PyTypeObject* g_type = nullptr;

// Decimals of the type itself are kept for reuse when freed, up to this
// many: an operation then allocates nothing (the interpreter holds the GIL
// around every use of the list).
constexpr int kFreeListSize = 64;
// The entries below g_free_count are dead objects whose memory is kept; they hold no reference to
// the type until new_decimal revives them.
PyObject* g_free[kFreeListSize] = {};
int g_free_count = 0;

// Decimal(value=0): value rounded once into a record in the context's mode.
PyObject* decimal_new(PyTypeObject* cls, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"value", nullptr};
    PyObject* value = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|O:Decimal", const_cast<char**>(keywords), &value))
        return nullptr;
    bcdnum r{};
    if (value != nullptr) {
        // An immutable value can be shared, so Decimal(d) returns d itself without looking up a
        // context. A derived class on either side takes the full path and gets a new object.
        if (cls == g_type && Py_TYPE(value) == g_type) {
            Py_INCREF(value);
            return value;
        }
        CurrentContext context;
        if (!context) return nullptr;
        if (to_record(value, context.get(), r, "Decimal()") < 0) return nullptr;
    }
    // Allocates for cls, whose instances may be larger than DecimalObject; new_decimal would make
    // a plain Decimal instead.
    PyObject* self = PyType_GenericAlloc(cls, 0);
    if (self != nullptr) reinterpret_cast<DecimalObject*>(self)->record = r;
    return self;
}

void decimal_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    // Derived instances are excluded because their size and contents may differ from what
    // new_decimal expects. Once 64 objects are kept, the next one is really freed.
    if (type == g_type && g_free_count < kFreeListSize) {
        g_free[g_free_count++] = self;
        Py_DECREF(type);  // PyObject_Init takes the reference again
        return;
    }
    auto free_slot = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
    free_slot(self);
    Py_DECREF(type);
}

// CPython reads the first line, up to the "--" marker, as the signature for inspect and help, so
// that layout must stay.
constexpr const char* kDoc =
    "Decimal(value=0)\n"
    "--\n"
    "\n"
    "A decimal floating-point number of 58 significant digits with an exponent\n"
    "in -9999..9999, immutable, holding one 32-byte record of libdecima.\n"
    "\n"
    "value: a Decimal; a str (an optional sign, digits with at most one point,\n"
    "an optional exponent; blanks around it; nan, inf and infinity as a float\n"
    "reads them); an int; a float (its exact binary value); a decimal.Decimal;\n"
    "a fractions.Fraction or another numbers.Rational. It is rounded once to 58\n"
    "digits in the context's mode. Text that is not a number and NaN signal\n"
    "InvalidOperation; an infinity or a magnitude beyond 9.99...9E+9999\n"
    "signals Overflow.";

}  // namespace

PyTypeObject* decimal_type() { return g_type; }

PyObject* new_decimal(const bcdnum& r) {
    // Reusing an entry resets its type and reference count, and the record is overwritten below,
    // so nothing of the old value survives.
    PyObject* self = g_free_count > 0 ? PyObject_Init(g_free[--g_free_count], g_type) : PyType_GenericAlloc(g_type, 0);
    if (self != nullptr) reinterpret_cast<DecimalObject*>(self)->record = r;
    return self;
}

int add_decimal_type(PyObject* module) {
    if (init_hash() < 0) return -1;
    // Must equal the number of entries in the initializer below: the slots of number.cpp are
    // appended from this index on.
    constexpr int kOwnSlots = 8;
    constexpr int kMaxSlots = 32;
    PyType_Slot slots[kMaxSlots] = {
        {Py_tp_new, reinterpret_cast<void*>(decimal_new)},
        {Py_tp_dealloc, reinterpret_cast<void*>(decimal_dealloc)},
        {Py_tp_str, reinterpret_cast<void*>(decimal_str)},
        {Py_tp_repr, reinterpret_cast<void*>(decimal_repr)},
        {Py_tp_hash, reinterpret_cast<void*>(decimal_hash)},
        {Py_tp_methods, decimal_methods},
        {Py_tp_getset, decimal_getset},
        {Py_tp_doc, const_cast<char*>(kDoc)},
    };
    int n = kOwnSlots;
    for (const PyType_Slot* s = decimal_number_slots; s->slot != 0; ++s) {
        // The last place is reserved for the terminator: with 8 own slots, 23 more fit, in places
        // 8 to 30, and place 31 ends the list.
        if (n == kMaxSlots - 1) {
            PyErr_SetString(PyExc_SystemError, "decima: too many slots");
            return -1;
        }
        slots[n++] = *s;
    }
    slots[n] = {0, nullptr};
    PyType_Spec spec = {"decima.Decimal", sizeof(DecimalObject), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
    g_type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&spec));
    if (g_type == nullptr) return -1;
    // One reference goes to the module on success and the other stays with g_type.
    Py_INCREF(g_type);
    if (PyModule_AddObject(module, "Decimal", reinterpret_cast<PyObject*>(g_type)) < 0) {
        Py_DECREF(g_type);
        return -1;
    }
    return 0;
}

}  // namespace decima_python
