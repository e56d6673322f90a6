#include "orders/WeighingDocuments.h"
#include "base/Clock.h"

#include "base/ValueBounds.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Transaction.h"
#include "db/WeighingRepository.h"

#include <algorithm>
#include <cmath>

namespace orders {

namespace {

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
    return db::WeighingRepository(m_db).maxKey() + 1;
}

void WeighingDocuments::refuseLine(qint64 orderKey, qint64 lineKey)
{
    const std::optional<db::LinePlace> place = db::WeighingRepository(m_db).linePlace(lineKey);
    if (!place)
        throw WeighingError(WeighingError::Reason::NoSuchLine,
                            tr("There is no order line %1 (any more); nothing was changed.").arg(lineKey),
                            lineKey);
    if (place->orderNum != orderKey)
        throw WeighingError(
            WeighingError::Reason::OtherOrder,
            tr("Line %1 is not a line of order %2; nothing was changed.").arg(lineKey).arg(orderKey),
            lineKey);
    throw WeighingError(
        WeighingError::Reason::LineTaken,
        tr("Line %1 is already in loading document %2; nothing was changed.").arg(lineKey).arg(place->wKey),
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
    db::WeighingRepository documents(m_db);
    db::Transaction tx(m_db);
    // Takes the order's row first: two documents of one order are made one after the other, so each
    // recomputes the total from lines the other has finished with (on PostgreSQL a total read before the
    // other committed would be written over its own).
    if (!documents.holdOrder(request.orderKey))
        throw WeighingError(WeighingError::Reason::NoSuchOrder,
                            tr("There is no order %1; nothing was changed.").arg(request.orderKey));

    made.wKey =
        documents.insert(request.date.isValid() ? request.date : base::Clock::today(), request.userKey);

    // Claiming a line is the check: the update only takes a line that is still in no document, and on
    // PostgreSQL it waits for a workstation that holds the line and then sees what that one wrote.
    for (qint64 key : keys) {
        if (!documents.claimLine(made.wKey, request.status, request.orderKey, key))
            refuseLine(request.orderKey, key);
    }

    // The weights as they are now that the lines are held, not as the window listed them.
    const db::DocumentWeights stored = documents.weights(made.wKey);
    made.weights.balanceable = stored.balanceable;
    made.weights.fixed = stored.fixed;
    made.weights.count = stored.count;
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
        documents.balance(made.wKey, made.factor);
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
    db::WeighingRepository documents(m_db);
    db::Transaction tx(m_db);
    for (qint64 key : keys) {
        if (!documents.setLineStatus(orderKey, key, status, userKey))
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
    if (!db::WeighingRepository(m_db).shrinkLine(lineKey, result.kept.amount, result.kept.weight))
        refuseLine(orderKey, lineKey);
    result.added.ordrItemsKey = 0;
    result.newKey = repo.insertLine(result.added);
    result.added.ordrItemsKey = result.newKey;
    tx.commit();
    return result;
}

} // namespace orders
