#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Tables of cells read from a customer's CSV or XLSX file. Files come from outside the shop, so every
// reader stops at fixed bounds, in memory and time, before anything grows with what the file claims.
namespace importing {

// The text encodings a CSV file may have. A byte order mark always means UTF-8.
enum class TextEncoding { Utf8, Windows1255, Windows1256 };

struct TableLimits
{
    qint64 fileBytes = 50LL * 1024 * 1024;
    int rows = 100'000;
    int columns = 1'000;
    int cellChars = 32'000;
    // One entry of an XLSX package, counted while it is inflated: at most this many bytes, and at most
    // `entryRatio` times its packed size (a few kilobytes always pass: small XML parts shrink well).
    qint64 entryBytes = 200LL * 1024 * 1024;
    int entryRatio = 100;
};

// Rows of cells; row 0 is the file's first row (its header). Missing cells read as empty.
struct Table
{
    QList<QStringList> rows;
    // The file's own row number (1-based) of each row: a CSV record may span lines, an XLSX sheet may
    // skip empty rows.
    QList<int> fileRows;

    int columnCount() const;
    QString cell(int row, int column) const;
    bool isEmptyRow(int row) const;
};

struct TableOptions
{
    TextEncoding encoding = TextEncoding::Utf8;
    char separator = 0; // CSV: ',', ';' or '\t'; 0 = the one the header row uses most
    QString sheetName;  // XLSX: the sheet by its name, else
    int sheetIndex = 0; // by its place in the workbook (0 = the first)
    TableLimits limits = {};
};

enum class TableFormat { Csv, Xlsx };

class TableReader final
{
    Q_DECLARE_TR_FUNCTIONS(importing::TableReader)

public:
    // By content: a zip package is XLSX, anything else is read as CSV.
    static TableFormat formatOf(const QByteArray &head);

    // The file at `path` (CSV or XLSX by content). nullopt with `error` set when the file cannot be read,
    // is not a table or passes a bound.
    static std::optional<Table> read(const QString &path, const TableOptions &options, QString *error);
    static std::optional<Table> readCsv(const QByteArray &data, const TableOptions &options, QString *error);
    static std::optional<Table> readXlsx(const QByteArray &data, const TableOptions &options, QString *error);
    // The sheets of a workbook in their order; empty with `error` set when it cannot be read.
    static QStringList sheetNames(const QString &path, QString *error);

    // The separator the header row uses most (',' when it has none).
    static char detectSeparator(const QByteArray &data);
};

// "C7": the spreadsheet name of a cell, column 0-based, row as the file counts it (1-based).
QString cellName(int column, int fileRow);
// "C": the spreadsheet name of a column (0-based); the inverse of parsing a cell reference's letters.
QString columnName(int column);

} // namespace importing
