/*
 * Builds the list report from the found orders, sets its reading direction and opens it in the
 * preview.
 */
#include "printing/ui/OrdersListPreview.h"

#include "printing/OrdersListReport.h"
#include "report/ui/ReportPreview.h"

#include <QApplication>
#include <QWidget>

namespace printing {

void showOrdersList(const QList<orders::OrderListRow> &rows, orders::SixthColumn sixth,
                    const QString &companyName, QWidget *parent)
{
    OrdersListReport list(rows, sixth, companyName);
    // Without a parent window the direction is that of the whole application.
    list.report().setLayoutDirection(parent ? parent->layoutDirection() : QApplication::layoutDirection());
    report::ReportPreview::preview(list.report(), parent);
}

} // namespace printing
