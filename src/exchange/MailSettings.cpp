/*
 * Moves the outgoing-mail account between the info row and the text fields of MailSettings. load()
 * decodes the stored password and save() encodes it again. Call problem() before save() and go on
 * only when it returns an empty text, because save() checks nothing itself: a port such as "abc"
 * would be written as 0.
 */
#include "exchange/MailSettings.h"

#include "base/SharedRoutines.h"
#include "db/InfoRepository.h"
#include "db/Schema.h"

using namespace Qt::StringLiterals;

namespace exchange {

MailSettings MailSettingsStore::load(db::Database &db)
{
    MailSettings s;
    const std::optional<db::MailAccountRow> row = db::InfoRepository(db).mailAccount();
    // Without an info row the caller gets the defaults: blank texts and ownSmtp true.
    if (!row)
        return s;
    s.from = row->from;
    s.host = row->host;
    // A port missing from the row becomes an empty text, not "0", so firstMissing() treats it as
    // blank.
    s.port = row->port ? QString::number(*row->port) : QString();
    s.login = row->login;
    s.password = base::DecodeNumberText(row->storedPassword);
    s.sign = row->sign;
    s.ownSmtp = row->shklDlr > 0;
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
    // Trimming comes first, so outer blanks use up none of the column's width; what is still too
    // long is cut without a message.
    auto cut = [](const QString &text, const char *field) {
        return text.trimmed().left(db::Schema::width(u"info"_s, QString::fromLatin1(field)));
    };
    db::MailAccountRow row;
    row.from = cut(s.from, "MLFrom");
    row.host = cut(s.host, "MLHost");
    row.port = s.port.trimmed().toInt();
    row.login = cut(s.login, "MLLogin");
    // Stored untrimmed, unlike the fields above: firstMissing() trims the password only to test
    // for blank.
    row.storedPassword = base::EncodeNumberText(s.password);
    row.sign = s.sign;
    row.shklDlr = s.ownSmtp ? 1 : 0;
    return db::InfoRepository(db).setMailAccount(row);
}

} // namespace exchange
