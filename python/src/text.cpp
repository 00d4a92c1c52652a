// str(x): the shortest text of the exact value (decima_to_chars: plain for
// decimal exponents -6..57, otherwise scientific as 1e+58; markers not
// shown, so a saturated value shows its digits), NaN for a value that is
// not a number. repr(x): Decimal('...') around it.
#include <string.h>

#include "decima/cr.h"
#include "decimal_object.h"
#include "record.h"

namespace decima_python {
namespace {

// 72 characters always suffice for decima_to_chars.
constexpr int kTextSize = 80;

// The text of x into buffer; returns its length.
Py_ssize_t text_of(const bcdnum& x, char* buffer) {
    if (is_nan_record(x)) {
        memcpy(buffer, "NaN", 3);
        return 3;
    }
    char* end = buffer;
    decima_to_chars(buffer, buffer + kTextSize, &x, &end);
    return end - buffer;
}

}  // namespace

PyObject* decimal_str(PyObject* self) {
    char buffer[kTextSize];
    const Py_ssize_t n = text_of(record_of(self), buffer);
    return PyUnicode_FromStringAndSize(buffer, n);
}

PyObject* decimal_repr(PyObject* self) {
    char buffer[kTextSize + 16] = "Decimal('";
    const Py_ssize_t prefix = 9;
    const Py_ssize_t n = text_of(record_of(self), buffer + prefix);
    memcpy(buffer + prefix + n, "')", 2);
    return PyUnicode_FromStringAndSize(buffer, prefix + n + 2);
}

}  // namespace decima_python
