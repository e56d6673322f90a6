/*
 * Keeps one process-wide set of connection options and opens the main database on the first
 * request for it, so configuring must come before that request.
 */
#include "app/DM.h"
#include "db/SettingsConnection.h"

#include "db/Database.h"

namespace app {

DM::DM() = default;
DM::~DM() = default;

DM &DM::instance()
{
    static DM dm;
    return dm;
}

void DM::configure(const base::Settings &settings)
{
    db::protectFilesOf(settings);
    configure(settings, db::connectionOptions(settings), db::archiveConnectionOptions(settings));
}

void DM::configure(const base::Settings &settings, const db::ConnectionOptions &main,
                   const db::ConnectionOptions &archive)
{
    // Closing first makes the next mainDB() open with the new options; a reference obtained
    // earlier must not be used afterwards.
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
