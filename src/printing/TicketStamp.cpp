/*
 * Reads and writes, through db::OrderRepository, the record of who last printed an order's tickets
 * and when. Both functions work on the database the caller passes and keep no state between calls.
 */
#include "printing/TicketStamp.h"

#include "db/OrderRepository.h"

#include <QCoreApplication>

namespace printing {

std::optional<TicketStamp> readTicketStamp(db::Database &db, qint64 orderKey)
{
    const auto printed = db::OrderRepository(db).ticketPrint(orderKey);
    // A record without a valid date counts as never printed, even if it carries a user.
    if (!printed || !printed->date.isValid())
        return std::nullopt;
    return TicketStamp{printed->date, printed->userKey, printed->userName};
}

bool writeTicketStamp(db::Database &db, qint64 orderKey, qint64 userKey, const QDate &date, QString *error)
{
    const qint64 stamped = db::OrderRepository(db).stampTicketPrint(orderKey, userKey, date);
    // The repository returns how many orders it stamped, and one alone is success; `error` then
    // keeps its old text.
    if (stamped == 1)
        return true;
    // A caller may pass no `error` and still gets false. These free functions have no tr() of
    // their own, so they name the context their translations are looked up under; changing it
    // would lose them.
    if (error) {
        *error = stamped == 0
                     ? QCoreApplication::translate("printing::TicketReport",
                                                   "The tickets were made, but order %1 was not stamped as "
                                                   "printed: it is no longer in the database (another "
                                                   "workstation may have moved it to the archive or deleted "
                                                   "it meanwhile).")
                           .arg(orderKey)
                     : QCoreApplication::translate("printing::TicketReport",
                                                   "The tickets were made, but order %1 was not stamped as "
                                                   "printed: %2 orders carry that number.")
                           .arg(orderKey)
                           .arg(stamped);
    }
    return false;
}

} // namespace printing
