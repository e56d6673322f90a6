#include "app/DatabaseInitializer.h"
#include "base/Clock.h"

#include "base/FileSync.h"
#include "base/PasswordHash.h"
#include "db/Database.h"
#include "db/PostgresDatabase.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"
#include "shapes/StarterCatalogue.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The tables, the info row, the starter shapes and the administrator, in one transaction.
qint64 fillMain(db::Database &dbase, const NewDatabaseRequest &request)
{
    db::Transaction tx(dbase);
    db::SchemaSetup::createMain(dbase);
    db::Query::run(dbase, u"UPDATE info SET InterfaceLang = :lang"_s, {{u"lang"_s, request.interfaceLang}});
    db::Query shape(dbase, u"INSERT INTO Shapes (Code, Type, LinesInfo) VALUES (:code, '', :text)"_s);
    for (const auto &s : shapes::starterCatalogue()) {
        shape.bind(u"code"_s, s.code).bind(u"text"_s, s.text).exec();
    }
    db::Query user(dbase, u"INSERT INTO Users (UserName, UserCode, UserPassword, IsuDate, UserAuth, UserTel, "
                          "UserAddress, Super, Info) VALUES (:name, '', :pw, :date, :auth, '', '', 0, '')"_s);
    user.bind(u"name"_s, request.adminName.left(30))
        .bind(u"pw"_s, base::PasswordHash::hash(request.adminPassword))
        .bind(u"date"_s, base::Clock::today())
        .bind(u"auth"_s, DatabaseInitializer::fullRights())
        .exec();
    const qint64 key = dbase.lastInsertId();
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
NewDatabaseResult createFiles(const db::ConnectionOptions &main, const db::ConnectionOptions &archive,
                              const NewDatabaseRequest &request)
{
    const QString suffix = u".part%1"_s.arg(QCoreApplication::applicationPid());
    const QString mainPart = main.filePath + suffix;
    const QString archivePart = archive.filePath + suffix;
    const bool archiveExists = QFileInfo::exists(archive.filePath);
    NewDatabaseResult result;
    try {
        QDir().mkpath(QFileInfo(main.filePath).absolutePath());
        QDir().mkpath(QFileInfo(archive.filePath).absolutePath());
        {
            db::ConnectionOptions o = main;
            o.filePath = mainPart;
            o.create = true;
            auto dbase = db::Database::open(o);
            result.adminKey = fillMain(*dbase, request);
        }
        {
            db::ConnectionOptions o = archive;
            if (!archiveExists) {
                o.filePath = archivePart;
                o.create = true;
            }
            auto arch = db::Database::open(o);
            db::SchemaSetup::createArchive(*arch);
        }
        base::SyncToDisk(mainPart);
        if (!archiveExists) {
            base::SyncToDisk(archivePart);
            if (!QFile::rename(archivePart, archive.filePath))
                throw db::DbError(db::ErrorKind::General,
                                  u"The archive %1 could not be put in place."_s.arg(archive.filePath));
        }
        // Never over a database that appeared meanwhile: rename refuses an existing name.
        if (!QFile::rename(mainPart, main.filePath))
            throw db::DbError(
                db::ErrorKind::General,
                u"The database %1 could not be put in place (it may exist already)."_s.arg(main.filePath));
        base::SyncToDisk(QFileInfo(main.filePath).absolutePath());
    } catch (...) {
        removeFileAndJournal(mainPart);
        removeFileAndJournal(archivePart);
        throw;
    }
    return result;
}

// PostgreSQL: the schemas, the tables and the first user in one transaction (the server's DDL is
// transactional), so a failure half-way leaves nothing.
NewDatabaseResult createSchemas(const db::ConnectionOptions &main, const db::ConnectionOptions &archive,
                                const NewDatabaseRequest &request)
{
    auto dbase = db::Database::open(main);
    auto &pg = static_cast<db::PostgresDatabase &>(*dbase);
    const bool together = main.sameDatabase(archive);
    NewDatabaseResult result;
    db::Transaction tx(*dbase);
    if (!pg.schemaExists(main.schema))
        pg.execScript(u"CREATE SCHEMA "_s + pg.quoteIdentifier(main.schema));
    result.adminKey = fillMain(*dbase, request);
    if (together) {
        if (!pg.schemaExists(archive.schema))
            pg.execScript(u"CREATE SCHEMA "_s + pg.quoteIdentifier(archive.schema));
        pg.execScript(u"SET LOCAL search_path TO "_s + pg.quoteIdentifier(archive.schema));
        db::SchemaSetup::createArchive(*dbase);
        pg.execScript(u"SET LOCAL search_path TO "_s + pg.quoteIdentifier(main.schema));
    }
    tx.commit();
    if (!together) {
        // An archive on another server cannot share the transaction; it is made (or completed) next.
        db::ConnectionOptions base = archive;
        base.schema = u"public"_s;
        {
            auto admin = db::Database::open(base);
            auto &apg = static_cast<db::PostgresDatabase &>(*admin);
            if (!apg.schemaExists(archive.schema))
                apg.execScript(u"CREATE SCHEMA "_s + apg.quoteIdentifier(archive.schema));
        }
        auto arch = db::Database::open(archive);
        db::SchemaSetup::createArchive(*arch);
    }
    return result;
}

} // namespace

QString DatabaseInitializer::fullRights()
{
    // As the user form gives a new user: "2" (edit) in all thirty places.
    return QString(30, u'2');
}

bool DatabaseInitializer::exists(const db::ConnectionOptions &main)
{
    if (main.engine == db::Engine::SqlCipher)
        return QFileInfo::exists(main.filePath);
    try {
        auto dbase = db::Database::open(main);
        return !db::SchemaSetup::existingTables(*dbase).isEmpty();
    } catch (const db::DbError &) {
        return false;
    }
}

NewDatabaseResult DatabaseInitializer::create(const db::ConnectionOptions &main,
                                              const db::ConnectionOptions &archive,
                                              const NewDatabaseRequest &request)
{
    if (request.adminName.trimmed().isEmpty())
        throw std::runtime_error("The administrator needs a name.");
    if (request.adminPassword.isEmpty())
        throw std::runtime_error("The administrator needs a password.");
    if (!base::PasswordHash::fits(request.adminPassword))
        throw std::runtime_error(
            u"The administrator's password may have at most %1 characters (the login takes no more)."_s
                .arg(base::PasswordHash::MaxLength)
                .toStdString());
    if (exists(main))
        throw db::DbError(db::ErrorKind::General,
                          u"The database %1 exists already; it was left as it is."_s.arg(main.describe()));

    return main.engine == db::Engine::SqlCipher ? createFiles(main, archive, request)
                                                : createSchemas(main, archive, request);
}

} // namespace app
