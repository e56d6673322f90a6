#pragma once

#include <QString>

namespace base {

// Unicode isolates for texts that mix directions: a run wrapped here keeps its own direction and does
// not take the neighbouring words' punctuation or order, in a window or on paper.
//   label->setText(tr("Printed on: ") + base::leftToRight(date.toString(u"dd/MM/yyyy"_s)));

// Numbers, codes, dates and pile or spiral texts: always read left to right ("|300@15|" stays so).
QString leftToRight(const QString &text);

// Names that may be Latin or Hebrew: the run takes the direction of its first letter, so a Latin
// company name keeps its full stop at its end inside a right-to-left line.
QString ownDirection(const QString &text);

// The text without the isolate marks (for comparing, measuring widths or writing machine records).
QString withoutIsolates(const QString &text);

} // namespace base
