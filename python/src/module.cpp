// decima._decima: the native part of the package decima. The Python layer
// (decima/__init__.py) imports it, installs the context variable and the
// hooks, and re-exports what users see.
#include "conditions.h"
#include "context.h"
#include "decimal_object.h"
#include "functions.h"

namespace decima_python {
namespace {

PyModuleDef g_module = {
    PyModuleDef_HEAD_INIT,
    "decima._decima",
    "The native part of decima: Decimal, the context fields, the signals and the functions\n"
    "over libdecima and libdecima_cr.",
    -1,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace
}  // namespace decima_python

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__decima(void) {
    using namespace decima_python;
    g_module.m_methods = module_methods();
    Ref module(PyModule_Create(&g_module));
    if (!module) return nullptr;
    if (add_exception_classes(module.get()) < 0 || add_context_type(module.get()) < 0 ||
        add_decimal_type(module.get()) < 0 || add_twin_table(module.get()) < 0)
        return nullptr;
    return module.release();
}
