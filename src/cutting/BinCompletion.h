#pragma once

#include "cutting/ColumnGeneration.h"

#include <optional>

namespace cutting::detail {

// A plan of exactly `bars` bars of stock `stock` (bought, as many as needed), found by depth-first
// search: each bar is completed around the longest piece left, its fillings tried fullest first, and
// the waste all the bars may leave together prunes the search. It finds the tight plans (every bar
// filled to the end) that rounding and value correction miss. Gives up after `visitLimit` steps, so
// a run is repeatable.
std::optional<Plan> binCompletion(const Instance &instance, int stock, int bars, long long visitLimit);

} // namespace cutting::detail
