/*
 * Holds the main connection with its options: configure() stores the options, mainDB() opens on
 * first use, and closeMain() drops the object, after which references handed out earlier are
 * invalid.
 */
#include "app/MainConnection.h"
#include "db/SettingsConnection.h"

#include "db/Database.h"

namespace app {

MainConnection::MainConnection() = default;
MainConnection::~MainConnection() = default;

MainConnection &MainConnection::instance()
{
    static MainConnection dm;
    return dm;
}

void MainConnection::configure(const base::Settings &settings)
{
    db::protectFilesOf(settings);
    configure(settings, db::connectionOptions(settings), db::archiveConnectionOptions(settings));
}

void MainConnection::configure(const base::Settings &settings, const db::ConnectionOptions &main,
                               const db::ConnectionOptions &archive)
{
    // Closed first, so the next mainDB() opens with the new options.
    closeMain();
    m_settings = settings;
    m_main = main;
    m_archive = archive;
}

db::Database &MainConnection::mainDB()
{
    if (!m_db)
        m_db = db::Database::open(m_main);
    return *m_db;
}

void MainConnection::closeMain()
{
    m_db.reset();
}

} // namespace app
