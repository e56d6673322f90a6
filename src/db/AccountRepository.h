#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

// Customers (Accounts) and suppliers (Spaks) share one layout; suppliers have a longer e-mail and
// never use SiteListInfo.
enum class AccountKind { Customer, Supplier };

struct Account
{
    qint64 key = 0;
    QString name;
    // Phones as typed (a leading zero, a "+", blanks kept), at most 30 characters.
    QString phone;
    QString celPhone;
    QString fax;
    QString addrs;
    QString city;
    std::optional<qint64> cityCode;
    QString email;
    QString contact;
    QString memo;
    QString siteListInfo; // customers only

    bool operator==(const Account &) const = default;
};

struct AccountKeyName
{
    qint64 key = 0;
    QString name;
};

struct AccountContact
{
    qint64 key = 0;
    QString name;
    QString email;
};

class AccountRepository final
{
public:
    AccountRepository(Database &db, AccountKind kind);

    AccountKind kind() const { return m_kind; }
    QString table() const;

    qint64 count();
    std::optional<Account> find(qint64 key);
    bool exists(qint64 key);
    // Browsing in key order.
    std::optional<qint64> firstKey();
    std::optional<qint64> lastKey();
    std::optional<qint64> nextKey(qint64 key);
    std::optional<qint64> priorKey(qint64 key);

    // A duplicate key fails with the engine's constraint error (DbError).
    void insert(const Account &a);
    // The key itself cannot change once saved.
    void update(const Account &a);
    void remove(qint64 key);

    // Every key and name, in name order (the key/name lookup).
    QList<AccountKeyName> keysAndNames();
    // Every key, name and e-mail, in name order.
    QList<AccountContact> contacts();

private:
    std::optional<qint64> keyScalar(const QString &sql, qint64 key);

    Database &m_db;
    AccountKind m_kind;
};

} // namespace db
