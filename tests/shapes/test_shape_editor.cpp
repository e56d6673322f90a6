/*
 * Tests ShapeEditor on shape texts held in memory and ShapeCatalogue on a scratch database. The
 * global data rows run every slot once per engine, but init opens a database only for the slots it
 * names, and cleanup releases it after each row. Most editor slots build their input with
 * ribsText, load it, make one kind of change and read the ribs back. The catalogue slots seed rows
 * through ShapeRepository, act through the catalogue and check the stored rows through the
 * repository again.
 */
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ShapeEditor.h"

#include <QTest>

using namespace Qt::StringLiterals;
using shapes::ShapeEditor;
using shapes::ShapeRib;

namespace {

QString header()
{
    // The literal has 13 characters; left(12) drops the trailing blank.
    return u"TT0  0  50 1 "_s.left(12);
}

// A text of straight ribs with the given lengths and angles in both copies.
QString ribsText(const QList<QPair<int, int>> &ribs)
{
    QStringList lines{header()};
    for (const auto &[len, ang] : ribs)
        lines << ShapeRib::straight(len, ang).write();
    // The lines are joined without a final line break, so comparisons with stored texts are exact
    // to the character.
    return lines.join(u"\r\n"_s);
}

} // namespace

class TestShapeEditor final : public QObject
{
    Q_OBJECT

private slots:
    // Editor logic, no database.
    void storeAndLoadKeepsEveryField();
    void orderModeChangesOnlyActualFields();
    void ribListEntryLayout();
    void completeToBarLength_data();
    void completeToBarLength();
    void lengthComparison_data();
    void lengthComparison();
    void anglesAreNormalised_data();
    void anglesAreNormalised();
    void addBeforeKeepsDirections();
    void addAfterTwiceAddsTwoRibs();
    void deleteRib();
    void malformedTextIsReportedNotFixed_data();
    void malformedTextIsReportedNotFixed();

    // Catalogue on both engines.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();
    void saveNewRefusesDuplicateCode();
    void saveWritesOnlyValidTexts();
    void deleteNeedsTwoYes_data();
    void deleteNeedsTwoYes();
    void navigationAndGoTo();
    void codeWithQuoteCharactersIsData();

private:
    // Declared before m_db, so that the connection is also destroyed first when the test object
    // goes away.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestShapeEditor::init()
{
    const QByteArray fn = QTest::currentTestFunction();
    // A new slot that uses m_db must be added to this list, otherwise m_db stays null and the slot
    // dereferences it. The names are plain strings, so a renamed slot has to be changed here too.
    const bool needsDb = fn == "saveNewRefusesDuplicateCode" || fn == "saveWritesOnlyValidTexts" ||
                         fn == "deleteNeedsTwoYes" || fn == "navigationAndGoTo" ||
                         fn == "codeWithQuoteCharactersIsData";
    if (!needsDb)
        return;
    // Made anew for each data row, so the row counts in the catalogue tests start from an empty
    // table.
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
}

void TestShapeEditor::cleanup()
{
    // The connection goes before the database it is open on. For editor slots both pointers are
    // null and the resets do nothing.
    m_db.reset();
    m_scratch.reset();
}

void TestShapeEditor::storeAndLoadKeepsEveryField()
{
    ShapeEditor e;
    QVERIFY(e.load(ribsText({{100, 0}, {50, 90}})).isEmpty());
    // The offsets all differ from one another, so two fields swapped in writing or reading would
    // show up below.
    ShapeRib labels = ShapeEditor::defaultLabels();
    labels.showLength = false;
    labels.lengthAbove = false;
    labels.lengthOffsetX = -12;
    labels.lengthOffsetY = 7;
    labels.showAngle = true;
    labels.angleOffsetX = 99;
    labels.angleOffsetY = -99;
    labels.showHeight = true;
    labels.heightReference = false;
    labels.heightOffsetY = 5;
    labels.showWidth = true;
    labels.widthOffsetX = -3;
    // The blanks around 75 must be trimmed. No mode was set, and the checks below expect both the
    // base and the actual copy to change, as in the catalogue.
    e.storeRibFromEditor(2, u" 75 "_s, 120, labels);

    const auto r = e.rib(2);
    QVERIFY(r);
    QCOMPARE(r->baseLength, 75);
    QCOMPARE(r->actualLength, 75);
    QCOMPARE(r->baseAngle, 120);
    QCOMPARE(r->actualAngle, 120);
    QCOMPARE(r->showLength, false);
    QCOMPARE(r->lengthAbove, false);
    QCOMPARE(r->lengthOffsetX, -12);
    QCOMPARE(r->lengthOffsetY, 7);
    QCOMPARE(r->showAngle, true);
    QCOMPARE(r->angleOffsetX, 99);
    QCOMPARE(r->angleOffsetY, -99);
    QCOMPARE(r->showHeight, true);
    QCOMPARE(r->heightReference, false);
    QCOMPARE(r->heightOffsetY, 5);
    QCOMPARE(r->showWidth, true);
    QCOMPARE(r->widthOffsetX, -3);
    // Index 0 is the header, so a rib's number is also its index in lines().
    QCOMPARE(e.lines().at(2).size(), ShapeRib::Width);
    QCOMPARE(e.selectedRib(), 2);
    // Rib 1 untouched.
    QCOMPARE(e.lines().at(1), ShapeRib::straight(100, 0).write());

    // An empty length is taken as 0.
    e.storeRibFromEditor(1, u"  "_s, 0, labels);
    QCOMPARE(e.rib(1)->actualLength, 0);
    QVERIFY(e.problem().isEmpty());
}

void TestShapeEditor::orderModeChangesOnlyActualFields()
{
    ShapeEditor e;
    e.setMode(ShapeEditor::Mode::Order);
    e.load(ribsText({{100, 0}, {50, 90}, {50, 90}}));
    const QString before = e.lines().at(2);
    // Passing the rib's own labels back leaves length and angle as the only changes.
    e.storeRibFromEditor(2, u"80"_s, 45, *e.rib(2));
    const QString after = e.lines().at(2);
    // Equal sizes are required before the loop, which indexes both strings with the same i.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        const int pos = i + 1;
        // Positions count from 1: the actual length is at 11 to 14 and the actual angle at 26 to
        // 28. For example i = 10 is position 11, the first that may differ.
        const bool actual = (pos >= 11 && pos <= 14) || (pos >= 26 && pos <= 28);
        if (!actual)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(u"position %1 changed"_s.arg(pos)));
    }
    QCOMPARE(e.rib(2)->baseLength, 50);
    QCOMPARE(e.rib(2)->actualLength, 80);
    QCOMPARE(e.rib(2)->baseAngle, 90);
    QCOMPARE(e.rib(2)->actualAngle, 45);

    // The catalogue sets both copies.
    e.setMode(ShapeEditor::Mode::Catalogue);
    e.storeRibFromEditor(2, u"80"_s, 45, *e.rib(2));
    QCOMPARE(e.rib(2)->baseLength, 80);
    QCOMPARE(e.rib(2)->baseAngle, 45);
}

void TestShapeEditor::ribListEntryLayout()
{
    ShapeEditor e;
    e.load(ribsText({{110, 0}, {35, 270}}));
    // An entry has 13 characters: two blanks, the angle padded to 7, then the length padded to 4.
    QCOMPARE(e.ribListEntries(), (QStringList{u"  0      110 "_s, u"  270    35  "_s}));
}

void TestShapeEditor::completeToBarLength_data()
{
    QTest::addColumn<QString>("barLength");
    QTest::addColumn<int>("selectedLength");
    QTest::addColumn<int>("expected"); // -1: refused

    // The bar length is in metres and the ribs in cm. The ribs sum to 100 + 50 + 50 = 200, so the
    // selected one must become 250 - 200 + 50 = 100.
    QTest::newRow("250 - 200 + 50") << u"2.50"_s << 50 << 100;
    QTest::newRow("comma decimal") << u"2,5"_s << 50 << 100;
    QTest::newRow("already matching") << u"2"_s << 50 << 50;
    // 250.5 - 200 + 50 = 100.5, which rounds up to 101.
    QTest::newRow("cm fraction rounds") << u"2.505"_s << 50 << 101;
    // 100 - 200 + 50 = -50, and a rib cannot have a negative length.
    QTest::newRow("too short for the others") << u"1"_s << 50 << -1;
    QTest::newRow("not a number") << u"abc"_s << 50 << -1;
    QTest::newRow("empty") << QString() << 50 << -1;
}

void TestShapeEditor::completeToBarLength()
{
    QFETCH(QString, barLength);
    QFETCH(int, selectedLength);
    QFETCH(int, expected);
    ShapeEditor e;
    // The third rib is the one to be completed; the other two contribute a fixed 150.
    e.load(ribsText({{100, 0}, {50, 90}, {selectedLength, 90}}));
    QCOMPARE(e.sumOfLengths(), 150 + selectedLength);
    const auto got = e.completedLength(barLength, selectedLength);
    // A refusal comes back as an empty result, which value_or turns into the -1 of the data table.
    QCOMPARE(got.value_or(-1), expected);
}

void TestShapeEditor::lengthComparison_data()
{
    QTest::addColumn<QString>("barLength");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same text") << u"2.00"_s << true;
    // The comparison goes by value: 2 m equals the sum of 200 cm although the sum is shown as
    // 2.00.
    QTest::newRow("same value, other form") << u"2"_s << true;
    QTest::newRow("one cm off") << u"2.01"_s << false;
    QTest::newRow("not a number") << u"x"_s << false;
}

void TestShapeEditor::lengthComparison()
{
    QFETCH(QString, barLength);
    QFETCH(bool, matches);
    ShapeEditor e;
    e.load(ribsText({{100, 0}, {50, 90}, {50, 90}}));
    QCOMPARE(e.sumMetresText(), u"2.00"_s);
    QCOMPARE(e.lengthMatches(barLength), matches);
}

void TestShapeEditor::anglesAreNormalised_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("400") << 400 << 40;
    // The remainder operator of C++ keeps the sign (-90 % 360 is -90), so negative angles need
    // another full turn added: -90 + 360 = 270.
    QTest::newRow("-90") << -90 << 270;
    QTest::newRow("-30") << -30 << 330;
    QTest::newRow("360") << 360 << 0;
}

void TestShapeEditor::anglesAreNormalised()
{
    QFETCH(int, typed);
    QFETCH(int, stored);
    ShapeEditor e;
    e.load(ribsText({{100, 0}, {50, 90}}));
    // Both ways of entering a rib, editor fields and dialog, must bring the angle into 0 to 359.
    e.storeRibFromEditor(2, u"50"_s, typed, *e.rib(2));
    QCOMPARE(e.rib(2)->actualAngle, stored);
    ShapeEditor::DialogRib d;
    d.angle = typed;
    e.storeRibFromDialog(2, d, *e.rib(2));
    QCOMPARE(e.rib(2)->baseAngle, stored);
    QCOMPARE(e.rib(2)->actualAngle, stored);
}

void TestShapeEditor::addBeforeKeepsDirections()
{
    ShapeEditor e;
    e.load(ribsText({{100, 0}, {50, 90}}));
    ShapeEditor::DialogRib d;
    d.length = 30;
    d.angle = 90;
    e.insertRibBefore(d, ShapeEditor::defaultLabels());
    QCOMPARE(e.ribCount(), 3);
    QCOMPARE(e.selectedRib(), 1);
    QCOMPARE(e.rib(1)->baseLength, 30);
    // An angle is the turn from the rib before. The typed 90 becomes the turn into the old first
    // rib, so the new rib gets 0 - 90 + 360 = 270.
    QCOMPARE(e.rib(1)->baseAngle, 270);
    QCOMPARE(e.rib(1)->actualAngle, 270);
    QCOMPARE(e.rib(2)->baseAngle, 90);
    QCOMPARE(e.rib(2)->baseLength, 100);
    // Absolute direction of the old first rib: 270 + 90 = 0 as before; the old second rib still at 90.
    QCOMPARE((e.rib(1)->baseAngle + e.rib(2)->baseAngle) % 360, 0);
    QCOMPARE((e.rib(1)->baseAngle + e.rib(2)->baseAngle + e.rib(3)->baseAngle) % 360, 90);
    QCOMPARE(e.ribListEntry(2), u"  90     100 "_s);
}

void TestShapeEditor::addAfterTwiceAddsTwoRibs()
{
    ShapeEditor e;
    e.load(ribsText({{100, 0}}));
    ShapeEditor::DialogRib d;
    d.arc = true;
    d.sweep = 90;
    d.right = false;
    e.appendRib(d, ShapeEditor::defaultLabels());
    e.appendRib(d, ShapeEditor::defaultLabels());
    QCOMPARE(e.ribCount(), 3);
    QCOMPARE(e.selectedRib(), 3);
    const auto r = e.rib(3);
    QVERIFY(r);
    QVERIFY(r->arc);
    QCOMPARE(r->arcSweep, 90);
    QVERIFY(!r->arcRight);
    // Neither length nor angle was set on d, so these two checks pin the values a rib gets when
    // the dialog leaves them alone.
    QCOMPARE(r->baseLength, 10);
    QCOMPARE(r->actualAngle, 90);
}

void TestShapeEditor::deleteRib()
{
    ShapeEditor e;
    e.load(ribsText({{100, 0}}));
    // The last remaining rib cannot be deleted; the call leaves the shape as it is.
    e.deleteSelectedRib();
    QCOMPARE(e.ribCount(), 1);

    e.load(ribsText({{100, 30}, {50, 90}, {40, 90}}));
    e.selectRib(1);
    e.deleteSelectedRib();
    QCOMPARE(e.ribCount(), 2);
    // The deleted rib's 30 is added to its successor's 90, so the remaining ribs keep their
    // absolute directions.
    QCOMPARE(e.rib(1)->baseAngle, 120);
    QCOMPARE(e.selectedRib(), 2);
}

void TestShapeEditor::malformedTextIsReportedNotFixed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Positions 9 and 10, where header() has 50, are blank; the rib line itself is well formed.
    QTest::newRow("no zoom") << u"TT0  0    1 \r\n"_s + ShapeRib::straight(100, 0).write();
    QTest::newRow("letters for a length")
        << header() + u"\r\nF180TTabcd110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    QTest::newRow("short rib line") << header() + u"\r\nF180T"_s;
}

void TestShapeEditor::malformedTextIsReportedNotFixed()
{
    QFETCH(QString, text);
    ShapeEditor e;
    // load returns the description of the problem, and the text stays in the editor.
    QVERIFY(!e.load(text).isEmpty());
    // Every view of it still works.
    e.ribListEntries();
    e.sumMetresText();
    e.completedLength(u"2"_s, 0);
    // Typing into a damaged rib does not quietly turn it into a valid one.
    if (e.ribCount() > 0 && !e.rib(1)) {
        const QStringList before = e.lines();
        e.storeRibFromEditor(1, u"0"_s, 0, ShapeEditor::defaultLabels());
        QCOMPARE(e.lines(), before);
    }
    QVERIFY(!e.problem().isEmpty());
}

void TestShapeEditor::saveNewRefusesDuplicateCode()
{
    db::ShapeRepository repo(*m_db);
    repo.insert({5, ribsText({{100, 0}})});
    shapes::ShapeCatalogue cat(*m_db);
    QVERIFY(cat.open());
    QCOMPARE(cat.count(), 1);
    cat.appendNew();
    QVERIFY(cat.isNew());
    QCOMPARE(cat.currentText(), shapes::ShapeText::newCatalogueShapeText());
    // For a new row a number already in use is an ordinary result: nothing is written and the new
    // row stays current, so another number can be tried.
    QCOMPARE(cat.save(5, cat.currentText()), shapes::ShapeCatalogue::SaveResult::Duplicate);
    QVERIFY(cat.isNew());
    QVERIFY(!cat.next()); // navigation stays on the new row
    QCOMPARE(repo.find(5)->linesInfo, ribsText({{100, 0}}));

    QCOMPARE(cat.save(6, cat.currentText()), shapes::ShapeCatalogue::SaveResult::Saved);
    QVERIFY(!cat.isNew());
    QCOMPARE(cat.currentCode(), 6);
    QCOMPARE(cat.count(), 2);

    // Renumbering an existing row onto another's number is stopped by the key.
    QVERIFY_THROWS_EXCEPTION(db::DbError, cat.save(5, cat.currentText()));
    QCOMPARE(repo.count(), 2);
}

void TestShapeEditor::saveWritesOnlyValidTexts()
{
    shapes::ShapeCatalogue cat(*m_db);
    // open returns false when the table has no rows.
    QVERIFY(!cat.open());
    cat.appendNew();
    // Faulty twice over: the header has no zoom and the second line is not a rib.
    QCOMPARE(cat.save(1, u"TT0  0    1 \r\nrubbish"_s), shapes::ShapeCatalogue::SaveResult::Invalid);
    QCOMPARE(db::ShapeRepository(*m_db).count(), 0);
}

void TestShapeEditor::deleteNeedsTwoYes_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("deleted");
    // The first no ends the questions; the true after it must never be asked for, hence asked = 1.
    QTest::newRow("no") << QList<bool>{false, true} << 1 << false;
    QTest::newRow("yes, no") << QList<bool>{true, false} << 2 << false;
    QTest::newRow("yes, yes") << QList<bool>{true, true} << 2 << true;
}

void TestShapeEditor::deleteNeedsTwoYes()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, asked);
    QFETCH(bool, deleted);
    db::ShapeRepository repo(*m_db);
    repo.insert({1, ribsText({{100, 0}})});
    repo.insert({2, ribsText({{200, 0}})});
    shapes::ShapeCatalogue cat(*m_db);
    // Starts on the last row, so shape 2 is the one to be deleted and shape 1 becomes current
    // after it.
    cat.open();
    int n = 0;
    // n counts the questions as it hands out the answers. A third question would run past the end
    // of the list.
    QCOMPARE(cat.remove([&] { return answers.at(n++); }), deleted);
    QCOMPARE(n, asked);
    QCOMPARE(repo.exists(2), !deleted);
    QCOMPARE(cat.currentCode(), deleted ? 1 : 2);
}

void TestShapeEditor::navigationAndGoTo()
{
    db::ShapeRepository repo(*m_db);
    // Inserted out of order to show that the catalogue steps by code. Each shape's length equals
    // its code, so a text tells which row it came from.
    for (int code : {30, 10, 20})
        repo.insert({code, ribsText({{code, 0}})});
    shapes::ShapeCatalogue cat(*m_db);
    cat.open();
    QCOMPARE(cat.currentCode(), 30); // the last row
    QVERIFY(cat.previous());
    QCOMPARE(cat.currentCode(), 20);
    QCOMPARE(cat.currentText(), ribsText({{20, 0}}));
    QVERIFY(cat.goTo(10));
    QVERIFY(!cat.previous());
    // A code that does not exist leaves the current row where it was.
    QVERIFY(!cat.goTo(11));
    QCOMPARE(cat.currentCode(), 10);
    cat.appendCopy(cat.currentText());
    QCOMPARE(cat.save(11, cat.currentText()), shapes::ShapeCatalogue::SaveResult::Saved);
    QCOMPARE(repo.find(11)->linesInfo, ribsText({{10, 0}}));
    // The index counts from 0 in code order: the rows are now 10, 11, 20, 30, so the saved copy is
    // at 1.
    QCOMPARE(cat.index(), 1);
}

void TestShapeEditor::codeWithQuoteCharactersIsData()
{
    // The text is stored as typed, quotes and all: it is a bound value, never SQL.
    const QString text =
        header() + u"\r\n"_s + ShapeRib::straight(100, 0).write() + u"\r\n'); DROP TABLE Shapes; --"_s;
    // Inserted through the repository, because ShapeCatalogue::save checks the text before
    // writing.
    db::ShapeRepository repo(*m_db);
    repo.insert({7, text});
    QCOMPARE(repo.find(7)->linesInfo, text);
    QCOMPARE(repo.count(), 1);
}

// Runs with a QCoreApplication, without a GUI. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestShapeEditor)
#include "test_shape_editor.moc"
