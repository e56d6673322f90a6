/*
 * Turns laid-out pages, measured in millimetres, into painter calls. render() prepares a white
 * image and hands its painter to paint(), which walks the bands in order. paintBand() scales each
 * rectangle to pixels before the elements draw themselves, so later bands and elements cover
 * earlier ones.
 */
#include "report/PagePainter.h"

#include "report/ReportUnits.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace report {

void PagePainter::paintBand(QPainter &painter, const ReportPage &page, const PlacedBand &band,
                            double pixelsPerMm)
{
    PaintContext context{page.number, page.printed, pixelsPerMm};
    const QRectF bandPx(band.rectMm.left() * pixelsPerMm, band.rectMm.top() * pixelsPerMm,
                        band.rectMm.width() * pixelsPerMm, band.rectMm.height() * pixelsPerMm);
    if (band.background.alpha() > 0)
        painter.fillRect(bandPx, band.background);
    for (const auto &e : band.elements) {
        const QRectF g = e->geometry();
        // Element geometry is relative to its band: at 10 pixels per mm, an element 5 mm into a
        // band at 20 mm starts at 200 + 50 = 250.
        const QRectF target(bandPx.left() + g.left() * pixelsPerMm, bandPx.top() + g.top() * pixelsPerMm,
                            g.width() * pixelsPerMm, g.height() * pixelsPerMm);
        e->paint(painter, target, context);
    }
}

void PagePainter::paint(QPainter &painter, const ReportPage &page, double pixelsPerMm)
{
    for (const auto &band : page.bands)
        paintBand(painter, page, band, pixelsPerMm);
}

QImage PagePainter::render(const ReportPage &page, double dpi)
{
    const double ppmm = dpi / kMmPerInch;
    const QSizeF mm = page.setup.pageSizeMm();
    // Rounded up so that a fractional last pixel still fits: A4 at 96 dpi is 793.7 pixels wide and
    // gets 794.
    QImage image(int(std::ceil(mm.width() * ppmm)), int(std::ceil(mm.height() * ppmm)),
                 QImage::Format_ARGB32_Premultiplied);
    // Fonts in points must come out at the same size as on paper.
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, page, ppmm);
    return image;
}

} // namespace report
