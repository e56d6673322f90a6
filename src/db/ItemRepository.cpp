#include "db/ItemRepository.h"

#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

Item itemAt(const Query &q, int first)
{
    Item i;
    i.code = q.toInt(first);
    i.name = q.toText(first + 1);
    i.weight = q.toDouble(first + 2);
    i.diameter = q.toInt(first + 3);
    // PostgreSQL pads CHAR(1); an empty type reads back as one space there.
    i.itemType = q.toText(first + 4).trimmed();
    return i;
}

QVariant typeValue(const QString &t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Two grouped derived tables joined to the items: each sum is computed once per item, using the covering
// indexes (prItemCode, prAmount) and (ItemKey, Weight). %1 and %2 restrict the sums to one item.
const QString StockSql = uR"(SELECT i.ICode, i.IName, i.IWeight, i.Diameter, i.ItemType,
       COALESCE(p.purchased, 0) - COALESCE(o.ordered, 0) AS IAmount
FROM Items i
LEFT JOIN (SELECT prItemCode, SUM(prAmount) AS purchased FROM PrcrmnItems %1 GROUP BY prItemCode) p
       ON p.prItemCode = i.ICode
LEFT JOIN (SELECT ItemKey, SUM(Weight) AS ordered FROM OrderItems %2 GROUP BY ItemKey) o
       ON o.ItemKey = i.ICode
%3)"_s;

} // namespace

ItemRepository::ItemRepository(Database &db) : m_db(db) {}

QList<Item> ItemRepository::all()
{
    QList<Item> list;
    Query q(m_db, u"SELECT ICode, IName, IWeight, Diameter, ItemType FROM Items ORDER BY ICode"_s);
    q.exec();
    while (q.next())
        list << itemAt(q, 0);
    return list;
}

std::optional<Item> ItemRepository::find(int code)
{
    Query q(m_db, u"SELECT ICode, IName, IWeight, Diameter, ItemType FROM Items WHERE ICode = :code"_s);
    q.bind(u"code"_s, code).exec();
    if (!q.next())
        return std::nullopt;
    Item i = itemAt(q, 0);
    q.reset();
    return i;
}

bool ItemRepository::exists(int code)
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM Items WHERE ICode = :code"_s, {{u"code"_s, code}})
               .toLongLong() > 0;
}

void ItemRepository::insert(const Item &item)
{
    Query q(m_db, u"INSERT INTO Items (ICode, IName, IWeight, Diameter, ItemType) "
                  "VALUES (:code, :name, :weight, :dia, :type)"_s);
    q.bind(u"code"_s, item.code)
        .bind(u"name"_s, item.name)
        .bind(u"weight"_s, item.weight)
        .bind(u"dia"_s, item.diameter)
        .bind(u"type"_s, typeValue(item.itemType))
        .exec();
}

void ItemRepository::update(int originalCode, const Item &item)
{
    Query q(m_db, u"UPDATE Items SET ICode = :code, IName = :name, IWeight = :weight, Diameter = :dia, "
                  "ItemType = :type WHERE ICode = :old"_s);
    q.bind(u"code"_s, item.code)
        .bind(u"name"_s, item.name)
        .bind(u"weight"_s, item.weight)
        .bind(u"dia"_s, item.diameter)
        .bind(u"type"_s, typeValue(item.itemType))
        .bind(u"old"_s, originalCode)
        .exec();
}

void ItemRepository::remove(int code)
{
    Query::run(m_db, u"DELETE FROM Items WHERE ICode = :code"_s, {{u"code"_s, code}});
}

QList<StockRow> ItemRepository::stockAll()
{
    QList<StockRow> rows;
    Query q(m_db, StockSql.arg(QString(), QString(), u"ORDER BY i.ICode"_s));
    q.exec();
    while (q.next())
        rows.append({itemAt(q, 0), q.toDouble(5)});
    return rows;
}

std::optional<StockRow> ItemRepository::stockOne(int code)
{
    Query q(m_db, StockSql.arg(u"WHERE prItemCode = :code"_s, u"WHERE ItemKey = :code"_s,
                               u"WHERE i.ICode = :code"_s));
    q.bind(u"code"_s, code).exec();
    if (!q.next())
        return std::nullopt;
    StockRow r{itemAt(q, 0), q.toDouble(5)};
    q.reset();
    return r;
}

} // namespace db
