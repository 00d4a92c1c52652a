// Any 32 bytes, any count: determinism, untouched inputs and aliasing.
#include <cstring>

#include "fuzz_checks.h"
#include "fuzz_input.h"

namespace decima_fuzz {

using decima_test::LibraryFunction;
using decima_test::Shape;

namespace {

// f on the operands, with its result in a record that starts as `fill`.
bcdnum run(const LibraryFunction& f, const Operands& ops, int n, unsigned char fill, int& value) {
    // The caller passes a different fill for each of two runs, so a result byte that the function
    // leaves unwritten shows up as a difference between them.
    bcdnum r;
    std::memset(&r, fill, sizeof r);
    value = decima_test::call(f, ops.args(n), &r);
    return r;
}

std::string check_call(const LibraryFunction& f, const Operands& original, int n) {
    const std::string what = describe_call(f, original.args(n));
    // The calls work on copies; `original` stays untouched as the reference for every later
    // comparison.
    Operands ops(original);
    int value = 0;
    const bcdnum first = run(f, ops, n, 0xAA, value);
    // The null pointer exempts no record: with a separate result, every input must keep its bytes.
    if (!ops.unchanged(original, nullptr)) return what + ": an input record changed";
    int again = 0;
    const bcdnum second = run(f, ops, n, 0x55, again);
    // A comparison answers through its return value, so it leaves before the record and aliasing
    // checks.
    if (f.shape == Shape::compare) {
        if (value != again) return what + ": two calls returned " + std::to_string(value) + " and " + std::to_string(again);
        if (value < -1 || value > 1) return what + ": returned " + std::to_string(value);
        return {};
    }
    if (std::memcmp(&first, &second, sizeof first) != 0) {
        return what + ": two calls differ: " + hex(first) + " / " + hex(second);
    }
    if (f.shape == Shape::clear) return {};

    // The result written over each input in turn (for bcdpoly over x, the
    // first and the last coefficient).
    const int targets = decima_test::operand_count(f.shape) == 2 ? (f.shape == Shape::poly && n > 0 ? 3 : 2) : 1;
    // With n of 0 or less the polynomial gets two targets, as a(n) would be the first coefficient
    // again or an index below it.
    for (int t = 0; t < targets; ++t) {
        // A fresh copy for each target, because the previous call overwrote one of its inputs.
        Operands alias(original);
        bcdnum* r = t == 0 ? alias.a(0) : t == 1 ? alias.b() : alias.a(n);
        decima_test::call(f, alias.args(n), r);
        const char* which = t == 0 ? "first" : t == 1 ? "second" : "last coefficient";
        if (std::memcmp(r, &first, sizeof first) != 0) {
            return what + ": the result aliasing the " + which + " input is " + hex(*r) + ", not " + hex(first);
        }
        // r is exempt here since the call is meant to overwrite it; the remaining inputs must
        // still match.
        if (!alias.unchanged(original, r)) return what + ": with the result aliasing the " + which + " input, another input changed";
    }
    return {};
}

}  // namespace

// Operands come from raw_record, so the checks rely only on repeatability, untouched inputs and
// aliasing, not on correct values. An empty string means that nothing failed.
std::string check_records(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const DecodedCall call = decode_call(in, raw_record);
    return check_call(call.f, call.operands, call.n);
}

}  // namespace decima_fuzz
