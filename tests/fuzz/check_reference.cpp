// The library against the reference on the same bytes, for all 50 exports.
#include <cstring>

#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "reference_functions.h"

namespace decima_fuzz {

using decima_test::LibraryFunction;
using decima_test::Shape;

namespace {

bool decimal(unsigned char b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

// A record the library can produce or take: decimal digits, BCD_EXPNEG only
// on a non-zero exponent, and d0 != 0 or a zero mantissa (a zero may keep
// an exponent, as rounding to no digits leaves it). Any flag bits.
bool well_formed(const bcdnum& x) {
    if (!decimal(x.exponent[0]) || !decimal(x.exponent[1])) return false;
    if (x.exponent[0] == 0 && x.exponent[1] == 0 && (x.flags & BCD_EXPNEG)) return false;
    bool zero = true;
    for (unsigned char b : x.mantissa) {
        if (!decimal(b)) return false;
        zero = zero && b == 0;
    }
    return zero || (x.mantissa[0] >> 4) != 0;
}

bool all_well_formed(const Operands& ops, Shape shape) {
    const int operands = decima_test::operand_count(shape);
    for (int i = 0; operands >= 1 && i < ops.count_a(); ++i) {
        if (!well_formed(ops.a(i))) return false;
    }
    return operands < 2 || well_formed(ops.b());
}

// Bytes 1..31 decimal, or the whole record one of the operands' with at
// most its flag byte changed (the copy and sign operations pass any bytes
// through).
bool decimal_or_passed_through(const bcdnum& r, const Operands& ops, Shape shape) {
    bool ok = decimal(r.exponent[0]) && decimal(r.exponent[1]);
    for (unsigned char b : r.mantissa) ok = ok && decimal(b);
    if (ok) return true;
    auto passed = [&r](const bcdnum& x) { return std::memcmp(&r.exponent, &x.exponent, sizeof r - 1) == 0; };
    const int operands = decima_test::operand_count(shape);
    for (int i = 0; operands >= 1 && i < ops.count_a(); ++i) {
        if (passed(ops.a(i))) return true;
    }
    return operands >= 2 && passed(ops.b());
}

}  // namespace

// Layout: a mode byte (bit 0 clear: the records in normalised_record's
// encoding, set: raw bytes), then the call as decode_call reads it.
std::string check_reference(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const bool raw = (in.byte() & 1) != 0;
    const DecodedCall decoded = decode_call(in, raw ? raw_record : normalised_record);
    const LibraryFunction& f = decoded.f;
    const LibraryFunction& ref = decima_test::reference_functions[&f - decima_test::all_functions];
    const int n = decoded.n;
    Operands mine(decoded.operands);
    Operands theirs(decoded.operands);
    bcdnum got, want;
    std::memset(&got, 0xAA, sizeof got);
    std::memset(&want, 0xAA, sizeof want);
    const int got_value = decima_test::call(f, mine.args(n), &got);
    const int want_value = decima_test::call(ref, theirs.args(n), &want);
    const std::string what = describe_call(f, decoded.operands.args(n));

    if (f.shape == Shape::compare && (got_value < -1 || got_value > 1)) {
        return what + ": returned " + std::to_string(got_value);
    }
    if (all_well_formed(decoded.operands, f.shape)) {
        if (got_value != want_value) {
            return what + ": returned " + std::to_string(got_value) + ", the reference " + std::to_string(want_value);
        }
        if (f.shape != Shape::compare && std::memcmp(&got, &want, sizeof got) != 0) {
            return what + " = " + hex(got) + ", the reference gives " + hex(want);
        }
        if (f.shape != Shape::compare) {
            const std::string why = malformed_result(got, f, decoded.operands);
            if (!why.empty()) return what + " = " + hex(got) + ": " + why;
        }
        return {};
    }
    if (f.shape != Shape::compare && !decimal_or_passed_through(got, decoded.operands, f.shape)) {
        return what + " = " + hex(got) + ": not decimal";
    }
    return {};
}

}  // namespace decima_fuzz
