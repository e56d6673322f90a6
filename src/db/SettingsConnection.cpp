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
    const QString engine = settings.value(u"DatabaseEngine"_s).toLower();
    if (engine == u"postgresql" || engine == u"postgres" || engine == u"pg") {
        o.engine = Engine::Postgres;
        o.host = settings.value(u"PgHost"_s);
        bool ok = false;
        const int port = settings.value(u"PgPort"_s).toInt(&ok);
        o.port = ok ? port : 5432;
        o.database = settings.value(u"PgDatabase"_s);
        o.user = settings.value(u"PgUser"_s);
        o.password = settings.value(u"PgPassword"_s);
        o.schema = settings.value(u"PgSchema"_s);
        if (o.schema.isEmpty())
            o.schema = u"public"_s;
        return o;
    }
    o.engine = Engine::SqlCipher;
    QString file = settings.value(u"DatabaseFile"_s);
    if (file.isEmpty())
        file = u"Data/Data.ndb"_s;
    o.filePath = QDir(settings.baseDir()).absoluteFilePath(file);
    o.password = settings.databasePassword();
    return o;
}

ConnectionOptions archiveConnectionOptions(const base::Settings &settings)
{
    ConnectionOptions o = connectionOptions(settings);
    if (o.engine == Engine::Postgres) {
        const QString arch = settings.value(u"PgArchiveSchema"_s);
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
