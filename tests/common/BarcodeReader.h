#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace testing {

// One symbol a reader found in an image.
struct DecodedBarcode
{
    QString text;
    QString ecLevel; // PDF417: the error-correction level, "0" to "8"
    QPoint topLeft;  // of the symbol, in image pixels
};

// Every PDF417 symbol zxing-cpp reads in `image` (any format; it is read as grey levels), top to bottom
// and then left to right. Symbols that fail their error correction are left out.
QList<DecodedBarcode> readPdf417(const QImage &image);

} // namespace testing
