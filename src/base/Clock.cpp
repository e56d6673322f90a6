#include "base/Clock.h"

#include <atomic>
#include <limits>

namespace base {

namespace {
// Milliseconds since the epoch of the fixed time; INT64_MIN when the clock runs.
std::atomic<qint64> fixedAt{std::numeric_limits<qint64>::min()};
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    const qint64 at = fixedAt.load();
    if (at == std::numeric_limits<qint64>::min())
        return QDateTime::currentDateTime();
    return QDateTime::fromMSecsSinceEpoch(at);
}

void Clock::fix(const QDateTime &at)
{
    fixedAt = at.toMSecsSinceEpoch();
}

void Clock::release()
{
    fixedAt = std::numeric_limits<qint64>::min();
}

} // namespace base
