#pragma once

#include "db/OrderRows.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {

// What the order search selects: every criterion of the search window as a typed value, so the window,
// the printing dialog and the command line build their query from the same thing.
struct OrderSearchCriteria
{
    // How much of an order is loaded (or closed, when counted by status).
    enum class Closing { All, None, Partial, Full };
    enum class Sort { OrderKey, OrderDate, CustomerKey, CustomerName };

    qint64 orderFrom = 0;
    qint64 orderTo = 999999999;
    QDate dateFrom; // both bounds included
    QDate dateTo;
    qint64 customerFrom = 0;
    qint64 customerTo = 999999999;
    QString customerName; // CstmrsNameTxt, starts with (or contains); empty = any
    bool customerNameContains = false;
    // The five site boxes; an empty (trimmed) box sets no condition.
    QString siteName;
    QString siteCity;
    QString siteAddrs;
    QString siteMan;
    QString sitePhone;
    bool siteContains = false;
    qint64 cstmrOrderNum = 0; // 0 = any
    Closing closing = Closing::All;
    bool byStatus = false;        // ChCalcCloseOR: closed lines (cFlag 4) instead of loaded lines (WKey > 0)
    bool computeClosed = false;   // ChCalcClose: TotalClosed is summed for every order listed
    std::optional<qint64> worker; // chWorker: only orders created by this user
    Sort sort = Sort::OrderKey;
    bool descending = true;

    // The window's defaults when shown: three months back to today, every number.
    static OrderSearchCriteria defaults(const QDate &today)
    {
        OrderSearchCriteria c;
        c.dateFrom = today.addMonths(-3);
        c.dateTo = today;
        return c;
    }

    bool operator==(const OrderSearchCriteria &) const = default;
};

// One order of a search result: the header and, with the weight switch on, its loaded (or closed)
// weight; nullopt when the switch is off or the order has no such line (shown blank).
struct OrderListRow
{
    OrderHeader header;
    std::optional<double> totalClosed;

    bool operator==(const OrderListRow &) const = default;
};

} // namespace db

// A search returns tens of thousands of rows: growing the list moves them as bytes instead of copying
// each one (every member, QString, QDate and the numbers, may be moved so).
Q_DECLARE_TYPEINFO(db::OrderListRow, Q_RELOCATABLE_TYPE);
