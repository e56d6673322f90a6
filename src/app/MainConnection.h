#pragma once

#include "base/Settings.h"
#include "db/ConnectionOptions.h"

#include <QString>

#include <memory>

namespace db {
class Database;
}

namespace app {

// The data module: the settings read at start and the main connection MainDB shared by every window.
// Created once by the start-up sequence (tests call configure() themselves).
//   db::Database &db = app::MainConnection::instance().mainDB();   // opens (again) when closed
// Maintenance that needs the file free calls closeMain(); the next mainDB() reconnects.
class MainConnection final
{
    Q_DISABLE_COPY_MOVE(MainConnection)

public:
    static MainConnection &instance();

    void configure(const base::Settings &settings);
    void configure(const base::Settings &settings, const db::ConnectionOptions &main,
                   const db::ConnectionOptions &archive);

    const base::Settings &settings() const { return m_settings; }
    const db::ConnectionOptions &mainOptions() const { return m_main; }
    const db::ConnectionOptions &archiveOptions() const { return m_archive; }

    db::Database &mainDB();
    bool isMainOpen() const { return m_db != nullptr; }
    void closeMain();

private:
    MainConnection();
    ~MainConnection();

    base::Settings m_settings;
    db::ConnectionOptions m_main;
    db::ConnectionOptions m_archive;
    std::unique_ptr<db::Database> m_db;
};

} // namespace app
