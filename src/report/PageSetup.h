#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace report {

// Paper, orientation, margins and columns of a report, all lengths in millimetres.
struct PageSetup
{
    enum class Paper { A4, A3, Custom };

    Paper paper = Paper::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Custom paper: the width across and the length down the page, as the label stock gives them.
    double customWidthMm = 100.0;
    double customLengthMm = 150.0;
    QMarginsF marginsMm{10, 10, 10, 10};
    int columns = 1;
    double columnSpacingMm = 0.0;

    // The page as it lies when printed (landscape already turned).
    QSizeF pageSizeMm() const;
    QRectF contentRectMm() const;
    double columnWidthMm() const;
    QPageLayout pageLayout() const;

    static PageSetup a4(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static PageSetup a3(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static PageSetup custom(double widthMm, double lengthMm);

    bool operator==(const PageSetup &other) const = default;
};

} // namespace report
