// A station's scan and the production board on a large database. Goals: a scan answered in under
// 50 ms, the board (every open order, one grouped query) in under 100 ms. Figures only.
//   bench_station --config Bendwright.ini [--rounds N]   (a database made by bench_generate)
// The scans run inside one outer transaction that is rolled back at the end: the database is left as
// it was.
#include "ConfigArgs.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "db/StationRepository.h"
#include "db/Transaction.h"
#include "shapes/MandrelDiameters.h"
#include "station/Scanner.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const char *what, std::vector<double> ms, double goal)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-28s median %8.2f ms  min %8.2f  max %8.2f  (goal < %.0f ms: %s)\n", what, median,
                ms.front(), ms.back(), goal, median < goal ? "met" : "NOT met");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bench::ConfigArgs args = bench::parseConfigArgs(app.arguments(), "bench_station");
    if (args.config.isEmpty())
        return 2;
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(args.config)));
    if (!db->tableExists(u"ScanLog"_s)) {
        std::fprintf(stderr, "The database has no ScanLog: run bendwright-cli upgrade first.\n");
        return 1;
    }
    const qint64 user = db::Query::scalar(*db, u"SELECT MIN(UKey) FROM Users"_s).toLongLong();
    std::vector<qint64> lines;
    {
        db::Query q(*db, u"SELECT OrdrItemsKey FROM OrderItems WHERE WKey = -1 AND cFlag < 4 "
                         "ORDER BY OrdrItemsKey DESC LIMIT :n"_s);
        q.bind(u"n"_s, args.rounds * 4).exec();
        while (q.next())
            lines.push_back(q.toInt64(0));
    }
    if (lines.empty()) {
        std::fprintf(stderr, "No open line to scan.\n");
        return 1;
    }
    std::printf("%lld orders, %lld lines\n",
                db::Query::scalar(*db, u"SELECT COUNT(*) FROM \"Order\""_s).toLongLong(),
                db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems"_s).toLongLong());

    // The board as a shop refreshes it: the orders of the last month (the newest order's date back), and
    // once every open order of the database for comparison.
    db::StationRepository repo(*db);
    const QDate newest = db::Query::scalar(*db, u"SELECT MAX(OrderDate) FROM \"Order\""_s).toDate();
    for (const bool month : {true, false}) {
        db::ProgressFilter filter;
        if (month)
            filter.from = newest.addDays(-30);
        std::vector<double> board;
        size_t orders = 0;
        for (int r = 0; r < (month ? args.rounds : 3); ++r) {
            const auto start = std::chrono::steady_clock::now();
            orders = repo.progress(filter).size();
            board.push_back(msSince(start));
        }
        std::printf("board: %zu open orders\n", orders);
        report(month ? "board, last month" : "board, every open order", board, 100);
    }

    station::Scanner scanner(*db, u"B500B"_s, shapes::MandrelDiameters());
    std::vector<double> scans;
    int accepted = 0;
    {
        db::Transaction outer(*db);
        for (const qint64 key : lines) {
            const auto start = std::chrono::steady_clock::now();
            accepted += scanner.scan(u"cut"_s, user, u"#"_s + QString::number(key)).accepted ? 1 : 0;
            scans.push_back(msSince(start));
        }
        outer.rollback();
    }
    std::printf("scans: %d of %zu accepted (rolled back)\n", accepted, lines.size());
    report("scan (typed key)", scans, 50);
    return 0;
}
