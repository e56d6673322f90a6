/*
 * Issues the SQL that moves order lines into loading documents and spreads real weight over them.
 * Two shared conditions decide which lines a statement may touch: those in no document yet, and
 * those whose weight may change. The guarded line writes put their check in the WHERE clause and
 * report success by the number of rows changed, so check and write cannot be separated by another
 * workstation. Nothing here begins or commits a transaction.
 */
#include "db/WeighingRepository.h"

#include "db/Database.h"
#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

// Columns an upgrade added read as a new line's values when null: no document, balanceable.
const QString InNoDocument = u"(WKey = -1 OR WKey IS NULL)"_s;
// Only a stored 0 excludes a line; null counts as 1.
const QString Balanceable = u"COALESCE(CanWeightBlns, 1) <> 0"_s;

} // namespace

WeighingRepository::WeighingRepository(Database &db) : m_db(db) {}

// MAX over an empty table still yields one row, holding null, and that becomes 0.
qint64 WeighingRepository::maxKey()
{
    const QVariant v = Query::scalar(m_db, u"SELECT MAX(WKey) FROM WeighingTbl"_s);
    return v.isNull() || !v.isValid() ? 0 : v.toLongLong();
}

std::optional<WeighingDocument> WeighingRepository::find(qint64 wKey)
{
    Query q(m_db, u"SELECT WDate, WorkerNum FROM WeighingTbl WHERE WKey = :doc"_s);
    q.bind(u"doc"_s, wKey).exec();
    if (!q.next())
        return std::nullopt;
    WeighingDocument d{q.toDate(0), q.toOptionalInt64(1)};
    q.reset();
    return d;
}

qint64 WeighingRepository::insert(const QDate &date, qint64 workerNum)
{
    Query::run(m_db, u"INSERT INTO WeighingTbl (WDate, WorkerNum) VALUES (:date, :worker)"_s,
               {{u"date"_s, date}, {u"worker"_s, workerNum}});
    return m_db.lastInsertId();
}

// Assigning TotalWeight to itself changes no value, but it is a write, so the database holds the
// row until the transaction ends. The changed-row count also tells whether the order exists. Order
// is an SQL keyword, hence the quotes.
bool WeighingRepository::holdOrder(qint64 orderKey)
{
    return Query::run(m_db, u"UPDATE \"Order\" SET TotalWeight = TotalWeight WHERE OrderKey = :key"_s,
                      {{u"key"_s, orderKey}}) == 1;
}

std::optional<LinePlace> WeighingRepository::linePlace(qint64 lineKey)
{
    Query q(m_db, u"SELECT OrderNum, WKey FROM OrderItems WHERE OrdrItemsKey = :key"_s);
    q.bind(u"key"_s, lineKey).exec();
    if (!q.next())
        return std::nullopt;
    // A null WKey becomes -1 here, matching how InNoDocument treats it.
    const LinePlace place{q.toInt64Or(0, 0), q.toInt64Or(1, -1)};
    q.reset();
    return place;
}

// When two stations claim the same line, the first sets WKey and the second then matches no row
// and gets false. The order number is part of the condition, so a line that belongs to another
// order is refused as well.
bool WeighingRepository::claimLine(qint64 wKey, int status, qint64 orderKey, qint64 lineKey)
{
    return Query::run(m_db,
                      u"UPDATE OrderItems SET WKey = :doc, cFlag = :flag WHERE OrdrItemsKey = :key AND "
                      "OrderNum = :order AND "_s +
                          InNoDocument,
                      {{u"doc"_s, wKey}, {u"flag"_s, status}, {u"key"_s, lineKey}, {u"order"_s, orderKey}}) ==
           1;
}

bool WeighingRepository::setLineStatus(qint64 orderKey, qint64 lineKey, int status, qint64 workerNum)
{
    return Query::run(m_db,
                      u"UPDATE OrderItems SET cFlag = :flag, WorkerNum = :worker WHERE OrdrItemsKey = :key "
                      "AND OrderNum = :order AND "_s +
                          InNoDocument,
                      {{u"flag"_s, status},
                       {u"worker"_s, workerNum},
                       {u"key"_s, lineKey},
                       {u"order"_s, orderKey}}) == 1;
}

// Unlike the two writes above, this one does not check the order, only that the line is in no
// document.
bool WeighingRepository::shrinkLine(qint64 lineKey, double amount, double weight)
{
    return Query::run(m_db,
                      u"UPDATE OrderItems SET Amount = :amount, Weight = :weight, RealWeight = :weight WHERE "
                      "OrdrItemsKey = :key AND "_s +
                          InNoDocument,
                      {{u"amount"_s, amount}, {u"weight"_s, weight}, {u"key"_s, lineKey}}) == 1;
}

DocumentWeights WeighingRepository::weights(qint64 wKey)
{
    DocumentWeights w;
    // Both sums test the same condition, so each line counts in exactly one of them. Lines of 100
    // (flag null), 50 (flag 1) and 20 (flag 0) give 150 balanceable, 20 fixed and a count of 3.
    // The outer COALESCE turns the null sum of a document without lines into 0.
    Query q(m_db, u"SELECT COALESCE(SUM(CASE WHEN "_s + Balanceable +
                      u" THEN Weight ELSE 0 END), 0), COALESCE(SUM(CASE WHEN "_s + Balanceable +
                      u" THEN 0 ELSE Weight END), 0), COUNT(*) FROM OrderItems WHERE WKey = :doc"_s);
    q.bind(u"doc"_s, wKey).exec();
    if (q.next()) {
        w.balanceable = q.toDouble(0);
        w.fixed = q.toDouble(1);
        w.count = q.toInt(2);
        q.reset();
    }
    return w;
}

// SQL evaluates both right-hand sides on the old row, so the factor is applied once to each: 100
// with 1.1 gives 110 in both columns. A second call multiplies the new weight again.
void WeighingRepository::balance(qint64 wKey, double factor)
{
    Query::run(m_db,
               u"UPDATE OrderItems SET Weight = Weight * :f, RealWeight = Weight * :f WHERE WKey = :doc "
               "AND "_s +
                   Balanceable,
               {{u"f"_s, factor}, {u"doc"_s, wKey}});
}

} // namespace db
