/*
 * Runs ItemsModel against a real database: cells are set, the row is posted, and the result is
 * read back through ItemRepository or the model. An edit waits in one pending row until post(),
 * which returns an empty string on success and otherwise the message for the user. init() creates
 * a new schema with items 8 and 16 and cleanup() drops it, so a test may renumber items or even
 * drop the table without harm to the next one.
 */
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/ItemRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "masterdata/ItemsModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;
using masterdata::ItemsModel;

class TestItemsModel final : public QObject
{
    Q_OBJECT

private slots:
    // QTest takes rows added in initTestCase_data() as global data and repeats each test function
    // for them. A function with its own rows multiplies: weights() runs its four rows once per
    // global row.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void editPostAndAppend();
    void refusedValues_data();
    void refusedValues();
    void refusedNumber();
    void weights_data();
    void weights();
    void stockViews();

private:
    // Declared before m_db: members are destroyed in reverse order, so the open database goes
    // before the scratch database it came from. cleanup() keeps the same order.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestItemsModel::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    db::ItemRepository items(*m_db);
    // Item 16 goes in before item 8, so finding code 8 at row 0 later proves sorting by code and
    // not insertion order.
    items.insert({16, u"Bar 16"_s, 1.578, 16, u"ע"_s});
    items.insert({8, u"Bar 08"_s, 0.395, 8, u"ע"_s});
}

void TestItemsModel::cleanup()
{
    m_db.reset();
    m_scratch.reset();
}

void TestItemsModel::editPostAndAppend()
{
    ItemsModel model(*m_db);
    // Stays attached for the whole test and checks the model's signals and indexes while rows are
    // appended, posted and removed; an inconsistency is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setView(ItemsModel::View::Catalogue);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.codeAt(0), 8); // item-code order
    QCOMPARE(model.index(0, ItemsModel::IWeight).data().toString(), u"0.395"_s);

    // Changing the code of a stored row moves the row to the new code.
    QVERIFY(model.setData(model.index(0, ItemsModel::ICode), u"10"_s));
    // Both edits belong to the same pending row. post() then writes them together, so item 8
    // becomes item 10 with weight 0.617 and no item 8 remains.
    QVERIFY(model.setData(model.index(0, ItemsModel::IWeight), u"0.617"_s));
    QVERIFY(model.hasPending());
    QVERIFY(!model.setData(model.index(1, ItemsModel::IName), u"x"_s)); // one pending row at a time
    QCOMPARE(model.post(), QString());
    db::ItemRepository items(*m_db);
    QVERIFY(!items.find(8));
    QCOMPARE(items.find(10)->weight, 0.617);

    // A blank appended row that was never typed in disappears without a write.
    const int row = model.appendRow();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.post(), QString());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(items.all().size(), 2);

    // A typed row without a code is refused with a message.
    model.appendRow();
    // `row` is still 2: the blank row has gone, so the newly appended one takes the same index.
    QVERIFY(model.setData(model.index(row, ItemsModel::IName), u"No code"_s));
    QVERIFY(!model.post().isEmpty());
    // The refused row stays pending with its name, so the next two edits complete it instead of
    // starting another.
    QVERIFY(model.setData(model.index(row, ItemsModel::ICode), u"20"_s));
    QVERIFY(model.setData(model.index(row, ItemsModel::ItemType), u"מ"_s));
    QCOMPARE(model.post(), QString());
    QCOMPARE(items.find(20)->itemType, u"מ"_s);

    // Takes effect in the database at once; no post() follows before the lookup.
    model.removeItem(row);
    QVERIFY(!items.find(20));
}

void TestItemsModel::refusedValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("code text") << int(ItemsModel::ICode) << u"abc"_s;
    QTest::newRow("code empty") << int(ItemsModel::ICode) << QString();
    // The largest signed 32-bit number is 2147483647, so this is all digits and still no valid
    // code.
    QTest::newRow("code beyond 32 bits") << int(ItemsModel::ICode) << u"3000000000"_s;
    QTest::newRow("name of 21") << int(ItemsModel::IName) << QString(21, u'n');
    QTest::newRow("diameter negative") << int(ItemsModel::Diameter) << u"-4"_s;
    QTest::newRow("diameter too big") << int(ItemsModel::Diameter) << u"70000"_s;
    QTest::newRow("weight text") << int(ItemsModel::IWeight) << u"heavy"_s;
    QTest::newRow("weight negative") << int(ItemsModel::IWeight) << u"-1"_s;
    QTest::newRow("unknown type") << int(ItemsModel::ItemType) << u"X"_s;
    // Each letter is a valid type alone; the pair is refused, so the whole text must match one
    // code.
    QTest::newRow("two types") << int(ItemsModel::ItemType) << u"עמ"_s;
}

void TestItemsModel::refusedValues()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    ItemsModel model(*m_db);
    model.setView(ItemsModel::View::Catalogue);
    // Row 0 is item 8. The value is refused while being set, before any row becomes pending, so
    // there is nothing to cancel afterwards.
    QVERIFY(!model.setData(model.index(0, column), value));
    QVERIFY(!model.lastError().isEmpty());
    if (column == ItemsModel::ItemType) {
        // The refusal names every valid code as the window shows it.
        for (const QString &type : ItemsModel::itemTypeTexts())
            QVERIFY2(model.lastError().contains(type), qPrintable(model.lastError()));
    }
    QVERIFY(!model.hasPending());
    QCOMPARE(db::ItemRepository(*m_db).find(8)->name, u"Bar 08"_s);
}

void TestItemsModel::refusedNumber()
{
    ItemsModel model(*m_db);
    model.setView(ItemsModel::View::Catalogue);
    db::ItemRepository items(*m_db);

    // A new row with a number another item has stays, to be corrected.
    const int row = model.appendRow();
    // Setting a code that is already taken succeeds; the clash with item 16 is reported by post().
    QVERIFY(model.setData(model.index(row, ItemsModel::ICode), u"16"_s));
    QVERIFY(model.setData(model.index(row, ItemsModel::IName), u"Typed"_s));
    QVERIFY(model.post().contains(u"Item No. 16 exists already."_s));
    QVERIFY(model.hasPending());
    QCOMPARE(model.index(row, ItemsModel::IName).data().toString(), u"Typed"_s);
    QCOMPARE(items.all().size(), 2);
    model.cancelPending();
    QCOMPARE(model.rowCount(), 2);

    // A stored row renumbered onto another item: refused and undone, so nothing is left to post.
    const int r8 = model.rowOfCode(8);
    QVERIFY(model.setData(model.index(r8, ItemsModel::ICode), u"16"_s));
    QVERIFY(model.setData(model.index(r8, ItemsModel::IWeight), u"0.5"_s));
    const QString message = model.post();
    QVERIFY(message.contains(u"exists already"_s) && message.contains(u"undone"_s));
    QVERIFY(!model.hasPending());
    // The whole row is restored, not just the clashing code: 16 goes back to 8 and the weight 0.5
    // back to 0.395.
    QCOMPARE(model.index(r8, ItemsModel::ICode).data().toInt(), 8);
    QCOMPARE(model.index(r8, ItemsModel::IWeight).data().toString(), u"0.395"_s);
    QCOMPARE(model.post(), QString());
    QCOMPARE(items.find(8)->weight, 0.395);
    QCOMPARE(items.find(16)->name, u"Bar 16"_s);

    // The database's own refusal: explained first, the engine's words after; the change is undone.
    QVERIFY(model.setData(model.index(r8, ItemsModel::IName), u"Renamed"_s));
    // The table is dropped while a valid edit is pending, so the failure comes from the write
    // itself and not from the checks on the value.
    db::Query::run(*m_db, u"DROP TABLE Items"_s);
    const QString failed = model.post();
    QVERIFY2(failed.startsWith(u"The item could not be saved.\n"_s), qPrintable(failed));
    QVERIFY(failed.contains(u"Items"_s, Qt::CaseInsensitive)); // the engine names the missing table
    QVERIFY(!model.hasPending());
    // With the table gone the old name cannot be read again, so the model must have kept the row's
    // former values.
    QCOMPARE(model.index(r8, ItemsModel::IName).data().toString(), u"Bar 08"_s);
}

void TestItemsModel::weights_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::newRow("three decimals") << u"0.395"_s << 0.395 << u"0.395"_s << u"0.395"_s;
    QTest::newRow("fewer decimals") << u"2"_s << 2.0 << u"2.000"_s << u"2.000"_s;
    QTest::newRow("decimal comma") << u"0,617"_s << 0.617 << u"0.617"_s << u"0.617"_s;
    // Display and edit values differ here: 0.3956 is shown as 0.396 but edited as 0.3956. An
    // editor filled with the rounded text would change the stored weight just by being opened and
    // closed.
    QTest::newRow("four decimals kept") << u"0.3956"_s << 0.3956 << u"0.396"_s << u"0.3956"_s;
}

// A weight is stored as typed and shown with three decimals; putting back the value a cell shows
// (an editor opened and closed) changes nothing.
void TestItemsModel::weights()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    ItemsModel model(*m_db);
    model.setView(ItemsModel::View::Catalogue);
    const QModelIndex weight = model.index(model.rowOfCode(16), ItemsModel::IWeight);
    QVERIFY(model.setData(weight, typed));
    QCOMPARE(model.post(), QString());
    QCOMPARE(db::ItemRepository(*m_db).find(16)->weight, stored);
    // The index taken before post() is used again, which relies on the row keeping its place; its
    // code is unchanged, so the order is too.
    QCOMPARE(weight.data().toString(), shown);
    QCOMPARE(weight.data(Qt::EditRole).toString(), edited);
    for (int column = 0; column < ItemsModel::IAmount; ++column) {
        const QModelIndex cell = weight.siblingAtColumn(column);
        QVERIFY(model.setData(cell, cell.data(Qt::EditRole)));
        QVERIFY2(!model.hasPending(), qPrintable(QString::number(column)));
    }
    QCOMPARE(db::ItemRepository(*m_db).find(16)->weight, stored);
    QVERIFY(model.headerData(ItemsModel::IWeight, Qt::Horizontal).toString().contains(u"kg"_s));
    QVERIFY(model.headerData(ItemsModel::IAmount, Qt::Horizontal).toString().contains(u"kg"_s));
}

void TestItemsModel::stockViews()
{
    db::Query::run(
        *m_db, u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (1, 16, 1234567)"_s);
    // Stock is what was purchased less what was ordered: item 16 has 1234567 - 0, item 8 has 0 -
    // 1500.4, shown as -1,500.
    db::Query::run(*m_db,
                   u"INSERT INTO OrderItems (OrderNum, ItemKey, Weight, WKey) VALUES (1, 8, 1500.4, -1)"_s);
    ItemsModel model(*m_db);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setView(ItemsModel::View::StockAll);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    const int r16 = model.rowOfCode(16);
    const int r8 = model.rowOfCode(8);
    QCOMPARE(model.index(r16, ItemsModel::IAmount).data().toString(), u"1,234,567"_s);
    QCOMPARE(model.index(r8, ItemsModel::IAmount).data().toString(), u"-1,500"_s);

    model.setView(ItemsModel::View::StockOne, 8);
    // The second argument of setView() is an item code, not a row: 8 selects the item with that
    // code.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.codeAt(0), 8);
    model.setView(ItemsModel::View::StockOne, -1); // no current item (empty catalogue): nothing shown
    QCOMPARE(model.rowCount(), 0);
}

// Starts without a GUI application, which is enough for a model that is tested with no widgets.
QTEST_GUILESS_MAIN(TestItemsModel)
#include "test_itemsmodel.moc"
