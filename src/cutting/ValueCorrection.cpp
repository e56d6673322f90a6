#include "cutting/ValueCorrection.h"

#include "cutting/Knapsack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace cutting::detail {

namespace {

constexpr double Noise = 0.01; // of a value, each pass after the first

long long lengthOf(const Instance &in, const Plan &plan)
{
    long long total = 0;
    for (const auto &[c, n] : plan)
        total += (long long)in.stock[c.stock].length * n;
    return total;
}

// One pass with the given values; empty when the stock runs out before the pieces do.
Plan onePass(const Instance &in, const std::vector<double> &value, std::vector<double> &observed,
             std::vector<double> &weight, long long &work)
{
    const int types = int(in.typeLength.size());
    std::vector<int> wanted = in.typeCount;
    std::vector<int> left(in.stock.size());
    int maxCapacity = 0;
    for (size_t s = 0; s < in.stock.size(); ++s) {
        left[s] = in.stock[s].available;
        if (left[s] != 0)
            maxCapacity = std::max(maxCapacity, in.stock[s].length + in.cutAllowance);
    }
    std::fill(observed.begin(), observed.end(), 0.0);
    std::fill(weight.begin(), weight.end(), 0.0);
    std::map<Column, int> plan;
    std::vector<KnapsackItem> items(types);
    while (std::any_of(wanted.begin(), wanted.end(), [](int w) { return w > 0; })) {
        for (int t = 0; t < types; ++t)
            items[t] = {in.typeLength[t] + in.cutAllowance, wanted[t], value[t]};
        const BoundedKnapsack knapsack(items, maxCapacity);
        work += (long long)types * (maxCapacity / 10 + 1);
        // The stock whose bar the best cut fills best, for what it costs.
        int chosen = -1;
        double bestRatio = 0;
        for (size_t s = 0; s < in.stock.size(); ++s) {
            if (left[s] == 0)
                continue;
            const double ratio = knapsack.best(in.stock[s].length + in.cutAllowance) / in.stock[s].length;
            if (ratio > bestRatio + 1e-12) {
                bestRatio = ratio;
                chosen = int(s);
            }
        }
        if (chosen < 0)
            return {};
        const int capacity = in.stock[chosen].length + in.cutAllowance;
        const std::vector<int> copies = knapsack.selection(capacity);
        Column c;
        c.stock = chosen;
        int times = left[chosen] > 0 ? left[chosen] : std::numeric_limits<int>::max();
        long long used = 0;
        for (int t = 0; t < types; ++t) {
            if (copies[t] <= 0)
                continue;
            c.pieces.emplace_back(t, copies[t]);
            times = std::min(times, wanted[t] / copies[t]);
            used += (long long)copies[t] * (in.typeLength[t] + in.cutAllowance);
        }
        if (c.pieces.empty() || times <= 0)
            return {};
        for (auto [t, k] : c.pieces)
            wanted[t] -= k * times;
        if (left[chosen] > 0)
            left[chosen] -= times;
        plan[c] += times;
        // What each piece of this bar cost: its share of the bar, offcut included.
        // (Raised a little above the bar's share, so that waste weighs more than in proportion.)
        const double stretch = std::pow(double(capacity) / double(std::max<long long>(used, 1)), 1.02);
        for (auto [t, k] : c.pieces) {
            observed[t] += (in.typeLength[t] + in.cutAllowance) * stretch * k * times;
            weight[t] += double(k) * times;
        }
    }
    return Plan(plan.begin(), plan.end());
}

} // namespace

Plan valueCorrection(const Instance &in, long long target, long long workLimit)
{
    const int types = int(in.typeLength.size());
    std::vector<double> value(types), observed(types), weight(types);
    for (int t = 0; t < types; ++t)
        value[t] = in.typeLength[t] + in.cutAllowance;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    Plan best;
    long long bestLength = 0;
    long long work = 0;
    for (int pass = 1; work < workLimit; ++pass) {
        // A little noise breaks the ties between equally full bars differently each pass.
        std::vector<double> noisy = value;
        if (pass > 1)
            for (double &v : noisy)
                v *= 1 + Noise * (jitter(rng) - 0.5);
        Plan plan = onePass(in, noisy, observed, weight, work);
        if (plan.empty())
            break;
        const long long length = lengthOf(in, plan);
        if (best.empty() || length < bestLength) {
            best = std::move(plan);
            bestLength = length;
        }
        if (bestLength <= target)
            break;
        // Values move towards the observed cost, by less as the passes add up; a random share keeps
        // the passes from settling on one plan.
        const double share = std::min(1.0, (0.5 + jitter(rng)) / (pass + 1));
        for (int t = 0; t < types; ++t)
            if (weight[t] > 0)
                value[t] = (1 - share) * value[t] + share * observed[t] / weight[t];
    }
    return best;
}

} // namespace cutting::detail
