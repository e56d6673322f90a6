#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace printing {

// The columns of an order line that the printing dialog sorts and filters by. Each maps to one fixed
// column name; no text a user typed ever becomes part of the SQL.
enum class LineColumn {
    Serial,      // OrdrItemsKey
    Package,     // PackgNum
    Item,        // ItemKey
    Shape,       // ShapeNum
    Process,     // ShapeType
    Length,      // "Length"
    Weight,      // Weight
    Amount,      // Amount
    WeighingDoc, // WKey
    Remarks,     // ItemsMemo
    ItemCode,    // ItemCode
};
constexpr int LineColumnCount = 11;

QString lineColumnSql(LineColumn column);

// The sort lists offer the columns in this order: the first list all eleven, the second the dashes and
// all eleven, the third to fifth the dashes and all but Remarks; the line filter's list all but Item
// Code. A chosen column or none (the dashes).
QList<LineColumn> sortChoices(int list); // list 0..4
QList<LineColumn> filterChoices();

// " ORDER BY a, b, …": the first column, then every later one that is set. Empty when the first is unset.
QString sortClause(const QList<std::optional<LineColumn>> &lists);

enum class WeighingFilter { All, InDocument, NotInDocument };

// Which lines of an order are printed (tickets and the order sheet).
struct LineFilter
{
    int fromPackage = 0; // PackgNum range, both ends included, without the advanced filter
    int toPackage = 999;
    bool advanced = false;                  // the column condition replaces the package range
    LineColumn column = LineColumn::Serial; // never ItemCode
    QString processCode;                    // Process: the stored code ("" when none chosen)
    QString remark;                         // Remarks: ItemsMemo equals this text
    qint64 rangeFrom = 0;                   // any other column: between these, both included
    qint64 rangeTo = 0;
    std::optional<int> colour; // CartColor; tickets only (the order sheet leaves it unset)
    WeighingFilter weighing = WeighingFilter::All;
    std::optional<int> status; // cFlag
    // The order sheet only: 1 or more prints exactly the lines of that loading document; the package
    // range, the column condition and the weighing radios are dropped (the status still applies).
    qint64 weighingDoc = 0;

    bool operator==(const LineFilter &) const = default;
};

// A condition and the values bound to its parameters.
struct SqlCondition
{
    QString sql; // " AND …" conditions, or empty
    QVariantHash params;
};

// The filter's conditions on OrderItems, each starting with " AND ". Parameters are named ":lf…".
SqlCondition lineFilterCondition(const LineFilter &filter);

} // namespace printing
