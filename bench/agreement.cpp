/*
 * Runs the cases of the table over the operand pools and prints one Markdown row each, returning
 * how many rows are bad. The case's Agreement decides what is measured, and the worst operand
 * decides the row. Digits are counted wholly in MPFR: the decima record is turned into text and
 * read back as a binary value. Results go to slots shared by successive calls, so each one is
 * judged before the next call overwrites it.
 */
#include "agreement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "record_text.h"

namespace decima_bench {

namespace {

constexpr double kExact = 99;  // digits reported for identical values
constexpr double kValueDigits = 40;

// Digits in which the record d agrees with m: -log10 |d - m| / |scale|.
double agreeing_digits(const bcdnum& d, mpfr_srcptr m, mpfr_srcptr scale) {
    mpfr_t dv, diff;
    // At 256 bits, about 77 digits, reading the record's text adds an error far below the 57
    // digits or so being measured.
    mpfr_init2(dv, 256);
    mpfr_init2(diff, 256);
    mpfr_set_str(dv, text_from_record(d).c_str(), 10, MPFR_RNDN);
    mpfr_sub(diff, dv, m, MPFR_RNDN);
    double digits = kExact;
    if (!mpfr_zero_p(diff)) {
        if (mpfr_zero_p(scale)) {
            // With a zero scale the division has no meaning, so any difference counts as -99
            // digits.
            digits = -kExact;
        } else {
            mpfr_div(diff, diff, scale, MPFR_RNDN);
            // A difference of 1e-57 of the scale gives 57 digits.
            digits = std::min(kExact, -std::log10(std::fabs(mpfr_get_d(diff, MPFR_RNDN))));
        }
    }
    mpfr_clear(dv);
    mpfr_clear(diff);
    return digits;
}

int sign_of(int x) { return (x > 0) - (x < 0); }

}  // namespace

int check_agreement(Workspace& workspace) {
    int failures = 0;
    std::printf("| case | pools | digits agreed (least) | flagged results |\n|---|---|---|---|\n");
    for (const Case& c : kCases) {
        const Context ctx = workspace.context(c);
        double least = kExact;
        int flagged = 0;
        int other_sign = 0;
        for (std::size_t i = 0; i < kPoolSize; ++i) {
            switch (c.agreement) {
                case Agreement::sign:
                    other_sign += sign_of(bcdcmp(ctx.a + i, ctx.b + i)) != sign_of(mpfr_cmp(ctx.ma + i, ctx.mb + i));
                    // Goes on to the next operand, past the flag test below: a comparison writes
                    // no record whose flags could be read.
                    continue;
                case Agreement::rounded:
                    c.decima(ctx, i);
                    c.mpfr_call(ctx, i);
                    // Counted from n, so that operands with different n share one minimum: 56.4
                    // digits at n = 57 give -0.6.
                    least = std::min(least, agreeing_digits(*ctx.r, ctx.mrounded + i, ctx.mrounded + i) - ctx.digits[i]);
                    break;
                case Agreement::value:
                    c.decima(ctx, i);
                    c.mpfr_call(ctx, i);
                    least = std::min(least, agreeing_digits(*ctx.r, ctx.mr, ctx.mr));
                    break;
                case Agreement::absolute:
                    c.decima(ctx, i);
                    c.mpfr_call(ctx, i);
                    least = std::min(least, agreeing_digits(*ctx.r, ctx.mr, ctx.ma + i));
                    break;
                case Agreement::not_same:
                    c.decima(ctx, i);
                    break;
            }
            flagged += (ctx.r->flags & (BCD_ERR | BCD_OVF)) != 0;
        }

        std::string pools = rule_of(c.a).name;
        if (c.b != c.a) pools += std::string(", ") + rule_of(c.b).name;
        char agreed[32];
        switch (c.agreement) {
            case Agreement::sign: std::snprintf(agreed, sizeof agreed, "%d of other sign", other_sign); break;
            case Agreement::rounded: std::snprintf(agreed, sizeof agreed, "n %+.1f", least); break;
            case Agreement::value: std::snprintf(agreed, sizeof agreed, "%.1f", least); break;
            case Agreement::absolute: std::snprintf(agreed, sizeof agreed, "%.1f of x", least); break;
            case Agreement::not_same: std::snprintf(agreed, sizeof agreed, "—"); break;
        }
        // Rounding to nearest at n digits can be off by 5 parts in 10^n, and at the matching bits
        // by 1 part, together about n - 0.8 digits; hence the limit of -1 for rounded cases.
        const bool bad = flagged != 0 || other_sign != 0 || ((c.agreement == Agreement::value || c.agreement == Agreement::absolute) && least < kValueDigits) ||
                         (c.agreement == Agreement::rounded && least < -1);
        failures += bad;
        std::printf("| %s | %s | %s | %d |%s\n", c.name, pools.c_str(), agreed, flagged, bad ? " ←" : "");
    }
    return failures;
}

}  // namespace decima_bench
