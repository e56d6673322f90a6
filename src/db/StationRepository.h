#pragma once

#include "db/OrderRows.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

// One station of the shop floor (Stations), in route order.
struct StationRow
{
    int key = 0; // StationKey; 0 for a new row
    QString name;
    int routeOrder = 0;
    bool allLines = true; // straight bars pass it too (bent bars pass every station)

    bool operator==(const StationRow &) const = default;
};

// One accepted scan (ScanLog).
struct ScanRow
{
    qint64 key = 0;
    qint64 lineKey = 0; // OrdrItemsKey
    qint64 orderNum = 0;
    QString station;
    qint64 userKey = 0;
    QDateTime time;
    int count = 0; // pieces this scan counted
    int total = 0; // the station's count of the line after it
};

// Which open orders the production board lists.
struct ProgressFilter
{
    QDate from; // order date, both ends included; null: no bound
    QDate to;
    std::optional<qint64> customer; // CstmrKey
};

// One open order on the production board: its weights by line status and its last scan.
struct OrderProgress
{
    qint64 orderKey = 0;
    QDate date;
    qint64 customerKey = 0;
    QString customer;
    QString site;
    double kgTotal = 0;
    double kgNew = 0;
    double kgProcessing = 0; // Ready partial counted here: the line is not finished
    double kgReady = 0;
    double kgClosed = 0;
    int lines = 0;
    int linesDone = 0;  // Ready or Closed
    QDateTime lastScan; // invalid when never scanned
    QString lastStation;
};

class StationRepository final
{
public:
    explicit StationRepository(Database &db);

    // The rows a new Stations table starts with: "cut" for every line, then "bend" for bent lines.
    static void insertDefaultStations(Database &db);

    QList<StationRow> stations();
    // Replaces every station in one transaction; the route order is the list's.
    void replaceStations(const QList<StationRow> &rows);

    // Inside a transaction: takes the line's row lock (PostgreSQL; SQLite holds the file already) and
    // reads the line as it is now.
    std::optional<OrderLine> lockLine(qint64 lineKey);
    // The pieces counted at a station for a line so far.
    int countedAt(qint64 lineKey, const QString &station);
    // Throws DbError (Constraint) when another workstation logged the same count first.
    void logScan(const ScanRow &scan);
    // Sets the line's status when it still is `from`; false when it changed meanwhile.
    bool setStatus(qint64 lineKey, int from, int to);

    QList<ScanRow> scansOfLine(qint64 lineKey);
    QList<ScanRow> scansOfOrder(qint64 orderNum);
    qint64 scanCount();

    // Open orders (some line not Closed) by date, one grouped query.
    QList<OrderProgress> progress(const ProgressFilter &filter);

private:
    Database &m_db;
};

} // namespace db
