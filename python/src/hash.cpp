// hash(Decimal) by the numeric tower's rule, so that equal int, float,
// Fraction and decimal.Decimal values hash alike: for x = c 10^q,
//   hash(x) = sign(x) (|c| 10^q mod P), with 10^q taken as the inverse of
//   10^-q modulo P for q < 0, and -1 replaced by -2,
// where P is the interpreter's sys.hash_info.modulus (2^61 - 1 on 64-bit
// builds, 2^31 - 1 on 32-bit ones). NaN hashes by identity, as float's NaN.
#include <stdint.h>

#include "decimal_object.h"
#include "record.h"

namespace decima_python {
namespace {

uint64_t g_modulus = 0;     // P
uint64_t g_inverse_10 = 0;  // 10^-1 mod P

constexpr uint64_t kMersenne61 = (uint64_t{1} << 61) - 1;

// x mod 2^61 - 1 for x < 2^64.
uint64_t reduce_61(uint64_t x) {
    x = (x & kMersenne61) + (x >> 61);
    return x >= kMersenne61 ? x - kMersenne61 : x;
}

// a b mod P for a, b < P, in 64-bit words alone. For P = 2^61 - 1, with
// a = ah 2^32 + al and b = bh 2^32 + bl (ah, bh < 2^29):
//   a b = ah bh 2^64 + (ah bl + al bh) 2^32 + al bl, and 2^61 = 1 (mod P),
// so 2^64 = 8 and m 2^32 = (m >> 29) + (m mod 2^29) 2^32 for the middle
// sum m < 2^62. For P < 2^32 the product fits a word.
uint64_t mul_mod(uint64_t a, uint64_t b) {
    if (g_modulus != kMersenne61) return (a * b) % g_modulus;
    const uint64_t ah = a >> 32, al = a & 0xFFFFFFFFu;
    const uint64_t bh = b >> 32, bl = b & 0xFFFFFFFFu;
    const uint64_t high = reduce_61(8 * (ah * bh));
    const uint64_t middle = ah * bl + al * bh;
    const uint64_t middle_part = reduce_61((middle >> 29) + ((middle & ((uint64_t{1} << 29) - 1)) << 32));
    const uint64_t low = reduce_61(al * bl);
    return reduce_61(high + middle_part + low);
}

uint64_t pow_mod(uint64_t base, uint64_t n) {
    uint64_t r = 1 % g_modulus;
    for (; n != 0; n >>= 1) {
        if ((n & 1u) != 0) r = mul_mod(r, base);
        base = mul_mod(base, base);
    }
    return r;
}

}  // namespace

int init_hash() {
    Ref sys(PyImport_ImportModule("sys"));
    if (!sys) return -1;
    Ref info(PyObject_GetAttrString(sys.get(), "hash_info"));
    if (!info) return -1;
    Ref modulus(PyObject_GetAttrString(info.get(), "modulus"));
    if (!modulus) return -1;
    g_modulus = PyLong_AsUnsignedLongLong(modulus.get());
    if (PyErr_Occurred()) return -1;
    if (g_modulus != kMersenne61 && g_modulus >= (uint64_t{1} << 32)) {
        PyErr_SetString(PyExc_ImportError, "decima: unsupported sys.hash_info.modulus");
        return -1;
    }
    g_inverse_10 = pow_mod(10, g_modulus - 2);  // P is prime
    return 0;
}

Py_hash_t decimal_hash(PyObject* self) {
    const bcdnum& x = record_of(self);
    if (is_nan_record(x)) {
        const auto address = reinterpret_cast<uintptr_t>(self);
        return static_cast<Py_hash_t>((address >> 4) | (address << (8 * sizeof(uintptr_t) - 4)));
    }
    const Decoded d = decode(x);
    if (d.zero) return 0;
    uint64_t h = 0;
    for (int i = 0; i < d.count; ++i) h = (mul_mod(h, 10) + d.digits[i]) % g_modulus;
    const int64_t q = int64_t{d.exponent} - (d.count - 1);
    h = mul_mod(h, q >= 0 ? pow_mod(10, static_cast<uint64_t>(q)) : pow_mod(g_inverse_10, static_cast<uint64_t>(-q)));
    Py_hash_t result = static_cast<Py_hash_t>(h);
    if (d.negative) result = -result;
    return result == -1 ? -2 : result;
}

}  // namespace decima_python
