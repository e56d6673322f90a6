/*
 * Drives the procurement editor against a scratch database and checks both what the editor shows
 * and what the tables hold. Before each test, init builds a fresh main schema with two catalogue
 * items. A document must be saved with a supplier before it takes lines, so the tests go through
 * open, newDocument, setSupplier and save before a successful addLine. Refused input is checked
 * from both sides: the result code returned, and the state and row counts left unchanged.
 */
#include "TestClock.h"
#include "TestDatabases.h"

#include "db/ItemRepository.h"
#include "db/ProcurementRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "masterdata/ProcurementEditor.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using masterdata::ProcurementEditor;
using masterdata::RecordState;
using AddLine = ProcurementEditor::AddLineResult;

class TestProcurement final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    // Rows added here are global data in Qt Test: the test functions below run once for each of
    // them, with init and cleanup around each run.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void saveRefusedWithoutSupplier();
    void linesOnlyOnSavedDocument();
    void addLineChecks_data();
    void addLineChecks();
    void linesFollowTheDocumentAndTheCatalogue();
    void badHeaderInputWritesNothing_data();
    void badHeaderInputWritesNothing();
    void readOnly();

private:
    // A saved document with supplier 3; the editor shows it.
    void savedDocument(ProcurementEditor &editor);

    // Members are destroyed in reverse order, so the connection in m_db goes before the scratch
    // database it was opened from. Keep this order.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestProcurement::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    db::ItemRepository items(*m_db);
    // These two items are the whole catalogue. addLineChecks counts exactly two rows in Items and
    // uses 99 as an unknown code, so an item added here affects it.
    items.insert({12, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    items.insert({16, u"Bar 16"_s, 1.578, 16, u"ע"_s});
}

void TestProcurement::cleanup()
{
    // The connection is released first, because the scratch database it belongs to goes next.
    m_db.reset();
    m_scratch.reset();
}

// Each call adds another document, even on an editor that already has one.
// linesFollowTheDocumentAndTheCatalogue relies on that to get two different keys.
void TestProcurement::savedDocument(ProcurementEditor &editor)
{
    editor.open();
    editor.newDocument(QDate(2026, 12, 15));
    editor.setSupplier(3, u"Steel Works"_s);
    QCOMPARE(editor.save(ProcurementEditor::fieldsOf(editor.current())),
             ProcurementEditor::SaveResult::Saved);
}

void TestProcurement::saveRefusedWithoutSupplier()
{
    ProcurementEditor editor(*m_db);
    editor.open();
    QVERIFY(!editor.hasRecord());
    editor.newDocument(QDate(2026, 12, 15));
    QCOMPARE(editor.state(), RecordState::Insert);
    QCOMPARE(editor.current().date, QDate(2026, 12, 15));
    // The one date given to newDocument fills both date fields.
    QCOMPARE(editor.current().inDate, QDate(2026, 12, 15));
    QCOMPARE(editor.save(ProcurementEditor::fieldsOf(editor.current())),
             ProcurementEditor::SaveResult::NoSupplier);
    // The refusal leaves the new document open and unsaved, so the same document can be given a
    // supplier and saved below.
    QCOMPARE(editor.state(), RecordState::Insert);
    QCOMPARE(editor.count(), 0);

    editor.setSupplier(3, u"Steel Works"_s);
    auto f = ProcurementEditor::fieldsOf(editor.current());
    // Typed as text and stored as a number. Eight digits are accepted here;
    // badHeaderInputWritesNothing shows that nine are refused.
    f.inNum = u"12345678"_s;
    f.memo = u"first\r\nsecond"_s;
    QCOMPARE(editor.save(f), ProcurementEditor::SaveResult::Saved);
    QCOMPARE(editor.state(), RecordState::Browse);
    QVERIFY(editor.current().key > 0);
    // Read back through a separate repository, so the checks see the stored row and not the
    // editor's own copy.
    const auto stored = db::ProcurementRepository(*m_db).find(editor.current().key);
    QVERIFY(stored);
    QCOMPARE(stored->spakNum, 3);
    QCOMPARE(stored->spakName, u"Steel Works"_s);
    QCOMPARE(stored->date, QDate(2026, 12, 15));
    QCOMPARE(stored->inNum, 12345678);
    QCOMPARE(stored->memo, u"first\r\nsecond"_s);
}

void TestProcurement::linesOnlyOnSavedDocument()
{
    ProcurementEditor editor(*m_db);
    editor.open();
    editor.newDocument(base::Clock::today());
    QVERIFY(!editor.linesAllowed());
    // Item 12 exists and 500 is a good amount, so only the unsaved document can cause the refusal.
    QCOMPARE(editor.addLine(u"12"_s, u"500"_s), AddLine::NotAllowed);
    editor.setSupplier(3, u"S"_s);
    QCOMPARE(editor.save(ProcurementEditor::fieldsOf(editor.current())),
             ProcurementEditor::SaveResult::Saved);
    QVERIFY(editor.linesAllowed());
    // Editing the header again closes the lines until it is saved.
    editor.markEdited();
    QCOMPARE(editor.state(), RecordState::Edit);
    QVERIFY(!editor.linesAllowed());
    QCOMPARE(editor.addLine(u"12"_s, u"500"_s), AddLine::NotAllowed);
    // Neither of the two refused calls may leave a row behind.
    QCOMPARE(db::Query::scalar(*m_db, u"SELECT COUNT(*) FROM PrcrmnItems"_s).toInt(), 0);
}

void TestProcurement::addLineChecks_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("amount");
    // The expected result travels as an int, so the enum needs no metatype; addLineChecks casts
    // the actual result the same way.
    QTest::addColumn<int>("result");
    QTest::newRow("good") << u"12"_s << u"2500.5"_s << int(AddLine::Added);
    // A zero code or amount counts as not entered, and gives the same result as text that is not a
    // number.
    QTest::newRow("item 0") << u"0"_s << u"100"_s << int(AddLine::MissingInput);
    QTest::newRow("amount 0") << u"12"_s << u"0"_s << int(AddLine::MissingInput);
    QTest::newRow("amount not a number") << u"12"_s << u"abc"_s << int(AddLine::MissingInput);
    // The whole text must be a number: the leading 12 is not picked out, although item 12 exists.
    // The count of Items in addLineChecks shows that the rest of the text did nothing.
    QTest::newRow("item not a number") << u"12; DELETE FROM Items"_s << u"5"_s << int(AddLine::MissingInput);
    // A well-formed code that the catalogue lacks has its own result, distinct from missing input.
    QTest::newRow("unknown item") << u"99"_s << u"100"_s << int(AddLine::ItemNotFound);
}

void TestProcurement::addLineChecks()
{
    QFETCH(QString, item);
    QFETCH(QString, amount);
    QFETCH(int, result);
    ProcurementEditor editor(*m_db);
    savedDocument(editor);
    // The spy is created after the document is saved, so signals sent while opening and saving are
    // not counted.
    QSignalSpy linesChanged(&editor, &ProcurementEditor::linesChanged);
    QCOMPARE(int(editor.addLine(item, amount)), result);
    const int expectedLines = result == int(AddLine::Added) ? 1 : 0;
    // The editor's list and the table must agree: one line after Added, none after a refusal.
    QCOMPARE(editor.lines().size(), expectedLines);
    QCOMPARE(db::Query::scalar(*m_db, u"SELECT COUNT(*) FROM PrcrmnItems"_s).toInt(), expectedLines);
    QCOMPARE(db::Query::scalar(*m_db, u"SELECT COUNT(*) FROM Items"_s).toInt(), 2);
    if (expectedLines) {
        QCOMPARE(linesChanged.size(), 1);
        const auto &l = editor.lines().first();
        QCOMPARE(l.itemCode, 12);
        QCOMPARE(l.amount, 2500.5);
        // addLine was given only a code and an amount. The name, diameter and type come from the
        // catalogue row inserted in init.
        QCOMPARE(l.itemName, u"Bar 12"_s);
        QCOMPARE(l.diameter, 12);
        QCOMPARE(l.itemType, u"ע"_s);
        QCOMPARE(l.docKey, editor.current().key);
    }
}

void TestProcurement::linesFollowTheDocumentAndTheCatalogue()
{
    ProcurementEditor editor(*m_db);
    savedDocument(editor);
    const int first = editor.current().key;
    QCOMPARE(editor.addLine(u"12"_s, u"100"_s), AddLine::Added);
    QCOMPARE(editor.addLine(u"12"_s, u"100"_s), AddLine::Added); // the same item twice: two lines
    QCOMPARE(editor.addLine(u"16"_s, u"40"_s), AddLine::Added);
    QCOMPARE(editor.lines().size(), 3);
    // 100 + 100 = 200: both lines of item 12 count, the 40 of item 16 does not, and there are no
    // orders to subtract.
    QCOMPARE(db::ItemRepository(*m_db).stockOne(12)->stock, 200.0);

    savedDocument(editor);
    QVERIFY(editor.current().key != first);
    // The new document starts with an empty list; the three lines stay with the first one.
    QVERIFY(editor.lines().isEmpty());
    QCOMPARE(editor.addLine(u"16"_s, u"7"_s), AddLine::Added);
    // Moving back must load the first document's own three lines again, not keep the single line
    // just added to the second.
    QVERIFY(editor.prior());
    QCOMPARE(editor.current().key, first);
    QCOMPARE(editor.lines().size(), 3);

    // Delete a line; a line whose item left the catalogue no longer shows.
    editor.deleteLine(editor.lines().first().id);
    QCOMPARE(editor.lines().size(), 2);
    // The list is checked only after moving to another document. The second document had one line,
    // of item 16, so it now shows none.
    db::ItemRepository(*m_db).remove(16);
    QVERIFY(editor.next());
    QVERIFY(editor.lines().isEmpty());
    QVERIFY(editor.prior());
    // The first document had two lines of item 12 and one of item 16. Deleting a line of item 12
    // and hiding item 16 leaves one.
    QCOMPARE(editor.lines().size(), 1);
}

void TestProcurement::badHeaderInputWritesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("name of 21") << u"name"_s << QString(21, u'n');
    // The text has the form of a date, but February has no 31st day.
    QTest::newRow("date not a date") << u"date"_s << u"31/02/2026"_s;
    QTest::newRow("internal order of 9 digits") << u"innum"_s << u"123456789"_s;
    QTest::newRow("internal order with letters") << u"innum"_s << u"12x"_s;
}

void TestProcurement::badHeaderInputWritesNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    ProcurementEditor editor(*m_db);
    editor.open();
    editor.newDocument(base::Clock::today());
    // With a supplier set, save cannot stop at NoSupplier, so the bad field is the only reason
    // left to refuse.
    editor.setSupplier(3, u"S"_s);
    // The fields hold the header as text, which lets a row put in something that is not a date or
    // a number.
    auto f = ProcurementEditor::fieldsOf(editor.current());
    if (field == u"name")
        f.spakName = value;
    else if (field == u"date")
        f.date = value;
    else
        f.inNum = value;
    QString error;
    QCOMPARE(editor.save(f, &error), ProcurementEditor::SaveResult::BadInput);
    QVERIFY(!error.isEmpty());
    // The document stays open as a new one and no record is counted, so the input can still be
    // corrected.
    QCOMPARE(editor.state(), RecordState::Insert);
    QCOMPARE(editor.count(), 0);
}

void TestProcurement::readOnly()
{
    ProcurementEditor editor(*m_db);
    savedDocument(editor);
    // Set only after savedDocument, which itself has to write.
    editor.setReadOnly(true);
    QVERIFY(!editor.linesAllowed());
    QCOMPARE(editor.addLine(u"12"_s, u"5"_s), AddLine::NotAllowed);
    editor.newDocument(base::Clock::today());
    // newDocument has no effect here: the editor keeps showing the saved document, and the count
    // stays 1.
    QCOMPARE(editor.state(), RecordState::Browse);
    QCOMPARE(editor.count(), 1);
}

QTEST_GUILESS_MAIN(TestProcurement)
#include "test_procurement.moc"
