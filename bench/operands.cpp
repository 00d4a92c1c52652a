#include "operands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "record_text.h"
#include "staging.h"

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

// The most entries of a pool, for the staging arrays.
std::size_t most_entries(std::size_t operands) {
    std::size_t most = 0;
    for (const PoolRule& rule : kPoolRules) most = std::max(most, pool_size(rule, operands));
    return most;
}

}  // namespace

Workspace::Workspace(std::size_t operands)
    : operands_(operands),
      digits_(round_digit_counts(operands)),
      boost_(most_entries(operands)),
      a_(most_entries(operands)),
      b_(most_entries(operands)),
      ma_(most_entries(operands), kMpfrPrecision),
      mb_(most_entries(operands), kMpfrPrecision),
      staged_digits_(operands),
      rounded_(operands, kMpfrPrecision),
      scratch_(4, kMpfrPrecision) {
    mpfr_const_pi(scratch_.data() + 2, MPFR_RNDN);
    mpfr_mul_2ui(scratch_.data() + 3, scratch_.data() + 2, 1, MPFR_RNDN);
}

Workspace::~Workspace() = default;

const Workspace::PoolForms& Workspace::pool(Pool pool) {
    std::unique_ptr<PoolForms>& forms = pools_[static_cast<std::size_t>(pool)];
    if (forms) return *forms;
    const std::vector<std::string> texts = pool_texts(rule_of(pool), operands_);
    forms = std::make_unique<PoolForms>();
    forms->values = std::make_unique<MpfrValues>(texts.size(), kMpfrPrecision);
    forms->records.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<bcdnum> x = record_from_text(texts[i]);
        if (!x) fail("not a record", texts[i]);
        forms->records.push_back(*x);
        if (mpfr_set_str(forms->values->data() + i, texts[i].c_str(), 10, MPFR_RNDN) != 0) fail("not a number", texts[i]);
    }
    boost_.add_pool(pool, texts);
    return *forms;
}

void Workspace::stage_pool(const PoolForms& from, std::span<const std::uint32_t> order, std::vector<bcdnum>& records,
                           MpfrValues& values) {
    stage_entries(from.records.size(), order, [&](std::size_t k, std::size_t j) {
        records[k] = from.records[j];
        mpfr_set(values.data() + k, from.values->data() + j, MPFR_RNDN);  // same precision: exact
    });
}

Context Workspace::stage(const Case& c, std::span<const std::uint32_t> order) {
    if (order.size() != operands_) fail("an order of another size than the pools", std::to_string(order.size()));
    Context ctx{};
    stage_pool(pool(c.a), order, a_, ma_);
    if (c.b != c.a) stage_pool(pool(c.b), order, b_, mb_);
    ctx.a = a_.data();
    ctx.b = c.b != c.a ? b_.data() : a_.data();
    ctx.ma = ma_.data();
    ctx.mb = c.b != c.a ? mb_.data() : ma_.data();

    // Each operand of bcdround gets a destination of its own precision
    // (no reallocation: every destination was made at 193 bits).
    stage_entries(operands_, order, [&](std::size_t k, std::size_t j) {
        staged_digits_[k] = digits_[j];
        mpfr_set_prec(rounded_.data() + k, bits_for_digits(digits_[j]));
    });
    ctx.digits = staged_digits_.data();
    ctx.mrounded = rounded_.data();

    ctx.r = &result_;
    ctx.mr = scratch_.data();
    ctx.mt = scratch_.data() + 1;
    ctx.pi = scratch_.data() + 2;
    ctx.two_pi = scratch_.data() + 3;
    boost_.stage(c.a, c.b, order, ctx);
    return ctx;
}

}  // namespace decima_bench
