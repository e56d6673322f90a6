#pragma once

#include "db/ConnectionOptions.h"

#include <QString>

namespace db {
class Database;
}

namespace app {

struct NewDatabaseRequest
{
    QString companyName;
    QString interfaceLang = QStringLiteral("1"); // "1" Hebrew, "2" Arabic, "3" English
    QString adminName;
    QString adminPassword;
};

struct NewDatabaseResult
{
    qint64 adminKey = 0;
};

// Creates a new database (file or PostgreSQL schema) with every table, the info row, the starter
// shape catalogue and a first administrator with every right; and the archive beside it.
// Refuses to touch a database that exists already. Used by `bendwright-cli init` and the first run.
class DatabaseInitializer
{
public:
    static NewDatabaseResult create(const db::ConnectionOptions &main, const db::ConnectionOptions &archive,
                                    const NewDatabaseRequest &request);
    // True when the main database is already there (file exists / schema holds tables).
    static bool exists(const db::ConnectionOptions &main);

    // Every right, as the administrator gets it.
    static QString fullRights();
};

} // namespace app
