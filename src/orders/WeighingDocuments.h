#pragma once

#include "db/OrderRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace db {
class Database;
}

namespace orders {

// An operation on loading documents that was refused; nothing was written. The text names the line or
// the weight at fault and is meant for the user.
class WeighingError final : public std::runtime_error
{
public:
    enum class Reason {
        NoLines,        // nothing selected
        NoSuchOrder,    // the order is not there
        NoSuchLine,     // the line is not there (any more)
        OtherOrder,     // the line belongs to another order
        LineTaken,      // the line is already in a loading document
        BadWeight,      // a real weight of 0 or less, beyond base::ValueBounds, or one the lines cannot take
        BelowFixed,     // a real weight below the weight of the lines that keep theirs
        BadSplitAmount, // the amount to split off is out of range
    };

    WeighingError(Reason reason, const QString &message, qint64 lineKey = -1);

    Reason reason() const { return m_reason; }
    QString message() const { return m_message; }
    qint64 lineKey() const { return m_lineKey; }

private:
    Reason m_reason;
    QString m_message;
    qint64 m_lineKey;
};

// The weights of a set of lines: those that take the real weight (CanWeightBlns non-zero) and those that
// keep theirs.
struct LineWeights
{
    double balanceable = 0; // B
    double fixed = 0;       // F
    int count = 0;

    double total() const { return balanceable + fixed; }
};

// What to make a loading document of. The real weight was asked for before: nothing here waits for a
// person while the database is locked.
struct DocumentRequest
{
    qint64 orderKey = 0;
    QList<qint64> lineKeys; // OrdrItemsKey of lines of the order that are in no document
    double realWeight = 0;  // R, kilograms
    int status = 4;         // cFlag the lines get: Closed
    qint64 userKey = 0;     // WorkerNum of the document
    QDate date;             // WDate; today when null
};

struct CreatedDocument
{
    qint64 wKey = -1;
    LineWeights weights; // of the lines as they were before balancing
    double factor = 1;   // (R - F) / B, 1 when nothing was balanceable
    db::OrderTotals totals;
};

struct SplitResult
{
    qint64 newKey = -1;
    db::OrderLine kept;  // the split line as it is now
    db::OrderLine added; // the new line
};

// Loading (weighing) documents of an order's lines: make one from a selection with the real weight
// spread over the lines that may be balanced, change the status of a selection, split a line in two.
// Each operation runs in one short write transaction that checks again, inside it, that every line is
// still in no document; a line another workstation took meanwhile stops the whole operation with a
// WeighingError naming it, and nothing is written.
//   const auto doc = WeighingDocuments(db).create({order, keys, 470, 4, CurrentUser::key()});
class WeighingDocuments final
{
    Q_DECLARE_TR_FUNCTIONS(orders::WeighingDocuments)

public:
    explicit WeighingDocuments(db::Database &db);

    // The order's lines in no document with PackgNum from..to, by OrdrItemsKey.
    QList<db::OrderLine> freeLines(qint64 orderKey, int fromPackage, int toPackage);
    static LineWeights weights(const QList<db::OrderLine> &lines);
    // The number the next document will most likely get (another workstation may take it first).
    qint64 expectedDocumentNumber();

    CreatedDocument create(const DocumentRequest &request);
    // Sets cFlag and WorkerNum of the lines; all or none.
    void changeStatus(qint64 orderKey, const QList<qint64> &lineKeys, int status, qint64 userKey);

    // Why `keep` pieces cannot be split off a line of `amount` pieces; empty when they can.
    static QString splitRefusal(double amount, qint64 keep);
    // The line keeps `keep` pieces and its share of the weight; a new line with every other field of it
    // takes the rest. Returns both as stored.
    SplitResult split(qint64 orderKey, qint64 lineKey, qint64 keep);

private:
    // Claims one line for an update inside the open transaction, or throws why it cannot.
    [[noreturn]] void refuseLine(qint64 orderKey, qint64 lineKey);

    db::Database &m_db;
};

} // namespace orders
