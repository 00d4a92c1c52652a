// The kernels of multiplication, division and square root against the
// digit-window routines of the reference: for mantissas of decimal digits,
// the same 58 digits and the same exponent adjustment, on tables of edge
// shapes and a seeded random sweep, through every branch
// (KernelPath::shortcut and KernelPath::exact). Other nibbles give decimal
// digits. The same source is built a second time against the portable
// arithmetic (kernel_portable_test).
//
// The sweep prints its seed and counts; DECIMA_SWEEP_SEED and
// DECIMA_SWEEP_SCALE (a factor on the counts) change them.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "core/bcd_format.h"
#include "core/kernels.h"
#include "random_records.h"
#include "sweep_size.h"
#include "reference/core/core.h"

using namespace decima::internal;

namespace {

// --- Mantissas and the reference ------------------------------------------

// Digits from the top ('0'..'9', or 'A'..'F' for nibbles above 9), the rest
// zero.
PackedDigits mantissa(const std::string& digits) {
    PackedDigits m{};
    for (size_t i = 0; i < digits.size() && i < 58; ++i) {
        const char c = digits[i];
        const uint64_t v = static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        m.w[i / 16] |= v << (60 - 4 * (i % 16));
    }
    return m;
}

int nibble(const PackedDigits& m, int i) { return static_cast<int>((m.w[i / 16] >> (60 - 4 * (i % 16))) & 0xF); }

std::string text(const PackedDigits& m) {
    std::string s;
    for (int i = 0; i < 58; ++i) s += "0123456789ABCDEF"[nibble(m, i)];
    return s;
}

bool decimal(const PackedDigits& m) {
    for (int i = 0; i < 58; ++i) {
        if (nibble(m, i) > 9) return false;
    }
    return (m.w[3] & 0xFFFFFF) == 0;
}

// m moved one digit down, a zero entering at d0.
PackedDigits lead_zero(const PackedDigits& m) {
    PackedDigits r{{m.w[0] >> 4, m.w[1] >> 4 | m.w[0] << 60, m.w[2] >> 4 | m.w[1] << 60, m.w[3] >> 4 | m.w[2] << 60}};
    r.w[3] &= ~uint64_t{0xFFFFFF};
    return r;
}

bcdnum record(const PackedDigits& m, int e) {
    bcdnum x{};
    store_digits(x, m);
    set_exponent_digits(x, e);  // e >= 0: no BCD_EXPNEG
    return x;
}

KernelDigits reference_product(const PackedDigits& a, const PackedDigits& b) {
    const bcdnum r = decima_reference::mulcore(record(a, 0), record(b, 0));
    return {load_digits(r), exponent(r)};
}

KernelDigits reference_quotient(const PackedDigits& divisor, const PackedDigits& dividend) {
    const bcdnum r = decima_reference::divcore(record(divisor, 0), record(dividend, 0));
    return {load_digits(r), -exponent(r)};
}

PackedDigits reference_root(const PackedDigits& m, bool odd) {
    return load_digits(decima_reference::sqrtcore(record(m, odd ? 1 : 0)));
}

std::string show(const KernelDigits& k) { return text(k.digits) + " adjust " + std::to_string(k.adjust); }

bool same(const KernelDigits& x, const KernelDigits& y) {
    return x.adjust == y.adjust && x.digits.w[0] == y.digits.w[0] && x.digits.w[1] == y.digits.w[1] &&
           x.digits.w[2] == y.digits.w[2] && x.digits.w[3] == y.digits.w[3];
}

constexpr KernelPath kPaths[] = {KernelPath::shortcut, KernelPath::exact};
const char* path_name(KernelPath p) { return p == KernelPath::exact ? "exact" : "shortcut"; }

// Each check returns true when every path agrees with the reference.
bool check_product(const PackedDigits& a, const PackedDigits& b) {
    const KernelDigits want = reference_product(a, b);
    bool ok = true;
    for (KernelPath path : kPaths) {
        const KernelDigits got = mul_kernel(a, b, path);
        if (!same(got, want)) {
            ok = false;
            ADD_FAILURE() << "mul_kernel(" << text(a) << ", " << text(b) << ", " << path_name(path) << ")\n   got "
                          << show(got) << "\n  want " << show(want);
        }
    }
    return ok;
}

bool check_quotient(const PackedDigits& divisor, const PackedDigits& dividend) {
    const KernelDigits want = reference_quotient(divisor, dividend);
    bool ok = true;
    for (KernelPath path : kPaths) {
        const KernelDigits got = div_kernel(divisor, dividend, path);
        if (!same(got, want)) {
            ok = false;
            ADD_FAILURE() << "div_kernel(" << text(divisor) << ", " << text(dividend) << ", " << path_name(path)
                          << ")\n   got " << show(got) << "\n  want " << show(want);
        }
    }
    return ok;
}

bool check_root(const PackedDigits& m, bool odd) {
    const KernelDigits want{reference_root(m, odd), 0};
    bool ok = true;
    for (KernelPath path : kPaths) {
        const KernelDigits got{sqrt_kernel(m, odd, path), 0};
        if (!same(got, want)) {
            ok = false;
            ADD_FAILURE() << "sqrt_kernel(" << text(m) << ", " << (odd ? "odd" : "even") << ", " << path_name(path)
                          << ")\n   got " << show(got) << "\n  want " << show(want);
        }
    }
    return ok;
}

// --- Exact decimal arithmetic of the test's own -----------------------------

// Non-negative integers as digit strings without leading zeros ("0" for zero).
std::string trimmed(const std::string& x) {
    const size_t first = x.find_first_not_of('0');
    return first == std::string::npos ? "0" : x.substr(first);
}

std::string times(const std::string& x, const std::string& y) {
    std::vector<int> p(x.size() + y.size(), 0);
    for (size_t i = 0; i < x.size(); ++i) {
        for (size_t j = 0; j < y.size(); ++j) p[i + j + 1] += (x[i] - '0') * (y[j] - '0');
    }
    for (size_t k = p.size() - 1; k > 0; --k) {
        p[k - 1] += p[k] / 10;
        p[k] %= 10;
    }
    std::string s;
    for (int d : p) s += static_cast<char>('0' + d);
    return trimmed(s);
}

std::string plus(const std::string& x, const std::string& y) {
    std::string a = x.size() >= y.size() ? x : y;
    const std::string& b = x.size() >= y.size() ? y : x;
    int carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t ia = a.size() - 1 - i;
        const int v = (a[ia] - '0') + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0) + carry;
        a[ia] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    return carry != 0 ? "1" + a : a;
}

// x mod 10^k.
std::string low(const std::string& x, size_t k) { return x.size() <= k ? x : trimmed(x.substr(x.size() - k)); }

bool less(const std::string& x, const std::string& y) { return x.size() != y.size() ? x.size() < y.size() : x < y; }

std::string zeros(size_t n) { return std::string(n, '0'); }

// The integer mantissa's digits (decimal digits only).
std::string integer(const PackedDigits& m) { return trimmed(text(m)); }

// The product's rounding remainder is below 9 10^54, where the shortcut forms
// the window's correction term.
bool in_fall_back_region(const PackedDigits& a, const PackedDigits& b) {
    const std::string p = times(integer(a), integer(b));
    const size_t k = p.size() >= 116 ? 58 : 57;
    const std::string rho = low(plus(p, "5" + zeros(k - 1)), k);
    return less(rho, "9" + zeros(54));
}

// --- Edge shapes --------------------------------------------------------------

const std::string nines = std::string(58, '9');
const std::string one_one = "1" + zeros(56) + "1";          // 1.00...01
const std::string sqrt10 = "3162277660168379331998893544432718533719555139325216826857";
const std::string sqrt10_up = "3162277660168379331998893544432718533719555139325216826858";

struct Pair {
    std::string a, b;
};

TEST(MulKernel, EdgeShapes) {
    const Pair cases[] = {
        {nines, nines},
        {"1", "1"},
        {"2", "5"},                 // exactly ten
        {"5", "2"},
        {"25", "4"},
        {"125", "8"},
        {"1", nines},
        {nines, "1"},
        {one_one, nines},           // just below ten, rounded to ten
        {nines, one_one},
        {"9" + zeros(56) + "9", one_one},
        {sqrt10, sqrt10},           // just below ten
        {sqrt10_up, sqrt10_up},     // just above ten
        {sqrt10, sqrt10_up},
        {"3", "3333333333333333333333333333333333333333333333333333333333"},
        {"3", "3333333333333333333333333333333333333333333333333333333334"},
        {"9", "1111111111111111111111111111111111111111111111111111111111"},
        {"8" + std::string(57, '3'), "3"},
        {"6" + std::string(57, '6'), "2"},
        {"15", "4"},
        // One unit below the rounded product: the window's correction.
        {"400200101105252092912002101500559109002", "5005050055902002001020029529091010025001"},
        // Short operands: few digits each, products of up to 58 digits.
        {"123456789", "987654321"},
        {"1234567890123456789012345678901", "9876543210987654321098765432109"},
        {std::string(29, '9'), std::string(29, '9')},
        {std::string(30, '9'), std::string(29, '9')},
        // Leading zeros (not well formed): the window's digits too.
        {"0" + nines.substr(1), "0" + nines.substr(1)},
        {"05", "2"},
        {"01", "01"},
    };
    for (const Pair& c : cases) check_product(mantissa(c.a), mantissa(c.b));
}

TEST(DivKernel, EdgeShapes) {
    // {divisor, dividend}
    const Pair cases[] = {
        {"1", "1"},
        {nines, nines},                   // dividend = divisor: rounded up to one
        {sqrt10, sqrt10},
        {one_one, one_one},
        {"1", nines},                     // 9.99..9
        {one_one, nines},                 // just below ten
        {nines, "1"},                     // first quotient digit zero
        {nines, nines.substr(0, 57) + "8"},  // just below one: truncated
        {one_one, "1"},
        {"3", "1"},
        {"3", "2"},
        {"7", "1"},
        {"7", "5"},
        {"2", "3"},
        {"5", "3"},
        {"8", "9"},
        {"999", "1"},
        {"1000000001", "7"},
        {"9", "8" + std::string(57, '9')},
        {sqrt10, "1"},
        {"1", sqrt10},
        // A remainder a hair beyond minus the divisor before the last chunk.
        {"2" + zeros(46) + "49999999999", "49999999999"},
        // Leading zeros in the dividend (not well formed): the loop's digits too.
        {"3", "01"},
        {nines, "0" + nines.substr(1)},
    };
    for (const Pair& c : cases) check_quotient(mantissa(c.a), mantissa(c.b));
}

// Perfect squares t^2 and their neighbours give roots that end in long runs
// of zeros or nines: the places where a root digit is decided last.
std::vector<std::string> square_neighbours(const std::string& t) {
    const std::string s = times(t, t);
    std::string below = s;
    for (size_t i = below.size(); i-- > 0;) {  // s - 1
        if (below[i] != '0') {
            --below[i];
            break;
        }
        below[i] = '9';
    }
    return {s, trimmed(below), plus(s, "1")};
}

TEST(SqrtKernel, EdgeShapes) {
    const std::string shapes[] = {"1", "4", "9", "2", "5", "1" + zeros(57), nines, one_one, sqrt10, "16", "25",
                                  "0" + nines.substr(1), "01", "09", "0" + one_one.substr(0, 57)};
    for (const std::string& m : shapes) {
        check_root(mantissa(m), false);
        check_root(mantissa(m), true);
    }
    // The digits of t^2 and of its neighbours as mantissas: for one exponent
    // parity the radicand is a square (t times a power of ten).
    const std::string roots[] = {"3", "31", "316227766016837933199889354", "99999999999999999999999999999",
                                 "10000000000000000000000000001", "31622776601683793319988935444",
                                 "1234567890123456789012345678"};
    for (const std::string& t : roots) {
        for (const std::string& m : square_neighbours(t)) {
            check_root(mantissa(m), true);
            check_root(mantissa(m), false);
        }
    }
}

// Nibbles above 9 and leading zeros: decimal digits, for any divisor too.
TEST(Kernels, OtherNibblesGiveDecimalDigits) {
    const std::string shapes[] = {std::string(58, 'F'), "A" + nines.substr(1), "9AF0F0FFA", "0F", "0" + nines.substr(1),
                                  "00000000000000000000000000000000000000000000000000000000FF", "F", "1", "001",
                                  zeros(57) + "1"};
    for (const std::string& x : shapes) {
        for (const std::string& y : shapes) {
            for (KernelPath path : kPaths) {
                const KernelDigits p = mul_kernel(mantissa(x), mantissa(y), path);
                EXPECT_TRUE(decimal(p.digits)) << "mul_kernel(" << x << ", " << y << ") = " << show(p);
                const KernelDigits q = div_kernel(mantissa(x), mantissa(y), path);
                EXPECT_TRUE(decimal(q.digits)) << "div_kernel(" << x << ", " << y << ") = " << show(q);
            }
        }
        for (bool odd : {false, true}) {
            const PackedDigits r = sqrt_kernel(mantissa(x), odd);
            EXPECT_TRUE(decimal(r)) << "sqrt_kernel(" << x << ") = " << text(r);
        }
    }
    // A divisor with leading zeros divides as the same digits moved up, the
    // adjustment lowered by the places moved; a zero divisor gives nines.
    const PackedDigits dividend = mantissa(sqrt10);
    const KernelDigits q = div_kernel(mantissa("7"), dividend);
    const KernelDigits q2 = div_kernel(mantissa("0007"), dividend);
    EXPECT_TRUE(same(q2, KernelDigits{q.digits, q.adjust - 3})) << show(q2) << " for " << show(q);
    const KernelDigits by_zero = div_kernel(PackedDigits{}, dividend);
    EXPECT_EQ(text(by_zero.digits), nines);
}

#ifndef DECIMA_PORTABLE_ARITHMETIC
// Through the record routines, at the edges of the exponent range: the same
// bytes as the reference's (saturation, zero, the adjustment crossing an
// edge, markers on the inputs).
TEST(KernelRecords, ExponentRangeEdges) {
    using decima_test::num;
    const std::string max9 = "9." + nines.substr(1);
    const struct {
        std::string a, b;
        int a_flags, b_flags;
    } cases[] = {
        {max9 + "E+4999", "1E+5000", -1, -1},
        {max9 + "E+4999", "1." + one_one.substr(1) + "E+5000", -1, -1},
        {"3.1E+4999", "3.2E+5000", -1, -1},
        {"3.2E+4999", "3.2E+5000", -1, -1},
        {"-3.2E+4999", "3.2E+5000", -1, -1},
        {"1E-5000", "1E-4999", -1, -1},
        {"9.9E-5000", "1E-5000", -1, -1},
        {"3.2E-5000", "3.2E-5000", -1, -1},
        {"-2E-5000", "5E-5000", -1, -1},
        {"1E+9999", "1E-9999", -1, -1},
        {"1E+9999", "1E-1", -1, -1},
        {max9 + "E+9998", "1E-1", -1, -1},
        {"1E-9999", "1E+1", -1, -1},
        {"9.99E-9999", "9.99", -1, -1},
        {"1E-9999", "9.99", -1, -1},
        {max9 + "E+9999", max9 + "E+9999", 0x20, 0x20},
        {max9 + "E+9999", "1", 0xA0, -1},
        {"5", "0", -1, 0x82},
        {"0", "5", 0x40, -1},
        {sqrt10 + "E+4999", sqrt10 + "E+5000", -1, -1},
    };
    for (const auto& c : cases) {
        const bcdnum a = c.a_flags < 0 ? num(c.a) : num(c.a, static_cast<unsigned>(c.a_flags));
        const bcdnum b = c.b_flags < 0 ? num(c.b) : num(c.b, static_cast<unsigned>(c.b_flags));
        bcdnum got{}, want{};
        bcdmul(&a, &b, &got);
        ref_bcdmul(&a, &b, &want);
        EXPECT_TRUE(decima_test::same_bytes(got, want)) << "bcdmul " << c.a << ", " << c.b;
        bcddiv(&a, &b, &got);
        ref_bcddiv(&a, &b, &want);
        EXPECT_TRUE(decima_test::same_bytes(got, want)) << "bcddiv " << c.a << ", " << c.b;
        bcddiv(&b, &a, &got);
        ref_bcddiv(&b, &a, &want);
        EXPECT_TRUE(decima_test::same_bytes(got, want)) << "bcddiv " << c.b << ", " << c.a;
        bcdsqrt(&a, &got);
        ref_bcdsqrt(&a, &want);
        EXPECT_TRUE(decima_test::same_bytes(got, want)) << "bcdsqrt " << c.a;
    }
}
#endif

// --- The sweep ------------------------------------------------------------------

// Mantissas of every shape the record generator makes (zeros left out), and
// as many again made of a few runs of one digit each (mostly zeros and
// nines), which give quotients and roots with long runs; one in sixteen with
// a leading zero.
class Mantissas {
public:
    explicit Mantissas(uint64_t seed) : gen_(seed), pick_(seed ^ 0x5DEECE66Du) {}
    PackedDigits next() {
        const PackedDigits m = (pick_() & 1) == 0 ? from_records() : from_runs();
        return (pick_() & 15) == 0 ? lead_zero(m) : m;
    }

private:
    PackedDigits from_records() {
        for (;;) {
            const bcdnum x = gen_.next();
            if (x.mantissa[0] != 0) return load_digits(x);
        }
    }
    PackedDigits from_runs() {
        std::string digits;
        while (digits.size() < 58) {
            const uint64_t r = pick_();
            const char d = "0990990123456789"[r % 16];
            digits.append(static_cast<size_t>(1 + (r >> 8) % 20), d);
        }
        if (digits[0] == '0') digits[0] = static_cast<char>('1' + pick_() % 9);
        return mantissa(digits);
    }

    decima_test::RandomRecords gen_;
    std::mt19937_64 pick_;
};

uint64_t kernel_seed(uint64_t offset) { return decima_test::sweep_seed(20261231) + offset; }

TEST(MulKernel, RandomSweep) {
    const uint64_t seed = kernel_seed(1);
    const long count = decima_test::sweep_count(100000);
    Mantissas gen(seed);
    long fall_back = 0, failures = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        const PackedDigits a = gen.next(), b = gen.next();
        fall_back += in_fall_back_region(a, b);
        failures += !check_product(a, b);
    }
    std::printf("mul_kernel: seed %llu, %ld pairs, %ld in the fall-back region, each by both paths\n",
                static_cast<unsigned long long>(seed), count, fall_back);
}

TEST(DivKernel, RandomSweep) {
    const uint64_t seed = kernel_seed(2);
    const long count = decima_test::sweep_count(120000);
    Mantissas gen(seed);
    long failures = 0, first_zero = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        PackedDigits divisor = gen.next();
        if ((divisor.w[0] >> 60) == 0) divisor = mantissa(text(divisor).substr(1));  // the loop's own domain
        const PackedDigits dividend = gen.next();
        failures += !check_quotient(divisor, dividend);
        first_zero += div_kernel(divisor, dividend).adjust == 1;
    }
    std::printf("div_kernel: seed %llu, %ld pairs, %ld with first quotient digit zero, each by both paths\n",
                static_cast<unsigned long long>(seed), count, first_zero);
}

TEST(SqrtKernel, RandomSweep) {
    const uint64_t seed = kernel_seed(3);
    const long count = decima_test::sweep_count(40000);
    Mantissas gen(seed);
    long failures = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        const PackedDigits m = gen.next();
        failures += !check_root(m, false);
        failures += !check_root(m, true);
    }
    std::printf("sqrt_kernel: seed %llu, %ld mantissas, each for both exponent parities by both paths\n",
                static_cast<unsigned long long>(seed), count);
}

}  // namespace
