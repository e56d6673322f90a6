#include "app/DM.h"

#include "db/Database.h"

namespace app {

DM::DM() = default;
DM::~DM() = default;

DM &DM::instance()
{
    static DM dm;
    return dm;
}

void DM::configure(const Settings &settings)
{
    configure(settings, settings.connectionOptions(), settings.archiveConnectionOptions());
}

void DM::configure(const Settings &settings, const db::ConnectionOptions &main, const db::ConnectionOptions &archive)
{
    closeMain();
    m_settings = settings;
    m_main = main;
    m_archive = archive;
}

db::Database &DM::mainDB()
{
    if (!m_db)
        m_db = db::Database::open(m_main);
    return *m_db;
}

void DM::closeMain()
{
    m_db.reset();
}

} // namespace app
