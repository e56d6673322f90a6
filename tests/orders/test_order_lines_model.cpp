/*
 * Checks the model behind the order line grids through its public interface, with no database or
 * window. The text rules are tested by calling the static formatter directly; the other tests fill
 * a model with setLines and then read roles and headers as a view would. Qt Test runs each `_data`
 * slot before its namesake, which then runs once per row and fetches the columns by name. Every
 * test builds its own model, so nothing carries over between them.
 */
#include "orders/OrderLinesModel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using orders::LineColumn;
using orders::OrderLinesModel;

class TestOrderLinesModel : public QObject
{
    Q_OBJECT

private slots:
    void displayRules_data();
    void displayRules();
    void colours();
    void resetAndKeys();
    void ownTitles();
    void numbersAtTheRight_data();
    void numbersAtTheRight();
};

namespace {

// Where a grid laid out in `direction` puts a cell's text: a view mirrors left and right in a
// right-to-left layout unless the alignment is absolute; no alignment is the leading side.
bool atTheRight(const QVariant &alignment, Qt::LayoutDirection direction)
{
    // An unset alignment becomes AlignLeft, which is relative: in a right-to-left layout it falls
    // through to the last return and counts as right.
    const auto a = Qt::Alignment(alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft));
    const bool right = a.testFlag(Qt::AlignRight);
    // Absolute flags and left-to-right layouts are taken literally, with no mirroring.
    if (a.testFlag(Qt::AlignAbsolute) || direction == Qt::LeftToRight)
        return right;
    return a.testFlag(Qt::AlignLeft);
}

} // namespace

void TestOrderLinesModel::displayRules_data()
{
    QTest::addColumn<int>("column");
    // One double carries the input for every column; displayRules casts it to the type of the
    // field it fills.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");

    // Rows count from zero, so row 11 shows 12; the value is not used here.
    QTest::newRow("line number is the position") << int(LineColumn::LineNum) << 0.0 << 11 << u"12"_s;
    QTest::newRow("length 0 is blank") << int(LineColumn::Length) << 0.0 << 0 << QString();
    QTest::newRow("length two decimals") << int(LineColumn::Length) << 12.5 << 0 << u"12.50"_s;
    QTest::newRow("diameter two digits") << int(LineColumn::Diameter) << 8.0 << 0 << u"08"_s;
    // A half goes up: 1234.5 gives 1235, where rounding half to even would give 1234.
    QTest::newRow("weight whole kilograms") << int(LineColumn::Weight) << 1234.5 << 0 << u"1235"_s;
    QTest::newRow("package 0 is blank") << int(LineColumn::PackgNum) << 0.0 << 0 << QString();
    QTest::newRow("package") << int(LineColumn::PackgNum) << 3.0 << 0 << u"3"_s;
    // The blank marker here is -1, unlike length and package, where 0 is blank.
    QTest::newRow("no loading document is blank") << int(LineColumn::WKey) << -1.0 << 0 << QString();
    QTest::newRow("loading document") << int(LineColumn::WKey) << 17.0 << 0 << u"17"_s;
    QTest::newRow("status name") << int(LineColumn::CFlag) << 4.0 << 0 << u"Closed"_s;
}

void TestOrderLinesModel::displayRules()
{
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(int, row);
    QFETCH(QString, shown);

    db::OrderLine line;
    // Only the field under test is set and the rest keep their defaults. LineNum lands in the
    // default branch because its text depends on the row alone.
    switch (LineColumn(column)) {
    case LineColumn::Length:
        line.length = value;
        break;
    case LineColumn::Diameter:
        line.diameter = int(value);
        break;
    case LineColumn::Weight:
        line.weight = value;
        break;
    case LineColumn::PackgNum:
        line.packgNum = int(value);
        break;
    case LineColumn::WKey:
        line.wKey = qint64(value);
        break;
    case LineColumn::CFlag:
        line.cFlag = int(value);
        break;
    default:
        break;
    }
    QCOMPARE(OrderLinesModel::displayText(line, LineColumn(column), row), shown);
}

void TestOrderLinesModel::colours()
{
    OrderLinesModel model(OrderLinesModel::orderFormColumns());
    db::OrderLine fixed;
    fixed.canWeightBlns = 0;
    fixed.cartColor = 3;
    db::OrderLine plain;
    model.setLines({fixed, plain});
    const int weight = model.columnOf(LineColumn::Weight);
    const int shape = model.columnOf(LineColumn::ShapeNum);
    QCOMPARE(model.index(0, weight).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // An invalid variant leaves the text colour to the view, so an ordinary line must return
    // nothing rather than black.
    QVERIFY(!model.index(1, weight).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model.index(0, shape).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QVERIFY(!model.index(1, shape).data(Qt::ForegroundRole).isValid());
}

void TestOrderLinesModel::resetAndKeys()
{
    OrderLinesModel model(OrderLinesModel::copyColumns());
    // Attached before the first setLines so that it watches both the fill and the emptying; a
    // broken model rule then fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<db::OrderLine> lines(3);
    // The keys are deliberately unsorted: key 20 sits in row 2, while a lookup by sorted position
    // would give 1.
    lines[0].ordrItemsKey = 30;
    lines[1].ordrItemsKey = 10;
    lines[2].ordrItemsKey = 20;
    lines[2].weight = 7.25;
    model.setLines(lines);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 11);
    QCOMPARE(model.rowOfKey(20), 2);
    QCOMPARE(model.rowOfKey(99), -1);
    // Read from column 0 to show that the role gives the line's weight outside the weight column
    // too.
    QCOMPARE(model.index(2, 0).data(OrderLinesModel::WeightRole).toDouble(), 7.25);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"No."_s);
    model.setLines({});
    QCOMPARE(model.rowCount(), 0);
}

void TestOrderLinesModel::ownTitles()
{
    OrderLinesModel model(OrderLinesModel::copyColumns());
    OrderLinesModel shared(OrderLinesModel::copyColumns());
    // The spy has to exist before the titles change, or the signal would be missed.
    QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
    const int pkg = model.columnOf(LineColumn::PackgNum);
    const int weight = model.columnOf(LineColumn::Weight);
    model.setColumnTitles({{LineColumn::PackgNum, u"Package"_s}});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(model.headerData(pkg, Qt::Horizontal).toString(), u"Package"_s);
    // Columns not named keep the shared title; other grids keep theirs.
    QCOMPARE(model.headerData(weight, Qt::Horizontal).toString(),
             OrderLinesModel::columnTitle(LineColumn::Weight));
    QCOMPARE(shared.headerData(pkg, Qt::Horizontal).toString(),
             OrderLinesModel::columnTitle(LineColumn::PackgNum));
    // An empty set of titles drops the earlier override and brings the shared title back.
    model.setColumnTitles({});
    QCOMPARE(model.headerData(pkg, Qt::Horizontal).toString(),
             OrderLinesModel::columnTitle(LineColumn::PackgNum));
}

void TestOrderLinesModel::numbersAtTheRight_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("English") << int(Qt::LeftToRight);
    QTest::newRow("Hebrew and Arabic") << int(Qt::RightToLeft);
}

void TestOrderLinesModel::numbersAtTheRight()
{
    QFETCH(int, direction);
    OrderLinesModel model(OrderLinesModel::orderFormColumns());
    db::OrderLine line;
    line.length = 2.4;
    line.amount = 12;
    line.weight = 30;
    line.packgNum = 2;
    line.wKey = 5;
    model.setLines({line});
    for (const LineColumn c :
         {LineColumn::LineNum, LineColumn::Length, LineColumn::Amount, LineColumn::ShapeNum,
          LineColumn::Weight, LineColumn::PackgNum, LineColumn::WKey}) {
        const QModelIndex cell = model.index(0, model.columnOf(c));
        QVERIFY2(atTheRight(cell.data(Qt::TextAlignmentRole), Qt::LayoutDirection(direction)),
                 qPrintable(model.headerData(cell.column(), Qt::Horizontal).toString()));
    }
    // Remarks start where the language starts its lines.
    const QModelIndex memo = model.index(0, model.columnOf(LineColumn::ItemsMemo));
    // Expected false for left-to-right and true for right-to-left, so an absolute alignment on
    // this column would fail one of the two rows.
    QCOMPARE(atTheRight(memo.data(Qt::TextAlignmentRole), Qt::LayoutDirection(direction)),
             direction == Qt::RightToLeft);
}

// Runs with a QCoreApplication only. QColor is a plain value and works there, but a test that
// creates widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestOrderLinesModel)
#include "test_order_lines_model.moc"
