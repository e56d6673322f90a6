#include "cutting/BinCompletion.h"
#include "cutting/CuttingSolver.h"
#include "cutting/ValueCorrection.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <stdexcept>

using namespace cutting;

namespace {

// Bars of the given lengths each cut to the end into pieces of lo..hi mm, the pieces shuffled: the
// bars themselves are a plan without scrap, so no plan consumes less than their total.
std::vector<Demand> cutToTheEnd(const std::vector<int> &bars, int lo, int hi, unsigned seed)
{
    std::mt19937 rng(seed);
    auto draw = [&](int a, int b) { return a + int(rng() % unsigned(b - a + 1)); };
    std::vector<int> pieces;
    for (int bar : bars) {
        int left = bar;
        while (left > hi) {
            const int piece = draw(lo, std::min(hi, left - lo));
            pieces.push_back(piece);
            left -= piece;
        }
        pieces.push_back(left);
    }
    std::shuffle(pieces.begin(), pieces.end(), rng);
    std::vector<Demand> demand;
    for (int p : pieces)
        demand.push_back({p, 1});
    return demand;
}

long long pieceLength(const std::vector<Demand> &demand)
{
    long long total = 0;
    for (const Demand &d : demand)
        total += (long long)d.length * d.count;
    return total;
}

int barsOf(const Solution &s, int stock)
{
    int n = 0;
    for (const CutPattern &p : s.patterns)
        if (p.stock == stock)
            n += p.count;
    return n;
}

} // namespace

class TestCuttingSolver : public QObject
{
    Q_OBJECT

    // What every plan must satisfy, and the solver never worse than the floor.
    void checkAgainstFloor(const std::vector<StockLength> &stock, const std::vector<Demand> &demand,
                           const SolverOptions &options, const Solution &s)
    {
        QCOMPARE(checkSolution(stock, demand, options, s), QString());
        const Solution floor = firstFitDecreasing(stock, demand, options);
        QCOMPARE(checkSolution(stock, demand, options, floor), QString());
        QVERIFY(s.consumed < floor.consumed || (s.consumed == floor.consumed && s.cuts <= floor.cuts));
        QVERIFY(s.lowerBound <= floor.consumed);
    }

private slots:
    void knownOptimum_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("stirrups, 6 bars") << 11u << 6 << 600 << 1500;
        QTest::newRow("stirrups, 10 bars") << 12u << 10 << 600 << 1500;
        QTest::newRow("mixed, 8 bars") << 13u << 8 << 500 << 6000;
        QTest::newRow("mixed, 20 bars") << 14u << 20 << 500 << 6000;
        QTest::newRow("long, 20 bars") << 15u << 20 << 4000 << 11000;
        QTest::newRow("short and long, 12 bars") << 16u << 12 << 300 << 9000;
    }
    void knownOptimum()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, bars);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        const std::vector<StockLength> stock = {{12000, -1}};
        const std::vector<Demand> demand =
            cutToTheEnd(std::vector<int>(bars, 12000), shortest, longest, seed);
        const Solution s = solve(stock, demand);
        checkAgainstFloor(stock, demand, {}, s);
        // Within one bar is what column generation promises; the search for tight plans reaches the
        // optimum on these.
        QVERIFY2(s.bars == bars, qPrintable(QStringLiteral("%1 bars for %2").arg(s.bars).arg(bars)));
        QVERIFY(s.lowerBound <= double(bars) * 12000);
        QVERIFY(s.lowerBound >= double(pieceLength(demand)));
    }

    // Early stop: no pattern beyond the seeds, the bound must still hold.
    void stoppedEarly()
    {
        const std::vector<StockLength> stock = {{12000, -1}};
        const std::vector<Demand> demand = cutToTheEnd(std::vector<int>(10, 12000), 500, 6000, 21);
        SolverOptions options;
        options.maxColumns = 0;
        const Solution s = solve(stock, demand, options);
        checkAgainstFloor(stock, demand, options, s);
        QVERIFY(s.lowerBound <= 10.0 * 12000);
        QVERIFY(s.bars <= firstFitDecreasing(stock, demand, options).bars);
    }

    void severalStockLengths_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<std::vector<int>>("bars");
        QTest::newRow("12 and 14 m") << 31u << std::vector<int>{14000, 12000, 14000, 12000, 12000, 14000};
        QTest::newRow("6, 12 and 14 m")
            << 32u << std::vector<int>{6000, 14000, 12000, 6000, 14000, 12000, 14000};
    }
    void severalStockLengths()
    {
        QFETCH(unsigned, seed);
        QFETCH(std::vector<int>, bars);
        std::vector<StockLength> stock;
        for (int length : bars)
            if (std::none_of(stock.begin(), stock.end(),
                             [&](const StockLength &s) { return s.length == length; }))
                stock.push_back({length, -1});
        const std::vector<Demand> demand = cutToTheEnd(bars, 700, 5000, seed);
        const Solution s = solve(stock, demand);
        checkAgainstFloor(stock, demand, {}, s);
        long long best = 0;
        for (int length : bars)
            best += length;
        QVERIFY(s.lowerBound <= double(best));
        QVERIFY(s.lowerBound >= double(pieceLength(demand)));
        QVERIFY2(s.consumed <= best + 14000,
                 qPrintable(QStringLiteral("%1 mm for %2").arg(s.consumed).arg(best)));
    }

    // Kept offcuts are counted stock: used at most as often as there are, taken when they save steel.
    void remnants()
    {
        const std::vector<StockLength> stock = {{12000, -1}, {5000, 2}, {3000, 1}};
        // Two 5000 and one 3000 pieces fill the three remnants exactly (13000 mm); from bars it takes
        // at least 12000 + 3000 of remnant or two bars.
        std::vector<Demand> demand = {{5000, 2}, {3000, 1}};
        Solution s = solve(stock, demand);
        checkAgainstFloor(stock, demand, {}, s);
        QCOMPARE(s.consumed, 13000LL);
        QCOMPARE(s.lowerBound <= 13000, true);

        // More pieces of a remnant's length than remnants.
        demand = {{5000, 5}, {3000, 3}};
        s = solve(stock, demand);
        checkAgainstFloor(stock, demand, {}, s);
        QVERIFY(barsOf(s, 1) <= 2);
        QVERIFY(barsOf(s, 2) <= 1);

        // Only remnants, exactly enough of them.
        const std::vector<StockLength> onlyRemnants = {{5000, 3}};
        demand = {{2500, 6}};
        s = solve(onlyRemnants, demand);
        checkAgainstFloor(onlyRemnants, demand, {}, s);
        QCOMPARE(s.bars, 3);
    }

    void allowance_data()
    {
        QTest::addColumn<int>("allowance");
        QTest::addColumn<std::vector<int>>("pieces");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("cuts");
        // The piece at the bar's end needs no cut of its own.
        QTest::newRow("one piece fills the bar") << 5 << std::vector<int>{12000} << 1 << 0;
        QTest::newRow("two halves, no allowance") << 0 << std::vector<int>{6000, 6000} << 1 << 1;
        QTest::newRow("two halves, the cut does not fit") << 5 << std::vector<int>{6000, 6000} << 2 << 2;
        QTest::newRow("two pieces and the cut exactly") << 5 << std::vector<int>{6000, 5995} << 1 << 1;
        QTest::newRow("three pieces, two cuts fit") << 10 << std::vector<int>{4000, 4000, 3980} << 1 << 2;
        QTest::newRow("three pieces, two cuts too long")
            << 10 << std::vector<int>{4000, 4000, 3981} << 2 << 3;
    }
    void allowance()
    {
        QFETCH(int, allowance);
        QFETCH(std::vector<int>, pieces);
        QFETCH(int, bars);
        QFETCH(int, cuts);
        const std::vector<StockLength> stock = {{12000, -1}};
        std::vector<Demand> demand;
        for (int p : pieces)
            demand.push_back({p, 1});
        SolverOptions options;
        options.cutAllowance = allowance;
        const Solution s = solve(stock, demand, options);
        checkAgainstFloor(stock, demand, options, s);
        QCOMPARE(s.bars, bars);
        QCOMPARE(s.cuts, cuts);
    }

    void tooLong_data()
    {
        QTest::addColumn<std::vector<StockLength>>("stock");
        QTest::addColumn<int>("piece");
        QTest::newRow("longer than the bar") << std::vector<StockLength>{{12000, -1}} << 12001;
        QTest::newRow("only a remnant that is used up")
            << std::vector<StockLength>{{6000, -1}, {9000, 0}} << 8000;
        QTest::newRow("no length") << std::vector<StockLength>{{12000, -1}} << 0;
    }
    void tooLong()
    {
        QFETCH(std::vector<StockLength>, stock);
        QFETCH(int, piece);
        const std::vector<Demand> demand = {{1000, 3}, {piece, 1}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, solve(stock, demand));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, firstFitDecreasing(stock, demand));
    }

    // Lines of one length stay separate demand entries; each gets exactly its pieces. Repeatable.
    void piecesGoToTheirLines()
    {
        const std::vector<StockLength> stock = {{12000, -1}};
        const std::vector<Demand> demand = {{3000, 5}, {2950, 4}, {3000, 3}, {4100, 7}, {0, 0}, {1500, 2}};
        const Solution s = solve(stock, demand);
        checkAgainstFloor(stock, demand, {}, s);
        const Solution again = solve(stock, demand);
        QCOMPARE(again.consumed, s.consumed);
        QCOMPARE(again.patterns.size(), s.patterns.size());
        for (size_t i = 0; i < s.patterns.size(); ++i) {
            QCOMPARE(again.patterns[i].pieces, s.patterns[i].pieces);
            QCOMPARE(again.patterns[i].count, s.patterns[i].count);
        }
        for (const CutPattern &p : s.patterns)
            QVERIFY(std::is_sorted(p.pieces.begin(), p.pieces.end(),
                                   [&](int a, int b) { return demand[a].length > demand[b].length; }));
    }

    // The two completions of a plan that the LP rounding misses, on their own: the search for a tight
    // plan finds one of exactly the bars asked for or says there is none; value correction covers the
    // demand within counted offcuts.
    void completions_data()
    {
        QTest::addColumn<int>("allowance");
        QTest::newRow("no allowance") << 0;
        QTest::newRow("5 mm a cut") << 5;
    }
    void completions()
    {
        QFETCH(int, allowance);
        using namespace cutting::detail;
        // Six bars cut to the end (each bar one piece's allowance short, so the pieces fit it exactly).
        const std::vector<Demand> demand =
            cutToTheEnd(std::vector<int>(6, 12000 + allowance), 700 + allowance, 3000 + allowance, 21);
        Instance in;
        in.stock = {{12000, -1}};
        in.cutAllowance = allowance;
        for (const Demand &d : demand) {
            in.typeLength.push_back(d.length - allowance);
            in.typeCount.push_back(d.count);
        }
        auto coversExactly = [&](const Plan &plan) {
            std::vector<int> cut(in.typeCount.size(), 0);
            for (const auto &[c, n] : plan) {
                long long used = 0;
                for (auto [t, k] : c.pieces) {
                    cut[t] += k * n;
                    used += (long long)k * (in.typeLength[t] + allowance);
                }
                if (used > in.stock[c.stock].length + allowance)
                    return false;
            }
            return cut == in.typeCount;
        };
        long long bars = 0;
        const std::optional<Plan> tight = binCompletion(in, 0, 6, 5'000'000);
        QVERIFY(tight);
        QVERIFY(coversExactly(*tight));
        for (const auto &[c, n] : *tight)
            bars += n;
        QCOMPARE(bars, 6);
        QVERIFY(!binCompletion(in, 0, 5, 5'000'000));

        // With three 12 m offcuts in stock, the value correction takes no more of them than there are.
        in.stock = {{12000, 3}, {14000, -1}};
        const Plan corrected = valueCorrection(in, 0, 20'000'000);
        QVERIFY(coversExactly(corrected));
        int fromOffcuts = 0;
        for (const auto &[c, n] : corrected)
            if (c.stock == 0)
                fromOffcuts += n;
        QVERIFY(fromOffcuts <= 3);
    }

    void nothingToCut()
    {
        const std::vector<StockLength> stock = {{12000, -1}};
        const Solution s = solve(stock, {{2000, 0}});
        QCOMPARE(checkSolution(stock, {{2000, 0}}, {}, s), QString());
        QCOMPARE(s.bars, 0);
    }
};

QTEST_GUILESS_MAIN(TestCuttingSolver)
#include "test_cutting_solver.moc"
