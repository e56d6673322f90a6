/*
 * Wraps a Statement borrowed from the Database for the lifetime of one Query. The constructor
 * acquires it, bind(), exec(), next() and the getters forward to it, and the destructor hands it
 * back, also when an exception passes through. The statement is not deleted here, so a Query must
 * not outlive its Database.
 */
#include "db/Query.h"

#include "db/Database.h"
#include "db/Statement.h"

namespace db {

Query::Query(Database &db, const QString &sql, Planning planning)
    : m_db(db), m_stmt(db.acquire(sql, planning == Planning::Reuse))
{
}

Query::~Query()
{
    m_db.release(m_stmt);
}

Query &Query::bind(const QString &name, const QVariant &value)
{
    m_stmt->bind(name, value);
    return *this;
}

Query &Query::exec()
{
    m_stmt->exec();
    return *this;
}

bool Query::next()
{
    return m_stmt->next();
}

void Query::reset()
{
    m_stmt->reset();
}

int Query::columnCount() const
{
    return m_stmt->columnCount();
}
QString Query::columnName(int i) const
{
    return m_stmt->columnName(i);
}
int Query::columnIndex(const QString &name) const
{
    return m_stmt->columnIndex(name);
}
bool Query::isNull(int i) const
{
    return m_stmt->isNull(i);
}
QVariant Query::value(int i) const
{
    return m_stmt->value(i);
}
qint64 Query::toInt64(int i) const
{
    return m_stmt->toInt64(i);
}
double Query::toDouble(int i) const
{
    return m_stmt->toDouble(i);
}
QString Query::toText(int i) const
{
    return m_stmt->toText(i);
}
QDate Query::toDate(int i) const
{
    return m_stmt->toDate(i);
}
qint64 Query::rowsAffected() const
{
    return m_stmt->rowsAffected();
}

// An unknown name throws instead of passing -1 on to the statement as a column index.
QVariant Query::value(const QString &column) const
{
    const int i = m_stmt->columnIndex(column);
    if (i < 0)
        throw DbError(ErrorKind::General, QStringLiteral("No column named %1 in the result").arg(column));
    return m_stmt->value(i);
}

QVariant Query::scalar(Database &db, const QString &sql, const QVariantHash &params)
{
    Query q(db, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    // Stays invalid when there is no row, so callers can tell that apart from a number such as 0.
    // The value is copied out before reset() drops the row.
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.reset();
    return v;
}

qint64 Query::run(Database &db, const QString &sql, const QVariantHash &params)
{
    Query q(db, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    return q.rowsAffected();
}

} // namespace db
