#pragma once

#include <QCoreApplication>
#include <QString>

namespace db {
class Database;
}

namespace exchange {

// The outgoing-mail account in the single info row.
struct MailSettings
{
    QString from;        // MLFrom
    QString host;        // MLHost
    QString port;        // MLPort, as typed
    QString login;       // MLLogin
    QString password;    // MLPass decoded
    QString sign;        // EMailSign
    bool ownSmtp = true; // ShklDlr above 0: the program's own SMTP sending; else the desktop mail program

    bool operator==(const MailSettings &) const = default;
};

class MailSettingsStore final
{
    Q_DECLARE_TR_FUNCTIONS(exchange::MailSettingsStore)

public:
    // The field a save stops at, in the order they are checked.
    enum class Missing { None, From, Host, Login, Port, Password };

    static MailSettings load(db::Database &db);
    // The first blank field (after trimming) among sender, server, user name, port and password.
    static Missing firstMissing(const MailSettings &settings);
    // Why the settings cannot be saved (a blank field: "Error , No Data"; a port that is not a number
    // from 1 to 65535; a password with characters the stored form cannot hold); empty when they can.
    static QString problem(const MailSettings &settings);
    // Writes the row (MLPass through EncodeNumberText, ShklDlr exactly 1 or 0). Call only when
    // problem() is empty; returns false when there is no info row.
    static bool save(db::Database &db, const MailSettings &settings);
    static QString noDataText();
};

} // namespace exchange
