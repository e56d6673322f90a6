#pragma once

#include "db/OrderSearchCriteria.h"

namespace orders {

// The criteria and the rows are plain values the database layer reads and writes.
using OrderSearchCriteria = db::OrderSearchCriteria;
using OrderListRow = db::OrderListRow;

// What the sixth column of the list shows.
enum class SixthColumn { Address, Loaded, Closed };

inline SixthColumn sixthColumnOf(const OrderSearchCriteria &c)
{
    if (!c.computeClosed)
        return SixthColumn::Address;
    return c.byStatus ? SixthColumn::Closed : SixthColumn::Loaded;
}

} // namespace orders
