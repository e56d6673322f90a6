#pragma once

#include "exchange/TransferFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace exchange {

// The import dialog's boxes as the user confirmed them.
struct ImportHeader
{
    QString senderOrderNum;
    QString siteName; // header lines 3 " - " 4 unless edited
    QString siteAddrs;
};

// The receiving order form's package rules (its PackAuto and PackAutoAddOne boxes).
struct PackageRules
{
    bool packAuto = false;
    bool addOne = false;
};

struct ImportResult
{
    int linesAdded = 0;
    // Lines (1-based positions in the file) whose item the receiver's catalogue does not have: they
    // keep the weight, diameter and type the sender wrote.
    QList<int> missingItems;
    QList<int> missingItemKeys;
};

// Appends the lines of a checked transfer file to an order of this database, in one transaction:
// the header's blank fields (customer order number, site name and address) from the dialog, each
// line with this catalogue's weight (a pile keeps the sent weight), this form's package rules and the
// defaults of a new line, then the order's totals. Throws TransferError (nothing changed) when the
// file holds no lines, a line would weigh more than base::ValueBounds allows by this catalogue, the
// order does not exist or the sender's order number must go into a blank CstmrOrderNum and is not a
// whole number; database errors propagate as db::DbError, after the rollback.
class OrderImport final
{
    Q_DECLARE_TR_FUNCTIONS(exchange::OrderImport)

public:
    // The dialog's starting values from the header lines; nullopt when there are fewer than five.
    static std::optional<ImportHeader> headerFromLines(const QStringList &lines);

    static ImportResult run(db::Database &db, qint64 orderKey, const TransferContent &content,
                            const ImportHeader &header, const PackageRules &rules);

    // Why a file without order lines changes nothing.
    static QString noLinesText();

    // The message that lists lines whose item is missing; empty when none is.
    static QString missingItemsText(const ImportResult &result);
};

} // namespace exchange
