#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {

class Database;
class Statement;

// A statement with named bound parameters. Values are never spliced into the SQL text.
//   db::Query q(db, u"SELECT IName FROM Items WHERE ICode = :code"_s);
//   q.bind(u"code"_s, 12).exec();
//   while (q.next()) use(q.toText(0));
// The statement is reset (its locks released) when the rows run out, on reset() and on destruction.
class Query
{
public:
    // How a statement run again is planned: once for any values (the connection keeps it prepared),
    // or for each run's values, where the best plan depends on them (a search: a rare pattern is
    // found through an index, a wide range reads the table). PostgreSQL turns a kept statement into
    // one plan for all values after a few runs.
    enum class Planning { Reuse, PerRun };

    Query(Database &db, const QString &sql, Planning planning = Planning::Reuse);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Name with or without the leading ':'. A QVariant that is null or invalid binds NULL.
    Query &bind(const QString &name, const QVariant &value);
    Query &exec();
    bool next();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString &name) const;

    bool isNull(int i) const;
    QVariant value(int i) const;
    QVariant value(const QString &column) const;
    qint64 toInt64(int i) const;
    int toInt(int i) const { return int(toInt64(i)); }
    double toDouble(int i) const;
    QString toText(int i) const;
    QDate toDate(int i) const;
    // A column that may be NULL: its value, or `fallback` (nullopt) when it is NULL.
    qint64 toInt64Or(int i, qint64 fallback) const { return isNull(i) ? fallback : toInt64(i); }
    int toIntOr(int i, int fallback) const { return isNull(i) ? fallback : toInt(i); }
    double toDoubleOr(int i, double fallback) const { return isNull(i) ? fallback : toDouble(i); }
    std::optional<qint64> toOptionalInt64(int i) const
    {
        return isNull(i) ? std::nullopt : std::optional<qint64>(toInt64(i));
    }

    qint64 rowsAffected() const;

    // Runs a statement that returns one value (or none): the first column of the first row.
    static QVariant scalar(Database &db, const QString &sql, const QVariantHash &params = {});
    // Runs a statement that returns no rows; returns the number of rows it changed.
    static qint64 run(Database &db, const QString &sql, const QVariantHash &params = {});

private:
    Database &m_db;
    Statement *m_stmt;
};

} // namespace db
