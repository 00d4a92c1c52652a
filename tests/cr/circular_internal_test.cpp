// The circular functions' internals: the exact reduction against known
// reductions, the fixed-point balls against exact integer arithmetic, and
// the first stage against the generic form alone, byte for byte, on seeded
// random arguments of every kind (both are correctly rounded, so they must
// agree wherever the first stage decides).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bcd_text.h"
#include "circular/circular.h"
#include "circular/circular_tables.h"
#include "circular/fixed_ball.h"
#include "circular/reduction.h"
#include "exact/decimal.h"
#include "record/record.h"
#include "sweep_size.h"

namespace decima::internal::cr::circular {
namespace {

// The leading digits of a coefficient, as text.
template <int N>
std::string leading(const WideInt<N>& c, int count) {
    WideInt<N> top;
    wide::shift_down(top, c, wide::digit_count(c) - count);
    std::string s;
    for (int i = count - 1; i >= 0; --i) s += static_cast<char>('0' + wide::digit(top, i));
    return s;
}

struct KnownReduction {
    const char* x;
    int quadrant;
    bool negative;
    const char* f;  // |f| = 0.f... 10^-zeros
    int zeros;
};

TEST(CircularReduction, KnownReductions) {
    // From mpmath at 10500 digits: x 2/pi = k + f.
    const KnownReduction cases[] = {
        {"1e9999", 3, false, "4348727882849719838369071246911857755415187052", 0},
        {"3168449233393087506675892693975075333728435201385674468915e5686", 0, false,
         "3219563327791699153189464925328837418547047013", 61},
        {"3.141592653589793238462643383279502884197169399375105820974", 2, true,
         "6013461399822488969517133015433984707340580289", 57},
        {"1.570796326794896619231321691639751442098584699687552910487", 1, true,
         "3006730699911244484758566507716992353670290144", 57},
        // Just below pi/4: x 2/pi = 0.4999...99977 rounds to k = 0.
        {"0.7853981633974483096156608458198757210492923498437764552437", 0, false,
         "4999999999999999999999999999999999999999999999", 0},
    };
    for (const KnownReduction& c : cases) {
        const Operand x = read_operand(decima_test::num(c.x));
        for (const int digits : {76, 150, 340}) {
            const Reduced r = reduce(x, digits);
            EXPECT_EQ(r.quadrant, c.quadrant) << c.x;
            EXPECT_EQ(r.negative, c.negative) << c.x;
            const std::string f = c.f;
            EXPECT_EQ(leading(r.f.coefficient, static_cast<int>(f.size())), f) << c.x;
            EXPECT_EQ(-r.f.exponent - wide::digit_count(r.f.coefficient), c.zeros) << c.x;
            // The digits asked for lie above the error.
            EXPECT_LE(r.error_exponent, r.f.top() - digits) << c.x << " at " << digits;
        }
    }
}

// The exact value of a fixed-point midpoint, in units of its last place.
template <int L>
WideInt<2 * L + 4> units(const FixedBall<L>& a) {
    WideInt<2 * L + 4> w;
    w.size = L + 1;
    for (int i = 0; i <= L; ++i) w.limb[i] = a.limb[i];
    wide::trim(w);
    return w;
}

// |exact - mid| <= err ulp for exact = exact_scaled 10^-shift ulp.
template <int L, int N>
void expect_within(const FixedBall<L>& got, const WideInt<N>& exact_scaled, int shift, const char* what) {
    // exact lies in [q, q + 1), or is q: within [mid - err, mid + err].
    WideInt<N> q;
    const bool whole = wide::shift_down(q, exact_scaled, shift) == Dropped::zero;
    WideInt<N> low = wide::resized<N>(units(got));
    WideInt<N> high = low;
    wide::add_small(high, high, got.err);
    if (wide::compare(low, wide::from_u64<N>(got.err)) >= 0) {
        wide::sub_small(low, low, got.err);
    } else {
        low.size = 0;
    }
    EXPECT_LE(wide::compare(low, q), 0) << what;
    EXPECT_LT(wide::compare(q, high), whole ? 1 : 0) << what;
}

TEST(CircularFixedBall, OperationsHoldTheExactResult) {
    constexpr int L = 4;
    std::mt19937_64 rng(decima_test::sweep_seed(1234));
    const auto random_ball = [&](uint64_t top_limit) {
        FixedBall<L> a;
        for (int i = 0; i < L; ++i) a.limb[i] = rng() % limb::kBase;
        a.limb[L] = rng() % top_limit;
        // Shorter values too: the top limbs cleared.
        const int clear = static_cast<int>(rng() % 3);
        for (int i = L - 1; i >= L - clear; --i) a.limb[i] = 0;
        return a;
    };
    const long count = decima_test::sweep_count(4000);
    for (long n = 0; n < count; ++n) {
        const FixedBall<L> a = random_ball(4), b = random_ball(4);
        // a b: the exact product of the midpoints, in units of 10^-(36 L).
        WideInt<2 * L + 4> p;
        wide::mul(p, units(a), units(b));
        expect_within(fixed::mul(a, b), p, limb::kDigits * L, "mul");
        // a / d and a 10^-k.
        const uint64_t d = 1 + rng() % 1000000;
        expect_within(fixed::div_small(a, limb::LimbDivisor(d)), [&] {
            WideInt<2 * L + 4> s = units(a);
            WideInt<2 * L + 4> q;
            WideInt<1> rem;
            wide::divmod(q, rem, s, wide::from_u64<1>(d));
            return q;
        }(), 0, "div_small");
        const int k = static_cast<int>(rng() % 100);
        expect_within(fixed::shift_down(a, k), units(a), k, "shift_down");
        const FixedBall<L> s = fixed::add(a, b);
        WideInt<2 * L + 4> sum;
        wide::add(sum, units(a), units(b));
        expect_within(s, sum, 0, "add");
    }
}

// Random records of the kinds where the circular functions are
// interesting, for both families.
class Arguments {
public:
    explicit Arguments(uint64_t seed) : rng_(seed) {}

    bcdnum digits_at(int exponent, bool negative) {
        std::string s = std::to_string(1 + rng_() % 9);
        for (int i = 1; i < 58; ++i) s += static_cast<char>('0' + rng_() % 10);
        return decima_test::num((negative ? "-" : "") + s.substr(0, 1) + "." + s.substr(1) + "e" +
                                std::to_string(exponent));
    }

    // k pi/2 rounded to 58 digits for a k below 10^(2 to 8), so that x lies
    // next to a multiple of pi/2; or a record of any exponent.
    bcdnum sine_argument() {
        const bool negative = rng_() % 2 != 0;
        switch (rng_() % 6) {
            case 0:
                return digits_at(static_cast<int>(rng_() % 20000) - 9999, negative);
            case 1:
                return digits_at(static_cast<int>(rng_() % 60) - 40, negative);
            case 2:
                return digits_at(static_cast<int>(rng_() % 10000), negative);
            default:
                return near_multiple(negative);
        }
    }

    bcdnum arc_argument() {
        const bool negative = rng_() % 2 != 0;
        switch (rng_() % 5) {
            case 0:
                return digits_at(static_cast<int>(rng_() % 20000) - 9999, negative);
            case 1:
                return digits_at(static_cast<int>(rng_() % 12) - 6, negative);
            case 2: {
                // 1 - or + a few units of the last digits.
                std::string s = "0." + std::string(static_cast<size_t>(58 - 1 - rng_() % 40), '9');
                while (s.size() < 60) s += static_cast<char>('0' + rng_() % 10);
                return decima_test::num((negative ? "-" : "") + s);
            }
            case 3: {
                std::string s = "1." + std::string(static_cast<size_t>(rng_() % 50), '0');
                while (s.size() < 59) s += static_cast<char>('0' + rng_() % 10);
                return decima_test::num((negative ? "-" : "") + s);
            }
            default:
                return digits_at(static_cast<int>(rng_() % 80) - 79, negative);
        }
    }

private:
    bcdnum near_multiple(bool negative) {
        // pi/2 to 76 digits times k, rounded down to 58 significant digits.
        const Ball half_pi = table_ball(kHalfPi, 76);
        const uint64_t k = 1 + rng_() % (uint64_t{1} << (7 + rng_() % 20));
        Decimal<8> p;
        Decimal<1> kk;
        kk.coefficient = wide::from_u64<1>(k);
        exact_product(p, half_pi.mid, kk);
        const int cut = wide::digit_count(p.coefficient) - 58;
        WideInt<8> c;
        wide::shift_down(c, p.coefficient, cut);
        wide::add_small(c, c, rng_() % 3);  // the nearest or a neighbour
        std::string digits;
        for (int i = 57; i >= 0; --i) digits += static_cast<char>('0' + wide::digit(c, i));
        return decima_test::num((negative ? "-" : "") + digits + "e" + std::to_string(p.exponent + cut));
    }

    std::mt19937_64 rng_;
};

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr decima_rounding kModes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO, DECIMA_UPWARD,
                                      DECIMA_DOWNWARD};

// The worst precision the ladder needed, by family, for the report.
struct Worst {
    int digits = 0;
    long calls = 0;
    long beyond_first = 0;  // calls the first stage left undecided
    void add(const RetryStats& s) {
        if (s.evaluations == 0) return;  // rounded before any stage
        ++calls;
        if (s.decided_at != kFirstStageDigits) ++beyond_first;
        digits = std::max(digits, s.decided_at == 0 ? 1000 : s.decided_at);
    }
};

TEST(CircularStages, FirstStageAgreesWithTheGenericForm) {
    Arguments args(decima_test::sweep_seed(20270103));
    const long count = decima_test::sweep_count(300);
    const Sine sines[] = {Sine::sin, Sine::cos, Sine::tan, Sine::cot, Sine::sec, Sine::csc, Sine::sin2};
    const Arc arcs[] = {Arc::atan, Arc::acot, Arc::asin, Arc::acos, Arc::acsc, Arc::asec};
    int compared = 0;
    Worst sine_worst, arc_worst, atan2_worst;
    for (long n = 0; n < count; ++n) {
        const bcdnum x = args.sine_argument();
        const bcdnum a = args.arc_argument();
        const bcdnum y = args.arc_argument();
        for (const decima_rounding mode : kModes) {
            bcdnum first{}, generic{};
            for (const Sine f : sines) {
                RetryStats stats;
                const int fb = sine_family(f, &x, &first, mode, &stats, Stage::first);
                const int gb = sine_family(f, &x, &generic, mode, nullptr, Stage::generic);
                EXPECT_TRUE(same(first, generic) && fb == gb)
                    << "sine family " << static_cast<int>(f) << " of " << decima_test::show(x) << " in mode " << mode;
                sine_worst.add(stats);
                ++compared;
            }
            for (const Arc f : arcs) {
                RetryStats stats;
                const int fb = arc_family(f, &a, &first, mode, &stats, Stage::first);
                const int gb = arc_family(f, &a, &generic, mode, nullptr, Stage::generic);
                EXPECT_TRUE(same(first, generic) && fb == gb)
                    << "arc family " << static_cast<int>(f) << " of " << decima_test::show(a) << " in mode " << mode;
                arc_worst.add(stats);
                ++compared;
            }
            RetryStats stats;
            const int fb = arc_tangent2(&y, &a, &first, mode, &stats, Stage::first);
            const int gb = arc_tangent2(&y, &a, &generic, mode, nullptr, Stage::generic);
            EXPECT_TRUE(same(first, generic) && fb == gb)
                << "atan2 of " << decima_test::show(y) << ", " << decima_test::show(a) << " in mode " << mode;
            atan2_worst.add(stats);
            ++compared;
        }
    }
    std::printf("first stage against the generic form: %d calls, seed %llu\n", compared,
                static_cast<unsigned long long>(decima_test::sweep_seed(20270103)));
    const std::pair<const char*, const Worst*> families[] = {
        {"sine family", &sine_worst}, {"arc family", &arc_worst}, {"atan2", &atan2_worst}};
    for (const auto& [name, w] : families) {
        std::printf("%s: %ld calls through the stages, %ld past the first, the worst decided at %d digits\n", name,
                    w->calls, w->beyond_first, w->digits);
        EXPECT_LE(w->digits, kCapDigits) << name;
    }
}

}  // namespace
}  // namespace decima::internal::cr::circular

namespace decima::internal::cr::circular {
namespace {

// The precision at which each function's hard cases were decided, in
// every mode: recorded for the report, and bounded by the precision that
// the functions' comments state (kHardCaseBound). A case that the cap
// did not decide fails.
constexpr int kHardCaseBound = 144;

struct Entry {
    std::string fn;
    std::vector<bcdnum> operands;
};

std::vector<Entry> circular_hard_cases() {
    std::vector<Entry> out;
    std::ifstream in(DECIMA_CR_HARD_CASES);
    const std::vector<std::string> names = {"sin", "cos", "tan", "cot", "sec", "csc", "sin2",
                                            "atan", "atan2", "acot", "asin", "acos", "acsc", "asec"};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line.substr(0, line.find(" | ")));
        Entry e;
        words >> e.fn;
        if (std::find(names.begin(), names.end(), e.fn) == names.end()) continue;
        for (std::string w; words >> w;) e.operands.push_back(decima_test::num(w));
        out.push_back(e);
    }
    return out;
}

TEST(CircularStages, HardCasesDecideWithinTheStatedPrecision) {
    const std::vector<Entry> entries = circular_hard_cases();
    ASSERT_GT(entries.size(), 200u);
    std::map<std::string, int> worst;
    std::map<std::string, int> count;
    const std::map<std::string, Sine> sines = {{"sin", Sine::sin}, {"cos", Sine::cos}, {"tan", Sine::tan},
                                               {"cot", Sine::cot}, {"sec", Sine::sec}, {"csc", Sine::csc},
                                               {"sin2", Sine::sin2}};
    const std::map<std::string, Arc> arcs = {{"atan", Arc::atan}, {"acot", Arc::acot}, {"asin", Arc::asin},
                                             {"acos", Arc::acos}, {"acsc", Arc::acsc}, {"asec", Arc::asec}};
    for (const Entry& e : entries) {
        for (const decima_rounding mode : kModes) {
            RetryStats stats;
            bcdnum r{};
            if (sines.count(e.fn) != 0) {
                sine_family(sines.at(e.fn), &e.operands[0], &r, mode, &stats);
            } else if (arcs.count(e.fn) != 0) {
                arc_family(arcs.at(e.fn), &e.operands[0], &r, mode, &stats);
            } else {
                arc_tangent2(&e.operands[0], &e.operands[1], &r, mode, &stats);
            }
            // Results next to an exact value are rounded before any stage.
            if (stats.evaluations == 0) continue;
            EXPECT_NE(stats.decided_at, 0) << e.fn << " of " << decima_test::show(e.operands[0]);
            EXPECT_LE(stats.decided_at, kHardCaseBound) << e.fn << " of " << decima_test::show(e.operands[0]);
            worst[e.fn] = std::max(worst[e.fn], stats.decided_at);
            ++count[e.fn];
        }
    }
    for (const auto& [fn, digits] : worst) {
        std::printf("%-5s %4d calls, the worst decided at %d digits\n", fn.c_str(), count[fn],
                    digits);
    }
}

}  // namespace
}  // namespace decima::internal::cr::circular
