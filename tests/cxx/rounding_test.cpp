// The thread's environment: the rounding mode and its scope, the sticky
// conditions of each mode, the traps and their exceptions, the explicit
// cr:: and library:: forms, and the invalid value carried through.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "cxx_test_util.h"

using namespace decima_cxx_test;
using decima::condition;
using decima::rounding;
using decima_test::rep;

namespace {

// The order is a contract: the first test reads Case::want with the same index i, so a mode moved
// or added here needs its column moved or added in each row, and the loop's bound of 6 changed
// with it.
constexpr rounding kModes[] = {rounding::nearest_even, rounding::nearest_away, rounding::toward_zero,
                               rounding::upward, rounding::downward, rounding::library};

// One appended digit makes 58 significant digits, the full width of a value, so kOne + "1" is 1 +
// 1e-57, the next value above 1. Two appended digits make 59, and the last one must be rounded
// away.
const std::string kOne = "1." + rep('0', 56);  // 1.00...0 before a 58th digit
// 58 nines at the highest exponent, the largest finite value.
const std::string kMax = "9." + rep('9', 57) + "e9999";

// Each operation in the six modes, in kModes' order.
TEST(Rounding, EachModeRoundsTheOperators) {
    // op is a plain function pointer, which a lambda without captures converts to. The operation
    // therefore runs when the loop calls it, inside the mode's scope, and not while the table is
    // being built.
    struct Case {
        const char* what;
        Decimal (*op)();
        std::string want[6];
    };
    // -2 / 3 is -0.666... without end: both nearest modes and downward end in 7, while toward zero
    // and upward keep the 6, because upward means a smaller magnitude for a negative value. In the
    // tie rows 5e-58 is exactly half of the last place, 1e-57, so nearest_even keeps 1, whose last
    // digit is 0, but takes 1.0...01 to 1.0...02.
    const Case cases[] = {
        {"1 / 3", [] { return Decimal(1) / 3; },
         {"0." + rep('3', 58), "0." + rep('3', 58), "0." + rep('3', 58), "0." + rep('3', 57) + "4", "0." + rep('3', 58),
          "0." + rep('3', 58)}},
        {"-2 / 3", [] { return Decimal(-2) / 3; },
         {"-0." + rep('6', 57) + "7", "-0." + rep('6', 57) + "7", "-0." + rep('6', 58), "-0." + rep('6', 58),
          "-0." + rep('6', 57) + "7", "-0." + rep('6', 58)}},
        // A tie: even and toward zero keep 1, away and upward go up; the
        // library's addition truncates.
        {"1 + 5e-58", [] { return Decimal(1) + dec("5e-58"); },
         {"1", kOne + "1", "1", kOne + "1", "1", "1"}},
        {"1.0...01 + 5e-58", [] { return dec(kOne + "1") + dec("5e-58"); },
         {kOne + "2", kOne + "2", kOne + "1", kOne + "2", kOne + "1", kOne + "1"}},
        // Beyond the top: the saturated value, or the largest one where the
        // mode rounds toward zero.
        {"9e9999 * 10", [] { return dec("9e9999") * 10; },
         {kMax, kMax, kMax, kMax, kMax, kMax}},
        {"sqrt(2)", [] { return decima::sqrt(2); },
         {"1.414213562373095048801688724209698078569671875376948073177",
          "1.414213562373095048801688724209698078569671875376948073177",
          "1.414213562373095048801688724209698078569671875376948073176",
          "1.414213562373095048801688724209698078569671875376948073177",
          "1.414213562373095048801688724209698078569671875376948073176",
          "1.414213562373095048801688724209698078569671875376948073176"}},
        // Text in rounds in the mode too (halves away under library).
        {"Decimal(\"1.0...05\")", [] { return Decimal(kOne + "05"); },
         {"1", kOne + "1", "1", kOne + "1", "1", kOne + "1"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            // The scope must be open before op runs, since the operators take their mode from the
            // thread. It closes at the end of each pass, so the modes replace one another and do
            // not pile up.
            const decima::rounding_scope scope{kModes[i]};
            EXPECT_EQ(decima::current_rounding(), kModes[i]);
            // The wanted texts have at most 58 significant digits, so reading them under the mode
            // being tested rounds nothing and cannot shift the expected value.
            EXPECT_EQ(c.op(), dec(c.want[i])) << c.what << " in mode " << i;
        }
    }
    // The overflow's bytes differ: kpmax with BCD_OVF, or the largest value.
    const decima::rounding_scope toward_zero{rounding::toward_zero};
    // The table cannot tell the two overflow results apart, because both compare equal to kMax.
    // The flag can: 9e10000 cut toward zero gives the plain largest value, without the overflow
    // mark.
    EXPECT_FALSE((dec("9e9999") * 10).is_overflow());
    // The mode comes in as an argument, so the toward_zero scope that is still open has no say,
    // and the saturated value with its mark comes back.
    EXPECT_TRUE(decima::cr::mul(dec("9e9999"), 10, rounding::upward).is_overflow());
}

TEST(Rounding, ScopesNestAndBelongToTheirThread) {
    // Also shows that no earlier test on this thread left a scope open.
    EXPECT_EQ(decima::current_rounding(), rounding::nearest_even);
    {
        const decima::rounding_scope outer{rounding::upward};
        {
            const decima::rounding_scope inner{rounding::library};
            EXPECT_EQ(decima::current_rounding(), rounding::library);
            // Starts with a value other than the expected one, so the check below passes only if
            // the thread really stored its own mode.
            rounding seen = rounding::library;
            // The join comes before seen is read: it orders the thread's write before the check
            // and keeps the captured reference valid while the thread runs.
            std::thread([&seen] { seen = decima::current_rounding(); }).join();
            EXPECT_EQ(seen, rounding::nearest_even);  // another thread starts at the default
        }
        // Closing the inner scope brings back the mode that was there before it, upward, and not
        // the default.
        EXPECT_EQ(decima::current_rounding(), rounding::upward);
    }
    EXPECT_EQ(decima::current_rounding(), rounding::nearest_even);
}

// cr:: and library:: ignore the thread's mode.
TEST(Rounding, ExplicitFormsIgnoreTheThreadsMode) {
    // The scope is chosen to disagree with the calls: 1 / 3 ends in 3 under library but in 4 when
    // rounded upward, so a form that followed the thread would be caught.
    const decima::rounding_scope library{rounding::library};
    EXPECT_EQ(decima::cr::div(1, 3, rounding::upward), dec("0." + rep('3', 57) + "4"));
    EXPECT_TRUE(same_record(decima::cr::sqrt(4, rounding::downward), dec("2")));
    // The unsupported mode is reported in the result, as a domain error value, and not replaced by
    // some other rounding of 1 + 1.
    EXPECT_TRUE(decima::cr::add(1, 1, rounding::library).is_domain_error());  // not a mode of decima_cr
    // Opened on top of the library scope; both last to the end of the test and close in reverse
    // order.
    const decima::rounding_scope upward{rounding::upward};
    bcdnum want{};
    const bcdnum two = dec("2").record();
    // The expected bytes come from a direct call of the library function. Under upward the
    // ordinary sqrt(2) ends in 177 where the library's digits end in 176, so the two cannot be
    // confused.
    bcdsqrt(&two, &want);
    EXPECT_TRUE(same_record(decima::library::sqrt(2), want));
    EXPECT_EQ(decima::cr::cmp(1, 2), std::partial_ordering::less);
    // An invalid operand has no order, not even against an equal digit string, which is why cmp
    // returns a partial ordering.
    EXPECT_EQ(decima::cr::cmp(dec("1", BCD_ERR), 1), std::partial_ordering::unordered);
    // The exact binary value of the double 0.1 has 55 significant digits. It fits in 58, so the
    // downward mode has nothing to cut and each digit must appear.
    EXPECT_EQ(decima::cr::from_double(0.1, rounding::downward),
              dec("0.1000000000000000055511151231257827021181583404541015625"));
    Decimal x;
    // 1 + 1e-58 has 59 digits. Rounded upward, the small remainder lifts the last kept place,
    // which gives 1 + 1e-57.
    const std::string text = "1." + rep('0', 57) + "1";
    // Losing a digit to rounding is not an error of from_chars; ec stays empty.
    EXPECT_EQ(decima::cr::from_chars(text.data(), text.data() + text.size(), x, rounding::upward).ec, std::errc{});
    EXPECT_EQ(x, dec(kOne + "1"));
}

// With several bits in c, one of them being set is enough for true.
bool raised(condition c) { return (decima::conditions() & c) != condition{}; }

// Every condition raised by a row and not by the row beside it, in a
// correctly rounded mode and under library (which sees neither inexact nor
// underflow).
TEST(Conditions, EachOperationAddsWhatItRaised) {
    // A row may leave out inexact_open, which then stays false and makes the comparison exact on
    // every condition bit.
    struct Case {
        const char* what;
        Decimal (*op)();
        condition want;          // in the correctly rounded modes
        condition want_library;  // under rounding::library
        // The function's twin is not in decima_cr yet: the library's digits
        // serve, and inexact is left open for the day the twin lands.
        bool inexact_open = false;
    };
    // The empty set, for rows in which an operation must raise nothing at all.
    const condition none{};
    // Rows come in near pairs around a limit. 1e-9999 / 10 would be 1e-10000, below the lowest
    // exponent, and raises underflow with inexact, while 1e-9999 * 1 stays representable and
    // raises nothing. Likewise pow(10, -9999) is exact and pow(10, -10000) underflows.
    const Case cases[] = {
        {"1 / 3", [] { return Decimal(1) / 3; }, condition::inexact, none},
        {"1 / 4", [] { return Decimal(1) / 4; }, none, none},
        {"9e9999 * 10", [] { return dec("9e9999") * 10; }, condition::overflow | condition::inexact,
         condition::overflow},
        {"9e9999 * 1", [] { return dec("9e9999") * 1; }, none, none},
        {"kpmax + 1 (carried, not raised)", [] { return Decimal(kpmax) + 1; }, condition::inexact, none},
        {"1e-9999 / 10", [] { return dec("1e-9999") / 10; }, condition::underflow | condition::inexact, none},
        {"1e-9999 * 1", [] { return dec("1e-9999") * 1; }, none, none},
        {"sqrt(-1)", [] { return decima::sqrt(-1); }, condition::invalid, condition::invalid},
        {"sqrt(4)", [] { return decima::sqrt(4); }, none, none},
        {"0 / 0", [] { return Decimal(0) / 0; }, condition::invalid, condition::invalid},
        {"1 / 0", [] { return Decimal(1) / 0; }, condition::pole, condition::pole},
        {"0 / 1", [] { return Decimal(0) / 1; }, none, none},
        {"log(0)", [] { return decima::log(0); }, condition::pole, condition::pole},
        {"atanh(1)", [] { return decima::atanh(1); }, condition::pole, condition::pole},
        {"tgamma(-2)", [] { return decima::tgamma(-2); }, condition::pole, condition::pole},
        {"tgamma(5)", [] { return decima::tgamma(5); }, none, none},
        {"pow(0, -1)", [] { return decima::pow(Decimal(0), -1); }, condition::pole, condition::pole},
        {"pow(10, -10000)", [] { return decima::pow(Decimal(10), -10000); }, condition::underflow,
         condition::underflow, true},
        {"pow(10, -9999)", [] { return decima::pow(Decimal(10), -9999); }, none, none},
        {"exp(1e5)", [] { return decima::exp(100000); }, condition::overflow, condition::overflow, true},
        {"an invalid operand", [] { return dec("2", BCD_ERR) + 1; }, condition::invalid, condition::invalid},
        {"to_double(1e400)", [] { return Decimal(static_cast<int>(dec("1e400").to_double() > 0)); },
         condition::overflow | condition::inexact, condition::overflow | condition::inexact},
        {"to_double(0.5)", [] { return Decimal(static_cast<int>(dec("0.5").to_double() > 0)); }, none, none},
        {"quantize(1e50, 10)", [] { return decima::quantize(dec("1e50"), 10); }, condition::invalid,
         condition::invalid},
        {"quantize(1.5, 1)", [] { return decima::quantize(dec("1.5"), 1); }, none, none},
    };
    for (const Case& c : cases) {
        for (const rounding mode : {rounding::nearest_even, rounding::library}) {
            const decima::rounding_scope scope{mode};
            // Conditions accumulate, so without this the bits of the row before would be counted
            // for this one.
            decima::clear_conditions();
            c.op();
            const bool library = mode == rounding::library;
            // The mask is applied to both sides. For an open row in the correctly rounded mode it
            // drops the inexact bit, so pow(10, -10000) passes with underflow alone or with
            // underflow and inexact; otherwise it keeps every bit.
            const condition mask = c.inexact_open && !library ? ~condition::inexact : ~condition{};
            const condition want = (library ? c.want_library : c.want) & mask;
            const condition got = decima::conditions() & mask;
            // Compared as numbers, so that a failure prints the bit values.
            EXPECT_EQ(static_cast<unsigned>(got), static_cast<unsigned>(want))
                << c.what << (mode == rounding::library ? " under library" : "");
        }
    }
    // Sticky: a later exact operation clears nothing.
    decima::clear_conditions();
    (void)(Decimal(1) / 3);
    (void)(Decimal(1) + 1);
    // 1 / 3 raised inexact in the thread's default mode, since the loop's scopes are closed by
    // now, and the exact 1 + 1 after it left the bit alone.
    EXPECT_TRUE(raised(condition::inexact));
    decima::clear_conditions();
    EXPECT_EQ(decima::conditions(), condition{});
}

// An invalid value stays invalid through the correctly rounded modes; under
// library the bytes are the library's.
TEST(Conditions, AnInvalidValueStaysInvalid) {
    // Made before the library scope below, so it is the invalid value of the default mode.
    const Decimal bad = decima::sqrt(-1);
    // Each operation would have an ordinary result for a valid operand; even bad * 0 must not
    // become a plain zero.
    for (const Decimal& r : {bad + 1, bad * 0, decima::exp(bad), decima::sin(bad), decima::floor(bad),
                             decima::pow(bad, 2), decima::atan2(bad, 1)}) {
        // The records are compared, so the digits must be those of zero and the error mark must be
        // set, whatever the operation was.
        EXPECT_TRUE(same_record(r, dec("0", BCD_ERR)));
    }
    const decima::rounding_scope library{rounding::library};
    bcdnum want{};
    const bcdnum two = dec("2", BCD_ERR).record();
    // The operand has digits of its own, 2, beside the error mark. What becomes of them is left to
    // bcdadd, called here directly to get the expected record.
    bcdadd(&two, &kp1, &want);
    EXPECT_TRUE(same_record(dec("2", BCD_ERR) + 1, want));
}

TEST(Traps, TheChosenConditionsThrowTheirExceptions) {
    struct Case {
        const char* what;
        void (*op)();
        condition trap;
        const char* exception;  // "" for none
    };
    // Most operations appear with a trap they hit and with one they miss. 9e9999 * 10 throws when
    // overflow is trapped but not when underflow is; 1 / 0 is a pole and does not set off the trap
    // for invalid.
    const Case cases[] = {
        {"1 / 3 trapping inexact", [] { (void)(Decimal(1) / 3); }, condition::inexact, "range"},
        {"1 / 4 trapping inexact", [] { (void)(Decimal(1) / 4); }, condition::inexact, ""},
        {"9e9999 * 10 trapping overflow", [] { (void)(dec("9e9999") * 10); }, condition::overflow, "overflow"},
        {"9e9999 * 10 trapping underflow", [] { (void)(dec("9e9999") * 10); }, condition::underflow, ""},
        {"1e-9999 / 10 trapping underflow", [] { (void)(dec("1e-9999") / 10); }, condition::underflow, "underflow"},
        {"sqrt(-1) trapping invalid", [] { (void)decima::sqrt(-1); }, condition::invalid, "domain"},
        {"sqrt(-1) trapping pole", [] { (void)decima::sqrt(-1); }, condition::pole, ""},
        {"1 / 0 trapping pole", [] { (void)(Decimal(1) / 0); }, condition::pole, "pole"},
        {"log(0) trapping pole", [] { (void)decima::log(0); }, condition::pole, "pole"},
        {"1 / 0 trapping invalid", [] { (void)(Decimal(1) / 0); }, condition::invalid, ""},
        {"to_double(1e400) trapping overflow", [] { (void)dec("1e400").to_double(); }, condition::overflow,
         "overflow"},
        // Text input reports through its own channels, never a trap.
        {"from text trapping inexact", [] { (void)Decimal(kOne + "05"); }, condition::inexact, ""},
    };
    for (const Case& c : cases) {
        // One scope per row, so a row's trap is gone before the next one is set.
        const decima::trap_scope traps{c.trap};
        // Stays empty if nothing is thrown, which matches the "" of the rows that expect no
        // exception.
        std::string thrown;
        try {
            c.op();
        } catch (const decima::pole_error&) {
            // This handler has to come before the one for std::domain_error, its base class; the
            // other way round 1 / 0 would be reported as "domain".
            thrown = "pole";
        } catch (const std::domain_error&) {
            thrown = "domain";
        } catch (const std::overflow_error&) {
            // The overflow, underflow and range errors are siblings under std::runtime_error, so
            // the order of their handlers does not matter.
            thrown = "overflow";
        } catch (const std::underflow_error&) {
            thrown = "underflow";
        } catch (const std::range_error&) {
            thrown = "range";
        }
        EXPECT_EQ(thrown, c.exception) << c.what;
    }
    static_assert(std::is_base_of_v<std::domain_error, decima::pole_error>);
}

TEST(Traps, ScopesRestoreAndConditionsStillStick) {
    EXPECT_EQ(decima::current_traps(), condition{});
    {
        const decima::trap_scope outer{condition::overflow | condition::invalid};
        EXPECT_EQ(decima::current_traps(), condition::overflow | condition::invalid);
        {
            // A scope replaces the set of traps and does not add to it: with the empty set inside,
            // the outer trap on invalid is off until this scope closes.
            const decima::trap_scope none{condition{}};
            EXPECT_NO_THROW(decima::sqrt(-1));
        }
        // The untrapped sqrt(-1) has already raised invalid. Without clearing it, the check after
        // the throw would pass even if the throwing call had recorded nothing.
        decima::clear_conditions();
        EXPECT_THROW(decima::sqrt(-1), std::domain_error);
        // The condition is recorded as well as thrown, so code that catches the exception can
        // still query it.
        EXPECT_TRUE(raised(condition::invalid));
        try {
            (void)decima::log(-1);
        } catch (const std::domain_error& e) {
            // The message names the function that was called. Wrapping what() in a string compares
            // the text and not the pointers.
            EXPECT_EQ(std::string(e.what()), "decima::log: invalid operation");
        }
    }
    EXPECT_EQ(decima::current_traps(), condition{});
    EXPECT_NO_THROW(decima::sqrt(-1));
}

TEST(Conditions, BitmaskOperators) {
    // The constant and the static_asserts require the operators to work at compile time; the
    // assigning forms are run below on a variable.
    constexpr condition both = condition::overflow | condition::pole;
    static_assert((both & condition::pole) == condition::pole && (both & condition::inexact) == condition{});
    static_assert((both ^ condition::pole) == condition::overflow);
    static_assert((~both & condition::inexact) == condition::inexact && (~both & condition::pole) == condition{});
    condition c{};
    c |= condition::underflow;
    // The wider mask keeps underflow and must not bring in invalid, which c did not have.
    c &= condition::underflow | condition::invalid;
    EXPECT_EQ(c, condition::underflow);
}

}  // namespace
