/*
 * Reads and writes orders and their lines, turning rows into OrderHeader and OrderLine values and
 * back. Reading goes by column position, so the column lists and the functions that unpack a row
 * must stay in step; writing goes by named placeholders that shared bind functions fill after the
 * text widths have been checked. The total weight stored with an order is kept apart from ordinary
 * saving: a new order starts at 0, and the total is worked out again from the lines on request, so
 * it has to be refreshed after lines change. Changes that take several statements run in one
 * transaction.
 */
#include "db/OrderRepository.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/WeighingRepository.h"

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// headerAt reads these by position, from 0 for OrderKey to 20 for CardPrintUser. A new field
// belongs at the end, with its index added there.
const QStringList HeaderFields = {
    u"OrderKey"_s,       u"OrderDate"_s, u"CstmrKey"_s,        u"CstmrName"_s,       u"CstmrOrderNum"_s,
    u"CstmrOrderName"_s, u"SiteNum"_s,   u"SiteName"_s,        u"SiteAddrs"_s,       u"SiteCity"_s,
    u"SiteManName"_s,    u"SitePhone"_s, u"OrderSupplyDate"_s, u"CstmrSupplyDate"_s, u"ColorNum"_s,
    u"TotalWeight"_s,    u"OrderMemo"_s, u"InvNum"_s,          u"WorkerNum"_s,       u"CardPrintDate"_s,
    u"CardPrintUser"_s,
};

// lineAt reads these by position, from 0 for OrdrItemsKey to 24 for RealWeight; a change in the
// order here must be made there too. Length is quoted because it is also the name of an SQL
// function.
const QString LineColumns =
    u"OrdrItemsKey, OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, Weight, ShapeType, "
    "PackgNum, ItemsMemo, LineNum, ItemType, MultiShape, ItemWeight, InvNum, CanWeightBlns, WKey, cFlag, "
    "WReady, "
    "WorkerNum, CartColor, ItemCode, RealWeight"_s;

// A date that was not given is stored as null, so comparisons such as OrderDate < :d leave the row
// out.
QVariant dateValue(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The query must select LineColumns, and must stand on a row. Nulls turn into the defaults given
// here, so callers do not have to deal with them.
OrderLine lineAt(const Query &q)
{
    OrderLine l;
    // The primary key is read without a default, unlike the numbers below, since it is not
    // expected to be null.
    l.ordrItemsKey = q.toInt64(0);
    l.orderNum = q.toInt64Or(1, 0);
    l.itemKey = q.toIntOr(2, 0);
    l.length = q.toDoubleOr(3, 0);
    l.amount = q.toDoubleOr(4, 0);
    l.shapeNum = q.toIntOr(5, 0);
    l.diameter = q.toIntOr(6, 0);
    l.shapeInfo = q.toText(7);
    l.weight = q.toDoubleOr(8, 0);
    l.shapeType = q.toText(9).trimmed();
    l.packgNum = q.toIntOr(10, 0);
    l.itemsMemo = q.toText(11);
    // The database holds a number; any value other than 0 reads as true.
    l.lineNum = q.toIntOr(12, 0) != 0;
    // CHAR(1) comes back padded on some engines; an empty type is a blank.
    l.itemType = q.toText(13).trimmed();
    l.multiShape = q.toIntOr(14, 1);
    l.itemWeight = q.toDoubleOr(15, 0);
    l.invNum = q.toInt64Or(16, -1);
    // Columns an upgrade added start null on old rows: they read as a new line's defaults.
    l.canWeightBlns = q.toIntOr(17, 1);
    // -1 stands for "on no loading document", the same value that sums and clearLoadingDocument
    // use.
    l.wKey = q.toInt64Or(18, -1);
    l.cFlag = q.toIntOr(19, 0);
    l.wReady = q.toDoubleOr(20, 0);
    l.workerNum = q.toIntOr(21, 0);
    l.cartColor = q.toIntOr(22, 0);
    l.itemCode = q.toText(23);
    // A line weighed before RealWeight existed was balanced to its own weight.
    l.realWeight = q.toDoubleOr(24, l.weight);
    return l;
}

// Gives the same clear error on both engines: SQLite does not enforce a declared text length,
// while PostgreSQL would reject the statement. A width of 0 or less means no limit, and a text of
// exactly the full width passes. The size counts UTF-16 units, so a character outside the basic
// plane counts as two.
void checkWidth(const QString &table, const QString &field, const QString &value)
{
    const int w = Schema::width(table, field);
    if (w > 0 && value.size() > w)
        throw DbError(ErrorKind::Constraint,
                      u"%1 takes at most %2 characters; \"%3\" has %4."_s.arg(field).arg(w).arg(value).arg(
                          value.size()));
}

// Called before the statement is built, so a text that is too long stops the save before the
// database is touched.
void checkHeader(const OrderHeader &h)
{
    const QString t = u"Order"_s;
    checkWidth(t, u"CstmrName"_s, h.cstmrName);
    checkWidth(t, u"CstmrOrderName"_s, h.cstmrOrderName);
    checkWidth(t, u"SiteName"_s, h.siteName);
    checkWidth(t, u"SiteAddrs"_s, h.siteAddrs);
    checkWidth(t, u"SiteCity"_s, h.siteCity);
    checkWidth(t, u"SiteManName"_s, h.siteManName);
    checkWidth(t, u"SitePhone"_s, h.sitePhone);
}

// The counterpart for lines, used by both insertLine and updateLine; a field given a width in the
// schema has to be added here to be checked.
void checkLine(const OrderLine &l)
{
    const QString t = u"OrderItems"_s;
    checkWidth(t, u"ShapeType"_s, l.shapeType);
    checkWidth(t, u"ItemsMemo"_s, l.itemsMemo);
    checkWidth(t, u"ItemType"_s, l.itemType);
    checkWidth(t, u"ItemCode"_s, l.itemCode);
}

// Fills the placeholders that insert and update have in common. The key and the total weight are
// left out on purpose: update binds the key itself, and the total is written only by
// RefreshOrderTotals.
void bindHeader(Query &q, const OrderHeader &h)
{
    q.bind(u"date"_s, dateValue(h.orderDate))
        .bind(u"cst"_s, h.cstmrKey)
        .bind(u"cname"_s, h.cstmrName)
        .bind(u"cnum"_s, h.cstmrOrderNum)
        .bind(u"cordname"_s, h.cstmrOrderName)
        .bind(u"site"_s, h.siteNum)
        .bind(u"sname"_s, h.siteName)
        .bind(u"saddr"_s, h.siteAddrs)
        .bind(u"scity"_s, h.siteCity)
        .bind(u"sman"_s, h.siteManName)
        .bind(u"sphone"_s, h.sitePhone)
        .bind(u"supply"_s, dateValue(h.orderSupplyDate))
        .bind(u"csupply"_s, dateValue(h.cstmrSupplyDate))
        .bind(u"color"_s, h.colorNum)
        .bind(u"memo"_s, h.orderMemo)
        .bind(u"inv"_s, h.invNum)
        .bind(u"worker"_s, h.workerNum)
        .bind(u"printdate"_s, dateValue(h.cardPrintDate))
        .bind(u"printuser"_s, h.cardPrintUser);
}

// The one place that ties a LineField to its placeholder and its value, so statements that write
// only some columns use the same names as the full ones. There is no default case, which lets the
// compiler warn when a new enumerator is not handled.
void bindField(Query &q, const OrderLine &l, LineField field)
{
    switch (field) {
    case LineField::OrderNum:
        q.bind(u"order"_s, l.orderNum);
        return;
    case LineField::ItemKey:
        q.bind(u"item"_s, l.itemKey);
        return;
    case LineField::Length:
        q.bind(u"len"_s, l.length);
        return;
    case LineField::Amount:
        q.bind(u"amount"_s, l.amount);
        return;
    case LineField::ShapeNum:
        q.bind(u"shape"_s, l.shapeNum);
        return;
    case LineField::Diameter:
        q.bind(u"dia"_s, l.diameter);
        return;
    case LineField::ShapeInfo:
        q.bind(u"info"_s, l.shapeInfo);
        return;
    case LineField::Weight:
        q.bind(u"weight"_s, l.weight);
        return;
    case LineField::ShapeType:
        q.bind(u"stype"_s, l.shapeType);
        return;
    case LineField::PackgNum:
        q.bind(u"pack"_s, l.packgNum);
        return;
    case LineField::ItemsMemo:
        q.bind(u"memo"_s, l.itemsMemo);
        return;
    case LineField::LineNum:
        q.bind(u"ln"_s, l.lineNum);
        return;
    case LineField::ItemType:
        // An empty type is stored as null rather than as an empty text, which a CHAR(1) column
        // could pad to a blank.
        q.bind(u"itype"_s, l.itemType.isEmpty() ? QVariant() : QVariant(l.itemType));
        return;
    case LineField::MultiShape:
        q.bind(u"multi"_s, l.multiShape);
        return;
    case LineField::ItemWeight:
        q.bind(u"iw"_s, l.itemWeight);
        return;
    case LineField::InvNum:
        q.bind(u"inv"_s, l.invNum);
        return;
    case LineField::CanWeightBlns:
        q.bind(u"blns"_s, l.canWeightBlns);
        return;
    case LineField::WKey:
        q.bind(u"wkey"_s, l.wKey);
        return;
    case LineField::CFlag:
        q.bind(u"flag"_s, l.cFlag);
        return;
    case LineField::WReady:
        q.bind(u"ready"_s, l.wReady);
        return;
    case LineField::WorkerNum:
        q.bind(u"worker"_s, l.workerNum);
        return;
    case LineField::CartColor:
        q.bind(u"color"_s, l.cartColor);
        return;
    case LineField::ItemCode:
        q.bind(u"icode"_s, l.itemCode);
        return;
    case LineField::RealWeight:
        q.bind(u"real"_s, l.realWeight);
        return;
    }
}

// The key settles ties, so the order is the same on every call and lines, lineNumber and moveLine
// agree on positions. A null package sorts as 0: keys 5, 6 and 7 with packages null, 2 and 0 come
// out as 5, 7, 6.
QString orderBy(LineOrder order)
{
    return order == LineOrder::ByPackage ? u" ORDER BY COALESCE(PackgNum, 0), OrdrItemsKey"_s
                                         : u" ORDER BY OrdrItemsKey"_s;
}

// MIN and MAX over no rows still return one row holding null, and this turns it into "no such
// order" instead of key 0.
std::optional<qint64> optionalKey(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace

OrderRepository::OrderRepository(Database &db) : m_db(db) {}

// The prefix is for joins: with "o." the list starts "o.OrderKey, o.OrderDate".
QString OrderRepository::headerColumns(const QString &prefix)
{
    QStringList columns;
    for (const QString &f : HeaderFields)
        columns << prefix + f;
    return columns.join(u", "_s);
}

// Reads by position, so a query of one's own must put headerColumns first in its SELECT; further
// columns can follow from index 21.
OrderHeader OrderRepository::headerAt(const Query &q)
{
    OrderHeader h;
    h.orderKey = q.toInt64(0);
    h.orderDate = q.toDate(1);
    h.cstmrKey = q.toInt64Or(2, 0);
    h.cstmrName = q.toText(3);
    h.cstmrOrderNum = q.toInt64Or(4, 0);
    h.cstmrOrderName = q.toText(5);
    h.siteNum = q.toIntOr(6, 0);
    h.siteName = q.toText(7);
    h.siteAddrs = q.toText(8);
    h.siteCity = q.toText(9);
    h.siteManName = q.toText(10);
    h.sitePhone = q.toText(11);
    h.orderSupplyDate = q.toDate(12);
    h.cstmrSupplyDate = q.toDate(13);
    h.colorNum = q.toIntOr(14, 0);
    h.totalWeight = q.toDoubleOr(15, 0);
    h.orderMemo = q.toText(16);
    // A missing invoice number reads as -1, as it does for a line, while the other numbers fall
    // back to 0.
    h.invNum = q.toInt64Or(17, -1);
    h.workerNum = q.toIntOr(18, 0);
    h.cardPrintDate = q.toDate(19);
    h.cardPrintUser = q.toIntOr(20, 0);
    return h;
}

// Walks the enumerators from OrderNum to RealWeight, so these two must stay the first and the
// last, with no gaps between. The statement needs a placeholder for each of them. The line's own
// key is not among them.
void OrderRepository::bindLine(Query &q, const OrderLine &line)
{
    for (int f = int(LineField::OrderNum); f <= int(LineField::RealWeight); ++f)
        bindField(q, line, LineField(f));
}

// For a statement that writes only some columns: name exactly the fields whose placeholders it
// contains.
void OrderRepository::bindLine(Query &q, const OrderLine &line, std::initializer_list<LineField> fields)
{
    for (LineField f : fields)
        bindField(q, line, f);
}

qint64 OrderRepository::count()
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM \"Order\""_s).toLongLong();
}

std::optional<OrderHeader> OrderRepository::find(qint64 orderKey)
{
    Query q(m_db, u"SELECT "_s + headerColumns() + u" FROM \"Order\" WHERE OrderKey = :key"_s);
    q.bind(u"key"_s, orderKey).exec();
    if (!q.next())
        return std::nullopt;
    OrderHeader h = headerAt(q);
    // Only one row was fetched, so the statement has not run to its end. Resetting it frees the
    // read it would otherwise hold open, which on SQLite can get in the way of a later write.
    q.reset();
    return h;
}

// The key in `header` is ignored; the database gives a new one, which is returned. The total
// weight starts as a literal 0 whatever the header says, since a new order has no lines yet.
qint64 OrderRepository::insert(const OrderHeader &header)
{
    checkHeader(header);
    Query q(m_db,
            u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, CstmrOrderNum, CstmrOrderName, SiteNum, "
            "SiteName, SiteAddrs, SiteCity, SiteManName, SitePhone, OrderSupplyDate, CstmrSupplyDate, "
            "ColorNum, TotalWeight, OrderMemo, InvNum, WorkerNum, CardPrintDate, CardPrintUser) VALUES "
            "(:date, :cst, :cname, :cnum, :cordname, :site, :sname, :saddr, :scity, :sman, :sphone, :supply, "
            ":csupply, :color, 0, :memo, :inv, :worker, :printdate, :printuser)"_s);
    bindHeader(q, header);
    q.exec();
    return m_db.lastInsertId();
}

// Leaves TotalWeight alone, so saving a header that was read some time ago cannot overwrite a
// newer total. Returns false when no order has this key.
bool OrderRepository::update(const OrderHeader &header)
{
    checkHeader(header);
    Query q(m_db,
            u"UPDATE \"Order\" SET OrderDate = :date, CstmrKey = :cst, CstmrName = :cname, "
            "CstmrOrderNum = :cnum, CstmrOrderName = :cordname, SiteNum = :site, SiteName = :sname, "
            "SiteAddrs = :saddr, SiteCity = :scity, SiteManName = :sman, SitePhone = :sphone, "
            "OrderSupplyDate = :supply, CstmrSupplyDate = :csupply, ColorNum = :color, OrderMemo = :memo, "
            "InvNum = :inv, WorkerNum = :worker, CardPrintDate = :printdate, CardPrintUser = :printuser "
            "WHERE OrderKey = :key"_s);
    bindHeader(q, header);
    q.bind(u"key"_s, header.orderKey).exec();
    return q.rowsAffected() > 0;
}

bool OrderRepository::remove(qint64 orderKey)
{
    // One transaction: a failure after the lines went would otherwise leave a header without lines,
    // and one before the header went, lines without an order.
    Transaction tx(m_db);
    // Lines go first, so no line is left pointing to a missing order at any point. Their number is
    // not reported: the result depends on the header alone.
    Query::run(m_db, u"DELETE FROM OrderItems WHERE OrderNum = :key"_s, {{u"key"_s, orderKey}});
    const qint64 n =
        Query::run(m_db, u"DELETE FROM \"Order\" WHERE OrderKey = :key"_s, {{u"key"_s, orderKey}});
    tx.commit();
    return n > 0;
}

std::optional<qint64> OrderRepository::firstKey()
{
    return optionalKey(Query::scalar(m_db, u"SELECT MIN(OrderKey) FROM \"Order\""_s));
}

std::optional<qint64> OrderRepository::lastKey()
{
    return optionalKey(Query::scalar(m_db, u"SELECT MAX(OrderKey) FROM \"Order\""_s));
}

// Keys may have gaps where orders were deleted, so the neighbour is looked up rather than counted:
// with keys 3 and 7, the next after 3 is 7 and there is none after 7. The given key itself need
// not exist.
std::optional<qint64> OrderRepository::nextKey(qint64 orderKey)
{
    return optionalKey(Query::scalar(m_db, u"SELECT MIN(OrderKey) FROM \"Order\" WHERE OrderKey > :key"_s,
                                     {{u"key"_s, orderKey}}));
}

// The mirror of nextKey: the largest key below the given one, or nothing before the first order.
std::optional<qint64> OrderRepository::priorKey(qint64 orderKey)
{
    return optionalKey(Query::scalar(m_db, u"SELECT MAX(OrderKey) FROM \"Order\" WHERE OrderKey < :key"_s,
                                     {{u"key"_s, orderKey}}));
}

// MIN or MAX of the order keys around a date; an empty range reads as 0, as the date dialog expects.
std::optional<qint64> OrderRepository::keyByDate(const QString &sql, const QDate &date)
{
    // The statement passed in has to name its placeholder :dateParam and return the key as its
    // only column.
    Query q(m_db, sql);
    q.bind(u"dateParam"_s, date).exec();
    if (!q.next())
        return std::nullopt;
    // Differs from firstKey and lastKey: null becomes 0 here, so a caller must test for 0 and not
    // only for an empty optional.
    const qint64 key = q.toInt64Or(0, 0);
    q.reset();
    return key;
}

// The day itself is included here and left out in lastKeyBefore, so for the same date the two
// split the orders without overlap. The result is the smallest key in the range, which need not
// belong to the earliest date.
std::optional<qint64> OrderRepository::firstKeyFrom(const QDate &from)
{
    return keyByDate(u"SELECT MIN(OrderKey) FROM \"Order\" WHERE OrderDate >= :dateParam"_s, from);
}

std::optional<qint64> OrderRepository::lastKeyBefore(const QDate &before)
{
    return keyByDate(u"SELECT MAX(OrderKey) FROM \"Order\" WHERE OrderDate < :dateParam"_s, before);
}

// An order without lines and an unknown order both give an empty list.
QList<OrderLine> OrderRepository::lines(qint64 orderKey, LineOrder order)
{
    QList<OrderLine> out;
    Query q(m_db,
            u"SELECT "_s + LineColumns + u" FROM OrderItems WHERE OrderNum = :order"_s + orderBy(order));
    q.bind(u"order"_s, orderKey).exec();
    while (q.next())
        out << lineAt(q);
    return out;
}

std::optional<OrderLine> OrderRepository::line(qint64 ordrItemsKey)
{
    Query q(m_db, u"SELECT "_s + LineColumns + u" FROM OrderItems WHERE OrdrItemsKey = :key"_s);
    q.bind(u"key"_s, ordrItemsKey).exec();
    if (!q.next())
        return std::nullopt;
    OrderLine l = lineAt(q);
    q.reset();
    return l;
}

// COUNT returns one row even when nothing matches, so an unknown order gives 0.
int OrderRepository::lineCount(qint64 orderKey)
{
    return int(Query::scalar(m_db, u"SELECT COUNT(*) FROM OrderItems WHERE OrderNum = :order"_s,
                             {{u"order"_s, orderKey}})
                   .toLongLong());
}

// Counts from 1 in the same order that lines uses, so the result matches the position on screen
// when `order` is the same. 0 means the line is not in this order.
int OrderRepository::lineNumber(qint64 orderKey, qint64 ordrItemsKey, LineOrder order)
{
    Query q(m_db, u"SELECT OrdrItemsKey FROM OrderItems WHERE OrderNum = :order"_s + orderBy(order));
    q.bind(u"order"_s, orderKey).exec();
    int position = 0;
    while (q.next()) {
        ++position;
        if (q.toInt64(0) == ordrItemsKey) {
            // The loop stops before the last row, so the statement is freed by hand; when the loop
            // runs out there is nothing left to free.
            q.reset();
            return position;
        }
    }
    return 0;
}

int OrderRepository::maxPackage(qint64 orderKey)
{
    const QVariant v = Query::scalar(m_db, u"SELECT MAX(PackgNum) FROM OrderItems WHERE OrderNum = :order"_s,
                                     {{u"order"_s, orderKey}});
    // MAX is null when the order has no lines or none of them has a package; both read as 0.
    return v.isNull() || !v.isValid() ? 0 : v.toInt();
}

// Returns the key the database gave; the one in `line` is not used. The order's stored total does
// not change until RefreshOrderTotals is called.
qint64 OrderRepository::insertLine(const OrderLine &line)
{
    checkLine(line);
    Query q(m_db,
            u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, "
            "Weight, ShapeType, PackgNum, ItemsMemo, LineNum, ItemType, MultiShape, ItemWeight, InvNum, "
            "CanWeightBlns, WKey, cFlag, WReady, WorkerNum, CartColor, ItemCode, RealWeight) VALUES (:order, "
            ":item, :len, :amount, :shape, :dia, :info, :weight, :stype, :pack, :memo, :ln, :itype, :multi, "
            ":iw, :inv, :blns, :wkey, :flag, :ready, :worker, :color, :icode, :real)"_s);
    bindLine(q, line);
    q.exec();
    return m_db.lastInsertId();
}

// Writes all the columns, OrderNum included, so `line` must be complete: start from one read with
// line() or lines(), or the fields left at their defaults replace what is stored. Returns false
// when the key is gone.
bool OrderRepository::updateLine(const OrderLine &line)
{
    checkLine(line);
    Query q(m_db,
            u"UPDATE OrderItems SET OrderNum = :order, ItemKey = :item, \"Length\" = :len, Amount = :amount, "
            "ShapeNum = :shape, Diameter = :dia, ShapeInfo = :info, Weight = :weight, ShapeType = :stype, "
            "PackgNum = :pack, ItemsMemo = :memo, LineNum = :ln, ItemType = :itype, MultiShape = :multi, "
            "ItemWeight = :iw, InvNum = :inv, CanWeightBlns = :blns, WKey = :wkey, cFlag = :flag, "
            "WReady = :ready, WorkerNum = :worker, CartColor = :color, ItemCode = :icode, RealWeight = :real "
            "WHERE OrdrItemsKey = :key"_s);
    bindLine(q, line);
    // The key has no LineField, so bindLine leaves it out and it is bound here for the WHERE.
    q.bind(u"key"_s, line.ordrItemsKey).exec();
    return q.rowsAffected() > 0;
}

bool OrderRepository::removeLine(qint64 ordrItemsKey)
{
    return Query::run(m_db, u"DELETE FROM OrderItems WHERE OrdrItemsKey = :key"_s,
                      {{u"key"_s, ordrItemsKey}}) > 0;
}

// Lines have no position column; their order comes from the key. Moving one means swapping keys
// with its neighbour, so the line has a new key afterwards, and that key is returned. With keys
// 11, 12 and 13, moving 12 up gives it 11 and the line above gets 12. Callers must drop the old
// key.
std::optional<qint64> OrderRepository::moveLine(qint64 orderKey, qint64 ordrItemsKey, MoveDirection direction,
                                                LineOrder order)
{
    // The keys are collected in an inner block so that the query is finished and destroyed before
    // the updates change the same table.
    QList<qint64> keys;
    {
        Query q(m_db, u"SELECT OrdrItemsKey FROM OrderItems WHERE OrderNum = :order"_s + orderBy(order));
        q.bind(u"order"_s, orderKey).exec();
        while (q.next())
            keys << q.toInt64(0);
    }
    const qsizetype at = keys.indexOf(ordrItemsKey);
    // A line that is not in this order and a move past either end both return nothing, and no key
    // is changed.
    if (at < 0)
        return std::nullopt;
    const qsizetype other = direction == MoveDirection::Up ? at - 1 : at + 1;
    if (other < 0 || other >= keys.size())
        return std::nullopt;
    exchangeLineKeys(ordrItemsKey, keys.at(other));
    return keys.at(other);
}

void OrderRepository::exchangeLineKeys(qint64 a, qint64 b)
{
    // Equal keys need no swap, and the first step would move the only line away so that the second
    // found nothing.
    if (a == b)
        return;
    // Three updates through a free key -b; a failure between them must not leave a line under -b or
    // two lines without their keys, so they run in one transaction.
    Transaction tx(m_db);
    // The key is the table's primary key, so two lines cannot share a value even for a moment.
    // That rules out a direct swap.
    const QString sql = u"UPDATE OrderItems SET OrdrItemsKey = :to WHERE OrdrItemsKey = :from"_s;
    const auto step = [&](qint64 from, qint64 to) {
        // Anything but one changed row means the line was deleted in the meantime. The throw
        // leaves the transaction uncommitted, so a half-finished swap is not kept.
        if (Query::run(m_db, sql, {{u"from"_s, from}, {u"to"_s, to}}) != 1)
            throw DbError(ErrorKind::General,
                          u"Order line %1 is no longer there; the lines were not moved."_s.arg(from));
    };
    // With a = 5 and b = 8: 8 becomes -8, then 5 becomes 8, then -8 becomes 5. The order of the
    // steps matters, as each one frees the key the next one needs. It relies on real keys being
    // positive, so that -b is unused.
    step(b, -b);
    step(a, b);
    step(-b, a);
    tx.commit();
}

// `loaded` counts only lines on a loading document: weights 100 with WKey -1 and 50 with WKey 7
// give a sum of 150 and 50 loaded. A null WKey fails the comparison and falls to the ELSE, so it
// counts as not loaded, just as lineAt reads it. COALESCE makes an order without lines give 0.
OrderTotals OrderRepository::sums(qint64 orderKey)
{
    OrderTotals t;
    Query q(m_db,
            u"SELECT COALESCE(SUM(Weight), 0), COALESCE(SUM(CASE WHEN WKey <> -1 THEN Weight ELSE 0 END), 0) "
            "FROM OrderItems WHERE OrderNum = :order"_s);
    q.bind(u"order"_s, orderKey).exec();
    if (q.next()) {
        t.sum = q.toDouble(0);
        t.loaded = q.toDouble(1);
        q.reset();
    }
    // `sum` keeps its decimals; only `totalWeight` is rounded. Nothing is written here.
    t.totalWeight = roundedTotal(t.sum);
    return t;
}

// Puts the lines back to -1, "on no loading document", and returns how many there were. Lines of
// several orders may be affected, since only the document is matched.
qint64 OrderRepository::clearLoadingDocument(qint64 wKey)
{
    Transaction tx(m_db);
    const qint64 n =
        Query::run(m_db, u"UPDATE OrderItems SET WKey = -1 WHERE WKey = :doc"_s, {{u"doc"_s, wKey}});
    tx.commit();
    return n;
}

std::optional<OrderRepository::LoadingDocument> OrderRepository::loadingDocument(qint64 wKey)
{
    const std::optional<WeighingDocument> d = WeighingRepository(m_db).find(wKey);
    if (!d)
        return std::nullopt;
    // A document without a worker gives 0, the same value a header or line has when its worker is
    // null.
    return LoadingDocument{d->wDate, int(d->workerNum.value_or(0))};
}

// The LEFT JOIN keeps the order even when no user matches CardPrintUser, for instance before the
// first print; the name then comes back empty. An empty optional means the order itself does not
// exist.
std::optional<OrderRepository::TicketPrint> OrderRepository::ticketPrint(qint64 orderKey)
{
    Query q(m_db, u"SELECT o.CardPrintDate, o.CardPrintUser, u.UserName FROM \"Order\" o LEFT JOIN Users u "
                  "ON u.UKey = o.CardPrintUser WHERE o.OrderKey = :order"_s);
    q.bind(u"order"_s, orderKey).exec();
    if (!q.next())
        return std::nullopt;
    TicketPrint p{q.toDate(0), q.toInt64Or(1, 0), q.toText(2).trimmed()};
    q.reset();
    return p;
}

qint64 OrderRepository::stampTicketPrint(qint64 orderKey, qint64 userKey, const QDate &date)
{
    Transaction tx(m_db);
    const qint64 stamped = Query::run(m_db,
                                      u"UPDATE \"Order\" SET CardPrintDate = :date, CardPrintUser = :user "
                                      "WHERE OrderKey = :order"_s,
                                      {{u"date"_s, date}, {u"user"_s, userKey}, {u"order"_s, orderKey}});
    // Commits only when exactly one order was stamped. Otherwise the transaction ends uncommitted,
    // and the caller sees from the returned count that nothing was stamped.
    if (stamped == 1)
        tx.commit();
    return stamped;
}

// Call it after lines were added, changed or removed, since those methods leave the stored total
// as it was. The reading and the writing share one transaction, and the figures just stored are
// returned so that the caller need not query again. For an unknown order the UPDATE changes no row
// and the totals are 0.
OrderTotals OrderRepository::RefreshOrderTotals(qint64 orderKey)
{
    Transaction tx(m_db);
    const OrderTotals t = sums(orderKey);
    Query::run(m_db, u"UPDATE \"Order\" SET TotalWeight = :total WHERE OrderKey = :key"_s,
               {{u"total"_s, t.totalWeight}, {u"key"_s, orderKey}});
    tx.commit();
    return t;
}

// Rounds to whole numbers with halves going to the even neighbour: 302.5 gives 302 and 303.5 gives
// 304. std::round would take both away from zero, to 303 and 304.
double OrderRepository::roundedTotal(double sum)
{
    // A sum of decimal weights carries binary noise (302.5 adds up to 302.50000000000006): fixed to
    // micrograms first, so that a half is a half before it goes to the even neighbour.
    const double fixed = std::round(sum * 1e6) / 1e6;
    // nearbyint follows the rounding mode; set it here rather than trust whatever a library left.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // With the noise left in, 302.50000000000006 would lie above the half and go to 303 instead of
    // 302.
    const double r = std::nearbyint(fixed);
    std::fesetround(mode);
    // A small negative sum such as -0.3 rounds to -0.0, which equals 0 but would be shown with a
    // minus sign.
    return r == 0 ? 0.0 : r; // no "-0"
}

} // namespace db
