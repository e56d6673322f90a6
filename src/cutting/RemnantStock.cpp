/*
 * Lists the kept offcuts together with their items and passes corrections on to the remnant
 * repository once the values are checked.
 */
#include "cutting/RemnantStock.h"

#include "db/ItemRepository.h"

#include <QHash>

namespace cutting {

RemnantStock::RemnantStock(db::Database &db) : m_db(db) {}

QList<RemnantStock::Row> RemnantStock::rows()
{
    QHash<int, db::Item> items;
    for (const db::Item &item : db::ItemRepository(m_db).all())
        items.insert(item.code, item);
    QList<Row> out;
    for (const db::Remnant &r : db::RemnantRepository(m_db).all()) {
        // A key without a matching item yields a default-constructed one, so the offcut is still
        // listed.
        const db::Item item = items.value(r.itemKey);
        out << Row{r, item.name, item.diameter};
    }
    return out;
}

QString RemnantStock::check(int length, int count)
{
    if (length < 1 || length > MaxLength)
        return tr("The length is in whole millimetres, from 1 to %1.").arg(MaxLength);
    if (count < 0 || count > MaxCount)
        return tr("The count is a whole number from 0 to %1.").arg(MaxCount);
    return {};
}

QString RemnantStock::correct(qint64 key, int length, int count)
{
    // Bad values return here, before the repository is touched.
    const QString problem = check(length, count);
    if (!problem.isEmpty())
        return problem;
    db::RemnantRepository repo(m_db);
    // A count of 0 passes check and means removal; false from either call is reported as the entry
    // being gone.
    const bool done = count == 0 ? repo.remove(key) : repo.update(key, length, count);
    return done ? QString() : goneText();
}

QString RemnantStock::goneText()
{
    return tr("This offcut is no longer in the remnant stock; the list was read again.");
}

bool RemnantStock::remove(qint64 key)
{
    return db::RemnantRepository(m_db).remove(key);
}

} // namespace cutting
