/*
 * Presents a list of order lines as a flat, read-only table for Qt views. The column list passed
 * to the constructor decides which values appear and in what order: a view's column number is
 * looked up there first, and the resulting LineColumn then selects the title, text, colour or
 * alignment. Rows are replaced as a whole through setLines(), and a row number is simply a
 * position in that list. Texts and built-in titles are worked out on request, so a language change
 * needs only change signals, while titles set by the caller take precedence over the built-in
 * ones.
 */
#include "orders/OrderLinesModel.h"

#include "base/NumberFormat.h"
#include "shapes/LineCodes.h"

#include <QColor>

using namespace Qt::StringLiterals;
using shapes::LineCodes;

namespace orders {

namespace {

// Maroon of the status column, green of the loading document, red of a weight that may not be balanced.
const QColor StatusColour(128, 0, 0);
const QColor DocumentColour(0, 128, 0);
const QColor FixedWeightColour(255, 0, 0);

} // namespace

OrderLinesModel::OrderLinesModel(QList<LineColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

QList<LineColumn> OrderLinesModel::orderFormColumns()
{
    using enum LineColumn;
    // The position in this list is the view's column number, so reordering it moves columns:
    // column 3 is Length here but ItemType in copyColumns().
    return {LineNum,   ItemType, Diameter,  Length, Amount, ShapeNum,     Weight,
            ShapeType, PackgNum, ItemsMemo, WKey,   CFlag,  OrdrItemsKey, ItemCode};
}

QList<LineColumn> OrderLinesModel::copyColumns()
{
    using enum LineColumn;
    return {LineNum, Length,   Amount,    ItemType, Diameter,    ShapeType,
            Weight,  PackgNum, ItemsMemo, ShapeNum, OrdrItemsKey};
}

QList<LineColumn> OrderLinesModel::weighingColumns()
{
    using enum LineColumn;
    // The first eleven columns match copyColumns() in the same order; status and worker number
    // follow them.
    return {LineNum,  Length,    Amount,   ItemType,     Diameter, ShapeType, Weight,
            PackgNum, ItemsMemo, ShapeNum, OrdrItemsKey, CFlag,    WorkerNum};
}

QString OrderLinesModel::columnTitle(LineColumn column)
{
    // The titles pass through tr() at each call rather than being stored, which is what lets
    // retranslate() work by signals alone.
    switch (column) {
    case LineColumn::LineNum:
        return tr("No.");
    case LineColumn::ItemType:
        //: narrow column, abbreviated
        return tr("type");
    case LineColumn::Diameter:
        return tr("Diam.");
    case LineColumn::Length:
        return tr("Length");
    case LineColumn::Amount:
        return tr("Amount");
    case LineColumn::ShapeNum:
        return tr("Shape");
    case LineColumn::Weight:
        return tr("Weight");
    case LineColumn::ShapeType:
        return tr("Pro'");
    case LineColumn::PackgNum:
        return tr("Pkg'");
    case LineColumn::ItemsMemo:
        return tr("Remarks");
    case LineColumn::WKey:
        return tr("L.D.");
    case LineColumn::CFlag:
        return tr("Status");
    case LineColumn::OrdrItemsKey:
        return tr("Code#");
    case LineColumn::ItemCode:
        //: narrow column, written as one word
        return tr("Item code");
    case LineColumn::WorkerNum:
        return tr("User");
    }
    return {};
}

// Widths are counted in characters, not pixels; a value outside the cases gets 6.
int OrderLinesModel::columnChars(LineColumn column)
{
    switch (column) {
    case LineColumn::LineNum:
        return 4;
    case LineColumn::ItemType:
        return 2;
    case LineColumn::Diameter:
        return 3;
    case LineColumn::Length:
        return 6;
    case LineColumn::Amount:
        return 6;
    case LineColumn::ShapeNum:
        return 4;
    case LineColumn::Weight:
        return 8;
    case LineColumn::ShapeType:
        return 3;
    case LineColumn::PackgNum:
        return 3;
    case LineColumn::ItemsMemo:
        return 17;
    case LineColumn::WKey:
        return 5;
    case LineColumn::CFlag:
        return 10;
    case LineColumn::OrdrItemsKey:
        return 8;
    case LineColumn::ItemCode:
        return 8;
    case LineColumn::WorkerNum:
        return 6;
    }
    return 6;
}

void OrderLinesModel::setLines(QList<db::OrderLine> lines)
{
    // A reset makes views drop their selection and current index. To return to the same line
    // afterwards, look up its new row with rowOfKey().
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int OrderLinesModel::rowOfKey(qint64 ordrItemsKey) const
{
    // Linear search; with duplicate keys the first row wins, and -1 means the key is not in the
    // list.
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).ordrItemsKey == ordrItemsKey)
            return static_cast<int>(i);
    return -1;
}

int OrderLinesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, so the count must be 0
    // there.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int OrderLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString OrderLinesModel::displayText(const db::OrderLine &line, LineColumn column, int row)
{
    switch (column) {
    case LineColumn::LineNum:
        // The number is the position in the current list, not a stored value: row 0 shows 1, and a
        // different order of lines renumbers them.
        return QString::number(row + 1);
    case LineColumn::ItemType:
        return LineCodes::itemTypeText(line.itemType);
    case LineColumn::Diameter:
        return base::FormatNumber(u"00"_s, line.diameter);
    case LineColumn::Length:
        return line.length == 0 ? QString() : base::FormatNumber(u"0.00"_s, line.length);
    case LineColumn::Amount:
        return base::FormatNumber(u"0"_s, line.amount);
    case LineColumn::ShapeNum:
        return QString::number(line.shapeNum);
    case LineColumn::Weight:
        return base::FormatNumber(u"0"_s, line.weight);
    case LineColumn::ShapeType:
        return LineCodes::processingTextOf(line.shapeType);
    case LineColumn::PackgNum:
        // Package 0 shows as blank, whereas shape number 0 is printed as "0".
        return line.packgNum == 0 ? QString() : QString::number(line.packgNum);
    case LineColumn::ItemsMemo:
        return line.itemsMemo;
    case LineColumn::WKey:
        // Only negative values are blank here; 0 is shown, unlike in the package column.
        return line.wKey < 0 ? QString() : QString::number(line.wKey);
    case LineColumn::CFlag:
        return LineCodes::statusText(line.cFlag);
    case LineColumn::OrdrItemsKey:
        return QString::number(line.ordrItemsKey);
    case LineColumn::ItemCode:
        return line.itemCode;
    case LineColumn::WorkerNum:
        return QString::number(line.workerNum);
    }
    return {};
}

QVariant OrderLinesModel::data(const QModelIndex &index, int role) const
{
    // A valid index never has a negative row or column, so only the upper bounds remain to be
    // tested.
    if (!index.isValid() || index.row() >= m_lines.size() || index.column() >= m_columns.size())
        return {};
    const db::OrderLine &l = m_lines.at(index.row());
    const LineColumn column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(l, column, index.row());
    case Qt::ForegroundRole:
        switch (column) {
        case LineColumn::Weight:
            // An empty QVariant leaves the text in the view's own colour.
            return l.canWeightBlns == 0 ? QVariant(FixedWeightColour) : QVariant();
        case LineColumn::ShapeNum: {
            const QColor c = l.cartColor > 0 ? LineCodes::ticketColour(l.cartColor) : QColor();
            // An invalid colour is turned into an empty QVariant, because a QVariant holding an
            // invalid QColor still counts as a value and could override the view's text colour.
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case LineColumn::WKey:
            return DocumentColour;
        case LineColumn::CFlag:
            return StatusColour;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        switch (column) {
        case LineColumn::ItemType:
        case LineColumn::Diameter:
        case LineColumn::ShapeType:
            return int(Qt::AlignCenter);
        case LineColumn::ItemsMemo:
        case LineColumn::CFlag:
        case LineColumn::ItemCode:
            // Text columns give no alignment, so the view applies its default.
            return {};
        default:
            // Numbers line up at the right in every language (absolute: not mirrored in English).
            return int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    // Both custom roles ignore the column: any cell of a row yields the line's key or its
    // unformatted weight, even when that column is not displayed.
    case KeyRole:
        return l.ordrItemsKey;
    case WeightRole:
        return l.weight;
    default:
        return {};
    }
}

QVariant OrderLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class, which numbers rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const LineColumn column = m_columns.at(section);
    // Presence in the map decides, not the text, so a title set to an empty string gives an empty
    // header.
    const auto own = m_titles.constFind(column);
    return own != m_titles.cend() ? *own : columnTitle(column);
}

void OrderLinesModel::setColumnTitles(QMap<LineColumn, QString> titles)
{
    // The whole map is replaced; a column absent from the new one falls back to its built-in
    // title.
    m_titles = std::move(titles);
    // With no columns the last section would be -1, which is not a valid range to announce.
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

void OrderLinesModel::retranslate()
{
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
    // The signal needs two existing corner cells, which an empty list cannot supply.
    if (!m_lines.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace orders
