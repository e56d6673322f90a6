#pragma once

#include "db/OrderRows.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>

namespace orders {

// The columns a grid of order lines can show.
enum class LineColumn {
    LineNum,
    ItemType,
    Diameter,
    Length,
    Amount,
    ShapeNum,
    Weight,
    ShapeType,
    PackgNum,
    ItemsMemo,
    WKey,
    CFlag,
    OrdrItemsKey,
    ItemCode,
    WorkerNum,
};

// Order lines as every grid shows them (the order form, the copy dialog, the weighing form), read-only,
// with one set of display rules: the line number is the row's position, a length of 0, a package of 0
// and a negative loading document are blank, the status and codes are shown in the interface language,
// the weight is red when it may not be balanced and the shape number takes the line's ticket colour.
class OrderLinesModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderLinesModel)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // OrdrItemsKey (qint64)
        WeightRole,                 // Weight, unrounded (double)
    };

    explicit OrderLinesModel(QList<LineColumn> columns, QObject *parent = nullptr);

    // The grids of the order form, the copy dialog and the weighing form.
    static QList<LineColumn> orderFormColumns();
    static QList<LineColumn> copyColumns();
    static QList<LineColumn> weighingColumns();
    static QString columnTitle(LineColumn column);
    // A column's width in characters, for grids that size their columns by text.
    static int columnChars(LineColumn column);

    void setLines(QList<db::OrderLine> lines);
    const QList<db::OrderLine> &lines() const { return m_lines; }
    const db::OrderLine &line(int row) const { return m_lines.at(row); }
    // The row of the line with this key, -1 when it is not shown.
    int rowOfKey(qint64 ordrItemsKey) const;
    int columnOf(LineColumn column) const { return static_cast<int>(m_columns.indexOf(column)); }
    LineColumn columnAt(int column) const { return m_columns.at(column); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of one field of a line as the grids show it; `row` is the line's 0-based position.
    static QString displayText(const db::OrderLine &line, LineColumn column, int row);

    // Titles follow the interface language.
    void retranslate();
    // Titles of this grid's own wording, in place of the shared ones; a column not named keeps its
    // shared title. The caller passes them again when the language changes.
    void setColumnTitles(QMap<LineColumn, QString> titles);

private:
    QList<LineColumn> m_columns;
    QList<db::OrderLine> m_lines;
    QMap<LineColumn, QString> m_titles;
};

} // namespace orders
