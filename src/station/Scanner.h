#pragma once

#include "db/OrderRows.h"
#include "db/StationRepository.h"
#include "shapes/MandrelDiameters.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace station {

// What a scanner or a keyboard gave: an optional count ("12*"), then a machine record from a ticket's
// symbol, a line key as the ticket prints it ("#123"), or an order and line key ("45/123").
struct ScanText
{
    enum class Kind { Record, LineKey, Invalid };
    Kind kind = Kind::Invalid;
    int count = 0; // 0: the rest of the line's pieces
    bool countGiven = false;
    QString record;
    qint64 orderNum = 0; // typed with the line key; 0 when not
    qint64 lineKey = 0;

    static ScanText parse(const QString &text);
};

// The answer to one scan, for the screen and the command line.
struct ScanOutcome
{
    bool accepted = false;
    QString message; // translated: what was done, or why nothing was
    qint64 orderNum = 0;
    QString customer;
    QList<qint64> lines; // the lines the scan moved
    db::OrderLine line;  // the first of them, as it is after the scan
    int counted = 0;     // pieces this scan counted (of the first line)
    int countedAtStation = 0;
};

// The stations a line passes, in route order: a straight bar only those for all lines, a bent one all.
QList<db::StationRow> routeOf(const db::OrderLine &line, const QList<db::StationRow> &stations);
bool isStraight(const db::OrderLine &line);
// Statuses in the order a line goes through them: New, Processing, Ready partial, Ready, Closed.
int statusRank(int cFlag);

// A scan at a station of the shop floor. Every scan is one transaction: the line is locked and read as
// it is now, checked, logged and moved on its route, or nothing is written.
class Scanner final
{
    Q_DECLARE_TR_FUNCTIONS(station::Scanner)

public:
    // The grade and mandrels the tickets were printed with: a record is compared with the one the
    // program would write for the line now.
    Scanner(db::Database &db, QString steelGrade, shapes::MandrelDiameters mandrels);

    ScanOutcome scan(const QString &stationName, qint64 userKey, const QString &text);

    // Whether the user exists and may change order lines; `why` says otherwise, translated.
    static bool userMayScan(db::Database &db, qint64 userKey, QString *why);

private:
    db::Database &m_db;
    QString m_steelGrade;
    shapes::MandrelDiameters m_mandrels;
};

} // namespace station
