#pragma once

#include "report/ReportElement.h"

#include <functional>

namespace report {

// A rectangle that its owner draws into. The function is called every time the page is painted
// (preview, export, printer), possibly long after the band was laid out, so it must capture by value
// whatever it draws; a band's before-print sets a new function for each row.
// The painter works in device pixels: rect is the area, and fonts given in points come out at their
// size on every device. unitScale() turns 96-dpi screen units into device pixels for pen widths.
class ReportDrawArea : public ReportElement
{
public:
    using DrawFunction = std::function<void(QPainter &painter, const QRectF &rect)>;

    ReportDrawArea(const QString &name, const QRectF &geometryMm, DrawFunction draw = {});

    std::unique_ptr<ReportElement> clone() const override;
    void paint(QPainter &painter, const QRectF &target, const PaintContext &context) const override;
    bool isPicture() const override { return true; }

    void setDrawFunction(DrawFunction draw) { m_draw = std::move(draw); }
    bool hasDrawFunction() const { return bool(m_draw); }

    static double unitScale(const QPainter &painter);

protected:
    ReportDrawArea(const ReportDrawArea &) = default;

private:
    DrawFunction m_draw;
};

} // namespace report
