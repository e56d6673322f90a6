// Times the stock balance on a large shop database: the grouped query the program uses beside the
// two correlated sub-selects per item that it replaces, for all items and for one item.
//
//   stock-bench create sqlcipher FILE | create postgres URL      make the large database (minutes)
//   stock-bench run sqlcipher FILE | run postgres URL            time the queries
// The SQLCipher password is BENDWRIGHT_BENCH_PASSWORD or "bench-pass1". A PostgreSQL URL may name a
// schema with ?schema=name.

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

// The stock balance exactly as first written: two correlated sub-selects per item.
const QString LiteralSql = uR"(SELECT ICode, IName, IWeight, Diameter, ItemType,
  COALESCE((SELECT SUM(prAmount) FROM PrcrmnItems WHERE prItemCode = Items.ICode), 0)
  - COALESCE((SELECT SUM(Weight) FROM OrderItems WHERE ItemKey = Items.ICode), 0) AS IAmount
FROM Items %1)"_s;

double literalStock(db::Database &d, int code = -1)
{
    db::Query q(d, LiteralSql.arg(code == -1 ? QString() : u"WHERE ICode = :code"_s));
    if (code != -1)
        q.bind(u"code"_s, code);
    q.exec();
    double sum = 0;
    while (q.next())
        sum += q.toDouble(5);
    return sum;
}

// Median of several runs, in milliseconds.
template <typename F> double timeIt(int runs, F &&work)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms << double(t.nsecsElapsed()) / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

int run(const db::ConnectionOptions &o)
{
    auto dbase = db::Database::open(o);
    auto &d = *dbase;
    const qint64 lines = db::Query::scalar(d, u"SELECT COUNT(*) FROM OrderItems"_s).toLongLong();
    const qint64 items = db::Query::scalar(d, u"SELECT COUNT(*) FROM Items"_s).toLongLong();
    const qint64 purchases = db::Query::scalar(d, u"SELECT COUNT(*) FROM PrcrmnItems"_s).toLongLong();
    out << o.describe() << ": " << items << " items, " << lines << " order lines, " << purchases
        << " purchase lines\n";

    // One item in the middle of the catalogue, with orders.
    const int oneItem = db::Query::scalar(d, u"SELECT MIN(ItemKey) FROM OrderItems"_s).toInt();

    double checksumFast = 0;
    db::ItemRepository stock(d);
    // A first pass warms the page cache for both queries alike.
    for (const auto &r : stock.stockAll())
        checksumFast += r.stock;
    const double checksumLiteral = literalStock(d);
    out << "checksum grouped " << QString::number(checksumFast, 'f', 3) << ", literal "
        << QString::number(checksumLiteral, 'f', 3) << '\n';

    const double allFast = timeIt(5, [&] { stock.stockAll(); });
    const double allLiteral = timeIt(3, [&] { literalStock(d); });
    const double oneFast = timeIt(50, [&] { stock.stockOne(oneItem); });
    const double oneLiteral = timeIt(50, [&] { literalStock(d, oneItem); });
    out << "all items:  grouped " << QString::number(allFast, 'f', 1) << " ms, literal "
        << QString::number(allLiteral, 'f', 1) << " ms, ratio literal/grouped "
        << QString::number(allLiteral / allFast, 'f', 2) << '\n';
    out << "one item:   grouped " << QString::number(oneFast, 'f', 2) << " ms, literal "
        << QString::number(oneLiteral, 'f', 2) << " ms, ratio literal/grouped "
        << QString::number(oneLiteral / oneFast, 'f', 2) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() != 3 || (a[0] != u"create" && a[0] != u"run") ||
        (a[1] != u"sqlcipher" && a[1] != u"postgres")) {
        fprintf(stderr, "usage: stock-bench create|run sqlcipher FILE | postgres URL\n");
        return 2;
    }
    try {
        const auto o = optionsFor(a[1], a[2]);
        return a[0] == u"create" ? create(o) : run(o);
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
