// Loading documents on both engines: the real weight spread over the balanceable lines, the refusals
// that must leave everything as it was (a line taken meanwhile, a real weight below the fixed weight),
// the status change, splitting a line, and deleting a document from the order form.
#include "TestDatabases.h"

#include "base/ValueBounds.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "orders/OrderEditor.h"
#include "orders/WeighingDocuments.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using orders::WeighingDocuments;
using orders::WeighingError;
using Reason = orders::WeighingError::Reason;
using Bounds = base::ValueBounds;

// Runs the weighing operations against real databases and reads the rows back to see what was
// written. Tests that need data create their own scratch database and schema, add orders and lines
// through the helpers, call WeighingDocuments or OrderEditor, and compare through OrderRepository.
// Refusals arrive as WeighingError; those tests take a snapshot first and expect the same rows
// afterwards, with no transaction left open. Engine rows added in initTestCase_data repeat the
// test functions for each engine.
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Inserts an order without lines and returns its key. Two calls give orders with the same header
// data, told apart by key alone.
qint64 makeOrder(db::Database &db)
{
    db::OrderHeader h;
    h.orderDate = QDate(2026, 5, 3);
    h.cstmrKey = 1;
    h.cstmrName = u"אלון בנייה"_s;
    return db::OrderRepository(db).insert(h);
}

// Adds a line whose listed and real weight start out equal. The weight is for the whole line, not
// per piece: 50 with an amount of 5 means 10 each. A canWeightBlns of 1 lets the line take a share
// of the weighed difference; 0 keeps its weight fixed.
qint64 addLine(db::Database &db, qint64 order, double weight, int canWeightBlns, double amount = 5,
               int package = 1)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = 6;
    l.amount = amount;
    l.weight = weight;
    l.realWeight = weight;
    l.canWeightBlns = canWeightBlns;
    l.packgNum = package;
    l.itemsMemo = u"קומה 2"_s;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    l.cartColor = 3;
    return db::OrderRepository(db).insertLine(l);
}

// Counts documents across all orders, so a refusal that left a WeighingTbl row behind would show
// up.
qint64 documentCount(db::Database &db)
{
    return db::Query::scalar(db, u"SELECT COUNT(*) FROM WeighingTbl"_s).toLongLong();
}

} // namespace

class TestWeighing : public QObject
{
    Q_OBJECT

private slots:
    // Rows added here are global data in Qt Test: they combine with each function's own rows, and
    // currentEngine picks the engine for the running combination.
    void initTestCase_data() { testing::addEngineRows(); }
    void create_data();
    void create();
    void refusesLineNotFree_data();
    void refusesLineNotFree();
    void changeStatus();
    void splitRefusal_data();
    void splitRefusal();
    void split();
    void deleteDocumentFromOrderForm();
};

// The expected weights follow from taking the fixed weight off the real weight and sharing the
// rest in proportion. At 470 with 50 fixed, 420 is spread over 400 listed, a factor of 1.05, so
// 100 becomes 105 and 300 becomes 315. With nothing left after the fixed weight, the balanceable
// line goes to 0. Fixed lines alone accept a small difference, 80.4 listed against 80 weighed, but
// not 80 against 95.
void TestWeighing::create_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QList<int>>("balanceable");
    QTest::addColumn<double>("realWeight");
    QTest::addColumn<QList<double>>("expected"); // empty: refused
    QTest::addColumn<int>("reason");

    // An empty expected list marks a refusal. The reason is read only then, so NoLines in the
    // accepted cases is just a filler. The upper bound itself is accepted and one above it is
    // refused.
    const struct
    {
        const char *name;
        QList<double> weights;
        QList<int> balanceable;
        double real;
        QList<double> expected;
        Reason reason;
    } cases[] = {
        {"100+300 balanced, 50 fixed, at 470",
         {100, 300, 50},
         {1, 1, 0},
         470,
         {105, 315, 50},
         Reason::NoLines},
        {"lighter than listed", {100, 300}, {1, 1}, 200, {50, 150}, Reason::NoLines},
        {"real weight equal to the fixed one", {100, 50}, {1, 0}, 50, {0, 50}, Reason::NoLines},
        {"only fixed lines, their own weight", {50.4, 30}, {0, 0}, 80, {50.4, 30}, Reason::NoLines},
        {"only fixed lines, another weight", {50, 30}, {0, 0}, 95, {}, Reason::BadWeight},
        {"below the fixed weight", {100, 50}, {1, 0}, 40, {}, Reason::BelowFixed},
        {"zero", {100}, {1}, 0, {}, Reason::BadWeight},
        {"negative", {100}, {1}, -5, {}, Reason::BadWeight},
        // A weight no scale gives: refused before it turns the totals into nonsense (or infinity).
        {"the largest a document takes",
         {100},
         {1},
         Bounds::RealWeight.high,
         {Bounds::RealWeight.high},
         Reason::NoLines},
        {"above the largest", {100}, {1}, Bounds::RealWeight.high + 1, {}, Reason::BadWeight},
        {"1e308", {100}, {1}, 1e308, {}, Reason::BadWeight},
        {"infinite", {100}, {1}, std::numeric_limits<double>::infinity(), {}, Reason::BadWeight},
        {"not a number", {100}, {1}, std::numeric_limits<double>::quiet_NaN(), {}, Reason::BadWeight},
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << c.weights << c.balanceable << c.real << c.expected << int(c.reason);
}

void TestWeighing::create()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<int>, balanceable);
    QFETCH(double, realWeight);
    QFETCH(QList<double>, expected);
    QFETCH(int, reason);

    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    QList<qint64> keys;
    // Keys are collected in the order of the weights, so index i means the same line in weights,
    // keys and expected.
    for (int i = 0; i < weights.size(); ++i)
        keys << addLine(*db, order, weights[i], balanceable[i]);
    // A line of the order that is not selected keeps everything, and counts in the total.
    const qint64 other = addLine(*db, order, 7.3, 1);
    db::OrderRepository repo(*db);
    // Stores the order's totals from its lines before the document is made.
    repo.RefreshOrderTotals(order);
    const auto before = repo.lines(order);

    WeighingDocuments docs(*db);
    if (expected.isEmpty()) {
        try {
            // QFAIL is reached only if create returns normally. An exception of another type is
            // not caught here and fails the test as well.
            docs.create({order, keys, realWeight, 4, 3, QDate(2026, 5, 4)});
            QFAIL("not refused");
        } catch (const WeighingError &e) {
            QCOMPARE(int(e.reason()), reason);
            QVERIFY(!e.message().isEmpty());
        }
        QVERIFY(!db->inTransaction());
        // Compares whole lines, the unselected one included, so a partly written selection would
        // be noticed.
        QCOMPARE(repo.lines(order), before);
        QCOMPARE(documentCount(*db), 0);
        return;
    }

    // The 4 ends up as the status (cFlag) of each selected line, and the 3 as the worker on the
    // document row, as the checks below show.
    const orders::CreatedDocument doc = docs.create({order, keys, realWeight, 4, 3, QDate(2026, 5, 4)});
    QVERIFY(!db->inTransaction());
    QVERIFY(doc.wKey > 0);
    const auto row = repo.loadingDocument(doc.wKey);
    QVERIFY(row);
    QCOMPARE(row->wDate, QDate(2026, 5, 4));
    QCOMPARE(row->workerNum, 3);
    double sum = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const auto l = repo.line(keys[i]);
        // Shares come from floating-point arithmetic, so they are compared within a tiny
        // tolerance. Both the listed and the real weight take the new value.
        QVERIFY(qAbs(l->weight - expected[i]) < 1e-9);
        QVERIFY(qAbs(l->realWeight - expected[i]) < 1e-9);
        QCOMPARE(l->wKey, doc.wKey);
        QCOMPARE(l->cFlag, 4);
        sum += l->weight;
    }
    // Skipped when all lines are fixed: they keep 80.4 although the scale said 80, so the sum need
    // not equal the real weight.
    if (doc.weights.balanceable > 0)
        QVERIFY(qAbs(sum - realWeight) < 1e-9);
    // The unselected line was inserted last, so this relies on lines() returning it at the end.
    QCOMPARE(repo.line(other), before.last());
    const double total = sum + 7.3;
    // The order total covers the unselected line too: 470 + 7.3 = 477.3 in the first case. It is
    // compared after the repository's own rounding, because the stored total is rounded.
    QCOMPARE(repo.find(order)->totalWeight, db::OrderRepository::roundedTotal(total));
    // The loaded total counts only lines in a document, so the 7.3 is left out.
    QVERIFY(qAbs(doc.totals.loaded - sum) < 1e-9);
    // Only the unselected line is still free for weighing.
    QCOMPARE(docs.freeLines(order, 0, 999).size(), 1);
}

// The "which" text tells the test how to spoil one line of the selection, and the reason must name
// that cause and no other.
void TestWeighing::refusesLineNotFree_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("reason");
    QTest::newRow("taken meanwhile") << u"taken"_s << int(Reason::LineTaken);
    QTest::newRow("of another order") << u"other"_s << int(Reason::OtherOrder);
    QTest::newRow("deleted meanwhile") << u"gone"_s << int(Reason::NoSuchLine);
}

// A selection with one line that is no longer free: the whole document is refused with that line's
// key in the message, whatever its place in the selection, and nothing is written.
void TestWeighing::refusesLineNotFree()
{
    QFETCH(QString, which);
    QFETCH(int, reason);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 otherOrder = makeOrder(*db);
    const qint64 a = addLine(*db, order, 100, 1);
    // The key stays the same whatever happens to the line later; for "other" the line is placed in
    // the second order from the start. Lines a and c are valid in each row.
    qint64 bad = addLine(*db, which == u"other" ? otherOrder : order, 50, 1);
    const qint64 c = addLine(*db, order, 30, 0);
    db::OrderRepository repo(*db);
    WeighingDocuments docs(*db);
    // Takes the line through a real document, which also changes its weight from 50 to 60.
    if (which == u"taken")
        docs.create({order, {bad}, 60, 4, 1, {}});
    if (which == u"gone")
        repo.removeLine(bad);
    // Taken after the line is spoiled; otherwise the setup's own document or removal would count
    // as a change made by the refused call.
    const auto before = repo.lines(order);
    const auto otherBefore = repo.lines(otherOrder);
    const qint64 documents = documentCount(*db);

    // The bad line comes second, then last. In both orders a valid line precedes it, so work
    // already done on that line must be undone.
    for (const auto &keys : {QList<qint64>{a, bad, c}, QList<qint64>{c, a, bad}}) {
        try {
            docs.create({order, keys, 200, 4, 1, {}});
            QFAIL("not refused");
        } catch (const WeighingError &e) {
            QCOMPARE(int(e.reason()), reason);
            QCOMPARE(e.lineKey(), bad);
            QVERIFY2(e.message().contains(QString::number(bad)), qPrintable(e.message()));
        }
        QVERIFY(!db->inTransaction());
        QCOMPARE(repo.lines(order), before);
        QCOMPARE(repo.lines(otherOrder), otherBefore);
        QCOMPARE(documentCount(*db), documents);
    }
    // The status change re-checks the same way.
    try {
        // Line a is valid and comes first, yet it must not keep status 2 or worker 5 once the
        // second line is refused.
        docs.changeStatus(order, {a, bad}, 2, 5);
        QFAIL("not refused");
    } catch (const WeighingError &e) {
        QCOMPARE(int(e.reason()), reason);
    }
    QCOMPARE(repo.lines(order), before);
}

void TestWeighing::changeStatus()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 a = addLine(*db, order, 100, 1);
    const qint64 b = addLine(*db, order, 50, 1);
    const qint64 c = addLine(*db, order, 30, 0);
    db::OrderRepository repo(*db);
    // A full copy, so any change to the line left out of the selection fails the comparison.
    auto expectedB = *repo.line(b);

    // Keys are given out of order and one of them twice: a repeated key is accepted and has no
    // further effect.
    WeighingDocuments(*db).changeStatus(order, {c, a, a}, 2, 9);
    for (qint64 k : {a, c}) {
        const auto l = repo.line(k);
        QCOMPARE(l->cFlag, 2);
        QCOMPARE(l->workerNum, 9);
        // A status change alone puts no line into a document, so the key stays at -1, the value
        // for "in none".
        QCOMPARE(l->wKey, -1);
    }
    QCOMPARE(*repo.line(b), expectedB);
    QCOMPARE(documentCount(*db), 0);
    // An empty selection is refused rather than passed over silently.
    QVERIFY_THROWS_EXCEPTION(WeighingError, WeighingDocuments(*db).changeStatus(order, {}, 2, 9));
}

// The number to keep must leave at least one piece on each side, so 5 pieces allow 1 to 4 and 2
// pieces allow only 1. A single piece has no valid number and gets a message of its own. An empty
// text means the split is allowed; the messages are compared character for character.
void TestWeighing::splitRefusal_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("keep");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("2 of 5") << 5.0 << qint64(2) << QString();
    QTest::newRow("4 of 5") << 5.0 << qint64(4) << QString();
    QTest::newRow("5 of 5") << 5.0 << qint64(5) << u"The amout to Split must be : 1 - 4"_s;
    QTest::newRow("0 of 5") << 5.0 << qint64(0) << u"The amout to Split must be : 1 - 4"_s;
    QTest::newRow("-1 of 5") << 5.0 << qint64(-1) << u"The amout to Split must be : 1 - 4"_s;
    QTest::newRow("1 of 1") << 1.0 << qint64(1) << u"can'nt Split amout '1' !?!?!"_s;
    QTest::newRow("1 of 2") << 2.0 << qint64(1) << QString();
}

void TestWeighing::splitRefusal()
{
    QFETCH(double, amount);
    QFETCH(qint64, keep);
    QFETCH(QString, refusal);
    // A static check on the two numbers alone, so it needs no database.
    QCOMPARE(WeighingDocuments::splitRefusal(amount, keep), refusal);
}

void TestWeighing::split()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    // Five pieces weighing 50 in package 4. The package differs from the helper's default, so a
    // split that lost it would be seen.
    const qint64 key = addLine(*db, order, 50, 0, 5, 4);
    db::OrderRepository repo(*db);
    repo.RefreshOrderTotals(order);
    const db::OrderLine before = *repo.line(key);

    // Keeps 2 pieces on the old line at 10 each, so 20 stays there and 3 pieces weighing 30 move
    // to the new line.
    const orders::SplitResult r = WeighingDocuments(*db).split(order, key, 2);
    QVERIFY(!db->inTransaction());
    QVERIFY(r.newKey > key);
    // Both lines are read back from the database and later compared with the returned result, so
    // the caller can rely on either.
    const db::OrderLine kept = *repo.line(key);
    const db::OrderLine added = *repo.line(r.newKey);
    QCOMPARE(kept.amount, 2.0);
    QCOMPARE(kept.weight, 20.0);
    QCOMPARE(kept.realWeight, 20.0);
    QCOMPARE(added.amount, 3.0);
    QCOMPARE(added.weight, 30.0);
    QCOMPARE(added.realWeight, 30.0);
    QCOMPARE(kept, r.kept);
    QCOMPARE(added, r.added);
    // Every other field goes with the new line.
    db::OrderLine expected = before;
    // Starts from the line before the split and changes only the key, amount and weights; any
    // other field that differs fails the comparison.
    expected.ordrItemsKey = r.newKey;
    expected.amount = 3;
    expected.weight = expected.realWeight = 30;
    QCOMPARE(added, expected);
    QCOMPARE(repo.sums(order).sum, 50.0);

    // Out of range, or a line that went into a document meanwhile: refused, nothing written.
    const auto lines = repo.lines(order);
    // The old line now has 2 pieces, so only 1 may be kept and asking for 2 again is out of range.
    QVERIFY_THROWS_EXCEPTION(WeighingError, WeighingDocuments(*db).split(order, key, 2));
    // The new line is fixed, so the real weight has to match its own 30 for the document to be
    // accepted.
    WeighingDocuments(*db).create({order, {r.newKey}, 30, 4, 1, {}});
    try {
        // Keeping 1 of 3 is within range, which leaves the document as the only ground for
        // refusal.
        WeighingDocuments(*db).split(order, r.newKey, 1);
        QFAIL("not refused");
    } catch (const WeighingError &e) {
        QCOMPARE(e.reason(), Reason::LineTaken);
    }
    // Still the two lines of the first split: neither refused call added a third.
    QCOMPARE(repo.lineCount(order), 2);
    QVERIFY(!db->inTransaction());
}

// Ctrl+Delete in the order form on a line of document 12: every line of that document, in every order,
// is in no document again and is listed for weighing; its WeighingTbl row, statuses and weights stay.
void TestWeighing::deleteDocumentFromOrderForm()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 first = makeOrder(*db);
    const qint64 second = makeOrder(*db);
    // Thirteen inserts into an empty table give keys 1 to 13, so documents 12 and 13 both exist.
    for (int i = 1; i <= 13; ++i)
        db::Query::run(*db, u"INSERT INTO WeighingTbl (WDate, WorkerNum) VALUES (:d, 2)"_s,
                       {{u"d"_s, QDate(2026, 1, i)}});
    db::OrderRepository repo(*db);
    // Puts a new line into a document by writing its key and status directly. The weight stays at
    // 10, where create would have balanced it.
    auto lineIn = [&](qint64 order, qint64 doc) {
        const qint64 k = addLine(*db, order, 10, 1);
        db::Query::run(*db, u"UPDATE OrderItems SET WKey = :doc, cFlag = 4 WHERE OrdrItemsKey = :k"_s,
                       {{u"doc"_s, doc}, {u"k"_s, k}});
        return k;
    };
    // Document 12 has lines in both orders, so clearing only one order would leave some behind.
    const QList<qint64> of12 = {lineIn(first, 12), lineIn(second, 12), lineIn(second, 12)};
    const qint64 of13 = lineIn(first, 13);
    // Both lines of the second order are taken, so none is free before the deletion.
    QCOMPARE(WeighingDocuments(*db).freeLines(second, 0, 999).size(), 0);

    orders::OrderEditor editor(*db);
    editor.open();
    QVERIFY(editor.removeLoadingDocument(12));
    for (qint64 k : of12) {
        const auto l = repo.line(k);
        QCOMPARE(l->wKey, -1);
        QCOMPARE(l->cFlag, 4);
        QCOMPARE(l->weight, 10.0);
    }
    // The line of document 13 shares an order with one of document 12, and must not be released
    // with it.
    QCOMPARE(repo.line(of13)->wKey, 13);
    QVERIFY(repo.loadingDocument(12));
    // The second order gets both its lines back; the first gets only one, as its other line is
    // still in document 13.
    QCOMPARE(WeighingDocuments(*db).freeLines(second, 0, 999).size(), 2);
    QCOMPARE(WeighingDocuments(*db).freeLines(first, 0, 999).size(), 1);
}

// No widgets are used here, so a main with only a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestWeighing)
#include "test_weighing.moc"
