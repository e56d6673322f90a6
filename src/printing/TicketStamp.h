#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace printing {

// When the tickets of an order were last printed, and by whom.
struct TicketStamp
{
    QDate date;
    qint64 userKey = 0;
    QString userName; // empty when the user is gone
};

// The order's stamp; nullopt when its tickets were never printed or there is no such order.
std::optional<TicketStamp> readTicketStamp(db::Database &db, qint64 orderKey);

// Records a completed print run of the order's tickets. False, with the reason in `error` and nothing
// changed, unless exactly that one order was stamped: another workstation may have moved it to the
// archive or deleted it while the tickets were made.
bool writeTicketStamp(db::Database &db, qint64 orderKey, qint64 userKey, const QDate &date,
                      QString *error = nullptr);

} // namespace printing
