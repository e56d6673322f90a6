#pragma once

#include "db/OrderRows.h"

namespace printing {

// One ticket source: an order line, or a group of equal lines with their amounts and weights summed
// (key 0; its remarks a single blank when grouping ignores them), as db::LinePrintRepository reads it.
using TicketRow = db::OrderLine;

} // namespace printing
