#include "db/DatabaseCreation.h"

#include "base/FileSync.h"
#include "db/Database.h"
#include "db/PostgresDatabase.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// The tables and the first rows, in one transaction.
qint64 fillMain(Database &dbase, const DatabaseCreation::Fill &fill)
{
    Transaction tx(dbase);
    SchemaSetup::createMain(dbase);
    const qint64 key = fill(dbase);
    tx.commit();
    return key;
}

void removeFileAndJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + u"-journal"_s);
}

// SQLCipher: both files are built under temporary names and renamed into place when complete, the main
// file last, so a failure (a full disk, a killed process) leaves no half-made database behind and a
// new attempt starts clean. An archive that exists already is kept and completed.
qint64 createFiles(const ConnectionOptions &main, const ConnectionOptions &archive,
                   const DatabaseCreation::Fill &fill)
{
    const QString suffix = u".part%1"_s.arg(QCoreApplication::applicationPid());
    const QString mainPart = main.filePath + suffix;
    const QString archivePart = archive.filePath + suffix;
    const bool archiveExists = QFileInfo::exists(archive.filePath);
    qint64 key = 0;
    try {
        QDir().mkpath(QFileInfo(main.filePath).absolutePath());
        QDir().mkpath(QFileInfo(archive.filePath).absolutePath());
        {
            ConnectionOptions o = main;
            o.filePath = mainPart;
            o.create = true;
            auto dbase = Database::open(o);
            key = fillMain(*dbase, fill);
        }
        {
            ConnectionOptions o = archive;
            if (!archiveExists) {
                o.filePath = archivePart;
                o.create = true;
            }
            auto arch = Database::open(o);
            SchemaSetup::createArchive(*arch);
        }
        base::SyncToDisk(mainPart);
        if (!archiveExists) {
            base::SyncToDisk(archivePart);
            if (!QFile::rename(archivePart, archive.filePath))
                throw DbError(ErrorKind::General,
                              u"The archive %1 could not be put in place."_s.arg(archive.filePath));
        }
        // Never over a database that appeared meanwhile: rename refuses an existing name.
        if (!QFile::rename(mainPart, main.filePath))
            throw DbError(
                ErrorKind::General,
                u"The database %1 could not be put in place (it may exist already)."_s.arg(main.filePath));
        base::SyncToDisk(QFileInfo(main.filePath).absolutePath());
    } catch (...) {
        removeFileAndJournal(mainPart);
        removeFileAndJournal(archivePart);
        throw;
    }
    return key;
}

// PostgreSQL: the schemas, the tables and the first rows in one transaction (the server's DDL is
// transactional), so a failure half-way leaves nothing.
qint64 createSchemas(const ConnectionOptions &main, const ConnectionOptions &archive,
                     const DatabaseCreation::Fill &fill)
{
    auto dbase = Database::open(main);
    auto &pg = static_cast<PostgresDatabase &>(*dbase);
    const bool together = main.sameDatabase(archive);
    Transaction tx(*dbase);
    if (!pg.schemaExists(main.schema))
        pg.execScript(u"CREATE SCHEMA "_s + pg.quoteIdentifier(main.schema));
    const qint64 key = fillMain(*dbase, fill);
    if (together) {
        if (!pg.schemaExists(archive.schema))
            pg.execScript(u"CREATE SCHEMA "_s + pg.quoteIdentifier(archive.schema));
        pg.execScript(u"SET LOCAL search_path TO "_s + pg.quoteIdentifier(archive.schema));
        SchemaSetup::createArchive(*dbase);
        pg.execScript(u"SET LOCAL search_path TO "_s + pg.quoteIdentifier(main.schema));
    }
    tx.commit();
    if (!together) {
        // An archive on another server cannot share the transaction; it is made (or completed) next.
        ConnectionOptions base = archive;
        base.schema = u"public"_s;
        {
            auto admin = Database::open(base);
            auto &apg = static_cast<PostgresDatabase &>(*admin);
            if (!apg.schemaExists(archive.schema))
                apg.execScript(u"CREATE SCHEMA "_s + apg.quoteIdentifier(archive.schema));
        }
        auto arch = Database::open(archive);
        SchemaSetup::createArchive(*arch);
    }
    return key;
}

} // namespace

bool DatabaseCreation::exists(const ConnectionOptions &main)
{
    if (main.engine == Engine::SqlCipher)
        return QFileInfo::exists(main.filePath);
    try {
        auto dbase = Database::open(main);
        return !SchemaSetup::existingTables(*dbase).isEmpty();
    } catch (const DbError &) {
        return false;
    }
}

qint64 DatabaseCreation::create(const ConnectionOptions &main, const ConnectionOptions &archive,
                                const Fill &fill)
{
    return main.engine == Engine::SqlCipher ? createFiles(main, archive, fill)
                                            : createSchemas(main, archive, fill);
}

} // namespace db
