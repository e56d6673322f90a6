// Times the two forms of the stock balance on a large shop database, for all items and for one item:
// two correlated sub-selects per item, and two grouped derived tables joined to the items. The forms
// take turns round by round; each is reported as its median with the spread (min-max). The program
// (db::ItemRepository) uses whichever measured faster on each engine.
//
//   bench_stock create sqlcipher FILE | create postgres URL      make the large database (minutes)
//   bench_stock run sqlcipher FILE | run postgres URL [--rounds N]   time the queries
// The SQLCipher password is BENDWRIGHT_BENCH_PASSWORD or "bench-pass1". A PostgreSQL URL may name a
// schema with ?schema=name.

#include "AlternatingRounds.h"
#include "app/DatabaseInitializer.h"
#include "app/SampleData.h"
#include "db/Database.h"
#include "db/ItemRepository.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QTextStream out(stdout);

db::ConnectionOptions optionsFor(const QString &engine, const QString &where)
{
    db::ConnectionOptions o;
    if (engine == u"postgres") {
        o = db::ConnectionOptions::fromPostgresUrl(where);
    } else {
        o.engine = db::Engine::SqlCipher;
        o.filePath = where;
        o.password = qEnvironmentVariableIsEmpty("BENDWRIGHT_BENCH_PASSWORD")
                         ? u"bench-pass1"_s
                         : qEnvironmentVariable("BENDWRIGHT_BENCH_PASSWORD");
    }
    return o;
}

int create(const db::ConnectionOptions &o)
{
    db::ConnectionOptions archive = o;
    if (o.engine == db::Engine::SqlCipher)
        archive.filePath = o.filePath + u".arch"_s;
    else
        archive.schema = o.schema + u"_arch"_s;
    app::NewDatabaseRequest req;
    req.companyName = u"Bench"_s;
    req.adminName = u"Bench"_s;
    req.adminPassword = u"bench"_s;
    app::DatabaseInitializer::create(o, archive, req);
    auto dbase = db::Database::open(o);
    QElapsedTimer t;
    t.start();
    app::SampleData::fill(*dbase, app::SampleData::largeShopSize(), 20261215, [&](int orders) {
        if (orders % 20000 == 0) {
            out << orders << " orders, " << t.elapsed() / 1000 << " s\n";
            out.flush();
        }
    });
    dbase->analyze();
    out << "done in " << t.elapsed() / 1000 << " s\n";
    return 0;
}

// The two forms, as in the repository. %1 restricts to one item.
const QString CorrelatedSql = uR"(SELECT ICode, IName, IWeight, Diameter, ItemType,
  COALESCE((SELECT SUM(prAmount) FROM PrcrmnItems WHERE prItemCode = Items.ICode), 0)
  - COALESCE((SELECT SUM(Weight) FROM OrderItems WHERE ItemKey = Items.ICode), 0) AS IAmount
FROM Items %1 ORDER BY ICode)"_s;

const QString GroupedSql = uR"(SELECT i.ICode, i.IName, i.IWeight, i.Diameter, i.ItemType,
       COALESCE(p.purchased, 0) - COALESCE(o.ordered, 0) AS IAmount
FROM Items i
LEFT JOIN (SELECT prItemCode, SUM(prAmount) AS purchased FROM PrcrmnItems %1 GROUP BY prItemCode) p
       ON p.prItemCode = i.ICode
LEFT JOIN (SELECT ItemKey, SUM(Weight) AS ordered FROM OrderItems %2 GROUP BY ItemKey) o
       ON o.ItemKey = i.ICode
%3 ORDER BY i.ICode)"_s;

double correlated(db::Database &d, int code = -1)
{
    db::Query q(d, CorrelatedSql.arg(code == -1 ? QString() : u"WHERE ICode = :code"_s));
    if (code != -1)
        q.bind(u"code"_s, code);
    q.exec();
    double sum = 0;
    while (q.next())
        sum += q.toDouble(5);
    return sum;
}

double grouped(db::Database &d, int code = -1)
{
    db::Query q(d, code == -1 ? GroupedSql.arg(QString(), QString(), QString())
                              : GroupedSql.arg(u"WHERE prItemCode = :code"_s, u"WHERE ItemKey = :code"_s,
                                               u"WHERE i.ICode = :code"_s));
    if (code != -1)
        q.bind(u"code"_s, code);
    q.exec();
    double sum = 0;
    while (q.next())
        sum += q.toDouble(5);
    return sum;
}

void line(const char *what, const bench::Comparison &c, int decimals)
{
    std::printf("%-10s correlated", what);
    bench::printSpread(c.a, decimals);
    std::printf("   grouped");
    bench::printSpread(c.b, decimals);
    std::printf("   grouped/correlated %.2f\n", 1.0 / c.ratio());
}

int run(const db::ConnectionOptions &o, int rounds)
{
    auto dbase = db::Database::open(o);
    auto &d = *dbase;
    const qint64 lines = db::Query::scalar(d, u"SELECT COUNT(*) FROM OrderItems"_s).toLongLong();
    const qint64 items = db::Query::scalar(d, u"SELECT COUNT(*) FROM Items"_s).toLongLong();
    const qint64 purchases = db::Query::scalar(d, u"SELECT COUNT(*) FROM PrcrmnItems"_s).toLongLong();
    out << o.describe() << ": " << items << " items, " << lines << " order lines, " << purchases
        << " purchase lines\n";
    out.flush();

    // One item in the middle of the catalogue, with orders.
    const int oneItem = db::Query::scalar(d, u"SELECT MIN(ItemKey) FROM OrderItems"_s).toInt();

    // A first pass warms the caches for both forms alike, and shows that they agree.
    double repository = 0;
    for (const auto &r : db::ItemRepository(d).stockAll())
        repository += r.stock;
    std::printf("checksum correlated %.3f, grouped %.3f, repository %.3f\n", correlated(d), grouped(d),
                repository);
    std::printf("%d rounds (one item: x20 per round) per form, alternating; median (min-max)\n", rounds);
    line("all items",
         bench::alternate(
             rounds, [&] { correlated(d); }, [&] { grouped(d); }),
         1);
    line("one item",
         bench::alternate(
             rounds,
             [&] {
                 for (int i = 0; i < 20; ++i)
                     correlated(d, oneItem);
             },
             [&] {
                 for (int i = 0; i < 20; ++i)
                     grouped(d, oneItem);
             }),
         2);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    int rounds = 9;
    if (a.size() == 5 && a[3] == u"--rounds") {
        rounds = std::max(1, a[4].toInt());
        a = a.mid(0, 3);
    }
    if (a.size() != 3 || (a[0] != u"create" && a[0] != u"run") ||
        (a[1] != u"sqlcipher" && a[1] != u"postgres")) {
        fprintf(stderr, "usage: bench_stock create|run sqlcipher FILE | postgres URL [--rounds N]\n");
        return 2;
    }
    try {
        const auto o = optionsFor(a[1], a[2]);
        return a[0] == u"create" ? create(o) : run(o, rounds);
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
