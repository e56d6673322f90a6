#include "shapes/SpiralAmounts.h"

#include "base/SharedRoutines.h"
#include "shapes/ShapeText.h"
#include "shapes/SpiralCounts.h"

#include <cstdlib>

namespace shapes {

namespace {

qint64 count(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

bool fits(qint64 v)
{
    return v > 0 && v <= SpiralAmounts::MaxCount;
}

} // namespace

void SpiralAmounts::load(const QString &memo)
{
    m_result = 0;
    const QStringList lines = base::LoadLinesFromMemo(memo);
    const SpiralCounts counts = SpiralCounts::read(lines.size() > 1 ? lines.at(1) : QString());
    m_poles = QString::number(count(counts.poles));
    m_turns = QString::number(count(counts.turns));
}

qint64 SpiralAmounts::total() const
{
    const qint64 p = count(m_poles);
    const qint64 t = count(m_turns);
    // Both are at most a few digits in the dialog; anything larger is no count of spirals.
    if (std::abs(p) > MaxCount || std::abs(t) > MaxCount)
        return 0;
    return p * t;
}

bool SpiralAmounts::done()
{
    // A negative count would set a negative amount; a count wider than its field would be cut on writing.
    if (total() <= 0 || !fits(count(m_poles)) || !fits(count(m_turns)))
        return false;
    m_result = 1;
    return true;
}

QString SpiralAmounts::applyTo(const QString &memo) const
{
    QStringList lines = base::LoadLinesFromMemo(memo);
    if (lines.isEmpty())
        lines << base::LoadLinesFromMemo(ShapeText::emptyOrderLineText()).first();
    const QString line1 =
        SpiralCounts{QString::number(count(m_poles)), QString::number(count(m_turns))}.write();
    if (lines.size() > 1)
        lines[1] = line1;
    else
        lines << line1;
    return base::SaveLinesToMemo(lines);
}

} // namespace shapes
