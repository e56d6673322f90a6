#pragma once

#include "db/OrderSearchRepository.h"
#include "orders/OrderSearchCriteria.h"

namespace orders {

// The order search of the windows and the command line.
//   const QList<OrderListRow> rows = OrderSearch(db).run(criteria);
using OrderSearch = db::OrderSearchRepository;

} // namespace orders
