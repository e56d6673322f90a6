#pragma once

#include "db/ConnectionOptions.h"

#include <QString>

namespace base {
class Settings;
}

namespace exchange {

// The mail keys of the settings file.
struct MailSetup
{
    QString caFile;     // absolute; empty: the system's certificate authorities only
    QString webAddress; // the last line of a mailed order's body

    static MailSetup fromSettings(const base::Settings &settings);
};

// The key of transfer files: TransferPassword, else the SQLCipher DatabasePassword. Both are secrets:
// never logged or shown.
struct TransferKey
{
    QString transferPassword;
    QString databasePassword;

    static TransferKey fromSettings(const base::Settings &settings);
    // Empty on PostgreSQL without TransferPassword: that engine has no database password to share.
    QString forEngine(db::Engine engine) const;
};

} // namespace exchange
