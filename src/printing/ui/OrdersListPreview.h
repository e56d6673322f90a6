#pragma once

#include "orders/OrderSearchCriteria.h"

#include <QList>

class QWidget;

namespace printing {

// The order search's print button: the found orders as a list in the modal preview (maximised, zoomed
// to the page width), printed or exported from there. Right to left follows `parent`.
//   printing::showOrdersList(rows, orders::sixthColumnOf(criteria), companyName, this);
void showOrdersList(const QList<orders::OrderListRow> &rows, orders::SixthColumn sixth,
                    const QString &companyName, QWidget *parent);

} // namespace printing
