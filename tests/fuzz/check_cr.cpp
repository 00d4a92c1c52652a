// The correctly rounded library on any bytes: every function of its table
// (tests/cr/support/cr_functions.h), any records, counts, doubles, texts
// and modes. Results are well formed, calls repeat, inputs stay unchanged, a
// result over an input gives the same; and where the exact value is cheap
// (the arithmetic, the roots, the conversions) the returned DECIMA_BELOW and
// DECIMA_ABOVE agree with an exact comparison (GMP integers) of the result
// and that value, the mode's direction holds, and the result lies within
// one unit (half a unit in the nearest modes) of it.
//
// Layout: function selector, mode byte (taken modulo 8: the five modes and
// three invalid ones), a control byte (bit 0: records as given, else made
// decimal and normalised, keeping their flag bits), then the operands of the
// shape: 32 bytes a record, 4 a count (little end first), 8 a double's bits,
// one byte the buffer size of to_chars, and for from_chars the rest of the
// input as text.
#include <gmp.h>

#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cr_functions.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"

namespace decima_fuzz {

using decima_cr_test::CrFunction;
using decima_cr_test::Shape;

namespace {

constexpr unsigned kKnownFlags = BCD_NEG | BCD_EXPNEG | BCD_OVF | BCD_ERR;
constexpr int kKnownBits = DECIMA_BELOW | DECIMA_ABOVE | DECIMA_OVERFLOW | DECIMA_UNDERFLOW | DECIMA_INVALID |
                           DECIMA_POLE | DECIMA_NO_NUMBER;

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int nibble(const bcdnum& x, int i) {  // mantissa digit i
    const unsigned b = x.mantissa[i / 2];
    return static_cast<int>(i % 2 == 0 ? b >> 4 : b & 15);
}

bool is_number(const bcdnum& x) {
    if (x.mantissa[0] == 0) return true;
    if ((x.mantissa[0] >> 4) == 0) return false;
    for (unsigned char b : x.exponent) {
        if ((b >> 4) > 9 || (b & 15) > 9) return false;
    }
    for (unsigned char b : x.mantissa) {
        if ((b >> 4) > 9 || (b & 15) > 9) return false;
    }
    return true;
}

int exponent_of(const bcdnum& x) {
    const int m = (x.exponent[0] >> 4) * 1000 + (x.exponent[0] & 15) * 100 + (x.exponent[1] >> 4) * 10 +
                  (x.exponent[1] & 15);
    return (x.flags & BCD_EXPNEG) != 0 ? -m : m;
}

// A record made decimal and normalised from any bytes, keeping its flag bits
// (a zero keeps its other bytes).
bcdnum normalised(bcdnum x) {
    if (x.mantissa[0] == 0) return x;
    for (unsigned char& b : x.exponent) b = static_cast<unsigned char>((b >> 4) % 10 << 4 | (b & 15) % 10);
    for (unsigned char& b : x.mantissa) b = static_cast<unsigned char>((b >> 4) % 10 << 4 | (b & 15) % 10);
    if ((x.mantissa[0] >> 4) == 0) x.mantissa[0] = static_cast<unsigned char>(x.mantissa[0] | 0x10);
    return x;
}

// Why r is not a well-formed result record, or "".
std::string malformed(const bcdnum& r) {
    if ((r.flags & ~kKnownFlags) != 0) return "a flag bit the library does not set";
    bcdnum zero{};
    if (r.mantissa[0] == 0) {
        bcdnum err{};
        err.flags = BCD_ERR;
        return same(r, zero) || same(r, err) ? "" : "a zero that is neither canonical nor zero with BCD_ERR";
    }
    if (!is_number(r)) return "not a number";
    if (exponent_of(r) == 0 && (r.flags & BCD_EXPNEG) != 0) return "exponent zero with BCD_EXPNEG";
    return {};
}

// An exact value n 10^e 2^f (n a GMP integer).
struct Exact {
    mpz_t n;
    long e = 0;
    long f = 0;
    Exact() { mpz_init(n); }
    ~Exact() { mpz_clear(n); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
};

void set_record(Exact& x, const bcdnum& r) {
    mpz_set_ui(x.n, 0);
    x.e = 0;
    x.f = 0;
    if (r.mantissa[0] == 0) return;
    for (int i = 0; i < 58; ++i) {
        mpz_mul_ui(x.n, x.n, 10);
        mpz_add_ui(x.n, x.n, static_cast<unsigned long>(nibble(r, i)));
    }
    if ((r.flags & BCD_NEG) != 0) mpz_neg(x.n, x.n);
    x.e = exponent_of(r) - 57;
}

void set_double(Exact& x, double d) {
    const uint64_t bits = std::bit_cast<uint64_t>(d);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    long q = -1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        q = biased - 1075;
    }
    mpz_set_ui(x.n, static_cast<unsigned long>(m >> 32));
    mpz_mul_2exp(x.n, x.n, 32);
    mpz_add_ui(x.n, x.n, static_cast<unsigned long>(m & 0xFFFFFFFFu));
    if ((bits >> 63) != 0) mpz_neg(x.n, x.n);
    x.e = 0;
    x.f = q;
}

// n 10^(e - e0) 2^(f - f0) for e >= e0, f >= f0.
void scaled(mpz_t out, const Exact& x, long e0, long f0) {
    mpz_t p;
    mpz_init(p);
    mpz_ui_pow_ui(p, 10, static_cast<unsigned long>(x.e - e0));
    mpz_mul(out, x.n, p);
    mpz_mul_2exp(out, out, static_cast<mp_bitcnt_t>(x.f - f0));
    mpz_clear(p);
}

// x = a + b, x = a b.
void add(Exact& x, const Exact& a, const Exact& b) {
    const long e0 = a.e < b.e ? a.e : b.e, f0 = a.f < b.f ? a.f : b.f;
    mpz_t s;
    mpz_init(s);
    scaled(x.n, a, e0, f0);
    scaled(s, b, e0, f0);
    mpz_add(x.n, x.n, s);
    mpz_clear(s);
    x.e = e0;
    x.f = f0;
}
void mul(Exact& x, const Exact& a, const Exact& b) {
    mpz_mul(x.n, a.n, b.n);
    x.e = a.e + b.e;
    x.f = a.f + b.f;
}

// sign(a - b).
int compare(const Exact& a, const Exact& b) {
    const long e0 = a.e < b.e ? a.e : b.e, f0 = a.f < b.f ? a.f : b.f;
    mpz_t x, y;
    mpz_init(x);
    mpz_init(y);
    scaled(x, a, e0, f0);
    scaled(y, b, e0, f0);
    const int c = mpz_cmp(x, y);
    mpz_clear(x);
    mpz_clear(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The value of a record result: an overflow in a mode that rounds away from
// zero there gives the saturation value, which stands for an infinity above
// (below) every value. (Its bytes alone do not tell: the largest record of
// the other modes carries BCD_OVF too when an operand did.) Returns +-2 for
// it, else 0 with x set.
int result_value(Exact& x, const bcdnum& r, int bits, decima_rounding mode) {
    const bool negative = (r.flags & BCD_NEG) != 0;
    const bool away = mode == DECIMA_NEAREST_EVEN || mode == DECIMA_NEAREST_AWAY ||
                      mode == (negative ? DECIMA_DOWNWARD : DECIMA_UPWARD);
    if ((bits & DECIMA_OVERFLOW) != 0 && away) return negative ? -2 : 2;
    set_record(x, r);
    return 0;
}

// Checks a record result of an exact value: the bits agree with the order,
// the mode's direction holds, and r is within a unit (half a unit to
// nearest) of the value, in r's last digit. For squares (the roots) the
// order is that of r^2 and the value, which is the same for r >= 0.
std::string check_order(const bcdnum& r, int bits, const Exact& value, decima_rounding mode, bool squared) {
    Exact rv;
    const int infinite = result_value(rv, r, bits, mode);
    int order;  // sign(r - value)
    if (infinite != 0) {
        order = infinite > 0 ? 1 : -1;
    } else if (squared) {
        Exact square;
        mul(square, rv, rv);
        order = compare(square, value);
    } else {
        order = compare(rv, value);
    }
    const int direction = bits & (DECIMA_BELOW | DECIMA_ABOVE);
    const int want = order == 0 ? 0 : (order > 0 ? DECIMA_ABOVE : DECIMA_BELOW);
    if (direction != want) return "the direction bits disagree with the exact order";
    if (mode == DECIMA_UPWARD && order < 0) return "upward but below the exact value";
    if (mode == DECIMA_DOWNWARD && order > 0) return "downward but above the exact value";
    if (infinite != 0 || (bits & (DECIMA_UNDERFLOW | DECIMA_OVERFLOW)) != 0) return {};
    if (mode == DECIMA_TOWARD_ZERO && r.mantissa[0] != 0) {
        const bool negative = (r.flags & BCD_NEG) != 0;
        if ((negative && order < 0) || (!negative && order > 0)) return "toward zero but larger in magnitude";
    }
    if (squared || order == 0) return {};
    // |r - value| <= unit (directed) or unit / 2 (nearest), the unit of r's
    // last digit: 2 |r - value| <= 2 or 1 units.
    Exact diff, minus_value, twice;
    mpz_neg(minus_value.n, value.n);
    minus_value.e = value.e;
    minus_value.f = value.f;
    add(diff, rv, minus_value);
    mpz_abs(diff.n, diff.n);
    mpz_mul_ui(diff.n, diff.n, 2);
    Exact unit;
    mpz_set_ui(unit.n, mode == DECIMA_NEAREST_EVEN || mode == DECIMA_NEAREST_AWAY ? 1 : 2);
    unit.e = rv.e;
    if (compare(diff, unit) > 0) return "further from the exact value than the mode allows";
    return {};
}

struct Input {
    const CrFunction* f;
    decima_rounding mode;
    bool raw;
    std::vector<bcdnum> records;
    int count = 0;
    double d = 0;
    int buffer = 0;
    std::string text;
};

Input read_input(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    Input x;
    x.f = &decima_cr_test::cr_functions()[in.byte() % decima_cr_test::cr_function_count()];
    x.mode = static_cast<decima_rounding>(in.byte() % 8);
    x.raw = (in.byte() & 1) != 0;
    const int n = decima_cr_test::record_operands(x.f->shape);
    for (int i = 0; i < n; ++i) {
        bcdnum r;
        in.bytes(&r, sizeof r);
        x.records.push_back(x.raw ? r : normalised(r));
    }
    switch (x.f->shape) {
        case Shape::count_mode: {
            uint32_t c = 0;
            for (int i = 0; i < 4; ++i) c |= static_cast<uint32_t>(in.byte()) << (8 * i);
            x.count = static_cast<int>(c);
            break;
        }
        case Shape::from_double: {
            uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(in.byte()) << (8 * i);
            x.d = std::bit_cast<double>(bits);
            break;
        }
        case Shape::to_chars:
            x.buffer = in.byte() % 81;
            break;
        case Shape::from_chars:
            while (in.remaining() > 0) x.text += static_cast<char>(in.byte());
            break;
        default:
            break;
    }
    return x;
}

bool valid_operands(const Input& x) {
    for (const bcdnum& r : x.records) {
        if (!is_number(r) || (r.flags & BCD_ERR) != 0) return false;
    }
    return true;
}

// The exact value of the arithmetic and roots (the value under the root for
// sqrt and hypot): false when there is none to compare with.
bool exact_value(const Input& x, Exact& v, bool& squared) {
    const std::string name = x.f->name;
    squared = name == "sqrt" || name == "hypot";
    std::vector<std::unique_ptr<Exact>> ops;
    for (const bcdnum& r : x.records) {
        ops.push_back(std::make_unique<Exact>());
        set_record(*ops.back(), r);
    }
    if (name == "add" || name == "sub") {
        if (name == "sub") mpz_neg(ops[1]->n, ops[1]->n);
        add(v, *ops[0], *ops[1]);
    } else if (name == "mul") {
        mul(v, *ops[0], *ops[1]);
    } else if (name == "fma") {
        Exact p;
        mul(p, *ops[0], *ops[1]);
        add(v, p, *ops[2]);
    } else if (name == "sqrt") {
        if (mpz_sgn(ops[0]->n) < 0) return false;
        mpz_set(v.n, ops[0]->n);
        v.e = ops[0]->e;
    } else if (name == "hypot") {
        Exact a2, b2;
        mul(a2, *ops[0], *ops[0]);
        mul(b2, *ops[1], *ops[1]);
        add(v, a2, b2);
    } else {
        return false;
    }
    return true;
}

// Division: sign(r - a/b) = sign(r b - a) sign(b).
std::string check_division(const Input& x, const bcdnum& r, int bits) {
    Exact a, b, rv, product;
    set_record(a, x.records[0]);
    set_record(b, x.records[1]);
    if (mpz_sgn(b.n) == 0) return {};
    const int infinite = result_value(rv, r, bits, x.mode);
    int order;
    if (infinite != 0) {
        order = infinite > 0 ? 1 : -1;
    } else {
        mul(product, rv, b);
        order = compare(product, a) * mpz_sgn(b.n);
    }
    const int want = order == 0 ? 0 : (order > 0 ? DECIMA_ABOVE : DECIMA_BELOW);
    if ((bits & (DECIMA_BELOW | DECIMA_ABOVE)) != want) return "the direction bits disagree with the exact order";
    if (x.mode == DECIMA_UPWARD && order < 0) return "upward but below the exact value";
    if (x.mode == DECIMA_DOWNWARD && order > 0) return "downward but above the exact value";
    return {};
}

// The order of two results as values, a saturation value standing for the
// infinity beyond every record (result_value).
int compare_results(const bcdnum& a, int a_bits, decima_rounding a_mode, const bcdnum& b, int b_bits,
                    decima_rounding b_mode) {
    Exact va, vb;
    const int ia = result_value(va, a, a_bits, a_mode);
    const int ib = result_value(vb, b, b_bits, b_mode);
    if (ia != 0 || ib != 0) return ia == ib ? 0 : (ia < ib ? -1 : 1);
    return compare(va, vb);
}

std::string check_call_modes(const Input& x, const bcdnum* r, const int* bits);

// One call of a record-shaped function with its operands in storage of
// their own (so that the address sanitizer sees any access beyond them).
int call(const Input& x, const std::vector<bcdnum>& records, bcdnum* r, int alias) {
    std::vector<std::unique_ptr<bcdnum>> own;
    std::vector<const bcdnum*> ptrs;
    for (const bcdnum& v : records) {
        own.push_back(std::make_unique<bcdnum>(v));
        ptrs.push_back(own.back().get());
    }
    if (alias >= 0) {
        const int bits = decima_cr_test::call_record_function(*x.f, ptrs.data(), x.count,
                                                              own[static_cast<size_t>(alias)].get(), x.mode);
        *r = *own[static_cast<size_t>(alias)];
        return bits;
    }
    return decima_cr_test::call_record_function(*x.f, ptrs.data(), x.count, r, x.mode);
}

std::string check_record_shape(const Input& x) {
    auto r = std::make_unique<bcdnum>();
    const int bits = call(x, x.records, r.get(), -1);
    const std::string name = x.f->name;
    const std::string what = std::string("decima_") + name + ": ";
    if (std::string m = malformed(*r); !m.empty()) {
        // 0/0 gives the saturation value marked invalid, as bcddiv does.
        const bool zero_by_zero = name == "div" && bits == DECIMA_INVALID && r->flags == (BCD_OVF | BCD_ERR);
        if (!zero_by_zero) return what + m;
    }
    if ((bits & ~kKnownBits) != 0 || (bits & DECIMA_NO_NUMBER) != 0) return what + "unknown bits";
    if ((bits & DECIMA_BELOW) != 0 && (bits & DECIMA_ABOVE) != 0) return what + "both below and above";
    if ((bits & DECIMA_INVALID) != 0 && r->mantissa[0] != 0 && name != "div") return what + "invalid but not zero";
    bcdnum again;
    if (call(x, x.records, &again, -1) != bits || !same(again, *r)) return what + "a second call differs";
    for (size_t i = 0; i < x.records.size(); ++i) {
        bcdnum aliased;
        if (call(x, x.records, &aliased, static_cast<int>(i)) != bits || !same(aliased, *r)) {
            return what + "the result over operand " + std::to_string(i) + " differs";
        }
    }
    if (!valid_operands(x) || (bits & (DECIMA_INVALID | DECIMA_POLE)) != 0) return {};
    if (name == "div") {
        const std::string order = check_division(x, *r, bits);
        return order.empty() ? "" : what + order;
    }
    if ((name == "fmod" || name == "remainder") && (bits & (DECIMA_BELOW | DECIMA_ABOVE)) != 0 &&
        (bits & DECIMA_UNDERFLOW) == 0) {
        return what + "an inexact remainder";
    }
    Exact value;
    bool squared = false;
    if (!exact_value(x, value, squared)) {
        // No cheap exact value (the transcendental functions): the five
        // modes must agree with each other instead.
        bcdnum results[5];
        int result_bits[5];
        Input each = x;
        for (int m = 0; m < 5; ++m) {
            each.mode = static_cast<decima_rounding>(m);
            result_bits[m] = call(each, x.records, &results[m], -1);
        }
        const std::string modes = check_call_modes(x, results, result_bits);
        return modes.empty() ? "" : what + modes;
    }
    const std::string order = check_order(*r, bits, value, x.mode, squared);
    return order.empty() ? "" : what + order;
}

// The results of one call in the five modes (indexed by decima_rounding):
// an exact result is the same in every mode, with no direction bit;
// otherwise downward gives a record below the exact value and upward one
// above, adjacent records apart (the range rule's values included), toward
// zero the one of them nearer to zero, and each nearest mode one of the two
// with its bit.
std::string check_call_modes(const Input& x, const bcdnum* r, const int* bits) {
    const int direction = DECIMA_BELOW | DECIMA_ABOVE;
    const decima_rounding down = DECIMA_DOWNWARD, up = DECIMA_UPWARD;
    if ((bits[down] & (DECIMA_INVALID | DECIMA_POLE)) != 0) {
        for (int m = 0; m < 5; ++m) {
            if (bits[m] != bits[down] || !same(r[m], r[down])) return "a special value that depends on the mode";
        }
        return {};
    }
    if ((bits[down] & direction) == 0 || (bits[up] & direction) == 0) {
        for (int m = 0; m < 5; ++m) {
            if ((bits[m] & direction) != 0 || !same(r[m], r[down])) return "exact in one mode but not in another";
        }
        return {};
    }
    if ((bits[down] & direction) != DECIMA_BELOW || (bits[up] & direction) != DECIMA_ABOVE) {
        return "a directed mode's bit points the wrong way";
    }
    if (compare_results(r[down], bits[down], down, r[up], bits[up], up) >= 0) return "downward not below upward";
    const bool negative = (r[down].flags & BCD_NEG) != 0 && (r[up].flags & BCD_NEG) != 0;
    const bool positive = (r[down].flags & BCD_NEG) == 0 && (r[up].flags & BCD_NEG) == 0;
    if (negative || positive) {
        // Toward zero is the directed result on the side of zero (when zero
        // itself lies between the two, either sign may round to it).
        const decima_rounding inward = negative ? up : down;
        if (!same(r[DECIMA_TOWARD_ZERO], r[inward]) ||
            (bits[DECIMA_TOWARD_ZERO] & direction) != (bits[inward] & direction)) {
            return "toward zero differs from the directed mode on zero's side";
        }
    }
    for (decima_rounding m : {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY}) {
        const bool is_down = same(r[m], r[down]) && (bits[m] & direction) == DECIMA_BELOW;
        const bool is_up = same(r[m], r[up]) && (bits[m] & direction) == DECIMA_ABOVE;
        if (!is_down && !is_up) return "a nearest result that is neither neighbour";
    }
    (void)x;
    return {};
}

std::string check_conversion(const Input& x) {
    const std::string name = x.f->name;
    switch (x.f->shape) {
        case Shape::compare_exact: {
            const int c = x.f->compare(&x.records[0], &x.records[1]);
            if (c != -1 && c != 0 && c != 1 && c != DECIMA_INVALID) return "decima_cmp: " + std::to_string(c);
            if (valid_operands(x)) {
                Exact a, b;
                set_record(a, x.records[0]);
                set_record(b, x.records[1]);
                if (c != compare(a, b)) return "decima_cmp disagrees with the exact order";
            } else if (c != DECIMA_INVALID) {
                return "decima_cmp of an invalid record";
            }
            return {};
        }
        case Shape::from_double: {
            auto r = std::make_unique<bcdnum>();
            const int bits = x.f->from_double(x.d, r.get(), x.mode);
            if (std::string m = malformed(*r); !m.empty()) return "decima_from_double: " + m;
            if (x.d != x.d || x.d - x.d != 0 || bits == DECIMA_INVALID) return {};  // NaN, infinities
            Exact value;
            set_double(value, x.d);
            const std::string order = check_order(*r, bits, value, x.mode, false);
            return order.empty() ? "" : "decima_from_double: " + order;
        }
        case Shape::to_double: {
            double d = 0;
            const int bits = x.f->to_double(&x.records[0], &d);
            if (!valid_operands(x)) return bits == DECIMA_INVALID && d != d ? "" : "decima_to_double of an invalid record";
            if (d != d) return "decima_to_double gave NaN";
            if (d - d != 0) return (bits & DECIMA_OVERFLOW) != 0 ? "" : "an infinity without DECIMA_OVERFLOW";
            Exact dv, value;
            set_double(dv, d);
            set_record(value, x.records[0]);
            const int order = compare(dv, value);
            const int want = order == 0 ? 0 : (order > 0 ? DECIMA_ABOVE : DECIMA_BELOW);
            if ((bits & (DECIMA_BELOW | DECIMA_ABOVE)) != want) return "decima_to_double: direction bits";
            return {};
        }
        case Shape::from_chars: {
            // The text in storage of its exact size.
            std::unique_ptr<char[]> text(new char[x.text.size() + 1]);
            std::memcpy(text.get(), x.text.data(), x.text.size());
            const char* first = text.get();
            const char* last = first + x.text.size();
            const char* end = nullptr;
            auto r = std::make_unique<bcdnum>();
            const int bits = x.f->from_chars(first, last, r.get(), x.mode, &end);
            if (end < first || end > last) return "decima_from_chars: end outside the text";
            if (bits == DECIMA_NO_NUMBER) return end == first ? "" : "decima_from_chars: no number but end moved";
            if (std::string m = malformed(*r); !m.empty()) return "decima_from_chars: " + m;
            return {};
        }
        case Shape::to_chars: {
            std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(x.buffer) + 1]);
            char* first = buffer.get();
            char* end = nullptr;
            const int result = x.f->to_chars(first, first + x.buffer, &x.records[0], &end);
            if (result == -1) return {};
            if (result != 0 && result != DECIMA_INVALID) return "decima_to_chars: " + std::to_string(result);
            if (end < first || end > first + x.buffer || end - first > 72) return "decima_to_chars: end";
            if (result == DECIMA_INVALID) return {};
            // The text reads back to the same value.
            bcdnum back;
            const char* stop = nullptr;
            if (decima_from_chars(first, end, &back, DECIMA_NEAREST_EVEN, &stop) != 0 || stop != end) {
                return "decima_to_chars: the text does not read back exactly";
            }
            if (decima_cmp(&back, &x.records[0]) != 0 && (x.records[0].flags & BCD_ERR) == 0) {
                return "decima_to_chars: the text reads back to another value";
            }
            return {};
        }
        default:
            return "no check for this shape";
    }
}

}  // namespace

std::string check_cr(const uint8_t* data, size_t size) {
    const Input x = read_input(data, size);
    switch (x.f->shape) {
        case Shape::unary_mode:
        case Shape::binary_mode:
        case Shape::ternary_mode:
        case Shape::count_mode:
            return check_record_shape(x);
        default:
            return check_conversion(x);
    }
}

}  // namespace decima_fuzz
