#include "cutting/CuttingSolver.h"

#include <algorithm>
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
    return int(std::max<long long>(0, stockLength - used));
}

void checkFits(const std::vector<StockLength> &stock, const std::vector<Demand> &demand)
{
    for (const Demand &d : demand) {
        if (d.count <= 0)
            continue;
        if (d.length <= 0)
            throw std::invalid_argument("a piece without a length");
        const bool fits = std::any_of(stock.begin(), stock.end(), [&](const StockLength &s) {
            return s.available != 0 && s.length >= d.length;
        });
        if (!fits)
            throw std::invalid_argument("a piece longer than every stock length");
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
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return demand[a].length > demand[b].length; });

    // New bars: remnants (counted stock) first, then bought lengths, each the shorter first.
    std::vector<int> newBarOrder(stock.size());
    std::iota(newBarOrder.begin(), newBarOrder.end(), 0);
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
        auto open = std::find_if(bars.begin(), bars.end(), [&](const OpenBar &b) { return b.room >= need; });
        if (open == bars.end()) {
            int chosen = -1;
            for (int s : newBarOrder) {
                if (left[s] == 0 || widened(stock[s].length, options) < need)
                    continue;
                chosen = s;
                break;
            }
            if (chosen < 0)
                throw std::invalid_argument("not enough stock for every piece");
            if (left[chosen] > 0)
                --left[chosen];
            bars.push_back({chosen, widened(stock[chosen].length, options), {}});
            open = bars.end() - 1;
        }
        open->room -= need;
        open->pieces.push_back(piece);
    }

    // Bars cut alike make one pattern.
    std::map<std::pair<int, std::vector<int>>, int> alike;
    std::vector<std::pair<int, std::vector<int>>> firstSeen;
    for (const OpenBar &b : bars) {
        auto key = std::make_pair(b.stock, b.pieces);
        if (alike[key]++ == 0)
            firstSeen.push_back(key);
    }
    Solution solution;
    solution.method = u"first fit decreasing"_s;
    long long total = 0;
    for (const auto &key : firstSeen) {
        CutPattern p;
        p.stock = key.first;
        p.pieces = key.second;
        p.count = alike[key];
        p.offcut = offcutOf(stock[p.stock].length, p.pieces, demand, options);
        solution.patterns.push_back(std::move(p));
    }
    for (const CutPattern &p : solution.patterns) {
        solution.consumed += (long long)stock[p.stock].length * p.count;
        solution.bars += p.count;
        solution.cuts += (int(p.pieces.size()) - (p.offcut == 0 ? 1 : 0)) * p.count;
        for (int piece : p.pieces)
            total += (long long)demand[piece].length * p.count;
    }
    // Without a better bound, what the pieces themselves measure.
    solution.lowerBound = double(total);
    return solution;
}

Solution solve(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
               const SolverOptions &options)
{
    return firstFitDecreasing(stock, demand, options);
}

QString checkSolution(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                      const SolverOptions &options, const Solution &solution)
{
    std::vector<long long> cut(demand.size(), 0);
    std::vector<long long> used(stock.size(), 0);
    long long consumed = 0;
    for (const CutPattern &p : solution.patterns) {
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
    for (size_t i = 0; i < demand.size(); ++i)
        if (cut[i] != std::max(0, demand[i].count))
            return u"%1 pieces of %2 mm cut, %3 wanted"_s.arg(cut[i])
                .arg(demand[i].length)
                .arg(demand[i].count);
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
