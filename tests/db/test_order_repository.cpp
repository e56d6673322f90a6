// The order repository on both engines: headers, lines in their order, the totals, moving a line and
// deleting an order in one transaction, and rows of an upgraded database.
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks what the order repository stores, orders, sums, moves and deletes, running the same tests
// for each engine row. The helpers here build a filled header and line, reduce line lists to keys
// or weights so that one comparison covers content and order, and plant a trigger that makes a
// later write fail. A test that needs a database opens a scratch one, creates the schema in it and
// only then makes the repository. Results are read back through the repository, or by plain SQL
// where a leftover row would not show in its answers. The tests refresh the totals after writing
// lines and before checking the stored weight.
db::OrderHeader header(qint64 customer)
{
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrKey = customer;
    // A Hebrew name with a double quote inside, so the round trip also covers text beyond ASCII
    // and a character with a meaning in SQL.
    h.cstmrName = u"אלון בנייה בע\"מ"_s;
    h.cstmrOrderNum = 4471;
    h.siteNum = 2;
    h.siteName = u"אתר חיפה"_s;
    // Thirty characters: the header test compares the whole struct, so a column that cut this text
    // shorter would fail there.
    h.sitePhone = QString(30, u'7');
    h.orderSupplyDate = QDate(2026, 3, 21);
    h.colorNum = 3;
    // The line break is CR LF and must come back as both characters; the struct comparison would
    // notice a conversion to a bare LF.
    h.orderMemo = u"שורה 1\r\nשורה 2"_s;
    h.workerNum = 4;
    return h;
}

// The wKey decides whether totals() expects the line in the loaded sum: the default -1 keeps it
// out, the 7 used there puts it in. Weight and real weight start equal, and package 0 sorts before
// the numbered packages.
db::OrderLine line(qint64 order, double weight, int package = 0, qint64 wKey = -1)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.length = 6;
    l.amount = 10;
    l.diameter = 12;
    l.weight = weight;
    l.realWeight = weight;
    l.itemWeight = 0.888;
    l.shapeType = u"כ"_s;
    l.itemType = u"מ"_s;
    l.packgNum = package;
    l.wKey = wKey;
    return l;
}

// Keeps the order of the list it gets, so comparing the result checks both which lines came back
// and their sequence.
QList<qint64> keysOf(const QList<db::OrderLine> &lines)
{
    QList<qint64> k;
    for (const auto &l : lines)
        k << l.ordrItemsKey;
    return k;
}

// Weights serve as the identity of a line in the move tests: a move exchanges keys, so the key
// alone cannot tell which line now sits where.
QList<double> weightsOf(const QList<db::OrderLine> &lines)
{
    QList<double> w;
    for (const auto &l : lines)
        w << l.weight;
    return w;
}

// A failure the engine raises in the middle of a multi-step write.
void injectFailure(db::Database &db, const QString &when)
{
    // The text in when holds everything between the trigger's name and its action. RAISE(ABORT)
    // undoes the failing statement but leaves the transaction and its earlier statements standing,
    // so it takes a rollback by the caller to restore the rest.
    if (db.engine() == db::Engine::SqlCipher) {
        db.execScript(u"CREATE TRIGGER injected "_s + when +
                      u" BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    } else {
        // PostgreSQL triggers call a function instead of carrying a body, and the function must
        // exist before the trigger that names it.
        db.execScript(
            u"CREATE FUNCTION injected() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected failure'; "
            "END $$ LANGUAGE plpgsql"_s);
        db.execScript(u"CREATE TRIGGER injected "_s + when + u" EXECUTE FUNCTION injected()"_s);
    }
}

} // namespace

// The class has no fields, so nothing passes from one slot to the next through the object. Qt Test
// calls a slot once for each row of the slot that has the same name with _data added.
class TestOrderRepository : public QObject
{
    Q_OBJECT

private slots:
    // Rows added in initTestCase_data are global: Qt Test repeats every test for each of them, and
    // a test with its own data runs for each combination of engine and row.
    void initTestCase_data() { testing::addEngineRows(); }
    void headerRoundTripAndNavigation();
    void linesInTheirOrder();
    void totals_data();
    void totals();
    void roundingNoise_data();
    void roundingNoise();
    void movingLines();
    void movingSurvivesAFailure();
    void deletingAnOrder();
    void deletingSurvivesAFailure();
    void upgradedRowsReadAsDefaults();
    void overlongTextsAreRefused();
};

void TestOrderRepository::headerRoundTripAndNavigation()
{
    // Declared before the connection and the repository, and therefore destroyed after them; keep
    // this order, or the scratch database would go while something still refers to it.
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    // On an empty table there is no first key, and the result must be empty instead of a number
    // such as 0.
    QVERIFY(!repo.firstKey());

    db::OrderHeader h = header(1001);
    h.totalWeight = 999; // not the header's to write
    const qint64 a = repo.insert(h);
    const qint64 b = repo.insert(header(1002));
    const qint64 c = repo.insert(header(1003));
    // Growing keys matter beyond uniqueness: the navigation checks below and the default line
    // order both rely on a later insert getting a larger key.
    QVERIFY(a > 0 && b > a && c > b);

    auto found = repo.find(a);
    QVERIFY(found);
    // The expected struct is adjusted to what should be stored: the key the engine assigned, and a
    // total of 0 in place of the 999 passed in. One comparison then covers all the fields the
    // struct compares.
    h.orderKey = a;
    h.totalWeight = 0;
    QCOMPARE(*found, h);
    QVERIFY(!found->cardPrintDate.isValid());

    // An update writes the fields but never TotalWeight: only the totals routine does.
    repo.insertLine(line(a, 53.28));
    // The line weighs 53.28, so the refresh stores 53. The update below passes 5, and finding 53
    // afterwards shows that the passed value was ignored.
    repo.RefreshOrderTotals(a);
    h.cstmrName = u"ש. כהן קבלנים"_s;
    h.cardPrintDate = QDate(2026, 4, 1);
    h.totalWeight = 5;
    QVERIFY(repo.update(h));
    found = repo.find(a);
    QCOMPARE(found->cstmrName, h.cstmrName);
    QCOMPARE(found->cardPrintDate, QDate(2026, 4, 1));
    QCOMPARE(found->totalWeight, 53.0);
    // No header has this key. The update must report false, and the find after it shows that no
    // row was created on the way.
    h.orderKey = c + 100;
    QVERIFY(!repo.update(h));
    QVERIFY(!repo.find(c + 100));

    QCOMPARE(repo.count(), 3);
    QCOMPARE(repo.firstKey(), a);
    QCOMPARE(repo.lastKey(), c);
    QCOMPARE(repo.nextKey(a), b);
    QCOMPARE(repo.priorKey(c), b);
    QVERIFY(!repo.nextKey(c));
    QVERIFY(!repo.priorKey(a));
    // Removing the middle header leaves a hole in the keys; the next key after a must then be c,
    // so navigation has to search for the nearest existing key and not add one.
    QVERIFY(repo.remove(b));
    QCOMPARE(repo.nextKey(a), c);
}

void TestOrderRepository::linesInTheirOrder()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    const qint64 other = repo.insert(header(1002));

    QList<qint64> keys;
    // Packages are out of order and repeated, so key order and package order differ and ties
    // occur. Package 0 appears once, at index 4, and must come first by package.
    const int packages[] = {3, 1, 2, 1, 0, 3, 2, 1, 2, 3, 1, 2};
    for (int i = 0; i < 12; ++i) {
        db::OrderLine l = line(order, 10 + i, packages[i]);
        l.itemsMemo = u"שורה %1"_s.arg(i + 1);
        keys << repo.insertLine(l);
        repo.insertLine(line(other, 1)); // lines of another order in between
    }
    const auto lines = repo.lines(order);
    // The other order's lines take keys in between, so this order's keys have gaps; the list must
    // still hold exactly these twelve in the order they were inserted.
    QCOMPARE(keysOf(lines), keys);
    QCOMPARE(lines.at(4).itemsMemo, u"שורה 5"_s);
    QCOMPARE(lines.at(4).shapeType, u"כ"_s);
    QCOMPARE(lines.at(4).itemType, u"מ"_s);
    QCOMPARE(repo.lineCount(order), 12);
    // A new line's number is the number of lines + 1; a saved line's is its position.
    QCOMPARE(repo.lineNumber(order, keys.at(11)), 12);
    QCOMPARE(repo.lineNumber(order, keys.at(0)), 1);
    // The key exists but belongs to the first order, so its position in the other order is 0,
    // meaning not found.
    QCOMPARE(repo.lineNumber(other, keys.at(0)), 0);
    QCOMPARE(repo.maxPackage(order), 3);
    // The sum is larger than either order's key, so it names no order; with no lines the highest
    // package is 0.
    QCOMPARE(repo.maxPackage(order + other + 1), 0);

    // By package, ties in key order.
    const auto byPackage = repo.lines(order, db::LineOrder::ByPackage);
    // Package 0 gives index 4, package 1 gives 1, 3, 7 and 10, package 2 gives 2, 6, 8 and 11, and
    // package 3 gives 0, 5 and 9.
    QCOMPARE(keysOf(byPackage), (QList<qint64>{keys[4], keys[1], keys[3], keys[7], keys[10], keys[2], keys[6],
                                               keys[8], keys[11], keys[0], keys[5], keys[9]}));
    // The first line has package 3: one line of package 0 and four each of packages 1 and 2
    // precede it, which makes it the tenth.
    QCOMPARE(repo.lineNumber(order, keys.at(0), db::LineOrder::ByPackage), 10);

    // Update and delete one line.
    db::OrderLine l = lines.at(2);
    l.amount = 7;
    l.cFlag = 2;
    l.cartColor = 8;
    l.wKey = 5;
    l.itemCode = u"A-77"_s;
    QVERIFY(repo.updateLine(l));
    // Reading the line again and comparing the whole struct also catches a field the update
    // changed without being asked.
    QCOMPARE(*repo.line(l.ordrItemsKey), l);
    QVERIFY(repo.removeLine(keys.at(5)));
    QVERIFY(!repo.removeLine(keys.at(5)));
    QCOMPARE(repo.lineCount(order), 11);
    // Positions are counted afresh, not stored: with the sixth line gone, the line that was
    // seventh is now sixth.
    QCOMPARE(repo.lineNumber(order, keys.at(6)), 6);
}

void TestOrderRepository::totals_data()
{
    // Each row lists the line weights, which of them are loaded, the exact sum, the loaded part of
    // it and the rounded total. An exact half goes to the even neighbour, so 1234.5 gives 1234
    // while 1235.5 gives 1236.
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QList<bool>>("loaded");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("inDocuments");
    QTest::addColumn<double>("total");
    QTest::newRow("no lines") << QList<double>{} << QList<bool>{} << 0.0 << 0.0 << 0.0;
    QTest::newRow("half down to even")
        << QList<double>{1000, 234.5} << QList<bool>{false, false} << 1234.5 << 0.0 << 1234.0;
    QTest::newRow("half up to even") << QList<double>{1000, 235.5} << QList<bool>{true, false} << 1235.5
                                     << 1000.0 << 1236.0;
    // The loaded part takes the first and third weights, 53.28 + 605.4075 = 658.6875; the total
    // still covers all three lines, 661.6655, rounded to 662.
    QTest::newRow("loaded lines") << QList<double>{53.28, 2.978, 605.4075} << QList<bool>{true, false, true}
                                  << 661.6655 << 658.6875 << 662.0;
    // Three lines whose sum carries binary noise, summed by each engine in its own way.
    QTest::newRow("302.5 from three lines")
        << QList<double>{283.3, 8.1, 11.1} << QList<bool>{false, true, false} << 302.5 << 8.1 << 302.0;
    QTest::newRow("3300.5 from three lines")
        << QList<double>{2774.8, 392.3, 133.4} << QList<bool>{false, false, false} << 3300.5 << 0.0 << 3300.0;
    QTest::newRow("303.5 from three lines")
        << QList<double>{84.1, 172.7, 46.7} << QList<bool>{false, false, false} << 303.5 << 0.0 << 304.0;
    QTest::newRow("1235.5 from three lines")
        << QList<double>{1228.6, 0.3, 6.6} << QList<bool>{false, false, false} << 1235.5 << 0.0 << 1236.0;
}

void TestOrderRepository::totals()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<bool>, loaded);
    QFETCH(double, sum);
    QFETCH(double, inDocuments);
    QFETCH(double, total);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    for (int i = 0; i < weights.size(); ++i)
        repo.insertLine(line(order, weights.at(i), 0, loaded.at(i) ? 7 : -1));
    const db::OrderTotals t = repo.RefreshOrderTotals(order);
    // Sums of binary fractions may differ in their last bits between engines, so they are compared
    // within a tolerance. The rounded total must agree despite that noise.
    QVERIFY(qAbs(t.sum - sum) < 1e-9);
    QVERIFY(qAbs(t.loaded - inDocuments) < 1e-9);
    QCOMPARE(t.totalWeight, total);
    // The returned total, the one stored in the header and the one computed by sums() must be the
    // same number; a change to the rounding in one place alone fails here.
    QCOMPARE(repo.find(order)->totalWeight, total);
    QCOMPARE(repo.sums(order).totalWeight, total);
}

void TestOrderRepository::roundingNoise_data()
{
    // These rows call the rounding directly, without a database, so the noise is exactly what C++
    // produces when it adds the doubles from left to right.
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("total");
    // Sums as the lines add up in binary: a half with noise on either side is still a half.
    QTest::newRow("302.5 a hair above") << 283.3 + 8.1 + 11.1 << 302.0;
    QTest::newRow("3300.5 a hair above") << 2774.8 + 392.3 + 133.4 << 3300.0;
    QTest::newRow("1234.5 a hair above") << 673.2 + 541.6 + 19.7 << 1234.0;
    QTest::newRow("303.5 a hair below") << 84.1 + 172.7 + 46.7 << 304.0;
    QTest::newRow("1235.5 a hair below") << 1228.6 + 0.3 + 6.6 << 1236.0;
    QTest::newRow("1.5 a hair below") << 0.6 + 0.7 + 0.2 << 2.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    // Real differences in the grams still count.
    QTest::newRow("a gram above the half") << 302.501 << 303.0;
    QTest::newRow("a gram below the half") << 303.499 << 303.0;
}

void TestOrderRepository::roundingNoise()
{
    QFETCH(double, sum);
    QFETCH(double, total);
    QCOMPARE(db::OrderRepository::roundedTotal(sum), total);
}

void TestOrderRepository::movingLines()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    // Weights 1 to 4 name the lines, and the packages run the other way, 4 down to 1, so that
    // package order is the reverse of key order.
    for (int i = 1; i <= 4; ++i)
        repo.insertLine(line(order, i, 5 - i));
    const auto before = repo.lines(order);
    const QList<qint64> keys = keysOf(before);

    // The second line moves down: it takes the third key, the third line the second.
    const auto moved = repo.moveLine(order, keys[1], db::MoveDirection::Down);
    // The result is the key the moved line has now, which a caller needs to keep the same line
    // selected. The set of keys stays as it was; only the lines behind them change places.
    QCOMPARE(moved, keys[2]);
    QCOMPARE(keysOf(repo.lines(order)), keys);
    QCOMPARE(weightsOf(repo.lines(order)), (QList<double>{1, 3, 2, 4}));
    // And back up: every key and line as before.
    QCOMPARE(repo.moveLine(order, keys[2], db::MoveDirection::Up), keys[1]);
    QCOMPARE(repo.lines(order), before);

    // The edges do nothing; a line of no such order neither.
    QVERIFY(!repo.moveLine(order, keys[0], db::MoveDirection::Up));
    QVERIFY(!repo.moveLine(order, keys[3], db::MoveDirection::Down));
    // The key is real but belongs to another order, so the move must refuse it and must not touch
    // that order's lines.
    QVERIFY(!repo.moveLine(order + 1, keys[1], db::MoveDirection::Down));
    QCOMPARE(repo.lines(order), before);

    // By package the neighbour is the next line in package order (packages 4, 3, 2, 1).
    QCOMPARE(repo.moveLine(order, keys[3], db::MoveDirection::Down, db::LineOrder::ByPackage), keys[2]);
    QCOMPARE(weightsOf(repo.lines(order)), (QList<double>{1, 2, 4, 3}));
}

void TestOrderRepository::movingSurvivesAFailure()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    for (int i = 1; i <= 3; ++i)
        repo.insertLine(line(order, i));
    const auto before = repo.lines(order);

    // The first step (b to -b) passes, the second (a to b) fails.
    const QString when = db->engine() == db::Engine::SqlCipher
                             ? u"BEFORE UPDATE OF OrdrItemsKey ON OrderItems WHEN OLD.OrdrItemsKey > 0 AND "
                               "NEW.OrdrItemsKey > 0"_s
                             : u"BEFORE UPDATE ON OrderItems FOR EACH ROW WHEN (OLD.OrdrItemsKey > 0 AND "
                               "NEW.OrdrItemsKey > 0)"_s;
    injectFailure(*db, when);
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             repo.moveLine(order, before[0].ordrItemsKey, db::MoveDirection::Down));
    // The exception must leave no open transaction on the connection, or the following reads would
    // run inside the failed one.
    QVERIFY(!db->inTransaction());
    QCOMPARE(repo.lines(order), before);
    // Looks for a line still parked under a negative key, whatever order it belongs to.
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems WHERE OrdrItemsKey < 0"_s).toInt(), 0);
}

void TestOrderRepository::deletingAnOrder()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    const qint64 other = repo.insert(header(1002));
    for (int i = 0; i < 5; ++i) {
        repo.insertLine(line(order, i));
        repo.insertLine(line(other, i));
    }
    QVERIFY(repo.remove(order));
    QVERIFY(!repo.find(order));
    // Counted in the table itself: once the header is gone, lines left behind would be orphans
    // that finding the order cannot reveal.
    QCOMPARE(
        db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems WHERE OrderNum = :o"_s, {{u"o"_s, order}})
            .toInt(),
        0);
    QCOMPARE(repo.lineCount(other), 5);
    // A second removal finds no header and reports false instead of throwing.
    QVERIFY(!repo.remove(order));
}

void TestOrderRepository::deletingSurvivesAFailure()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    for (int i = 0; i < 5; ++i)
        repo.insertLine(line(order, i));
    const auto before = repo.lines(order);

    // The lines go first; the header then fails to go: the lines must come back.
    injectFailure(*db, db->engine() == db::Engine::SqlCipher ? u"BEFORE DELETE ON \"Order\""_s
                                                             : u"BEFORE DELETE ON \"Order\" FOR EACH ROW"_s);
    QVERIFY_THROWS_EXCEPTION(db::DbError, repo.remove(order));
    QVERIFY(repo.find(order));
    QCOMPARE(repo.lines(order), before);
}

void TestOrderRepository::upgradedRowsReadAsDefaults()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    // The rows must be written before the upgrade, in the old layout; rows inserted afterwards
    // would not show how existing data is read.
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    db::Query::run(*db,
                   u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, TotalWeight) VALUES (:d, 1001, "
                   "'old', 53)"_s,
                   {{u"d"_s, QDate(2019, 5, 2)}});
    // The order number 1 assumes that the header just inserted got key 1, the first in a fresh
    // table. The explicit NULLs must read as 1 below, not as the 0 expected of the other missing
    // numbers.
    db::Query::run(*db, u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, Weight, WKey, "
                        "CanWeightBlns, MultiShape) VALUES (1, 12, 6, 10, 53.28, -1, NULL, NULL)"_s);
    db::SchemaSetup::upgrade(*db);

    db::OrderRepository repo(*db);
    const auto lines = repo.lines(1);
    QCOMPARE(lines.size(), 1);
    const db::OrderLine &l = lines.first();
    QCOMPARE(l.cFlag, 0);
    QCOMPARE(l.cartColor, 0);
    QCOMPARE(l.canWeightBlns, 1);
    QCOMPARE(l.multiShape, 1);
    QCOMPARE(l.workerNum, 0);
    // The insert gave only Weight, so the real weight has to follow from it and not come out as 0.
    QCOMPARE(l.realWeight, 53.28);
    QCOMPARE(l.itemCode, QString());
    const auto h = repo.find(1);
    QCOMPARE(h->workerNum, 0);
    QVERIFY(!h->cardPrintDate.isValid());
    // Writing the row back stores the defaults.
    QVERIFY(repo.updateLine(l));
    // NULL = 0 is not true in SQL, so the row is counted only if real values were written in place
    // of the missing ones.
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM OrderItems WHERE cFlag = 0 AND CartColor = 0 AND "
                                    "CanWeightBlns = 1"_s)
                 .toInt(),
             1);
}

void TestOrderRepository::overlongTextsAreRefused()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository repo(*db);
    const qint64 order = repo.insert(header(1001));
    db::OrderLine l = line(order, 1);
    // Seventeen characters must be refused with an error, on both engines alike, and not silently
    // cut.
    l.itemsMemo = QString(17, u'x');
    QVERIFY_THROWS_EXCEPTION(db::DbError, repo.insertLine(l));
    // The memo is now one character shorter, and the three-letter shape type takes its turn as the
    // overlong text.
    l.itemsMemo = QString(16, u'x');
    l.shapeType = u"כלל"_s;
    QVERIFY_THROWS_EXCEPTION(db::DbError, repo.insertLine(l));
    QCOMPARE(repo.lineCount(order), 0);
    db::OrderHeader h = header(1001);
    h.cstmrName = QString(31, u'א');
    QVERIFY_THROWS_EXCEPTION(db::DbError, repo.insert(h));
    // Only the order inserted at the start may remain; the refused header must leave no row.
    QCOMPARE(repo.count(), 1);
}

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestOrderRepository)
#include "test_order_repository.moc"
