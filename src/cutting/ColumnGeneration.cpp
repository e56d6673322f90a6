#include "cutting/ColumnGeneration.h"

#include "cutting/BinCompletion.h"
#include "cutting/Knapsack.h"
#include "cutting/ValueCorrection.h"

#include <CbcModel.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

namespace cutting::detail {

namespace {

// Patterns a dive may add, per length of the order: enough to reach filled bars, bounded in time.
constexpr int DiveColumnsPerType = 3;
// Knapsack cells the value correction may spend when the plans so far miss the bound (about a second).
constexpr long long ValueCorrectionWork = 400'000'000;
// Steps the search for a tight plan may take (well under a second).
constexpr long long BinCompletionVisits = 20'000'000;

struct Rows
{
    int types = 0;
    std::vector<int> stockRow; // per stock: its availability row, -1 for bought stock
    int count = 0;
};

Rows rowsOf(const Instance &in)
{
    Rows r;
    r.types = int(in.typeLength.size());
    r.count = r.types;
    for (const StockLength &s : in.stock)
        r.stockRow.push_back(s.available >= 0 ? r.count++ : -1);
    return r;
}

// Bars of this column beyond which every piece of it is surplus.
double usefulCopies(const Instance &in, const Column &c)
{
    int most = 0;
    for (auto [type, copies] : c.pieces)
        most = std::max(most, (in.typeCount[type] + copies - 1) / copies);
    if (in.stock[c.stock].available >= 0)
        most = std::min(most, in.stock[c.stock].available);
    return most;
}

void columnEntries(const Rows &rows, const Column &c, std::vector<int> &index, std::vector<double> &value)
{
    index.clear();
    value.clear();
    for (auto [type, copies] : c.pieces) {
        index.push_back(type);
        value.push_back(copies);
    }
    if (rows.stockRow[c.stock] >= 0) {
        index.push_back(rows.stockRow[c.stock]);
        value.push_back(1.0);
    }
}

long long planLength(const Instance &in, const Plan &plan)
{
    long long total = 0;
    for (const auto &[c, n] : plan)
        total += (long long)in.stock[c.stock].length * n;
    return total;
}

// Whether the plan cuts every piece and takes no more counted stock than there is.
bool covers(const Instance &in, const Plan &plan)
{
    std::vector<long long> cut(in.typeCount.size(), 0), used(in.stock.size(), 0);
    for (const auto &[c, n] : plan) {
        if (n < 0)
            return false;
        used[c.stock] += n;
        for (auto [type, copies] : c.pieces)
            cut[type] += (long long)copies * n;
    }
    for (size_t t = 0; t < cut.size(); ++t)
        if (cut[t] < in.typeCount[t])
            return false;
    for (size_t s = 0; s < used.size(); ++s)
        if (in.stock[s].available >= 0 && used[s] > in.stock[s].available)
            return false;
    return true;
}

// The LP's bars rounded down, and what they leave cut first fit decreasing from the stock left.
Plan roundedDown(const Instance &in, const SolverOptions &options, const std::vector<Column> &columns,
                 const double *x)
{
    Plan plan;
    std::vector<int> left = in.typeCount;
    std::vector<StockLength> stock = in.stock;
    for (size_t j = 0; j < columns.size(); ++j) {
        const int n = int(std::floor(x[j] + 1e-7));
        if (n <= 0)
            continue;
        plan.emplace_back(columns[j], n);
        for (auto [type, copies] : columns[j].pieces)
            left[type] -= copies * n;
        if (stock[columns[j].stock].available >= 0)
            stock[columns[j].stock].available -= n;
    }
    std::vector<Demand> rest;
    for (size_t t = 0; t < left.size(); ++t)
        rest.push_back({in.typeLength[t], std::max(0, left[t])});
    for (size_t s = 0; s < stock.size(); ++s)
        if (in.stock[s].available >= 0 && stock[s].available < 0)
            return {};
    try {
        const Solution repair = firstFitDecreasing(stock, rest, options);
        for (const CutPattern &p : repair.patterns) {
            Column c;
            c.stock = p.stock;
            std::map<int, int> copies;
            for (int type : p.pieces)
                ++copies[type];
            c.pieces.assign(copies.begin(), copies.end());
            plan.emplace_back(std::move(c), p.count);
        }
    } catch (const std::invalid_argument &) {
        return {}; // the counted stock the rounding left is too short for the rest
    }
    return plan;
}

} // namespace

GenerationResult planByColumnGeneration(const Instance &in, const SolverOptions &options, const Plan &start)
{
    GenerationResult result;
    const Rows rows = rowsOf(in);
    const int types = rows.types;
    int longest = 0;
    for (const StockLength &s : in.stock)
        longest = std::max(longest, s.length);
    if (types == 0 || longest <= 0)
        return result;
    // Costs in longest bars keep the LP's numbers near one.
    const double scale = 1.0 / longest;
    auto cost = [&](int s) { return in.stock[s].length * scale; };

    std::vector<Column> columns;
    std::set<Column> known;
    auto addKnown = [&](Column c) {
        if (c.pieces.empty() || !known.insert(c).second)
            return false;
        columns.push_back(std::move(c));
        return true;
    };
    for (const auto &[c, n] : start)
        addKnown(c);
    // One length alone, as often as it fits, for every stock length: the LP starts feasible.
    for (size_t s = 0; s < in.stock.size(); ++s) {
        if (in.stock[s].available == 0)
            continue;
        for (int t = 0; t < types; ++t) {
            const int fit = (in.stock[s].length + in.cutAllowance) / (in.typeLength[t] + in.cutAllowance);
            if (fit > 0 && in.typeCount[t] > 0)
                addKnown({int(s), {{t, std::min(fit, in.typeCount[t])}}});
        }
    }

    ClpSimplex lp;
    lp.setLogLevel(0);
    lp.resize(rows.count, 0);
    // Demand rows ">= wanted": any part of a pattern is a pattern too, so covering a length more often
    // than wanted costs nothing the "=" form would save, the duals stay non-negative for the knapsack,
    // and the surplus is dropped from the bars afterwards.
    std::vector<int> wanted = in.typeCount;
    std::vector<int> left(in.stock.size());
    for (size_t s = 0; s < in.stock.size(); ++s)
        left[s] = in.stock[s].available;
    auto setRows = [&] {
        for (int t = 0; t < types; ++t) {
            lp.setRowLower(t, wanted[t]);
            lp.setRowUpper(t, COIN_DBL_MAX);
        }
        for (size_t s = 0; s < in.stock.size(); ++s) {
            if (rows.stockRow[s] >= 0) {
                lp.setRowLower(rows.stockRow[s], -COIN_DBL_MAX);
                lp.setRowUpper(rows.stockRow[s], left[s]);
            }
        }
    };
    setRows();
    std::vector<int> index;
    std::vector<double> value;
    auto addToLp = [&](const Column &c) {
        columnEntries(rows, c, index, value);
        lp.addColumn(int(index.size()), index.data(), value.data(), 0.0, COIN_DBL_MAX, cost(c.stock));
    };
    for (const Column &c : columns)
        addToLp(c);

    // What every stock length is a multiple of: plans consume a whole number of it.
    int unit = 0;
    for (const StockLength &s : in.stock)
        if (s.available != 0)
            unit = std::gcd(unit, s.length);
    unit = std::max(unit, 1);
    const double unitCost = unit * scale;

    int maxCapacity = 0;
    for (const StockLength &s : in.stock)
        if (s.available != 0)
            maxCapacity = std::max(maxCapacity, s.length + in.cutAllowance);
    std::vector<KnapsackItem> items(types);
    double bound = 0;
    const int seeded = int(columns.size());
    int diveLimit = 0;
    auto budgetLeft = [&] { return int(columns.size()) - seeded < options.maxColumns; };

    // Solves the LP of what is still wanted, adding priced patterns until none improves it or the
    // budget is spent. Returns whether the LP solved; `root` also bounds the whole problem.
    auto generate = [&](bool root) {
        while (true) {
            lp.primal();
            if (lp.status() != 0)
                return false;
            const double *dual = lp.dualRowSolution();
            // Demand rows want y >= 0, availability rows y <= 0: clamping what rounding left on the
            // wrong side keeps the bound below a valid one.
            for (int t = 0; t < types; ++t)
                items[t] = {in.typeLength[t] + in.cutAllowance, wanted[t], std::max(0.0, dual[t])};
            const BoundedKnapsack knapsack(items, maxCapacity);

            // Farley's bound for several stock lengths: the demand duals shrunk until no pattern of
            // bought stock prices above its cost, the availability duals set so that no remnant
            // pattern does; a dual feasible point of the whole LP, so its value bounds every plan.
            double theta = 1.0;
            for (size_t s = 0; s < in.stock.size(); ++s)
                if (left[s] < 0)
                    theta =
                        std::max(theta, knapsack.best(in.stock[s].length + in.cutAllowance) / cost(int(s)));
            double dualValue = 0;
            for (int t = 0; t < types; ++t)
                dualValue += items[t].value / theta * wanted[t];
            for (size_t s = 0; s < in.stock.size(); ++s) {
                if (left[s] <= 0)
                    continue;
                const double best = knapsack.best(in.stock[s].length + in.cutAllowance) / theta;
                dualValue += std::min(0.0, cost(int(s)) - best) * left[s];
            }
            if (root)
                bound = std::max(bound, dualValue / scale);
            // Plans consume whole units: once the bound and the LP round up to the same one, more
            // patterns cannot lower what the integer plan needs.
            // (The first LP goes on to the end: its patterns are what the integer plan is made of.)
            if (!root &&
                std::ceil(dualValue / unitCost - 1e-6) >= std::ceil(lp.objectiveValue() / unitCost - 1e-6))
                return true;

            bool added = false;
            if (budgetLeft() && (root || int(columns.size()) < diveLimit)) {
                for (size_t s = 0; s < in.stock.size(); ++s) {
                    if (left[s] == 0)
                        continue;
                    const int capacity = in.stock[s].length + in.cutAllowance;
                    const double stockDual =
                        rows.stockRow[s] >= 0 ? std::min(0.0, dual[rows.stockRow[s]]) : 0.0;
                    if (cost(int(s)) - stockDual - knapsack.best(capacity) > -1e-8)
                        continue;
                    Column c;
                    c.stock = int(s);
                    const std::vector<int> copies = knapsack.selection(capacity);
                    for (int t = 0; t < types; ++t)
                        if (copies[t] > 0)
                            c.pieces.emplace_back(t, copies[t]);
                    if (addKnown(c)) {
                        addToLp(columns.back());
                        added = true;
                    }
                }
            }
            if (!added) {
                if (root)
                    result.converged = budgetLeft();
                return true;
            }
        }
    };
    if (!generate(true))
        return result; // the seeds are feasible, so only a numerical failure gets here
    result.lowerBound = bound;
    diveLimit = int(columns.size()) + DiveColumnsPerType * types;
    const std::vector<double> rootSolution(lp.primalColumnSolution(),
                                           lp.primalColumnSolution() + lp.numberColumns());

    // The incumbent: the shortest of the start, the LP rounded down with its rest repaired, and a dive
    // that fixes the LP's whole bars (or else its largest fraction, rounded up) and prices again on
    // what is left, as long as that is something.
    Plan incumbent = start;
    auto consider = [&](Plan plan) {
        if (!plan.empty() && covers(in, plan) && planLength(in, plan) < planLength(in, incumbent))
            incumbent = std::move(plan);
    };
    consider(roundedDown(in, options, columns, rootSolution.data()));

    Plan dived;
    std::map<Column, int> fixed;
    bool diving = true;
    while (diving) {
        const double *x = lp.primalColumnSolution();
        std::vector<std::pair<int, int>> take;
        int largest = -1;
        for (int j = 0; j < lp.numberColumns(); ++j) {
            const bool useful = std::any_of(columns[j].pieces.begin(), columns[j].pieces.end(),
                                            [&](std::pair<int, int> p) { return wanted[p.first] > 0; });
            if (!useful)
                continue;
            const int whole = int(std::floor(x[j] + 1e-7));
            if (whole > 0)
                take.emplace_back(j, whole);
            else if (x[j] > 1e-7 && (largest < 0 || x[j] > x[largest]))
                largest = j;
        }
        if (take.empty() && largest >= 0)
            take.emplace_back(largest, 1);
        if (take.empty())
            break;
        const std::vector<int> before = wanted;
        for (auto [j, n] : take) {
            const Column &c = columns[j];
            if (left[c.stock] >= 0)
                n = std::min(n, left[c.stock]);
            if (n <= 0)
                continue;
            fixed[c] += n;
            for (auto [type, copies] : c.pieces)
                wanted[type] = std::max(0, wanted[type] - copies * n);
            if (left[c.stock] > 0)
                left[c.stock] -= n;
        }
        if (wanted == before || std::all_of(wanted.begin(), wanted.end(), [](int w) { return w == 0; }))
            break;
        setRows();
        diving = generate(false);
    }
    if (std::all_of(wanted.begin(), wanted.end(), [](int w) { return w == 0; })) {
        for (auto &[c, n] : fixed)
            dived.emplace_back(c, n);
        consider(std::move(dived));
    }
    const double target = std::ceil(bound / unit - 1e-6) * unit;
    // One stock length bought as needed: a search for a plan of exactly the bound's bars finds the
    // tight plans (every bar cut to its end) that rounding misses.
    if (double(planLength(in, incumbent)) > target && in.stock.size() == 1 && in.stock[0].available < 0) {
        const int bars = int(std::ceil(target / in.stock[0].length - 1e-9));
        if (std::optional<Plan> tight = binCompletion(in, 0, bars, BinCompletionVisits))
            consider(std::move(*tight));
    }
    if (double(planLength(in, incumbent)) > target) {
        Plan corrected = valueCorrection(in, (long long)target, ValueCorrectionWork);
        // Its patterns are good material for the integer search too.
        for (const auto &[c, n] : corrected)
            addKnown(c);
        consider(std::move(corrected));
    }
    result.columns = int(columns.size());
    for (const auto &[c, n] : incumbent)
        addKnown(c);

    // Nothing to search for when the incumbent meets the bound.
    if (double(planLength(in, incumbent)) <= target) {
        result.plan = std::move(incumbent);
        return result;
    }
    // The integer plan over every pattern found. Costs in units are whole numbers, so the search may
    // cut off anything not a whole unit better.
    const int n = int(columns.size());
    std::vector<double> start0(n, 0.0);
    {
        std::map<Column, int> at;
        for (int j = 0; j < n; ++j)
            at[columns[j]] = j;
        for (const auto &[c, k] : incumbent)
            start0[at[c]] += k;
    }
    CoinPackedMatrix matrix(true, 0, 0); // by column
    matrix.setDimensions(rows.count, 0);
    std::vector<double> colLower(n, 0.0), colUpper(n), objective(n);
    for (int j = 0; j < n; ++j) {
        columnEntries(rows, columns[j], index, value);
        matrix.appendCol(int(index.size()), index.data(), value.data());
        colUpper[j] = std::max(usefulCopies(in, columns[j]), start0[j]);
        const int units = in.stock[columns[j].stock].length / unit; // exact: unit divides it
        objective[j] = units;
    }
    std::vector<double> rowLower(rows.count), rowUpper(rows.count);
    for (int t = 0; t < types; ++t) {
        rowLower[t] = in.typeCount[t];
        rowUpper[t] = COIN_DBL_MAX;
    }
    for (size_t s = 0; s < in.stock.size(); ++s) {
        if (rows.stockRow[s] >= 0) {
            rowLower[rows.stockRow[s]] = -COIN_DBL_MAX;
            rowUpper[rows.stockRow[s]] = in.stock[s].available;
        }
    }
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.getModelPtr()->setLogLevel(0);
    solver.loadProblem(matrix, colLower.data(), colUpper.data(), objective.data(), rowLower.data(),
                       rowUpper.data());
    for (int j = 0; j < n; ++j)
        solver.setInteger(j);

    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.solver()->messageHandler()->setLogLevel(0);
    model.setMaximumNodes(std::max(0, options.nodeLimit));
    model.setRandomSeed(1);
    model.setNumberThreads(0);
    model.setCutoffIncrement(0.999);
    const long long incumbentUnits = planLength(in, incumbent) / unit;
    model.setBestSolution(start0.data(), n, double(incumbentUnits), true);
    model.branchAndBound();

    Plan found;
    if (const double *x = model.bestSolution()) {
        for (int j = 0; j < n; ++j) {
            const int k = int(std::lround(x[j]));
            if (k > 0)
                found.emplace_back(columns[j], k);
        }
    }
    if (!found.empty() && covers(in, found) && planLength(in, found) <= planLength(in, incumbent))
        result.plan = std::move(found);
    else
        result.plan = std::move(incumbent);
    return result;
}

} // namespace cutting::detail
