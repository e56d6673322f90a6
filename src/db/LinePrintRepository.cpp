#include "db/LinePrintRepository.h"

#include "db/Database.h"
#include "db/OrderSearchRepository.h"
#include "db/Query.h"

#include <QVariantHash>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// A part of a statement and the values bound to its parameters.
struct SqlPart
{
    QString sql;
    QVariantHash params;
};

// The filter's conditions on OrderItems, each starting with " AND ". Parameters are named ":lf…".
SqlPart filterCondition(const LineFilter &filter)
{
    SqlPart c;
    if (filter.weighingDoc >= 1) {
        c.sql += u" AND WKey = :lfDoc"_s;
        c.params.insert(u"lfDoc"_s, filter.weighingDoc);
    } else {
        if (!filter.advanced) {
            c.sql += u" AND PackgNum BETWEEN :lfFrom AND :lfTo"_s;
            c.params.insert(u"lfFrom"_s, filter.fromPackage);
            c.params.insert(u"lfTo"_s, filter.toPackage);
        } else if (filter.column == LineColumn::Process) {
            c.sql += u" AND ShapeType = :lfCode"_s;
            c.params.insert(u"lfCode"_s, filter.processCode);
        } else if (filter.column == LineColumn::Remarks) {
            c.sql += u" AND ItemsMemo = :lfMemo"_s;
            c.params.insert(u"lfMemo"_s, filter.remark);
        } else if (filter.column != LineColumn::ItemCode) {
            c.sql += u" AND "_s + lineColumnSql(filter.column) + u" BETWEEN :lfFrom AND :lfTo"_s;
            c.params.insert(u"lfFrom"_s, filter.rangeFrom);
            c.params.insert(u"lfTo"_s, filter.rangeTo);
        }
        if (filter.weighing == WeighingFilter::InDocument)
            c.sql += u" AND WKey > -1"_s;
        else if (filter.weighing == WeighingFilter::NotInDocument)
            c.sql += u" AND WKey = -1"_s;
    }
    if (filter.colour) {
        c.sql += u" AND CartColor = :lfColour"_s;
        c.params.insert(u"lfColour"_s, *filter.colour);
    }
    if (filter.status) {
        c.sql += u" AND cFlag = :lfStatus"_s;
        c.params.insert(u"lfStatus"_s, *filter.status);
    }
    return c;
}

// The sheet's orders and the line filter, as " WHERE …" with its parameters.
SqlPart sheetCondition(const SheetScope &r, Engine engine)
{
    SqlPart s;
    if (r.loadingDocument) {
        // A loading document prints exactly its own lines of its order.
        s.sql = u" WHERE OrderNum = :sheetOrder AND WKey = :sheetDoc"_s;
        s.params.insert(u"sheetOrder"_s, r.orderNum);
        s.params.insert(u"sheetDoc"_s, *r.loadingDocument);
        return s;
    }
    if (!r.manyOrders) {
        s.sql = u" WHERE OrderNum = :sheetOrder"_s;
        s.params.insert(u"sheetOrder"_s, r.orderNum);
    } else if (r.selection) {
        const auto keys = OrderSearchRepository::buildKeys(*r.selection, engine);
        s.sql = u" WHERE OrderNum IN ("_s + keys.sql + u')';
        s.params = keys.params;
    } else {
        s.sql = u" WHERE OrderNum BETWEEN :sheetOrder AND :sheetOrder2"_s;
        s.params.insert(u"sheetOrder"_s, r.orderNum);
        s.params.insert(u"sheetOrder2"_s, r.orderNum2);
        if (r.loadedOnly)
            s.sql += u" AND WKey > -1"_s;
    }
    LineFilter filter = r.filter;
    filter.colour.reset(); // tickets only
    const SqlPart c = filterCondition(filter);
    s.sql += c.sql;
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
        s.params.insert(it.key(), it.value());
    return s;
}

// The printed columns, in the order printedLineAt() reads them.
const QString PrintedColumns = u"ItemCode, OrdrItemsKey, OrderNum, ItemKey, \"Length\", Amount, ShapeNum, "
                               "Diameter, ShapeType, ShapeInfo, Weight, PackgNum, ItemsMemo, ItemType, "
                               "MultiShape"_s;

// The lines of `from` (" FROM OrderItems WHERE …") as the arrangement says. The line key ends every
// order, so equal sort keys still come out the same way every time. PostgreSQL takes no ungrouped
// column, so a group's key is an expression: `groupKey`. Remarks are either a grouping column or left
// out and printed blank; neither form takes any text from outside.
QString linesSql(const QString &from, const LineArrangement &a, const QString &groupKey)
{
    if (!a.grouped) {
        const QString clause = sortClause(a.sort);
        return u"SELECT "_s + PrintedColumns + from +
               (clause.isEmpty() ? u" ORDER BY OrdrItemsKey"_s : clause + u", OrdrItemsKey"_s);
    }
    const QString memo = a.ignoreRemarks ? u"' '"_s : u"ItemsMemo"_s;
    QString groupBy = u"ItemCode, OrderNum, ItemKey, \"Length\", ShapeNum, Diameter, ShapeInfo, ShapeType, "
                      "PackgNum, LineNum, ItemType, MultiShape"_s;
    if (!a.ignoreRemarks)
        groupBy += u", ItemsMemo"_s;
    return u"SELECT ItemCode, "_s + groupKey +
           u", OrderNum, ItemKey, \"Length\", SUM(Amount), ShapeNum, Diameter, ShapeType, ShapeInfo, "
           "SUM(Weight), PackgNum, "_s +
           memo + u", ItemType, MultiShape"_s + from + u" GROUP BY "_s + groupBy +
           u" ORDER BY MIN(OrdrItemsKey)"_s;
}

OrderLine printedLineAt(const Query &q)
{
    OrderLine l;
    l.itemCode = q.toText(0).trimmed();
    l.ordrItemsKey = q.toInt64Or(1, 0);
    l.orderNum = q.toInt64Or(2, 0);
    l.itemKey = q.toIntOr(3, 0);
    l.length = q.toDoubleOr(4, 0);
    l.amount = q.toDoubleOr(5, 0);
    l.shapeNum = q.toIntOr(6, 0);
    l.diameter = q.toIntOr(7, 0);
    l.shapeType = q.toText(8).trimmed();
    l.shapeInfo = q.toText(9);
    l.weight = q.toDoubleOr(10, 0);
    l.packgNum = q.toIntOr(11, 0);
    l.itemsMemo = q.toText(12);
    l.itemType = q.toText(13).trimmed();
    l.multiShape = q.toIntOr(14, 1);
    return l;
}

void readLines(Database &db, const QString &sql, const QVariantHash &params,
               const std::function<void(const OrderLine &)> &each)
{
    Query q(db, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    while (q.next())
        each(printedLineAt(q));
}

} // namespace

QString lineColumnSql(LineColumn column)
{
    switch (column) {
    case LineColumn::Serial:
        return u"OrdrItemsKey"_s;
    case LineColumn::Package:
        return u"PackgNum"_s;
    case LineColumn::Item:
        return u"ItemKey"_s;
    case LineColumn::Shape:
        return u"ShapeNum"_s;
    case LineColumn::Process:
        return u"ShapeType"_s;
    case LineColumn::Length:
        return u"\"Length\""_s;
    case LineColumn::Weight:
        return u"Weight"_s;
    case LineColumn::Amount:
        return u"Amount"_s;
    case LineColumn::WeighingDoc:
        return u"WKey"_s;
    case LineColumn::Remarks:
        return u"ItemsMemo"_s;
    case LineColumn::ItemCode:
        return u"ItemCode"_s;
    }
    return u"OrdrItemsKey"_s;
}

QString sortClause(const QList<std::optional<LineColumn>> &lists)
{
    if (lists.isEmpty() || !lists.first())
        return {};
    QString clause = u" ORDER BY "_s + lineColumnSql(*lists.first());
    for (qsizetype i = 1; i < lists.size(); ++i)
        if (lists[i])
            clause += u", "_s + lineColumnSql(*lists[i]);
    return clause;
}

LinePrintRepository::LinePrintRepository(Database &db) : m_db(db) {}

QList<OrderLine> LinePrintRepository::tickets(qint64 orderKey, const LineFilter &filter,
                                              const LineArrangement &arrangement)
{
    SqlPart c = filterCondition(filter);
    c.params.insert(u"order"_s, orderKey);
    QList<OrderLine> lines;
    readLines(m_db, linesSql(u" FROM OrderItems WHERE OrderNum = :order"_s + c.sql, arrangement, u"0"_s),
              c.params, [&lines](const OrderLine &l) { lines << l; });
    return lines;
}

void LinePrintRepository::sheetLines(const SheetScope &scope, const LineArrangement &arrangement,
                                     const std::function<void(const OrderLine &)> &each)
{
    const SqlPart s = sheetCondition(scope, m_db.engine());
    readLines(m_db, linesSql(u" FROM OrderItems"_s + s.sql, arrangement, u"MIN(OrdrItemsKey)"_s), s.params,
              each);
}

void LinePrintRepository::summaryLines(const SheetScope &scope,
                                       const std::function<void(const OrderLine &)> &each)
{
    const SqlPart s = sheetCondition(scope, m_db.engine());
    readLines(m_db,
              u"SELECT "_s + PrintedColumns + u" FROM OrderItems"_s + s.sql +
                  u" ORDER BY ShapeType, ItemKey, OrdrItemsKey"_s,
              s.params, each);
}

} // namespace db
