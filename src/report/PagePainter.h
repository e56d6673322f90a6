#pragma once

#include "report/ReportPage.h"

class QPainter;

namespace report {

// The one routine that puts a page on a device: printer, PDF, preview image, export picture.
// The painter's origin is the paper's top-left corner; pixelsPerMm is the device's resolution.
class PagePainter final
{
public:
    static void paint(QPainter &painter, const ReportPage &page, double pixelsPerMm);
    static void paintBand(QPainter &painter, const ReportPage &page, const PlacedBand &band,
                          double pixelsPerMm);
    // A page as an image at the given resolution, white paper.
    static QImage render(const ReportPage &page, double dpi);
};

} // namespace report
