#pragma once

#include <QDate>
#include <QString>

namespace db {
class Database;
}

namespace printing {

class TicketReport;

// Writes the tickets to a PDF and, once the file is complete and in place, stamps the order as
// printed by `userKey` on `date`. The file is written under a temporary name beside `path` and
// renamed into place, so a failed run leaves the old file (or none), never half of one. Returns
// false with the reason in `error` when the file could not be written (the order is then not stamped),
// or when the file is in place but the order could not be stamped (writeTicketStamp's reason).
bool exportTicketsPdf(TicketReport &tickets, const QString &path, db::Database &db, qint64 orderKey,
                      qint64 userKey, const QDate &date, QString *error = nullptr);

} // namespace printing
