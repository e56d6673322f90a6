#include "app/DatabaseInitializer.h"
#include "base/Clock.h"

#include "base/PasswordHash.h"
#include "db/DatabaseCreation.h"
#include "db/DbError.h"
#include "db/InfoRepository.h"
#include "db/ShapeRepository.h"
#include "db/UserRepository.h"
#include "importing/ScheduleCodes.h"
#include "shapes/StarterCatalogue.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The info row's language, the starter shapes and the administrator; returns the administrator's key.
qint64 firstRows(db::Database &dbase, const NewDatabaseRequest &request)
{
    db::InfoRepository(dbase).setInterfaceLang(request.interfaceLang);
    QList<db::ShapeRow> shapes;
    for (const auto &s : shapes::starterCatalogue())
        shapes.append({s.code, s.text});
    db::ShapeRepository(dbase).insertCatalogue(shapes);
    // The delivered schedule codes get their catalogue shapes now, so that reading a schedule never
    // has to write.
    importing::resolvedScheduleCodes(dbase);
    db::UserRow admin;
    admin.userName = request.adminName;
    admin.userPassword = base::PasswordHash::hash(request.adminPassword);
    admin.isuDate = base::Clock::today();
    admin.userAuth = DatabaseInitializer::fullRights();
    return db::UserRepository(dbase).insert(admin);
}

} // namespace

QString DatabaseInitializer::fullRights()
{
    // As the user form gives a new user: "2" (edit) in all thirty places.
    return QString(30, u'2');
}

bool DatabaseInitializer::exists(const db::ConnectionOptions &main)
{
    return db::DatabaseCreation::exists(main);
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
    result.adminKey = db::DatabaseCreation::create(
        main, archive, [&](db::Database &dbase) { return firstRows(dbase, request); });
    return result;
}

} // namespace app
