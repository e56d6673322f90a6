/*
 * Picks the mail and transfer-file values out of the settings and decides which password serves as
 * the transfer key.
 */
#include "exchange/ExchangeSettings.h"

#include "base/Settings.h"

#include <QDir>

namespace exchange {

MailSetup MailSetup::fromSettings(const base::Settings &settings)
{
    MailSetup m;
    // A relative path is resolved against the settings' base directory. An empty one must be
    // skipped, since it would resolve to that directory itself.
    if (const QString ca = settings.value(base::setting::MailCaFile); !ca.isEmpty())
        m.caFile = QDir(settings.baseDir()).absoluteFilePath(ca);
    m.webAddress = settings.value(base::setting::MailWebAddress);
    return m;
}

TransferKey TransferKey::fromSettings(const base::Settings &settings)
{
    TransferKey k;
    k.transferPassword = settings.value(base::setting::TransferPassword);
    k.databasePassword = settings.databasePassword();
    return k;
}

// TransferPassword wins on every engine; the database password is the fallback except on
// PostgreSQL.
QString TransferKey::forEngine(db::Engine engine) const
{
    if (!transferPassword.isEmpty() || engine == db::Engine::Postgres)
        return transferPassword;
    return databasePassword;
}

} // namespace exchange
