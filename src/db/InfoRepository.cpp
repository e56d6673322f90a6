#include "db/InfoRepository.h"

#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

InfoRepository::InfoRepository(Database &db) : m_db(db) {}

qint64 InfoRepository::rowCount()
{
    return Query::scalar(m_db, u"SELECT count(*) FROM info"_s).toLongLong();
}

void InfoRepository::setInterfaceLang(const QString &lang)
{
    Query::run(m_db, u"UPDATE info SET InterfaceLang = :lang"_s, {{u"lang"_s, lang}});
}

std::optional<MailAccountRow> InfoRepository::mailAccount()
{
    Query q(m_db, u"SELECT MLFrom, MLHost, MLPort, MLLogin, MLPass, EMailSign, ShklDlr FROM info"_s);
    q.exec();
    if (!q.next())
        return std::nullopt;
    MailAccountRow r;
    r.from = q.toText(0);
    r.host = q.toText(1);
    if (!q.isNull(2))
        r.port = q.toInt(2);
    r.login = q.toText(3);
    r.storedPassword = q.toText(4);
    r.sign = q.toText(5);
    r.shklDlr = q.toDouble(6);
    q.reset();
    return r;
}

bool InfoRepository::setMailAccount(const MailAccountRow &row)
{
    return Query::run(m_db,
                      u"UPDATE info SET MLFrom = :from, MLHost = :host, MLPort = :port, MLLogin = :login, "
                      "MLPass = :pass, EMailSign = :sign, ShklDlr = :method"_s,
                      {{u"from"_s, row.from},
                       {u"host"_s, row.host},
                       {u"port"_s, row.port ? QVariant(*row.port) : QVariant()},
                       {u"login"_s, row.login},
                       {u"pass"_s, row.storedPassword},
                       {u"sign"_s, row.sign},
                       {u"method"_s, int(row.shklDlr)}}) > 0;
}

} // namespace db
