#pragma once

#include "importing/ImportRow.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <stdexcept>

namespace db {
class Database;
}

namespace importing {

// Why an append wrote nothing, in the current language.
class ImportError final : public std::runtime_error
{
public:
    explicit ImportError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct AppendResult
{
    int linesAdded = 0;
    QList<int> newShapes; // catalogue numbers the append gave the file's new shapes, in order
};

// Appends the accepted rows of any reader to an order, in one transaction on either engine, or
// nothing: first the new catalogue shapes the rows need (the next free numbers), then each line saved
// as the item form saves it, then the order's totals as the order form refreshes them. Rows that are
// not accepted are left out; the caller decides whether a refused row stops the import.
class ImportAppend final
{
    Q_DECLARE_TR_FUNCTIONS(importing::ImportAppend)

public:
    // ImportError (nothing written) when the order does not exist, the user may only view orders, no
    // row is accepted, or a line is refused on saving; db::DbError propagates after the rollback.
    static AppendResult run(db::Database &db, qint64 orderKey, const QList<ImportRow> &rows);

    // The number a new catalogue shape gets: one above the largest ordinary number in use, skipping the
    // reserved ones; the smallest free number when that passes 9999.
    static int nextFreeShapeCode(const QList<int> &codesInUse);
};

} // namespace importing
