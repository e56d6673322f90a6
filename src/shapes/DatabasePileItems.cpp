/*
 * Reads a pile item's name and weight by code; an unknown code gives no item.
 */
#include "shapes/DatabasePileItems.h"

#include "db/ItemRepository.h"

namespace shapes {

std::optional<PileItem> DatabasePileItems::find(int code)
{
    const auto item = db::ItemRepository(m_db).find(code);
    if (!item)
        return std::nullopt;
    return PileItem{item->name, item->weight};
}

} // namespace shapes
