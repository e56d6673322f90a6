#pragma once

#include "base/OutputFile.h"
#include "db/ConnectionOptions.h"
#include "db/OrderRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace base {
class Settings;
}

namespace exchange {

// A transfer file that cannot be read (not one, wrong key, damaged, hostile) or written.
class TransferError : public std::runtime_error
{
public:
    explicit TransferError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The five lines of the header record.
struct TransferHeader
{
    QString sender;
    QString orderNum;
    QString cstmrName;
    QString siteName;
    QString siteAddrs;

    QStringList lines() const { return {sender, orderNum, cstmrName, siteName, siteAddrs}; }
};

// What a transfer file holds once read and checked: the header record's lines (any number; the
// import dialog wants five) and the order lines with only the fields the sender writes.
struct TransferContent
{
    QStringList headerLines;
    QList<db::OrderLine> lines;
};

// The carrier of an order between installations: an encrypted SQLCipher file with the one table
// OrderItems; the first record is the header, every further one an order line.
class TransferFile final
{
    Q_DECLARE_TR_FUNCTIONS(exchange::TransferFile)

public:
    // Limits on what is read from outside: more than any real order, little enough to refuse junk.
    static constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int MaxRecords = 100000;
    static constexpr int MaxShapeInfoChars = 64 * 1024;

    // The fields of OrderItems in their order.
    static const QStringList &fieldNames();

    // The key: TransferPassword (both partners set the same), else the SQLCipher DatabasePassword; a
    // PostgreSQL installation has no such password and needs TransferPassword. Empty when not set.
    static QString password(const base::Settings &settings, db::Engine engine = db::Engine::SqlCipher);
    static QString noPasswordText();

    // "bw" + DDMM_hhmm + ".ndb".
    static QString fileName(const QDateTime &at);
    // The path in `dir` for a new file of that minute; written with Placement::NextFreeName it becomes
    // bw1312_1945.ndb, then bw1312_1945_2.ndb, bw1312_1945_3.ndb, ... when taken.
    static QString pathFor(const QString &dir, const QDateTime &at);

    // The lines of the package range fromPackage..toPackage (inclusive), in the order given.
    static QList<db::OrderLine> linesInRange(const QList<db::OrderLine> &lines, int fromPackage,
                                             int toPackage);

    // Writes the header and the lines into a new file at `path`, built under a temporary name beside
    // it and put in place once complete and readable with the key, as `placement` says (by default an
    // existing file is an error). Returns where the file is. Throws TransferError.
    static QString write(const QString &path, const QString &password, const TransferHeader &header,
                         const QList<db::OrderLine> &lines,
                         base::Placement placement = base::Placement::NeverReplace);

    // Reads and checks the whole file before anything uses it: the key, the schema (exactly the one
    // table with its columns in order, its index and nothing else) and every record (finite numbers in
    // sane ranges, length, amount and weight within base::ValueBounds, bounded shape text; texts cut to
    // the widths of the receiving columns).
    // Throws TransferError for anything that is not a sound transfer file.
    static TransferContent read(const QString &path, const QString &password);

private:
    static void writeContent(const QString &tmpPath, const QString &password, const TransferHeader &header,
                             const QList<db::OrderLine> &lines);
};

} // namespace exchange
