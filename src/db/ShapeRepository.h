#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

struct ShapeRow
{
    int code = 0;
    QString linesInfo; // the shape text

    bool operator==(const ShapeRow &) const = default;
};

// The Shapes table: the catalogue of bending shapes, browsed in Code order.
class ShapeRepository final
{
public:
    explicit ShapeRepository(Database &db);

    QList<int> codes();    // in Code order
    QList<ShapeRow> all(); // in Code order
    std::optional<ShapeRow> find(int code);
    bool exists(int code);
    int count();

    // A duplicate Code fails with the engine's constraint error (DbError).
    void insert(const ShapeRow &row);
    // Catalogue shapes as a new database gets them, Type blank.
    void insertCatalogue(const QList<ShapeRow> &rows);
    // `originalCode` is the row's code as stored; the code itself may change.
    void update(int originalCode, const ShapeRow &row);
    void remove(int code);

private:
    Database &m_db;
};

} // namespace db
