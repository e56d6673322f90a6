#pragma once

#include "db/ConnectionOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {

class Database;

enum class FieldType {
    Int16,
    UInt16,
    Int32,
    Int64,
    Auto32, // key given by the database, never reused
    Auto64,
    Double,
    Currency,
    Date,
    Boolean,
    Text, // at most `width` characters
    Char, // exactly `width` characters
    Memo,
};

struct FieldDef
{
    QString name;
    FieldType type;
    int width = 0;
    bool primaryKey = false;
    bool addedByUpgrade = false; // absent from the layout before the upgrade
    int legacyWidth = 0;         // width before the upgrade, when it changed
    // A number column the upgrade turns into text: its type before, and the digits the windows padded
    // it to with zeros (0: shown as it is).
    std::optional<FieldType> legacyNumber = std::nullopt;
    int legacyDigits = 0;
};

enum class IndexKind {
    Ordered, // a B-tree, on both engines
    // PostgreSQL only: a GIN index of the pg_trgm operator class, which serves LIKE/ILIKE patterns with
    // a leading wildcard. Optional: where the server lacks the extension the index is left out.
    Trigram,
};

struct IndexDef
{
    QString name;
    QStringList columns;
    QString where = {}; // a partial index: only the rows this condition holds for
    IndexKind kind = IndexKind::Ordered;
    bool postgresOnly = false; // SQLite's plans gain nothing from it
    bool addedLater = false;   // databases made before it was defined get it from the upgrade
    bool unique = false;       // two rows may not share the columns' values
};

struct TableDef
{
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;
    bool addedByUpgrade = false; // the whole table is new: the upgrade creates it

    const FieldDef *field(const QString &name) const;
    // The SQL name: "Order" needs its quotes on both engines.
    QString sqlName() const;
};

enum class Layout { Current, BeforeUpgrade };

// Every table, field, width and index of the main database.
class Schema
{
public:
    static const QList<TableDef> &tables();
    static const TableDef &table(const QString &name);
    // The archive database holds Order, OrderItems and the lines' scans.
    static QList<TableDef> archiveTables();

    static QString columnSql(const FieldDef &f, Engine engine, Layout layout = Layout::Current);
    // The table and its ordered indexes; the trigram indexes need the server's extension and come
    // from SchemaSetup.
    static QStringList createStatements(const TableDef &t, Engine engine, Layout layout = Layout::Current);
    // CREATE INDEX for one index; `trigramOps` is the qualified name of pg_trgm's GIN operator class.
    static QString indexStatement(const TableDef &t, const IndexDef &ix, const QString &trigramOps = {});
    // Whether the index belongs in a database of this engine and layout (trigram ones aside).
    static bool hasIndex(const TableDef &t, const IndexDef &ix, Engine engine, Layout layout);

    // Width a value of the field may have (0 = no limit).
    static int width(const QString &table, const QString &field);
};

} // namespace db
