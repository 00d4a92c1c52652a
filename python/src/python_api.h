// The CPython API the module is written against: the stable ABI as of 3.9
// (Py_LIMITED_API, set by the build), so that one abi3 module serves every
// CPython from 3.9 on.
#ifndef DECIMA_PYTHON_PYTHON_API_H
#define DECIMA_PYTHON_PYTHON_API_H

#ifndef Py_LIMITED_API
#error "the module is built against the limited API (Py_LIMITED_API=0x03090000)"
#endif
#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace decima_python {

// An owned reference, released at the end of its scope.
class Ref {
public:
    Ref() = default;
    explicit Ref(PyObject* p) : p_(p) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { Py_XDECREF(p_); }
    PyObject* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Gives the reference up to the caller.
    PyObject* release() {
        PyObject* p = p_;
        p_ = nullptr;
        return p;
    }
    void reset(PyObject* p) {
        Py_XDECREF(p_);
        p_ = p;
    }

private:
    PyObject* p_ = nullptr;
};

}  // namespace decima_python

#endif
