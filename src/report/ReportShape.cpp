/*
 * Draws a frame, ellipse or line with a pen and fill whose sizes are kept in millimetres. paint()
 * scales them by the context's pixelsPerMm, so a shape keeps its proportions on devices of
 * different resolution.
 */
#include "report/ReportShape.h"

#include <QPainter>

namespace report {

ReportShape::ReportShape(const QString &name, const QRectF &geometryMm, Kind kind)
    : ReportElement(name, geometryMm), m_kind(kind)
{
}

std::unique_ptr<ReportElement> ReportShape::clone() const
{
    return std::unique_ptr<ReportElement>(new ReportShape(*this));
}

void ReportShape::paint(QPainter &painter, const QRectF &target, const PaintContext &context) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_penColor, m_penWidthMm * context.pixelsPerMm);
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to be asked for explicitly.
    if (m_penWidthMm <= 0)
        pen = Qt::NoPen;
    painter.setPen(pen);
    painter.setBrush(m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    // Keep the stroke inside the rectangle, as a frame drawn on screen would be.
    const double half = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    const QRectF inner = target.adjusted(half, half, -half, -half);
    switch (m_kind) {
    case Kind::Rectangle:
        painter.drawRect(inner);
        break;
    case Kind::RoundedRectangle: {
        const double r = m_radiusMm * context.pixelsPerMm;
        painter.drawRoundedRect(inner, r, r);
        break;
    }
    case Kind::Ellipse:
        painter.drawEllipse(inner);
        break;
    case Kind::HorizontalLine:
        // Lines use target, not inner, to run the full width.
        painter.drawLine(QPointF(target.left(), target.center().y()),
                         QPointF(target.right(), target.center().y()));
        break;
    case Kind::VerticalLine:
        painter.drawLine(QPointF(target.center().x(), target.top()),
                         QPointF(target.center().x(), target.bottom()));
        break;
    }
    painter.restore();
}

} // namespace report
