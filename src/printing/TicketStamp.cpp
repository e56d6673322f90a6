#include "printing/TicketStamp.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace printing {

std::optional<TicketStamp> readTicketStamp(db::Database &db, qint64 orderKey)
{
    db::Query q(db, u"SELECT o.CardPrintDate, o.CardPrintUser, u.UserName FROM \"Order\" o LEFT JOIN Users u "
                    "ON u.UKey = o.CardPrintUser WHERE o.OrderKey = :order"_s);
    q.bind(u"order"_s, orderKey).exec();
    if (!q.next())
        return std::nullopt;
    TicketStamp stamp;
    stamp.date = q.toDate(0);
    stamp.userKey = q.isNull(1) ? 0 : q.toInt64(1);
    stamp.userName = q.toText(2).trimmed();
    q.reset();
    if (!stamp.date.isValid())
        return std::nullopt;
    return stamp;
}

bool writeTicketStamp(db::Database &db, qint64 orderKey, qint64 userKey, const QDate &date, QString *error)
{
    db::Transaction tx(db);
    const qint64 stamped =
        db::Query::run(db,
                       u"UPDATE \"Order\" SET CardPrintDate = :date, CardPrintUser = :user "
                       "WHERE OrderKey = :order"_s,
                       {{u"date"_s, date}, {u"user"_s, userKey}, {u"order"_s, orderKey}});
    if (stamped == 1) {
        tx.commit();
        return true;
    }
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
