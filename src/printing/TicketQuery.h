#pragma once

#include "printing/TicketRow.h"

#include <QList>

namespace db {
class Database;
}

namespace printing {

// Which lines of one order become tickets.
struct TicketSelection
{
    qint64 orderKey = 0;
    int fromPackage = 0; // PackgNum range, both ends included
    int toPackage = 999;
    bool grouped = false;      // one ticket per group of equal lines
    bool ignoreRemarks = true; // grouping: lines differing only in remarks share a ticket
};

// The ticket rows of the selection. Ungrouped: one per line in line order. Grouped: one per group of
// lines equal in every printed column, in the order of each group's first line.
QList<TicketRow> loadTicketRows(db::Database &db, const TicketSelection &selection);

} // namespace printing
