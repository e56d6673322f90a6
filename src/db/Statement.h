#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

namespace db {

// One prepared statement of an engine. Owned by its Database's cache; Query is the public face.
class Statement
{
public:
    virtual ~Statement() = default;

    virtual void bind(const QString &name, const QVariant &value) = 0;
    virtual void exec() = 0;  // runs; a SELECT is positioned before its first row
    virtual bool next() = 0;  // false after the last row (and the statement is released)
    virtual void reset() = 0; // releases every lock and binding the statement holds

    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    virtual int columnIndex(const QString &name) const = 0; // case-insensitive, -1 when absent

    virtual bool isNull(int i) const = 0;
    virtual QVariant value(int i) const = 0;
    virtual qint64 toInt64(int i) const = 0;
    virtual double toDouble(int i) const = 0;
    virtual QString toText(int i) const = 0;
    virtual QDate toDate(int i) const = 0;

    virtual qint64 rowsAffected() const = 0;
    virtual void clearBindings() = 0;

    bool inUse = false;  // handed out to a Query
    bool cached = false; // kept by its connection for the next Query with the same text
};

} // namespace db
