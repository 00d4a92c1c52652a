// The additive and digit routines against the reference, byte for byte:
// addcore (bcdadd, bcdsub), cmpcore (bcdcmp, bcdmax), intcore, fraccore,
// roundcore, e2fcore and the Horner chain of polycore (bcdpoly). Each
// routine runs on a table of edge shapes (all-nine and one-digit mantissas,
// exponent differences 0..62 and far beyond, the exponent range edges,
// zeros with flags or with a kept exponent, markers on inputs) and on a
// seeded random sweep of well-formed records; the seed and the counts are
// printed, DECIMA_SWEEP_SEED and DECIMA_SWEEP_SCALE change them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "core/core.h"
#include "random_records.h"
#include "sweep_size.h"
#include "reference/core/core.h"
#include "reference/include/decima_reference.h"

using namespace decima_test;

namespace {


// One call of a routine in both implementations: the export and, where the
// routine has one, the core routine over records and over operands.
struct Routine {
    const char* name;
    int operands;  // 1 or 2; bcdround also takes a count
    // Writes the library's result and the reference's; returns false with a
    // description when they differ.
    bool (*same)(const bcdnum& a, const bcdnum& b, int n, std::string& diff);
};

std::string describe(const char* what, const bcdnum& got, const bcdnum& want) {
    return std::string(what) + "\n   got " + show(got) + "\n  want " + show(want);
}

bool check(const char* what, const bcdnum& got, const bcdnum& want, std::string& diff) {
    if (same_bytes(got, want)) return true;
    diff = describe(what, got, want);
    return false;
}

bool check_int(const char* what, int got, int want, std::string& diff) {
    if (got == want) return true;
    diff = std::string(what) + ": got " + std::to_string(got) + ", want " + std::to_string(want);
    return false;
}

bcdnum via_operands(decima::internal::Operand (*f)(const decima::internal::Operand&, const decima::internal::Operand&), const bcdnum& a,
                    const bcdnum& b) {
    return decima::internal::encode(f(decima::internal::decode(a), decima::internal::decode(b)));
}

bool same_add(const bcdnum& a, const bcdnum& b, int, std::string& diff) {
    bcdnum got, want;
    bcdadd(&a, &b, &got);
    ref_bcdadd(&a, &b, &want);
    const bcdnum core = decima_reference::addcore(a, b);
    return check("bcdadd", got, want, diff) && check("addcore", via_operands(decima::internal::addcore, a, b), core, diff);
}

bool same_sub(const bcdnum& a, const bcdnum& b, int, std::string& diff) {
    bcdnum got, want;
    bcdsub(&a, &b, &got);
    ref_bcdsub(&a, &b, &want);
    return check("bcdsub", got, want, diff);
}

bool same_cmp(const bcdnum& a, const bcdnum& b, int, std::string& diff) {
    const int want = ref_bcdcmp(&a, &b);
    return check_int("bcdcmp", bcdcmp(&a, &b), want, diff) &&
           check_int("cmpcore", decima::internal::cmpcore(decima::internal::decode(a), decima::internal::decode(b)),
                     decima_reference::cmpcore(a, b), diff) &&
           check_int("cmpcore without the shortcuts",
                     decima::internal::cmpcore(decima::internal::decode(a), decima::internal::decode(b), decima::internal::KernelPath::exact), want, diff);
}

bool same_max(const bcdnum& a, const bcdnum& b, int, std::string& diff) {
    bcdnum got, want;
    bcdmax(&a, &b, &got);
    ref_bcdmax(&a, &b, &want);
    return check("bcdmax", got, want, diff);
}

template <void (*F)(const bcdnum*, bcdnum*), void (*G)(const bcdnum*, bcdnum*),
          decima::internal::Operand (*CoreF)(const decima::internal::Operand&), bcdnum (*CoreG)(const bcdnum&)>
bool same_unary(const bcdnum& a, const bcdnum&, int, std::string& diff) {
    bcdnum got, want;
    F(&a, &got);
    G(&a, &want);
    return check("export", got, want, diff) &&
           check("core routine", decima::internal::encode(CoreF(decima::internal::decode(a))), CoreG(a), diff);
}

bool same_round(const bcdnum& a, const bcdnum&, int n, std::string& diff) {
    bcdnum got, want;
    bcdround(&a, &got, n);
    ref_bcdround(&a, &want, n);
    return check("bcdround", got, want, diff) &&
           check("roundcore", decima::internal::encode(decima::internal::roundcore(decima::internal::decode(a), n)),
                 decima_reference::roundcore(a, n), diff);
}

const Routine kRoutines[] = {
    {"add", 2, same_add},
    {"sub", 2, same_sub},
    {"cmp", 2, same_cmp},
    {"max", 2, same_max},
    {"int", 1, same_unary<bcdint, ref_bcdint, decima::internal::intcore, decima_reference::intcore>},
    {"frac", 1, same_unary<bcdfrac, ref_bcdfrac, decima::internal::fraccore, decima_reference::fraccore>},
    {"round", 1, same_round},
    {"e2f", 1, same_unary<bcde2f, ref_bcde2f, decima::internal::e2fcore, decima_reference::e2fcore>},
};

// ---- Edge shapes -----------------------------------------------------------

void set_exponent(bcdnum& x, int e) {
    const int m = e < 0 ? -e : e;
    x.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    x.flags = static_cast<unsigned char>(e < 0 ? x.flags | BCD_EXPNEG : x.flags & ~BCD_EXPNEG);
}

// A record of the 58 digit characters `digits` (padded with zeros),
// exponent e and the flag bits `flags` (BCD_EXPNEG follows e).
bcdnum make(const std::string& digits, int e, unsigned flags) {
    bcdnum x{};
    x.flags = static_cast<unsigned char>(flags);
    for (int i = 0; i < 58 && i < static_cast<int>(digits.size()); ++i) {
        const int d = digits[static_cast<size_t>(i)] - '0';
        x.mantissa[i / 2] = static_cast<unsigned char>(x.mantissa[i / 2] | (i % 2 == 0 ? d << 4 : d));
    }
    set_exponent(x, e);
    return x;
}

// Mantissas whose carries, borrows and cancellations reach every position.
const std::vector<std::string>& mantissas() {
    static const std::vector<std::string> m = {
        "1",
        "1" + rep('0', 56) + "1",
        rep('9', 58),
        rep('9', 57) + "8",
        "5",
        "4" + rep('9', 57),
        "1" + rep('9', 57),
        "9" + rep('0', 56) + "1",
        "12345678901234567890123456789012345678901234567890123456",
        "95",
        "5" + rep('0', 56) + "5",
        "31415926535897932384626433832795028841971693993751058209",
    };
    return m;
}

const int kExponents[] = {0, 1, -1, 2, -2, 15, 16, -16, 56, 57, 58, -57, -58, 100, -100, 9998, 9999, -9942, -9943, -9998, -9999};

// Zeros: canonical, with a marker or a sign, and with a kept exponent as
// bcdround leaves it.
std::vector<bcdnum> zeros() {
    std::vector<bcdnum> z;
    for (unsigned flags : {0u, unsigned{BCD_NEG}, unsigned{BCD_OVF}, unsigned{BCD_ERR}, unsigned{BCD_NEG | BCD_ERR}}) {
        z.push_back(make("", 0, flags));
    }
    for (int e : {5, -5, 9999, -9999}) z.push_back(make("", e, BCD_NEG));
    return z;
}

// Every mantissa at every exponent, either sign; markers and an unknown
// flag bit on some.
std::vector<bcdnum> edge_values() {
    std::vector<bcdnum> v = zeros();
    int k = 0;
    for (const std::string& m : mantissas()) {
        for (int e : kExponents) {
            for (unsigned sign : {0u, unsigned{BCD_NEG}}) {
                const unsigned extra = ++k % 7 == 0 ? BCD_OVF : k % 11 == 0 ? BCD_ERR : k % 13 == 0 ? 0x01u : 0u;
                v.push_back(make(m, e, sign | extra));
            }
        }
    }
    return v;
}

// Pairs of mantissas at exponent differences 0..62 and far beyond, at small
// exponents and at both ends of the range, with all sign combinations and
// both orders.
std::vector<std::pair<bcdnum, bcdnum>> aligned_pairs() {
    std::vector<int> differences;
    for (int d = 0; d <= 62; ++d) differences.push_back(d);
    for (int d : {100, 9999, 10000, 19998}) differences.push_back(d);
    std::vector<std::pair<bcdnum, bcdnum>> pairs;
    const std::vector<std::string>& m = mantissas();
    for (size_t i = 0; i < m.size(); i += 1) {
        for (size_t j = 0; j < m.size(); j += 1) {
            for (int d : differences) {
                for (int high : {0, 30, -1, 9999, d - 9999, d - 9942, d - 9943}) {
                    const int low = high - d;
                    if (high > 9999 || low < -9999) continue;
                    for (unsigned signs = 0; signs < 4; ++signs) {
                        const bcdnum a = make(m[i], high, (signs & 1) ? BCD_NEG : 0);
                        const bcdnum b = make(m[j], low, (signs & 2) ? BCD_NEG : 0);
                        pairs.emplace_back(a, b);
                        pairs.emplace_back(b, a);
                    }
                }
            }
        }
    }
    return pairs;
}

const int kCounts[] = {-0x7FFFFFFF - 1, -1, 0, 1, 2, 3, 15, 16, 17, 30, 56, 57, 58, 59, 60, 0x7FFFFFFF};

class Additive : public testing::TestWithParam<size_t> {
protected:
    const Routine& routine() const { return kRoutines[GetParam()]; }
    // Runs one case; stops reporting after ten failures.
    void run(const bcdnum& a, const bcdnum& b, int n) {
        ++cases_;
        std::string diff;
        if (!routine().same(a, b, n, diff) && ++failures_ <= 10) {
            ADD_FAILURE() << routine().name << "(" << show(a) << ", " << show(b) << ", n = " << n << "): " << diff;
        }
    }
    long cases_ = 0;
    int failures_ = 0;
};

TEST_P(Additive, EdgeShapesMatchTheReference) {
    const std::vector<bcdnum> values = edge_values();
    if (routine().operands == 2) {
        // Instrumented builds take every tenth pair: they look for undefined
        // behaviour, the native run for differences.
        const std::vector<std::pair<bcdnum, bcdnum>> pairs = aligned_pairs();
        for (size_t i = 0; i < pairs.size(); i += static_cast<size_t>(sweep_divisor())) run(pairs[i].first, pairs[i].second, 0);
        // Every edge value against a sample of the others, zeros included.
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i % 5; j < values.size(); j += 5) run(values[i], values[j], 0);
        }
    } else {
        for (const bcdnum& a : values) {
            for (int n : kCounts) run(a, a, n);
        }
        // Integer and fraction boundaries: every exponent from -60 to 60.
        for (const std::string& m : mantissas()) {
            for (int e = -60; e <= 60; ++e) {
                for (int n = 0; n <= 58; ++n) run(make(m, e, n % 2 ? BCD_NEG : 0), bcdnum{}, n);
            }
        }
    }
    std::printf("%s: %ld edge cases\n", routine().name, cases_);
}

TEST_P(Additive, RandomRecordsMatchTheReference) {
    const uint64_t seed = sweep_seed(20261221) + GetParam();
    const long calls = sweep_count(400000);
    std::printf("%s: seed %llu, %ld calls\n", routine().name, static_cast<unsigned long long>(seed), calls);
    RandomRecords gen(seed);
    for (long i = 0; i < calls && failures_ < 10; ++i) {
        const bcdnum a = gen.next();
        const bcdnum b = gen.next();
        run(a, b, gen.round_count());
    }
}

std::string routine_name(const testing::TestParamInfo<size_t>& info) { return kRoutines[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Routines, Additive, testing::Range<size_t>(0, std::size(kRoutines)), routine_name);

// polycore: the Horner chain passes decoded values between its steps; the
// coefficients and x run over edge values, every degree up to 6.
TEST(PolyChain, MatchesTheReference) {
    const std::vector<bcdnum> values = edge_values();
    const uint64_t seed = sweep_seed(20261221);
    RandomRecords gen(seed);
    long cases = 0;
    int failures = 0;
    for (size_t i = 0; i < values.size() && failures < 10; i += 3) {
        bcdnum c[7];
        for (bcdnum& x : c) x = gen.next();
        c[gen.poly_degree(6)] = values[(i * 7) % values.size()];
        for (int n = -1; n <= 6; ++n) {
            bcdnum got, want;
            bcdpoly(c, &values[i], &got, n);
            ref_bcdpoly(c, &values[i], &want, n);
            ++cases;
            if (!same_bytes(got, want) && ++failures <= 10) {
                ADD_FAILURE() << "bcdpoly at " << show(values[i]) << ", degree " << n << "\n   got " << show(got)
                              << "\n  want " << show(want);
            }
        }
    }
    std::printf("poly: seed %llu, %ld cases\n", static_cast<unsigned long long>(seed), cases);
}

}  // namespace
