#pragma once

#include "base/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

namespace testing {

// The moment in-process tests run at: a leap day, a minute before midnight, so that a test that
// quietly reads the real clock instead, or adds a day the wrong way, shows it.
inline QDateTime fixedNow()
{
    return QDateTime(QDate(2028, 2, 29), QTime(23, 59, 0));
}

// Fixes the program's clock for as long as it lives.
class FixedClock final
{
public:
    explicit FixedClock(const QDateTime &at = fixedNow()) { base::Clock::fix(at); }
    ~FixedClock() { base::Clock::release(); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};

// The days a child process (which reads the real clock) may have taken as today: from the day it
// was started to the day it ended. A check against the span holds across midnight.
class DaySpan final
{
public:
    DaySpan() : m_first(QDate::currentDate()), m_last(m_first) {}
    void end() { m_last = QDate::currentDate(); }
    bool contains(const QDate &d) const { return d >= m_first && d <= m_last; }
    QDate first() const { return m_first; }
    QDate last() const { return m_last; }

private:
    QDate m_first;
    QDate m_last;
};

// Gives a file the modification time it would have had if written at `at`.
inline bool setModified(const QString &path, const QDateTime &at)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(at, QFileDevice::FileModificationTime);
}

} // namespace testing
