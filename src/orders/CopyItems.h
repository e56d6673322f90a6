#pragma once

#include "db/OrderRows.h"

#include <QCoreApplication>
#include <QList>

namespace db {
class Database;
}

namespace orders {

// What a copy did. The weight is the unrounded sum of the copied lines.
struct CopyResult
{
    enum class Outcome {
        NothingSelected, // no line asked for: nothing written
        NoSuchTarget,    // no order with the target number: nothing written
        Copied,
    };
    Outcome outcome = Outcome::NothingSelected;
    int copied = 0;
    double weight = 0;
};

// Copies chosen lines of one order into another existing order (or into the same one), as new lines:
// no status, no loading document, no worker, the weight recomputed from the catalogue (a pile keeps
// its own), and recomputes the target's TotalWeight from its lines (RefreshOrderTotals). All in one
// transaction:
//   const CopyResult r = CopyItems(db).copy(sourceOrder, {key1, key2}, targetOrder);
// A failure while writing rolls everything back and is thrown (db::DbError with the engine's text):
// it must never look as if nothing had happened.
class CopyItems final
{
    Q_DECLARE_TR_FUNCTIONS(orders::CopyItems)

public:
    explicit CopyItems(db::Database &db);

    // `lineKeys` are OrdrItemsKey values of lines of `sourceOrder`; they are copied in the order of the
    // source lines, whatever the order of the keys.
    CopyResult copy(qint64 sourceOrder, const QList<qint64> &lineKeys, qint64 targetOrder);

    // The new line made from `source` for `targetOrder`, before its weight is set: the copied fields,
    // and the values of a line nobody has worked on yet.
    static db::OrderLine copiedLine(const db::OrderLine &source, qint64 targetOrder);

private:
    db::Database &m_db;
};

} // namespace orders
