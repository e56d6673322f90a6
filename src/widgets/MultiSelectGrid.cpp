#include "widgets/MultiSelectGrid.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace widgets {

MultiSelectGrid::MultiSelectGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void MultiSelectGrid::setModel(QAbstractItemModel *model)
{
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QTableView::setModel(model);
    if (model) {
        // The selection model reacts to these first (it was connected earlier), so the counters read
        // the selection as it is afterwards. A reset clears the selection without telling anyone.
        connect(model, &QAbstractItemModel::modelReset, this, &MultiSelectGrid::updateCounters);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &MultiSelectGrid::updateCounters);
        connect(model, &QAbstractItemModel::layoutChanged, this, &MultiSelectGrid::updateCounters);
        connect(model, &QAbstractItemModel::dataChanged, this, &MultiSelectGrid::updateCounters);
    }
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MultiSelectGrid::updateCounters);
    updateCounters();
}

void MultiSelectGrid::setSumRole(int role)
{
    m_sumRole = role;
    updateCounters();
}

QList<int> MultiSelectGrid::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MultiSelectGrid::toggleRow(int row)
{
    if (!model() || !selectionModel() || row < 0 || row >= model()->rowCount(rootIndex()))
        return;
    selectionModel()->select(model()->index(row, 0, rootIndex()),
                             QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void MultiSelectGrid::updateCounters()
{
    const QList<int> rows = selectedRows();
    double sum = 0;
    if (m_sumRole >= 0) {
        for (int row : rows)
            sum += model()->index(row, 0, rootIndex()).data(m_sumRole).toDouble();
    }
    const int count = static_cast<int>(rows.size());
    if (count == m_count && sum == m_sum)
        return;
    m_count = count;
    m_sum = sum;
    emit countersChanged(m_count, m_sum);
}

QItemSelectionModel::SelectionFlags MultiSelectGrid::selectionCommand(const QModelIndex &index,
                                                                      const QEvent *event) const
{
    if (!event)
        return QTableView::selectionCommand(index, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Moving never changes the selection; Space is handled in keyPressEvent.
        return QItemSelectionModel::NoUpdate;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (m_autoUnselect || (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            break;
        // Without auto-unselect a plain click behaves as Ctrl+click: it toggles its row and leaves the
        // others alone.
        std::unique_ptr<QMouseEvent> toggling(mouse->clone());
        toggling->setModifiers(mouse->modifiers() | Qt::ControlModifier);
        return QTableView::selectionCommand(index, toggling.get());
    }
    default:
        break;
    }
    return QTableView::selectionCommand(index, event);
}

void MultiSelectGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier)) {
        toggleRow(currentIndex().row());
        event->accept();
        return;
    }
    // Shift with a moving key selects the rows passed over, the one left and the one reached included.
    const QHash<int, CursorAction> moves{
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd},
    };
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier && moves.contains(event->key()) &&
        model() && selectionModel()) {
        const QModelIndex from = currentIndex();
        const CursorAction action = moves.value(event->key());
        // Home and End go to the first and last row (without Ctrl a table moves along the row).
        const QModelIndex to = moveCursor(
            action, action == MoveHome || action == MoveEnd ? Qt::ControlModifier : Qt::NoModifier);
        if (from.isValid() && to.isValid()) {
            const int top = std::min(from.row(), to.row());
            const int bottom = std::max(from.row(), to.row());
            const QItemSelection rows(model()->index(top, 0), model()->index(bottom, 0));
            selectionModel()->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
            scrollTo(to);
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace widgets
