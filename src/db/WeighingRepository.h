#pragma once

#include <QDate>

#include <optional>

namespace db {

class Database;

// One row of WeighingTbl. WorkerNum is empty on documents made before it was kept.
struct WeighingDocument
{
    QDate wDate;
    std::optional<qint64> workerNum;
};

// Where an order line is: its order and its loading document (-1 none).
struct LinePlace
{
    qint64 orderNum = 0;
    qint64 wKey = -1;
};

// The weights of a loading document's lines as stored: those that take the real weight (CanWeightBlns
// non-zero or null) and those that keep theirs.
struct DocumentWeights
{
    double balanceable = 0;
    double fixed = 0;
    int count = 0;
};

// Loading (weighing) documents: WeighingTbl and the lines they hold. Each call is one statement; the
// caller's transaction makes them one operation. The line writes take a line only while it is in no
// document (WKey -1, or null on upgraded rows), so a line another workstation took meanwhile is left
// alone and reported as not written.
class WeighingRepository final
{
public:
    explicit WeighingRepository(Database &db);

    // The largest document number, 0 when there is none.
    qint64 maxKey();
    std::optional<WeighingDocument> find(qint64 wKey);
    // Posts a new document and returns the number the database gave it.
    qint64 insert(const QDate &date, qint64 workerNum);

    // Takes the order's row for the rest of the transaction; false when there is no such order.
    bool holdOrder(qint64 orderKey);
    std::optional<LinePlace> linePlace(qint64 lineKey);

    // Puts line `lineKey` of the order into document `wKey` with status `status`.
    bool claimLine(qint64 wKey, int status, qint64 orderKey, qint64 lineKey);
    // Sets status and worker of line `lineKey` of the order.
    bool setLineStatus(qint64 orderKey, qint64 lineKey, int status, qint64 workerNum);
    // The line keeps `amount` pieces weighing `weight` (its real weight too).
    bool shrinkLine(qint64 lineKey, double amount, double weight);

    DocumentWeights weights(qint64 wKey);
    // The balanceable lines of the document take their weight times `factor`, as weight and real weight.
    void balance(qint64 wKey, double factor);

private:
    Database &m_db;
};

} // namespace db
