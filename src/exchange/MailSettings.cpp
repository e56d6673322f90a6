#include "exchange/MailSettings.h"

#include "base/SharedRoutines.h"
#include "db/Query.h"
#include "db/Schema.h"

using namespace Qt::StringLiterals;

namespace exchange {

MailSettings MailSettingsStore::load(db::Database &db)
{
    MailSettings s;
    db::Query q(db, u"SELECT MLFrom, MLHost, MLPort, MLLogin, MLPass, EMailSign, ShklDlr FROM info"_s);
    q.exec();
    if (!q.next())
        return s;
    s.from = q.toText(0);
    s.host = q.toText(1);
    s.port = q.isNull(2) ? QString() : QString::number(q.toInt(2));
    s.login = q.toText(3);
    s.password = base::DecodeNumberText(q.toText(4));
    s.sign = q.toText(5);
    s.ownSmtp = q.toDouble(6) > 0;
    return s;
}

MailSettingsStore::Missing MailSettingsStore::firstMissing(const MailSettings &s)
{
    if (s.from.trimmed().isEmpty())
        return Missing::From;
    if (s.host.trimmed().isEmpty())
        return Missing::Host;
    if (s.login.trimmed().isEmpty())
        return Missing::Login;
    if (s.port.trimmed().isEmpty())
        return Missing::Port;
    if (s.password.trimmed().isEmpty())
        return Missing::Password;
    return Missing::None;
}

QString MailSettingsStore::noDataText()
{
    return u"Error , No Data"_s;
}

QString MailSettingsStore::problem(const MailSettings &s)
{
    if (firstMissing(s) != Missing::None)
        return noDataText();
    bool ok = false;
    const int port = s.port.trimmed().toInt(&ok);
    // MLPort is a 16-bit column.
    if (!ok || port < 1 || port > 32767)
        return tr("The port must be a number from 1 to 32767.");
    // The stored form keeps Windows-1255 bytes only; anything else would come back as "?".
    if (!base::CanEncodeNumberText(s.password))
        return tr("The password may hold only letters, digits and signs of the Hebrew code page "
                  "(Windows-1255).");
    return {};
}

bool MailSettingsStore::save(db::Database &db, const MailSettings &s)
{
    auto cut = [](const QString &text, const char *field) {
        return text.trimmed().left(db::Schema::width(u"info"_s, QString::fromLatin1(field)));
    };
    return db::Query::run(
               db,
               u"UPDATE info SET MLFrom = :from, MLHost = :host, MLPort = :port, MLLogin = :login, "
               "MLPass = :pass, EMailSign = :sign, ShklDlr = :method"_s,
               {{u"from"_s, cut(s.from, "MLFrom")},
                {u"host"_s, cut(s.host, "MLHost")},
                {u"port"_s, s.port.trimmed().toInt()},
                {u"login"_s, cut(s.login, "MLLogin")},
                {u"pass"_s, base::EncodeNumberText(s.password)},
                {u"sign"_s, s.sign},
                {u"method"_s, s.ownSmtp ? 1 : 0}}) > 0;
}

} // namespace exchange
