#pragma once

#include "db/LinePrintRepository.h"

#include <QList>

namespace printing {

// The line columns and the line filter are plain values the database layer turns into conditions.
using LineColumn = db::LineColumn;
using db::LineColumnCount;
using WeighingFilter = db::WeighingFilter;
using LineFilter = db::LineFilter;

// The sort lists offer the columns in this order: the first list all eleven, the second the dashes and
// all eleven, the third to fifth the dashes and all but Remarks; the line filter's list all but Item
// Code. A chosen column or none (the dashes).
QList<LineColumn> sortChoices(int list); // list 0..4
QList<LineColumn> filterChoices();

} // namespace printing
