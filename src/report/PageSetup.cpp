/*
 * Derives page geometry from the setup's plain fields, computing it afresh on each call.
 * pageSizeOf() picks the paper, pageSizeMm() turns it for landscape, contentRectMm() takes off the
 * margins and columnWidthMm() divides what remains. pageLayout() gives a paged device the same
 * paper and orientation, so both must treat custom paper alike.
 */
#include "report/PageSetup.h"

#include <QPageSize>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

QPageSize pageSizeOf(const PageSetup &setup)
{
    switch (setup.paper) {
    case PageSetup::Paper::A4:
        return QPageSize(QPageSize::A4);
    case PageSetup::Paper::A3:
        return QPageSize(QPageSize::A3);
    case PageSetup::Paper::Custom:
        break;
    }
    // At least 1 mm each way, so a zero or negative custom size still gives a usable paper.
    const double w = std::max(1.0, setup.customWidthMm);
    const double l = std::max(1.0, setup.customLengthMm);
    // ExactMatch: a label stock must not be "corrected" to the nearest standard paper.
    return QPageSize(QSizeF(w, l), QPageSize::Millimeter, u"Custom %1 x %2 mm"_s.arg(w).arg(l),
                     QPageSize::ExactMatch);
}

} // namespace

QSizeF PageSetup::pageSizeMm() const
{
    const QSizeF portrait = pageSizeOf(*this).size(QPageSize::Millimeter);
    // Custom paper is never turned: 150 x 100 stays 150 wide even when the orientation says
    // landscape.
    if (paper != Paper::Custom && orientation == QPageLayout::Landscape)
        return portrait.transposed();
    return portrait;
}

QRectF PageSetup::contentRectMm() const
{
    const QSizeF size = pageSizeMm();
    const QRectF r(marginsMm.left(), marginsMm.top(), size.width() - marginsMm.left() - marginsMm.right(),
                   size.height() - marginsMm.top() - marginsMm.bottom());
    // Margins that use up the whole width or height are ignored and the full page is returned.
    return r.isValid() ? r : QRectF(0, 0, size.width(), size.height());
}

double PageSetup::columnWidthMm() const
{
    const int n = std::max(1, columns);
    // Only the gaps between columns count: 190 mm with 3 columns and 5 mm spacing gives (190 - 10)
    // / 3 = 60 mm.
    return std::max(1.0, (contentRectMm().width() - (n - 1) * columnSpacingMm) / n);
}

QPageLayout PageSetup::pageLayout() const
{
    const QPageLayout::Orientation o = paper == Paper::Custom ? QPageLayout::Portrait : orientation;
    // The report places everything itself, margins included, from the paper's corner.
    QPageLayout layout(pageSizeOf(*this), o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

PageSetup PageSetup::a4(QPageLayout::Orientation orientation)
{
    PageSetup s;
    s.orientation = orientation;
    return s;
}

PageSetup PageSetup::a3(QPageLayout::Orientation orientation)
{
    PageSetup s;
    s.paper = Paper::A3;
    s.orientation = orientation;
    return s;
}

PageSetup PageSetup::custom(double widthMm, double lengthMm)
{
    PageSetup s;
    s.paper = Paper::Custom;
    s.customWidthMm = widthMm;
    s.customLengthMm = lengthMm;
    return s;
}

} // namespace report
