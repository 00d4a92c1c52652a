/*
 * Turns decimal records into exact Python ints. A record is refused if it is NaN, then decoded
 * into a signed digit string and a power of ten, and Python's unbounded ints do the rest, so no
 * digit is lost to a fixed width. Conversion to an integer rounds the record first, while the
 * ratio takes it as it stands.
 */
#include "integers.h"

#include "places.h"
#include "record.h"

namespace decima_python {
namespace {

// The coefficient c and exponent q of x = c 10^q, c an integer without
// trailing zeros (its digits as text, with the sign), for a non-zero x.
struct Coefficient {
    // Room for a minus sign, kDigits digits and the terminating zero.
    char text[kDigits + 2] = {};
    int exponent = 0;
};

Coefficient coefficient_of(const Decoded& d) {
    Coefficient c;
    int n = 0;
    if (d.negative) c.text[n++] = '-';
    for (int i = 0; i < d.count; ++i) c.text[n++] = static_cast<char>('0' + d.digits[i]);
    c.text[n] = 0;
    // d.exponent belongs to the leading digit, q to the last one: 12.5 has digits 1, 2, 5 and
    // exponent 1, so c = 125 and q = 1 - 2 = -1.
    c.exponent = d.exponent - (d.count - 1);
    return c;
}

// n must not be negative, since Python's int power would then give a float.
PyObject* power_of_ten(int n) {
    Ref ten(PyLong_FromLong(10));
    Ref exponent(PyLong_FromLong(n));
    if (!ten || !exponent) return nullptr;
    return PyNumber_Power(ten.get(), exponent.get(), Py_None);
}

bool refuse_nan(const bcdnum& x) {
    if (!is_nan_record(x)) return false;
    PyErr_SetString(PyExc_ValueError, "cannot convert NaN to integer");
    return true;
}

}  // namespace

PyObject* integer_of(const bcdnum& x, decima_rounding mode) {
    if (refuse_nan(x)) return nullptr;
    bcdnum whole{};
    round_to_place(&x, &whole, 0, mode);
    const Decoded d = decode(whole);
    // Coefficients exist for non-zero values only, and rounding can reach zero, as 0.3 does toward
    // zero.
    if (d.zero) return PyLong_FromLong(0);
    const Coefficient c = coefficient_of(d);
    Ref value(PyLong_FromString(c.text, nullptr, 10));
    if (!value || c.exponent == 0) return value.release();
    Ref scale(power_of_ten(c.exponent));
    if (!scale) return nullptr;
    return PyNumber_Multiply(value.get(), scale.get());
}

PyObject* integer_ratio_of(const bcdnum& x) {
    if (refuse_nan(x)) return nullptr;
    const Decoded d = decode(x);
    if (d.zero) return Py_BuildValue("(ii)", 0, 1);
    const Coefficient c = coefficient_of(d);
    Ref value(PyLong_FromString(c.text, nullptr, 10));
    if (!value) return nullptr;
    if (c.exponent >= 0) {
        Ref scale(power_of_ten(c.exponent));
        if (!scale) return nullptr;
        Ref numerator(PyNumber_Multiply(value.get(), scale.get()));
        if (!numerator) return nullptr;
        return Py_BuildValue("(Oi)", numerator.get(), 1);
    }
    // c / 10^-q: only the factors 2 and 5 of c can cancel.
    Ref denominator(power_of_ten(-c.exponent));
    if (!denominator) return nullptr;
    Ref math(PyImport_ImportModule("math"));
    if (!math) return nullptr;
    // gcd is positive, so the sign stays in the numerator, and it divides both exactly, so
    // flooring changes nothing: -2.5 is -25 / 10 with gcd 5, giving (-5, 2).
    Ref common(PyObject_CallMethod(math.get(), "gcd", "OO", value.get(), denominator.get()));
    if (!common) return nullptr;
    Ref numerator(PyNumber_FloorDivide(value.get(), common.get()));
    Ref reduced(PyNumber_FloorDivide(denominator.get(), common.get()));
    if (!numerator || !reduced) return nullptr;
    return Py_BuildValue("(OO)", numerator.get(), reduced.get());
}

}  // namespace decima_python
