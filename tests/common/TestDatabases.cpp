/*
 * Supplies throwaway databases for tests that run on two engines. The constructor prepares
 * connection options for a main database and its archive: two file names in a temporary folder, or
 * two freshly named schemas on the PostgreSQL server given by the environment. open() connects
 * with the main options, and the destructor drops the schemas. When the server cannot be used,
 * m_skip holds the reason and m_valid stays false, so isValid() has to be checked before open().
 */
#include "TestDatabases.h"

#include "db/PostgresDatabase.h"

#include <QRandomGenerator>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace testing {

bool postgresAvailable(QString *why)
{
    if (qEnvironmentVariableIsEmpty("BENDWRIGHT_PG_TEST_URL")) {
        *why =
            u"BENDWRIGHT_PG_TEST_URL is not set (run scripts/test.sh, or scripts/start-test-postgres.sh)"_s;
        return false;
    }
    return true;
}

ScratchDatabase::ScratchDatabase(db::Engine engine)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (engine == db::Engine::SqlCipher) {
        m_options.engine = db::Engine::SqlCipher;
        m_options.filePath = m_dir->filePath(u"Data.ndb"_s);
        m_options.password = u"Pa'ss%w0rd\""_s; // quotes and % on purpose
        m_options.create = true;
        m_archive = m_options;
        m_archive.filePath = m_dir->filePath(u"ArchData.ndb"_s);
        m_valid = true;
        return;
    }
    if (!postgresAvailable(&m_skip))
        return;
    m_options = db::ConnectionOptions::fromPostgresUrl(qEnvironmentVariable("BENDWRIGHT_PG_TEST_URL"));
    // Twelve hex digits of a random UUID, so that runs sharing the server get different schemas.
    const QString suffix = QUuid::createUuid().toString(QUuid::Id128).left(12);
    m_options.schema = u"t_"_s + suffix;
    m_archive = m_options;
    m_archive.schema = u"t_"_s + suffix + u"_arch"_s;
    try {
        // Connects through public, because the new schemas do not exist yet.
        db::ConnectionOptions base = m_options;
        base.schema = u"public"_s;
        auto admin = db::Database::open(base);
        admin->execScript(u"CREATE SCHEMA "_s + m_options.schema + u"; CREATE SCHEMA "_s + m_archive.schema);
        m_valid = true;
    } catch (const std::exception &e) {
        m_skip = u"PostgreSQL test server unusable: "_s + QString::fromUtf8(e.what());
    }
}

ScratchDatabase::~ScratchDatabase()
{
    if (m_valid && m_options.engine == db::Engine::Postgres) {
        // An exception leaving a destructor would end the test program.
        try {
            db::ConnectionOptions base = m_options;
            base.schema = u"public"_s;
            auto admin = db::Database::open(base);
            admin->execScript(u"DROP SCHEMA IF EXISTS "_s + m_options.schema +
                              u" CASCADE; DROP SCHEMA IF EXISTS "_s + m_archive.schema + u" CASCADE"_s);
        } catch (...) {
        }
    }
}

std::unique_ptr<db::Database> ScratchDatabase::open() const
{
    return db::Database::open(m_options);
}

void addEngineRows()
{
    QTest::addColumn<int>("engine");
    QTest::newRow("sqlcipher") << int(db::Engine::SqlCipher);
    QTest::newRow("postgresql") << int(db::Engine::Postgres);
}

db::Engine currentEngine()
{
    // Reads the global data table, so addEngineRows() has to be called from initTestCase_data().
    QFETCH_GLOBAL(int, engine);
    return db::Engine(engine);
}

} // namespace testing
