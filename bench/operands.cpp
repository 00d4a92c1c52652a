/*
 * Builds the operands of the benchmark calls and hands them out as a Context of raw pointers.
 * Decimal texts are parsed on first use into per-pool forms that stay for the Workspace's life;
 * stage() then copies them, permuted, into staging arrays, while stage_entry() fills the same
 * arrays with copies of one hard case. Both finish through context_of(), so a returned context
 * sees whatever was staged last: staging another case overwrites the operands behind earlier
 * contexts. Input that cannot be read ends the process through fail().
 */
#include "operands.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "record_text.h"
#include "staging.h"

namespace decima_bench {

// mpfr_init2 leaves a value NaN, so each one is set to +0 to be a number before anything is staged
// over it.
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
    // Pools differ in their extra entries, so the largest one decides: 256 operands give 266
    // entries, because the coefficient pool adds kPolyDegree = 10.
    std::size_t most = 0;
    for (const PoolRule& rule : kPoolRules) most = std::max(most, pool_size(rule, operands));
    return most;
}

}  // namespace

// Any pool can be staged as a first, second or third operand, so those arrays have room for the
// largest pool. The texts, doubles and digit counts are read once per operand and need no extra
// entries.
Workspace::Workspace(std::size_t operands)
    : operands_(operands),
      digits_(round_digit_counts(operands)),
      boost_(most_entries(operands)),
      a_(most_entries(operands)),
      b_(most_entries(operands)),
      z_(most_entries(operands)),
      ma_(most_entries(operands), kMpfrPrecision),
      mb_(most_entries(operands), kMpfrPrecision),
      mz_(most_entries(operands), kMpfrPrecision),
      texts_(operands),
      text_sizes_(operands),
      doubles_(operands),
      staged_digits_(operands),
      rounded_(operands, kMpfrPrecision),
      scratch_(4, kMpfrPrecision) {
    // Pi is rounded once, and doubling it only changes the exponent, so slot 3 is exactly twice
    // the rounded pi in slot 2. Slots 0 and 1 are left for results.
    mpfr_const_pi(scratch_.data() + 2, MPFR_RNDN);
    mpfr_mul_2ui(scratch_.data() + 3, scratch_.data() + 2, 1, MPFR_RNDN);
}

Workspace::~Workspace() = default;

// Returns the forms of a pool, parsing them on the first request. The forms sit behind a
// unique_ptr that is not reset, so the reference, and the text pointers that stage() takes from
// it, hold as long as the Workspace.
const Workspace::PoolForms& Workspace::pool(Pool pool) {
    std::unique_ptr<PoolForms>& forms = pools_[static_cast<std::size_t>(pool)];
    if (forms) return *forms;
    std::vector<std::string> texts = pool_texts(rule_of(pool), operands_);
    forms = std::make_unique<PoolForms>();
    forms->values = std::make_unique<MpfrValues>(texts.size(), kMpfrPrecision);
    forms->records.reserve(texts.size());
    forms->doubles.reserve(texts.size());
    // Index i must mean the same number in every form, so each text is appended to all of them or
    // the program stops.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<bcdnum> x = record_from_text(texts[i]);
        if (!x) fail("not a record", texts[i]);
        forms->records.push_back(*x);
        if (mpfr_set_str(forms->values->data() + i, texts[i].c_str(), 10, MPFR_RNDN) != 0) fail("not a number", texts[i]);
        forms->doubles.push_back(std::strtod(texts[i].c_str(), nullptr));
    }
    // Boost's side reads the texts here, before the next statement moves them away.
    boost_.add_pool(pool, texts);
    forms->texts = std::move(texts);
    return *forms;
}

// Copies as many entries as the pool has, which may be fewer than the arrays hold; whatever lies
// beyond them keeps its earlier contents.
void Workspace::stage_pool(const PoolForms& from, std::span<const std::uint32_t> order, std::vector<bcdnum>& records,
                           MpfrValues& values) {
    stage_entries(from.records.size(), order, [&](std::size_t k, std::size_t j) {
        records[k] = from.records[j];
        mpfr_set(values.data() + k, from.values->data() + j, MPFR_RNDN);  // same precision: exact
    });
}

Context Workspace::context_of(const Case& c) {
    Context ctx{};
    ctx.a = a_.data();
    // A case with the same pool for both operands has it staged once and reads it through both
    // pointers. stage() skips the second copy under the same condition, so the two tests must
    // change together.
    ctx.b = c.b != c.a ? b_.data() : a_.data();
    ctx.z = z_.data();
    ctx.ma = ma_.data();
    ctx.mb = c.b != c.a ? mb_.data() : ma_.data();
    ctx.mz = mz_.data();
    ctx.digits = staged_digits_.data();
    ctx.mrounded = rounded_.data();
    ctx.mode = DECIMA_NEAREST_EVEN;
    ctx.doubles = doubles_.data();
    ctx.texts = texts_.data();
    ctx.text_sizes = text_sizes_.data();
    ctx.text_out = text_out_;
    ctx.mpfr_text = mpfr_text_;
    ctx.double_out = double_out_;
    ctx.order_out = order_out_;

    ctx.r = &result_;
    ctx.mr = scratch_.data();
    ctx.mt = scratch_.data() + 1;
    ctx.pi = scratch_.data() + 2;
    ctx.two_pi = scratch_.data() + 3;
    return ctx;
}

Context Workspace::stage(const Case& c, std::span<const std::uint32_t> order) {
    // The digit counts, texts and doubles have exactly operands_ entries, so an order of another
    // length would leave some unstaged or index past their end.
    if (order.size() != operands_) fail("an order of another size than the pools", std::to_string(order.size()));
    const PoolForms& first = pool(c.a);
    stage_pool(first, order, a_, ma_);
    if (c.b != c.a) stage_pool(pool(c.b), order, b_, mb_);
    if (c.z != kNoPool) stage_pool(pool(c.z), order, z_, mz_);
    stage_entries(operands_, order, [&](std::size_t k, std::size_t j) {
        // Only the pointer is staged: the characters stay in the pool's own string.
        texts_[k] = first.texts[j].c_str();
        text_sizes_[k] = first.texts[j].size();
        doubles_[k] = first.doubles[j];
    });

    // Each operand of a rounding to n digits gets a destination of its own
    // precision (no reallocation: every destination was made at 193 bits).
    stage_entries(operands_, order, [&](std::size_t k, std::size_t j) {
        staged_digits_[k] = digits_[j];
        // For example, 1 digit needs ceil(3.32) = 4 bits and 57 digits need ceil(189.35) = 190.
        // Setting the precision also discards the old value.
        mpfr_set_prec(rounded_.data() + k, bits_for_digits(digits_[j]));
    });
    Context ctx = context_of(c);
    boost_.stage(c.a, c.b, order, ctx);
    return ctx;
}

// Parses each operand by its written form and repeats it in the first `copies` slots. Operand p
// goes to the arrays of the first, second or third operand by its position.
Context Workspace::stage_entry(const Case& c, const HardEntry& entry, std::size_t copies, decima_rounding mode) {
    if (copies == 0 || copies > operands_) fail("copies of a hard case beyond the pools", std::to_string(copies));
    const std::string where = "line " + std::to_string(entry.line);
    std::vector<bcdnum>* records[] = {&a_, &b_, &z_};
    MpfrValues* values[] = {&ma_, &mb_, &mz_};
    if (entry.operands.size() > 3) fail("a hard case of more than three operands", where);
    entry_texts_.clear();
    entry_texts_.reserve(3);  // the texts' pointers stay valid
    for (std::size_t p = 0; p < entry.operands.size(); ++p) {
        const std::string& word = entry.operands[p];
        mpfr_ptr m = values[p]->data();
        // The second operand of a rounding is a digit count, not a number. A count below 1 is
        // staged as it stands, but its destination gets the precision of one digit, since 0 bits
        // is no valid MPFR precision.
        if (p == 1 && c.agreement == Agreement::rounded) {
            const int n = std::atoi(word.c_str());
            for (std::size_t k = 0; k < copies; ++k) {
                staged_digits_[k] = n;
                mpfr_set_prec(rounded_.data() + k, bits_for_digits(n < 1 ? 1 : n));
            }
        } else if (word.rfind("0x", 0) == 0) {
            // The hex digits are the bit pattern of a double, not its value: 0x3ff0000000000000 is
            // 1.0.
            const double d = std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(word.substr(2), nullptr, 16)));
            for (std::size_t k = 0; k < copies; ++k) {
                doubles_[k] = d;
                mpfr_set_d(m + k, d, MPFR_RNDN);  // exact at 193 bits
            }
        } else if (word.rfind("t:", 0) == 0) {
            std::string text;
            // Two hex digits make one character, so "t:312e35" becomes "1.5". This lets a table
            // word carry characters that could not stand in it directly.
            for (std::size_t i = 2; i + 1 < word.size(); i += 2) {
                text += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
            }
            entry_texts_.push_back(std::move(text));
            const std::string& kept = entry_texts_.back();
            for (std::size_t k = 0; k < copies; ++k) {
                texts_[k] = kept.c_str();
                text_sizes_[k] = kept.size();
                // Unlike mpfr_set_str, mpfr_strtofr takes the longest numeric prefix and gives
                // zero if there is none, so text that is no number does not stop the program.
                mpfr_strtofr(m + k, kept.c_str(), nullptr, 10, MPFR_RNDN);
            }
        } else {
            // A record may carry a flag byte in hex after a slash: "1.5/80" is the digits 1.5 with
            // flags 0x80. Without a slash the whole word is the digits.
            const std::size_t slash = word.find('/');
            const std::string digits = word.substr(0, slash);
            std::optional<bcdnum> x = record_from_text(digits);
            if (!x) fail("a hard case's operand is not a record", where + ": " + word);
            if (slash != std::string::npos) {
                // The given byte replaces the flags from parsing, sign included if it is held
                // there; the MPFR operand follows the digits alone.
                x->flags = static_cast<unsigned char>(std::stoul(word.substr(slash + 1), nullptr, 16));
            }
            for (std::size_t k = 0; k < copies; ++k) {
                (*records[p])[k] = *x;
                mpfr_set_str(m + k, digits.c_str(), 10, MPFR_RNDN);
            }
        }
    }
    Context ctx = context_of(c);
    // context_of() sets rounding to nearest even, so the case's own mode has to be set after it.
    ctx.mode = mode;
    return ctx;
}

}  // namespace decima_bench
