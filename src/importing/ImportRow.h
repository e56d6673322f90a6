#pragma once

#include "db/OrderRows.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row of a customer's file as the import preview shows it and the append writes it. Every reader
// (machine files, CSV and XLSX schedules) produces these, so the preview, the append and the CLI treat
// all of them alike.
namespace importing {

enum class RowStatus {
    Accepted,   // `line` is what the append will write
    Refused,    // `reason` and `field` say why and where; nothing of the row is written
    NeedsShape, // a schedule's shape code the office has not mapped yet
};

struct ImportRow
{
    int row = 0;    // 1-based: the record of a machine file, the row of a schedule (header = 1)
    QString source; // the row's own text, shortened, for the preview and the CLI
    RowStatus status = RowStatus::Refused;
    QString reason; // translated; empty when accepted
    QString field;  // the field or cell the refusal names ("l", "C7"); may be empty
    QStringList warnings;
    db::OrderLine line; // filled when accepted (orderNum and ordrItemsKey are set by the append)
    // A geometry the catalogue lacks: the catalogue text of the shape the append adds first, under the
    // next free number, which then becomes the line's ShapeNum. Rows with the same text share one
    // shape. Empty when the line's shape is in the catalogue.
    QString newShape;
};

} // namespace importing
