#pragma once

#include "db/DbError.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>

#include <optional>

namespace db {

class Database;

// Kept offcuts of one item and length (Remnants). `fromOrder` is the order it was cut for, a plain
// number that outlives the order.
struct Remnant
{
    qint64 key = 0; // RemnantKey
    int itemKey = 0;
    int length = 0; // mm
    int count = 0;
    qint64 fromOrder = 0;
    QDate date;

    bool operator==(const Remnant &) const = default;
};

// `count` pieces taken from the row `key`, which the plan read with `length`.
struct RemnantTake
{
    qint64 key = 0;
    int length = 0;
    int count = 0;
};

// A kept offcut the plan counted on is gone or changed: nothing was written.
class RemnantTaken final : public DbError
{
public:
    explicit RemnantTaken(const QString &message) : DbError(ErrorKind::General, message) {}
};

class RemnantRepository final
{
    Q_DECLARE_TR_FUNCTIONS(db::RemnantRepository)

public:
    explicit RemnantRepository(Database &db);

    // By item, then longest first.
    QList<Remnant> all();
    QList<Remnant> forItem(int itemKey);
    std::optional<Remnant> find(qint64 key);
    qint64 insert(const Remnant &remnant);
    // Corrects a row's length and count; false when the row is gone.
    bool update(qint64 key, int length, int count);
    bool remove(qint64 key);

    // In one transaction: takes every `take` from its row (a row left without pieces goes), checking
    // that the row still has that length and enough pieces, then inserts `add`. A row taken or changed
    // meanwhile throws RemnantTaken and nothing is written.
    void takeAndAdd(const QList<RemnantTake> &take, const QList<Remnant> &add);

private:
    Database &m_db;
};

} // namespace db
