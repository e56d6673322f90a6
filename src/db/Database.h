#pragma once

#include "db/ConnectionOptions.h"
#include "db/DbError.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

class Statement;

// One connection to the embedded SQLCipher file or a PostgreSQL server.
// SQL text is shared by both engines: named parameters ":name", the identifiers "Order" and "Length"
// always in double quotes, other identifiers unquoted.
class Database
{
public:
    virtual ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the connection the options describe; throws DbError with a clear text on failure.
    static std::unique_ptr<Database> open(const ConnectionOptions &options);

    virtual Engine engine() const = 0;
    const ConnectionOptions &options() const { return m_options; }

    // Runs SQL without parameters; may hold several statements separated by ';'.
    virtual void execScript(const QString &sql) = 0;
    // Key given to the row inserted last on this connection.
    virtual qint64 lastInsertId() = 0;

    virtual bool tableExists(const QString &table) = 0;
    virtual QStringList columnNames(const QString &table) = 0;
    // Declared width of a text column (VARCHAR(n)/CHAR(n)), 0 when none.
    virtual int columnWidth(const QString &table, const QString &column) = 0;

    // Integrity check of the whole database; returns "ok" or the engine's report.
    virtual QString integrityCheck(bool quick) = 0;
    // Compacts the database (VACUUM) and refreshes the planner statistics.
    virtual void compact() = 0;
    virtual void analyze() = 0;

    bool inTransaction() const { return m_depth > 0; }

protected:
    explicit Database(const ConnectionOptions &options);

    friend class Query;
    friend class Transaction;
    // A prepared statement for the SQL, from the connection's cache when it is free; with `reuse`
    // false a fresh one, dropped on release.
    Statement *acquire(const QString &sql, bool reuse = true);
    void release(Statement *statement);
    virtual std::unique_ptr<Statement> prepare(const QString &sql) = 0;
    // Engines call this before they close their handle: statements die with their connection.
    void dropStatements();

    virtual void beginOuter() = 0; // BEGIN IMMEDIATE on SQLite, BEGIN on PostgreSQL
    virtual void commitOuter() = 0;
    virtual void rollbackOuter() = 0;
    void begin();
    void commit();
    void rollback();

    ConnectionOptions m_options;
    int m_depth = 0;

private:
    QHash<QString, Statement *> m_cache;
    std::vector<std::unique_ptr<Statement>> m_statements; // owns cached and one-off ones
};

} // namespace db
