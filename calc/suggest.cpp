/*
 * Finds the likeliest intended name for a mistyped one: closest_name drops candidates by length,
 * scores the rest with edit_distance and keeps the nearest within a limit set by the name's
 * length.
 */
#include "suggest.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace decima_calc {
namespace {

// Also the capacity of the rows in edit_distance, so longer names must be rejected before calling
// it.
constexpr std::size_t kLongestName = 64;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Optimal string alignment distance of a and b, both at most kLongestName
// characters, compared without case.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    // Three rows of the dynamic programme: i - 2, i - 1 and i.
    std::array<std::array<std::size_t, kLongestName + 1>, 3> rows{};
    for (std::size_t j = 0; j <= b.size(); ++j) rows[1][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Row i lives in slot (i + 1) % 3, which is why the empty-prefix row above is slot 1.
        auto& row = rows[(i + 1) % 3];
        const auto& prev = rows[i % 3];
        const auto& prev2 = rows[(i + 2) % 3];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
            // A swap of neighbours extends the result from two rows back: "ab" to "ba" costs 1,
            // not 2.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1])) {
                row[j] = std::min(row[j], prev2[j - 2] + 1);
            }
        }
    }
    return rows[(a.size() + 1) % 3][b.size()];
}

}  // namespace

std::optional<std::string_view> closest_name(std::string_view name, std::span<const std::string_view> candidates) {
    if (name.size() > kLongestName) return std::nullopt;
    const std::size_t allowed = name.size() < 3 ? 0 : (name.size() <= 4 ? 1 : 2);
    std::optional<std::string_view> best;
    // Starting one past the limit makes the strict comparison below enforce it and keep the
    // earliest tie.
    std::size_t best_distance = allowed + 1;
    for (const std::string_view candidate : candidates) {
        if (candidate.size() > kLongestName || candidate == name) continue;
        const std::size_t gap = candidate.size() > name.size() ? candidate.size() - name.size() : name.size() - candidate.size();
        // The distance is never below the length gap.
        if (gap > allowed) continue;
        const std::size_t d = edit_distance(name, candidate);
        if (d < best_distance) {
            best = candidate;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace decima_calc
