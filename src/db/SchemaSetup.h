#pragma once

#include "db/Schema.h"

namespace db {

class Database;

// Creating a new database and bringing an older one up to the current layout.
class SchemaSetup
{
public:
    // Creates every table and index of the main database and its one `info` row, in one transaction.
    // Refuses a database that already holds any of the tables.
    static void createMain(Database &db, Layout layout = Layout::Current);
    // Creates the archive tables (Order, OrderItems).
    static void createArchive(Database &db);

    // The upgrade statements for the engine, in their order; each may fail harmlessly when the
    // change is already there.
    static QStringList upgradeStatements(Engine engine);
    // Runs the upgrade: every statement, failures skipped; then compaction and fresh statistics.
    // Returns how many statements changed something.
    static int upgrade(Database &db);

    // Names of the main tables that exist already.
    static QStringList existingTables(Database &db);
};

} // namespace db
