/*
 * Checks the stock balance of an item, which is the kilograms purchased minus the weight ordered.
 * The balance is compared with sums worked out by hand, then with a literal SQL definition over
 * random data, and last with the output of the command line program. Both repository calls, for
 * one item and for the whole catalogue, have to give the same figure. Rows are inserted by small
 * SQL helpers, without documents or orders around them.
 */
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/ItemRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStock final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void balanceCases_data();
    void balanceCases();
    void groupedEqualsCorrelatedDefinition();
    void cliPrintsTheSameBalance();

private:
    void addItem(int code, const QString &name);
    void purchase(int item, double kg);
    void order(int item, const QVariant &weight);

    // Declared before m_db, so that the connection is destroyed first; cleanup resets them in the
    // same order.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestStock::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
}

void TestStock::cleanup()
{
    m_db.reset();
    m_scratch.reset();
}

void TestStock::addItem(int code, const QString &name)
{
    db::ItemRepository(*m_db).insert({code, name, 0.888, 12, u"ע"_s});
}

// Writes a bare line under document number 1, which no test here creates: the balance depends on
// the lines alone.
void TestStock::purchase(int item, double kg)
{
    db::Query::run(*m_db,
                   u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (1, :i, :a)"_s,
                   {{u"i"_s, item}, {u"a"_s, kg}});
}

// The weight is a QVariant so that a test can store a null, as groupedEqualsCorrelatedDefinition
// does.
void TestStock::order(int item, const QVariant &weight)
{
    db::Query::run(*m_db,
                   u"INSERT INTO OrderItems (OrderNum, ItemKey, Weight, WKey) VALUES (1, :i, :w, -1)"_s,
                   {{u"i"_s, item}, {u"w"_s, weight}});
}

void TestStock::balanceCases_data()
{
    QTest::addColumn<QList<double>>("purchases");
    QTest::addColumn<QList<double>>("orders");
    QTest::addColumn<double>("stock");
    // 3000 + 2000 − 700 − 500 = 3800. Two purchases and two orders also catch a query that joins
    // both tables before summing: each row would count twice and give 7600.
    QTest::newRow("5000 bought, 1200 ordered")
        << QList<double>{3000, 2000} << QList<double>{700, 500} << 3800.0;
    QTest::newRow("nothing") << QList<double>{} << QList<double>{} << 0.0;
    // The balance may fall below zero; it is not held at 0.
    QTest::newRow("orders only: negative") << QList<double>{} << QList<double>{250.5, 100} << -350.5;
    QTest::newRow("purchases only") << QList<double>{1234.25} << QList<double>{} << 1234.25;
    // Equal amounts must both count: 100 + 100 − 50 = 150, where a sum over distinct amounts would
    // give 50.
    QTest::newRow("same item bought twice") << QList<double>{100, 100} << QList<double>{50} << 150.0;
}

void TestStock::balanceCases()
{
    QFETCH(QList<double>, purchases);
    QFETCH(QList<double>, orders);
    QFETCH(double, stock);
    addItem(8, u"Bar 8"_s);
    addItem(10, u"Bar 10"_s); // a neighbour whose rows must not count
    purchase(10, 99999);
    order(10, 11111);
    for (double kg : purchases)
        purchase(8, kg);
    for (double kg : orders)
        order(8, kg);

    db::ItemRepository repo(*m_db);
    const auto one = repo.stockOne(8);
    QVERIFY(one);
    QCOMPARE(one->item.code, 8);
    QCOMPARE(one->item.name, u"Bar 8"_s);
    QCOMPARE(one->item.itemType, u"ע"_s);
    QCOMPARE(one->stock, stock);
    const auto all = repo.stockAll();
    // One row for each catalogue item, however many purchases and orders it has.
    QCOMPARE(all.size(), 2);
    const auto it =
        std::find_if(all.cbegin(), all.cend(), [](const db::StockRow &r) { return r.item.code == 8; });
    QVERIFY(it != all.cend());
    QCOMPARE(it->stock, stock);
    // An unknown item gives no result, unlike a known item without rows, whose balance is 0.
    QVERIFY(!repo.stockOne(999));
}

void TestStock::groupedEqualsCorrelatedDefinition()
{
    // A mixed shop: items with and without rows, null weights, lines of items not in the catalogue.
    QRandomGenerator rng(42);
    {
        // One transaction holds all 1230 inserts: 30 items, 300 purchases and 900 order lines.
        db::Transaction tx(*m_db);
        for (int code = 1; code <= 30; ++code)
            addItem(code, u"Item "_s + QString::number(code));
        // bounded(35) gives 0 to 34, so codes run from 1 to 35 and the last five are not in the
        // catalogue. Amounts are whole eighths, and the weights below sixteenths, which a double
        // holds exactly, so the order of adding does not change a sum.
        for (int i = 0; i < 300; ++i)
            purchase(1 + int(rng.bounded(35)), double(rng.bounded(100000)) / 8);
        // Every fiftieth line has no weight, 18 of the 900. SUM skips nulls, so these lines add
        // nothing.
        for (int i = 0; i < 900; ++i)
            order(1 + int(rng.bounded(35)),
                  i % 50 == 0 ? QVariant() : QVariant(double(rng.bounded(50000)) / 16));
        tx.commit();
    }
    QHash<int, double> expected;
    // The definition spelled out, with one subquery for purchases and one for orders. Without
    // COALESCE an item lacking either would get null, because SUM over no rows is null and so is a
    // difference with it.
    db::Query literal(*m_db,
                      u"SELECT ICode, "
                      "COALESCE((SELECT SUM(prAmount) FROM PrcrmnItems WHERE prItemCode = Items.ICode), 0) - "
                      "COALESCE((SELECT SUM(Weight) FROM OrderItems WHERE ItemKey = Items.ICode), 0) "
                      "FROM Items"_s);
    literal.exec();
    while (literal.next())
        expected.insert(literal.toInt(0), literal.toDouble(1));

    db::ItemRepository repo(*m_db);
    const auto all = repo.stockAll();
    // Thirty on both sides: the lines of codes 31 to 35 must not bring in rows of their own.
    QCOMPARE(all.size(), expected.size());
    for (const auto &r : all) {
        QVERIFY2(expected.contains(r.item.code), qPrintable(QString::number(r.item.code)));
        QCOMPARE(r.stock, expected.value(r.item.code));
        QCOMPARE(repo.stockOne(r.item.code)->stock, r.stock);
    }
}

void TestStock::cliPrintsTheSameBalance()
{
    addItem(12, u"ברזל 12"_s);
    addItem(14, u"Bar 14"_s);
    purchase(12, 5000);
    order(12, 1200);
    order(14, 80.5);

    // The program runs as a separate process, so it has to reach the same scratch database through
    // a settings file built from these options.
    const auto o = m_scratch->options();
    QList<QPair<QString, QString>> ini;
    if (o.engine == db::Engine::Postgres) {
        ini = {{u"DatabaseEngine"_s, u"postgresql"_s},
               {u"PgHost"_s, o.host},
               {u"PgPort"_s, QString::number(o.port)},
               {u"PgDatabase"_s, o.database},
               {u"PgUser"_s, o.user},
               {u"PgPassword"_s, o.password},
               {u"PgSchema"_s, o.schema}};
    } else {
        ini = {{u"DatabaseFile"_s, o.filePath}, {u"DatabasePassword"_s, o.password}};
    }
    const QString config = m_scratch->dir() + u"/Bendwright.ini"_s;
    base::Settings::write(config, ini);
    // The environment variable has to hold the directory of the program.
    const QString cli = qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s;

    // Sets rc only if the process ends within 60 seconds; otherwise it returns an empty text and
    // leaves rc alone. Error output is appended to normal output, so a caller can look for a
    // message without knowing which stream it came by.
    auto run = [&](const QStringList &args, int *rc) {
        QProcess p;
        p.start(cli, QStringList{u"--config"_s, config, u"stock"_s} + args);
        if (!p.waitForFinished(60000))
            return QString();
        *rc = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    };
    // Starts at a value that the first check rejects, so a program that never ran cannot pass for
    // success.
    int rc = -1;
    QString out = run({}, &rc);
    QCOMPARE(rc, 0);
    QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // Sorted, so the order in which the program lists items does not matter.
    lines.sort();
    // 5000 − 1200 = 3800 and 0 − 80.5 = −80.5, printed without trailing zeros.
    QCOMPARE(lines, (QStringList{u"12\tברזל 12\t3800"_s, u"14\tBar 14\t-80.5"_s}));

    out = run({u"--item"_s, u"14"_s}, &rc);
    QCOMPARE(rc, 0);
    QCOMPARE(out, u"14\tBar 14\t-80.5\n"_s);

    // The exit code tells the cases apart: 1 for a well-formed number that no item has, 2 for text
    // that is not an item number.
    run({u"--item"_s, u"77"_s}, &rc);
    QCOMPARE(rc, 1);
    // The text is refused as a whole, not read as item 1.
    out = run({u"--item"_s, u"1 OR 1=1"_s}, &rc);
    QCOMPARE(rc, 2);
    QVERIFY(out.contains(u"item number"_s));
}

QTEST_GUILESS_MAIN(TestStock)
#include "test_stock.moc"
