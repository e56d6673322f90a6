/*
 * Checks the pile calculator and the spiral amounts logic without a window, against items stored
 * in a real database. A test fills a PileCalculator with load(), enters values through its setters
 * and reads the figures back as text. The section operations answer with a bool that is true on
 * success, while accept() and setSpiralItemCode() answer with a problem that is empty on success.
 * init() opens a fresh database with four items before a test row and cleanup() releases it. Later
 * tests hold buildPileText() against the calculator and cover SpiralAmounts, which needs no items.
 */
#include "TestDatabases.h"

#include "base/SharedRoutines.h"
#include "db/ItemRepository.h"
#include "db/SchemaSetup.h"
#include "shapes/DatabasePileItems.h"
#include "shapes/PileCalculator.h"
#include "shapes/PileData.h"
#include "shapes/PileTextBuilder.h"
#include "shapes/ShapeText.h"
#include "shapes/SpiralAmounts.h"

#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using shapes::PileCalculator;
using Field = shapes::PileCalculator::Field;

// QTest keeps column values through the meta-type system, and acceptChecks_data() has a column of
// this enum. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Field)

namespace {

// The pile data line of the tests' usual pile: 8 bars, spiral item 10, diameter 60, no rings, no edge.
shapes::PileData usualData()
{
    // The spiral length is left unset, so the 37.82 m that replaceDeleteAndCopyBack() reads right
    // after loading must be computed from the sections. The ring fields are unset too.
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.617"_s;
    d.spiralType = u"Spiral 10"_s;
    d.edgeLength = u"0"_s;
    return d;
}

// A pile text as an earlier session left it: the fixed lines, a data line, an empty summary and the sections.
QString pileText(const QStringList &sections, const shapes::PileData &data = usualData())
{
    QStringList lines = base::LoadLinesFromMemo(shapes::ShapeText::newPileShapeText());
    lines << data.write() << QString() << sections;
    return base::SaveLinesToMemo(lines);
}

// Types "length@pitch" into the inputs and adds the section.
bool addSection(PileCalculator &calc, const QString &entry)
{
    // An entry needs its "@", because parts.at(1) is read unchecked. A length of 0 asks for the
    // rest of the pile, and a pitch of 0 means a section without spiral.
    const QStringList parts = entry.split(u'@');
    calc.setLengthInput(parts.at(0));
    calc.setPitchInput(parts.at(1));
    return calc.addSection();
}

} // namespace

class TestPileCalculator final : public QObject
{
    Q_OBJECT

private slots:
    // Rows added here are global data: QTest runs each test function once per engine, multiplied
    // by the function's own rows, with init() and cleanup() around each run.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void sections_data();
    void sections();
    void refusals_data();
    void refusals();
    void replaceDeleteAndCopyBack();
    void strengthening_data();
    void strengthening();
    void spiralItem_data();
    void spiralItem();
    void acceptChecks_data();
    void acceptChecks();
    void messagesTranslated_data();
    void messagesTranslated();
    void roundTrip();
    void buildPileText();
    void spiralAmounts_data();
    void spiralAmounts();
    void spiralAmountsText();

private:
    // Declared in the order they are built: the item lookup is made over the connection, and the
    // connection is opened from the scratch database.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<shapes::DatabasePileItems> m_items;
};

void TestPileCalculator::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // The codes are chosen for the tests: 10 is the usual spiral, 14 and 20 serve as ring bars, 20
    // also as another spiral, and 120 is stored but has three digits. Codes 7 and 18 must stay
    // out, because tests count on them being unknown.
    db::ItemRepository items(*m_db);
    items.insert({10, u"Spiral 10"_s, 0.617, 10, u"ע"_s});
    items.insert({14, u"Ring bar 14"_s, 0.888, 14, u"מ"_s});
    items.insert({20, u"Bar 20"_s, 2.466, 20, u"מ"_s});
    items.insert({120, u"Spiral wide code"_s, 0.395, 8, u"ע"_s});
    m_items = std::make_unique<shapes::DatabasePileItems>(*m_db);
}

void TestPileCalculator::cleanup()
{
    // Released in the reverse order of init(), so that nothing outlives what it was built on.
    m_items.reset();
    m_db.reset();
    m_scratch.reset();
}

void TestPileCalculator::sections_data()
{
    QTest::addColumn<double>("barCm");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QStringList>("typed"); // "length@pitch", each added in turn
    QTest::addColumn<QStringList>("lines");
    // The length runs along the helix: one turn is the root of (π × 60)² + pitch². At pitch 15
    // that is 189.09 cm, and 1200 / 15 = 80 turns make 151.27 m.
    QTest::addColumn<QString>("spiralM");
    QTest::addColumn<QString>("summary");

    QTest::newRow("1200 cm, one section of the rest")
        << 1200.0 << u"0"_s << QStringList{u"0@15"_s} << QStringList{u"15    @1200"_s} << u"151.27"_s
        << u"|1200@15| "_s;
    // A section without spiral adds nothing to the length: 300 / 15 = 20 turns of 189.09 cm give
    // 37.82 m, and the 900 cm count towards the bar alone.
    QTest::newRow("300@15 and 900 without spiral")
        << 1200.0 << u"0"_s << QStringList{u"300@15"_s, u"900@0"_s}
        << QStringList{u"15    @300 "_s, u"--    @900 "_s} << u"37.82"_s << u"|300@15| |900@--| "_s;
    QTest::newRow("edge 20 leaves 1180") << 1200.0 << u"20"_s << QStringList{u"0@0"_s}
                                         << QStringList{u"--    @1180"_s} << u"0.00"_s << u"|1180@--| "_s;
    // The rest is what edge and earlier sections leave: 1200 - 20 - 300 - 700 = 180. The length is
    // 20 turns at pitch 15 plus 35 turns at pitch 20, 37.82 + 66.34 = 104.16 m.
    QTest::newRow("the rest after a section")
        << 1200.0 << u"20"_s << QStringList{u"300@15"_s, u"700@20"_s, u"0@0"_s}
        << QStringList{u"15    @300 "_s, u"20    @700 "_s, u"--    @180 "_s} << u"104.16"_s
        << u"|300@15| |700@20| |180@--| "_s;
    // 12.34 m is 1233.9999… cm as a product; the bar must still take a section of 1234.
    QTest::newRow("bar length with binary noise")
        << 12.34 * 100 << u"0"_s << QStringList{u"1234@0"_s} << QStringList{u"--    @1234"_s} << u"0.00"_s
        << u"|1234@--| "_s;
}

void TestPileCalculator::sections()
{
    QFETCH(double, barCm);
    QFETCH(QString, edge);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, spiralM);
    QFETCH(QString, summary);

    PileCalculator calc(*m_items);
    // The new text holds just the fixed lines, so the calculator starts without sections. The
    // diameter has to be set afterwards, as the turns are measured from it.
    calc.load(barCm, shapes::ShapeText::newPileShapeText());
    calc.setSpiralDiameter(u"60"_s);
    calc.setEdge(edge);
    for (const QString &entry : typed) {
        QVERIFY2(addSection(calc, entry), qPrintable(entry));
        // A successful add selects the new last section and puts both inputs back to 0, ready for
        // the next entry.
        QCOMPARE(calc.selectedSection(), calc.sectionLines().size() - 1);
        QCOMPARE(calc.lengthInput(), u"0"_s);
        QCOMPARE(calc.pitchInput(), u"0"_s);
    }
    QCOMPARE(calc.sectionLines(), lines);
    QCOMPARE(calc.spiralLengthText(), spiralM);
    QCOMPARE(calc.sectionSummary(), summary);
    // The used length includes the edge: in the row with edge 20 the section of 1180 still brings
    // it up to the full 1200.
    QCOMPARE(calc.usedLengthText(), calc.barLengthText()); // the division is complete
}

void TestPileCalculator::refusals_data()
{
    QTest::addColumn<double>("barCm");
    QTest::addColumn<QStringList>("sections"); // as loaded
    // The row to select before the operation; -1 means none and goes with an empty list.
    QTest::addColumn<int>("select");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pitch");

    const QStringList two{u"15    @300 "_s, u"--    @900 "_s};
    // 300 + 1000 = 1300 is more than the 1200 of the bar.
    QTest::newRow("add overruns the bar")
        << 1200.0 << QStringList{u"15    @300 "_s} << 0 << u"add"_s << u"1000"_s << u"10"_s;
    QTest::newRow("add of the rest when nothing is left")
        << 1200.0 << two << 1 << u"add"_s << u"0"_s << u"10"_s;
    // The bar was shortened after the sections were made: the rest is negative.
    QTest::newRow("add of a negative rest") << 1000.0 << two << 1 << u"add"_s << u"0"_s << u"10"_s;
    // A negative length would fit the bar by sum, so it has to be refused for its sign.
    QTest::newRow("add of a negative length")
        << 1200.0 << QStringList{u"15    @300 "_s} << 0 << u"add"_s << u"-100"_s << u"10"_s;
    // The rest would be 20000, five digits, while a section line keeps four places for the length.
    QTest::newRow("add wider than the length field")
        << 20000.0 << QStringList{} << -1 << u"add"_s << u"0"_s << u"10"_s;
    QTest::newRow("add with a pitch that is not a number")
        << 1200.0 << QStringList{} << -1 << u"add"_s << u"300"_s << u"x"_s;
    // The section's own 300 is given back first, and it still does not fit: 400 + 900 = 1300.
    QTest::newRow("replace overruns the bar") << 1200.0 << two << 0 << u"replace"_s << u"400"_s << u"15"_s;
    QTest::newRow("replace with nothing selected")
        << 1200.0 << QStringList{} << -1 << u"replace"_s << u"300"_s << u"15"_s;
    QTest::newRow("delete with nothing selected")
        << 1200.0 << QStringList{} << -1 << u"delete"_s << u"0"_s << u"0"_s;
}

void TestPileCalculator::refusals()
{
    QFETCH(double, barCm);
    QFETCH(QStringList, sections);
    QFETCH(int, select);
    QFETCH(QString, operation);
    QFETCH(QString, length);
    QFETCH(QString, pitch);

    PileCalculator calc(*m_items);
    calc.load(barCm, pileText(sections));
    // Makes sure that the text was read as meant before the refusal is tried; otherwise an
    // unchanged list would prove little.
    QCOMPARE(calc.sectionLines(), sections);
    QCOMPARE(calc.selectedSection(), sections.size() - 1); // the last one after loading
    calc.selectSection(select);
    QCOMPARE(calc.selectedSection(), select);
    calc.setLengthInput(length);
    calc.setPitchInput(pitch);
    // Taken before the operation, because a refusal must leave the computed figures alone as well
    // as the list.
    const QString used = calc.usedLengthText();
    const QString spiral = calc.spiralLengthText();

    bool done = true;
    if (operation == u"add")
        done = calc.addSection();
    else if (operation == u"replace")
        done = calc.replaceSection();
    else
        done = calc.deleteSection();

    // Silently refused: nothing changed, the inputs are kept for correction.
    QVERIFY(!done);
    QCOMPARE(calc.sectionLines(), sections);
    QCOMPARE(calc.selectedSection(), select);
    QCOMPARE(calc.lengthInput(), length);
    QCOMPARE(calc.pitchInput(), pitch);
    QCOMPARE(calc.usedLengthText(), used);
    QCOMPARE(calc.spiralLengthText(), spiral);
}

void TestPileCalculator::replaceDeleteAndCopyBack()
{
    PileCalculator calc(*m_items);
    calc.load(1200, pileText({u"15    @300 "_s, u"--    @900 "_s}));
    // The figure is there straight after load(), without any setter being called.
    QCOMPARE(calc.spiralLengthText(), u"37.82"_s);

    // Double-click copies the section into the inputs; "--" reads as pitch 0.
    calc.copySectionToInputs(1);
    QCOMPARE(calc.selectedSection(), 1);
    QCOMPARE(calc.pitchInput(), u"0"_s);
    QCOMPARE(calc.lengthInput(), u"900"_s);
    calc.copySectionToInputs(0);
    QCOMPARE(calc.pitchInput(), u"15"_s);
    QCOMPARE(calc.lengthInput(), u"300"_s);

    // Replacing with length 0 gives the section the rest of the pile including its own old length.
    calc.selectSection(1);
    // The free length is 1200 - 300 = 900 once the replaced section's own 900 is given back. If it
    // were still counted, nothing would be left and the call would be refused.
    calc.setLengthInput(u"0"_s);
    calc.setPitchInput(u"20"_s);
    QVERIFY(calc.replaceSection());
    QCOMPARE(calc.sectionLines(), (QStringList{u"15    @300 "_s, u"20    @900 "_s}));
    QCOMPARE(calc.selectedSection(), 1);
    QCOMPARE(calc.pitchInput(), u"0"_s);

    // A shorter first section leaves room for one more.
    calc.selectSection(0);
    calc.setLengthInput(u"200"_s);
    calc.setPitchInput(u"15"_s);
    QVERIFY(calc.replaceSection());
    // 200 + 900 = 1100 cm, shown in metres with two decimals. The 100 cm that came free are what
    // the next entry takes as the rest.
    QCOMPARE(calc.usedLengthText(), u"11.00"_s);
    QVERIFY(addSection(calc, u"0@10"_s));
    QCOMPARE(calc.sectionLines().last(), u"10    @100 "_s);
    QCOMPARE(calc.usedLengthText(), u"12.00"_s);

    // Delete removes the selected section and selects the last one.
    calc.selectSection(0);
    QVERIFY(calc.deleteSection());
    QCOMPARE(calc.sectionLines(), (QStringList{u"20    @900 "_s, u"10    @100 "_s}));
    // Section 0 was deleted, yet the selection is the last of the two that remain and not the one
    // that moved into its place.
    QCOMPARE(calc.selectedSection(), 1);
    QCOMPARE(calc.usedLengthText(), u"10.00"_s);
    QCOMPARE(calc.sectionSummary(), u"|900@20| |100@10| "_s);
}

// The ring count is the bar length divided by the spacing, rounded half to even, plus one: 1200 /
// 300 = 4 gives 5 rings. The weight is count × π × 0.60 m × kg/m, so 5 × 1.885 × 0.888 = 8.37.
void TestPileCalculator::strengthening_data()
{
    QTest::addColumn<double>("barCm");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<int>("rings");
    QTest::addColumn<QString>("weight");

    QTest::newRow("1200 cm every 300, 0.888 kg/m") << 1200.0 << u"14"_s << u"300"_s << 5 << u"8.37"_s;
    // 750 / 300 = 2.5 goes to 2, so there are 3 rings; rounding half up would give 4.
    QTest::newRow("2.5 rounds down to even") << 750.0 << u"14"_s << u"300"_s << 3 << u"5.02"_s;
    // 1050 / 300 = 3.5 goes to 4, so there are 5 rings. Together with the row above this tells
    // rounding to even from plain rounding down or up.
    QTest::newRow("3.5 rounds up to even") << 1050.0 << u"14"_s << u"300"_s << 5 << u"8.37"_s;
    QTest::newRow("ring bar of 20 mm") << 1200.0 << u"20"_s << u"300"_s << 5 << u"23.24"_s;
    QTest::newRow("no spacing") << 1200.0 << u"14"_s << u""_s << 0 << u"0.00"_s;
    QTest::newRow("no ring bar") << 1200.0 << u""_s << u"300"_s << 0 << u"0.00"_s;
    // Item 18 is not stored by init(), so there is no weight to take and the rings count as none.
    QTest::newRow("ring bar not in the catalogue") << 1200.0 << u"18"_s << u"300"_s << 0 << u"0.00"_s;
    QTest::newRow("not one of the choices") << 1200.0 << u"12"_s << u"300"_s << 0 << u"0.00"_s;
}

void TestPileCalculator::strengthening()
{
    QFETCH(double, barCm);
    QFETCH(QString, ring);
    QFETCH(QString, spacing);
    QFETCH(int, rings);
    QFETCH(QString, weight);

    PileCalculator calc(*m_items);
    calc.load(barCm, shapes::ShapeText::newPileShapeText());
    // The ring weight uses the spiral diameter as the diameter of the rings, so it has to be known
    // here as well.
    calc.setSpiralDiameter(u"60"_s);
    calc.setRingDiameter(ring);
    calc.setRingSpacing(spacing);
    QCOMPARE(calc.ringCount(), rings);
    QCOMPARE(calc.strengtheningWeightText(), weight);
}

void TestPileCalculator::spiralItem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spiralWeight");

    // 37.818 m × 0.617 kg/m = 23.33 kg.
    QTest::newRow("found") << u"10"_s << false << u"10"_s << u"Spiral 10"_s << u"23.33"_s;
    QTest::newRow("unknown") << u"7"_s << true << u"0"_s << u""_s << u"0.00"_s;
    // Stored, but the two-digit box cannot hold the code.
    QTest::newRow("three digits") << u"120"_s << true << u"0"_s << u""_s << u"0.00"_s;
    QTest::newRow("not a number") << u"x1"_s << true << u"0"_s << u""_s << u"0.00"_s;
    // Zero is the way to empty the box: it clears name and weight as a refusal does, but reports
    // no problem.
    QTest::newRow("zero clears") << u"0"_s << false << u"0"_s << u""_s << u"0.00"_s;
}

void TestPileCalculator::spiralItem()
{
    QFETCH(QString, code);
    QFETCH(bool, refused);
    QFETCH(QString, codeAfter);
    QFETCH(QString, name);
    QFETCH(QString, spiralWeight);

    PileCalculator calc(*m_items);
    // Loaded with another spiral item so that a refusal visibly clears it.
    calc.load(1200, pileText({u"15    @300 "_s, u"--    @900 "_s}));
    QCOMPARE(calc.spiralTypeName(), u"Spiral 10"_s);
    QCOMPARE(calc.spiralWeightPerMetre(), 0.617);
    // An empty problem means the item was found, hence the negation. The weight follows at once
    // from the new item's weight per metre, with the same spiral length.
    QVERIFY(!calc.setSpiralItemCode(u"20"_s));
    QCOMPARE(calc.spiralWeightText(), u"93.26"_s); // 37.82 m × 2.466

    const auto problem = calc.setSpiralItemCode(code);
    QCOMPARE(bool(problem), refused);
    // A problem carries the field to go back to as well as the message, so the caller can move the
    // focus there.
    if (problem) {
        QCOMPARE(problem->focus, Field::SperalTypeDem);
        QCOMPARE(problem->message, u"Item not found"_s);
    }
    QCOMPARE(calc.spiralItemCode(), codeAfter);
    QCOMPARE(calc.spiralTypeName(), name);
    QCOMPARE(calc.spiralWeightText(), spiralWeight);
}

// The rows follow the order in which accept() checks: bar count, spiral item, spiral diameter,
// then the division into sections. It stops at the first failure, as the row with several faults
// shows.
void TestPileCalculator::acceptChecks_data()
{
    QTest::addColumn<QString>("barCount");
    QTest::addColumn<QString>("spiralItem");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<Field>("focus");
    QTest::addColumn<QString>("message");

    const QStringList whole{u"15    @300 "_s, u"--    @900 "_s};
    const QString bars = u"Cann't update, number of bars in pole is missing"_s;
    const QString division = u"Cann't update, the distribution of spirals on pole not complete!"_s;
    QTest::newRow("no bars") << u"0"_s << u"10"_s << u"60"_s << whole << Field::MotsCount << bars;
    QTest::newRow("bars not a number") << u""_s << u"10"_s << u"60"_s << whole << Field::MotsCount << bars;
    QTest::newRow("no spiral item") << u"8"_s << u"0"_s << u"60"_s << whole << Field::SperalTypeDem
                                    << u"Cann't update, type of spiral is missing"_s;
    QTest::newRow("no spiral diameter") << u"8"_s << u"10"_s << u"0"_s << whole << Field::EditSpralDiameter
                                        << u"Cann't update, spiral diameter is missing"_s;
    QTest::newRow("bars first of several")
        << u"0"_s << u"0"_s << u"0"_s << QStringList{} << Field::MotsCount << bars;
    QTest::newRow("sections short of the bar")
        << u"8"_s << u"10"_s << u"60"_s << QStringList{u"15    @300 "_s} << Field::ForAllLength << division;
    QTest::newRow("no sections") << u"8"_s << u"10"_s << u"60"_s << QStringList{} << Field::ForAllLength
                                 << division;
    // An older text may hold a negative section that makes the sum come out right.
    QTest::newRow("negative section")
        << u"8"_s << u"10"_s << u"60"_s << QStringList{u"15    @1500"_s, u"--    @-300"_s}
        << Field::ForAllLength << division;
}

void TestPileCalculator::acceptChecks()
{
    QFETCH(QString, barCount);
    QFETCH(QString, spiralItem);
    QFETCH(QString, diameter);
    QFETCH(QStringList, sections);
    QFETCH(Field, focus);
    QFETCH(QString, message);

    const QString memo = pileText(sections);
    PileCalculator calc(*m_items);
    calc.load(1200, memo);
    calc.setBarCount(barCount);
    // The returned problem is ignored here, since the rows care about what accept() says later.
    calc.setSpiralItemCode(spiralItem);
    calc.setSpiralDiameter(diameter);

    const auto problem = calc.accept();
    QVERIFY(problem);
    QCOMPARE(problem->focus, focus);
    QCOMPARE(problem->message, message);
    // A refused accept() leaves the result at -1, its value since loading, and text() is still the
    // loaded memo.
    QCOMPARE(calc.result(), -1);
    QCOMPARE(calc.text(), memo);

    // The same pile with every check met is accepted.
    calc.setBarCount(u"8"_s);
    calc.setSpiralItemCode(u"10"_s);
    calc.setSpiralDiameter(u"60"_s);
    // Deleting selects the last remaining section, so the loop runs until the list is empty and
    // the selection is -1.
    while (calc.selectedSection() >= 0)
        calc.deleteSection();
    // With the list empty, length 0 takes the whole 1200 cm, which completes the division.
    QVERIFY(addSection(calc, u"0@15"_s));
    QVERIFY(!calc.accept());
    QCOMPARE(calc.result(), 1);
}

void TestPileCalculator::messagesTranslated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("itemNotFound");
    QTest::addColumn<QString>("incomplete");

    QTest::newRow("Hebrew") << u":/i18n/bendwright_he.qm"_s << u"מס' מוצר לא קיים"_s
                            << u"לא ניתן לעדכן , חלוקת הספירלות לאורך הכלונס אינה שלמה!"_s;
    QTest::newRow("Arabic") << u":/i18n/bendwright_ar.qm"_s << u"رقم المنتج غير موجود"_s
                            << u"لا يمكن التحديث، توزيع اللوالب على طول الخازوق غير مكتمل!"_s;
}

void TestPileCalculator::messagesTranslated()
{
    QFETCH(QString, file);
    QFETCH(QString, itemNotFound);
    QFETCH(QString, incomplete);

    // The program's translations, as the application embeds them.
    QTranslator translator;
    // The file is read from the resources built into the program; load() fails if they are not
    // linked into this test.
    QVERIFY(translator.load(file));
    QCoreApplication::installTranslator(&translator);
    PileCalculator calc(*m_items);
    calc.load(1200, pileText({u"15    @300 "_s}));
    const auto unknown = calc.setSpiralItemCode(u"7"_s);
    // The refused code 7 has cleared the item. A valid one has to be set again, or accept() would
    // stop at the missing spiral type before it reaches the division.
    QVERIFY(calc.setSpiralItemCode(u"10"_s) == std::nullopt);
    const auto refused = calc.accept();
    // Both problems are compared after the translator is gone, so their messages must already hold
    // the translated text from the time of the call.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(unknown && refused);
    QCOMPARE(unknown->message, itemNotFound);
    QCOMPARE(refused->message, incomplete);
}

void TestPileCalculator::roundTrip()
{
    PileCalculator calc(*m_items);
    calc.load(1200, shapes::ShapeText::newPileShapeText());
    calc.setBarCount(u"8"_s);
    QVERIFY(!calc.setSpiralItemCode(u"10"_s));
    calc.setSpiralDiameter(u"60"_s);
    QVERIFY(calc.setRingDiameter(u"14"_s));
    QVERIFY(calc.setRingSpacing(u"300"_s));
    calc.setEdge(u"20"_s);
    QVERIFY(addSection(calc, u"300@15"_s));
    QVERIFY(addSection(calc, u"700@20"_s));
    QVERIFY(addSection(calc, u"0@0"_s));
    QVERIFY(!calc.accept());
    QCOMPARE(calc.result(), 1);

    // The fields have fixed widths, so the blanks count, those at the end included. The figures
    // are the computed ones: 104.16 m of spiral and 8.37 kg of rings.
    const QString dataLine =
        u"8  10     60 0.617  104.16              Spiral 10      14 300 20 8.37           "_s;
    QCOMPARE(dataLine.size(), shapes::PileData::Width);
    const QStringList expected{u"TT0  0  2514"_s, u"F180TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0 "_s,
                               dataLine,          u"|300@15| |700@20| |180@--| "_s,
                               u"15    @300 "_s,  u"20    @700 "_s,
                               u"--    @180 "_s};
    QCOMPARE(base::LoadLinesFromMemo(calc.text()), expected);
    // The lines compared above have been split already; the line ending itself is checked on the
    // raw text.
    QVERIFY(calc.text().contains(u"\r\n"_s));

    // Loading the text back gives every box and figure again, and accepting it unchanged writes the same
    // text.
    PileCalculator again(*m_items);
    again.load(1200, calc.text());
    QCOMPARE(again.result(), -1);
    QCOMPARE(again.barCount(), u"8"_s);
    QCOMPARE(again.spiralItemCode(), u"10"_s);
    QCOMPARE(again.spiralTypeName(), u"Spiral 10"_s);
    QCOMPARE(again.spiralWeightPerMetre(), 0.617);
    QCOMPARE(again.spiralDiameter(), u"60"_s);
    QCOMPARE(again.ringDiameter(), u"14"_s);
    QCOMPARE(again.ringSpacing(), u"300"_s);
    QCOMPARE(again.edge(), u"20"_s);
    QCOMPARE(again.sectionLines(), expected.mid(4));
    QCOMPARE(again.selectedSection(), 2);
    QCOMPARE(again.spiralLengthText(), u"104.16"_s);
    QCOMPARE(again.spiralWeightText(), u"64.27"_s);
    QCOMPARE(again.strengtheningWeightText(), u"8.37"_s);
    QVERIFY(!again.accept());
    // Accepting recomputes and writes the figures again. Equal texts show that opening and
    // accepting a pile does not change stored data bit by bit.
    QCOMPARE(again.text(), calc.text());

    // A text with only the fixed lines starts from empty boxes.
    PileCalculator fresh(*m_items);
    fresh.load(1200, shapes::ShapeText::newPileShapeText());
    QCOMPARE(fresh.barCount(), u"0"_s);
    QVERIFY(fresh.sectionLines().isEmpty());
    QCOMPARE(fresh.selectedSection(), -1);
}

void TestPileCalculator::buildPileText()
{
    shapes::PileInputs in;
    in.barLengthCm = 1200;
    in.barCount = 8;
    in.spiralItemCode = 10;
    in.spiralDiameterCm = 60;
    in.ringDiameter = 14;
    in.ringSpacingCm = 300;
    in.edgeCm = 20;
    // A pair is length and pitch. The last, {0, 0}, takes the rest without spiral: 1200 - 20 - 300
    // - 700 = 180.
    in.sections = {{300, 15}, {700, 20}, {0, 0}};
    const auto built = shapes::buildPileText(in, *m_items);
    QVERIFY2(built.ok(), qPrintable(built.error));

    // The same pile typed into the calculator.
    PileCalculator calc(*m_items);
    auto data = usualData();
    data.ringItemCode = u"14"_s;
    data.ringSpacing = u"300"_s;
    data.edgeLength = u"20"_s;
    // Here the rest is given as a finished section of 180, because a stored text holds resolved
    // lengths. Accepting fills in the summary and figures that this text lacks.
    calc.load(1200, pileText({u"15    @300 "_s, u"20    @700 "_s, u"--    @180 "_s}, data));
    QVERIFY(!calc.accept());
    QCOMPARE(built.text, calc.text());

    // Each case below changes a copy of the good input in one place, so the error has one cause.
    auto unknown = in;
    unknown.spiralItemCode = 7;
    QCOMPARE(shapes::buildPileText(unknown, *m_items).error, u"Item not found"_s);
    auto overrun = in;
    // 20 + 300 + 1000 = 1320 is more than 1200. The message counts sections from 1, and no partial
    // text comes back.
    overrun.sections = {{300, 15}, {1000, 20}};
    const auto refused = shapes::buildPileText(overrun, *m_items);
    QVERIFY(refused.text.isEmpty());
    QCOMPARE(refused.error, u"Section 2 does not fit the pile"_s);
    auto incomplete = in;
    incomplete.sections = {{300, 15}};
    QCOMPARE(shapes::buildPileText(incomplete, *m_items).error,
             u"Cann't update, the distribution of spirals on pole not complete!"_s);
    auto ring = in;
    // 12 is not one of the ring choices. The calculator shows no rings for it, while
    // buildPileText() reports an error.
    ring.ringDiameter = 12;
    QVERIFY(!shapes::buildPileText(ring, *m_items).ok());
}

void TestPileCalculator::spiralAmounts_data()
{
    QTest::addColumn<QString>("poles");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("line1");

    QTest::newRow("4 × 25") << u"4"_s << u"25"_s << u"100"_s << true << u"4    25   "_s;
    QTest::newRow("no poles") << u"0"_s << u"25"_s << u"0"_s << false << QString();
    QTest::newRow("turns not a number") << u"4"_s << u"x"_s << u"0"_s << false << QString();
    // The product is shown with its sign, but a total has to be above 0 to be accepted.
    QTest::newRow("negative poles") << u"-4"_s << u"25"_s << u"-100"_s << false << QString();
    // The field has five places. A number of six digits reads as 0, so the total is 0 and not
    // 123456.
    QTest::newRow("wider than its field") << u"123456"_s << u"1"_s << u"0"_s << false << QString();
    // The number is written and not the typed text, so "007" takes one digit of its field.
    QTest::newRow("leading zeros") << u"007"_s << u"3"_s << u"21"_s << true << u"7    3    "_s;
}

void TestPileCalculator::spiralAmounts()
{
    QFETCH(QString, poles);
    QFETCH(QString, turns);
    QFETCH(QString, total);
    QFETCH(bool, accepted);
    QFETCH(QString, line1);

    const QString memo = u"TT0  0  50 2\r\n2    10   "_s;
    shapes::SpiralAmounts dialog;
    dialog.load(memo);
    QCOMPARE(dialog.totalText(), u"20"_s);
    dialog.setPoles(poles);
    dialog.setTurns(turns);
    QCOMPARE(dialog.totalText(), total);
    QCOMPARE(dialog.done(), accepted);
    // done() sets the result as well: 1 when it accepts and 0 when it refuses.
    QCOMPARE(dialog.result(), accepted ? 1 : 0);
    if (accepted) {
        const QStringList lines = base::LoadLinesFromMemo(dialog.applyTo(memo));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), u"TT0  0  50 2"_s);
        QCOMPARE(lines.at(1), line1);
        QCOMPARE(lines.at(1).size(), 10);
    }
}

void TestPileCalculator::spiralAmountsText()
{
    shapes::SpiralAmounts dialog;
    // Not numbers read as 0; a text without line 1 gets one.
    dialog.load(u"TT0  0  50 2\r\nabc  x    "_s);
    QCOMPARE(dialog.poles(), u"0"_s);
    QCOMPARE(dialog.turns(), u"0"_s);
    QVERIFY(!dialog.done());
    dialog.setPoles(u"3"_s);
    dialog.setTurns(u"12"_s);
    QVERIFY(dialog.done());
    // applyTo() writes the accepted values into whatever text it is given, which need not be the
    // one that was loaded.
    QCOMPARE(base::LoadLinesFromMemo(dialog.applyTo(u"TT0  0  50 2"_s)),
             (QStringList{u"TT0  0  50 2"_s, u"3    12   "_s}));
    // Lines after line 1 are kept.
    QCOMPARE(base::LoadLinesFromMemo(dialog.applyTo(u"H\r\nold\r\nrest"_s)),
             (QStringList{u"H"_s, u"3    12   "_s, u"rest"_s}));
}

QTEST_GUILESS_MAIN(TestPileCalculator)
#include "test_pile_calculator.moc"
