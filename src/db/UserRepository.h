#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

// One row of Users. UserPassword holds the argon2id hash (older files may still hold clear text).
struct UserRow
{
    qint64 uKey = -1;
    QString userName;
    QString userCode;
    QString userPassword;
    QDate isuDate;
    QString userAuth;
    QString userTel;
    QString userAddress;
    int super = 0;
    QString info;
};

// Users and the info row's interface language. Bound parameters only; texts are cut to the schema widths.
class UserRepository final
{
public:
    explicit UserRepository(Database &db) : m_db(db) {}

    // Every user, by UKey.
    QList<UserRow> all();
    std::optional<UserRow> find(qint64 uKey);
    int count();

    // Returns the UKey the database gave the new user.
    qint64 insert(const UserRow &row);
    // Writes every field but the password; the password changes only through setPassword().
    void update(const UserRow &row);
    void setPassword(qint64 uKey, const QString &stored);
    void remove(qint64 uKey);

    // info.InterfaceLang of the single info row; empty when the row is missing.
    QString interfaceLang();

private:
    Database &m_db;
};

} // namespace db
