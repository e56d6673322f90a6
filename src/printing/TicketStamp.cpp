#include "printing/TicketStamp.h"

#include "db/Database.h"
#include "db/Query.h"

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

bool writeTicketStamp(db::Database &db, qint64 orderKey, qint64 userKey, const QDate &date)
{
    return db::Query::run(db,
                          u"UPDATE \"Order\" SET CardPrintDate = :date, CardPrintUser = :user "
                          "WHERE OrderKey = :order"_s,
                          {{u"date"_s, date}, {u"user"_s, userKey}, {u"order"_s, orderKey}}) > 0;
}

} // namespace printing
