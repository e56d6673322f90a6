#include "orders/WeighingDocuments.h"
#include "base/Clock.h"

#include "base/ValueBounds.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

// Columns an upgrade added read as a new line's values when null: no document, balanceable.
const QString InNoDocument = u"(WKey = -1 OR WKey IS NULL)"_s;
const QString Balanceable = u"COALESCE(CanWeightBlns, 1) <> 0"_s;

// Ascending and without repeats: every workstation claims lines in the same order, so two of them
// never wait for each other's lines in a circle.
QList<qint64> claimOrder(QList<qint64> keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace

WeighingError::WeighingError(Reason reason, const QString &message, qint64 lineKey)
    : std::runtime_error(message.toStdString()), m_reason(reason), m_message(message), m_lineKey(lineKey)
{
}

WeighingDocuments::WeighingDocuments(db::Database &db) : m_db(db) {}

QList<db::OrderLine> WeighingDocuments::freeLines(qint64 orderKey, int fromPackage, int toPackage)
{
    QList<db::OrderLine> out;
    for (const db::OrderLine &l : db::OrderRepository(m_db).lines(orderKey)) {
        if (!l.inLoadingDocument() && l.packgNum >= fromPackage && l.packgNum <= toPackage)
            out << l;
    }
    return out;
}

LineWeights WeighingDocuments::weights(const QList<db::OrderLine> &lines)
{
    LineWeights w;
    for (const db::OrderLine &l : lines) {
        (l.canWeightBlns != 0 ? w.balanceable : w.fixed) += l.weight;
        ++w.count;
    }
    return w;
}

qint64 WeighingDocuments::expectedDocumentNumber()
{
    const QVariant v = db::Query::scalar(m_db, u"SELECT MAX(WKey) FROM WeighingTbl"_s);
    return (v.isNull() || !v.isValid() ? 0 : v.toLongLong()) + 1;
}

void WeighingDocuments::refuseLine(qint64 orderKey, qint64 lineKey)
{
    db::Query q(m_db, u"SELECT OrderNum, WKey FROM OrderItems WHERE OrdrItemsKey = :key"_s);
    q.bind(u"key"_s, lineKey).exec();
    if (!q.next())
        throw WeighingError(WeighingError::Reason::NoSuchLine,
                            tr("There is no order line %1 (any more); nothing was changed.").arg(lineKey),
                            lineKey);
    const qint64 order = q.isNull(0) ? 0 : q.toInt64(0);
    const qint64 wKey = q.isNull(1) ? -1 : q.toInt64(1);
    q.reset();
    if (order != orderKey)
        throw WeighingError(
            WeighingError::Reason::OtherOrder,
            tr("Line %1 is not a line of order %2; nothing was changed.").arg(lineKey).arg(orderKey),
            lineKey);
    throw WeighingError(
        WeighingError::Reason::LineTaken,
        tr("Line %1 is already in loading document %2; nothing was changed.").arg(lineKey).arg(wKey),
        lineKey);
}

CreatedDocument WeighingDocuments::create(const DocumentRequest &request)
{
    const QList<qint64> keys = claimOrder(request.lineKeys);
    if (keys.isEmpty())
        throw WeighingError(WeighingError::Reason::NoLines, tr("You must select  at least on row!"));
    if (!(request.realWeight > 0) || !std::isfinite(request.realWeight))
        throw WeighingError(WeighingError::Reason::BadWeight,
                            tr("The real weight must be above 0; nothing was changed."));
    // No scale weighs this much: a typing slip that would spread nonsense (or infinity) over the lines.
    if (!base::ValueBounds::RealWeight.contains(request.realWeight))
        throw WeighingError(
            WeighingError::Reason::BadWeight,
            tr("The real weight %1 kg is more than a loading document can weigh (%2 kg at "
               "most); nothing was changed.")
                .arg(QString::number(request.realWeight, 'g', 15), base::ValueBounds::RealWeight.highText()));

    CreatedDocument made;
    db::Transaction tx(m_db);
    // Takes the order's row first: two documents of one order are made one after the other, so each
    // recomputes the total from lines the other has finished with (on PostgreSQL a total read before the
    // other committed would be written over its own).
    if (db::Query::run(m_db, u"UPDATE \"Order\" SET TotalWeight = TotalWeight WHERE OrderKey = :key"_s,
                       {{u"key"_s, request.orderKey}}) != 1)
        throw WeighingError(WeighingError::Reason::NoSuchOrder,
                            tr("There is no order %1; nothing was changed.").arg(request.orderKey));

    db::Query::run(m_db, u"INSERT INTO WeighingTbl (WDate, WorkerNum) VALUES (:date, :worker)"_s,
                   {{u"date"_s, request.date.isValid() ? request.date : base::Clock::today()},
                    {u"worker"_s, request.userKey}});
    made.wKey = m_db.lastInsertId();

    // Claiming a line is the check: the update only takes a line that is still in no document, and on
    // PostgreSQL it waits for a workstation that holds the line and then sees what that one wrote.
    const QString claim = u"UPDATE OrderItems SET WKey = :doc, cFlag = :flag WHERE OrdrItemsKey = :key AND "
                          "OrderNum = :order AND "_s +
                          InNoDocument;
    for (qint64 key : keys) {
        if (db::Query::run(m_db, claim,
                           {{u"doc"_s, made.wKey},
                            {u"flag"_s, request.status},
                            {u"key"_s, key},
                            {u"order"_s, request.orderKey}}) != 1)
            refuseLine(request.orderKey, key);
    }

    // The weights as they are now that the lines are held, not as the window listed them.
    {
        db::Query q(m_db, u"SELECT COALESCE(SUM(CASE WHEN "_s + Balanceable +
                              u" THEN Weight ELSE 0 END), 0), COALESCE(SUM(CASE WHEN "_s + Balanceable +
                              u" THEN 0 ELSE Weight END), 0), COUNT(*) FROM OrderItems WHERE WKey = :doc"_s);
        q.bind(u"doc"_s, made.wKey).exec();
        if (q.next()) {
            made.weights.balanceable = q.toDouble(0);
            made.weights.fixed = q.toDouble(1);
            made.weights.count = q.toInt(2);
            q.reset();
        }
    }
    const double r = request.realWeight;
    const LineWeights &w = made.weights;
    if (w.balanceable > 0) {
        // Below the fixed weight the factor turns negative, and so would the balanced weights.
        if (r < w.fixed)
            throw WeighingError(WeighingError::Reason::BelowFixed,
                                tr("The real weight %1 kg is below the %2 kg of the lines whose weight may "
                                   "not change; nothing was changed.")
                                    .arg(QString::number(r, 'f', 0), QString::number(w.fixed, 'f', 1)));
        made.factor = (r - w.fixed) / w.balanceable;
        db::Query::run(
            m_db,
            u"UPDATE OrderItems SET Weight = Weight * :f, RealWeight = Weight * :f WHERE WKey = :doc "
            "AND "_s +
                Balanceable,
            {{u"f"_s, made.factor}, {u"doc"_s, made.wKey}});
    } else if (std::abs(r - std::round(w.total())) >= 0.5) {
        // No line can take another weight; the window only confirms their own (rounded) weight here.
        throw WeighingError(WeighingError::Reason::BadWeight,
                            tr("None of the selected lines may take the real weight: it must be their own "
                               "weight, %1 kg; nothing was changed.")
                                .arg(QString::number(std::round(w.total()), 'f', 0)));
    }
    made.totals = db::OrderRepository(m_db).RefreshOrderTotals(request.orderKey);
    tx.commit();
    return made;
}

void WeighingDocuments::changeStatus(qint64 orderKey, const QList<qint64> &lineKeys, int status,
                                     qint64 userKey)
{
    const QList<qint64> keys = claimOrder(lineKeys);
    if (keys.isEmpty())
        throw WeighingError(WeighingError::Reason::NoLines, tr("You must select  at least on row!"));
    db::Transaction tx(m_db);
    const QString sql = u"UPDATE OrderItems SET cFlag = :flag, WorkerNum = :worker WHERE OrdrItemsKey = :key "
                        "AND OrderNum = :order AND "_s +
                        InNoDocument;
    for (qint64 key : keys) {
        if (db::Query::run(
                m_db, sql,
                {{u"flag"_s, status}, {u"worker"_s, userKey}, {u"key"_s, key}, {u"order"_s, orderKey}}) != 1)
            refuseLine(orderKey, key);
    }
    tx.commit();
}

QString WeighingDocuments::splitRefusal(double amount, qint64 keep)
{
    if (amount == 1)
        return tr("can'nt Split amout '1' !?!?!");
    if (keep < 1 || double(keep) > amount - 1)
        return tr("The amout to Split must be : 1 - ") + QString::number(amount - 1, 'g', 15);
    return {};
}

SplitResult WeighingDocuments::split(qint64 orderKey, qint64 lineKey, qint64 keep)
{
    db::OrderRepository repo(m_db);
    db::Transaction tx(m_db);
    std::optional<db::OrderLine> line = repo.line(lineKey);
    if (!line || line->orderNum != orderKey || line->inLoadingDocument())
        refuseLine(orderKey, lineKey);
    // The amount as stored now: another workstation may have changed it since the list was read.
    if (const QString why = splitRefusal(line->amount, keep); !why.isEmpty())
        throw WeighingError(WeighingError::Reason::BadSplitAmount, why, lineKey);

    const double whole = line->weight;
    SplitResult result;
    result.kept = *line;
    result.kept.amount = double(keep);
    result.kept.weight = double(keep) / line->amount * whole;
    result.kept.realWeight = result.kept.weight;
    result.added = *line;
    result.added.amount = line->amount - double(keep);
    result.added.weight = whole - result.kept.weight;
    result.added.realWeight = result.added.weight;

    // Only the three changed fields, and only while the line is still in no document.
    if (db::Query::run(
            m_db,
            u"UPDATE OrderItems SET Amount = :amount, Weight = :weight, RealWeight = :weight WHERE "
            "OrdrItemsKey = :key AND "_s +
                InNoDocument,
            {{u"amount"_s, result.kept.amount}, {u"weight"_s, result.kept.weight}, {u"key"_s, lineKey}}) != 1)
        refuseLine(orderKey, lineKey);
    result.added.ordrItemsKey = 0;
    result.newKey = repo.insertLine(result.added);
    result.added.ordrItemsKey = result.newKey;
    tx.commit();
    return result;
}

} // namespace orders
