// "Did you mean" for unknown names.
#ifndef DECIMA_CALC_SUGGEST_H
#define DECIMA_CALC_SUGGEST_H

#include <optional>
#include <span>
#include <string_view>

namespace decima_calc {

// The candidate closest to `name` by edit distance (insertions, deletions,
// substitutions and swaps of neighbours, letters compared without case),
// when it is close enough to be a slip: at most 1 edit for names of 3 or 4
// characters, 2 for longer ones, none for shorter ones (but a difference of
// case alone always counts). The first of equally close candidates wins;
// names longer than 64 characters get no suggestion.
std::optional<std::string_view> closest_name(std::string_view name, std::span<const std::string_view> candidates);

}  // namespace decima_calc

#endif
