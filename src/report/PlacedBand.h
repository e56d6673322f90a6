#pragma once

#include "report/BandKind.h"
#include "report/ReportElement.h"

#include <QColor>
#include <QRectF>

#include <memory>
#include <vector>

namespace report {

// One occurrence of a band on a page: where it landed (mm from the paper's corner) and copies of
// its visible elements as they were at that moment.
struct PlacedBand
{
    QString name;
    BandKind kind = BandKind::Detail;
    QRectF rectMm;
    int column = 0;
    QColor background = Qt::transparent;
    std::vector<std::unique_ptr<ReportElement>> elements;
};

} // namespace report
