/*
 * Lets a supplied function draw inside an element's rectangle, shielding the rest of the page from
 * its clip and painter settings.
 */
#include "report/ReportDrawArea.h"

#include "report/ReportUnits.h"

#include <QPaintDevice>
#include <QPainter>

namespace report {

ReportDrawArea::ReportDrawArea(const QString &name, const QRectF &geometryMm, DrawFunction draw)
    : ReportElement(name, geometryMm), m_draw(std::move(draw))
{
}

std::unique_ptr<ReportElement> ReportDrawArea::clone() const
{
    return std::unique_ptr<ReportElement>(new ReportDrawArea(*this));
}

void ReportDrawArea::paint(QPainter &painter, const QRectF &target, const PaintContext &) const
{
    if (!m_draw)
        return;
    painter.save();
    // Intersecting keeps a clip already set by the caller in force.
    painter.setClipRect(target, Qt::IntersectClip);
    m_draw(painter, target);
    painter.restore();
}

double ReportDrawArea::unitScale(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    // A 192-dpi device gives 2, so a one-unit pen becomes two pixels wide.
    return device ? device->logicalDpiX() / kScreenDpi : 1.0;
}

} // namespace report
