/*
 * Adds up a bent bar's flat length: each rib after the first loses two tangents and gains the arc
 * of its bend. DevelopedLength() feeds the parsed ribs in order to a DevelopedLengthSum.
 */
#include "shapes/DevelopedLength.h"
#include "shapes/DevelopedLengthSum.h"

#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"

#include <cmath>
#include <numbers>

namespace shapes {

DevelopedLengthSum::DevelopedLengthSum(const MandrelDiameters &mandrels, int barDiameter)
    : m_radius(mandrels.bendRadiusCm(barDiameter)), m_valid(MandrelDiameters::contains(barDiameter))
{
}

void DevelopedLengthSum::addRib(int k, int length, int angle)
{
    constexpr double pi = std::numbers::pi;
    int bend = std::abs(angle);
    // Folds a reflex angle back: 270° bends like 90°.
    if (bend > 180)
        bend = 360 - bend;
    const double theta = bend * pi / 180.0;
    const double r = m_radius;
    // The first rib has no bend before it. At 90° with length 50 and radius 2, the sum grows by 50
    // + 3.14 - 4 = 49.14. Beyond 90° the deduction stays at 2r.
    if (k == 1)
        m_total += length;
    else if (bend == 90) // θ = π/2 exactly
        m_total += length + r * pi / 2.0 - 2.0 * r;
    else if (theta > pi / 2.0)
        m_total += length + theta * r - 2.0 * r;
    else
        m_total += length + theta * r - 2.0 * r * std::tan(theta / 2.0);
}

double DevelopedLengthSum::result(int lineCount) const
{
    if (lineCount < 3 || !m_valid)
        return -1.0;
    return m_total;
}

double DevelopedLength(const QStringList &lines, int barDiameter, const MandrelDiameters &mandrels)
{
    const ShapeText text(lines);
    const auto ribs = text.ribs();
    if (!ribs)
        return -1.0;
    DevelopedLengthSum d(mandrels, barDiameter);
    int k = 0;
    for (const auto &rib : *ribs)
        d.addRib(++k, rib.actualLength, rib.actualAngle);
    return d.result(text.lineCount());
}

} // namespace shapes
