#include "db/Transaction.h"

#include "db/Database.h"

namespace db {

Transaction::Transaction(Database &db) : m_db(db)
{
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_db.rollback();
    } catch (...) {
        // A destructor must not throw; the engine drops the transaction with the connection anyway.
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_db.commit();
    m_open = false;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_db.rollback();
}

} // namespace db
