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
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void editPostAndAppend();
    void refusedValues_data();
    void refusedValues();
    void duplicateCodeStaysPending();
    void stockViews();

private:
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
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setView(ItemsModel::View::Catalogue);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.codeAt(0), 8); // description order
    QCOMPARE(model.index(0, ItemsModel::IWeight).data().toString(), u"0.395"_s);

    // Changing the code of a stored row moves the row to the new code.
    QVERIFY(model.setData(model.index(0, ItemsModel::ICode), u"10"_s));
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
    QVERIFY(model.setData(model.index(row, ItemsModel::IName), u"No code"_s));
    QVERIFY(!model.post().isEmpty());
    QVERIFY(model.setData(model.index(row, ItemsModel::ICode), u"20"_s));
    QVERIFY(model.setData(model.index(row, ItemsModel::ItemType), u"מ"_s));
    QCOMPARE(model.post(), QString());
    QCOMPARE(items.find(20)->itemType, u"מ"_s);

    model.removeItem(row);
    QVERIFY(!items.find(20));
}

void TestItemsModel::refusedValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("code text") << int(ItemsModel::ICode) << u"abc"_s;
    QTest::newRow("code empty") << int(ItemsModel::ICode) << QString();
    QTest::newRow("code beyond 32 bits") << int(ItemsModel::ICode) << u"3000000000"_s;
    QTest::newRow("name of 21") << int(ItemsModel::IName) << QString(21, u'n');
    QTest::newRow("diameter negative") << int(ItemsModel::Diameter) << u"-4"_s;
    QTest::newRow("diameter too big") << int(ItemsModel::Diameter) << u"70000"_s;
    QTest::newRow("weight text") << int(ItemsModel::IWeight) << u"heavy"_s;
    QTest::newRow("weight negative") << int(ItemsModel::IWeight) << u"-1"_s;
    QTest::newRow("unknown type") << int(ItemsModel::ItemType) << u"x"_s;
}

void TestItemsModel::refusedValues()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    ItemsModel model(*m_db);
    model.setView(ItemsModel::View::Catalogue);
    QVERIFY(!model.setData(model.index(0, column), value));
    QVERIFY(!model.lastError().isEmpty());
    QVERIFY(!model.hasPending());
    QCOMPARE(db::ItemRepository(*m_db).find(8)->name, u"Bar 08"_s);
}

void TestItemsModel::duplicateCodeStaysPending()
{
    ItemsModel model(*m_db);
    model.setView(ItemsModel::View::Catalogue);
    const int row = model.appendRow();
    QVERIFY(model.setData(model.index(row, ItemsModel::ICode), u"16"_s));
    QVERIFY_THROWS_EXCEPTION(db::DbError, model.post());
    QVERIFY(model.hasPending());
    QCOMPARE(db::ItemRepository(*m_db).all().size(), 2);
    model.cancelPending();
    QCOMPARE(model.rowCount(), 2);
}

void TestItemsModel::stockViews()
{
    db::Query::run(
        *m_db, u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (1, 16, 1234567)"_s);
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
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.codeAt(0), 8);
    model.setView(ItemsModel::View::StockOne, -1); // no current item (empty catalogue): nothing shown
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestItemsModel)
#include "test_itemsmodel.moc"
