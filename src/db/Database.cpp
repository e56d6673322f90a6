#include "db/Database.h"

#include "db/PostgresDatabase.h"
#include "db/SqlCipherDatabase.h"

using namespace Qt::StringLiterals;

namespace db {

Database::Database(const ConnectionOptions &options)
    : m_options(options)
{
}

Database::~Database() = default;

std::unique_ptr<Database> Database::open(const ConnectionOptions &options)
{
    if (options.engine == Engine::Postgres)
        return std::make_unique<PostgresDatabase>(options);
    return std::make_unique<SqlCipherDatabase>(options);
}

void Database::begin()
{
    if (m_depth == 0)
        beginOuter();
    else
        execScript(u"SAVEPOINT bw_sp"_s + QString::number(m_depth));
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        return;
    if (m_depth == 1) {
        commitOuter(); // throws with the transaction still open when it cannot commit
        m_depth = 0;
        return;
    }
    execScript(u"RELEASE SAVEPOINT bw_sp"_s + QString::number(m_depth - 1));
    --m_depth;
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    if (m_depth == 0) {
        rollbackOuter();
        return;
    }
    const QString sp = u"bw_sp"_s + QString::number(m_depth);
    execScript(u"ROLLBACK TO SAVEPOINT "_s + sp + u"; RELEASE SAVEPOINT "_s + sp);
}

} // namespace db
