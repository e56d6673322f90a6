#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace app {

// The main menu's daily copy of the database: folder BkDB (base::FileLocations), files Data.bk1
// (Sunday) to Data.bk7 (Saturday), one copy per day. The copy is the engine's online backup between
// keyed connections, so it is consistent even while other workstations write; it is verified before it
// replaces the day's file. Every failure is silent: one retry after 500 ms, then the next start tries again.
// PostgreSQL databases are not copied (the server has its own backups).
class DailyBackup final
{
public:
    // 1 for Sunday to 7 for Saturday.
    static int weekdayNumber(const QDate &date);
    static QString fileName(const QDate &date);
    // True when the day's file is missing or was last written before `today`.
    static bool isDue(const QString &filePath, const QDate &today);

    // The copy step; throws on failure. The default is the SQLCipher online backup of `source`.
    using Copier = std::function<void(const QString &destPath)>;

    // Makes the day's copy when due. Returns true when a copy was made now.
    static bool run(db::Database &source, const QString &folder, const QDate &today);
    static bool run(const QString &folder, const QDate &today, const Copier &copy);
};

} // namespace app
