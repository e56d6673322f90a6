#include "printing/BendingBarcode.h"

#include "base/NumberFormat.h"
#include "shapes/ShapeText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace printing {

QString BuildBendingBarcode(const QStringList &shapeLines, double length, int diameter,
                            const BendingBarcodeHead &head)
{
    if (shapeLines.isEmpty() || !std::isfinite(length) || !std::isfinite(head.weight))
        return {};
    const auto ribs = shapes::ShapeText(shapeLines).ribs();
    if (!ribs)
        return {};

    const QString barLength = base::FormatNumber(u"0"_s, length * 1000.0);
    QString text = u"BF2D@Hj"_s + head.project + u"@r417@ia@p1@"_s + u"l"_s + barLength + u"@n"_s +
                   QString::number(head.count) + u"@e"_s + base::FormatNumber(u"0.000"_s, head.weight) +
                   u"@d"_s + QString::number(diameter) + u"@g500S@s48@v@G"_s;

    const bool severalRibs = ribs->size() > 1;
    int pending = 0;
    for (int k = 1; k <= ribs->size(); ++k) {
        const shapes::ShapeRib &rib = ribs->at(k - 1);
        const int angle = rib.actualAngle > 180 ? rib.actualAngle - 360 : rib.actualAngle;
        if (rib.isZero()) {
            // A zero rib only turns: its angle joins the next written turn.
            if (k > 1)
                pending += angle;
            continue;
        }
        if (k > 1)
            text += u"w"_s + QString::number(angle + pending) + u"@"_s;
        pending = 0;
        text += u"l"_s + (severalRibs ? QString::number(qint64(rib.actualLength) * 10) : barLength) + u"@"_s;
    }
    text += u"w0@C"_s;

    // The check number is taken over the bytes as signed values; C++'s remainder keeps the sign of the
    // sum, as the exchange format's reference routine does.
    int sum = 0;
    for (const char c : text.toUtf8())
        sum += static_cast<signed char>(c);
    text += QString::number(96 - sum % 32) + u"\n"_s;
    return text;
}

} // namespace printing
