/*
 * Keeps the stock of remnants, each row holding an item, a length and a number of pieces. The
 * reading methods share one column list and one row reader, while the single-row changes report
 * whether they hit their row. takeAndAdd() uses up pieces and stores new ones in one Transaction,
 * so that either all of it is written or none.
 */
#include "db/RemnantRepository.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

// remnantAt() reads these columns by position, 0 to 5, so the two must change together.
const QString Columns = u"RemnantKey, ItemKey, RemLength, RemCount, FromOrder, RemDate"_s;
// Longest first within an item; the key settles ties, which keeps the order stable.
const QString Order = u" ORDER BY ItemKey, RemLength DESC, RemnantKey"_s;

Remnant remnantAt(const Query &q)
{
    return Remnant{q.toInt64(0),    q.toIntOr(1, 0),   q.toIntOr(2, 0),
                   q.toIntOr(3, 0), q.toInt64Or(4, 0), q.toDate(5)};
}

QList<Remnant> readAll(Query &q)
{
    QList<Remnant> out;
    q.exec();
    while (q.next())
        out << remnantAt(q);
    return out;
}

} // namespace

RemnantRepository::RemnantRepository(Database &db) : m_db(db) {}

QList<Remnant> RemnantRepository::all()
{
    Query q(m_db, u"SELECT "_s + Columns + u" FROM Remnants"_s + Order);
    return readAll(q);
}

QList<Remnant> RemnantRepository::forItem(int itemKey)
{
    Query q(m_db,
            u"SELECT "_s + Columns + u" FROM Remnants WHERE ItemKey = :item AND RemCount > 0"_s + Order);
    q.bind(u"item"_s, itemKey);
    return readAll(q);
}

std::optional<Remnant> RemnantRepository::find(qint64 key)
{
    Query q(m_db, u"SELECT "_s + Columns + u" FROM Remnants WHERE RemnantKey = :key"_s);
    q.bind(u"key"_s, key).exec();
    if (!q.next())
        return std::nullopt;
    Remnant r = remnantAt(q);
    q.reset();
    return r;
}

// Opens no transaction of its own, so takeAndAdd() can call it inside the one it holds.
qint64 RemnantRepository::insert(const Remnant &r)
{
    Query::run(m_db,
               u"INSERT INTO Remnants (ItemKey, RemLength, RemCount, FromOrder, RemDate) "
               "VALUES (:item, :len, :count, :order, :date)"_s,
               {{u"item"_s, r.itemKey},
                {u"len"_s, r.length},
                {u"count"_s, r.count},
                {u"order"_s, r.fromOrder},
                {u"date"_s, r.date.isValid() ? QVariant(r.date) : QVariant()}});
    return m_db.lastInsertId();
}

bool RemnantRepository::update(qint64 key, int length, int count)
{
    return Query::run(m_db,
                      u"UPDATE Remnants SET RemLength = :len, RemCount = :count WHERE RemnantKey = :key"_s,
                      {{u"len"_s, length}, {u"count"_s, count}, {u"key"_s, key}}) == 1;
}

bool RemnantRepository::remove(qint64 key)
{
    return Query::run(m_db, u"DELETE FROM Remnants WHERE RemnantKey = :key"_s, {{u"key"_s, key}}) == 1;
}

void RemnantRepository::takeAndAdd(const QList<RemnantTake> &take, const QList<Remnant> &add)
{
    Transaction tx(m_db);
    // With 5 pieces stored, a take of 3 leaves 2. A second take of 3 then matches no row, changed
    // is 0, and the exception leaves before commit(). A changed length fails in the same way.
    for (const RemnantTake &t : take) {
        // The condition is checked again on the row as it is now: another workstation's take that
        // committed first leaves too few pieces, and this one changes nothing.
        const qint64 changed = Query::run(m_db,
                                          u"UPDATE Remnants SET RemCount = RemCount - :n "
                                          "WHERE RemnantKey = :key AND RemLength = :len AND RemCount >= :n"_s,
                                          {{u"n"_s, t.count}, {u"key"_s, t.key}, {u"len"_s, t.length}});
        if (changed != 1)
            throw RemnantTaken(tr("A kept offcut of %1 mm that the plan uses was taken or changed at another "
                                  "workstation meanwhile; nothing was written. Make the plan again.")
                                   .arg(t.length));
    }
    // Runs after all takes, so a row brought down to 0 is removed only once each take has been
    // checked.
    if (!take.isEmpty())
        Query::run(m_db, u"DELETE FROM Remnants WHERE RemCount <= 0"_s);
    for (const Remnant &r : add)
        insert(r);
    tx.commit();
}

} // namespace db
