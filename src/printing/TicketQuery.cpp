#include "printing/TicketQuery.h"

#include "db/Database.h"
#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace printing {

namespace {

const QString From = u" FROM OrderItems WHERE OrderNum = :order"_s;

// The line key ends every order, so equal sort keys still come out the same way every time.
QString ungroupedSql(const QString &filter, const QList<std::optional<LineColumn>> &sort)
{
    const QString clause = sortClause(sort);
    return u"SELECT ItemCode, OrdrItemsKey, OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, "
           "ShapeType, ShapeInfo, Weight, PackgNum, ItemsMemo, ItemType"_s +
           From + filter + (clause.isEmpty() ? u" ORDER BY OrdrItemsKey"_s : clause + u", OrdrItemsKey"_s);
}

// The grouping columns are those the ticket shows plus LineNum and MultiShape. Remarks are either one of
// them or left out and printed blank; neither form takes any text from outside.
QString groupedSql(const QString &filter, bool ignoreRemarks)
{
    const QString memo = ignoreRemarks ? u"' '"_s : u"ItemsMemo"_s;
    QString groupBy = u"ItemCode, OrderNum, ItemKey, \"Length\", ShapeNum, Diameter, ShapeInfo, ShapeType, "
                      "PackgNum, LineNum, ItemType, MultiShape"_s;
    if (!ignoreRemarks)
        groupBy += u", ItemsMemo"_s;
    return u"SELECT ItemCode, 0, OrderNum, ItemKey, \"Length\", SUM(Amount), ShapeNum, Diameter, ShapeType, "
           "ShapeInfo, SUM(Weight), PackgNum, "_s +
           memo + u", ItemType"_s + From + filter + u" GROUP BY "_s + groupBy +
           u" ORDER BY MIN(OrdrItemsKey)"_s;
}

double number(const db::Query &q, int i)
{
    return q.isNull(i) ? 0.0 : q.toDouble(i);
}

int integer(const db::Query &q, int i)
{
    return q.isNull(i) ? 0 : q.toInt(i);
}

} // namespace

QList<TicketRow> loadTicketRows(db::Database &db, const TicketSelection &selection)
{
    const SqlCondition filter = lineFilterCondition(selection.filter);
    db::Query q(db, selection.grouped ? groupedSql(filter.sql, selection.ignoreRemarks)
                                      : ungroupedSql(filter.sql, selection.sort));
    q.bind(u"order"_s, selection.orderKey);
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    QList<TicketRow> rows;
    while (q.next()) {
        TicketRow r;
        r.itemCode = q.toText(0).trimmed();
        r.ordrItemsKey = q.isNull(1) ? 0 : q.toInt64(1);
        r.orderNum = q.isNull(2) ? 0 : q.toInt64(2);
        r.itemKey = integer(q, 3);
        r.length = number(q, 4);
        r.amount = number(q, 5);
        r.shapeNum = integer(q, 6);
        r.diameter = integer(q, 7);
        r.shapeType = q.toText(8).trimmed();
        r.shapeInfo = q.toText(9);
        r.weight = number(q, 10);
        r.packgNum = integer(q, 11);
        r.itemsMemo = q.toText(12);
        r.itemType = q.toText(13).trimmed();
        rows << r;
    }
    return rows;
}

} // namespace printing
