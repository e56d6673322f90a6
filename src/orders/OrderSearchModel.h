#pragma once

#include "orders/OrderSearchCriteria.h"

#include <QAbstractTableModel>
#include <QList>

namespace orders {

// The found orders as the search window's grid shows them, read-only: number, date, customer, the
// customer's order number, site, the sixth column (the site's address, or the loaded or closed weight
// while the weight switch is on) and the order's weight.
class OrderSearchModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderSearchModel)

public:
    enum Column { Key, Date, Customer, CustomerOrder, Site, Sixth, Weight, ColumnCount };

    explicit OrderSearchModel(QObject *parent = nullptr);

    void setRows(QList<OrderListRow> rows, SixthColumn sixth);
    void clear();
    const QList<OrderListRow> &rows() const { return m_rows; }
    SixthColumn sixthColumn() const { return m_sixth; }
    QList<qint64> keys() const;

    // A row's seven texts as the grid shows them (the command line prints the same).
    static QString cellText(const OrderListRow &row, int column, SixthColumn sixth);
    static QString columnTitle(int column, SixthColumn sixth);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Titles follow the interface language.
    void retranslate();

private:
    QList<OrderListRow> m_rows;
    SixthColumn m_sixth = SixthColumn::Address;
};

} // namespace orders
