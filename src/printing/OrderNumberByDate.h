#pragma once

#include <QDate>

#include <optional>

namespace db {
class Database;
}

namespace printing {

// What DateToOrderNumberDialog looks for.
enum class DateToNumberMode {
    FirstFrom = 1, // the smallest OrderKey dated on or after the date
    LastUpTo = 2,  // the largest OrderKey dated on or before it
};

// The order number a date stands for. When no order is dated on that side of the date the aggregate is
// empty and counts as 0, as the order-number fields expect; nullopt only when the engine returns no row.
// Throws db::DbError.
std::optional<qint64> orderNumberByDate(db::Database &db, DateToNumberMode mode, const QDate &date);

} // namespace printing
