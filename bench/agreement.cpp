/*
 * Compares decima's results, and Boost's where a row allows it, with MPFR's, operand by operand,
 * and prints one Markdown row per case. The workspace stages a case's pools once. The kernels then
 * leave their results in the shared context, where slots such as ctx.r and ctx.mr are overwritten
 * by the next operand, so each result is judged right after its call. The least digit count, the
 * sign mismatches and the flagged results gather over the operands and decide whether the case
 * counts as a failure.
 */
#include "agreement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include "record_text.h"

namespace decima_bench {

namespace {

constexpr double kExact = 99;  // digits reported for identical values
// Least agreement for a value case to pass: a relative difference of 1e-41 gives 41 digits and
// passes, 1e-39 fails.
constexpr double kValueDigits = 40;

// Digits in which the decimal text agrees with m: -log10 |text - m| / |scale|.
double agreeing_digits(const std::string& text, mpfr_srcptr m, mpfr_srcptr scale) {
    mpfr_t dv, diff;
    // 256 bits exceed MPFR's 193, so reading the text adds an error far below the differences
    // being measured.
    mpfr_init2(dv, 256);
    mpfr_init2(diff, 256);
    mpfr_set_str(dv, text.c_str(), 10, MPFR_RNDN);
    mpfr_sub(diff, dv, m, MPFR_RNDN);
    double digits = kExact;
    if (!mpfr_zero_p(diff)) {
        // A nonzero difference has no ratio to a zero scale, so it gets the worst finite score,
        // which still prints and compares normally.
        if (mpfr_zero_p(scale)) {
            digits = -kExact;
        } else {
            mpfr_div(diff, diff, scale, MPFR_RNDN);
            // 1.001 against 1 at scale 1 leaves 1e-3, hence 3 digits. The cap keeps a tiny
            // difference from scoring above an exact match.
            digits = std::min(kExact, -std::log10(std::fabs(mpfr_get_d(diff, MPFR_RNDN))));
        }
    }
    mpfr_clear(dv);
    mpfr_clear(diff);
    return digits;
}

// Comparison functions promise only the sign of their result, so 2 and 1 must count as the same
// answer.
int sign_of(int x) { return (x > 0) - (x < 0); }

// The scale of a value agreement, by its kind: the result, or the operand.
mpfr_srcptr scale_of(Agreement agreement, const Context& ctx, std::size_t i) {
    // A fractional part loses the leading digits of its operand, so its error is measured against
    // x: an error of 1e-50 for x near 1e5 counts as 55 digits.
    return agreement == Agreement::absolute ? ctx.ma + i : ctx.mr;
}

// These kinds are held to kValueDigits, and only Boost rows of these kinds are compared at all.
bool compares_values(Agreement agreement) {
    return agreement == Agreement::value || agreement == Agreement::absolute || agreement == Agreement::text;
}

// The result is a record (ctx.r), which the check looks at for markers.
bool writes_record(Agreement agreement) {
    // The not_same kind is included: its values are not compared, but its flags still count.
    return agreement != Agreement::order && agreement != Agreement::binary && agreement != Agreement::text;
}

// The digits in which two doubles agree (kExact when equal).
double agreeing_double_digits(double x, double y) {
    // Equality comes first so that two zeros count as exact; a zero y after it means the values
    // differ.
    if (x == y) return kExact;
    if (y == 0) return -kExact;
    return std::min(kExact, -std::log10(std::fabs((x - y) / y)));
}

// Near 1 a step between doubles is 2.2e-16, so a result one step off scores about 15.7 and passes.
constexpr double kDoubleDigits = 15;

}  // namespace

int check_agreement(Workspace& workspace, const std::vector<Row>& rows) {
    int failures = 0;
    std::vector<std::uint32_t> order(workspace.operands());
    // The identity order makes staged entry i the pool's operand i.
    std::iota(order.begin(), order.end(), 0u);
    std::printf("| case | pools | digits agreed (least) | flagged results | Boost's digits agreed (least) |\n"
                "|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const Case& c = *row.c;
        const Context ctx = workspace.stage(c, order);
        const bool boost_compared = row.boost && compares_values(row.boost->agreement);
        double least = kExact;
        double boost_least = kExact;
        int flagged = 0;
        int other_sign = 0;
        for (std::size_t i = 0; i < workspace.operands(); ++i) {
            if (c.agreement == Agreement::sign) {
                // The timed kernel throws its comparison away, so both comparisons are made here
                // directly, and the kernels, flags and Boost are skipped.
                other_sign += sign_of(bcdcmp(ctx.a + i, ctx.b + i)) != sign_of(mpfr_cmp(ctx.ma + i, ctx.mb + i));
                continue;
            }
            c.decima(ctx, i);
            // Boost is judged against ctx.mr, so MPFR must run whenever Boost is compared, even if
            // decima's own value is not.
            if (c.agreement != Agreement::not_same || boost_compared) c.mpfr_call(ctx, i);
            switch (c.agreement) {
                case Agreement::rounded:
                    // Taking n away puts all digit counts on one scale: 9.3 digits agreed at n =
                    // 10 give -0.7, above the limit of -1.
                    least = std::min(least, agreeing_digits(text_from_record(*ctx.r), ctx.mrounded + i, ctx.mrounded + i) -
                                                ctx.digits[i]);
                    break;
                case Agreement::value:
                case Agreement::absolute:
                    least = std::min(least, agreeing_digits(text_from_record(*ctx.r), ctx.mr, scale_of(c.agreement, ctx, i)));
                    break;
                case Agreement::order:
                    other_sign += sign_of(ctx.order_out[0]) != sign_of(ctx.order_out[1]);
                    break;
                case Agreement::binary:
                    least = std::min(least, agreeing_double_digits(ctx.double_out[0], ctx.double_out[1]));
                    break;
                case Agreement::text:
                    // The reference is the operand itself, since the text is meant to read back as
                    // that operand.
                    least = std::min(least, agreeing_digits(ctx.text_out, ctx.ma + i, ctx.ma + i));
                    break;
                case Agreement::sign:
                case Agreement::not_same: break;
            }
            if (boost_compared) {
                row.boost->kernel(ctx, i);
                boost_least = std::min(boost_least, agreeing_digits(BoostOperands::text(*ctx.br), ctx.mr,
                                                                    scale_of(row.boost->agreement, ctx, i)));
            }
            if (writes_record(c.agreement)) flagged += (ctx.r->flags & (BCD_ERR | BCD_OVF)) != 0;
        }

        std::string pools = rule_of(c.a).name;
        // Unary cases repeat pool a as b, so the name is printed once.
        if (c.b != c.a) pools += std::string(", ") + rule_of(c.b).name;
        if (c.z != kNoPool) pools += std::string(", ") + rule_of(c.z).name;
        char agreed[32];
        switch (c.agreement) {
            case Agreement::sign: std::snprintf(agreed, sizeof agreed, "%d of other sign", other_sign); break;
            case Agreement::rounded: std::snprintf(agreed, sizeof agreed, "n %+.1f", least); break;
            case Agreement::value: std::snprintf(agreed, sizeof agreed, "%.1f", least); break;
            case Agreement::absolute: std::snprintf(agreed, sizeof agreed, "%.1f of x", least); break;
            case Agreement::not_same: std::snprintf(agreed, sizeof agreed, "—"); break;
            case Agreement::order: std::snprintf(agreed, sizeof agreed, "%d of other order", other_sign); break;
            case Agreement::binary: std::snprintf(agreed, sizeof agreed, "%.1f", least); break;
            case Agreement::text: std::snprintf(agreed, sizeof agreed, "%.1f of x", least); break;
        }
        char boost_agreed[32] = "—";
        if (boost_compared) std::snprintf(boost_agreed, sizeof boost_agreed, "%.1f", boost_least);
        // One flagged result or one wrong sign is enough to fail. A kind that never updates least
        // keeps it at 99, so the digit limits cannot fail it.
        const bool bad = flagged != 0 || other_sign != 0 || (compares_values(c.agreement) && least < kValueDigits) ||
                         (c.agreement == Agreement::rounded && least < -1) ||
                         (c.agreement == Agreement::binary && least < kDoubleDigits) ||
                         (boost_compared && boost_least < kValueDigits);
        // Adds at most one per case, however many operands disagree.
        failures += bad;
        std::printf("| %s | %s | %s | %d | %s |%s\n", c.name, pools.c_str(), agreed, flagged, boost_agreed, bad ? " ←" : "");
    }
    return failures;
}

}  // namespace decima_bench
