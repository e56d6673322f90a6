#pragma once

#include "db/OrderRows.h"
#include "db/OrderSearchCriteria.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace db {

class Database;

// The columns of an order line that printing sorts and filters by. Each maps to one fixed column name;
// no text a user typed ever becomes part of the SQL.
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

// How printed lines come: one per line, by the sort lists, lines of equal sort keys (and no sort at all)
// in line order; or grouped, one per group of lines equal in every printed column (LineNum and
// MultiShape too) with amounts and weights summed, in the order of each group's first line.
struct LineArrangement
{
    QList<std::optional<LineColumn>> sort; // ungrouped only
    bool grouped = false;
    bool ignoreRemarks = true; // grouping: lines differing only in remarks share a group (printed blank)
};

// The lines one order sheet covers.
struct SheetScope
{
    qint64 orderNum = 0;
    qint64 orderNum2 = 0;                         // the range's upper end
    bool manyOrders = false;                      // the orders orderNum..orderNum2, or those of the selection
    bool loadedOnly = false;                      // the range keeps the lines in a loading document
    std::optional<OrderSearchCriteria> selection; // the search's orders instead of the range
    std::optional<qint64> loadingDocument;        // exactly the lines of this document of orderNum
    LineFilter filter;                            // its colour is not used
};

// The order lines tickets and order sheets print, all read through one reader: the printed fields of
// db::OrderLine are set (ItemCode, keys, item, length, amount, shape, diameter, process, shape text,
// weight, package, remarks, item type, MultiShape); the others keep a new line's values.
class LinePrintRepository final
{
public:
    explicit LinePrintRepository(Database &db);

    // The ticket lines of one order, its colour filter included; a group of lines has the key 0.
    QList<OrderLine> tickets(qint64 orderKey, const LineFilter &filter, const LineArrangement &arrangement);
    // The sheet's lines one by one; a group carries its first line's key.
    void sheetLines(const SheetScope &scope, const LineArrangement &arrangement,
                    const std::function<void(const OrderLine &)> &each);
    // The same lines singly, by process, item and line order: the summary adds them up.
    void summaryLines(const SheetScope &scope, const std::function<void(const OrderLine &)> &each);

private:
    Database &m_db;
};

} // namespace db
