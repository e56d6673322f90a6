/*
 * Turns a list of wanted pieces into cutting patterns and can verify such a plan. solve first runs
 * firstFitDecreasing, which rejects unusable input and gives a plan to fall back on. It then
 * merges demand entries of equal length into types, starts the column generation from that plan
 * and keeps the better of the two results. Both planners list single bars, group equal ones and
 * only then let settle derive offcuts and totals. Patterns refer to stock and demand by index, so
 * checkSolution needs the same vectors in the same order.
 */
#include "cutting/CuttingSolver.h"

#include "cutting/ColumnGeneration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace cutting {

namespace {

// With the allowance added to every piece and to the bar, a bar holds pieces whose widened lengths sum
// to at most its own widened length: the last piece then needs no cut of its own.
long long widened(int length, const SolverOptions &options)
{
    // The cast comes before the addition, so the sum is made in 64 bits. With an allowance of 5, a
    // 6000 bar offers 6005, and pieces of 2997 and 2998 need 3002 + 3003 = 6005: they just fit.
    return (long long)length + options.cutAllowance;
}

struct OpenBar
{
    int stock = 0;
    long long room = 0; // widened length still free
    std::vector<int> pieces;
};

int offcutOf(int stockLength, const std::vector<int> &pieces, const std::vector<Demand> &demand,
             const SolverOptions &options)
{
    long long used = 0;
    for (int p : pieces)
        used += widened(demand[p].length, options);
    // A full bar can come out below zero, because the last piece is charged for a cut it does not
    // need: pieces using 6005 of a 6000 bar give -5, which becomes 0.
    return int(std::max<long long>(0, stockLength - used));
}

void checkFits(const std::vector<StockLength> &stock, const std::vector<Demand> &demand)
{
    for (const Demand &d : demand) {
        // Entries with nothing wanted are skipped before the length test, so they may have any
        // length.
        if (d.count <= 0)
            continue;
        if (d.length <= 0)
            throw std::invalid_argument("a piece without a length");
        // Plain lengths suffice here, since the allowance would be added to both sides. An
        // `available` of 0 rules a stock out, while -1 passes as unlimited.
        const bool fits = std::any_of(stock.begin(), stock.end(), [&](const StockLength &s) {
            return s.available != 0 && s.length >= d.length;
        });
        if (!fits)
            throw std::invalid_argument("a piece longer than every stock length");
    }
}

// Offcuts and the totals from the patterns.
void settle(Solution &solution, const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
            const SolverOptions &options)
{
    solution.consumed = 0;
    solution.bars = 0;
    solution.cuts = 0;
    for (CutPattern &p : solution.patterns) {
        p.offcut = offcutOf(stock[p.stock].length, p.pieces, demand, options);
        solution.consumed += (long long)stock[p.stock].length * p.count;
        solution.bars += p.count;
        // Each piece costs one cut, less one when nothing is left over: three pieces take three
        // cuts per bar with an offcut of 40, but two with an offcut of 0.
        solution.cuts += (int(p.pieces.size()) - (p.offcut == 0 ? 1 : 0)) * p.count;
    }
}

// Bars cut alike make one pattern, in the order first seen.
void groupBars(Solution &solution, const std::vector<std::pair<int, std::vector<int>>> &bars)
{
    // The piece order is part of the key, so bars count as alike only when their pieces are listed
    // in the same order. The map iterates in key order, which is why firstSeen keeps the order
    // separately.
    std::map<std::pair<int, std::vector<int>>, int> alike;
    std::vector<std::pair<int, std::vector<int>>> firstSeen;
    for (const auto &bar : bars)
        if (alike[bar]++ == 0)
            firstSeen.push_back(bar);
    for (const auto &key : firstSeen) {
        CutPattern p;
        p.stock = key.first;
        p.pieces = key.second;
        p.count = alike[key];
        solution.patterns.push_back(std::move(p));
    }
}

} // namespace

Solution firstFitDecreasing(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                            const SolverOptions &options)
{
    checkFits(stock, demand);
    std::vector<int> order; // one entry per piece, longest first
    for (int i = 0; i < int(demand.size()); ++i)
        for (int n = 0; n < demand[i].count; ++n)
            order.push_back(i);
    // Stability keeps pieces of equal length in demand order, so bars filled the same way list the
    // same indices and can be grouped.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return demand[a].length > demand[b].length; });

    // New bars: remnants (counted stock) first, then bought lengths, each the shorter first.
    std::vector<int> newBarOrder(stock.size());
    std::iota(newBarOrder.begin(), newBarOrder.end(), 0);
    // For example, unlimited 12000 and 6000 with two remnants of 7000 are tried as 7000, 6000,
    // 12000.
    std::stable_sort(newBarOrder.begin(), newBarOrder.end(), [&](int a, int b) {
        const bool ra = stock[a].available >= 0, rb = stock[b].available >= 0;
        if (ra != rb)
            return ra;
        return stock[a].length < stock[b].length;
    });
    std::vector<int> left(stock.size());
    for (size_t s = 0; s < stock.size(); ++s)
        left[s] = stock[s].available;

    std::vector<OpenBar> bars;
    for (int piece : order) {
        const long long need = widened(demand[piece].length, options);
        // Open bars are searched from the oldest on, and none is ever closed, so a short piece can
        // still fill a gap left early.
        auto open = std::find_if(bars.begin(), bars.end(), [&](const OpenBar &b) { return b.room >= need; });
        if (open == bars.end()) {
            int chosen = -1;
            for (int s : newBarOrder) {
                // Only counted stock can reach 0 here; -1 is never decremented below and so stays
                // unlimited.
                if (left[s] == 0 || widened(stock[s].length, options) < need)
                    continue;
                chosen = s;
                break;
            }
            // checkFits has shown that some stock is long enough for each piece, but counted bars
            // can still run out on the way.
            if (chosen < 0)
                throw std::invalid_argument("not enough stock for every piece");
            if (left[chosen] > 0)
                --left[chosen];
            bars.push_back({chosen, widened(stock[chosen].length, options), {}});
            // push_back may move the bars in memory, so the iterator has to be taken afresh.
            open = bars.end() - 1;
        }
        open->room -= need;
        open->pieces.push_back(piece);
    }

    std::vector<std::pair<int, std::vector<int>>> cut;
    cut.reserve(bars.size());
    for (const OpenBar &b : bars)
        cut.emplace_back(b.stock, b.pieces);
    Solution solution;
    solution.method = u"first fit decreasing"_s;
    groupBars(solution, cut);
    settle(solution, stock, demand, options);
    long long total = 0;
    for (const Demand &d : demand)
        total += (long long)d.length * std::max(0, d.count);
    // Without a better bound, what the pieces themselves measure.
    solution.lowerBound = double(total);
    return solution;
}

namespace {

// The plan's bars with surplus pieces dropped (the LP covers a length at least as often as wanted),
// each piece given to a demand entry, longest first in every bar.
Solution fromPlan(const detail::Instance &in, const detail::Plan &plan, const std::vector<int> &typeOf,
                  const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                  const SolverOptions &options)
{
    const int types = int(in.typeLength.size());
    std::vector<std::pair<int, std::vector<int>>> bars; // stock, copies per type
    std::vector<long long> surplus(types);
    // Starting from minus the wanted count leaves the excess once the plan is added: 5 wanted and
    // two bars with 3 each give -5 + 6 = 1.
    for (int t = 0; t < types; ++t)
        surplus[t] = -in.typeCount[t];
    for (const auto &[column, n] : plan) {
        std::vector<int> copies(types, 0);
        for (auto [type, k] : column.pieces) {
            copies[type] = k;
            surplus[type] += (long long)k * n;
        }
        for (int i = 0; i < n; ++i)
            bars.emplace_back(column.stock, copies);
    }
    // Surplus is taken from the last bars first, which gives those a chance to become empty and be
    // left out below.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
        for (int t = 0; t < types; ++t) {
            const long long drop = std::min<long long>(surplus[t], it->second[t]);
            if (drop > 0) {
                it->second[t] -= int(drop);
                surplus[t] -= drop;
            }
        }

    // Pieces of a type go to its demand entries in their order.
    std::vector<std::vector<int>> queue(types);
    for (int i = 0; i < int(demand.size()); ++i)
        if (typeOf[i] >= 0)
            for (int k = 0; k < demand[i].count; ++k)
                queue[typeOf[i]].push_back(i);
    // Position of the next unassigned piece in each queue. Once the surplus is dropped no type is
    // cut more often than wanted, so it can't run past the queue's end, provided typeCount was
    // summed from the same demand.
    std::vector<size_t> next(types, 0);
    std::vector<int> longestFirst(types);
    std::iota(longestFirst.begin(), longestFirst.end(), 0);
    std::sort(longestFirst.begin(), longestFirst.end(),
              [&](int a, int b) { return in.typeLength[a] > in.typeLength[b]; });

    std::vector<std::pair<int, std::vector<int>>> cut;
    for (const auto &[s, copies] : bars) {
        std::vector<int> pieces;
        for (int t : longestFirst)
            for (int k = 0; k < copies[t]; ++k)
                pieces.push_back(queue[t][next[t]++]);
        if (!pieces.empty()) // a bar left with nothing to cut is not taken at all
            cut.emplace_back(s, std::move(pieces));
    }
    Solution solution;
    groupBars(solution, cut);
    settle(solution, stock, demand, options);
    return solution;
}

// What no plan can consume less than, from the pieces alone: each bar holds at most its own length of
// pieces and, with every piece widened by the allowance, at most its length plus one allowance.
double lengthBound(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                   const SolverOptions &options)
{
    long long raw = 0, wide = 0;
    for (const Demand &d : demand) {
        if (d.count <= 0)
            continue;
        raw += (long long)d.length * d.count;
        wide += widened(d.length, options) * d.count;
    }
    // The smallest length-to-widened-length ratio holds for any mix of bars. With an allowance of
    // 5 and only 6000 bars, three pieces of 2000 give 6015 * 6000 / 6005, about 6010, so one bar
    // is shown not to be enough, which the raw sum of 6000 would miss.
    double ratio = 1.0;
    for (const StockLength &s : stock)
        if (s.available != 0 && s.length > 0)
            ratio = std::min(ratio, double(s.length) / double(widened(s.length, options)));
    return std::max(double(raw), double(wide) * ratio);
}

} // namespace

Solution solve(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
               const SolverOptions &options)
{
    // This must come first: it throws for input that can't be cut, before the search begins.
    Solution floorPlan = firstFitDecreasing(stock, demand, options);

    detail::Instance in;
    in.stock = stock;
    in.cutAllowance = options.cutAllowance;
    std::map<int, int> typeByLength;
    // -1 marks entries with nothing wanted; fromPlan skips them.
    std::vector<int> typeOf(demand.size(), -1);
    for (size_t i = 0; i < demand.size(); ++i) {
        if (demand[i].count <= 0)
            continue;
        // The current size is the index a new type is about to get; for a length seen before,
        // emplace changes nothing and returns the existing index.
        auto [it, isNew] = typeByLength.emplace(demand[i].length, int(in.typeLength.size()));
        if (isNew) {
            in.typeLength.push_back(demand[i].length);
            in.typeCount.push_back(0);
        }
        typeOf[i] = it->second;
        in.typeCount[it->second] += demand[i].count;
    }
    if (in.typeLength.empty())
        return floorPlan;

    // The same plan in terms of types: pieces from different demand entries of one length are
    // counted together. Every piece has a type, because firstFitDecreasing takes none from an
    // entry without a positive count.
    detail::Plan start;
    for (const CutPattern &p : floorPlan.patterns) {
        std::map<int, int> copies;
        for (int piece : p.pieces)
            ++copies[typeOf[piece]];
        start.emplace_back(detail::Column{p.stock, {copies.begin(), copies.end()}}, p.count);
    }
    const detail::GenerationResult generated = detail::planByColumnGeneration(in, options, start);

    Solution best = std::move(floorPlan);
    if (!generated.plan.empty()) {
        Solution planned = fromPlan(in, generated.plan, typeOf, stock, demand, options);
        planned.method = generated.converged ? u"column generation"_s : u"column generation, stopped early"_s;
        // On equal consumption and equal cuts the first-fit plan stays, so the result never
        // consumes more than it.
        if (planned.consumed < best.consumed ||
            (planned.consumed == best.consumed && planned.cuts < best.cuts))
            best = std::move(planned);
    }

    // The LP's bound loses a hair for its rounding errors; what is consumed is a sum of stock lengths,
    // so a multiple of what they share, and the bound rounds up to one.
    double bound = std::max(lengthBound(stock, demand, options), generated.lowerBound * (1 - 1e-9) - 1e-6);
    // gcd(0, x) is x, so 0 is a neutral start. Stock of 12000 and 14000 shares 2000, and a bound
    // of 25001 rises to 26000. The 1e-6 taken off keeps a bound such as 24000.0001 at 24000
    // instead of lifting it a whole unit.
    int unit = 0;
    for (const StockLength &s : stock)
        if (s.available != 0)
            unit = std::gcd(unit, s.length);
    if (unit > 0)
        bound = std::ceil(bound / unit - 1e-6) * unit;
    best.lowerBound = bound;
    return best;
}

QString checkSolution(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                      const SolverOptions &options, const Solution &solution)
{
    // Everything compared below is recomputed from the patterns, and the first mismatch found is
    // returned.
    std::vector<long long> cut(demand.size(), 0);
    std::vector<long long> used(stock.size(), 0);
    long long consumed = 0;
    for (const CutPattern &p : solution.patterns) {
        // Indices are tested before they are used to read `stock`, and likewise for pieces below.
        if (p.stock < 0 || p.stock >= int(stock.size()))
            return u"a pattern of unknown stock"_s;
        if (p.count <= 0)
            return u"a pattern used %1 times"_s.arg(p.count);
        long long widenedSum = 0;
        for (int piece : p.pieces) {
            if (piece < 0 || piece >= int(demand.size()))
                return u"a piece of unknown length"_s;
            widenedSum += widened(demand[piece].length, options);
            cut[piece] += p.count;
        }
        if (widenedSum > widened(stock[p.stock].length, options))
            return u"a pattern longer than its stock (%1 mm)"_s.arg(stock[p.stock].length);
        if (p.offcut != offcutOf(stock[p.stock].length, p.pieces, demand, options))
            return u"a pattern's offcut is %1, not %2"_s.arg(p.offcut).arg(
                offcutOf(stock[p.stock].length, p.pieces, demand, options));
        used[p.stock] += p.count;
        consumed += (long long)stock[p.stock].length * p.count;
    }
    // Counts are compared per demand entry, not per length, so two entries of equal length must
    // each get their own pieces.
    for (size_t i = 0; i < demand.size(); ++i)
        if (cut[i] != std::max(0, demand[i].count))
            return u"%1 pieces of %2 mm cut, %3 wanted"_s.arg(cut[i])
                .arg(demand[i].length)
                .arg(demand[i].count);
    // Use is summed over all patterns first, since several may draw on the same stock.
    for (size_t s = 0; s < stock.size(); ++s)
        if (stock[s].available >= 0 && used[s] > stock[s].available)
            return u"%1 bars of %2 mm used, %3 there"_s.arg(used[s])
                .arg(stock[s].length)
                .arg(stock[s].available);
    if (consumed != solution.consumed)
        return u"consumed %1 mm, not %2"_s.arg(consumed).arg(solution.consumed);
    if (solution.lowerBound > double(consumed) + 1e-6)
        return u"the lower bound %1 is above the plan's %2"_s.arg(solution.lowerBound).arg(consumed);
    return {};
}

} // namespace cutting
