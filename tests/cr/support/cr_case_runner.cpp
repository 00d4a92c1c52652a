/*
 * Turns rows of a case table into calls of the library and checks what comes back. For each row
 * the runner finds the function by name, builds the operand and expected records from their text,
 * and repeats the call for the rounding modes selected by the mask. One such call is in fact
 * several: first with a separate result record, then once for each operand with the result written
 * over it. Records are compared byte by byte, so the flag byte counts as well as the value.
 */
#include "cr_case_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "bcd_text.h"

namespace decima_cr_test {

namespace {

// Stricter than decima_cmp: a zero with BCD_NEG set equals a plain zero there, but not here.
bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bcdnum Arg::get() const {
    // A negative flags_ means that none were given, so the flag byte follows from the text.
    if (!raw_) return flags_ < 0 ? decima_test::num(text_) : decima_test::num(text_, static_cast<unsigned>(flags_));
    bcdnum x{};
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&x);
    // The length is checked before the loop, which reads two characters for each byte and would
    // otherwise run past the end of the text.
    if (text_.size() != 2 * sizeof x) {
        ADD_FAILURE() << "a raw record needs 64 hexadecimal digits: " << text_;
        return x;
    }
    for (size_t i = 0; i < sizeof x; ++i) {
        const int hi = hex_value(text_[2 * i]), lo = hex_value(text_[2 * i + 1]);
        if (hi < 0 || lo < 0) ADD_FAILURE() << "not hexadecimal: " << text_;
        // The high nibble comes first: "a5" gives 10 * 16 + 5 = 165.
        bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
    return x;
}

std::string show_record(const bcdnum& x) { return decima_test::show(x); }

void check_record_call(const CrFunction& f, const std::vector<bcdnum>& args, int n, decima_rounding mode,
                       const bcdnum& want, int want_bits, const std::string& description) {
    const std::string what = description + " in " + mode_name(mode);
    // The call works on a copy, so that args stays as the reference for the check that the
    // operands are unchanged. The pointers refer to elements of ops, which must not be resized
    // after this.
    std::vector<bcdnum> ops = args;
    std::vector<const bcdnum*> ptrs;
    for (const bcdnum& x : ops) ptrs.push_back(&x);
    bcdnum r{};
    const int bits = call_record_function(f, ptrs.data(), n, &r, mode);
    EXPECT_TRUE(same(r, want)) << what << "\n   got " << show_record(r) << "\n  want " << show_record(want);
    EXPECT_EQ(bits, want_bits) << what;
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_TRUE(same(ops[i], args[i])) << what << ": operand " << i << " changed";
    }
    // The result written over each operand in turn.
    for (size_t i = 0; i < ops.size(); ++i) {
        // A fresh copy for each position, because the call before has overwritten one of its
        // operands.
        std::vector<bcdnum> aliased = args;
        std::vector<const bcdnum*> p;
        for (const bcdnum& x : aliased) p.push_back(&x);
        const int alias_bits = call_record_function(f, p.data(), n, &aliased[i], mode);
        EXPECT_TRUE(same(aliased[i], want)) << what << " with the result over operand " << i << "\n   got "
                                            << show_record(aliased[i]);
        EXPECT_EQ(alias_bits, want_bits) << what << " with the result over operand " << i;
    }
}

void run_cr_cases(const std::vector<CrCase>& cases) {
    for (const CrCase& c : cases) {
        const CrFunction* f = find_cr_function(c.fn);
        ASSERT_NE(f, nullptr) << "no function " << c.fn;
        // call_record_function reads as many operand pointers as the shape asks for, so a row with
        // too few must stop here. A failed ASSERT leaves the whole function, and the rows after it
        // do not run.
        ASSERT_EQ(static_cast<int>(c.args.size()), record_operands(f->shape)) << c.fn << ": operand count";
        std::vector<bcdnum> args;
        std::string description = c.fn + "(";
        for (size_t i = 0; i < c.args.size(); ++i) {
            args.push_back(c.args[i].get());
            description += (i == 0 ? "" : ", ") + show_record(args.back());
        }
        if (f->shape == Shape::count_mode) description += ", " + std::to_string(c.n);
        description += ")";
        const bcdnum want = c.want.get();
        for (decima_rounding mode : kModes) {
            // The enumerator is the bit position in the mask, as in kEven and the other masks.
            if ((c.modes & (1u << mode)) == 0) continue;
            check_record_call(*f, args, c.n, mode, want, c.bits, description);
        }
    }
}

}  // namespace decima_cr_test
