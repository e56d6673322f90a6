#pragma once

#include <QStringList>

namespace shapes {

class MandrelDiameters;

// The developed (flat) length in cm of the shape text's ribs for a bar of `barDiameter` mm, with the bend
// radius from the mandrel table; -1 for fewer than three lines (a bar without bends), for a diameter
// outside the table and for a rib line that does not read.
double DevelopedLength(const QStringList &lines, int barDiameter, const MandrelDiameters &mandrels);

} // namespace shapes
