#pragma once

#include "base/Clock.h"
#include "db/ConnectionOptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {

class Database;

// The database maintenance of the settings window and of bendwright-cli: compacting, repairing a
// damaged file, and reducing the data by moving old orders to the archive.
class Maintenance final
{
    Q_DECLARE_TR_FUNCTIONS(db::Maintenance)

public:
    // Called with a short text before each step of a long action.
    using Progress = std::function<void(const QString &step)>;

    // The latest cut-off the reduction accepts: six calendar months before today.
    static QDate latestCutOff(const QDate &today);

    struct Reduction
    {
        qint64 orders = 0;
        qint64 lines = 0;
        bool archived = false;
    };
    // Deletes every order dated before `cutOff` with all its lines, copying them to the archive first
    // when `copyToArchive`. Copy and deletion are one transaction over both databases (SQLite commits
    // attached files together in rollback-journal mode; on PostgreSQL the archive is a schema of the
    // same database), so each order ends up in exactly one of them. Throws DbError with nothing
    // changed: a cut-off later than `latestCutOff`, a missing or busy archive, any failure on the way.
    static Reduction reduce(Database &main, const ConnectionOptions &archive, const QDate &cutOff,
                            bool copyToArchive, const QDate &today = base::Clock::today(),
                            const Progress &progress = {});

    // VACUUM (SQLCipher), VACUUM (ANALYZE) of the program's tables (PostgreSQL). On SQLCipher it needs
    // the file free of other connections' transactions: otherwise DbError (Busy) and nothing changed.
    static void compact(Database &db);

    struct Repair
    {
        bool sound = true;    // nothing to repair (the file was not touched)
        QStringList log;      // what was salvaged and what was lost, one line per table
        QString damagedCopy;  // where the damaged original was kept
        QString repairedFile; // where the salvaged database is
        qint64 rowsSaved = 0;
        qint64 rowsLost = 0;
    };
    // SQLCipher only. Checks the file; when damaged, copies every row that can still be read (table by
    // table, narrowing key ranges around unreadable pages) into a fresh keyed file. Without `outPath`
    // the fresh file replaces the original, which is kept beside it under a dated name; with `outPath`
    // the fresh file is written there and the original left as it is. The file must not be in use.
    static Repair repair(const ConnectionOptions &main, const QString &outPath = {},
                         const Progress &progress = {});
};

} // namespace db
