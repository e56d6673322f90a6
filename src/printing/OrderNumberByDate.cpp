#include "printing/OrderNumberByDate.h"

#include "db/OrderRepository.h"

namespace printing {

std::optional<qint64> orderNumberByDate(db::Database &db, DateToNumberMode mode, const QDate &date)
{
    // "Up to the date" is asked as "before the next day": the same for a date column, and a value
    // stored with a time of day on that date still counts on SQLite, where dates are ISO text.
    db::OrderRepository orders(db);
    return mode == DateToNumberMode::FirstFrom ? orders.firstKeyFrom(date)
                                               : orders.lastKeyBefore(date.addDays(1));
}

} // namespace printing
