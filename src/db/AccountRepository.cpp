/*
 * Reads and writes customer or supplier records through one set of SQL statements, with the table
 * chosen by the kind given at construction. The two tables are treated alike except for
 * SiteListInfo, which is filled for customers only. Browsing asks for the smallest or largest key
 * on one side of a given key, so it needs no open cursor and copes with gaps in the keys.
 */
#include "db/AccountRepository.h"

#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

QVariant optional(const std::optional<qint64> &v)
{
    // An absent value becomes an invalid QVariant rather than 0, so that no code and code 0 stay
    // distinct.
    return v ? QVariant(*v) : QVariant();
}

} // namespace

// Keeps a reference to db, which must outlive the repository.
AccountRepository::AccountRepository(Database &db, AccountKind kind) : m_db(db), m_kind(kind) {}

QString AccountRepository::table() const
{
    // A table name cannot be a bound parameter in SQL, so the statements join this one in as text.
    return m_kind == AccountKind::Customer ? u"Accounts"_s : u"Spaks"_s;
}

qint64 AccountRepository::count()
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM "_s + table()).toLongLong();
}

std::optional<Account> AccountRepository::find(qint64 key)
{
    Query q(m_db, u"SELECT AcKey, AcName, AcPhone, AcCelPhone, AcFax, AcAddrs, AcCity, AcCityCode, AcEMail, "
                  "AcConctMane, AcMemo, SiteListInfo FROM "_s +
                      table() + u" WHERE AcKey = :key"_s);
    q.bind(u"key"_s, key).exec();
    if (!q.next())
        return std::nullopt;
    Account a;
    // The indexes follow the SELECT list above, so a column added in the middle shifts those after
    // it.
    a.key = q.toInt64(0);
    a.name = q.toText(1);
    a.phone = q.toText(2);
    a.celPhone = q.toText(3);
    a.fax = q.toText(4);
    a.addrs = q.toText(5);
    a.city = q.toText(6);
    a.cityCode = q.toOptionalInt64(7);
    a.email = q.toText(8);
    a.contact = q.toText(9);
    a.memo = q.toText(10);
    if (m_kind == AccountKind::Customer)
        a.siteListInfo = q.toText(11);
    q.reset();
    return a;
}

bool AccountRepository::exists(qint64 key)
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM "_s + table() + u" WHERE AcKey = :key"_s,
                         {{u"key"_s, key}})
               .toLongLong() > 0;
}

// Expects a statement with %1 for the table and :key for the key. MIN and MAX over no rows yield
// one NULL, which becomes nullopt.
std::optional<qint64> AccountRepository::keyScalar(const QString &sql, qint64 key)
{
    const QVariant v = Query::scalar(m_db, sql.arg(table()), {{u"key"_s, key}});
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<qint64> AccountRepository::firstKey()
{
    const QVariant v = Query::scalar(m_db, u"SELECT MIN(AcKey) FROM "_s + table());
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

std::optional<qint64> AccountRepository::lastKey()
{
    const QVariant v = Query::scalar(m_db, u"SELECT MAX(AcKey) FROM "_s + table());
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// With keys 3, 7 and 9, nextKey(7) gives 9 and nextKey(9) nothing. The key itself need not exist:
// nextKey(5) gives 7.
std::optional<qint64> AccountRepository::nextKey(qint64 key)
{
    return keyScalar(u"SELECT MIN(AcKey) FROM %1 WHERE AcKey > :key"_s, key);
}

std::optional<qint64> AccountRepository::priorKey(qint64 key)
{
    return keyScalar(u"SELECT MAX(AcKey) FROM %1 WHERE AcKey < :key"_s, key);
}

// The fields insert and update share, by the same parameter names.
static void bindFields(Query &q, const Account &a)
{
    // In insert() :key is the new row's key, in update() it picks the row. :sites is left to the
    // callers, as the two treat it differently.
    q.bind(u"key"_s, a.key)
        .bind(u"name"_s, a.name)
        .bind(u"phone"_s, a.phone)
        .bind(u"cel"_s, a.celPhone)
        .bind(u"fax"_s, a.fax)
        .bind(u"addrs"_s, a.addrs)
        .bind(u"city"_s, a.city)
        .bind(u"code"_s, optional(a.cityCode))
        .bind(u"mail"_s, a.email)
        .bind(u"man"_s, a.contact)
        .bind(u"memo"_s, a.memo);
}

void AccountRepository::insert(const Account &a)
{
    Query q(m_db, u"INSERT INTO "_s + table() +
                      u" (AcKey, AcName, AcPhone, AcCelPhone, AcFax, AcAddrs, AcCity, AcCityCode, AcEMail, "
                      "AcConctMane, AcMemo, SiteListInfo) VALUES (:key, :name, :phone, :cel, :fax, :addrs, "
                      ":city, :code, :mail, :man, :memo, :sites)"_s);
    bindFields(q, a);
    q.bind(u"sites"_s, m_kind == AccountKind::Customer ? QVariant(a.siteListInfo) : QVariant()).exec();
}

void AccountRepository::update(const Account &a)
{
    // Suppliers never write SiteListInfo.
    const QString sites = m_kind == AccountKind::Customer ? u", SiteListInfo = :sites"_s : QString();
    Query q(m_db,
            u"UPDATE "_s + table() +
                u" SET AcName = :name, AcPhone = :phone, AcCelPhone = :cel, AcFax = :fax, AcAddrs = :addrs, "
                "AcCity = :city, AcCityCode = :code, AcEMail = :mail, AcConctMane = :man, AcMemo = :memo"_s +
                sites + u" WHERE AcKey = :key"_s);
    bindFields(q, a);
    // The :sites placeholder is in the statement for customers only, so it is bound only then.
    if (m_kind == AccountKind::Customer)
        q.bind(u"sites"_s, a.siteListInfo);
    q.exec();
}

void AccountRepository::remove(qint64 key)
{
    // A key that matches no row is no error in SQL, so the caller is not told.
    Query::run(m_db, u"DELETE FROM "_s + table() + u" WHERE AcKey = :key"_s, {{u"key"_s, key}});
}

QList<AccountKeyName> AccountRepository::keysAndNames()
{
    QList<AccountKeyName> list;
    Query q(m_db, u"SELECT AcKey, AcName FROM "_s + table() + u" ORDER BY AcName"_s);
    q.exec();
    // The braces fill the struct by position, so its members must keep the order of the SELECT
    // list.
    while (q.next())
        list.append({q.toInt64(0), q.toText(1)});
    return list;
}

QList<AccountContact> AccountRepository::contacts()
{
    QList<AccountContact> list;
    Query q(m_db, u"SELECT AcKey, AcName, AcEMail FROM "_s + table() + u" ORDER BY AcName"_s);
    q.exec();
    while (q.next())
        list.append({q.toInt64(0), q.toText(1), q.toText(2)});
    return list;
}

} // namespace db
