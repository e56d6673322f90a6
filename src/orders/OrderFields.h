#pragma once

#include <QString>

namespace orders {

// The order header as the order form shows and types it: texts, dates as "dd/MM/yyyy".
struct OrderFields
{
    QString orderDate;
    QString cstmrKey;
    QString cstmrName;
    QString cstmrOrderNum;
    QString cstmrOrderName;
    QString cstmrSupplyDate;
    QString orderSupplyDate;
    QString siteNum;
    QString siteName;
    QString siteAddrs;
    QString siteCity;
    QString siteManName;
    QString sitePhone;
    QString orderMemo;
    int colorNum = 0;

    bool operator==(const OrderFields &) const = default;
};

} // namespace orders
