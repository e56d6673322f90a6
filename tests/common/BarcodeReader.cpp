/*
 * Converts the image to 8-bit grey, has zxing-cpp search it for PDF417 symbols only, and returns
 * the valid ones in reading order.
 */
#include "BarcodeReader.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace testing {

QList<DecodedBarcode> readPdf417(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels of `grey`, which must outlive the read. The stride is passed
    // because QImage pads rows to four bytes: 101 pixels take 104.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    hints.setTryRotate(true);

    QList<DecodedBarcode> found;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const auto corner = result.position().topLeft();
        found.append({QString::fromStdString(result.text()), QString::fromStdString(result.ecLevel()),
                      QPoint(corner.x, corner.y)});
    }
    std::sort(found.begin(), found.end(), [](const DecodedBarcode &a, const DecodedBarcode &b) {
        return a.topLeft.y() != b.topLeft.y() ? a.topLeft.y() < b.topLeft.y() : a.topLeft.x() < b.topLeft.x();
    });
    return found;
}

} // namespace testing
