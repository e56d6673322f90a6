/*
 * Paints a picture into its target, filling it when m_stretch is set and otherwise centring the
 * largest copy that keeps its proportions.
 */
#include "report/ReportImage.h"

#include <QPainter>

namespace report {

ReportImage::ReportImage(const QString &name, const QRectF &geometryMm, const QImage &image)
    : ReportElement(name, geometryMm), m_image(image)
{
}

std::unique_ptr<ReportElement> ReportImage::clone() const
{
    return std::unique_ptr<ReportElement>(new ReportImage(*this));
}

void ReportImage::paint(QPainter &painter, const QRectF &target, const PaintContext &) const
{
    if (m_image.isNull() || target.isEmpty())
        return;
    QRectF r = target;
    if (!m_stretch) {
        // A 200 x 100 picture in a 100 x 100 target becomes 100 x 50, with 25 left free above and
        // below.
        QSizeF size = QSizeF(m_image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        r = QRectF(QPointF(0, 0), size);
        r.moveCenter(target.center());
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(r, m_image);
    painter.restore();
}

} // namespace report
