/*
 * Runs the database layer's statements on a PostgreSQL server through libpq. PostgresDatabase
 * opens the connection, sets its schema and lock timeout, and hands out PgStatement objects. These
 * share its connection, take their server-side names from its counter and report errors through
 * its fail(), which turns an SQLSTATE into an ErrorKind and throws. A statement goes from bind()
 * to exec(), which prepares it on first use; next() then steps through the rows while the getters
 * parse the current row's text values. Statements must be destroyed before the connection closes,
 * because they send DEALLOCATE through it.
 */
#include "db/PostgresDatabase.h"

#include "db/Query.h"
#include "db/SqlParameters.h"
#include "db/Statement.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <libpq-fe.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// Type OIDs of the built-in types the schema uses.
constexpr Oid BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, Float4Oid = 700,
              Float8Oid = 701, NumericOid = 1700, DateOid = 1082;

// Sorts a five-character SQLSTATE into an error kind. The first two characters are its class, so
// 23505 (duplicate key) and 23503 (foreign key) both meet the first test. An empty state, as when
// the server sent no result, ends as General.
ErrorKind kindOfState(const QByteArray &state)
{
    if (state.startsWith("23"))
        return ErrorKind::Constraint;
    if (state == "22001") // string data right truncation: value too long
        return ErrorKind::Constraint;
    // Serialization failure, deadlock, lock timeout and cancelled query: the same work may succeed
    // on a later try.
    if (state == "40001" || state == "40P01" || state == "55P03" || state == "57014")
        return ErrorKind::Busy;
    if (state == "53100")
        return ErrorKind::DiskFull;
    if (state == "XX001" || state == "XX002")
        return ErrorKind::Corrupt;
    if (state.startsWith("08") || state == "28P01" || state == "28000" || state == "3D000")
        return ErrorKind::CantOpen;
    return ErrorKind::General;
}

} // namespace

ConnectionOptions ConnectionOptions::fromPostgresUrl(const QString &text)
{
    ConnectionOptions o;
    o.engine = Engine::Postgres;
    const QUrl url(text);
    o.host = url.host();
    o.port = url.port(5432);
    o.user = url.userName(QUrl::FullyDecoded);
    o.password = url.password(QUrl::FullyDecoded);
    // The URL path keeps its leading slash, so /shop gives the database name shop.
    o.database = url.path().mid(1);
    const QUrlQuery query(url);
    // Without a schema item in the query part, the default from ConnectionOptions stays.
    const QString schema = query.queryItemValue(u"schema"_s);
    if (!schema.isEmpty())
        o.schema = schema;
    return o;
}

// Leaves the password out; the constructor and fail() put this text into their error messages.
QString ConnectionOptions::describe() const
{
    if (engine == Engine::SqlCipher)
        return filePath;
    return user + u'@' + host + u':' + QString::number(port) + u'/' + database + u" (" + schema + u')';
}

// ---------------------------------------------------------------------------------------------

class PgStatement final : public Statement
{
public:
    // m_names holds the parameters by position, and the three arrays run parallel to it: one index
    // means the same parameter in all of them. The server first sees the SQL in exec().
    PgStatement(PostgresDatabase &db, const QString &sql) : m_db(db), m_sql(sql)
    {
        m_translated = translateNamedParameters(sql, &m_names).toUtf8();
        m_values.resize(m_names.size());
        // A parameter that is never bound therefore goes out as NULL instead of raising an error.
        m_isNull.fill(true, m_names.size());
        m_formats.fill(0, m_names.size());
    }

    // The outcome of DEALLOCATE is ignored, since a destructor must not throw as fail() would.
    ~PgStatement() override
    {
        clearResult();
        if (!m_prepared.isEmpty() && m_db.handle()) {
            PGresult *r = PQexec(m_db.handle(), QByteArray("DEALLOCATE " + m_prepared).constData());
            PQclear(r);
        }
    }

    void bind(const QString &name, const QVariant &value) override
    {
        const QString key = name.startsWith(u':') ? name.mid(1) : name;
        const qsizetype idx = m_names.indexOf(key);
        if (idx < 0)
            throw DbError(ErrorKind::General, u"The statement has no parameter :"_s + key);
        // An earlier byte array may have left this parameter in binary format, in which the server
        // would misread text.
        m_formats[idx] = 0;
        if (value.isNull()) {
            m_isNull[idx] = true;
            m_values[idx].clear();
            return;
        }
        m_isNull[idx] = false;
        switch (value.typeId()) {
        case QMetaType::Bool:
            m_values[idx] = value.toBool() ? "t" : "f";
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits bring a double back exactly; 0.1 goes out as
            // 0.10000000000000001.
            m_values[idx] = QByteArray::number(value.toDouble(), 'g', 17);
            break;
        case QMetaType::QDate:
            m_values[idx] = value.toDate().toString(Qt::ISODate).toLatin1();
            break;
        case QMetaType::QDateTime:
            m_values[idx] = value.toDateTime().toString(Qt::ISODate).toLatin1();
            break;
        case QMetaType::QByteArray:
            m_values[idx] = value.toByteArray();
            m_formats[idx] = 1; // binary: bytes as they are
            break;
        default:
            // Integers travel as text too: 12 is sent as "12" and the server converts it to the
            // parameter's type.
            m_values[idx] = value.toString().toUtf8();
            break;
        }
    }

    // Runs the statement with the values now bound and leaves the cursor before the first row. It
    // may be called repeatedly; the prepared statement is kept between runs and only the result is
    // replaced.
    void exec() override
    {
        clearResult();
        if (m_prepared.isEmpty())
            prepare();
        const int n = int(m_names.size());
        std::vector<const char *> values(n);
        std::vector<int> lengths(n);
        for (int i = 0; i < n; ++i) {
            // The pointers lead into m_values, which must stay unchanged until the last call that
            // uses them, the retry included. An empty string still gives a non-null pointer and so
            // stays distinct from NULL.
            values[i] = m_isNull[i] ? nullptr : m_values[i].constData();
            // libpq ignores the length of a text parameter but needs it for a binary one, which
            // may contain zero bytes.
            lengths[i] = int(m_values[i].size());
        }
        // The final 0 asks for results in text format, which the getters below rely on.
        m_result = PQexecPrepared(m_db.handle(), m_prepared.constData(), n, values.data(), lengths.data(),
                                  m_formats.constData(), 0);
        ExecStatusType st = PQresultStatus(m_result);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            // A table changed under a cached plan: prepare again once.
            const QByteArray state = PQresultErrorField(m_result, PG_DIAG_SQLSTATE);
            // Only outside a transaction: inside one, the error has already aborted it, and a
            // second try would be refused as well.
            if (state == "0A000" && !m_db.inTransaction()) {
                clearResult();
                deallocate();
                prepare();
                m_result = PQexecPrepared(m_db.handle(), m_prepared.constData(), n, values.data(),
                                          lengths.data(), m_formats.constData(), 0);
                st = PQresultStatus(m_result);
            }
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                // fail() frees the result it is given and throws, so m_result must let go of it
                // first or the destructor would free it again.
                PGresult *r = m_result;
                m_result = nullptr;
                m_db.fail(r, m_sql);
            }
        }
        m_executed = true;
        m_row = -1;
        m_rows = PQntuples(m_result);
        const char *tuples = PQcmdTuples(m_result);
        // The count arrives as text: "3" after an UPDATE of three rows, an empty string after a
        // command such as CREATE TABLE, which gives 0.
        m_changes = (tuples && *tuples) ? QByteArray(tuples).toLongLong() : 0;
        if (m_columns < 0) {
            // Kept so that columnCount() still has an answer after reset() has freed the result.
            m_columns = PQnfields(m_result);
        }
    }

    // Runs the statement first if that has not happened since construction or the last reset().
    // With two rows m_row goes -1, 0, 1 and then 2, and further calls keep returning false.
    bool next() override
    {
        if (!m_executed)
            exec();
        if (m_row + 1 < m_rows) {
            ++m_row;
            return true;
        }
        m_row = m_rows;
        return false;
    }

    // Frees the rows but keeps the bindings and the prepared statement, so the next exec() or
    // next() runs it again with the same values.
    void reset() override
    {
        clearResult();
        m_executed = false;
    }

    void clearBindings() override
    {
        m_isNull.fill(true);
        for (auto &v : m_values)
            v.clear();
    }

    int columnCount() const override { return m_result ? PQnfields(m_result) : qMax(0, m_columns); }

    QString columnName(int i) const override
    {
        return m_result ? QString::fromUtf8(PQfname(m_result, i)) : QString();
    }

    // Ignores case because PostgreSQL folds unquoted names to lower case: ItemKey in the SQL comes
    // back as itemkey. Of two equal names the first wins. Without a result, before exec() or after
    // reset(), it gives -1.
    int columnIndex(const QString &name) const override
    {
        if (!m_result)
            return -1;
        const int n = PQnfields(m_result);
        for (int i = 0; i < n; ++i) {
            if (QString::fromUtf8(PQfname(m_result, i)).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    // Like the getters below, this needs a current row, that is, a next() that returned true.
    bool isNull(int i) const override { return PQgetisnull(m_result, m_row, i); }

    QVariant value(int i) const override
    {
        // Must come first: libpq returns an empty string for NULL, which the cases below would
        // take for a value.
        if (isNull(i))
            return {};
        const char *p = PQgetvalue(m_result, m_row, i);
        switch (PQftype(m_result, i)) {
        case BoolOid:
            return QVariant(p[0] == 't');
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
            return QVariant(qint64(strtoll(p, nullptr, 10)));
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
            // NUMERIC becomes a double too, so digits beyond a double's precision are rounded.
            return QVariant(strtod(p, nullptr));
        case DateOid:
            return QVariant(QDate::fromString(QString::fromLatin1(p), Qt::ISODate));
        case ByteaOid: {
            size_t len = 0;
            // The text form of bytea is escaped. libpq allocates the decoded buffer, so it is
            // copied into the QByteArray and then released with PQfreemem.
            unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(p), &len);
            QByteArray bytes(reinterpret_cast<const char *>(raw), qsizetype(len));
            PQfreemem(raw);
            return QVariant(bytes);
        }
        default:
            return QVariant(toText(i));
        }
    }

    qint64 toInt64(int i) const override
    {
        if (isNull(i))
            return 0;
        const char *p = PQgetvalue(m_result, m_row, i);
        // Booleans arrive as "t" or "f", which strtoll would read as 0 in both cases.
        if (PQftype(m_result, i) == BoolOid)
            return p[0] == 't' ? 1 : 0;
        // Floating-point text may carry an exponent: strtoll would read "1e+15" as 1. The cast
        // then cuts off the fraction, so 12.9 gives 12.
        if (PQftype(m_result, i) == NumericOid || PQftype(m_result, i) == Float8Oid ||
            PQftype(m_result, i) == Float4Oid)
            return qint64(strtod(p, nullptr));
        return strtoll(p, nullptr, 10);
    }

    double toDouble(int i) const override
    {
        if (isNull(i))
            return 0.0;
        return strtod(PQgetvalue(m_result, m_row, i), nullptr);
    }

    QString toText(int i) const override
    {
        if (isNull(i))
            return {};
        return QString::fromUtf8(PQgetvalue(m_result, m_row, i), PQgetlength(m_result, m_row, i));
    }

    QDate toDate(int i) const override
    {
        if (isNull(i))
            return {};
        // The first ten characters are the date, so a timestamp such as "2024-03-05 14:30:00"
        // gives 2024-03-05.
        return QDate::fromString(QString::fromLatin1(PQgetvalue(m_result, m_row, i), 10), Qt::ISODate);
    }

    qint64 rowsAffected() const override { return m_changes; }

private:
    void prepare()
    {
        const QByteArray name = m_db.nextStatementName().toLatin1();
        // No parameter types are passed; the server infers each one from its place in the SQL.
        PGresult *r = PQprepare(m_db.handle(), name.constData(), m_translated.constData(),
                                int(m_names.size()), nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            m_db.fail(r, m_sql);
        PQclear(r);
        // Set only after success, so that a failed prepare leaves the name empty and the next
        // exec() tries again.
        m_prepared = name;
    }

    void deallocate()
    {
        if (m_prepared.isEmpty())
            return;
        PGresult *r = PQexec(m_db.handle(), QByteArray("DEALLOCATE " + m_prepared).constData());
        PQclear(r);
        m_prepared.clear();
    }

    // Resetting the pointer lets exec(), reset() and the destructor call this in any order without
    // freeing a result twice.
    void clearResult()
    {
        if (m_result) {
            PQclear(m_result);
            m_result = nullptr;
        }
    }

    PostgresDatabase &m_db;
    QString m_sql;
    QByteArray m_translated;
    QStringList m_names;
    QVector<QByteArray> m_values;
    QVector<bool> m_isNull;
    QVector<int> m_formats;
    // Name of the server-side statement; empty while there is none.
    QByteArray m_prepared;
    PGresult *m_result = nullptr;
    bool m_executed = false;
    int m_row = -1;
    int m_rows = 0;
    int m_columns = -1;
    qint64 m_changes = 0;
};

// ---------------------------------------------------------------------------------------------

PostgresDatabase::PostgresDatabase(const ConnectionOptions &options) : Database(options)
{
    // These byte arrays must outlive the connect call, because the values array only points into
    // them.
    const QByteArray host = options.host.toUtf8();
    const QByteArray port = QByteArray::number(options.port);
    const QByteArray dbname = options.database.toUtf8();
    const QByteArray user = options.user.toUtf8();
    const QByteArray password = options.password.toUtf8();
    const char *keys[] = {"host",
                          "port",
                          "dbname",
                          "user",
                          "password",
                          "client_encoding",
                          "application_name",
                          "connect_timeout",
                          nullptr};
    // Parallel to keys and ended by a null in the same place. A null value for an empty option
    // makes libpq fall back to its own default.
    const char *values[] = {host.isEmpty() ? nullptr : host.constData(),
                            port.constData(),
                            dbname.isEmpty() ? nullptr : dbname.constData(),
                            user.isEmpty() ? nullptr : user.constData(),
                            password.isEmpty() ? nullptr : password.constData(),
                            "UTF8",
                            "Bendwright",
                            "10",
                            nullptr};
    // The 0 makes libpq take dbname literally rather than expand it as a connection string.
    m_conn = PQconnectdbParams(keys, values, 0);
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        const QString engineText = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed() : QString();
        // A constructor that throws never reaches its destructor, so the connection is closed
        // here, after its error text has been copied.
        if (m_conn)
            PQfinish(m_conn);
        m_conn = nullptr;
        const ErrorKind kind = engineText.contains(u"password authentication failed"_s)
                                   ? ErrorKind::NotADatabase
                                   : ErrorKind::CantOpen;
        throw DbError(kind,
                      tr("The database server %1 could not be reached or refused the connection.")
                          .arg(options.describe()),
                      engineText);
    }
    // Notices (for example "table does not exist, skipping") are not for the user.
    PQsetNoticeProcessor(
        m_conn, [](void *, const char *) {}, nullptr);
    const QString schema = options.schema.isEmpty() ? u"public"_s : options.schema;
    // lock_timeout counts in milliseconds and 0 would mean waiting forever, hence the floor: 200
    // becomes 1000, while 5000 stays. A wait beyond it fails with 55P03, which kindOfState()
    // reports as Busy.
    execScript(u"SET search_path TO "_s + quoteIdentifier(schema) + u"; SET lock_timeout = "_s +
               QString::number(qMax(1000, options.busyTimeoutMs)));
}

PostgresDatabase::~PostgresDatabase()
{
    // Before PQfinish, because each PgStatement still uses the connection in its destructor.
    dropStatements();
    if (m_conn)
        PQfinish(m_conn);
}

// The returned text includes the double quotes, and a quote inside the name is doubled. Quoting
// also stops case folding, so the name must be spelled exactly as the server stores it.
QString PostgresDatabase::quoteIdentifier(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    char *q = PQescapeIdentifier(m_conn, utf8.constData(), size_t(utf8.size()));
    if (!q)
        throw DbError(ErrorKind::General, QString::fromUtf8(PQerrorMessage(m_conn)));
    const QString out = QString::fromUtf8(q);
    PQfreemem(q);
    return out;
}

// Prepared statement names must be unique within a connection. The counter only goes up, so the
// name of a dropped statement does not come back.
QString PostgresDatabase::nextStatementName()
{
    return u"bw_s"_s + QString::number(++m_statementCounter);
}

// Takes ownership of result, frees it and always throws. The text and state are copied out before
// PQclear; a null result, as libpq returns when it could not send the command, falls back to the
// connection's own message.
void PostgresDatabase::fail(PGresult *result, const QString &context) const
{
    QString engineText;
    QByteArray state;
    if (result) {
        engineText = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        PQclear(result);
    } else {
        engineText = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    }
    if (engineText.isEmpty())
        engineText = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    // A broken connection outranks the SQLSTATE, since the failed statement is then only a
    // symptom.
    const ErrorKind kind = PQstatus(m_conn) != CONNECTION_OK ? ErrorKind::CantOpen : kindOfState(state);
    QString message;
    switch (kind) {
    case ErrorKind::Busy:
        message = tr("The database is busy: another workstation is using it. Try again in a moment.");
        break;
    case ErrorKind::DiskFull:
        message = tr("The disk that holds the database is full. Free some space and try again.");
        break;
    case ErrorKind::Corrupt:
        message = tr("The database is damaged. Restore it from a backup copy.");
        break;
    case ErrorKind::CantOpen:
        message = tr("The connection to the database server %1 was lost.").arg(m_options.describe());
        break;
    case ErrorKind::Constraint:
        message = tr("The change was refused by the database.");
        break;
    default:
        // Only an unclassified error carries its SQL along, and only when that is shorter than 400
        // characters.
        if (!context.isEmpty() && context.size() < 400)
            engineText += u"\n"_s + context;
        break;
    }
    throw DbError(kind, message, engineText);
}

// Several commands separated by semicolons may be passed. The server stops at the first error, and
// PQexec returns the result of the last command it ran.
void PostgresDatabase::execScript(const QString &sql)
{
    PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    // An empty script, or one with nothing but comments, counts as success.
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        fail(r, sql);
    PQclear(r);
}

// lastval() is the latest sequence value drawn in this session, so inserts by other workstations
// do not disturb it. Call it straight after the INSERT; it raises an error if the session has
// drawn none yet.
qint64 PostgresDatabase::lastInsertId()
{
    return Query::scalar(*this, u"SELECT lastval()"_s).toLongLong();
}

std::unique_ptr<Statement> PostgresDatabase::prepare(const QString &sql)
{
    return std::make_unique<PgStatement>(*this, sql);
}

void PostgresDatabase::beginOuter()
{
    execScript(u"BEGIN"_s);
}

void PostgresDatabase::commitOuter()
{
    execScript(u"COMMIT"_s);
}

void PostgresDatabase::rollbackOuter()
{
    // With no transaction open there is nothing to undo. A failed transaction is not idle and does
    // need the ROLLBACK.
    if (PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        return;
    execScript(u"ROLLBACK"_s);
}

bool PostgresDatabase::tableExists(const QString &table)
{
    Query q(*this, u"SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                   "AND lower(table_name) = lower(:name)"_s);
    q.bind(u"name"_s, table).exec();
    return q.next();
}

// Compares the exact spelling, unlike tableExists(), which ignores case.
bool PostgresDatabase::schemaExists(const QString &schema)
{
    Query q(*this, u"SELECT 1 FROM information_schema.schemata WHERE schema_name = :name"_s);
    q.bind(u"name"_s, schema).exec();
    return q.next();
}

QStringList PostgresDatabase::columnNames(const QString &table)
{
    QStringList names;
    Query q(*this,
            u"SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
            "AND lower(table_name) = lower(:name) ORDER BY ordinal_position"_s);
    q.bind(u"name"_s, table).exec();
    while (q.next())
        names << q.toText(0);
    return names;
}

// Gives 50 for a VARCHAR(50) column, and 0 both for an unknown column and for one without a length
// limit, whose NULL reads as 0.
int PostgresDatabase::columnWidth(const QString &table, const QString &column)
{
    Query q(*this, u"SELECT character_maximum_length FROM information_schema.columns "
                   "WHERE table_schema = current_schema() AND lower(table_name) = lower(:t) "
                   "AND lower(column_name) = lower(:c)"_s);
    q.bind(u"t"_s, table).bind(u"c"_s, column).exec();
    return q.next() ? q.toInt(0) : 0;
}

// A server that does not answer shows up as a DbError thrown by the query, not as another return
// text.
QString PostgresDatabase::integrityCheck(bool)
{
    // The server guards its own pages; what can be checked from here is that it answers.
    Query::scalar(*this, u"SELECT 1"_s);
    return u"ok"_s;
}

namespace {
// The tables of this connection's schema only: a database-wide VACUUM or ANALYZE would also walk
// other installations' schemas (and trip over tables dropped meanwhile).
QStringList schemaTables(PostgresDatabase &db)
{
    QStringList names;
    // BASE TABLE leaves out views, which have no storage of their own to vacuum.
    Query q(db, u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                "AND table_type = 'BASE TABLE' ORDER BY table_name"_s);
    q.exec();
    while (q.next())
        names << q.toText(0);
    return names;
}
} // namespace

// Must run outside a transaction, where the server refuses VACUUM. Each table gets a call of its
// own for the same reason: several commands in one string count as one transaction.
void PostgresDatabase::compact()
{
    // VACUUM refreshes the visibility map that index-only scans need, and the statistics with it.
    for (const QString &t : schemaTables(*this))
        execScript(u"VACUUM (ANALYZE) "_s + quoteIdentifier(t));
}

void PostgresDatabase::analyze()
{
    for (const QString &t : schemaTables(*this))
        execScript(u"ANALYZE "_s + quoteIdentifier(t));
}

} // namespace db
