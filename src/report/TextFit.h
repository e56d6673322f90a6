#pragma once

#include <QString>

class QPaintDevice;

namespace report {

class ReportLabel;

// Measuring printed text: at the PDF's resolution, so what fits here fits on paper.
const QPaintDevice &measureDevice();
// How wide `text` is at `label`'s font, in millimetres (the widest of its lines).
double textWidthMm(const ReportLabel &label, const QString &text);

struct FitLimits
{
    double smallestSize = 5; // points: below this the text is no longer read at arm's length
    double marginMm = 0;     // kept clear on each side of the box
};

// Sets the label's font to the designed size, or smaller when `text` (a long name, a longer
// translation) would run out of its box, so that nothing printed is cut off. A label turned by 90 or
// 270 degrees is measured along its height.
void fitFont(ReportLabel &label, const QString &text, double designSize, FitLimits limits = {});

// The text cut with an ellipsis where it would run out of the label's width.
QString elided(const ReportLabel &label, const QString &text);

} // namespace report
