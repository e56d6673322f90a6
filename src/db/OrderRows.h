#pragma once

#include <QDate>
#include <QString>

namespace db {

// One row of "Order". Dates that were never set are null QDates.
struct OrderHeader
{
    qint64 orderKey = 0; // 0 until the database assigns it
    QDate orderDate;
    qint64 cstmrKey = 0;
    QString cstmrName;
    qint64 cstmrOrderNum = 0;
    QString cstmrOrderName;
    int siteNum = 0; // 1-based position in the customer's site list; 0 = no site
    QString siteName;
    QString siteAddrs;
    QString siteCity;
    QString siteManName;
    QString sitePhone;
    QDate orderSupplyDate;
    QDate cstmrSupplyDate;
    int colorNum = 0;       // order colour 0..9
    double totalWeight = 0; // written only by RefreshOrderTotals()
    QString orderMemo;
    qint64 invNum = -1;
    int workerNum = 0;
    QDate cardPrintDate;
    int cardPrintUser = 0;

    bool operator==(const OrderHeader &) const = default;
};

// One row of OrderItems. The defaults are those of a new line; columns the upgrade added read as these
// defaults when they are null.
struct OrderLine
{
    qint64 ordrItemsKey = 0; // 0 until the line is first posted; fixes the line's place in the order
    qint64 orderNum = 0;
    int itemKey = 0;   // ICode; 0 = no item yet
    double length = 0; // metres; for spirals the spiral diameter
    double amount = 0;
    int shapeNum = 0;
    int diameter = 0;
    QString shapeInfo; // the line's shape text
    double weight = 0;
    QString shapeType; // stored Hebrew processing code
    int packgNum = 0;
    QString itemsMemo;
    bool lineNum = false; // stored, never read: the line number is the position
    QString itemType;     // stored Hebrew item-type letter
    int multiShape = 1;
    double itemWeight = 0;
    qint64 invNum = -1;
    int canWeightBlns = 1;
    qint64 wKey = -1; // loading document; -1 none
    int cFlag = 0;    // status 0 New .. 4 Closed
    double wReady = 0;
    int workerNum = 0;
    int cartColor = 0; // ticket colour 0..9
    QString itemCode;
    double realWeight = 0;

    bool inLoadingDocument() const { return wKey != -1; }
    bool operator==(const OrderLine &) const = default;
};

// The two sums of an order's line weights and the total stored from them.
struct OrderTotals
{
    double sum = 0;         // all lines, unrounded
    double loaded = 0;      // lines in a loading document, unrounded
    double totalWeight = 0; // sum rounded to whole kilograms, halves to even
};

} // namespace db
