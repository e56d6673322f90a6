/*
 * Converts the data lines of spiral and pile shapes between fixed-width text and named string
 * fields. Each read() uses 1-based start positions and widths, and its write() pads the same
 * fields in the same order, so the two must change together or stored lines no longer match.
 * Values stay strings; no number is checked here.
 */
#include "base/SharedRoutines.h"
#include "shapes/PileData.h"
#include "shapes/PileSection.h"
#include "shapes/ShapeField.h"
#include "shapes/SpiralCounts.h"

using namespace Qt::StringLiterals;

namespace shapes {

SpiralCounts SpiralCounts::read(const QString &line)
{
    return {ShapeField::text(line, 1, 5), ShapeField::text(line, 6, 5)};
}

QString SpiralCounts::write() const
{
    return base::PadField(poles, 5) + base::PadField(turns, 5);
}

PileSection PileSection::read(const QString &line)
{
    return {ShapeField::text(line, 1, 4), ShapeField::text(line, 8, 4)};
}

QString PileSection::write() const
{
    // The three middle characters fill positions 5 to 7, so read() finds the length at 8: pitch 15
    // and length 300 give "15    @300 ".
    return base::PadField(pitch, 4) + u"  @"_s + base::PadField(length, 4);
}

QString PileSection::summary(const QList<PileSection> &sections)
{
    QString s;
    for (const auto &sec : sections)
        s += u'|' + sec.length.trimmed() + u'@' + sec.pitch.trimmed() + u"| "_s;
    return s;
}

PileData PileData::read(const QString &line)
{
    using F = ShapeField;
    // Each start is the previous start plus its width (4 + 7 = 11), and the last field ends at
    // position 80.
    PileData d;
    d.barCount = F::text(line, 1, 3);
    d.spiralItemCode = F::text(line, 4, 7);
    d.spiralDiameter = F::text(line, 11, 3);
    d.weightPerMetre = F::text(line, 14, 7);
    d.spiralLength = F::text(line, 21, 20);
    d.spiralType = F::text(line, 41, 15);
    d.ringItemCode = F::text(line, 56, 3);
    d.ringSpacing = F::text(line, 59, 4);
    d.edgeLength = F::text(line, 63, 3);
    d.strengtheningWeight = F::text(line, 66, 15);
    return d;
}

QString PileData::write() const
{
    return base::PadField(barCount, 3) + base::PadField(spiralItemCode, 7) +
           base::PadField(spiralDiameter, 3) + base::PadField(weightPerMetre, 7) +
           base::PadField(spiralLength, 20) + base::PadField(spiralType, 15) +
           base::PadField(ringItemCode, 3) + base::PadField(ringSpacing, 4) + base::PadField(edgeLength, 3) +
           base::PadField(strengtheningWeight, 15);
}

} // namespace shapes
