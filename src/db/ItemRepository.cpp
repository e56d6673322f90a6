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

// Two correlated sub-selects per item, each answered from a covering index: (prItemCode, prAmount)
// and (ItemKey, Weight). Measured with bench_stock against the alternative, grouped derived tables
// joined to the items, this form was the faster on both engines (SQLCipher, 2.4 million order lines:
// all items 256 ms against 305, one item 0.6 ms against 0.9; PostgreSQL, 240,000 lines: all items
// 48 ms against 244, one item 0.18 ms against 0.33), so both engines use it. %1 restricts to one item.
const QString StockSql = uR"(SELECT ICode, IName, IWeight, Diameter, ItemType,
  COALESCE((SELECT SUM(prAmount) FROM PrcrmnItems WHERE prItemCode = Items.ICode), 0)
  - COALESCE((SELECT SUM(Weight) FROM OrderItems WHERE ItemKey = Items.ICode), 0) AS IAmount
FROM Items %1 ORDER BY ICode)"_s;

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

std::optional<double> ItemRepository::weightPerMetre(int code)
{
    const QVariant w =
        Query::scalar(m_db, u"SELECT IWeight FROM Items WHERE ICode = :code"_s, {{u"code"_s, code}});
    if (!w.isValid() || w.isNull())
        return std::nullopt;
    return w.toDouble();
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
    Query q(m_db, StockSql.arg(QString()));
    q.exec();
    while (q.next())
        rows.append({itemAt(q, 0), q.toDouble(5)});
    return rows;
}

std::optional<StockRow> ItemRepository::stockOne(int code)
{
    Query q(m_db, StockSql.arg(u"WHERE ICode = :code"_s));
    q.bind(u"code"_s, code).exec();
    if (!q.next())
        return std::nullopt;
    StockRow r{itemAt(q, 0), q.toDouble(5)};
    q.reset();
    return r;
}

} // namespace db
