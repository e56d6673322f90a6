#pragma once

#include "db/Database.h"

#include <QCoreApplication>

struct sqlite3;

namespace db {

// The embedded engine: one encrypted SQLCipher file shared by several processes.
// Every open applies the key first, then a 4096-byte cipher page, a generous page cache,
// a busy timeout and the rollback journal (WAL does not work on network folders).
class SqlCipherDatabase final : public Database
{
    // Its messages share one context with the rest of the database layer ("db").
    Q_DECLARE_TR_FUNCTIONS(db)

public:
    static constexpr int CipherPageSize = 4096;

    explicit SqlCipherDatabase(const ConnectionOptions &options);
    ~SqlCipherDatabase() override;

    Engine engine() const override { return Engine::SqlCipher; }
    void execScript(const QString &sql) override;
    qint64 lastInsertId() override;
    bool tableExists(const QString &table) override;
    QStringList columnNames(const QString &table) override;
    int columnWidth(const QString &table, const QString &column) override;
    QString integrityCheck(bool quick) override;
    void compact() override;
    void analyze() override;

    // Attaches another encrypted file under an alias, always with an explicit key (SQLCipher 3.4
    // would otherwise create a plaintext file when it does not exist yet).
    void attach(const QString &path, const QString &alias, const QString &password);
    void detach(const QString &alias);

    // A consistent copy of the whole database into destPath through the online backup API,
    // written into a keyed connection of the same page size, then reopened and verified.
    // The destination is replaced only when the copy is sound.
    void backupTo(const QString &destPath);
    // Empty when the file is exactly as long as its pages; else what is wrong (a file cut short or
    // padded, which the page checks do not notice).
    QString sizeProblem();

    // Opens the file with the key and checks it: quick_check "ok" and a header that is not plain SQLite.
    static void verifyEncryptedFile(const QString &path, const QString &password);
    static bool hasPlainSqliteHeader(const QString &path);

    sqlite3 *handle() const { return m_db; }

    // Throws the DbError for an SQLite result code on this connection.
    [[noreturn]] void fail(int rc, const QString &context = {}) const;

protected:
    std::unique_ptr<Statement> prepare(const QString &sql) override;
    void beginOuter() override;
    void commitOuter() override;
    void rollbackOuter() override;

private:
    void execSimple(const char *sql);
    // The online backup into a new keyed file at tmpPath.
    void copyInto(const QString &tmpPath);

    sqlite3 *m_db = nullptr;
};

} // namespace db
