/*
 * Reads and writes rows of Users with one named-parameter statement per call on a borrowed
 * connection. The full-row reads share one column list and one decoder that works by position. The
 * two row writes share one binder that leaves the password out: insert adds it, while update
 * cannot touch it. No method opens a transaction, so a caller that needs several calls to stand
 * together must hold one.
 */
#include "db/UserRepository.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Schema.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {
// readRow() decodes by position, so this order is a contract: UKey is 0, UserPassword 3, Info 9. A
// column moved here must move there too.
const QString kColumns =
    u"UKey, UserName, UserCode, UserPassword, IsuDate, UserAuth, UserTel, UserAddress, Super, Info"_s;

UserRow readRow(const Query &q)
{
    UserRow r;
    r.uKey = q.toInt64(0);
    r.userName = q.toText(1);
    r.userCode = q.toText(2);
    r.userPassword = q.toText(3);
    r.isuDate = q.toDate(4);
    r.userAuth = q.toText(5);
    r.userTel = q.toText(6);
    r.userAddress = q.toText(7);
    r.super = q.toInt(8);
    r.info = q.toText(9);
    return r;
}

// A width of zero or less means no limit, and the text passes whole. With a width of 20, a text of
// 25 characters keeps its first 20.
QString fit(const QString &text, const QString &field)
{
    const int width = Schema::width(u"Users"_s, field);
    return width > 0 ? text.left(width) : text;
}

// Insert and update must use the same placeholder names for these fields; the caller then binds
// :pw or :key and executes. An invalid date is stored as null, and info is bound uncut.
void bindFields(Query &q, const UserRow &row)
{
    q.bind(u"name"_s, fit(row.userName, u"UserName"_s))
        .bind(u"code"_s, fit(row.userCode, u"UserCode"_s))
        .bind(u"date"_s, row.isuDate.isValid() ? QVariant(row.isuDate) : QVariant())
        .bind(u"auth"_s, fit(row.userAuth, u"UserAuth"_s))
        .bind(u"tel"_s, fit(row.userTel, u"UserTel"_s))
        .bind(u"addr"_s, fit(row.userAddress, u"UserAddress"_s))
        .bind(u"super"_s, row.super)
        .bind(u"info"_s, row.info);
}
} // namespace

QList<UserRow> UserRepository::all()
{
    QList<UserRow> rows;
    Query q(m_db, u"SELECT "_s + kColumns + u" FROM Users ORDER BY UKey"_s);
    q.exec();
    while (q.next())
        rows << readRow(q);
    return rows;
}

std::optional<UserRow> UserRepository::find(qint64 uKey)
{
    Query q(m_db, u"SELECT "_s + kColumns + u" FROM Users WHERE UKey = :key"_s);
    q.bind(u"key"_s, uKey).exec();
    if (!q.next())
        return std::nullopt;
    UserRow r = readRow(q);
    q.reset();
    return r;
}

int UserRepository::count()
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM Users"_s).toInt();
}

qint64 UserRepository::insert(const UserRow &row)
{
    Query q(m_db,
            u"INSERT INTO Users (UserName, UserCode, UserPassword, IsuDate, UserAuth, UserTel, UserAddress, "
            "Super, Info) VALUES (:name, :code, :pw, :date, :auth, :tel, :addr, :super, :info)"_s);
    bindFields(q, row);
    q.bind(u"pw"_s, row.userPassword).exec();
    // The key is read from the connection, so no other insert may come between.
    return m_db.lastInsertId();
}

void UserRepository::update(const UserRow &row)
{
    Query q(m_db, u"UPDATE Users SET UserName = :name, UserCode = :code, IsuDate = :date, UserAuth = :auth, "
                  "UserTel = :tel, UserAddress = :addr, Super = :super, Info = :info WHERE UKey = :key"_s);
    bindFields(q, row);
    q.bind(u"key"_s, row.uKey).exec();
}

// The value is written exactly as given, without fit(): a shortened hash would no longer match its
// password.
void UserRepository::setPassword(qint64 uKey, const QString &stored)
{
    Query::run(m_db, u"UPDATE Users SET UserPassword = :pw WHERE UKey = :key"_s,
               {{u"pw"_s, stored}, {u"key"_s, uKey}});
}

void UserRepository::remove(qint64 uKey)
{
    Query::run(m_db, u"DELETE FROM Users WHERE UKey = :key"_s, {{u"key"_s, uKey}});
}

QString UserRepository::interfaceLang()
{
    const QVariant v = Query::scalar(m_db, u"SELECT InterfaceLang FROM info"_s);
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace db
