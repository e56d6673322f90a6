#pragma once

#include <QString>
#include <QStringList>

namespace printing {

// The head fields of the bending record that no order column fills yet.
struct BendingBarcodeHead
{
    QString project = QStringLiteral("TestPDF");
    int count = 10;
    double weight = 1.087;
};

// The bending data of one ticket as a BVBS "BF2D" record: head, one length per rib with the turn before
// it, and the check number. `shapeLines` is the line's shape text as a list of lines (header first),
// `length` the bar length in metres, `diameter` in mm. Any failure (no header, a rib that does not
// read) gives an empty text.
QString BuildBendingBarcode(const QStringList &shapeLines, double length, int diameter,
                            const BendingBarcodeHead &head = {});

} // namespace printing
