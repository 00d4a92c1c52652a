// Normalised records in, well-formed records out.
#include <cstring>

#include "fuzz_checks.h"
#include "fuzz_input.h"

namespace decima_fuzz {

using decima_test::LibraryFunction;
using decima_test::Shape;

namespace {

constexpr unsigned kKnownFlags = BCD_NEG | BCD_EXPNEG | BCD_OVF | BCD_ERR;

bool decimal(unsigned char b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

bool zero_digits(const bcdnum& x) {
    for (unsigned char b : x.mantissa) {
        if (b != 0) return false;
    }
    return true;
}

bool zero_exponent(const bcdnum& x) { return x.exponent[0] == 0 && x.exponent[1] == 0; }

// Why r is not a well-formed result of f on the operands, or "" when it is.
// Well formed: canonical zero; a zero kept from an operand (its sign may have
// changed); a zero marked BCD_ERR; for bcdround a zero mantissa under the
// operand's flag byte and exponent; for bcdpow the negative zero of an
// underflow; or a non-zero value with d0 != 0 and decimal digits throughout.
// Exponent zero never carries BCD_EXPNEG, and flag bits other than the
// library's four appear only when an operand had them.
std::string malformed(const bcdnum& r, const LibraryFunction& f, const Operands& ops, int operands) {
    unsigned foreign = 0;
    const int count = operands == 0 ? 0 : ops.count_a();
    for (int i = 0; i < count; ++i) foreign |= ops.a(i).flags & ~kKnownFlags;
    if (operands >= 2) foreign |= ops.b().flags & ~kKnownFlags;
    if ((r.flags & ~kKnownFlags & ~foreign) != 0) return "a flag bit that no operand carried";
    if (!decimal(r.exponent[0]) || !decimal(r.exponent[1])) return "a non-decimal exponent digit";
    if (zero_exponent(r) && (r.flags & BCD_EXPNEG)) return "exponent zero with BCD_EXPNEG";

    if (r.mantissa[0] != 0) {
        if ((r.mantissa[0] >> 4) == 0) return "not normalised (d0 = 0)";
        for (unsigned char b : r.mantissa) {
            if (!decimal(b)) return "a non-decimal mantissa digit";
        }
        return {};
    }

    bcdnum canonical{};
    if (std::memcmp(&r, &canonical, sizeof r) == 0) return {};
    if (zero_digits(r) && zero_exponent(r) && (r.flags & BCD_ERR)) return {};
    auto kept = [&r](const bcdnum& x) {
        bcdnum unsigned_r = r;
        unsigned_r.flags = static_cast<unsigned char>((unsigned_r.flags & ~BCD_NEG) | (x.flags & BCD_NEG));
        return x.mantissa[0] == 0 && std::memcmp(&unsigned_r, &x, sizeof x) == 0;
    };
    for (int i = 0; i < count; ++i) {
        if (kept(ops.a(i))) return {};
    }
    if (operands >= 2 && kept(ops.b())) return {};
    // A power that underflows keeps the sign of a negative base raised to an
    // odd exponent.
    if (std::strcmp(f.name, "bcdpow") == 0 && zero_digits(r) && zero_exponent(r) && r.flags == BCD_NEG) return {};
    if (f.shape == Shape::count && zero_digits(r) && r.flags == ops.a(0).flags &&
        std::memcmp(r.exponent, ops.a(0).exponent, sizeof r.exponent) == 0) {
        return {};
    }
    return "a zero that is neither canonical nor kept from an operand nor marked BCD_ERR";
}

}  // namespace

std::string malformed_result(const bcdnum& r, const LibraryFunction& f, const Operands& ops) {
    return malformed(r, f, ops, decima_test::operand_count(f.shape));
}

// The call as decode_call reads it, each operand in normalised_record's
// encoding.
std::string check_normalised(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const DecodedCall decoded = decode_call(in, normalised_record);
    const LibraryFunction& f = decoded.f;
    const int n = decoded.n;
    const Operands& ops = decoded.operands;
    const int operands = decima_test::operand_count(f.shape);
    bcdnum r;
    std::memset(&r, 0xAA, sizeof r);
    const int value = decima_test::call(f, ops.args(n), &r);
    const std::string what = describe_call(f, ops.args(n));
    if (f.shape == Shape::compare) {
        if (value < -1 || value > 1) return what + ": returned " + std::to_string(value);
        return {};
    }
    const std::string why = malformed(r, f, ops, operands);
    if (!why.empty()) return what + " = " + hex(r) + ": " + why;
    return {};
}

}  // namespace decima_fuzz
