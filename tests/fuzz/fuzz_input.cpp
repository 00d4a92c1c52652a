/*
 * Turns a string of input bytes into one library call and prints such calls for failure reports.
 * decode_call drives the reading: it picks the function, takes a count where the shape has one,
 * then has the supplied record reader build each operand. They all advance the same ByteReader, so
 * the order of the reads is the input format, and changing it gives stored inputs a different
 * meaning. Short input still decodes, because missing bytes read as 0.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstring>

namespace decima_fuzz {

void ByteReader::bytes(void* out, size_t count) {
    auto* dst = static_cast<uint8_t*>(out);
    for (size_t i = 0; i < count; ++i) dst[i] = byte();
}

int read_count(ByteReader& in) {
    const uint8_t b = in.byte();
    // As a signed byte 0x80 would be -128, so that count needs the long form. FF gives -1; 80 00
    // 00 00 80 gives the smallest 32-bit integer.
    if (b != 0x80) return static_cast<int8_t>(b);
    uint8_t raw[4];
    in.bytes(raw, sizeof raw);
    const uint32_t v = uint32_t{raw[0]} | uint32_t{raw[1]} << 8 | uint32_t{raw[2]} << 16 | uint32_t{raw[3]} << 24;
    int32_t n;
    std::memcpy(&n, &v, sizeof n);
    return n;
}

// With 25 possible degrees, 24 stays 24, 25 becomes 0 and 30 becomes 5. decode_call relies on this
// bound for its fixed array.
int poly_degree(int count) { return count < 0 ? count : count % (kMaxPolyDegree + 1); }

bcdnum raw_record(ByteReader& in) {
    bcdnum x;
    in.bytes(&x, sizeof x);
    return x;
}

namespace {

// Both nibbles of b reduced to decimal digits.
unsigned char decimal_byte(uint8_t b) {
    // 0xBF becomes 0x15: 11 leaves 1 and 15 leaves 5.
    return static_cast<unsigned char>(((b >> 4) % 10) << 4 | ((b & 0x0F) % 10));
}

}  // namespace

// Layout: control byte, [extra flag byte], two exponent bytes, a length byte
// and that many mantissa bytes (at most 29; the rest of the mantissa is zero).
// Control byte: 0x80 BCD_NEG, 0x40 BCD_EXPNEG, 0x20 BCD_OVF, 0x10 BCD_ERR;
// low nibble 0 makes a zero, 15 reads extra flag bits from the next byte.
bcdnum normalised_record(ByteReader& in) {
    const uint8_t control = in.byte();
    bcdnum x{};
    constexpr unsigned kSigns = BCD_NEG | BCD_EXPNEG;
    constexpr unsigned kKnown = kSigns | BCD_OVF | BCD_ERR;
    unsigned flags = control & (kSigns | BCD_OVF);
    if (control & 0x10) flags |= BCD_ERR;
    const unsigned kind = control & 0x0F;
    // A zero consumes no byte after the control byte, yet may keep its sign and marker flags.
    if (kind == 0) {
        x.flags = static_cast<unsigned char>(flags & ~unsigned{BCD_EXPNEG});
        return x;
    }
    if (kind == 15) flags |= in.byte() & ~kKnown & 0xFFu;
    x.exponent[0] = decimal_byte(in.byte());
    x.exponent[1] = decimal_byte(in.byte());
    // Tested after the reduction, since bytes such as 0xAA also end up as 00.
    if (x.exponent[0] == 0 && x.exponent[1] == 0) flags &= ~unsigned{BCD_EXPNEG};
    const size_t length = in.byte() % (sizeof x.mantissa + 1);
    for (size_t i = 0; i < length; ++i) x.mantissa[i] = decimal_byte(in.byte());
    // Forces the leading digit to 1 and keeps its neighbour: 0x07 becomes 0x17. A length of 0
    // therefore gives 10 00 ..., not a zero.
    if ((x.mantissa[0] >> 4) == 0) x.mantissa[0] = static_cast<unsigned char>(x.mantissa[0] | 0x10);
    x.flags = static_cast<unsigned char>(flags);
    return x;
}

Operands::Operands(const bcdnum* a, int count_a, const bcdnum* b)
    : count_a_(count_a), a_(new bcdnum[static_cast<size_t>(count_a)]), b_(new bcdnum(*b)) {
    std::memcpy(a_.get(), a, sizeof(bcdnum) * static_cast<size_t>(count_a));
}

// skip is matched by address within this object, not within original; null compares every record.
bool Operands::unchanged(const Operands& original, const bcdnum* skip) const {
    for (int i = 0; i < count_a_; ++i) {
        const bcdnum* x = &a_[static_cast<size_t>(i)];
        if (x != skip && std::memcmp(x, &original.a_[static_cast<size_t>(i)], sizeof *x) != 0) return false;
    }
    return b_.get() == skip || std::memcmp(b_.get(), original.b_.get(), sizeof(bcdnum)) == 0;
}

std::string hex(const bcdnum& x) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&x);
    std::string s;
    char buf[4];
    for (size_t i = 0; i < sizeof x; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        s += buf;
        if (i == 0 || i == 2) s += ' ';
    }
    return s;
}

std::string describe_call(const decima_test::LibraryFunction& f, const decima_test::Args& args) {
    using decima_test::Shape;
    std::string s = std::string(f.name) + "(";
    switch (f.shape) {
        case Shape::clear: break;
        case Shape::unary: s += hex(*args.a); break;
        case Shape::count: s += hex(*args.a) + ", n=" + std::to_string(args.n); break;
        case Shape::binary:
        case Shape::compare: s += hex(*args.a) + ", " + hex(*args.b); break;
        case Shape::poly: {
            s += "c={";
            // A negative degree still prints one coefficient, the single record decode_call stores
            // then.
            for (int i = 0; i <= (args.n < 0 ? 0 : args.n); ++i) s += (i ? ", " : "") + hex(args.a[i]);
            s += "}, x=" + hex(*args.b) + ", n=" + std::to_string(args.n);
            break;
        }
    }
    return s + ")";
}

DecodedCall decode_call(ByteReader& in, bcdnum (*read_record)(ByteReader&)) {
    using decima_test::Shape;
    // Must stay a reference into the table: check_reference derives the function's index from its
    // address.
    const decima_test::LibraryFunction& f = decima_test::all_functions[in.byte() % decima_test::all_functions_count];
    int n = 0;
    if (f.shape == Shape::count) n = read_count(in);
    if (f.shape == Shape::poly) n = poly_degree(read_count(in));
    // Degree 3 needs 4 records; zero and negative degrees still get one.
    const int count_a = f.shape == Shape::poly && n > 0 ? n + 1 : 1;
    bcdnum a[kMaxPolyDegree + 1] = {};
    bcdnum b{};
    const int operands = decima_test::operand_count(f.shape);
    if (operands >= 1) {
        for (int i = 0; i < count_a; ++i) a[i] = read_record(in);
    }
    if (operands >= 2) b = read_record(in);
    return {f, n, Operands(a, count_a, &b)};
}

}  // namespace decima_fuzz
