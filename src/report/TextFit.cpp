/*
 * Measures label text on a fixed high-resolution device and shrinks or cuts it to the label's box.
 * Widths come out in device pixels and are converted to millimetres, the unit of the label
 * geometry, before they are compared.
 */
#include "report/TextFit.h"

#include "report/ReportLabel.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace report {

namespace {
constexpr double kMeasureDpi = 1200;
constexpr double kMmPerInch = 25.4;

double roomMm(const ReportLabel &label, double marginMm)
{
    const QRectF box = label.geometry();
    const bool turned = label.rotation() == 90 || label.rotation() == 270;
    return (turned ? box.height() : box.width()) - 2 * marginMm;
}

double widestMm(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font, &measureDevice());
    double widest = 0;
    // horizontalAdvance() knows nothing of line breaks, so each line is measured by itself.
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest * kMmPerInch / kMeasureDpi;
}
} // namespace

const QPaintDevice &measureDevice()
{
    // Built once, on first use; only its resolution matters, so one pixel is enough.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = int(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

double textWidthMm(const ReportLabel &label, const QString &text)
{
    return widestMm(label.font(), text);
}

void fitFont(ReportLabel &label, const QString &text, double designSize, FitLimits limits)
{
    QFont font = label.font();
    // Starting from the designed size, not the current one, lets a label shrunk for a long text
    // grow back for a shorter one.
    font.setPointSizeF(designSize);
    const double room = roomMm(label, limits.marginMm);
    if (!text.isEmpty() && room > 0) {
        const double width = widestMm(font, text);
        // Rounded down to half points: size 12, width 50 and room 40 give 9.6, hence 9.5. At
        // smallestSize the text may still be wider than the room.
        if (width > room)
            font.setPointSizeF(std::max(limits.smallestSize, std::floor(designSize * room / width * 2) / 2));
    }
    label.setFont(font);
}

QString elided(const ReportLabel &label, const QString &text)
{
    const QFontMetricsF metrics(label.font(), &measureDevice());
    return metrics.elidedText(text, Qt::ElideRight, label.geometry().width() * kMeasureDpi / kMmPerInch);
}

} // namespace report
