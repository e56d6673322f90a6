#pragma once

#include "db/Database.h"

#include <QCoreApplication>

struct pg_conn;
struct pg_result;

namespace db {

// The server engine through libpq. Each connection works inside one schema (search_path).
class PostgresDatabase final : public Database
{
    // Its messages share one context with the rest of the database layer ("db").
    Q_DECLARE_TR_FUNCTIONS(db)

public:
    explicit PostgresDatabase(const ConnectionOptions &options);
    ~PostgresDatabase() override;

    Engine engine() const override { return Engine::Postgres; }
    void execScript(const QString &sql) override;
    qint64 lastInsertId() override;
    bool tableExists(const QString &table) override;
    QStringList columnNames(const QString &table) override;
    int columnWidth(const QString &table, const QString &column) override;
    QString integrityCheck(bool quick) override;
    void compact() override;
    void analyze() override;

    bool schemaExists(const QString &schema);
    // Quotes an identifier for this server (schema names come from settings, never from users).
    QString quoteIdentifier(const QString &name) const;

    pg_conn *handle() const { return m_conn; }
    [[noreturn]] void fail(pg_result *result, const QString &context = {}) const;
    QString nextStatementName();

protected:
    std::unique_ptr<Statement> prepare(const QString &sql) override;
    void beginOuter() override;
    void commitOuter() override;
    void rollbackOuter() override;

private:
    pg_conn *m_conn = nullptr;
    int m_statementCounter = 0;
};

} // namespace db
