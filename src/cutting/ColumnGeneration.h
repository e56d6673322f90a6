#pragma once

#include "cutting/CuttingSolver.h"

#include <utility>
#include <vector>

namespace cutting::detail {

// The problem with pieces of one length merged into one type.
struct Instance
{
    std::vector<StockLength> stock;
    std::vector<int> typeLength;
    std::vector<int> typeCount;
    int cutAllowance = 0;
};

// One way to cut a bar of `stock`: copies per type, by type.
struct Column
{
    int stock = 0;
    std::vector<std::pair<int, int>> pieces;

    bool operator<(const Column &o) const { return stock != o.stock ? stock < o.stock : pieces < o.pieces; }
    bool operator==(const Column &o) const = default;
};

using Plan = std::vector<std::pair<Column, int>>; // columns and how many bars each

struct GenerationResult
{
    Plan plan;             // covers every piece at least once, within the counted stock; empty on failure
    double lowerBound = 0; // mm, valid for any plan even when the generation stopped early
    bool converged = false;
    int columns = 0;
};

// The LP relaxation over patterns grown by pricing, then an integer plan over the patterns found.
// `start` is a plan that covers the demand (first fit decreasing): its patterns seed the LP and it is
// the incumbent the integer search starts from.
GenerationResult planByColumnGeneration(const Instance &instance, const SolverOptions &options,
                                        const Plan &start);

} // namespace cutting::detail
