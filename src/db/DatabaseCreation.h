#pragma once

#include "db/ConnectionOptions.h"

#include <functional>

namespace db {

class Database;

// Making a new database: the main one (a file or a PostgreSQL schema) with every table and its first
// rows, and the archive beside it. What the first rows are is the caller's: `fill` writes them with the
// repositories, inside the transaction that made the tables, and returns the first user's key.
class DatabaseCreation
{
public:
    using Fill = std::function<qint64(Database &)>;

    // Nothing is left behind when it fails. The caller checks first that the main database is not there.
    static qint64 create(const ConnectionOptions &main, const ConnectionOptions &archive, const Fill &fill);
    // True when the main database is already there (file exists / schema holds tables).
    static bool exists(const ConnectionOptions &main);
};

} // namespace db
