// The printing dialog's sort clause and line filter: the clause built from the sort lists, and the lines
// a filter selects from a real database on both engines.
#include "TestDatabases.h"

#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "printing/LinePrintFilter.h"
#include "printing/TicketQuery.h"

#include <QTest>

using namespace Qt::StringLiterals;
using printing::LineColumn;
using printing::LineFilter;

namespace {

// -1 stands for the dashes.
QList<std::optional<LineColumn>> lists(const QList<int> &columns)
{
    // The position in the input is the number of the sort list, so an empty list stays as an empty
    // entry instead of closing the gap. {Length, -1, Weight} becomes a column, a nullopt and a
    // column.
    QList<std::optional<LineColumn>> out;
    for (int c : columns)
        out << (c < 0 ? std::nullopt : std::optional<LineColumn>(LineColumn(c)));
    return out;
}

constexpr int None = -1;

// The lines are told apart by their amounts.
QList<int> amounts(const QList<printing::TicketRow> &rows)
{
    // The rows keep their loaded order, so comparing this list checks both which lines were
    // selected and how they were sorted. That needs a different amount for each line a test
    // inserts.
    QList<int> out;
    for (const auto &r : rows)
        out << int(r.amount);
    return out;
}

} // namespace

// Qt Test runs each slot once per row of the matching _data slot. The clause and choice tests need
// no database, while filtersOnDatabase builds a new scratch database for each engine row.
class TestLinePrintFilter : public QObject
{
    Q_OBJECT

private slots:
    void sortClause_data();
    void sortClause();
    void choices();
    void filtersOnDatabase_data() { testing::addEngineRows(); }
    void filtersOnDatabase();
};

void TestLinePrintFilter::sortClause_data()
{
    // QFETCH looks a column up by name and type, so both must match the fetches in sortClause().
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("clause");
    // The columns are held as int so that they can share a list with None, which is no LineColumn
    // value.
    const int serial = int(LineColumn::Serial), package = int(LineColumn::Package),
              length = int(LineColumn::Length), weight = int(LineColumn::Weight),
              itemCode = int(LineColumn::ItemCode), remarks = int(LineColumn::Remarks);
    // The serial column sorts by the line's key, OrdrItemsKey.
    QTest::newRow("first only") << QList<int>{serial, None, None, None, None} << u" ORDER BY OrdrItemsKey"_s;
    QTest::newRow("item code in list 4")
        << QList<int>{package, None, None, itemCode, None} << u" ORDER BY PackgNum, ItemCode"_s;
    // Of the names in these expected clauses, only Length is in double quotes, and the empty list
    // between the two columns leaves no stray comma.
    QTest::newRow("dashes between add nothing")
        << QList<int>{length, None, weight, None, None} << u" ORDER BY \"Length\", Weight"_s;
    QTest::newRow("remarks in list 2")
        << QList<int>{weight, remarks, None, None, None} << u" ORDER BY Weight, ItemsMemo"_s;
    QTest::newRow("all five") << QList<int>{itemCode, package, int(LineColumn::Shape),
                                            int(LineColumn::Amount), int(LineColumn::WeighingDoc)}
                              << u" ORDER BY ItemCode, PackgNum, ShapeNum, Amount, WKey"_s;
    // An empty first list switches sorting off altogether: the package in list 2 is ignored and
    // the clause is empty.
    QTest::newRow("no first column") << QList<int>{None, package, None, None, None} << QString();
}

void TestLinePrintFilter::sortClause()
{
    QFETCH(QList<int>, columns);
    QFETCH(QString, clause);
    QCOMPARE(db::sortClause(lists(columns)), clause);
}

void TestLinePrintFilter::choices()
{
    // Every column has its own name.
    QSet<QString> names;
    // Two columns with the same SQL name would collapse into one set entry and make the set
    // smaller than the column count.
    for (int i = 0; i < printing::LineColumnCount; ++i)
        names << db::lineColumnSql(LineColumn(i));
    QCOMPARE(names.size(), printing::LineColumnCount);

    // Lists are counted from 0. The first two offer the same 11 columns; the last three offer one
    // fewer, without the remarks.
    QCOMPARE(printing::sortChoices(0).size(), 11);
    QCOMPARE(printing::sortChoices(1), printing::sortChoices(0));
    for (int list = 2; list < 5; ++list) {
        QCOMPARE(printing::sortChoices(list).size(), 10);
        QVERIFY(!printing::sortChoices(list).contains(LineColumn::Remarks));
        QVERIFY(printing::sortChoices(list).contains(LineColumn::ItemCode));
    }
    // The filter's choices differ from those of the later sort lists: remarks can be filtered on,
    // the item code cannot.
    QCOMPARE(printing::filterChoices().size(), 10);
    QVERIFY(!printing::filterChoices().contains(LineColumn::ItemCode));
    QVERIFY(printing::filterChoices().contains(LineColumn::Remarks));
}

void TestLinePrintFilter::filtersOnDatabase()
{
    QFETCH(int, engine);
    // The scratch database is declared before the connection, so the connection is destroyed first
    // when the test ends.
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    // One header inserted twice gives two orders that differ only by key, so only the order
    // condition can keep the stranger's line out.
    h.orderDate = QDate(2026, 3, 14);
    const qint64 order = orders.insert(h);
    const qint64 other = orders.insert(h);

    // The rows below are brace-initialised by position, so the order of these fields must match
    // them. A wKey of -1 marks a line that is in no loading document.
    struct Row
    {
        int amount, package;
        QString code, memo;
        int colour;
        qint64 wKey;
        int status;
        double length;
    };
    const QList<Row> rows{
        {1, 1, u"י"_s, QString(), 0, -1, 0, 6},   {2, 2, u"כ"_s, u"קומה 2'"_s, 3, 5, 1, 12},
        {3, 3, u"ח?"_s, u"x"_s, 3, -1, 0, 4},     {4, 7, u"חכ"_s, QString(), 0, 5, 2, 8},
        {5, 1, u"ח"_s, u"קומה 2"_s, 0, -1, 4, 6},
    };
    for (const Row &s : rows) {
        db::OrderLine l;
        l.orderNum = order;
        l.itemKey = 12;
        l.diameter = 12;
        l.amount = s.amount;
        l.packgNum = s.package;
        l.shapeType = s.code;
        l.itemsMemo = s.memo;
        l.cartColor = s.colour;
        l.wKey = s.wKey;
        l.cFlag = s.status;
        l.length = s.length;
        l.weight = s.amount * s.length;
        // Item codes run against the entry order, from C5 for amount 1 down to C1 for amount 5, so
        // a sort by item code can't be mistaken for the order of entry.
        l.itemCode = u"C"_s + QString::number(6 - s.amount);
        orders.insertLine(l);
    }
    // Another order's line that matches every filter below: never selected.
    db::OrderLine stranger;
    stranger.orderNum = other;
    stranger.amount = 99;
    stranger.packgNum = 1;
    stranger.shapeType = u"ח?"_s;
    stranger.itemsMemo = u"קומה 2'"_s;
    stranger.cartColor = 3;
    stranger.length = 6;
    orders.insertLine(stranger);

    // Only the switch and the column are set here; the caller still has to fill in the remark,
    // process code or range that belongs to the column.
    auto advanced = [](LineColumn column) {
        LineFilter f;
        f.advanced = true;
        f.column = column;
        return f;
    };
    struct Case
    {
        const char *name;
        LineFilter filter;
        QList<int> lines;
    };
    QList<Case> cases;
    // A default filter must restrict nothing: the expected lines have statuses 0, 1, 2 and 4 and
    // packages up to 7.
    cases.append({"all packages", LineFilter(), {1, 2, 3, 4, 5}});
    LineFilter f;
    f.fromPackage = 2;
    f.toPackage = 3;
    cases.append({"packages 2 to 3", f, {2, 3}});
    f = LineFilter();
    f.status = 0; // the status list's second item
    cases.append({"status new", f, {1, 3}});
    f.colour = 3;
    cases.append({"status new and colour 3", f, {3}});
    f = LineFilter();
    f.colour = 3;
    cases.append({"colour 3", f, {2, 3}});
    f = LineFilter();
    f.weighing = printing::WeighingFilter::InDocument;
    cases.append({"with loading document", f, {2, 4}});
    f.weighing = printing::WeighingFilter::NotInDocument;
    cases.append({"without loading document", f, {1, 3, 5}});
    f = advanced(LineColumn::Remarks);
    f.remark = u"קומה 2'"_s;
    cases.append({"remark with an apostrophe", f, {2}});
    f = advanced(LineColumn::Process);
    f.processCode = u"ח?"_s;
    cases.append({"process ח? is no pattern", f, {3}});
    f.processCode = u"ח"_s;
    cases.append({"process ח", f, {5}});
    // Filtering by process with an empty code selects no line, rather than dropping the condition.
    f.processCode.clear();
    cases.append({"no process chosen", f, {}});
    f = advanced(LineColumn::Length);
    f.rangeFrom = 5;
    f.rangeTo = 8;
    cases.append({"length 5 to 8", f, {1, 4, 5}});
    f = advanced(LineColumn::Amount);
    f.rangeFrom = 2;
    f.rangeTo = 3;
    f.fromPackage = 3; // the package range no longer counts
    f.toPackage = 3;
    cases.append({"amount 2 to 3 replaces the packages", f, {2, 3}});
    f = LineFilter();
    f.weighingDoc = 5;
    f.toPackage = 0;
    f.weighing = printing::WeighingFilter::NotInDocument;
    cases.append({"one loading document", f, {2, 4}});

    for (const Case &c : cases) {
        printing::TicketSelection sel;
        sel.orderKey = order;
        sel.filter = c.filter;
        QVERIFY2(amounts(printing::loadTicketRows(*db, sel)) == c.lines, c.name);
        // No two of the five lines are alike, so grouping has nothing to merge and must give the
        // same list in the same order.
        sel.grouped = true;
        QList<int> grouped = amounts(printing::loadTicketRows(*db, sel));
        QVERIFY2(grouped == c.lines, c.name);
    }

    // The sort lists order the lines; equal keys keep the line order.
    printing::TicketSelection sel;
    sel.orderKey = order;
    sel.sort = lists({int(LineColumn::Length), None, None, None, None});
    QCOMPARE(amounts(printing::loadTicketRows(*db, sel)), (QList<int>{3, 1, 5, 4, 2}));
    sel.sort = lists({int(LineColumn::Package), None, None, int(LineColumn::ItemCode), None});
    QCOMPARE(amounts(printing::loadTicketRows(*db, sel)), (QList<int>{5, 1, 2, 3, 4}));
    sel.sort = lists({int(LineColumn::WeighingDoc), int(LineColumn::Remarks), None, None, None});
    const auto byDoc = amounts(printing::loadTicketRows(*db, sel));
    // The first three lines have key -1. Their order is not compared, as it can depend on how an
    // engine collates blank, Latin and Hebrew remarks.
    QCOMPARE(byDoc.mid(3), (QList<int>{4, 2})); // blank remark before "קומה 2'"
}

QTEST_GUILESS_MAIN(TestLinePrintFilter)
#include "test_line_print_filter.moc"
