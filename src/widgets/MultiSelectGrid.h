#pragma once

#include <QList>
#include <QTableView>

namespace widgets {

// A read-only grid of whole rows in which the user chooses several rows, with live counters: how many
// rows are chosen and the sum of one role (a weight) over them.
//   grid->setModel(&lines);  grid->setSumRole(WeightRole);
//   connect(grid, &MultiSelectGrid::countersChanged, this, [](int rows, double weight) { ... });
// With auto-unselect on, a plain click replaces the selection; off, a plain click adds the row or takes
// it out again. Shift+click selects a range, Ctrl+click toggles, in both. The arrow keys move the
// current row without touching the selection; Shift with an arrow, Page or Home/End key also selects
// the rows passed over; Space toggles the current row; Tab leaves the grid.
class MultiSelectGrid final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiSelectGrid)

public:
    explicit MultiSelectGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    void setAutoUnselect(bool on) { m_autoUnselect = on; }
    bool autoUnselect() const { return m_autoUnselect; }

    // The role summed over the selected rows (read from column 0); the sum is 0 until one is set.
    void setSumRole(int role);
    int sumRole() const { return m_sumRole; }

    // Selected rows, in ascending order.
    QList<int> selectedRows() const;
    int selectedCount() const { return m_count; }
    double selectedSum() const { return m_sum; }

    // selectAll() and clearSelection() are QAbstractItemView's; both update the counters.
    // Toggles one row's selection.
    void toggleRow(int row);

signals:
    // After every change of the selection or of the rows shown (including a model reset).
    void countersChanged(int count, double sum);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateCounters();

    bool m_autoUnselect = true;
    int m_sumRole = -1;
    int m_count = 0;
    double m_sum = 0;
};

} // namespace widgets
