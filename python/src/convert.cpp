/*
 * Turns Python values into records along three routes: a direct copy or integer conversion, the
 * parsing of text, and the Python hook exact_text for values that C cannot read directly. The
 * hook's text goes back through the same parser as a str, so rounding and conditions are handled
 * in one place. to_record rounds where it must, while operand_record accepts exact values and
 * otherwise tells the operator which path to take. The hooks are shared global state, and
 * install_hooks must fill them before the third route can work.
 */
#include "convert.h"

#include <stdio.h>
#include <string.h>

#include "conditions.h"
#include "decimal_object.h"
#include "record.h"

namespace decima_python {

Hooks hooks;

namespace {

// A fixed ASCII set, so the result does not depend on the C locale as isspace does.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The word must be lower case, as just the text is folded. Both must end together: "in" and "info"
// both fail against "inf".
bool equals_ignoring_case(const char* s, const char* end, const char* word) {
    for (; s < end; ++s, ++word)
        if (*word == 0 || lower(*s) != *word) return false;
    return *word == 0;
}

enum class Special { none, nan, infinity };

// nan, inf or infinity in any case after an optional sign.
Special special_text(const char* s, const char* end, bool& negative) {
    negative = false;
    // The sign is consumed before the comparison, so "-inf" compares as "inf" with negative set.
    // For ordinary numbers the flag has no use, since the caller parses the sign again.
    if (s < end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    if (equals_ignoring_case(s, end, "nan")) return Special::nan;
    if (equals_ignoring_case(s, end, "inf") || equals_ignoring_case(s, end, "infinity")) return Special::infinity;
    return Special::none;
}

bcdnum saturated(bool negative) {
    bcdnum r = kpmax;
    if (negative) r.flags = static_cast<unsigned char>(r.flags | BCD_NEG);
    return r;
}

// Bad text: InvalidOperation naming the text (its first 40 characters).
int bad_text(const char* s, Py_ssize_t n, ContextObject* context, bcdnum& r) {
    char operation[96];
    // At most 9 + 40 + 3 + 2 = 54 characters and the terminator, well within the 96. A text of 41
    // bytes is cut to 40 and gets the dots. s is read as a C string, so a shorter text must be
    // null-terminated.
    snprintf(operation, sizeof operation, "Decimal('%.40s%s')", s, n > 40 ? "..." : "");
    // Set before reporting, so that with InvalidOperation untrapped the caller gets 0 and the
    // invalid record.
    r = invalid_record();
    return report(context, DECIMA_INVALID, operation);
}

// The text of a str (UTF-8); non-ASCII text is never a number.
int str_to_record(PyObject* value, ContextObject* context, bcdnum& r, const char* operation) {
    // Owns the buffer that s points into, so it must live until the parsing is done. A str with
    // lone surrogates fails to encode and returns -1.
    Ref bytes(PyUnicode_AsUTF8String(value));
    if (!bytes) return -1;
    char* s = nullptr;
    Py_ssize_t n = 0;
    if (PyBytes_AsStringAndSize(bytes.get(), &s, &n) < 0) return -1;
    return text_to_record(s, n, context, r, operation);
}

// Asks the Python layer for the exact text of value; returns the (text,
// exact) pair or nullptr.
PyObject* exact_text_of(PyObject* value) {
    if (hooks.exact_text == nullptr) {
        PyErr_SetString(PyExc_RuntimeError, "decima's conversions are not installed");
        return nullptr;
    }
    PyObject* pair = PyObject_CallFunctionObjArgs(hooks.exact_text, value, nullptr);
    // Checking the shape here lets via_exact_text take both items without further tests.
    if (pair != nullptr && (!PyTuple_Check(pair) || PyTuple_Size(pair) != 2)) {
        Py_DECREF(pair);
        PyErr_SetString(PyExc_TypeError, "exact_text must return a pair");
        return nullptr;
    }
    return pair;
}

// Converts value through its exact text; sets exact to whether the text
// fits a record. Returns -1 on an exception.
int via_exact_text(PyObject* value, ContextObject* context, bcdnum& r, const char* operation, bool* exact) {
    Ref pair(exact_text_of(value));
    if (!pair) return -1;
    const int fits = PyObject_IsTrue(PyTuple_GetItem(pair.get(), 1));
    if (fits < 0) return -1;
    // A null exact means that the caller accepts rounding. Otherwise an inexact value returns 0 at
    // once, with r untouched and no condition reported.
    if (exact != nullptr) {
        *exact = fits == 1;
        if (!*exact) return 0;
    }
    return str_to_record(PyTuple_GetItem(pair.get(), 0), context, r, operation);
}

}  // namespace

int text_to_record(const char* s, Py_ssize_t n, ContextObject* context, bcdnum& r, const char* operation) {
    const char* first = s;
    const char* last = s + n;
    while (first < last && is_blank(*first)) ++first;
    while (last > first && is_blank(last[-1])) --last;
    bool negative = false;
    switch (special_text(first, last, negative)) {
        case Special::nan: r = invalid_record(); return report(context, DECIMA_INVALID, operation);
        case Special::infinity: r = saturated(negative); return report(context, DECIMA_OVERFLOW, operation);
        case Special::none: break;
    }
    for (const char* p = first; p < last; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return bad_text(s, n, context, r);
    bcdnum value{};
    const char* end = first;
    const int bits = decima_from_chars(first, last, &value, cr_mode(context), &end);
    // The number must reach the end of the trimmed text: in "1.5x" the parser stops at the x, and
    // the whole text is refused.
    if ((bits & DECIMA_NO_NUMBER) != 0 || end != last) return bad_text(s, n, context, r);
    r = value;
    return report(context, bits, operation);
}

bool small_int_record(PyObject* value, bcdnum& r) {
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(value, &overflow);
    // -1 is both a valid value and the error return, so PyErr_Occurred tells them apart. The
    // exception is cleared because false sends the caller to another route.
    if (overflow != 0 || (v == -1 && PyErr_Occurred())) {
        PyErr_Clear();
        return false;
    }
    const bool negative = v < 0;
    // Negating in unsigned arithmetic avoids signed overflow: -2^63 has no positive long long, but
    // 0 - 2^63 modulo 2^64 gives 2^63.
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    r = integer_record(negative, magnitude);
    return true;
}

int to_record(PyObject* value, ContextObject* context, bcdnum& r, const char* operation) {
    if (is_decimal(value)) {
        r = record_of(value);
        return 0;
    }
    if (PyUnicode_Check(value)) return str_to_record(value, context, r, operation);
    // An int beyond long long, such as 2**63, falls through to the exact text at the end and is
    // rounded there if it has too many digits.
    if (PyLong_Check(value) && small_int_record(value, r)) return 0;
    if (PyFloat_Check(value)) {
        const double d = PyFloat_AsDouble(value);
        if (d == -1.0 && PyErr_Occurred()) return -1;
        return report(context, decima_from_double(d, &r, cr_mode(context)), operation);
    }
    return via_exact_text(value, context, r, operation, nullptr);
}

Operand operand_record(PyObject* value, ContextObject* context, bcdnum& r) {
    if (is_decimal(value)) {
        r = record_of(value);
        return Operand::exact;
    }
    const bool is_int = PyLong_Check(value);
    if (is_int && small_int_record(value, r)) return Operand::exact;
    // A float, str or Fraction is refused here although to_record takes it; an int that reaches
    // this point was too large for small_int_record.
    if (!is_int) {
        if (hooks.decimal_type == nullptr) return Operand::not_implemented;
        const int is_other_decimal = PyObject_IsInstance(value, hooks.decimal_type);
        if (is_other_decimal < 0) return Operand::error;
        if (is_other_decimal == 0) return Operand::not_implemented;
    }
    bool exact = false;
    if (via_exact_text(value, context, r, "conversion", &exact) < 0) return Operand::error;
    // With needs_exact, r has not been written and must not be read.
    return exact ? Operand::exact : Operand::needs_exact;
}

PyObject* install_hooks(PyObject*, PyObject* args) {
    PyObject* exact_text = nullptr;
    PyObject* exact_arith = nullptr;
    PyObject* compare = nullptr;
    PyObject* format = nullptr;
    PyObject* decimal_decimal = nullptr;
    if (!PyArg_ParseTuple(args, "OOOOO:_install_hooks", &exact_text, &exact_arith, &compare, &format,
                          &decimal_decimal))
        return nullptr;
    // Slots and values are paired by position, so both lists must keep the same order and length
    // as the loop count.
    PyObject** slots[] = {&hooks.exact_text, &hooks.exact_arith, &hooks.compare, &hooks.format,
                          &hooks.decimal_type};
    PyObject* values[] = {exact_text, exact_arith, compare, format, decimal_decimal};
    for (int i = 0; i < 5; ++i) {
        // Taken before the old reference is dropped, so installing the same object again cannot
        // free it.
        Py_INCREF(values[i]);
        Py_XDECREF(*slots[i]);
        *slots[i] = values[i];
    }
    Py_RETURN_NONE;
}

}  // namespace decima_python
