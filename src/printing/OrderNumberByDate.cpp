#include "printing/OrderNumberByDate.h"

#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace printing {

std::optional<qint64> orderNumberByDate(db::Database &db, DateToNumberMode mode, const QDate &date)
{
    // "Up to the date" is asked as "before the next day": the same for a date column, and a value
    // stored with a time of day on that date still counts on SQLite, where dates are ISO text.
    const bool first = mode == DateToNumberMode::FirstFrom;
    db::Query q(db, first ? u"SELECT MIN(OrderKey) FROM \"Order\" WHERE OrderDate >= :dateParam"_s
                          : u"SELECT MAX(OrderKey) FROM \"Order\" WHERE OrderDate < :dateParam"_s);
    q.bind(u"dateParam"_s, first ? date : date.addDays(1)).exec();
    if (!q.next())
        return std::nullopt;
    return q.isNull(0) ? 0 : q.toInt64(0);
}

} // namespace printing
