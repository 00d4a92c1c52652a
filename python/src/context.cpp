/*
 * Gives Python checked access to the rounding mode, flags and traps of a context, and finds the
 * context that the running thread or task uses. add_context_type has to run first, because it
 * fills g_type and g_names, on which the type checks and the rounding accessors depend.
 * install_context then supplies the ContextVar's get and set and the factory. After that,
 * current_context asks the variable, and where it holds nothing yet, first_context calls the
 * factory and stores the result as the current context.
 */
#include "context.h"

#include <stddef.h>
#include <string.h>

#include "conditions.h"

namespace decima_python {
namespace {

// The names of the rounding field, as the decimal module spells the modes
// it shares (the field's values are these strings).
constexpr const char* kRoundingNames[kRoundingCount] = {
    "ROUND_HALF_EVEN",  // DECIMA_NEAREST_EVEN
    "ROUND_HALF_UP",    // DECIMA_NEAREST_AWAY
    "ROUND_DOWN",       // DECIMA_TOWARD_ZERO
    "ROUND_CEILING",    // DECIMA_UPWARD
    "ROUND_FLOOR",      // DECIMA_DOWNWARD
    "ROUND_LIBRARY",    // libdecima's functions, byte for byte
};

// 8 | 16 | 2 = 26, so by default Underflow and Inexact set their flags without raising.
constexpr unsigned kDefaultTraps = kInvalidOperation | kDivisionByZero | kOverflow;
// (1 << 5) - 1 = 31, the mask of the five condition bits; set_bits refuses anything outside it.
constexpr unsigned kAllConditions = (1u << kConditionCount) - 1;

PyTypeObject* g_type = nullptr;
// Interned names indexed by the rounding field, in the order of kRoundingNames; each entry is an
// owned reference.
PyObject* g_names[kRoundingCount] = {};
PyObject* g_var_get = nullptr;  // the bound method get of the ContextVar
PyObject* g_var_set = nullptr;  // and set
PyObject* g_factory = nullptr;  // () -> a new context for a thread or task

// An unchecked cast: the caller must already know that self is a ContextBase or derives from it.
ContextObject* as_context(PyObject* self) { return reinterpret_cast<ContextObject*>(self); }

// The constructor arguments are ignored here, so a derived class can take parameters of its own
// and handle them in __init__.
PyObject* context_new(PyTypeObject* type, PyObject*, PyObject*) {
    PyObject* self = PyType_GenericAlloc(type, 0);
    if (self == nullptr) return nullptr;
    ContextObject* c = as_context(self);
    c->rounding = DECIMA_NEAREST_EVEN;
    c->flags = 0;
    c->traps = kDefaultTraps;
    return self;
}

// An instance of a heap type owns a reference to its type. The type is read before the memory goes
// and released last, because this may be the final reference to it.
void context_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    auto free_slot = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
    free_slot(self);
    Py_DECREF(type);
}

PyObject* get_rounding(PyObject* self, void*) {
    // The index needs no check: context_new and set_rounding store nothing outside
    // 0..kRoundingCount - 1.
    PyObject* name = g_names[as_context(self)->rounding];
    Py_INCREF(name);
    return name;
}

int set_rounding(PyObject* self, PyObject* value, void*) {
    // Python calls a setter with a null value for del context.rounding.
    if (value == nullptr) {
        PyErr_SetString(PyExc_AttributeError, "the rounding cannot be deleted");
        return -1;
    }
    for (int i = 0; i < kRoundingCount; ++i) {
        // Compares by equality rather than identity, so a string that is not interned is accepted
        // too. A value of another type normally equals no name and ends in the TypeError below; an
        // exception from the comparison itself is passed on.
        const int same = PyObject_RichCompareBool(value, g_names[i], Py_EQ);
        if (same < 0) return -1;
        if (same == 1) {
            as_context(self)->rounding = i;
            return 0;
        }
    }
    PyErr_SetString(PyExc_TypeError,
                    "valid values for rounding are: [ROUND_HALF_EVEN, ROUND_HALF_UP, ROUND_DOWN, "
                    "ROUND_CEILING, ROUND_FLOOR, ROUND_LIBRARY]");
    return -1;
}

PyObject* get_bits(unsigned bits) { return PyLong_FromUnsignedLong(bits); }

int set_bits(PyObject* value, unsigned& field) {
    if (value == nullptr || !PyLong_Check(value)) {
        PyErr_SetString(PyExc_TypeError, "condition bits are an int");
        return -1;
    }
    // A negative int or one too large for unsigned long raises OverflowError here, which the next
    // line passes on. The field is written after the last check, so a refused value leaves it as
    // it was.
    const unsigned long bits = PyLong_AsUnsignedLong(value);
    if (PyErr_Occurred()) return -1;
    // The largest accepted value is 31; 32 has a bit outside the mask and is refused.
    if ((bits & ~static_cast<unsigned long>(kAllConditions)) != 0) {
        PyErr_SetString(PyExc_ValueError, "unknown condition bits");
        return -1;
    }
    field = static_cast<unsigned>(bits);
    return 0;
}

PyObject* get_flag_bits(PyObject* self, void*) { return get_bits(as_context(self)->flags); }
int set_flag_bits(PyObject* self, PyObject* value, void*) { return set_bits(value, as_context(self)->flags); }
PyObject* get_trap_bits(PyObject* self, void*) { return get_bits(as_context(self)->traps); }
int set_trap_bits(PyObject* self, PyObject* value, void*) { return set_bits(value, as_context(self)->traps); }

PyGetSetDef context_getset[] = {
    {"rounding", get_rounding, set_rounding,
     "The rounding mode: ROUND_HALF_EVEN (the default), ROUND_HALF_UP, ROUND_DOWN,\n"
     "ROUND_CEILING, ROUND_FLOOR, or ROUND_LIBRARY (libdecima's own functions).",
     nullptr},
    {"_flag_bits", get_flag_bits, set_flag_bits, "The flags as condition bits.", nullptr},
    {"_trap_bits", get_trap_bits, set_trap_bits, "The traps as condition bits.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyType_Slot context_slots[] = {
    {Py_tp_new, reinterpret_cast<void*>(context_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(context_dealloc)},
    {Py_tp_getset, context_getset},
    {Py_tp_doc,
     const_cast<char*>("The fields of an arithmetic context, as the module's operations read them;\n"
                       "decima.Context derives from it.")},
    {0, nullptr},
};

PyType_Spec context_spec = {
    "decima._decima.ContextBase",
    sizeof(ContextObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE,
    context_slots,
};

// A new context for this thread or task, set as its current one.
ContextObject* first_context() {
    if (g_factory == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "decima's contexts are not installed");
        return nullptr;
    }
    Ref context(PyObject_CallObject(g_factory, nullptr));
    if (!context) return nullptr;
    // Checked before the variable is set, so a wrong object from the factory does not become the
    // current context.
    if (!PyObject_TypeCheck(context.get(), g_type)) {
        PyErr_SetString(PyExc_TypeError, "the context factory did not return a context");
        return nullptr;
    }
    // ContextVar.set returns a token for undoing the change; it is dropped, so the context stays
    // current after this call.
    Ref token(PyObject_CallFunctionObjArgs(g_var_set, context.get(), nullptr));
    if (!token) return nullptr;
    return as_context(context.release());
}

}  // namespace

PyTypeObject* context_type() { return g_type; }

ContextObject* current_context() {
    // Before install_context has run, g_factory is null too, and first_context raises the
    // RuntimeError.
    if (g_var_get == nullptr) return first_context();
    PyObject* context = PyObject_CallObject(g_var_get, nullptr);
    if (context != nullptr) {
        if (PyObject_TypeCheck(context, g_type)) return as_context(context);
        Py_DECREF(context);
        PyErr_SetString(PyExc_TypeError, "the current context is not a decima.Context");
        return nullptr;
    }
    // ContextVar.get raises LookupError when the variable has neither a value nor a default, which
    // here means first use. Other exceptions go to the caller.
    if (!PyErr_ExceptionMatches(PyExc_LookupError)) return nullptr;
    PyErr_Clear();
    return first_context();
}

PyObject* getcontext(PyObject*, PyObject*) { return reinterpret_cast<PyObject*>(current_context()); }

PyObject* install_context(PyObject*, PyObject* args) {
    PyObject* var = nullptr;
    PyObject* factory = nullptr;
    if (!PyArg_ParseTuple(args, "OO:_install_context", &var, &factory)) return nullptr;
    // Both methods are fetched before any global changes, so a failure here keeps the previous
    // installation whole.
    Ref get(PyObject_GetAttrString(var, "get"));
    Ref set(PyObject_GetAttrString(var, "set"));
    if (!get || !set) return nullptr;
    Py_XDECREF(g_var_get);
    Py_XDECREF(g_var_set);
    Py_XDECREF(g_factory);
    g_var_get = get.release();
    g_var_set = set.release();
    Py_INCREF(factory);
    g_factory = factory;
    Py_RETURN_NONE;
}

int add_context_type(PyObject* module) {
    g_type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&context_spec));
    if (g_type == nullptr) return -1;
    // PyModule_AddObject takes over one reference on success; the extra one keeps g_type valid
    // independently of the module's attribute.
    Py_INCREF(g_type);
    if (PyModule_AddObject(module, "ContextBase", reinterpret_cast<PyObject*>(g_type)) < 0) {
        Py_DECREF(g_type);
        return -1;
    }
    Ref names(PyTuple_New(kRoundingCount));
    if (!names) return -1;
    for (int i = 0; i < kRoundingCount; ++i) {
        g_names[i] = PyUnicode_InternFromString(kRoundingNames[i]);
        if (g_names[i] == nullptr) return -1;
        // PyTuple_SetItem takes over a reference, and g_names keeps its own.
        Py_INCREF(g_names[i]);
        PyTuple_SetItem(names.get(), i, g_names[i]);
    }
    return PyModule_AddObject(module, "_ROUNDINGS", names.release());
}

}  // namespace decima_python
