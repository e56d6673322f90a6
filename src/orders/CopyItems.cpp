#include "orders/CopyItems.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Transaction.h"
#include "orders/LineWeight.h"

#include <QHash>
#include <QSet>

namespace orders {

CopyItems::CopyItems(db::Database &db) : m_db(db) {}

db::OrderLine CopyItems::copiedLine(const db::OrderLine &source, qint64 targetOrder)
{
    db::OrderLine l;
    l.itemKey = source.itemKey;
    l.length = source.length;
    l.amount = source.amount;
    l.shapeNum = source.shapeNum;
    l.diameter = source.diameter;
    l.shapeInfo = source.shapeInfo;
    l.shapeType = source.shapeType;
    l.packgNum = source.packgNum;
    l.itemsMemo = source.itemsMemo;
    l.itemType = source.itemType;
    l.multiShape = source.multiShape;
    l.canWeightBlns = source.canWeightBlns;
    l.cartColor = source.cartColor;
    l.itemCode = source.itemCode;
    // The weight is the caller's; pile lines keep theirs, so it starts as the source's.
    l.weight = source.weight;
    l.orderNum = targetOrder;
    l.invNum = -1;
    l.wKey = -1;
    l.cFlag = 0;
    l.wReady = 0;
    l.workerNum = 0;
    // ItemWeight, RealWeight and LineNum start empty.
    l.itemWeight = 0;
    l.realWeight = 0;
    l.lineNum = false;
    return l;
}

CopyResult CopyItems::copy(qint64 sourceOrder, const QList<qint64> &lineKeys, qint64 targetOrder)
{
    CopyResult result;
    if (lineKeys.isEmpty())
        return result;

    db::Transaction tx(m_db);
    db::OrderRepository repo(m_db);
    if (!repo.find(targetOrder)) {
        result.outcome = CopyResult::Outcome::NoSuchTarget;
        return result; // rolled back: nothing was written
    }

    // The source lines are read before anything is appended, so copying an order into itself copies
    // each chosen line once.
    QSet<qint64> wanted(lineKeys.cbegin(), lineKeys.cend());
    QList<db::OrderLine> chosen;
    for (const db::OrderLine &l : repo.lines(sourceOrder)) {
        if (wanted.remove(l.ordrItemsKey))
            chosen << l;
    }
    // A chosen line that another station deleted or moved meanwhile: copying the rest would report
    // a count the user did not ask for.
    if (!wanted.isEmpty()) {
        throw db::DbError(db::ErrorKind::General,
                          tr("Line %1 of order %2 is no longer there; nothing was copied.")
                              .arg(*wanted.cbegin())
                              .arg(sourceOrder));
    }

    QHash<int, double> perMetre; // the catalogue's IWeight by item, read once per item
    double total = 0;
    for (const db::OrderLine &source : chosen) {
        db::OrderLine l = copiedLine(source, targetOrder);
        if (!perMetre.contains(l.itemKey)) {
            // An item no longer in the catalogue weighs nothing per metre.
            perMetre.insert(l.itemKey, db::ItemRepository(m_db).weightPerMetre(l.itemKey).value_or(0.0));
        }
        l.weight = CatalogueLineWeight(l, perMetre.value(l.itemKey));
        repo.insertLine(l);
        total += l.weight;
        ++result.copied;
    }
    // The target's total from its lines, as every other writer does: adding the copied weight to a
    // rounded total would leave it off the lines' sum.
    repo.RefreshOrderTotals(targetOrder);
    if (!repo.find(targetOrder)) {
        // The order went away after it was found.
        throw db::DbError(db::ErrorKind::General,
                          tr("Order %1 is no longer there; nothing was copied.").arg(targetOrder));
    }
    tx.commit();
    result.outcome = CopyResult::Outcome::Copied;
    result.weight = total;
    return result;
}

} // namespace orders
