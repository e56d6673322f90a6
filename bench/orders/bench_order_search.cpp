// The order search (OrderSearch) beside the literal query of the window, on the large generated
// database (bench_generate), SQLCipher or PostgreSQL as the settings file says. Every search computes
// TotalClosed for the orders it lists:
//   default   the window's defaults: the last three months (to the newest order's date), by number
//   contains  site name contains a city's name, the dates opened wide: all 200,000 orders
//   closing   the defaults with the closing filter "partial loading"
// The literal query sums every order's lines in a sub-select and filters afterwards, and counts lines
// for the closing filter. Rounds alternate the two (A B A B ...); each prints the median with the spread,
// and the two results are compared row for row before any timing.
//   bench_order_search --config Bendwright.ini [--rounds N]
#include "../common/ConfigArgs.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "orders/OrderSearch.h"

#include "../common/AlternatingRounds.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

using namespace Qt::StringLiterals;
using orders::OrderListRow;
using orders::OrderSearchCriteria;

namespace {

// The window's query as first written: every order's sum in a sub-select, joined, then filtered; the
// closing filter as counts of lines; patterns without lower() or an escape.
db::Query &bindLiteral(db::Query &q, const OrderSearchCriteria &c)
{
    q.bind(u"of"_s, c.orderFrom).bind(u"ot"_s, c.orderTo);
    q.bind(u"df"_s, c.dateFrom).bind(u"dt"_s, c.dateTo);
    q.bind(u"cf"_s, c.customerFrom).bind(u"ct"_s, c.customerTo);
    if (!c.siteName.isEmpty())
        q.bind(u"site"_s, QString((c.siteContains ? u"%"_s : QString()) + c.siteName + u'%'));
    return q;
}

QString literalSql(const OrderSearchCriteria &c)
{
    const QString closed = c.byStatus ? u"cFlag = 4"_s : u"WKey > 0"_s;
    QString sql =
        u"SELECT O.OrderKey, O.OrderDate, O.CstmrKey, O.CstmrName, O.CstmrOrderNum, O.CstmrOrderName, "
        "O.SiteNum, O.SiteName, O.SiteAddrs, O.SiteCity, O.SiteManName, O.SitePhone, O.OrderSupplyDate, "
        "O.CstmrSupplyDate, O.ColorNum, O.TotalWeight, O.OrderMemo, O.InvNum, O.WorkerNum, "
        "O.CardPrintDate, O.CardPrintUser, T.TotalClosed FROM \"Order\" O LEFT JOIN "
        "(SELECT OrderNum, SUM(Weight) AS TotalClosed FROM OrderItems WHERE "_s +
        closed +
        u" GROUP BY OrderNum) T ON T.OrderNum = O.OrderKey "
        "WHERE O.OrderKey BETWEEN :of AND :ot AND O.OrderDate BETWEEN :df AND :dt "
        "AND O.CstmrKey BETWEEN :cf AND :ct"_s;
    if (!c.siteName.isEmpty())
        sql += u" AND O.SiteName LIKE :site"_s;
    const QString count = u"(SELECT COUNT(*) FROM OrderItems I WHERE I.OrderNum = O.OrderKey AND "_s;
    if (c.closing == OrderSearchCriteria::Closing::Partial)
        sql += u" AND "_s + count + u"WKey = -1) > 0 AND "_s + count + u"WKey > -1) > 0"_s;
    else if (c.closing == OrderSearchCriteria::Closing::None)
        sql += u" AND "_s + count + u"WKey > -1) = 0"_s;
    else if (c.closing == OrderSearchCriteria::Closing::Full)
        sql += u" AND "_s + count + u"WKey = -1) = 0"_s;
    return sql + u" ORDER BY O.OrderKey DESC"_s;
}

QList<OrderListRow> runLiteral(db::Database &db, const OrderSearchCriteria &c)
{
    db::Query q(db, literalSql(c));
    bindLiteral(q, c).exec();
    QList<OrderListRow> rows;
    while (q.next()) {
        OrderListRow r;
        db::OrderHeader &h = r.header;
        h.orderKey = q.toInt64(0);
        h.orderDate = q.toDate(1);
        h.cstmrKey = q.isNull(2) ? 0 : q.toInt64(2);
        h.cstmrName = q.toText(3);
        h.cstmrOrderNum = q.isNull(4) ? 0 : q.toInt64(4);
        h.cstmrOrderName = q.toText(5);
        h.siteNum = q.isNull(6) ? 0 : q.toInt(6);
        h.siteName = q.toText(7);
        h.siteAddrs = q.toText(8);
        h.siteCity = q.toText(9);
        h.siteManName = q.toText(10);
        h.sitePhone = q.toText(11);
        h.orderSupplyDate = q.toDate(12);
        h.cstmrSupplyDate = q.toDate(13);
        h.colorNum = q.isNull(14) ? 0 : q.toInt(14);
        h.totalWeight = q.isNull(15) ? 0 : q.toDouble(15);
        h.orderMemo = q.toText(16);
        h.invNum = q.isNull(17) ? -1 : q.toInt64(17);
        h.workerNum = q.isNull(18) ? 0 : q.toInt(18);
        h.cardPrintDate = q.toDate(19);
        h.cardPrintUser = q.isNull(20) ? 0 : q.toInt(20);
        if (!q.isNull(21))
            r.totalClosed = q.toDouble(21);
        rows << r;
    }
    return rows;
}

// Equal rows, TotalClosed compared to a hair (the engines may add in another order).
bool sameRows(const QList<OrderListRow> &a, const QList<OrderListRow> &b, QString *why)
{
    if (a.size() != b.size()) {
        *why = u"%1 rows against %2"_s.arg(a.size()).arg(b.size());
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool sums = a[i].totalClosed.has_value() == b[i].totalClosed.has_value() &&
                          (!a[i].totalClosed || qAbs(*a[i].totalClosed - *b[i].totalClosed) < 1e-6);
        if (a[i].header != b[i].header || !sums) {
            *why = u"row %1 (order %2) differs"_s.arg(i).arg(a[i].header.orderKey);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto [config, rounds] = bench::parseConfigArgs(app.arguments(), "bench_order_search");
    if (config.isEmpty())
        return 2;
    const auto o = db::connectionOptions(base::Settings::load(config));
    auto db = db::Database::open(o);
    const QDate newest = db::Query::scalar(*db, u"SELECT MAX(OrderDate) FROM \"Order\""_s).toDate();
    const QString city =
        db::Query::scalar(
            *db, u"SELECT SiteCity FROM \"Order\" WHERE OrderKey = (SELECT MIN(OrderKey) FROM \"Order\")"_s)
            .toString();
    printf("%s: orders %lld, lines %lld, newest order %s\n",
           o.engine == db::Engine::SqlCipher ? "SQLCipher" : "PostgreSQL",
           db::Query::scalar(*db, u"SELECT COUNT(*) FROM \"Order\""_s).toLongLong(),
           db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems"_s).toLongLong(),
           qPrintable(newest.toString(u"dd/MM/yyyy"_s)));

    struct Case
    {
        const char *name;
        OrderSearchCriteria criteria;
    };
    QList<Case> cases;
    OrderSearchCriteria c = OrderSearchCriteria::defaults(newest);
    c.computeClosed = true;
    cases.append({"default (3 months)", c});
    OrderSearchCriteria contains = c;
    contains.dateFrom = QDate(1900, 1, 1);
    contains.dateTo = QDate(2999, 12, 31);
    contains.siteName = city;
    contains.siteContains = true;
    cases.append({"site contains, all dates", contains});
    OrderSearchCriteria closing = c;
    closing.closing = OrderSearchCriteria::Closing::Partial;
    cases.append({"closing partial (3 months)", closing});

    // Each side on its own connection with its own page cache: on one, the literal side's full scans
    // evicted the pages the other needs and both were timed cold-ish. Each case runs once on each side
    // untimed before its rounds, so the figures are warm.
    auto oursDb = db::Database::open(o);
    auto literalDb = db::Database::open(o);
    printf("warm: each side on its own connection, one untimed run before the rounds\n");
    printf("%-28s %8s   %-34s %-34s %s\n", "search", "rows", "OrderSearch", "literal query", "literal/ours");
    int failures = 0;
    for (const Case &k : cases) {
        const QList<OrderListRow> ours = orders::OrderSearch(*oursDb).run(k.criteria);
        const QList<OrderListRow> literal = runLiteral(*literalDb, k.criteria);
        QString why;
        if (!sameRows(ours, literal, &why)) {
            printf("%-28s DIFFERENT RESULTS: %s\n", k.name, qPrintable(why));
            ++failures;
            continue;
        }
        qsizetype sink = 0;
        const bench::Comparison cmp = bench::alternate(
            rounds, [&] { sink += orders::OrderSearch(*oursDb).run(k.criteria).size(); },
            [&] { sink += runLiteral(*literalDb, k.criteria).size(); });
        printf("%-28s %8lld   ", k.name, static_cast<long long>(ours.size()));
        bench::printSpread(cmp.a, 1);
        printf("   ");
        bench::printSpread(cmp.b, 1);
        printf("   %.2f\n", 1 / cmp.ratio());
        if (sink < 0)
            printf("?\n");
    }
    return failures ? 1 : 0;
}
