#pragma once

namespace db {

class Database;

// A write transaction that rolls back unless committed. Nested guards become savepoints.
// On SQLite the outer one starts with BEGIN IMMEDIATE, so a busy file is met at the start,
// after the busy timeout, and not half-way through the work.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Database &m_db;
    bool m_open = true;
};

} // namespace db
