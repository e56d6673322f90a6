#pragma once

#include "shapes/PileItemLookup.h"

namespace db {
class Database;
}

namespace shapes {

// The items of the database's catalogue (Items, by ICode, bound parameter).
class DatabasePileItems final : public PileItemLookup
{
public:
    explicit DatabasePileItems(db::Database &db) : m_db(db) {}

    std::optional<PileItem> find(int code) override;

private:
    db::Database &m_db;
};

} // namespace shapes
