// Copying order lines into another order, on both engines: the new lines' fields and weights, the
// target's total recomputed from its lines, copying into the same order, an unknown target, and a failure
// half-way that must leave nothing written and be reported.
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "orders/CopyItems.h"

#include <QTest>

using namespace Qt::StringLiterals;
using orders::CopyItems;
using orders::CopyResult;

namespace {

db::OrderHeader header(qint64 customer)
{
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrKey = customer;
    h.cstmrName = u"אלון בנייה"_s;
    return h;
}

// A line somebody has worked on: status, loading document, worker and weights that a copy must not take.
db::OrderLine workedLine(qint64 order, int item, int shape, double length, double amount, double weight)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = item;
    l.shapeNum = shape;
    l.length = length;
    l.amount = amount;
    l.weight = weight;
    l.diameter = 12;
    l.shapeInfo = u"    12  0  0\r\n"_s;
    l.shapeType = u"כ"_s;
    l.itemType = u"מ"_s;
    l.packgNum = 4;
    l.itemsMemo = u"קומה 3"_s;
    l.multiShape = 2;
    l.canWeightBlns = 0;
    l.cartColor = 5;
    l.itemCode = u"A-17"_s;
    l.itemWeight = 0.9;
    l.invNum = 31;
    l.wKey = 7;
    l.cFlag = 4;
    l.wReady = 1;
    l.workerNum = 3;
    l.realWeight = weight + 1;
    l.lineNum = true;
    return l;
}

void injectFailure(db::Database &db, const QString &when)
{
    if (db.engine() == db::Engine::SqlCipher) {
        db.execScript(u"CREATE TRIGGER injected "_s + when +
                      u" BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    } else {
        db.execScript(
            u"CREATE FUNCTION injected() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected failure'; "
            "END $$ LANGUAGE plpgsql"_s);
        db.execScript(u"CREATE TRIGGER injected "_s + when + u" EXECUTE FUNCTION injected()"_s);
    }
}

// Two orders: the source with three lines (an ordinary bar, a pile, a line of an item the catalogue no
// longer has) and a target with one line of 100 kg and its total.
struct Orders
{
    qint64 source = 0;
    qint64 target = 0;
    QList<qint64> keys;
};

Orders makeOrders(db::Database &db)
{
    db::ItemRepository(db).insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    db::ItemRepository(db).insert({14, u"ברזל 14"_s, 1.208, 14, u"מ"_s});
    db::OrderRepository repo(db);
    Orders o;
    o.source = repo.insert(header(1001));
    o.target = repo.insert(header(1002));
    // A stale stored weight: the copy takes the catalogue's.
    o.keys << repo.insertLine(workedLine(o.source, 12, 0, 6, 10, 50));
    o.keys << repo.insertLine(workedLine(o.source, 14, 666, 8, 2, 605.4075));
    o.keys << repo.insertLine(workedLine(o.source, 99, 0, 3, 5, 40));
    db::OrderLine t;
    t.orderNum = o.target;
    t.itemKey = 12;
    t.weight = 100;
    repo.insertLine(t);
    repo.RefreshOrderTotals(o.source);
    repo.RefreshOrderTotals(o.target);
    return o;
}

} // namespace

class TestCopyItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void copiesAsNewLines();
    void copyIntoTheSameOrder();
    void nothingWrittenWithoutTargetOrLines_data();
    void nothingWrittenWithoutTargetOrLines();
    void failureLeavesNothingWritten_data();
    void failureLeavesNothingWritten();
};

void TestCopyItems::copiesAsNewLines()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Orders o = makeOrders(*db);
    db::OrderRepository repo(*db);
    const auto sourceBefore = repo.lines(o.source);

    // Keys in any order: the copies follow the source's order.
    const CopyResult r = CopyItems(*db).copy(o.source, {o.keys[2], o.keys[0], o.keys[1]}, o.target);
    QCOMPARE(r.outcome, CopyResult::Outcome::Copied);
    QCOMPARE(r.copied, 3);
    QVERIFY(!db->inTransaction());

    const auto lines = repo.lines(o.target);
    QCOMPARE(lines.size(), 4);
    // Recomputed from the catalogue; the pile keeps its weight; the unknown item weighs 0.
    const QList<double> weights{6 * 10 * 0.888, 605.4075, 0};
    for (int i = 0; i < 3; ++i) {
        const db::OrderLine &copy = lines.at(i + 1);
        const db::OrderLine &from = sourceBefore.at(i);
        QVERIFY(copy.ordrItemsKey > from.ordrItemsKey);
        QCOMPARE(copy.orderNum, o.target);
        QCOMPARE(copy.weight, weights.at(i));
        // Copied fields.
        QCOMPARE(copy.itemKey, from.itemKey);
        QCOMPARE(copy.length, from.length);
        QCOMPARE(copy.amount, from.amount);
        QCOMPARE(copy.shapeNum, from.shapeNum);
        QCOMPARE(copy.diameter, from.diameter);
        QCOMPARE(copy.shapeInfo, from.shapeInfo);
        QCOMPARE(copy.shapeType, from.shapeType);
        QCOMPARE(copy.packgNum, from.packgNum);
        QCOMPARE(copy.itemsMemo, from.itemsMemo);
        QCOMPARE(copy.itemType, from.itemType);
        QCOMPARE(copy.multiShape, from.multiShape);
        QCOMPARE(copy.canWeightBlns, from.canWeightBlns);
        QCOMPARE(copy.cartColor, from.cartColor);
        QCOMPARE(copy.itemCode, from.itemCode);
        // A new line: status New, in no loading document, no worker, nothing invoiced or weighed.
        QCOMPARE(copy.cFlag, 0);
        QCOMPARE(copy.wKey, qint64(-1));
        QCOMPARE(copy.invNum, qint64(-1));
        QCOMPARE(copy.workerNum, 0);
        QCOMPARE(copy.wReady, 0.0);
        QCOMPARE(copy.itemWeight, 0.0);
        QCOMPARE(copy.realWeight, 0.0);
        QCOMPARE(copy.lineNum, false);
    }
    // The target's total is its lines' sum rounded, as every writer of it leaves it: 100 + 53.28 +
    // 605.4075 = 758.6875 → 759, not the unrounded 758.6875 added to a rounded total.
    const double added = 6 * 10 * 0.888 + 605.4075;
    QCOMPARE(r.weight, added);
    QCOMPARE(repo.find(o.target)->totalWeight, 759.0);
    QCOMPARE(repo.find(o.target)->totalWeight, repo.sums(o.target).totalWeight);
    // The source is untouched.
    QCOMPARE(repo.lines(o.source), sourceBefore);
}

void TestCopyItems::copyIntoTheSameOrder()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Orders o = makeOrders(*db);
    db::OrderRepository repo(*db);
    const double totalBefore = repo.find(o.source)->totalWeight;

    const CopyResult r = CopyItems(*db).copy(o.source, {o.keys[0], o.keys[1]}, o.source);
    QCOMPARE(r.copied, 2);
    const auto lines = repo.lines(o.source);
    // Each chosen line appended once, after the existing ones.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(3).itemKey, 12);
    QCOMPARE(lines.at(4).shapeNum, 666);
    QCOMPARE(lines.at(3).weight, 6 * 10 * 0.888);
    // 695.4075 + 53.28 + 605.4075 = 1354.095: recomputed from the lines, rounded.
    QCOMPARE(totalBefore, 695.0);
    QCOMPARE(repo.find(o.source)->totalWeight, 1354.0);
}

void TestCopyItems::nothingWrittenWithoutTargetOrLines_data()
{
    QTest::addColumn<int>("target"); // 0: order 0, 1: an unknown order, 2: the target
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<int>("outcome");
    QTest::newRow("order 0") << 0 << true << int(CopyResult::Outcome::NoSuchTarget);
    QTest::newRow("unknown order") << 1 << true << int(CopyResult::Outcome::NoSuchTarget);
    QTest::newRow("no lines chosen") << 2 << false << int(CopyResult::Outcome::NothingSelected);
}

void TestCopyItems::nothingWrittenWithoutTargetOrLines()
{
    QFETCH(int, target);
    QFETCH(bool, withLines);
    QFETCH(int, outcome);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Orders o = makeOrders(*db);
    db::OrderRepository repo(*db);
    const auto targetLines = repo.lines(o.target);
    const auto targetHeader = repo.find(o.target);
    const qint64 targetKey = target == 0 ? 0 : target == 1 ? o.target + 50 : o.target;

    const CopyResult r = CopyItems(*db).copy(o.source, withLines ? o.keys : QList<qint64>{}, targetKey);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.copied, 0);
    QVERIFY(!db->inTransaction());
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems"_s).toInt(), 4);
    QCOMPARE(repo.lines(o.target), targetLines);
    QCOMPARE(repo.find(o.target), targetHeader);
}

void TestCopyItems::failureLeavesNothingWritten_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("second line cannot be written") << u"insert"_s;
    QTest::newRow("total cannot be written") << u"total"_s;
    QTest::newRow("a chosen line is gone") << u"gone"_s;
}

void TestCopyItems::failureLeavesNothingWritten()
{
    QFETCH(QString, failure);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Orders o = makeOrders(*db);
    db::OrderRepository repo(*db);
    const auto targetLines = repo.lines(o.target);
    const auto targetHeader = repo.find(o.target);
    const bool sqlite = db->engine() == db::Engine::SqlCipher;

    QList<qint64> keys = o.keys;
    if (failure == u"insert") {
        // The first line is written, the pile after it fails.
        injectFailure(*db, sqlite ? u"BEFORE INSERT ON OrderItems WHEN NEW.ShapeNum = 666"_s
                                  : u"BEFORE INSERT ON OrderItems FOR EACH ROW WHEN (NEW.ShapeNum = 666)"_s);
    } else if (failure == u"total") {
        injectFailure(*db, sqlite ? u"BEFORE UPDATE ON \"Order\""_s
                                  : u"BEFORE UPDATE ON \"Order\" FOR EACH ROW"_s);
    } else {
        keys << o.keys.last() + 1000;
    }

    QString text;
    try {
        CopyItems(*db).copy(o.source, keys, o.target);
        QFAIL("the copy reported success");
    } catch (const db::DbError &e) {
        text = e.message();
    }
    // Reported with the engine's own words, where the engine refused.
    QVERIFY(!text.isEmpty());
    if (failure != u"gone")
        QVERIFY2(text.contains(u"injected failure"_s), qPrintable(text));
    QVERIFY(!db->inTransaction());
    QCOMPARE(repo.lines(o.target), targetLines);
    QCOMPARE(repo.find(o.target), targetHeader);
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems"_s).toInt(), 4);
}

QTEST_GUILESS_MAIN(TestCopyItems)
#include "test_copy_items.moc"
