/*
 * Searches depth-first for a way to cut all pieces from at most a given number of bars of one
 * stock length. place fills one bar at a time around the longest type still left, trying the
 * candidates from fillings with the least waste first and undoing each that leads nowhere. All
 * bars share one allowance of waste, the slack, and one count of visits. An empty result does not
 * prove that no plan exists, since the visit limit and the caps on fillings cut the search short.
 */
#include "cutting/BinCompletion.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace cutting::detail {

namespace {

constexpr int FillingsPerBar = 48; // the fullest fillings tried for one bar

struct Search
{
    explicit Search(const Instance &instance) : in(instance) {}

    const Instance &in;
    int stock = 0;
    int capacity = 0;
    std::vector<int> order;   // types, longest first
    std::vector<int> widthOf; // by type: the piece with its cut
    std::vector<int> left;    // by type
    long long visits = 0;
    long long visitLimit = 0;
    std::vector<std::vector<std::pair<int, int>>> bars; // the plan so far, one filling per bar

    bool exhausted() const { return visits >= visitLimit; }

    // Fillings of a bar that holds one piece of type `first`, with no more waste than `slack`.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> fillings(int first, long long slack)
    {
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> found; // waste, pieces
        std::vector<std::pair<int, int>> chosen{{first, 1}};
        // The first piece is already in the bar, so the search must not count it; it is given back
        // before returning.
        --left[first];
        // Longer types are used up by now, since place picks the first type with pieces left.
        // Starting at that type itself lets more copies of it join.
        const int start = int(std::find(order.begin(), order.end(), first) - order.begin());
        std::vector<long long> restWidth(order.size() + 1, 0); // what the types from i on could add
        for (int i = int(order.size()) - 1; i >= 0; --i)
            restWidth[i] = restWidth[i + 1] + (long long)left[order[i]] * widthOf[order[i]];
        // This limit is per call, while visits adds up over the whole search.
        int budget = 4000;
        auto dfs = [&](auto &&self, int from, int room) -> void {
            if (--budget < 0 || exhausted())
                return;
            ++visits;
            // A filling within the slack is recorded even when more pieces would fit; the search
            // then goes on to fuller ones.
            if (room <= slack) {
                found.emplace_back(room, chosen);
                if (room == 0)
                    return;
            }
            // With room 500, 300 still to add and slack 100, at least 200 would be wasted, so the
            // branch ends.
            if (room - restWidth[from] > slack)
                return; // even every piece left would not fill it enough
            for (int i = from; i < int(order.size()); ++i) {
                const int t = order[i];
                if (left[t] == 0 || widthOf[t] > room)
                    continue;
                const int most = std::min(left[t], room / widthOf[t]);
                for (int k = most; k >= 1; --k) {
                    chosen.emplace_back(t, k);
                    // Going on from i + 1 fixes the count of type t, so each combination comes up
                    // once.
                    self(self, i + 1, room - k * widthOf[t]);
                    chosen.pop_back();
                }
            }
        };
        dfs(dfs, start, capacity - widthOf[first]);
        ++left[first];
        std::stable_sort(found.begin(), found.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        if (found.size() > FillingsPerBar)
            found.resize(FillingsPerBar);
        return found;
    }

    bool place(int barsLeft, long long slack)
    {
        int first = -1;
        for (int t : order)
            if (left[t] > 0) {
                first = t;
                break;
            }
        if (first < 0)
            return true;
        if (barsLeft == 0 || exhausted())
            return false;
        for (auto &[waste, pieces] : fillings(first, slack)) {
            for (auto [t, k] : pieces)
                left[t] -= k;
            bars.push_back(pieces);
            // Recorded fillings waste no more than the slack, so what is passed on never falls
            // below zero.
            if (place(barsLeft - 1, slack - waste))
                return true;
            bars.pop_back();
            for (auto [t, k] : pieces)
                left[t] += k;
            if (exhausted())
                return false;
        }
        return false;
    }
};

} // namespace

std::optional<Plan> binCompletion(const Instance &in, int stock, int bars, long long visitLimit)
{
    Search s(in);
    s.stock = stock;
    // The last piece needs no cut after it, so the bar gets one allowance as well. With allowance
    // 5, pieces of 5995 and 6000 count 6000 + 6005 = 12005, just filling a 12000 bar.
    s.capacity = in.stock[stock].length + in.cutAllowance;
    s.visitLimit = visitLimit;
    s.left = in.typeCount;
    long long total = 0;
    for (size_t t = 0; t < in.typeLength.size(); ++t) {
        s.widthOf.push_back(in.typeLength[t] + in.cutAllowance);
        if (s.widthOf[t] > s.capacity && in.typeCount[t] > 0)
            return std::nullopt;
        total += (long long)in.typeCount[t] * s.widthOf[t];
    }
    // The total waste the plan may have; below zero, the pieces cannot fit whatever their
    // arrangement.
    const long long slack = (long long)bars * s.capacity - total;
    if (slack < 0)
        return std::nullopt;
    s.order.resize(in.typeLength.size());
    std::iota(s.order.begin(), s.order.end(), 0);
    std::stable_sort(s.order.begin(), s.order.end(),
                     [&](int a, int b) { return s.widthOf[a] > s.widthOf[b]; });
    if (!s.place(bars, slack))
        return std::nullopt;
    std::map<Column, int> counted;
    for (const auto &pieces : s.bars) {
        std::map<int, int> copies; // a type may be both the first piece and among the rest
        for (auto [t, k] : pieces)
            copies[t] += k;
        // The map orders the pieces by type, so bars with the same contents give equal columns and
        // are counted together.
        ++counted[Column{stock, {copies.begin(), copies.end()}}];
    }
    return Plan(counted.begin(), counted.end());
}

} // namespace cutting::detail
