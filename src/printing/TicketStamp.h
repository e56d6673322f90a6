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

// Records a completed print run of the order's tickets. False when there is no such order.
bool writeTicketStamp(db::Database &db, qint64 orderKey, qint64 userKey, const QDate &date);

} // namespace printing
