/*
 * Splits the header line into fields and joins them again. Zoom and type stay text and are
 * converted on request, so an unreadable value survives reading and writing.
 */
#include "shapes/ShapeHeader.h"

#include "base/SharedRoutines.h"
#include "shapes/ShapeField.h"

namespace shapes {

ShapeHeader ShapeHeader::read(const QString &line)
{
    ShapeHeader h;
    h.thick = ShapeField::flag(line, 1);
    h.bold = ShapeField::flag(line, 2);
    // Offsets are small signed numbers; anything unreadable places the shape without offset.
    h.startX = ShapeField::integer(line, 3, 3).value_or(0);
    h.startY = ShapeField::integer(line, 6, 3).value_or(0);
    h.zoom = ShapeField::text(line, 9, 2);
    h.typeText = ShapeField::text(line, 11, 2);
    return h;
}

// The order and widths must match the positions in read(): 1 + 1 + 3 + 3 + 2 + 2 makes the 12
// characters.
QString ShapeHeader::write() const
{
    return ShapeField::flagText(thick) + ShapeField::flagText(bold) + ShapeField::number(startX, 3) +
           ShapeField::number(startY, 3) + base::PadField(zoom, 2) + base::PadField(typeText, 2);
}

std::optional<double> ShapeHeader::zoomValue() const
{
    bool ok = false;
    const double z = zoom.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return z;
}

int ShapeHeader::typeIndex() const
{
    bool ok = false;
    const int t = typeText.toInt(&ok);
    return ok ? t : 0;
}

} // namespace shapes
