#pragma once

#include "db/Schema.h"

#include <QCoreApplication>

namespace db {

class Database;

// Creating a new database and bringing an older one up to the current layout.
class SchemaSetup
{
    Q_DECLARE_TR_FUNCTIONS(db::SchemaSetup)

public:
    // Creates every table and index of the main database and its one `info` row, in one transaction.
    // Refuses a database that already holds any of the tables.
    static void createMain(Database &db, Layout layout = Layout::Current);
    // Creates the archive tables (Order, OrderItems).
    static void createArchive(Database &db);

    // What the upgrade can bring a database, from the schema: every column but the keys (those added
    // since the old layout, and any that went missing), the text columns made wider, the number
    // columns made text, and every index.
    struct UpgradeStep
    {
        // NumberToText: a number column (the account phones) rebuilt as text, every number as the
        // windows showed it, zero or none as empty.
        // AddTable: a table new since the old layout, created whole with its indexes.
        enum class Kind { AddTable, AddColumn, WidenColumn, NumberToText, AddIndex };
        Kind kind;
        QString table;
        QString name;             // the column or index; the table's own name for AddTable
        QString describe() const; // what the upgrade did
        QString lack() const;     // what the database lacks
    };
    static QList<UpgradeStep> upgradeSteps();
    // The steps this database still lacks. A change that is already there is skipped; a missing main
    // table or key column means this is not a database to upgrade (DbError).
    static QList<UpgradeStep> pendingUpgrades(Database &db);
    // Everything of the layout the database lacks, by name ("table WeighingTbl", "column
    // OrderItems.cFlag", "index OrderItems_WKey"); empty when it has it all. Optional trigram indexes
    // the server cannot have are not missing.
    static QStringList missingParts(Database &db);

    struct UpgradeResult
    {
        QStringList applied;    // what was changed, one line each
        QString compactProblem; // the changes stand; only compacting afterwards failed
    };
    // Applies the pending steps in one transaction: either all of them or, on any failure (a busy
    // file, a lock, a full disk, not a database), none, and the DbError goes to the caller. A file
    // whose pages fail the engine's quick check is refused before anything is changed (DbError
    // Corrupt, with the engine's report). Then compaction and fresh statistics when something changed.
    static UpgradeResult upgrade(Database &db);
    static bool indexExists(Database &db, const QString &index);

    // PostgreSQL: the schema-qualified name of pg_trgm's GIN operator class, installing the extension
    // (into "public", which outlives the program's own schemas) where it is available and the user may;
    // empty where it cannot be had. The caller holds a transaction; a refused attempt is undone alone.
    static QString trigramOperatorClass(Database &db);
    // PostgreSQL: the trigram indexes the database lacks, where the extension can be had.
    static void createTrigramIndexes(Database &db);

    // Names of the main tables that exist already.
    static QStringList existingTables(Database &db);
};

} // namespace db
