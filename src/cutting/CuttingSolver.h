#pragma once

#include <QString>

#include <vector>

namespace cutting {

// One cutting-stock problem of one item (one diameter and kind of bar). Lengths are whole millimetres.

// A length bars come in. Bought bars are as many as needed; a kept offcut (remnant) has a count.
struct StockLength
{
    int length = 0;
    int available = -1; // -1: as many as needed
};

// Pieces of one length still to cut.
struct Demand
{
    int length = 0;
    int count = 0;
};

// Every cut takes `cutAllowance` mm besides the piece (the saw's width); the piece that ends at the
// bar's end needs no cut of its own.
struct SolverOptions
{
    int cutAllowance = 0;
    int nodeLimit = 2000;  // of the integer search, so that a run is repeatable
    int maxColumns = 5000; // patterns the generation may add before it stops early
};

// `count` bars of stock `stock` are cut into `pieces` (indices into the demand list, one entry per
// piece, in cutting order); `offcut` is what is left of each such bar.
struct CutPattern
{
    int stock = 0;
    int count = 0;
    std::vector<int> pieces;
    int offcut = 0;
};

struct Solution
{
    std::vector<CutPattern> patterns;
    // A valid lower bound on the stock length any plan consumes (mm), also when the search stopped early.
    double lowerBound = 0;
    long long consumed = 0; // stock length the patterns use (mm)
    int bars = 0;           // sum of the patterns' counts
    int cuts = 0;
    QString method;
};

// Every demand's length must fit in at least one stock length that is available (the caller leaves
// out longer pieces); otherwise std::invalid_argument. Every piece is in exactly one pattern, no
// pattern is longer than its stock, and no stock is used more often than it is available.
//
// The floor: longest piece first into the first bar it fits (remnants before new bars, shorter stock
// first), a new bar of the shortest stock that takes it when none does.
Solution firstFitDecreasing(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                            const SolverOptions &options = {});

// The least stock length consumed, then the fewest cuts; never worse than firstFitDecreasing.
Solution solve(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
               const SolverOptions &options = {});

// Consumed length of a pattern set and whether it is a valid answer to the problem (used by tests and
// the benchmark; an empty string when valid, else what is wrong).
QString checkSolution(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                      const SolverOptions &options, const Solution &solution);

} // namespace cutting
