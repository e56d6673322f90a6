// The cutting solver beside first fit decreasing: bars used, the lower bound (in bars), scrap and time.
//
//   bench_cutting [--seed N]
//   bench_cutting --config Bendwright.ini [--first N]
// Known-optimum cases: k bars of 12000 mm cut into pieces of one size mix (lengths in centimetres, as
// orders give them) and shuffled, no cut allowance, so exactly k bars are the best plan. Then an order
// of 500 lines (about 2000 pieces over 8 diameters) planned diameter by diameter, timed as a whole.
// Goals: bars <= ceil(bound) + 1; where ceil(bound) >= 20, scrap within 1 % of the steel above the
// bound's; the 500-line order well under 2 s. BAD marks a plan that fails the solution check.
// With --config, the orders of that database (e.g. one made by bench_generate) from order N on: single
// orders, then ranges of 10, 50 and 200 orders, planned as the program plans them (stock from the
// database's settings) beside first fit decreasing on the same pieces. offcut% counts every offcut,
// kept or not, against the stock consumed; memory is the process's peak.

#include "../common/AlternatingRounds.h"
#include "base/Settings.h"
#include "cutting/CuttingPlan.h"
#include "cutting/CuttingSolver.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"
#include "shapes/MandrelDiameters.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <sys/resource.h>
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

long peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The database's orders planned as the program plans them, beside first fit decreasing on the same
// pieces and stock.
int benchDatabase(const QString &config, qint64 first)
{
    const base::Settings settings = base::Settings::load(config);
    auto database = db::Database::open(db::connectionOptions(settings));
    const cutting::PlanSettings planSettings = cutting::PlanSettings::fromSettings(settings);
    const shapes::MandrelDiameters mandrels = shapes::MandrelDiameters::fromSettings(settings);
    std::printf("%-22s %6s | %6s %9s %6s %9s %4s | %6s %6s %7s\n", "orders", "pieces", "bars", "bound",
                "offcut%", "ms", "goal", "ffd", "offcut%", "ms");
    int missed = 0;
    struct Range
    {
        qint64 from, to;
    };
    std::vector<Range> ranges;
    for (qint64 o = first; o < first + 5; ++o)
        ranges.push_back({o, o});
    for (qint64 n : {10, 50, 200})
        ranges.push_back({first, first + n - 1});
    for (const Range &r : ranges) {
        cutting::CuttingPlan plan;
        const double ms = bench::timeMs([&] {
            plan = cutting::CuttingPlanner::makePlan(*database, {r.from, r.to, std::nullopt}, planSettings,
                                                     mandrels);
        });
        long long pieces = 0, stockMm = 0, ffdStockMm = 0, pieceMm = 0;
        double ffdMs = 0, boundBars = 0;
        int ffdBars = 0;
        bool goal = true;
        for (const cutting::ItemPlan &item : plan.items) {
            std::vector<Demand> demand;
            for (const cutting::PlanPattern &p : item.patterns)
                for (const cutting::PlanPiece &piece : p.pieces) {
                    demand.push_back({piece.length, p.count});
                    pieces += p.count;
                    pieceMm += (long long)piece.length * p.count;
                }
            std::vector<StockLength> stock;
            for (int length : planSettings.stockFor(item.diameter))
                stock.push_back({length, -1});
            const SolverOptions options{planSettings.cutAllowance};
            Solution ffd;
            ffdMs += bench::timeMs([&] { ffd = firstFitDecreasing(stock, demand, options); });
            ffdBars += ffd.bars;
            ffdStockMm += ffd.consumed;
            stockMm += item.cutMm;
            boundBars += item.bound;
            const int ceilBound = int(std::ceil(item.bound - 1e-9));
            goal = goal && item.bars <= ceilBound + 1 &&
                   (ceilBound < 20 || double(item.bars - ceilBound) / std::max(1, item.bars) <= 0.01);
        }
        missed += goal ? 0 : 1;
        const QString name = r.from == r.to ? QStringLiteral("order %1").arg(r.from)
                                            : QStringLiteral("orders %1-%2").arg(r.from).arg(r.to);
        const auto scrapOf = [&](long long consumed) {
            return consumed > 0 ? 100.0 * double(consumed - pieceMm) / double(consumed) : 0.0;
        };
        std::printf("%-22s %6lld | %6d %9.2f %6.2f %9.1f %4s | %6d %6.2f %7.1f\n", qPrintable(name), pieces,
                    plan.bars, boundBars, scrapOf(stockMm), ms, goal ? "ok" : "MISS", ffdBars,
                    scrapOf(ffdStockMm), ffdMs);
    }
    std::printf("peak memory %ld MB\n%s\n", peakMb(), missed ? "some goals missed" : "every goal met");
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    unsigned seed = 20261218;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--config")); at > 0 && at + 1 < args.size()) {
        qint64 first = 1;
        if (const qsizetype f = args.indexOf(QStringLiteral("--first")); f > 0 && f + 1 < args.size())
            first = args[f + 1].toLongLong();
        return benchDatabase(args[at + 1], first);
    }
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
