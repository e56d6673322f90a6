#pragma once

#include <QDate>
#include <QDateTime>

namespace base {

// The program's one source of "today" and "now". Tests fix it so that nothing they check depends on
// the day or the hour they run at.
class Clock final
{
public:
    static QDate today();
    static QDateTime now();

    // From here on, today() and now() answer `at` (local time) until release().
    static void fix(const QDateTime &at);
    static void release();
};

} // namespace base
