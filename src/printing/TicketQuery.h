#pragma once

#include "printing/LinePrintFilter.h"
#include "printing/TicketRow.h"

#include <QList>

#include <optional>

namespace db {
class Database;
}

namespace printing {

// Which lines of one order become tickets, and in which order.
struct TicketSelection
{
    qint64 orderKey = 0;
    LineFilter filter;                     // package range or column condition, colour, weighing, status
    QList<std::optional<LineColumn>> sort; // the five sort lists; ungrouped only
    bool grouped = false;                  // one ticket per group of equal lines
    bool ignoreRemarks = true;             // grouping: lines differing only in remarks share a ticket
};

// The ticket rows of the selection. Ungrouped: one per line, by the sort lists, lines of equal sort keys
// (and no sort at all) in line order. Grouped: one per group of lines equal in every printed column, in
// the order of each group's first line.
QList<TicketRow> loadTicketRows(db::Database &db, const TicketSelection &selection);

} // namespace printing
