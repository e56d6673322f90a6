#include "app/DatabaseInitializer.h"

#include "base/PasswordHash.h"
#include "db/Database.h"
#include "db/PostgresDatabase.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"
#include "shapes/StarterCatalogue.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace app {

namespace {

std::unique_ptr<db::Database> openForCreate(db::ConnectionOptions o)
{
    if (o.engine == db::Engine::SqlCipher) {
        QDir().mkpath(QFileInfo(o.filePath).absolutePath());
        o.create = true;
        return db::Database::open(o);
    }
    // The schema is made first, from the default schema of the role.
    const QString schema = o.schema;
    db::ConnectionOptions base = o;
    base.schema = u"public"_s;
    {
        auto admin = db::Database::open(base);
        auto &pg = static_cast<db::PostgresDatabase &>(*admin);
        if (!pg.schemaExists(schema))
            pg.execScript(u"CREATE SCHEMA "_s + pg.quoteIdentifier(schema));
    }
    return db::Database::open(o);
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

    NewDatabaseResult result;
    {
        auto dbase = openForCreate(main);
        db::SchemaSetup::createMain(*dbase);
        db::Transaction tx(*dbase);
        db::Query::run(*dbase, u"UPDATE info SET InterfaceLang = :lang"_s,
                       {{u"lang"_s, request.interfaceLang}});
        db::Query shape(*dbase, u"INSERT INTO Shapes (Code, Type, LinesInfo) VALUES (:code, '', :text)"_s);
        for (const auto &s : shapes::starterCatalogue()) {
            shape.bind(u"code"_s, s.code).bind(u"text"_s, s.text).exec();
        }
        db::Query user(*dbase,
                       u"INSERT INTO Users (UserName, UserCode, UserPassword, IsuDate, UserAuth, UserTel, "
                       "UserAddress, Super, Info) VALUES (:name, '', :pw, :date, :auth, '', '', 0, '')"_s);
        user.bind(u"name"_s, request.adminName.left(30))
            .bind(u"pw"_s, base::PasswordHash::hash(request.adminPassword))
            .bind(u"date"_s, QDate::currentDate())
            .bind(u"auth"_s, fullRights())
            .exec();
        result.adminKey = dbase->lastInsertId();
        tx.commit();
    }
    {
        auto arch = openForCreate(archive);
        db::SchemaSetup::createArchive(*arch);
    }
    return result;
}

} // namespace app
