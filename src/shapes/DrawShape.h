#pragma once

#include "shapes/DrawMode.h"
#include "shapes/ShapeLayout.h"
#include "shapes/ShapeSummary.h"

#include <QString>
#include <QStringList>

class QFont;
class QPainter;

namespace shapes {

class MandrelDiameters;

// Draws a shape text on any painter, in picture units (the caller scales the painter to its surface).
// Called twice with the same arguments: first drawingPass = false (measures the shape into `layout`),
// then drawingPass = true (places it in the 283-unit picture and paints it).
// Returns the developed length of an ordinary shape; -1 for fewer than two ribs, for the spiral, ring,
// mesh and pile glyphs, and for a text that cannot be drawn (no header, no usable zoom, a rib that does
// not read) — such a text is not painted at all.
// `summary`, when given, receives the side results of an ordinary shape. `selectedRib` (1-based) is drawn
// red in the editor mode.
double DrawShape(const QStringList &lines, QPainter &painter, int barDiameter, const QString &centreText,
                 DrawMode mode, bool centreVertically, bool drawingPass, ShapeLayout &layout,
                 const MandrelDiameters &mandrels, ShapeSummary *summary = nullptr, int selectedRib = 0);

// Both passes in the order every caller uses; returns the drawing pass's result.
double DrawShapeBothPasses(const QStringList &lines, QPainter &painter, int barDiameter,
                           const QString &centreText, DrawMode mode, bool centreVertically,
                           const MandrelDiameters &mandrels, ShapeSummary *summary = nullptr,
                           int selectedRib = 0);

// The font the texts of a shape are drawn in for the mode (Tahoma, 13 units, or 12 units for size 9).
QFont drawShapeFont(DrawMode mode, bool bold);

// The mode's size factor: 1.0 for the editor and tickets, 1.5 for the others.
double drawModeFactor(DrawMode mode);

} // namespace shapes
