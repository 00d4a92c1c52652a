// The arithmetic context: the rounding mode, the sticky flags and the traps
// that every operation of the module reads, kept per thread and per asyncio
// task in a contextvars.ContextVar, as Python's decimal keeps its own.
//
// The C type ContextBase holds the three fields; the package's Context
// (decima/_context.py) derives from it and adds the mapping views of flags
// and traps, copying and the other conveniences.
#ifndef DECIMA_PYTHON_CONTEXT_H
#define DECIMA_PYTHON_CONTEXT_H

#include "decima/cr.h"
#include "python_api.h"

namespace decima_python {

// The rounding field: decima_cr's five modes, and the byte-exact libdecima
// functions.
inline constexpr int kRoundLibrary = DECIMA_DOWNWARD + 1;
inline constexpr int kRoundingCount = kRoundLibrary + 1;

struct ContextObject {
    PyObject_HEAD
    int rounding;    // DECIMA_NEAREST_EVEN ... DECIMA_DOWNWARD, or kRoundLibrary
    unsigned flags;  // Condition bits raised since the last clear
    unsigned traps;  // Condition bits that raise
};

// The mode in which an operation without a libdecima twin rounds: the
// context's, and halves away from zero under ROUND_LIBRARY (as bcdround and
// the library's text input round).
inline decima_rounding cr_mode(const ContextObject* c) {
    return c->rounding == kRoundLibrary ? DECIMA_NEAREST_AWAY : static_cast<decima_rounding>(c->rounding);
}

// Creates the type ContextBase and adds it to the module, with the tuple
// _ROUNDINGS of the rounding names in the order of the field. Returns -1
// on failure.
int add_context_type(PyObject* module);

// The ContextBase type (a borrowed reference).
PyTypeObject* context_type();

// The current context of this thread or task, created from the package's
// template on first use (a new reference), or nullptr with an exception set.
ContextObject* current_context();

// getcontext(): current_context() as a module function.
PyObject* getcontext(PyObject* module, PyObject* unused);

// _install_context(var, factory): the ContextVar that holds the current
// context, and the function that makes a thread's or a task's first one.
PyObject* install_context(PyObject* module, PyObject* args);

// Owns a reference to the current context for the length of an operation.
class CurrentContext {
public:
    CurrentContext() : c_(current_context()) {}
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;
    ~CurrentContext() { Py_XDECREF(reinterpret_cast<PyObject*>(c_)); }
    explicit operator bool() const { return c_ != nullptr; }
    ContextObject* get() const { return c_; }
    ContextObject* operator->() const { return c_; }

private:
    ContextObject* c_;
};

}  // namespace decima_python

#endif
