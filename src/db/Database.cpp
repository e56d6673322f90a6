#include "db/Database.h"

#include "db/PostgresDatabase.h"
#include "db/SqlCipherDatabase.h"
#include "db/Statement.h"

using namespace Qt::StringLiterals;

namespace db {

Database::Database(const ConnectionOptions &options) : m_options(options) {}

Database::~Database() = default;

Statement *Database::acquire(const QString &sql, bool reuse)
{
    if (auto *s = reuse ? m_cache.value(sql) : nullptr) {
        if (!s->inUse) {
            s->inUse = true;
            return s;
        }
    }
    // The cached one is busy (a nested query with the same text) or there is none yet.
    std::unique_ptr<Statement> owned = prepare(sql);
    Statement *s = owned.get();
    s->cached = reuse && !m_cache.contains(sql) && m_cache.size() < 512;
    m_statements.push_back(std::move(owned));
    if (s->cached)
        m_cache.insert(sql, s);
    s->inUse = true;
    return s;
}

void Database::release(Statement *s)
{
    s->reset();
    s->clearBindings();
    s->inUse = false;
    if (s->cached)
        return;
    for (auto it = m_statements.begin(); it != m_statements.end(); ++it) {
        if (it->get() == s) {
            m_statements.erase(it);
            break;
        }
    }
}

void Database::dropStatements()
{
    m_cache.clear();
    m_statements.clear();
}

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
