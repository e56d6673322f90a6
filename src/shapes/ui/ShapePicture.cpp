/*
 * Keeps the lines, bar diameter and selected rib given to setShape() and redraws the shape from
 * them at every repaint.
 */
#include "shapes/ui/ShapePicture.h"

#include "shapes/DrawShape.h"

#include <QPainter>

namespace shapes {

ShapePicture::ShapePicture(const MandrelDiameters &mandrels, DrawMode mode, QSize units, QWidget *parent)
    : QWidget(parent), m_mandrels(mandrels), m_mode(mode), m_units(units)
{
    setMinimumSize(units);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The drawing has its own geometry: it never mirrors with the window.
    setLayoutDirection(Qt::LeftToRight);
}

void ShapePicture::setShape(const QStringList &lines, int barDiameter, int selectedRib)
{
    m_lines = lines;
    m_diameter = barDiameter;
    m_selected = selectedRib;
    update();
}

QSize ShapePicture::sizeHint() const
{
    return m_units;
}

void ShapePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio fits the whole picture and the translation centres it: units of 100 x 50
    // in a 300 x 100 widget give s = 2 and margins of 50 left and right.
    const double s = std::min(width() / double(m_units.width()), height() / double(m_units.height()));
    p.translate((width() - m_units.width() * s) / 2, (height() - m_units.height() * s) / 2);
    p.scale(s, s);
    p.setClipRect(QRect(QPoint(0, 0), m_units));
    DrawShapeBothPasses(m_lines, p, m_diameter, QString(), m_mode, true, m_mandrels, nullptr, m_selected);
}

} // namespace shapes
