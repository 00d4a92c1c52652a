/*
 * Measures the CPU time per call of each row on each side that has a loop, and computes quantiles
 * of samples. time_rows() and time_hard_cases() differ only in how they stage operands and share
 * time_items(), which first sizes the samples and then repeats the measurements in random order.
 * Items share the workspace's staging arrays, so each must be staged right before its loops run.
 */
#include "timing.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace decima_bench {

namespace {

// Counts the time this thread spends on a CPU, so periods when it is scheduled out are left out.
double cpu_ns() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

double time_loop(Loop loop, const Context& c, std::size_t operands, std::size_t passes) {
    const double start = cpu_ns();
    loop(c, operands, passes);
    return cpu_ns() - start;
}

template <class T>
void shuffle(std::vector<T>& v, Random& random) {
    // Fisher-Yates: position i - 1 swaps with one of the first i, itself included, which makes
    // every order equally likely up to the generator's small bias.
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[random.below(i)]);
}

constexpr Side kSides[] = {Side::decima, Side::mpfr, Side::boost};

}  // namespace

const char* side_name(Side side) {
    switch (side) {
        case Side::decima: return "decima";
        case Side::mpfr: return "mpfr";
        case Side::boost: return "boost";
    }
    return "?";
}

Loop loop_of(const Row& row, Side side) {
    switch (side) {
        case Side::decima: return row.decima;
        case Side::mpfr: return row.mpfr;
        case Side::boost: return row.boost_loop;
    }
    return nullptr;
}

namespace {

// The timings of items 0 .. count - 1, item r on the row rows[r] with its
// operands staged by stage(r, order).
template <class Stage>
std::vector<Timing> time_items(const std::vector<const Row*>& rows, std::size_t n, const TimingPlan& plan, Stage stage) {
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);

    // The timings of item r are first[r] .. first[r + 1] - 1.
    std::vector<Timing> timings;
    std::vector<std::size_t> first;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        first.push_back(timings.size());
        const Context c = stage(r, order);
        for (const Side side : kSides) {
            const Loop loop = loop_of(*rows[r], side);
            // A side without the function has a null loop and gets no timing, so an item may have
            // fewer timings than there are sides.
            if (!loop) continue;
            // An untimed pass over the first operands binds the lazy symbols
            // and fills the libraries' constant caches; a timed one estimates
            // the time of a pass over the pool.
            const std::size_t warm = std::min(n, kSmallOperands);
            loop(c, warm, 1);
            // The short pass is scaled up to n operands; the floor of 1 ns keeps the division
            // below from meeting zero. If 256 calls take 25600 ns, a pass over 32768 takes 3276800
            // ns, and a minimum sample of 10000000 ns needs ceil(3.05) = 4 passes.
            const double pass_ns = std::max(1.0, time_loop(loop, c, warm, 1)) * static_cast<double>(n) / static_cast<double>(warm);
            const auto passes = static_cast<std::size_t>(std::max(1.0, std::ceil(plan.min_sample_ns / pass_ns)));
            timings.push_back({r, rows[r], side, passes, {}});
        }
    }
    // The closing bound gives the last item an end as well, so first[r + 1] exists for every r.
    first.push_back(timings.size());

    Random random(plan.seed);
    std::vector<std::size_t> row_order(rows.size());
    std::iota(row_order.begin(), row_order.end(), std::size_t{0});
    std::vector<std::size_t> side_order;
    for (std::size_t repetition = 0; repetition < plan.repetitions; ++repetition) {
        // The order is shuffled further from its last state, and all rows of a repetition share
        // it. Without shuffling it stays 0 .. n - 1.
        if (plan.shuffled) shuffle(order, random);
        shuffle(row_order, random);
        for (const std::size_t r : row_order) {
            // Staged once for all sides of the row, so they are timed on the same operands in the
            // same order.
            const Context c = stage(r, order);
            side_order.resize(first[r + 1] - first[r]);
            // Holds indices into timings, not sides, so sides without a loop do not appear.
            std::iota(side_order.begin(), side_order.end(), first[r]);
            shuffle(side_order, random);
            for (const std::size_t t : side_order) {
                Timing& timing = timings[t];
                const double ns = time_loop(loop_of(*timing.row, timing.side), c, n, timing.passes);
                // Divided by the calls made, so samples with different pass counts compare
                // directly.
                timing.ns.push_back(ns / static_cast<double>(n * timing.passes));
            }
        }
    }
    return timings;
}

}  // namespace

std::vector<Timing> time_rows(Workspace& workspace, const std::vector<const Row*>& rows, const TimingPlan& plan) {
    return time_items(rows, workspace.operands(), plan,
                      [&](std::size_t r, std::span<const std::uint32_t> order) { return workspace.stage(*rows[r]->c, order); });
}

std::vector<Timing> time_hard_cases(Workspace& workspace, const std::vector<HardCase>& cases, const TimingPlan& plan) {
    std::vector<const Row*> rows;
    for (const HardCase& h : cases) rows.push_back(h.row);
    const std::size_t n = workspace.operands();
    // The order is ignored because all n slots hold the same operands.
    return time_items(rows, n, plan, [&](std::size_t r, std::span<const std::uint32_t>) {
        return workspace.stage_entry(*cases[r].row->c, *cases[r].entry, n, cases[r].mode);
    });
}

// Interpolates linearly between neighbouring sorted samples, for q in [0, 1]. For 10, 20, 40, 80
// and q = 0.5, at is 1.5 and the result 20 + 0.5 * 20 = 30. The samples come by value, so sorting
// leaves the caller's order alone; no samples give NaN.
double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return NAN;
    std::sort(samples.begin(), samples.end());
    const double at = q * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (at - static_cast<double>(below)) * (samples[above] - samples[below]);
}

}  // namespace decima_bench
