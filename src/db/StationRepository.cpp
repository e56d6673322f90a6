/*
 * Keeps the shop floor's stations, the log of scans made at them and the status of the order lines
 * scanned, and sums up open orders from these. A scan is meant to run in the caller's transaction:
 * lock the line, read the count so far, log the new scan and move the status on. Only replacing
 * the stations opens a transaction here. Rows are read by column position, so each SELECT list and
 * the code reading it must change together.
 */
#include "db/StationRepository.h"

#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/Transaction.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

// scanAt() reads these columns by position, 0 to 7; a column added or moved here must be matched
// there.
const QString ScanColumns =
    u"ScanKey, OrdrItemsKey, OrderNum, Station, UKey, ScanTime, ScanCount, ScanTotal"_s;

// The query must already stand on a row. Null numbers other than the key become 0, and a null time
// leaves `time` invalid rather than turning it into 1970.
ScanRow scanAt(const Query &q)
{
    ScanRow s;
    s.key = q.toInt64(0);
    s.lineKey = q.toInt64Or(1, 0);
    s.orderNum = q.toInt64Or(2, 0);
    s.station = q.toText(3);
    s.userKey = q.toInt64Or(4, 0);
    if (!q.isNull(5))
        s.time = QDateTime::fromMSecsSinceEpoch(q.toInt64(5));
    s.count = q.toIntOr(6, 0);
    s.total = q.toIntOr(7, 0);
    return s;
}

QList<ScanRow> readScans(Query &q)
{
    QList<ScanRow> out;
    q.exec();
    while (q.next())
        out << scanAt(q);
    return out;
}

// The row's own key and routeOrder are ignored; the position stored is the `routeOrder` argument.
void insertStation(Database &db, const StationRow &row, int routeOrder)
{
    Query::run(db, u"INSERT INTO Stations (StationName, RouteOrder, AllLines) VALUES (:name, :route, :all)"_s,
               {{u"name"_s, row.name}, {u"route"_s, routeOrder}, {u"all"_s, row.allLines ? 1 : 0}});
}

} // namespace

StationRepository::StationRepository(Database &db) : m_db(db) {}

void StationRepository::insertDefaultStations(Database &db)
{
    insertStation(db, {0, u"cut"_s, 1, true}, 1);
    insertStation(db, {0, u"bend"_s, 2, false}, 2);
}

QList<StationRow> StationRepository::stations()
{
    // StationKey settles the order of stations sharing a route number. A null AllLines is read as
    // 1, so such a station takes every line.
    Query q(m_db, u"SELECT StationKey, StationName, RouteOrder, AllLines FROM Stations "
                  "ORDER BY RouteOrder, StationKey"_s);
    q.exec();
    QList<StationRow> out;
    while (q.next())
        out << StationRow{q.toInt(0), q.toText(1).trimmed(), q.toIntOr(2, 0), q.toIntOr(3, 1) != 0};
    return out;
}

void StationRepository::replaceStations(const QList<StationRow> &rows)
{
    // The delete and the inserts belong to one transaction, so the table isn't committed empty or
    // half filled. An empty list removes every station.
    Transaction tx(m_db);
    Query::run(m_db, u"DELETE FROM Stations"_s);
    // Incremented before use, so the first station gets route 1, whatever routeOrder its row
    // carries.
    int route = 0;
    for (const StationRow &row : rows)
        insertStation(m_db, row, ++route);
    tx.commit();
}

std::optional<OrderLine> StationRepository::lockLine(qint64 lineKey)
{
    // An update that changes nothing still takes the row's lock until the transaction ends, so a
    // second workstation scanning the same line waits here and then reads what the first wrote.
    Query::run(m_db, u"UPDATE OrderItems SET cFlag = cFlag WHERE OrdrItemsKey = :key"_s,
               {{u"key"_s, lineKey}});
    // The read must follow the update: done earlier, it could return values another workstation
    // was about to change.
    return OrderRepository(m_db).line(lineKey);
}

// ScanTotal is a running count, so the largest one is the answer and adding them up would count
// pieces twice. Scans of 3 and then 2 pieces log totals 3 and 5, giving 5. A line not yet scanned
// at the station gives 0.
int StationRepository::countedAt(qint64 lineKey, const QString &station)
{
    return Query::scalar(m_db,
                         u"SELECT COALESCE(MAX(ScanTotal), 0) FROM ScanLog WHERE OrdrItemsKey = :key "
                         "AND Station = :station"_s,
                         {{u"key"_s, lineKey}, {u"station"_s, station}})
        .toInt();
}

// `s.key` is not written. The time is stored as milliseconds since the epoch, the form scanAt()
// turns back into a QDateTime.
void StationRepository::logScan(const ScanRow &s)
{
    Query::run(m_db,
               u"INSERT INTO ScanLog (OrdrItemsKey, OrderNum, Station, UKey, ScanTime, ScanCount, ScanTotal) "
               "VALUES (:line, :order, :station, :user, :time, :count, :total)"_s,
               {{u"line"_s, s.lineKey},
                {u"order"_s, s.orderNum},
                {u"station"_s, s.station},
                {u"user"_s, s.userKey},
                {u"time"_s, s.time.toMSecsSinceEpoch()},
                {u"count"_s, s.count},
                {u"total"_s, s.total}});
}

// The old status is tested in the UPDATE itself, leaving no gap between check and write. A null
// cFlag counts as 0, so `from` = 0 matches it too. A missing line also gives false.
bool StationRepository::setStatus(qint64 lineKey, int from, int to)
{
    return Query::run(m_db,
                      u"UPDATE OrderItems SET cFlag = :to WHERE OrdrItemsKey = :key AND "
                      "COALESCE(cFlag, 0) = :from"_s,
                      {{u"to"_s, to}, {u"key"_s, lineKey}, {u"from"_s, from}}) == 1;
}

QList<ScanRow> StationRepository::scansOfLine(qint64 lineKey)
{
    Query q(m_db, u"SELECT "_s + ScanColumns + u" FROM ScanLog WHERE OrdrItemsKey = :key ORDER BY ScanKey"_s);
    q.bind(u"key"_s, lineKey);
    return readScans(q);
}

QList<ScanRow> StationRepository::scansOfOrder(qint64 orderNum)
{
    Query q(m_db, u"SELECT "_s + ScanColumns + u" FROM ScanLog WHERE OrderNum = :order ORDER BY ScanKey"_s);
    q.bind(u"order"_s, orderNum);
    return readScans(q);
}

qint64 StationRepository::scanCount()
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM ScanLog"_s).toLongLong();
}

// Date and customer filters pick whole orders, never single lines, so the sums always cover all of
// an order's lines. The inner join drops orders without lines.
QList<OrderProgress> StationRepository::progress(const ProgressFilter &filter)
{
    // The sums read OrderItems_Closing (OrderNum, WKey, cFlag, Weight) alone; the last scan is one
    // probe of ScanLog_Order per order listed.
    const QString weightOf = u"COALESCE(i.Weight, 0)"_s;
    // Builds a sum of the weights of the lines meeting one condition, with a null weight as 0. For
    // lines of 10 kg at status 2 and 5 kg at status 4, the ready sum is 10, the closed sum 5 and
    // the total 15.
    const auto sumWhere = [&](const QString &condition) -> QString {
        return u"SUM(CASE WHEN "_s + condition + u" THEN "_s + weightOf + u" ELSE 0 END)"_s;
    };
    // A null cFlag counts as new, and 1 and 3 share the processing sum. The two subqueries for the
    // last scan must keep the same ordering, with ScanKey breaking ties in time, or the time and
    // the station could come from different scans.
    QString sql = u"SELECT o.OrderKey, o.OrderDate, o.CstmrKey, o.CstmrName, o.SiteName, SUM("_s + weightOf +
                  u"), "_s + sumWhere(u"COALESCE(i.cFlag, 0) = 0"_s) + u", "_s +
                  sumWhere(u"i.cFlag IN (1, 3)"_s) + u", "_s + sumWhere(u"i.cFlag = 2"_s) + u", "_s +
                  sumWhere(u"i.cFlag = 4"_s) +
                  u", COUNT(*), SUM(CASE WHEN i.cFlag IN (2, 4) THEN 1 ELSE 0 END), "
                  "(SELECT s.ScanTime FROM ScanLog s WHERE s.OrderNum = o.OrderKey "
                  "ORDER BY s.ScanTime DESC, s.ScanKey DESC LIMIT 1), "
                  "(SELECT s.Station FROM ScanLog s WHERE s.OrderNum = o.OrderKey "
                  "ORDER BY s.ScanTime DESC, s.ScanKey DESC LIMIT 1) "
                  "FROM \"Order\" o JOIN OrderItems i ON i.OrderNum = o.OrderKey WHERE 1 = 1"_s;
    if (filter.from.isValid())
        sql += u" AND o.OrderDate >= :from"_s;
    if (filter.to.isValid())
        sql += u" AND o.OrderDate <= :to"_s;
    if (filter.customer)
        sql += u" AND o.CstmrKey = :customer"_s;
    // HAVING counts the lines not at status 4, null included. Statuses 4, 4, 2 give 1 and the
    // order is listed; 4, 4 give 0 and it is left out.
    sql += u" GROUP BY o.OrderKey, o.OrderDate, o.CstmrKey, o.CstmrName, o.SiteName "
           "HAVING SUM(CASE WHEN i.cFlag = 4 THEN 0 ELSE 1 END) > 0 ORDER BY o.OrderDate, o.OrderKey"_s;
    Query q(m_db, sql, Query::Planning::PerRun);
    // These tests repeat the ones that built the text, so a value is bound only where its
    // placeholder was added.
    if (filter.from.isValid())
        q.bind(u"from"_s, filter.from);
    if (filter.to.isValid())
        q.bind(u"to"_s, filter.to);
    if (filter.customer)
        q.bind(u"customer"_s, *filter.customer);
    q.exec();
    QList<OrderProgress> out;
    while (q.next()) {
        // Positions 0 to 13 follow the SELECT list above: 5 to 9 are the weights, 10 and 11 the
        // line counts, 12 and 13 the last scan.
        OrderProgress p;
        p.orderKey = q.toInt64(0);
        p.date = q.toDate(1);
        p.customerKey = q.toInt64Or(2, 0);
        p.customer = q.toText(3).trimmed();
        p.site = q.toText(4).trimmed();
        p.kgTotal = q.toDoubleOr(5, 0);
        p.kgNew = q.toDoubleOr(6, 0);
        p.kgProcessing = q.toDoubleOr(7, 0);
        p.kgReady = q.toDoubleOr(8, 0);
        p.kgClosed = q.toDoubleOr(9, 0);
        p.lines = q.toIntOr(10, 0);
        p.linesDone = q.toIntOr(11, 0);
        // An order without scans gives null here, and lastScan stays invalid.
        if (!q.isNull(12))
            p.lastScan = QDateTime::fromMSecsSinceEpoch(q.toInt64(12));
        p.lastStation = q.toText(13).trimmed();
        out << p;
    }
    return out;
}

} // namespace db
