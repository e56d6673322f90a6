/*
 * Turns the program's settings into the options a database connection is opened with. The archive
 * options start from the main ones and change only the schema or the file path, so both share
 * engine, login and password. The list of protected files is built from these same options.
 */
#include "db/SettingsConnection.h"

#include "base/OutputFile.h"
#include "base/Settings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace db {

ConnectionOptions connectionOptions(const base::Settings &settings)
{
    ConnectionOptions o;
    using namespace base::setting;
    const QString engine = settings.value(DatabaseEngine).toLower();
    if (engine == u"postgresql" || engine == u"postgres" || engine == u"pg") {
        o.engine = Engine::Postgres;
        o.host = settings.value(PgHost);
        bool ok = false;
        const int port = settings.value(PgPort).toInt(&ok);
        // A port that is not a number falls back to the setting's default text.
        o.port = ok ? port : PgPort.defaultText().toInt();
        o.database = settings.value(PgDatabase);
        o.user = settings.value(PgUser);
        o.password = settings.value(PgPassword);
        o.schema = settings.value(PgSchema);
        return o;
    }
    o.engine = Engine::SqlCipher;
    // A relative path counts from the settings' base folder; an absolute one stays as it is.
    o.filePath = QDir(settings.baseDir()).absoluteFilePath(settings.value(DatabaseFile));
    o.password = settings.databasePassword();
    return o;
}

ConnectionOptions archiveConnectionOptions(const base::Settings &settings)
{
    ConnectionOptions o = connectionOptions(settings);
    if (o.engine == Engine::Postgres) {
        const QString arch = settings.value(base::setting::PgArchiveSchema);
        // With no archive schema set, a main schema "bw" gives "bw_arch".
        o.schema = arch.isEmpty() ? o.schema + u"_arch"_s : arch;
    } else {
        o.filePath = QFileInfo(o.filePath).absoluteDir().filePath(u"ArchData.ndb"_s);
    }
    return o;
}

void protectFilesOf(const base::Settings &settings)
{
    if (!settings.path().isEmpty())
        base::ProtectedFiles::add(settings.path());
    const ConnectionOptions main = connectionOptions(settings);
    if (main.engine != Engine::SqlCipher)
        return;
    base::ProtectedFiles::add(main.filePath);
    base::ProtectedFiles::add(archiveConnectionOptions(settings).filePath);
}

} // namespace db
