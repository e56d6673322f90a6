// The cutting solver beside first fit decreasing: bars used, the lower bound (in bars), scrap and time.
//
//   bench_cutting [--seed N]
// Known-optimum cases: k bars of 12000 mm cut into pieces of one size mix (lengths in centimetres, as
// orders give them) and shuffled, no cut allowance, so exactly k bars are the best plan. Then an order
// of 500 lines (about 2000 pieces over 8 diameters) planned diameter by diameter, timed as a whole.
// Goals: bars <= ceil(bound) + 1; where ceil(bound) >= 20, scrap within 1 % of the steel above the
// bound's; the 500-line order well under 2 s. BAD marks a plan that fails the solution check.

#include "cutting/CuttingSolver.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace cutting;

namespace {

constexpr int Stock = 12000;

struct Mix
{
    const char *name;
    int shortest;
    int longest;
};
const Mix Mixes[] = {
    {"stirrups 600-1500", 600, 1500}, {"mixed 500-6000", 500, 6000}, {"long 4000-11000", 4000, 11000}};

int draw(std::mt19937 &rng, int lo, int hi) // in centimetres, both ends included
{
    return (lo + int(rng() % unsigned(hi - lo + 1)));
}

// k bars each cut to the end into pieces of the mix, then the pieces shuffled.
std::vector<Demand> knownOptimum(int bars, const Mix &mix, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> pieces;
    for (int b = 0; b < bars; ++b) {
        int left = Stock / 10;
        while (left > mix.longest / 10) {
            const int piece =
                draw(rng, mix.shortest / 10, std::min(mix.longest, left * 10 - mix.shortest) / 10);
            pieces.push_back(piece * 10);
            left -= piece;
        }
        pieces.push_back(left * 10);
    }
    std::shuffle(pieces.begin(), pieces.end(), rng);
    std::vector<Demand> demand;
    for (int p : pieces)
        demand.push_back({p, 1});
    return demand;
}

struct Figures
{
    int bars = 0;
    double boundBars = 0;
    double scrap = 0;     // % of the steel consumed
    double overBound = 0; // consumed above the bound, % of the steel consumed
    double ms = 0;
    bool valid = true;
};

long long pieceLength(const std::vector<Demand> &demand)
{
    long long total = 0;
    for (const Demand &d : demand)
        total += (long long)d.length * d.count;
    return total;
}

template <typename Solver>
Figures run(Solver solver, const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
            double bound)
{
    const auto start = std::chrono::steady_clock::now();
    const Solution s = solver(stock, demand, SolverOptions{});
    Figures f;
    f.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    f.valid = checkSolution(stock, demand, SolverOptions{}, s).isEmpty();
    f.bars = s.bars;
    const double b = bound > 0 ? bound : s.lowerBound;
    f.boundBars = b / Stock;
    f.scrap = 100.0 * double(s.consumed - pieceLength(demand)) / double(s.consumed);
    f.overBound = 100.0 * (double(s.consumed) - b) / double(s.consumed);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    unsigned seed = 20261218;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--seed")); at > 0 && at + 1 < args.size())
        seed = args[at + 1].toUInt();

    const std::vector<StockLength> stock = {{Stock, -1}};
    std::printf("%-18s %4s %6s | %5s %8s %7s %9s %4s | %5s %7s %9s\n", "case", "k", "pieces", "bars", "bound",
                "scrap%", "ms", "goal", "ffd", "scrap%", "ms");
    int missed = 0;
    for (const Mix &mix : Mixes) {
        for (int k : {10, 20, 50, 100, 200}) {
            const std::vector<Demand> demand = knownOptimum(k, mix, seed + unsigned(k));
            const Figures cg = run(solve, stock, demand, 0);
            const Figures ffd = run(firstFitDecreasing, stock, demand, cg.boundBars * Stock);
            const int ceilBound = int(std::ceil(cg.boundBars - 1e-9));
            const bool goal = cg.valid && cg.bars <= ceilBound + 1 && (ceilBound < 20 || cg.overBound <= 1.0);
            missed += goal ? 0 : 1;
            std::printf("%-18s %4d %6zu | %5d %8.2f %7.2f %9.1f %4s | %5d %7.2f %9.1f\n", mix.name, k,
                        demand.size(), cg.bars, cg.boundBars, cg.scrap, cg.ms,
                        !cg.valid ? "BAD"
                        : goal    ? "ok"
                                  : "MISS",
                        ffd.bars, ffd.scrap, ffd.ms);
        }
    }

    // An order of 500 lines over 8 diameters, lengths in centimetres, 1-8 pieces a line.
    std::mt19937 rng(seed);
    std::vector<std::vector<Demand>> byDiameter(8);
    int pieces = 0;
    for (int line = 0; line < 500; ++line) {
        const Mix &mix = Mixes[rng() % 3];
        const int count = 1 + int(rng() % 8);
        byDiameter[rng() % 8].push_back({draw(rng, mix.shortest / 10, mix.longest / 10) * 10, count});
        pieces += count;
    }
    int bars = 0, ffdBars = 0, missedOrder = 0;
    double boundBars = 0, ms = 0, ffdMs = 0;
    for (const std::vector<Demand> &demand : byDiameter) {
        const Figures cg = run(solve, stock, demand, 0);
        const Figures ffd = run(firstFitDecreasing, stock, demand, 0);
        bars += cg.bars;
        ffdBars += ffd.bars;
        boundBars += cg.boundBars;
        ms += cg.ms;
        ffdMs += ffd.ms;
        if (!cg.valid || cg.bars > int(std::ceil(cg.boundBars - 1e-9)) + 1)
            ++missedOrder;
    }
    std::printf(
        "order of 500 lines, %d pieces, 8 diameters: bars %d (bound %.2f, %s) in %.1f ms; ffd %d bars "
        "in %.1f ms\n",
        pieces, bars, boundBars, missedOrder ? "MISS" : "ok", ms, ffdBars, ffdMs);
    missed += missedOrder;
    std::printf("%s\n", missed ? "some goals missed" : "every goal met");
    return 0;
}
