#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

struct Item
{
    int code = 0;      // ICode, typed by the user
    QString name;      // IName
    double weight = 0; // IWeight, kg per metre
    int diameter = 0;  // mm
    QString itemType;  // one Hebrew letter, or empty

    bool operator==(const Item &) const = default;
};

// One row of the stock view: the item and its balance in kilograms (purchased minus ordered).
struct StockRow
{
    Item item;
    double stock = 0;
};

class ItemRepository final
{
public:
    explicit ItemRepository(Database &db);

    // The catalogue in item-code order.
    QList<Item> all();
    std::optional<Item> find(int code);
    bool exists(int code);
    // IWeight of the item; nullopt when there is no such item or it has no weight.
    std::optional<double> weightPerMetre(int code);

    // A duplicate ICode fails with the engine's constraint error (DbError).
    void insert(const Item &item);
    // `originalCode` is the row's code as stored; the code itself may change.
    void update(int originalCode, const Item &item);
    void remove(int code);

    // The stock balance of every item (in code order), or of one: per item, the purchased amounts less
    // the ordered weights; an item without either counts 0.
    QList<StockRow> stockAll();
    std::optional<StockRow> stockOne(int code);

private:
    Database &m_db;
};

} // namespace db
