// The multi-selection grid: clicks with and without auto-unselect, select all and clear, the keyboard,
// and the counters (count and summed weight) after every kind of change, including a model reset.
#include "widgets/MultiSelectGrid.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using widgets::MultiSelectGrid;

namespace {

// The role lies above Qt::UserRole, clear of Qt's built-in roles. init() hands it to the grid with
// setSumRole().
constexpr int WeightRole = Qt::UserRole + 7;

// Rows "r0".."r<n-1>" in two columns, row i weighing 10 × (i + 1) + 0.25.
void fill(QStandardItemModel &model, int rows)
{
    // clear() resets the model and drops its columns too, so the column count is set again. With
    // rows = 0 the model keeps two columns and no rows.
    model.clear();
    model.setColumnCount(2);
    for (int i = 0; i < rows; ++i) {
        auto *a = new QStandardItem(u"r%1"_s.arg(i));
        // Only the item in column 0 carries the weight. A quarter is exact in binary, so these
        // sums pick up no rounding error.
        a->setData(10.0 * (i + 1) + 0.25, WeightRole);
        model.appendRow({a, new QStandardItem(u"x"_s)});
    }
}

// Expects row numbers as fill() gave them, not positions after a removal: {1, 3} gives 20.25 +
// 40.25 = 60.5.
double weightOf(const QList<int> &rows)
{
    double w = 0;
    for (int r : rows)
        w += 10.0 * (r + 1) + 0.25;
    return w;
}

struct Click
{
    int row;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Lets a click list travel through QVariant as a test data column. The macro must stand outside
// any namespace.
Q_DECLARE_METATYPE(QList<Click>)

class TestMultiSelectGrid final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function and each data row, so no
    // selection carries over.
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void selectAllAndClear();
    void countersFollowTheModel();
    void keyboard();

private:
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Owns the model, the grid and the edit as Qt children. The raw pointers below are valid only
    // between init() and cleanup().
    std::unique_ptr<QDialog> m_window;
    QStandardItemModel *m_model = nullptr;
    MultiSelectGrid *m_grid = nullptr;
    QLineEdit *m_next = nullptr;
};

void TestMultiSelectGrid::init()
{
    m_window = std::make_unique<QDialog>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_model = new QStandardItemModel(m_window.get());
    fill(*m_model, 6);
    m_grid = new MultiSelectGrid(m_window.get());
    m_grid->setModel(m_model);
    m_grid->setSumRole(WeightRole);
    // Created after the grid, so it comes next in the default tab order; keyboard() relies on
    // that.
    m_next = new QLineEdit(m_window.get());
    layout->addWidget(m_grid);
    layout->addWidget(m_next);
    m_window->resize(400, 400);
    m_window->show();
    // Clicks are aimed by item geometry, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMultiSelectGrid::cleanup()
{
    m_window.reset();
}

void TestMultiSelectGrid::click(int row, Qt::KeyboardModifiers modifiers)
{
    // Clicks column 1 although the weight sits in column 0, so the sum is right only if the whole
    // row counts. visualRect() is in viewport coordinates, hence the click goes to the viewport.
    const QRect r = m_grid->visualRect(m_grid->model()->index(row, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, r.center());
}

void TestMultiSelectGrid::clicks_data()
{
    // Column names and types must match the QFETCH lines in clicks().
    QTest::addColumn<bool>("autoUnselect");
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<QList<int>>("selected");
    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("auto: a click replaces") << true << QList<Click>{{1, none}, {3, none}} << QList<int>{3};
    QTest::newRow("auto: ctrl+click adds")
        << true << QList<Click>{{1, none}, {3, Qt::ControlModifier}} << QList<int>{1, 3};
    QTest::newRow("auto: shift+click takes the range")
        << true << QList<Click>{{1, none}, {3, Qt::ShiftModifier}} << QList<int>{1, 2, 3};
    // Row 4 is clicked before row 1, yet {1, 4} is expected: selectedRows() has to be ascending,
    // whatever the click order.
    QTest::newRow("off: clicks add") << false << QList<Click>{{4, none}, {1, none}} << QList<int>{1, 4};
    QTest::newRow("off: a second click takes the row out")
        << false << QList<Click>{{1, none}, {3, none}, {1, none}, {5, none}} << QList<int>{3, 5};
    QTest::newRow("off: shift+click takes the range")
        << false << QList<Click>{{0, none}, {2, Qt::ShiftModifier}} << QList<int>{0, 1, 2};
}

void TestMultiSelectGrid::clicks()
{
    QFETCH(bool, autoUnselect);
    QFETCH(QList<Click>, clicks);
    QFETCH(QList<int>, selected);
    m_grid->setAutoUnselect(autoUnselect);
    // Attached after the mode is set, so only signals caused by the clicks are recorded.
    QSignalSpy spy(m_grid, &MultiSelectGrid::countersChanged);
    for (const Click &c : clicks)
        click(c.row, c.modifiers);
    QCOMPARE(m_grid->selectedRows(), selected);
    QCOMPARE(m_grid->selectedCount(), selected.size());
    QCOMPARE(m_grid->selectedSum(), weightOf(selected));
    // The last signal carries what the grid shows.
    QVERIFY(!spy.isEmpty());
    // Only the last signal is compared; how many a click sends is left open here.
    QCOMPARE(spy.last().at(0).toInt(), int(selected.size()));
    QCOMPARE(spy.last().at(1).toDouble(), weightOf(selected));
    // Whole rows are selected.
    for (int row : selected)
        QVERIFY(m_grid->selectionModel()->isRowSelected(row, {}));
}

void TestMultiSelectGrid::selectAllAndClear()
{
    QSignalSpy spy(m_grid, &MultiSelectGrid::countersChanged);
    m_grid->selectAll();
    QCOMPARE(m_grid->selectedRows(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // One signal for the whole selection, not one per row.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 6);
    // 210 + 6 × 0.25 = 211.5.
    QCOMPARE(spy.last().at(1).toDouble(), weightOf({0, 1, 2, 3, 4, 5}));
    m_grid->clearSelection();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(1).toDouble(), 0.0);
    QVERIFY(m_grid->selectedRows().isEmpty());

    // Without auto-unselect, select all then a click takes one row out.
    m_grid->setAutoUnselect(false);
    m_grid->selectAll();
    click(2);
    QCOMPARE(m_grid->selectedRows(), (QList<int>{0, 1, 3, 4, 5}));
    // 211.5 less the 30.25 of row 2 leaves 181.25.
    QCOMPARE(m_grid->selectedSum(), weightOf({0, 1, 3, 4, 5}));

    // Select all on an empty list selects nothing and says so.
    fill(*m_model, 0);
    m_grid->selectAll();
    QCOMPARE(m_grid->selectedCount(), 0);
    QCOMPARE(m_grid->selectedSum(), 0.0);
}

void TestMultiSelectGrid::countersFollowTheModel()
{
    m_grid->setAutoUnselect(false);
    click(1);
    click(4);
    QCOMPARE(m_grid->selectedCount(), 2);

    // A selected row removed: the counters drop it.
    QSignalSpy spy(m_grid, &MultiSelectGrid::countersChanged);
    m_model->removeRow(1);
    // Removing row 1 moves the selected row 4 up to row 3.
    QCOMPARE(m_grid->selectedRows(), (QList<int>{3}));
    // The moved item keeps the weight it was filled with, 50.25, so the expected value still uses
    // index 4.
    QCOMPARE(m_grid->selectedSum(), weightOf({4}));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(1).toDouble(), weightOf({4}));

    // A selected row's weight changes: the sum follows.
    m_model->item(3, 0)->setData(1.5, WeightRole);
    QCOMPARE(m_grid->selectedSum(), 1.5);
    // The last signal carried 50.25 before, so 1.5 proves that the data change sent its own.
    QCOMPARE(spy.last().at(1).toDouble(), 1.5);

    // A reset (new rows) clears the selection and the counters.
    spy.clear();
    fill(*m_model, 6);
    QCOMPARE(m_grid->selectedCount(), 0);
    QCOMPARE(m_grid->selectedSum(), 0.0);
    // fill() resets the model and then appends six rows; only the reset may signal, as the new
    // rows leave the counters at zero.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 0);

    // A new model starts with nothing selected.
    click(0);
    QStandardItemModel other;
    fill(other, 3);
    m_grid->setModel(&other);
    QCOMPARE(m_grid->selectedCount(), 0);
    click(2);
    QCOMPARE(m_grid->selectedSum(), weightOf({2}));
    // Changes of the old model no longer reach the counters.
    m_model->removeRows(0, 2);
    QCOMPARE(m_grid->selectedSum(), weightOf({2}));
    // `other` is destroyed at the end of this function while the grid lives on until cleanup(), so
    // the grid gets its first model back.
    m_grid->setModel(m_model);
}

void TestMultiSelectGrid::keyboard()
{
    // The same steps must give the same results in both modes.
    for (bool autoUnselect : {true, false}) {
        m_grid->setAutoUnselect(autoUnselect);
        m_grid->clearSelection();
        // Needed on the second pass, as the first one ends with the focus in m_next.
        m_grid->setFocus();
        m_grid->setCurrentIndex(m_model->index(0, 0));
        // Setting the current index through the view can also select it, so the selection is
        // cleared once more.
        m_grid->clearSelection();
        // Moving does not select; Space toggles the current row.
        QTest::keyClick(m_grid, Qt::Key_Down);
        QTest::keyClick(m_grid, Qt::Key_Down);
        QCOMPARE(m_grid->currentIndex().row(), 2);
        QVERIFY(m_grid->selectedRows().isEmpty());
        QTest::keyClick(m_grid, Qt::Key_Space);
        QTest::keyClick(m_grid, Qt::Key_Up);
        QTest::keyClick(m_grid, Qt::Key_Space);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{1, 2}));
        QCOMPARE(m_grid->selectedSum(), weightOf({1, 2}));
        // The current row is still 1, so this Space takes it out again and leaves row 2.
        QTest::keyClick(m_grid, Qt::Key_Space);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{2}));
        // Shift with a moving key adds the rows passed over, the one left included; the rest stay.
        m_grid->selectionModel()->setCurrentIndex(m_model->index(3, 0), QItemSelectionModel::NoUpdate);
        // NoUpdate above moved the current row to 3 without selecting it. Shift+Down then adds 3
        // and 4 to the selected row 2.
        QTest::keyClick(m_grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(m_grid->currentIndex().row(), 4);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{2, 3, 4}));
        // Runs from row 4 up to row 0, which adds 0 and 1 to the rows already selected.
        QTest::keyClick(m_grid, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(m_grid->currentIndex().row(), 0);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(m_grid->selectedSum(), weightOf({0, 1, 2, 3, 4}));
        // Space still takes one row out.
        QTest::keyClick(m_grid, Qt::Key_Down);
        // Down went from row 0 to row 1 without changing the selection, so Space removes row 1.
        QTest::keyClick(m_grid, Qt::Key_Space);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{0, 2, 3, 4}));
        m_grid->clearSelection();
        m_grid->toggleRow(2);
        // The current row is put apart from the selected row 2, so a Tab that selected or toggled
        // a cell would show in the checks below.
        m_grid->selectionModel()->setCurrentIndex(m_model->index(1, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{2}));
        // Tab leaves the grid instead of walking its cells.
        QTest::keyClick(m_grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_next);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{2}));
    }
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestMultiSelectGrid)
#include "test_multi_select_grid.moc"
