/*
 * Builds the column choices for the sort lists and the line filter by taking every column in enum
 * order and removing the one that list must not offer.
 */
#include "printing/LinePrintFilter.h"

namespace printing {

namespace {

QList<LineColumn> allColumns()
{
    QList<LineColumn> all;
    for (int i = 0; i < LineColumnCount; ++i)
        all << LineColumn(i);
    return all;
}

} // namespace

QList<LineColumn> sortChoices(int list)
{
    QList<LineColumn> choices = allColumns();
    if (list >= 2)
        choices.removeAll(LineColumn::Remarks);
    return choices;
}

QList<LineColumn> filterChoices()
{
    QList<LineColumn> choices = allColumns();
    choices.removeAll(LineColumn::ItemCode);
    return choices;
}

} // namespace printing
