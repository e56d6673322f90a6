#pragma once

#include <QString>

namespace printing {

// One ticket source: an order line, or a group of equal lines with their amounts and weights summed.
struct TicketRow
{
    QString itemCode;
    qint64 ordrItemsKey = 0; // 0 for a group of lines
    qint64 orderNum = 0;
    int itemKey = 0;
    double length = 0; // metres
    double amount = 0;
    int shapeNum = 0;
    int diameter = 0;
    QString shapeType; // stored Hebrew processing code
    QString shapeInfo; // the shape text
    double weight = 0;
    int packgNum = 0;
    QString itemsMemo; // a single blank when grouping ignores remarks
    QString itemType;  // stored Hebrew item-type letter

    bool operator==(const TicketRow &) const = default;
};

} // namespace printing
