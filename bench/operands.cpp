/*
 * Turns the texts of the pools into decima records and MPFR values once, and hands out contexts
 * that point at them. The Workspace constructor does all the conversion, so running a kernel costs
 * no parsing. Text that cannot be read in either form ends the program with status 2. The contexts
 * of one Workspace share its scratch and result slots, so a result lasts only until the next call
 * that writes there.
 */
#include "operands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "record_text.h"

namespace decima_bench {

MpfrValues::MpfrValues(std::size_t n, mpfr_prec_t precision) : values_(n) {
    for (__mpfr_struct& v : values_) {
        mpfr_init2(&v, precision);
        mpfr_set_zero(&v, 1);
    }
}

MpfrValues::~MpfrValues() {
    for (__mpfr_struct& v : values_) mpfr_clear(&v);
}

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "decima_bench: %s: %s\n", what, text.c_str());
    std::exit(2);
}

// The bits that hold n decimal digits.
mpfr_prec_t bits_for_digits(int n) { return static_cast<mpfr_prec_t>(std::ceil(n * std::log2(10.0))); }

}  // namespace

// digits_ must stay declared before rounded_, which takes its size: members are initialised in the
// order of declaration, not of this list.
Workspace::Workspace()
    : digits_(round_digit_counts()), rounded_(digits_.size(), kMpfrPrecision), scratch_(4, kMpfrPrecision) {
    values_.reserve(kPools);
    for (const PoolRule& rule : kPoolRules) {
        const std::vector<std::string> texts = pool_texts(rule);
        std::vector<bcdnum>& records = records_[index(rule.pool)];
        // Appended in table order but looked up by the Pool value, so kPoolRules must list the
        // pools in the order of the enum.
        MpfrValues& values = *values_.emplace_back(std::make_unique<MpfrValues>(texts.size(), kMpfrPrecision));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::optional<bcdnum> x = record_from_text(texts[i]);
            if (!x) fail("not a record", texts[i]);
            records.push_back(*x);
            if (mpfr_set_str(values.data() + i, texts[i].c_str(), 10, MPFR_RNDN) != 0) fail("not a number", texts[i]);
        }
    }
    // Each operand of bcdround gets a destination of its own precision.
    for (std::size_t i = 0; i < digits_.size(); ++i) mpfr_set_prec(rounded_.data() + i, bits_for_digits(digits_[i]));

    mpfr_const_pi(scratch_.data() + 2, MPFR_RNDN);
    // Doubling changes only the binary exponent, so this step adds no rounding error to pi's.
    mpfr_mul_2ui(scratch_.data() + 3, scratch_.data() + 2, 1, MPFR_RNDN);
}

// The pointers lead into this Workspace, so a context must not outlive it.
Context Workspace::context(const Case& c) {
    Context ctx{};
    ctx.a = records_[index(c.a)].data();
    ctx.b = records_[index(c.b)].data();
    ctx.digits = digits_.data();
    ctx.r = &result_;
    ctx.ma = values_[index(c.a)]->data();
    ctx.mb = values_[index(c.b)]->data();
    ctx.mr = scratch_.data();
    ctx.mt = scratch_.data() + 1;
    ctx.mrounded = rounded_.data();
    ctx.pi = scratch_.data() + 2;
    ctx.two_pi = scratch_.data() + 3;
    return ctx;
}

}  // namespace decima_bench
