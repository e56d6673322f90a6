#include "db/OrderSearchRepository.h"

#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

// The lines that count as loaded (in a loading document) or, by status, as closed.
QString closedLine(bool byStatus)
{
    return byStatus ? u"i.cFlag = 4"_s : u"i.WKey > 0"_s;
}

// TotalClosed of the order on the current row; NULL when the order has no such line.
QString totalClosedColumn(const OrderSearchCriteria &c)
{
    if (!c.computeClosed)
        return u"NULL"_s;
    return u"(SELECT SUM(i.Weight) FROM OrderItems i WHERE i.OrderNum = o.OrderKey AND "_s +
           closedLine(c.byStatus) + u')';
}

QString linesWhere(const QString &condition)
{
    return u"EXISTS (SELECT 1 FROM OrderItems i WHERE i.OrderNum = o.OrderKey AND "_s + condition + u')';
}

// The closing filter. "Some line is X" is an EXISTS; an order without lines has no line of either
// kind, so it is "none" and "full" at once. A line without a status (upgraded, cFlag NULL) is New, and
// a line without a document (WKey NULL) is in none.
QString closingCondition(const OrderSearchCriteria &c)
{
    const QString done = c.byStatus ? u"i.cFlag = 4"_s : u"i.WKey > -1"_s;
    const QString open = c.byStatus ? u"COALESCE(i.cFlag, 0) <> 4"_s : u"COALESCE(i.WKey, -1) = -1"_s;
    switch (c.closing) {
    case OrderSearchCriteria::Closing::All:
        return {};
    case OrderSearchCriteria::Closing::None:
        return u"NOT "_s + linesWhere(done);
    case OrderSearchCriteria::Closing::Partial:
        return linesWhere(open) + u" AND "_s + linesWhere(done);
    case OrderSearchCriteria::Closing::Full:
        return u"NOT "_s + linesWhere(open);
    }
    return {};
}

QString sortColumn(OrderSearchCriteria::Sort sort)
{
    switch (sort) {
    case OrderSearchCriteria::Sort::OrderKey:
        return u"o.OrderKey"_s;
    case OrderSearchCriteria::Sort::OrderDate:
        return u"o.OrderDate"_s;
    case OrderSearchCriteria::Sort::CustomerKey:
        return u"o.CstmrKey"_s;
    case OrderSearchCriteria::Sort::CustomerName:
        return u"o.CstmrName"_s;
    }
    return u"o.OrderKey"_s;
}

OrderListRow rowAt(const Query &q)
{
    OrderListRow r;
    r.header = OrderRepository::headerAt(q);
    if (!q.isNull(21))
        r.totalClosed = q.toDouble(21);
    return r;
}

const QString &columns()
{
    static const QString c = OrderRepository::headerColumns(u"o."_s);
    return c;
}

} // namespace

OrderSearchRepository::OrderSearchRepository(Database &db) : m_db(db) {}

QString OrderSearchRepository::pattern(const QString &typed, bool contains)
{
    QString p = typed;
    p.replace(u'!', u"!!"_s);
    if (contains)
        p.prepend(u'%');
    return p + u'%';
}

// The search's conditions on "Order" o, joined by AND, with their parameters added to `s`.
QString OrderSearchRepository::whereClause(const OrderSearchCriteria &c, Engine engine, Statement &s)
{
    // SQLite's planner has no statistics of value ranges: left alone it walks the whole table in key
    // order for the always-present number ranges. A range wide enough to hold most orders is marked
    // with a unary "+", which keeps its index out of the choice; a narrow one stays usable. Without a
    // narrow range the table is read once in key order. PostgreSQL plans from its own statistics.
    const bool sqlite = engine == Engine::SqlCipher;
    auto hint = [sqlite](bool narrow) { return sqlite && !narrow ? u"+"_s : QString(); };
    const bool narrowKeys = c.orderTo - c.orderFrom <= 50000;
    const bool narrowCustomers = c.customerTo - c.customerFrom <= 1000;
    const bool narrowDates = c.dateFrom.isValid() && c.dateTo.isValid() && c.dateFrom.daysTo(c.dateTo) <= 731;

    QStringList where;
    where << QString(hint(narrowKeys) + u"o.OrderKey BETWEEN :orderFrom AND :orderTo"_s);
    s.params.insert(u"orderFrom"_s, c.orderFrom);
    s.params.insert(u"orderTo"_s, c.orderTo);
    // An unset date leaves that end open.
    if (c.dateFrom.isValid()) {
        where << QString(hint(narrowDates) + u"o.OrderDate >= :dateFrom"_s);
        s.params.insert(u"dateFrom"_s, c.dateFrom);
    }
    if (c.dateTo.isValid()) {
        where << QString(hint(narrowDates) + u"o.OrderDate <= :dateTo"_s);
        s.params.insert(u"dateTo"_s, c.dateTo);
    }
    where << QString(hint(narrowCustomers) + u"o.CstmrKey BETWEEN :customerFrom AND :customerTo"_s);
    s.params.insert(u"customerFrom"_s, c.customerFrom);
    s.params.insert(u"customerTo"_s, c.customerTo);

    // Latin letters match in either case: SQLite's LIKE folds them itself, PostgreSQL's ILIKE lowers
    // both sides (as lower() would) and can be served by the trigram indexes, so a "contains" does not
    // read every order. With an explicit escape character a backslash is an ordinary character on both.
    auto like = [&](const QString &column, const QString &name, const QString &typed, bool contains) {
        if (typed.trimmed().isEmpty())
            return;
        const QString match = QString(column + (sqlite ? u" LIKE :"_s : u" ILIKE :"_s) + name);
        where << match + u" ESCAPE '!'"_s;
        s.params.insert(name, pattern(typed, contains));
    };
    like(u"o.SiteCity"_s, u"siteCity"_s, c.siteCity, c.siteContains);
    like(u"o.SitePhone"_s, u"sitePhone"_s, c.sitePhone, c.siteContains);
    like(u"o.SiteName"_s, u"siteName"_s, c.siteName, c.siteContains);
    like(u"o.SiteManName"_s, u"siteMan"_s, c.siteMan, c.siteContains);
    like(u"o.SiteAddrs"_s, u"siteAddrs"_s, c.siteAddrs, c.siteContains);
    if (c.cstmrOrderNum != 0) {
        where << u"o.CstmrOrderNum = :cstmrOrderNum"_s;
        s.params.insert(u"cstmrOrderNum"_s, c.cstmrOrderNum);
    }
    const QString closing = closingCondition(c);
    if (!closing.isEmpty())
        where << closing;
    like(u"o.CstmrName"_s, u"customerName"_s, c.customerName, c.customerNameContains);
    if (c.worker) {
        where << u"o.WorkerNum = :worker"_s;
        s.params.insert(u"worker"_s, *c.worker);
    }

    return where.join(u" AND "_s);
}

OrderSearchRepository::Statement OrderSearchRepository::build(const OrderSearchCriteria &c, Engine engine)
{
    Statement s;
    const QString where = whereClause(c, engine, s);
    const QString direction = c.descending ? u" DESC"_s : QString();
    QString order = sortColumn(c.sort) + direction;
    // Equal sort values keep a stable order, the same on both engines.
    if (c.sort != OrderSearchCriteria::Sort::OrderKey)
        order += u", o.OrderKey"_s + direction;
    s.sql = u"SELECT "_s + columns() + u", "_s + totalClosedColumn(c) +
            u" AS TotalClosed FROM \"Order\" o WHERE "_s + where + u" ORDER BY "_s + order;
    return s;
}

OrderSearchRepository::Statement OrderSearchRepository::buildKeys(const OrderSearchCriteria &c, Engine engine)
{
    Statement s;
    const QString where = whereClause(c, engine, s);
    s.sql = u"SELECT o.OrderKey FROM \"Order\" o WHERE "_s + where;
    return s;
}

QList<OrderListRow> OrderSearchRepository::run(const OrderSearchCriteria &criteria)
{
    const Statement s = build(criteria, m_db.engine());
    Query q(m_db, s.sql, Query::Planning::PerRun);
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    QList<OrderListRow> rows;
    while (q.next())
        rows << rowAt(q);
    return rows;
}

std::optional<qint64> OrderSearchRepository::orderOfLoadingDocument(qint64 wKey)
{
    // -1 marks the lines in no document; documents are numbered from 1.
    if (wKey <= 0)
        return std::nullopt;
    const QVariant v = Query::scalar(
        m_db, u"SELECT OrderNum FROM OrderItems WHERE WKey = :doc ORDER BY OrdrItemsKey LIMIT 1"_s,
        {{u"doc"_s, wKey}});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<OrderListRow> OrderSearchRepository::orderRow(qint64 orderKey,
                                                            const OrderSearchCriteria &criteria)
{
    Query q(m_db, u"SELECT "_s + columns() + u", "_s + totalClosedColumn(criteria) +
                      u" AS TotalClosed FROM \"Order\" o WHERE o.OrderKey = :key"_s);
    q.bind(u"key"_s, orderKey).exec();
    if (!q.next())
        return std::nullopt;
    OrderListRow r = rowAt(q);
    q.reset();
    return r;
}

} // namespace db
