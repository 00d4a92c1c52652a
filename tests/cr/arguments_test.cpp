// How every function with a record result reads its arguments: the same
// result for every spelling of a value, the invalid result for a record that
// is not a number, carries BCD_ERR, or comes with a mode outside the five.
// Driven by the function table, so that every function of the library is
// covered once it is listed there.
#include <gtest/gtest.h>

#include <cstring>

#include "cases.h"

namespace decima_cr_test {
namespace {

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Ordinary operands for each position, and the count.
const char* const kOperands[] = {"2", "3", "5"};
constexpr int kCount = 3;

struct Outcome {
    bcdnum r;
    int bits;
};

Outcome call(const CrFunction& f, const std::vector<bcdnum>& ops, decima_rounding mode) {
    std::vector<const bcdnum*> p;
    for (const bcdnum& x : ops) p.push_back(&x);
    Outcome o{};
    o.bits = call_record_function(f, p.data(), kCount, &o.r, mode);
    return o;
}

// The ordinary operands of f.
std::vector<bcdnum> ordinary_operands(const CrFunction& f) {
    std::vector<bcdnum> ops;
    for (int k = 0; k < record_operands(f.shape); ++k) ops.push_back(Arg(kOperands[k]).get());
    return ops;
}

bool record_shape(Shape s) {
    return s == Shape::unary_mode || s == Shape::binary_mode || s == Shape::ternary_mode ||
           s == Shape::count_mode;
}

// Other spellings of an operand's value: unknown flag bits, BCD_EXPNEG on
// exponent zero, BCD_NEG on zero, any bytes after a zero leading byte.
std::vector<bcdnum> spellings(const bcdnum& x) {
    std::vector<bcdnum> out;
    for (unsigned extra : {0x01u, 0x04u, 0x08u, 0x10u, 0x1Du}) {
        bcdnum y = x;
        y.flags = static_cast<unsigned char>(y.flags | extra);
        out.push_back(y);
    }
    if (x.exponent[0] == 0 && x.exponent[1] == 0) {
        bcdnum y = x;
        y.flags |= BCD_EXPNEG;
        out.push_back(y);
    }
    return out;
}

TEST(CrArguments, SpellingsOfAValueGiveTheSameResult) {
    bcdnum zero_with_bytes{};
    std::memset(&zero_with_bytes, 0xAB, sizeof zero_with_bytes);
    zero_with_bytes.flags = BCD_NEG | BCD_EXPNEG;
    zero_with_bytes.mantissa[0] = 0;
    for (int i = 0; i < cr_function_count(); ++i) {
        const CrFunction& f = cr_functions()[i];
        if (!record_shape(f.shape)) continue;
        const int n = record_operands(f.shape);
        const std::vector<bcdnum> ops = ordinary_operands(f);
        for (decima_rounding mode : kModes) {
            for (int k = 0; k < n; ++k) {
                const Outcome plain = call(f, ops, mode);
                for (const bcdnum& y : spellings(ops[static_cast<size_t>(k)])) {
                    std::vector<bcdnum> other = ops;
                    other[static_cast<size_t>(k)] = y;
                    const Outcome o = call(f, other, mode);
                    EXPECT_TRUE(same(o.r, plain.r) && o.bits == plain.bits)
                        << f.name << " operand " << k << " spelt " << show_record(y);
                }
                // Zero, canonical or not.
                std::vector<bcdnum> with_zero = ops;
                with_zero[static_cast<size_t>(k)] = bcdnum{};
                const Outcome canonical = call(f, with_zero, mode);
                with_zero[static_cast<size_t>(k)] = zero_with_bytes;
                const Outcome other = call(f, with_zero, mode);
                EXPECT_TRUE(same(other.r, canonical.r) && other.bits == canonical.bits)
                    << f.name << " operand " << k << ": a zero with other bytes";
            }
        }
    }
}

TEST(CrArguments, InvalidOperandsAndModes) {
    const bcdnum invalid = invalid_zero().get();
    const std::vector<bcdnum> not_numbers = {
        Arg::raw("000000a0" + rep('0', 56)).get(),        // a nibble above 9 in the mantissa
        Arg::raw("0000001" + rep('0', 56) + "f").get(),   // ... in the last digit
        Arg::raw("000a0010" + rep('0', 56)).get(),        // ... in the exponent
        Arg::raw("00000001" + rep('0', 56)).get(),        // d0 = 0 with d1 != 0
        Arg("2", BCD_ERR).get(),                          // a number marked invalid
        Arg("0", BCD_ERR).get(),
    };
    for (int i = 0; i < cr_function_count(); ++i) {
        const CrFunction& f = cr_functions()[i];
        if (!record_shape(f.shape)) continue;
        const int n = record_operands(f.shape);
        const std::vector<bcdnum> ops = ordinary_operands(f);
        for (int k = 0; k < n; ++k) {
            for (const bcdnum& bad : not_numbers) {
                std::vector<bcdnum> with_bad = ops;
                with_bad[static_cast<size_t>(k)] = bad;
                for (decima_rounding mode : kModes) {
                    check_record_call(f, with_bad, kCount, mode, invalid, DECIMA_INVALID,
                                      std::string(f.name) + " with operand " + std::to_string(k) + " " +
                                          show_record(bad));
                }
            }
        }
        for (int mode : {5, 6, 7}) {
            const Outcome o = call(f, ops, static_cast<decima_rounding>(mode));
            EXPECT_TRUE(same(o.r, invalid) && o.bits == DECIMA_INVALID) << f.name << " in mode " << mode;
        }
    }
}

}  // namespace
}  // namespace decima_cr_test
