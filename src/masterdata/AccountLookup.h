#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace masterdata {

// The key/name lookup's two parallel lists (entry i of one belongs to entry i of the other, in name
// order) and its result. Tag 0 looks up customers, tag 1 suppliers.
class AccountLookup final
{
public:
    enum Tag { Customers = 0, Suppliers = 1 };

    void load(db::Database &db, int tag);
    const QStringList &keys() const { return m_keys; }
    const QStringList &names() const { return m_names; }

    // Index of the first entry that begins with the typed text (case-insensitive), -1 when none.
    static int complete(const QStringList &entries, const QString &typed);

    // Takes entry `index` as the result; false (and RetKey -1) when it is not an entry.
    bool choose(int index);
    void clearResult();
    qint64 retKey() const { return m_retKey; }
    QString retName() const { return m_retName; }

private:
    QStringList m_keys;
    QStringList m_names;
    QList<qint64> m_keyValues;
    qint64 m_retKey = -1;
    QString m_retName;
};

} // namespace masterdata
