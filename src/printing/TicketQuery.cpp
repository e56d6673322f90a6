/*
 * Passes the selection's filter, sort, grouping and remark choices unchanged to one repository
 * query, whose rows become the tickets.
 */
#include "printing/TicketQuery.h"

#include "db/LinePrintRepository.h"

namespace printing {

QList<TicketRow> loadTicketRows(db::Database &db, const TicketSelection &selection)
{
    return db::LinePrintRepository(db).tickets(selection.orderKey, selection.filter,
                                               {selection.sort, selection.grouped, selection.ignoreRemarks});
}

} // namespace printing
