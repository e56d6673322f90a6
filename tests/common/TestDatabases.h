#pragma once

#include "db/ConnectionOptions.h"
#include "db/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testing {

// A fresh, empty database of one engine for one test: a temporary SQLCipher file, or a new schema on
// the test PostgreSQL server (BENDWRIGHT_PG_TEST_URL), dropped again at the end.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(db::Engine engine);
    ~ScratchDatabase();

    db::ConnectionOptions options() const { return m_options; }
    // The archive beside it (another file / another schema).
    db::ConnectionOptions archiveOptions() const { return m_archive; }
    std::unique_ptr<db::Database> open() const;
    bool isValid() const { return m_valid; }
    QString skipReason() const { return m_skip; }
    QString dir() const { return m_dir ? m_dir->path() : QString(); }

private:
    db::ConnectionOptions m_options;
    db::ConnectionOptions m_archive;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_valid = false;
    QString m_skip;
};

// Adds the column "engine" and one row per engine; use in a test's _data() function.
void addEngineRows();
// The engine of the current data row.
db::Engine currentEngine();

// The PostgreSQL test server, or a reason it cannot be used. Under CI the server must be there.
bool postgresAvailable(QString *why);

} // namespace testing

// Skips (or, under CI, fails) when the engine's database cannot be had.
#define BW_REQUIRE_DB(scratch)                                                                               \
    do {                                                                                                     \
        if (!(scratch).isValid()) {                                                                          \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                          \
                QFAIL(qPrintable((scratch).skipReason()));                                                   \
            QSKIP(qPrintable((scratch).skipReason()));                                                       \
        }                                                                                                    \
    } while (0)
