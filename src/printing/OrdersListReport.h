#pragma once

#include "orders/OrderSearchCriteria.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <QList>

namespace printing {

// The printed list of the orders an order search found (frmOrdersListRep): A4 portrait, one line per
// order with a running number, and the weight totals at the end. The sixth column shows the site's
// address, or the loaded (closed) weight with its sum.
//   printing::OrdersListReport list(rows, orders::SixthColumn::Loaded, companyName);
//   report::ReportPreview::preview(list.report(), this);
class OrdersListReport final
{
    Q_DECLARE_TR_FUNCTIONS(OrdersListReport)

public:
    // Right to left follows the application's layout direction; report().setLayoutDirection() changes it.
    OrdersListReport(QList<orders::OrderListRow> rows, orders::SixthColumn sixth, const QString &companyName);
    Q_DISABLE_COPY_MOVE(OrdersListReport)

    report::Report &report() { return m_report; }

    // The title of the sixth column: "Address", "Loaded" or "Closed".
    static QString sixthColumnTitle(orders::SixthColumn sixth);

    // Writes the list as a PDF, under a temporary name beside `path` that is renamed into place once the
    // file is complete; on failure no file is left (an older one stays) and `error` says why.
    static bool writePdf(const QList<orders::OrderListRow> &rows, orders::SixthColumn sixth,
                         const QString &companyName, const QString &path, QString *error = nullptr,
                         Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

private:
    void build(const QString &companyName);

    report::Report m_report;
    QList<orders::OrderListRow> m_rows;
    orders::SixthColumn m_sixth;
    int m_current = 0;
    double m_totalClosed = 0;
    double m_totalWeight = 0;
};

} // namespace printing
