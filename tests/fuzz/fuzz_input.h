// Turning fuzz input bytes into the arguments of library calls.
#ifndef DECIMA_TESTS_FUZZ_INPUT_H
#define DECIMA_TESTS_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "all_functions.h"
#include "decima.h"

namespace decima_fuzz {

// Consumes the input front to back; past its end every byte reads as 0.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    void bytes(void* out, size_t count);
    size_t remaining() const { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Largest degree given to bcdpoly; its coefficient array holds degree + 1
// records.
constexpr int kMaxPolyDegree = 24;

// A count for bcdround or bcdpoly: one byte read as a signed number, or for
// the byte 0x80 the next four bytes as a 32-bit integer (the extremes).
int read_count(ByteReader& in);

// The degree actually passed to bcdpoly: negative counts stay (they give
// zero without reading the array), larger ones are folded into
// 0..kMaxPolyDegree.
int poly_degree(int count);

// The 32 bytes of a record exactly as given.
bcdnum raw_record(ByteReader& in);

// A normalised record: flag bits from the four the library knows (other bits
// only when the control byte asks for them), a decimal exponent with
// BCD_EXPNEG clear on exponent zero, and a decimal mantissa with d0 != 0, or a
// zero with zero exponent and mantissa.
bcdnum normalised_record(ByteReader& in);

// The operands of one call, each in storage of its own exact size so that
// the address sanitizer sees any access outside a record (or outside the
// coefficient array of bcdpoly).
class Operands {
public:
    // count_a records for the first operand (the coefficients of bcdpoly),
    // one for the second.
    Operands(const bcdnum* a, int count_a, const bcdnum* b);
    // A deep copy: fresh storage holding the same bytes.
    Operands(const Operands& other) : Operands(other.a_.get(), other.count_a_, other.b_.get()) {}
    Operands& operator=(const Operands&) = delete;

    decima_test::Args args(int n) const { return {a_.get(), b_.get(), n}; }
    bcdnum* a(int i) { return &a_[static_cast<size_t>(i)]; }
    bcdnum* b() { return b_.get(); }
    int count_a() const { return count_a_; }
    const bcdnum& a(int i) const { return a_[static_cast<size_t>(i)]; }
    const bcdnum& b() const { return *b_; }
    // True when every record still holds the bytes it was made with, except
    // the one at `skip` (a result written there on purpose).
    bool unchanged(const Operands& original, const bcdnum* skip) const;

private:
    int count_a_;
    std::unique_ptr<bcdnum[]> a_;
    std::unique_ptr<bcdnum> b_;
};

// One call read from the input: the function (a selector byte), its count
// (bcdround, bcdpoly) and its operands, each record made by read_record.
struct DecodedCall {
    const decima_test::LibraryFunction& f;
    int n;
    Operands operands;
};

// Layout: function selector, [count], the records of the operands (bcdpoly:
// degree + 1 coefficients, then x).
DecodedCall decode_call(ByteReader& in, bcdnum (*read_record)(ByteReader&));

// Why r is not a well-formed result of f on the operands, or "" when it is
// (check_normalised.cpp).
std::string malformed_result(const bcdnum& r, const decima_test::LibraryFunction& f, const Operands& ops);

// Readable form of a record for failure reports: flag byte and the 29 + 2
// digit bytes in hex.
std::string hex(const bcdnum& x);

// "f(a, b, n)" for failure reports.
std::string describe_call(const decima_test::LibraryFunction& f, const decima_test::Args& args);

}  // namespace decima_fuzz

#endif
