/*
 * Runs the database on an encrypted SQLite file shared by several workstations. Opening sets the
 * key and proves it with a first read; after that, statements are prepared as SqliteStatement
 * objects that step through their rows on the connection's handle. Engine errors are turned by
 * fail() into a DbError with a kind, a text for the user and the engine's own words. Waiting for
 * other workstations is handled in three places: the busy timeout, the repeated COMMIT and the
 * backup loop. A backup is copied page by page into a new encrypted file, which is opened again
 * and checked before it replaces the old copy.
 */
#include "db/SqlCipherDatabase.h"

#include "base/OutputFile.h"
#include "db/Query.h"
#include "db/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("db", text);
}

// Extended result codes carry the basic code in their low byte, so the mask folds them together:
// SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT. A file that may not
// be written counts as one that can't be opened.
ErrorKind kindOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorKind::Busy;
    case SQLITE_FULL:
        return ErrorKind::DiskFull;
    case SQLITE_NOTADB:
        return ErrorKind::NotADatabase;
    case SQLITE_CORRUPT:
        return ErrorKind::Corrupt;
    case SQLITE_CONSTRAINT:
        return ErrorKind::Constraint;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return ErrorKind::CantOpen;
    default:
        return ErrorKind::General;
    }
}

// Empty for a General error, which has no ready explanation; the DbError then carries only the
// engine's text.
QString clearText(ErrorKind kind, const QString &file)
{
    switch (kind) {
    case ErrorKind::Busy:
        return tr("The database is busy: another workstation is using it. Try again in a moment.");
    case ErrorKind::DiskFull:
        return tr("The disk that holds the database is full. Free some space and try again.");
    case ErrorKind::NotADatabase:
        return tr("The database file %1 could not be opened: the password is wrong or the file is not a "
                  "Bendwright database.")
            .arg(file);
    case ErrorKind::Corrupt:
        return tr("The database file %1 is damaged. Restore it from a backup copy.").arg(file);
    case ErrorKind::CantOpen:
        return tr("The database file %1 could not be opened.").arg(file);
    case ErrorKind::Constraint:
        return tr("The change was refused by the database.");
    case ErrorKind::General:
        break;
    }
    return {};
}

// SQLite gives a null declared type for a column that is an expression, such as count(*), hence
// the null test.
bool isDateType(const char *decl)
{
    return decl && (qstricmp(decl, "DATE") == 0);
}

bool isBoolType(const char *decl)
{
    return decl && (qstricmp(decl, "BOOLEAN") == 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------

class SqliteStatement final : public Statement
{
public:
    // Prepares exactly one statement and notes which result columns were declared DATE or BOOLEAN,
    // since SQLite stores neither as a type of its own. value() relies on these notes.
    SqliteStatement(SqlCipherDatabase &db, const QString &sql) : m_db(db)
    {
        const QByteArray utf8 = sql.toUtf8();
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &m_stmt, &tail);
        if (rc != SQLITE_OK)
            db.fail(rc, sql);
        // SQLite compiles the first statement and points tail at what follows. "SELECT 1;" leaves
        // nothing and passes, while "SELECT 1; SELECT 2" leaves the second query, which would
        // otherwise be dropped silently.
        if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
            // The destructor does not run for a constructor that throws, so the statement is
            // released by hand.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw DbError(ErrorKind::General, u"Only one statement may be prepared at a time: "_s + sql);
        }
        m_columns = sqlite3_column_count(m_stmt);
        m_kinds.resize(m_columns);
        for (int i = 0; i < m_columns; ++i) {
            const char *decl = sqlite3_column_decltype(m_stmt, i);
            m_kinds[i] = isDateType(decl) ? 1 : isBoolType(decl) ? 2 : 0;
        }
    }

    ~SqliteStatement() override { sqlite3_finalize(m_stmt); }

    // Names are looked up once per statement; later binds compare strings without converting them.
    int parameterIndex(const QString &name)
    {
        // Both ":code" and "code" are accepted. A name used twice in the SQL has a single index,
        // so one bind fills every place.
        const QStringView bare = name.startsWith(u':') ? QStringView(name).mid(1) : QStringView(name);
        for (const auto &[n, i] : m_params) {
            if (n == bare)
                return i;
        }
        const QByteArray key = ':' + bare.toUtf8();
        const int idx = sqlite3_bind_parameter_index(m_stmt, key.constData());
        // Parameter indexes start at 1; 0 means that the name is not in the statement.
        if (idx == 0)
            throw DbError(ErrorKind::General, u"The statement has no parameter "_s + QString::fromUtf8(key));
        m_params.emplace_back(bare.toString(), idx);
        return idx;
    }

    void bind(const QString &name, const QVariant &value) override
    {
        // SQLite refuses to bind to a statement that has been stepped and not reset. The reset
        // keeps the other values, so a loop need only bind again what changes.
        if (m_executed)
            reset();
        const int idx = parameterIndex(name);
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, idx);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_stmt, idx, value.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int(m_stmt, idx, value.toInt());
                break;
            // Unsigned int goes the 64-bit way too: 4000000000 does not fit a signed 32-bit value.
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::ULong:
                rc = sqlite3_bind_int64(m_stmt, idx, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, idx, value.toDouble());
                break;
            case QMetaType::QDate: {
                // Stored as text such as "2024-03-05", the form toDate() reads back.
                // SQLITE_TRANSIENT makes SQLite take its own copy, as the byte array ends with
                // this case.
                const QByteArray iso = value.toDate().toString(Qt::ISODate).toLatin1();
                rc = sqlite3_bind_text(m_stmt, idx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime: {
                const QByteArray iso = value.toDateTime().toString(Qt::ISODate).toLatin1();
                rc = sqlite3_bind_text(m_stmt, idx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = value.toByteArray();
                rc = sqlite3_bind_blob(m_stmt, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Everything else goes in as UTF-8 text; an empty string is bound as empty text,
                // not as NULL.
                const QByteArray t = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            m_db.fail(rc);
    }

    // Takes the first step at once, so a write is done and its errors are thrown here, not at a
    // later next(). If that step already yields a row, it is kept as pending for next() to hand
    // out.
    void exec() override
    {
        if (m_executed)
            sqlite3_reset(m_stmt);
        m_executed = true;
        m_pendingRow = false;
        m_done = false;
        m_changes = 0;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            m_pendingRow = true;
            return;
        }
        if (rc == SQLITE_DONE) {
            // Read straight away: the count belongs to the connection, and the next write replaces
            // it.
            m_changes = sqlite3_changes(m_db.handle());
            m_done = true;
            sqlite3_reset(m_stmt);
            return;
        }
        failStep(rc);
    }

    bool next() override
    {
        // A caller may skip exec(); the first next() then runs the statement.
        if (!m_executed) {
            exec();
        }
        if (m_pendingRow) {
            m_pendingRow = false;
            return true;
        }
        // Needed because the statement was reset when its rows ran out: another sqlite3_step()
        // would start the query again from the first row.
        if (m_done)
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE) {
            m_done = true;
            sqlite3_reset(m_stmt); // release the read lock as soon as the rows run out
            return false;
        }
        failStep(rc);
    }

    // Makes the statement ready to run again and ends any open read. Bound values stay until they
    // are overwritten or clearBindings() is called.
    void reset() override
    {
        sqlite3_reset(m_stmt);
        m_executed = false;
        m_pendingRow = false;
        m_done = false;
    }

    void clearBindings() override { sqlite3_clear_bindings(m_stmt); }

    int columnCount() const override { return m_columns; }

    QString columnName(int i) const override { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }

    // Ignores case and gives -1 for an unknown name; of two columns with the same name the first
    // wins. The names are fetched at the first lookup and kept.
    int columnIndex(const QString &name) const override
    {
        if (m_names.isEmpty() && m_columns > 0) {
            for (int i = 0; i < m_columns; ++i)
                m_names.append(columnName(i));
        }
        for (int i = 0; i < m_names.size(); ++i) {
            if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    bool isNull(int i) const override { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }

    // The stored type decides first, then the declared one: a 1 in a BOOLEAN column comes back as
    // true, a 1 in an INTEGER column as the number 1. Text in a DATE column becomes a QDate. An
    // expression has no declared type, so its integers stay numbers.
    QVariant value(int i) const override
    {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            if (m_kinds[i] == 2)
                return QVariant(sqlite3_column_int64(m_stmt, i) != 0);
            return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, i));
        case SQLITE_BLOB: {
            const void *p = sqlite3_column_blob(m_stmt, i);
            return QVariant(QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(m_stmt, i)));
        }
        default:
            if (m_kinds[i] == 1)
                return QVariant(toDate(i));
            return QVariant(toText(i));
        }
    }

    qint64 toInt64(int i) const override { return sqlite3_column_int64(m_stmt, i); }
    double toDouble(int i) const override { return sqlite3_column_double(m_stmt, i); }

    QString toText(int i) const override
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        if (!p)
            return {};
        // The length is asked for after the text, because fetching the text may convert the value
        // and change its size. The bytes are copied, as SQLite's pointer holds only until the next
        // step or reset.
        return QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, i));
    }

    QDate toDate(int i) const override
    {
        if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL)
            return {};
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        const int n = sqlite3_column_bytes(m_stmt, i);
        // Dates are stored as "yyyy-MM-dd"; a time part, if any, is ignored.
        return QDate::fromString(QString::fromLatin1(p, qMin(n, 10)), Qt::ISODate);
    }

    qint64 rowsAffected() const override { return m_changes; }

private:
    // Always throws, which lets next() end without a return value. The statement is reset on the
    // way out, so it holds no lock and can be run again.
    [[noreturn]] void failStep(int rc)
    {
        // Read the message before the reset, which would replace it.
        const QString sql = QString::fromUtf8(sqlite3_sql(m_stmt));
        try {
            m_db.fail(rc, sql);
        } catch (...) {
            sqlite3_reset(m_stmt);
            m_executed = false;
            m_pendingRow = false;
            throw;
        }
    }

    SqlCipherDatabase &m_db;
    sqlite3_stmt *m_stmt = nullptr;
    int m_columns = 0;
    QVector<char> m_kinds; // 0 plain, 1 date, 2 boolean
    // Filled by the const columnIndex(), hence mutable.
    mutable QStringList m_names;
    std::vector<std::pair<QString, int>> m_params;
    // Stays set after the rows run out and is cleared by reset() or a failed step. Together with
    // m_done it tells "finished" from "not yet run".
    bool m_executed = false;
    bool m_pendingRow = false;
    bool m_done = false;
    qint64 m_changes = 0;
};

// ---------------------------------------------------------------------------------------------

SqlCipherDatabase::SqlCipherDatabase(const ConnectionOptions &options) : Database(options)
{
    // Refused before any file is opened or created.
    if (options.password.isEmpty())
        throw DbError(ErrorKind::NotADatabase,
                      tr("No database password is set (DatabasePassword in the settings file)."));
    const QFileInfo fi(options.filePath);
    if (!options.create && !fi.exists())
        throw DbError(ErrorKind::CantOpen, tr("The database file %1 does not exist.").arg(options.filePath));

    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (options.create)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray path = QFile::encodeName(options.filePath);
    int rc = sqlite3_open_v2(path.constData(), &m_db, flags, nullptr);
    // The destructor does not run when the constructor throws, so the handle is closed in the
    // catch. fail() reads its message from the handle and therefore has to come before the close.
    try {
        if (rc != SQLITE_OK)
            fail(rc);
        sqlite3_extended_result_codes(m_db, 1);
        // Before the first read: opening while another workstation writes must wait, not fail.
        sqlite3_busy_timeout(m_db, options.busyTimeoutMs);
        // The key goes through the C API, so no quote in the password can change the statement.
        const QByteArray key = options.password.toUtf8();
        // The key and then the page size must be set before the first read, since both are needed
        // to decrypt a page.
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            fail(rc);
        execSimple("PRAGMA cipher_page_size = 4096");
        // Attached files get the same page size.
        execSimple("PRAGMA cipher_default_page_size = 4096");
        // The first read proves the key: a wrong one reads as "not a database".
        execSimple("SELECT count(*) FROM sqlite_master");
        // A negative cache size is in KiB, not pages: 65536 KiB are 64 MiB.
        execSimple("PRAGMA cache_size = -65536");
        // A rollback journal, not WAL: WAL needs memory shared by all its users and so does not
        // work between machines.
        execSimple("PRAGMA journal_mode = DELETE");
        execSimple("PRAGMA foreign_keys = OFF");
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

SqlCipherDatabase::~SqlCipherDatabase()
{
    // Statements go first: sqlite3_close_v2() keeps the connection open behind the scenes until
    // its last statement is finalized.
    dropStatements();
    if (m_db)
        sqlite3_close_v2(m_db);
}

// Always throws. The engine's message belongs to the last call on the connection, so nothing else
// may run on it between the failure and this call.
void SqlCipherDatabase::fail(int rc, const QString &context) const
{
    const ErrorKind kind = kindOf(rc);
    QString engineText;
    if (m_db) {
        engineText = QString::fromUtf8(sqlite3_errmsg(m_db));
    } else {
        engineText = QString::fromUtf8(sqlite3_errstr(rc));
    }
    QString message = clearText(kind, m_options.filePath);
    // The SQL is added only to General errors, where it helps to find the cause, and only when it
    // is shorter than 400 characters.
    if (kind == ErrorKind::General && !context.isEmpty() && context.size() < 400)
        engineText += u"\n"_s + context;
    throw DbError(kind, message, engineText);
}

void SqlCipherDatabase::execSimple(const char *sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (err)
        sqlite3_free(err);
    if (rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sql));
}

// May hold several statements. They run in order and stop at the first error; the earlier ones
// stay in effect unless a surrounding transaction is rolled back.
void SqlCipherDatabase::execScript(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &err);
    if (err)
        sqlite3_free(err);
    if (rc != SQLITE_OK)
        fail(rc, sql);
}

qint64 SqlCipherDatabase::lastInsertId()
{
    return sqlite3_last_insert_rowid(m_db);
}

std::unique_ptr<Statement> SqlCipherDatabase::prepare(const QString &sql)
{
    return std::make_unique<SqliteStatement>(*this, sql);
}

void SqlCipherDatabase::beginOuter()
{
    // IMMEDIATE takes the write lock now (waiting out the busy timeout); a deferred transaction
    // that upgrades later would fail at once when another workstation is reading.
    execSimple("BEGIN IMMEDIATE");
}

void SqlCipherDatabase::commitOuter()
{
    // A busy COMMIT leaves the transaction open: try the COMMIT again, never the work.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        char *err = nullptr;
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, &err);
        if (err)
            sqlite3_free(err);
        if (rc == SQLITE_OK)
            return;
        // Each COMMIT already waits out the busy timeout by itself; this bounds the repeats. With
        // a timeout of 5000 ms, no new attempt starts once 15 seconds have passed. The failure
        // then leaves the transaction open for the caller to roll back.
        if ((rc & 0xff) == SQLITE_BUSY && timer.elapsed() < 3 * qint64(m_options.busyTimeoutMs)) {
            QThread::msleep(50);
            continue;
        }
        fail(rc, u"COMMIT"_s);
    }
}

void SqlCipherDatabase::rollbackOuter()
{
    if (sqlite3_get_autocommit(m_db))
        return; // the engine already rolled back (for example after a full disk)
    execSimple("ROLLBACK");
}

bool SqlCipherDatabase::tableExists(const QString &table)
{
    Query q(*this, u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(:name)"_s);
    q.bind(u"name"_s, table).exec();
    return q.next();
}

namespace {
// Doubles any quote inside the name: a"b becomes "a""b".
QString quoteIdent(const QString &name)
{
    QString n = name;
    n.replace(u'"', u"\"\""_s);
    return u'"' + n + u'"';
}
} // namespace

// Column 1 of table_info is the name and column 2 the declared type. An unknown table gives no
// rows, so an empty list, not an error.
QStringList SqlCipherDatabase::columnNames(const QString &table)
{
    QStringList names;
    Query q(*this, u"PRAGMA table_info("_s + quoteIdent(table) + u')');
    q.exec();
    while (q.next())
        names << q.toText(1);
    return names;
}

// Reads the number from the declared type: VARCHAR(40) gives 40. INTEGER gives 0, as do
// DECIMAL(10,2), where the bracket holds more than one number, and a missing column. The upgrade
// check takes 0 to mean that a column is not text yet.
int SqlCipherDatabase::columnWidth(const QString &table, const QString &column)
{
    Query q(*this, u"PRAGMA table_info("_s + quoteIdent(table) + u')');
    q.exec();
    static const QRegularExpression width(u"\\((\\d+)\\)"_s);
    while (q.next()) {
        if (q.toText(1).compare(column, Qt::CaseInsensitive) != 0)
            continue;
        const auto m = width.match(q.toText(2));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    return 0;
}

// A sound file gives the single line "ok", which callers compare with; otherwise there is one line
// per problem. The quick form leaves out the slow comparison of indexes with their tables.
QString SqlCipherDatabase::integrityCheck(bool quick)
{
    QStringList lines;
    Query q(*this, quick ? u"PRAGMA quick_check"_s : u"PRAGMA integrity_check"_s);
    q.exec();
    while (q.next())
        lines << q.toText(0);
    return lines.join(u'\n');
}

// VACUUM can't run inside a transaction, so callers must commit first.
void SqlCipherDatabase::compact()
{
    execSimple("VACUUM");
}

void SqlCipherDatabase::analyze()
{
    execSimple("ANALYZE");
}

void SqlCipherDatabase::attach(const QString &path, const QString &alias, const QString &password)
{
    // An alias can't be bound as a value and goes into the SQL as it is, so only a plain
    // identifier is let through. Path and key are bound and need no quoting.
    static const QRegularExpression ident(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!ident.match(alias).hasMatch())
        throw DbError(ErrorKind::General, u"Invalid database alias: "_s + alias);
    if (password.isEmpty())
        throw DbError(ErrorKind::NotADatabase,
                      tr("No database password is set (DatabasePassword in the settings file)."));
    Query q(*this, u"ATTACH DATABASE :file AS "_s + alias + u" KEY :key"_s);
    q.bind(u"file"_s, path).bind(u"key"_s, password).exec();
    // Prove the key now rather than at the first real statement.
    Query check(*this, u"SELECT count(*) FROM "_s + alias + u".sqlite_master"_s);
    try {
        check.exec();
    } catch (...) {
        // An unfinished statement on the attached file would block the detach. If the detach fails
        // as well, its error is dropped so that the caller gets the first one.
        check.reset();
        try {
            detach(alias);
        } catch (...) {
        }
        throw;
    }
}

void SqlCipherDatabase::detach(const QString &alias)
{
    static const QRegularExpression ident(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!ident.match(alias).hasMatch())
        throw DbError(ErrorKind::General, u"Invalid database alias: "_s + alias);
    execScript(u"DETACH DATABASE "_s + alias);
}

// A plain SQLite file starts with these 16 bytes, the closing zero included, hence the explicit
// length. An encrypted one starts with random salt instead. A file that can't be read gives false.
bool SqlCipherDatabase::hasPlainSqliteHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The header is tested first, because opening a plain file with a key would look like a wrong
// password. Opening the copy then proves the key, and the quick check reads its pages.
void SqlCipherDatabase::verifyEncryptedFile(const QString &path, const QString &password)
{
    if (hasPlainSqliteHeader(path))
        throw DbError(ErrorKind::Corrupt, tr("The copy %1 is not encrypted.").arg(path));
    ConnectionOptions o;
    o.filePath = path;
    o.password = password;
    SqlCipherDatabase copy(o);
    const QString result = copy.integrityCheck(true);
    if (result != u"ok")
        throw DbError(ErrorKind::Corrupt, tr("The copy %1 failed its check.").arg(path), result);
}

void SqlCipherDatabase::backupTo(const QString &destPath)
{
    // Built under a unique name beside DEST, verified, flushed and renamed over it: DEST is always
    // either the old complete copy or the new one, whenever the process stops.
    const base::WrittenFile written = base::replaceFile(destPath, [this](const QString &tmpPath, QString *) {
        // The copy's connection is closed when copyInto() returns, so the check opens the finished
        // file afresh.
        copyInto(tmpPath);
        verifyEncryptedFile(tmpPath, m_options.password);
        return true;
    });
    if (!written.ok)
        throw DbError(ErrorKind::CantOpen,
                      tr("The backup copy could not be written to %1.").arg(destPath) + u' ' + written.error);
}

void SqlCipherDatabase::copyInto(const QString &tmpPath)
{
    {
        ConnectionOptions o = m_options;
        o.filePath = tmpPath;
        o.create = true;
        SqlCipherDatabase dest(o); // keyed, same page size

        // The backup object reports its errors on the destination's connection, which is why a
        // null result is read from there.
        sqlite3_backup *b = sqlite3_backup_init(dest.handle(), "main", m_db, "main");
        if (!b)
            dest.fail(sqlite3_errcode(dest.handle()), u"backup"_s);
        // Copy in chunks so that writers on other workstations are not held up for long; when
        // they keep restarting the copy, take the rest in one step (a consistent snapshot).
        int lastRemaining = -1;
        int restarts = 0;
        int pagesPerStep = 1024;
        QElapsedTimer busyFor;
        int rc = SQLITE_OK;
        for (;;) {
            rc = sqlite3_backup_step(b, pagesPerStep);
            if (rc == SQLITE_DONE)
                break;
            if (rc == SQLITE_OK) {
                // The wait limit covers one unbroken busy spell; any step that succeeds starts it
                // anew.
                busyFor.invalidate();
                const int remaining = sqlite3_backup_remaining(b);
                // A write by another connection makes the copy start over, which shows as a rise
                // in the pages left: 5000, 3976, then 5200. The third rise sets -1, which copies
                // all the rest in one step. The first round has nothing to compare with and never
                // counts.
                if (lastRemaining >= 0 && remaining > lastRemaining && ++restarts >= 3)
                    pagesPerStep = -1;
                lastRemaining = remaining;
                continue;
            }
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
                if (!busyFor.isValid())
                    busyFor.start();
                if (busyFor.elapsed() < 4 * qint64(m_options.busyTimeoutMs)) {
                    sqlite3_sleep(50);
                    continue;
                }
            }
            break;
        }
        // Must run on failure too: it frees the backup and ends its hold on both databases. The
        // step's own result stays in rc, and the destination's error code then tells which side to
        // report.
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            const int destRc = sqlite3_errcode(dest.handle());
            if (destRc != SQLITE_OK)
                dest.fail(destRc, u"backup"_s);
            fail(rc, u"backup"_s);
        }
    }
}

// Empty when the file is as long as its page count says. With 10 pages of 4096 bytes, 40960 are
// expected, so a file of 36864 bytes is reported.
QString SqlCipherDatabase::sizeProblem()
{
    const qint64 pages = Query::scalar(*this, u"PRAGMA page_count"_s).toLongLong();
    const qint64 pageSize = Query::scalar(*this, u"PRAGMA page_size"_s).toLongLong();
    const qint64 size = QFileInfo(m_options.filePath).size();
    if (pages * pageSize == size)
        return {};
    return tr("The file has %1 bytes, but its %2 pages take %3 bytes: it was cut short or changed.")
        .arg(size)
        .arg(pages)
        .arg(pages * pageSize);
}

} // namespace db
