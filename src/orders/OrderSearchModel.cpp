/*
 * Turns the found orders into the texts, alignments and titles a Qt view asks for, from a row list
 * and a sixth-column mode that setRows replaces together. data and headerData hand the held mode
 * to the static cellText and columnTitle, which work from their arguments alone and so need no
 * model. The mode decides the sixth column's content, title and alignment, so it has to match the
 * criteria the rows were found with.
 */
#include "orders/OrderSearchModel.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

// Halves round away from zero, so 12.5 gives "13"; -0.4 rounds to negative zero, which equals 0
// and is replaced by a plain 0.
QString weightText(double kg)
{
    const double whole = std::round(kg);
    return QString::number(whole == 0 ? 0 : whole, 'f', 0); // no "-0"
}

} // namespace

OrderSearchModel::OrderSearchModel(QObject *parent) : QAbstractTableModel(parent) {}

void OrderSearchModel::setRows(QList<OrderListRow> rows, SixthColumn sixth)
{
    // Both members change inside the reset, so a view never pairs new rows with the previous sixth
    // title.
    beginResetModel();
    m_rows = std::move(rows);
    m_sixth = sixth;
    endResetModel();
}

void OrderSearchModel::clear()
{
    // The mode is kept, so the sixth title stays the same over the emptied grid.
    setRows({}, m_sixth);
}

QList<qint64> OrderSearchModel::keys() const
{
    QList<qint64> keys;
    keys.reserve(m_rows.size());
    for (const auto &r : m_rows)
        keys << r.header.orderKey;
    return keys;
}

QString OrderSearchModel::cellText(const OrderListRow &row, int column, SixthColumn sixth)
{
    const db::OrderHeader &h = row.header;
    switch (column) {
    case Key:
        return QString::number(h.orderKey);
    case Date:
        return h.orderDate.isValid() ? h.orderDate.toString(u"dd/MM/yyyy"_s) : QString();
    case Customer:
        return h.cstmrName;
    case CustomerOrder:
        return QString::number(h.cstmrOrderNum);
    case Site:
        return h.siteName;
    case Sixth:
        if (sixth == SixthColumn::Address)
            return h.siteAddrs;
        // Loaded and Closed read the same field and differ only in title. A missing total leaves
        // the cell blank, while a total of 0 shows "0".
        return row.totalClosed ? weightText(*row.totalClosed) : QString();
    case Weight:
        return weightText(h.totalWeight);
    default:
        return {};
    }
}

QString OrderSearchModel::columnTitle(int column, SixthColumn sixth)
{
    switch (column) {
    case Key:
        return tr("Order No.");
    case Date:
        return tr("Date");
    case Customer:
        return tr("Customer");
    case CustomerOrder:
        return tr("Cust. Order");
    case Site:
        return tr("Site");
    case Sixth:
        switch (sixth) {
        case SixthColumn::Address:
            return tr("Address");
        case SixthColumn::Loaded:
            return tr("Loaded");
        case SixthColumn::Closed:
            return tr("Closed");
        }
        return {};
    case Weight:
        return tr("Weight");
    default:
        return {};
    }
}

int OrderSearchModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children; a count under a valid parent would make the table look like a tree.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OrderSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return cellText(m_rows.at(index.row()), index.column(), m_sixth);
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == Key || index.column() == CustomerOrder ||
                            index.column() == Weight ||
                            (index.column() == Sixth && m_sixth != SixthColumn::Address);
        // Numbers at the right in every language, texts where the language starts its lines.
        return int((number ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeading) | Qt::AlignVCenter);
    }
    return {};
}

QVariant OrderSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section, m_sixth);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void OrderSearchModel::retranslate()
{
    // Titles are translated at each request and not stored, so asking the views to read them again
    // is enough.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

} // namespace orders
