#pragma once

#include "cutting/ColumnGeneration.h"

namespace cutting::detail {

// Sequential value correction: a plan built one pattern at a time, each pattern the most valuable cut
// of one bar that the pieces still wanted allow, used as often as they allow. After each pass the
// value of a length moves towards what the bars it went into really cost (a piece that ended in a
// wasteful bar is worth more next time, so it is packed while there is still choice). Good at the
// last few bars, where rounding the LP leaves an awkward rest.
//
// Passes stop when a plan of `target` mm is found or after `workLimit` knapsack cells, so a run is
// repeatable (no clock). Returns the shortest plan found, empty when none covers the demand.
Plan valueCorrection(const Instance &instance, long long target, long long workLimit);

} // namespace cutting::detail
