/*
 * Turns the character count of each model column into pixels with the grid's own fonts, then makes
 * the sum of the widths, plus frame and scroll bar, the grid's minimum width.
 */
#include "orders/ui/LinesGridWidths.h"

#include "orders/OrderLinesModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace orders {

void sizeLineColumns(QTableView &grid, const OrderLinesModel &model)
{
    const QFontMetrics text = grid.fontMetrics();
    const QFontMetrics title = grid.horizontalHeader()->fontMetrics();
    const int digit = text.horizontalAdvance(u'0');
    int total = 0;
    for (int c = 0; c < model.columnCount(); ++c) {
        const int chars = OrderLinesModel::columnChars(model.columnAt(c));
        const QString caption = model.headerData(c, Qt::Horizontal).toString();
        // With 8 pixel digits, 10 characters need 92; a 100 pixel title needs 118 and wins.
        const int w = qMax(chars * digit + 12, title.horizontalAdvance(caption) + 18);
        grid.setColumnWidth(c, w);
        total += w;
    }
    grid.setMinimumWidth(total + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width());
}

} // namespace orders
