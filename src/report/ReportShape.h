/*
 * Declares a drawable shape whose kind picks the outline and whose pen, fill and corner settings
 * are plain values read when paint() runs.
 */
#pragma once

#include "report/ReportElement.h"

#include <QColor>

namespace report {

// A frame, a rounded frame, an ellipse or a line across the middle of its rectangle.
class ReportShape : public ReportElement
{
public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse, HorizontalLine, VerticalLine };

    ReportShape(const QString &name, const QRectF &geometryMm, Kind kind = Kind::Rectangle);

    std::unique_ptr<ReportElement> clone() const override;
    void paint(QPainter &painter, const QRectF &target, const PaintContext &context) const override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    double penWidthMm() const { return m_penWidthMm; }
    void setPenWidthMm(double mm) { m_penWidthMm = mm; }
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color) { m_penColor = color; }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color) { m_fill = color; }
    double cornerRadiusMm() const { return m_radiusMm; }
    void setCornerRadiusMm(double mm) { m_radiusMm = mm; }

protected:
    // Protected so that outside code copies a shape through clone(), which keeps the dynamic type.
    ReportShape(const ReportShape &) = default;

private:
    Kind m_kind;
    // Zero or less means no outline.
    double m_penWidthMm = 0.25;
    QColor m_penColor = Qt::black;
    // An alpha of 0 leaves the inside unpainted, so whatever lies beneath shows through.
    QColor m_fill = Qt::transparent;
    // Read only for RoundedRectangle; the other kinds ignore it.
    double m_radiusMm = 2.0;
};

} // namespace report
